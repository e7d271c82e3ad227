#include "core/GreyedCells.h"

#include "core/ChannelFieldRules.h"
#include "values/Frequency.h"

#include <cstdint>
#include <initializer_list>

namespace zw7j {

namespace {

constexpr uint32_t FieldMask(std::initializer_list<int> fields)
{
    uint32_t mask = 0;
    for (int field : fields)
        mask |= 1u << field;
    return mask;
}

bool MaskHas(uint32_t mask, int field)
{
    return field >= FieldFreRx && field <= kBanksColumn && (mask & (1u << field)) != 0;
}

constexpr uint32_t kGreyedInBroadcastBand = FieldMask({FieldFreTx, FieldOffset, FieldOffsetMode, FieldDup,
    FieldDeCtcss, FieldEnCtcss, FieldDeDcs, FieldEnDcs, FieldPower, FieldWn, FieldStep, FieldSqlType});
constexpr uint32_t kGreyedWhenSplit = FieldMask({FieldOffset, FieldOffsetMode, FieldDup});
constexpr uint32_t kGreyedAboveBankChannels = FieldMask({FieldName, kBanksColumn});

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
