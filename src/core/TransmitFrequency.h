#pragma once
#include "core/DataSet.h"

namespace zw7j {

// Whether a channel transmits on its receive frequency moved by its shift and offset rather than
// on its own FreTx. Above channel 220 always true: those channels have no transmit frequency of
// their own. Otherwise whether rx equals tx exactly, where a negative rx or tx asks about the
// channel's stored frequencies (both 0 for a channel number without a row).
bool TxEqualsRx(const DataCopy& copy, int chNum, double rx, double tx);

// Whether the channel in `slot` is a split one: a memory or scan-limit channel whose transmit
// frequency (FreTx) differs from its receive frequency. The radio transmits on a split channel's
// FreTx; every other channel transmits on its receive frequency moved by its shift and offset.
bool IsSplitChannel(const DataCopy& copy, int slot);

// The frequency the radio transmits on for the channel in `slot`: FreTx for a split channel,
// otherwise the receive frequency plus or minus the offset by the shift (on it for Simplex),
// on the 10 Hz grid.
double TransmitFrequency(const DataCopy& copy, int slot);
// The same for a memory or scan-limit channel held outside a data set, with its transmit
// frequency: split when `freTx` differs from the receive frequency.
double TransmitFrequencyOf(const ChannelRecord& row, double freTx);

} // namespace zw7j
