/*
 * Works out a channel's transmit frequency. A split channel keeps its stored FreTx, and any other
 * gets its receive frequency moved by the offset, rounded to the 10 Hz grid.
 */
#include "core/TransmitFrequency.h"

#include "values/Frequency.h"

namespace zw7j {

namespace {

// 10 Hz units per MHz, for turning the rounded units back into MHz.
constexpr double kTenHertzUnitsPerMhz = 100000.0;

} // namespace

bool TxEqualsRx(const DataCopy& copy, int chNum, double rx, double tx)
{
    if (chNum > kLastBankChannel)
        return true;
    if (rx < 0 || tx < 0) {
        const int slot = copy.FindRow(chNum);
        rx = slot >= 0 ? copy.rows[slot].FreRx : 0.0;
        tx = slot >= 0 ? copy.FreTx[slot] : 0.0;
    }
    return rx == tx;
}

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
    // Example: 145.6 with ShiftMinus and offset 0.6 rounds to 14500000 units, so 145.0 is
    // returned.
    if (row.DUP == ShiftPlus)
        tx += row.Offset;
    else if (row.DUP == ShiftMinus)
        tx -= row.Offset;
    // Drops the binary noise of the sum (145.6 - 0.6 is not quite 145).
    return static_cast<double>(ToTenHertzUnits(tx)) / kTenHertzUnitsPerMhz;
}

} // namespace zw7j
