#include "core/TransmitFrequency.h"

#include "core/GreyedCells.h"
#include "values/Frequency.h"

namespace zw7j {

namespace {

constexpr double kTenHertzUnitsPerMhz = 100000.0;

} // namespace

bool IsSplitChannel(const DataCopy& copy, int slot)
{
    const ChannelRecord& row = copy.rows[slot];
    return !TxEqualsRx(copy, row.ChNum, row.FreRx, copy.FreTx[slot]);
}

double TransmitFrequency(const DataCopy& copy, int slot)
{
    if (IsSplitChannel(copy, slot))
        return copy.FreTx[slot];
    return TransmitFrequencyOf(copy.rows[slot], copy.rows[slot].FreRx);
}

double TransmitFrequencyOf(const ChannelRecord& row, double freTx)
{
    if (freTx != row.FreRx)
        return freTx;
    double tx = row.FreRx;
    if (row.DUP == ShiftPlus)
        tx += row.Offset;
    else if (row.DUP == ShiftMinus)
        tx -= row.Offset;
    // Drops the binary noise of the sum (145.6 - 0.6 is not quite 145).
    return static_cast<double>(ToTenHertzUnits(tx)) / kTenHertzUnitsPerMhz;
}

} // namespace zw7j
