#pragma once
#include "core/DataSet.h"
#include "values/Bands.h"

namespace zw7j {

// The channel's receive frequency, or 0 when the channel number has no row.
double RxOfChannel(const DataCopy& copy, int chNum);

// The banks follow the fields in the grid's column order: the fields are columns 1-15 (their
// field ids), the banks column 16.
constexpr int kBanksColumn = 16;

// Whether a cell is greyed, that is shown dimmed and closed to editing. Computed from the data
// every time, so it always matches what the row holds:
//  - a broadcast-band channel: everything but the receive frequency, name, scan and banks;
//  - a channel up to 220 whose transmit frequency differs from its receive frequency: offset,
//    offset mode and shift;
//  - the name and banks of the channels above 220, whether they have a row or not.
// `fieldId` is a field id or kBanksColumn; the grid asks with its own column numbers, which are
// the same. A change of many channels skips a greyed field of a channel.
bool IsGreyedCell(const DataCopy& copy, const BandLimits& limits, int chNum, int fieldId);

} // namespace zw7j
