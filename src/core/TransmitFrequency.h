#pragma once
#include "core/DataSet.h"

namespace zw7j {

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
