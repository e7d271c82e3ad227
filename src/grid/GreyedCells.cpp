#include "grid/GreyedCells.h"

#include "interchange/ChannelColumns.h"
#include "values/Frequency.h"

namespace zw7j {

namespace {

constexpr uint32_t kGreyedInBroadcastBand = ColumnMask({ColFreTx, ColOffset, ColOffsetMode, ColDup,
    ColDeCtcss, ColEnCtcss, ColDeDcs, ColEnDcs, ColPower, ColWn, ColStep, ColSqlType});
constexpr uint32_t kGreyedWhenSplit = ColumnMask({ColOffset, ColOffsetMode, ColDup});
constexpr uint32_t kGreyedAboveBankChannels = ColumnMask({ColName, ColBanks});

} // namespace

bool InBroadcastBand(const QString& text, const BandLimits& limits)
{
    const std::optional<double> value = ParseDecimalText(text);
    return value && *value >= limits.BandLow[BandFm] && *value <= limits.BandHigh[BandFm];
}

bool InBroadcastBand(double mhz, const BandLimits& limits)
{
    // The rule reads the frequency as the grid shows it, rounded to five decimals. Only values
    // within that rounding of a band edge need the text; the others are decided by the number.
    constexpr double kShownPrecision = 1e-4;
    const double low = limits.BandLow[BandFm];
    const double high = limits.BandHigh[BandFm];
    if (mhz > low + kShownPrecision && mhz < high - kShownPrecision)
        return true;
    if (mhz < low - kShownPrecision || mhz > high + kShownPrecision)
        return false;
    return InBroadcastBand(FormatFrequency(mhz), limits);
}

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

double RxOfChannel(const DataCopy& copy, int chNum)
{
    const int slot = copy.FindRow(chNum);
    return slot >= 0 ? copy.rows[slot].FreRx : 0.0;
}

bool IsGreyedCell(const DataCopy& copy, const BandLimits& limits, int chNum, int column)
{
    if (chNum > kLastBankChannel && MaskHas(kGreyedAboveBankChannels, column))
        return true;
    const int slot = copy.FindRow(chNum);
    if (slot < 0)
        return false;
    // The rule looks at the receive frequency as the grid shows it.
    if (InBroadcastBand(copy.rows[slot].FreRx, limits))
        return MaskHas(kGreyedInBroadcastBand, column);
    if (!TxEqualsRx(copy, chNum, copy.rows[slot].FreRx, copy.FreTx[slot]))
        return MaskHas(kGreyedWhenSplit, column);
    return false;
}

} // namespace zw7j
