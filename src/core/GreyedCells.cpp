/*
 * Decides, for each cell, whether the grid greys it. It tests fixed field masks against the row's
 * current data. The broadcast-band test runs before the split test and returns at once, so a
 * broadcast-band channel never reaches the split mask.
 */
#include "core/GreyedCells.h"

#include "core/ChannelFieldRules.h"
#include "core/TransmitFrequency.h"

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
    // The range test rejects ids outside FieldFreRx..kBanksColumn before the shift, which also
    // keeps the shift inside the 32-bit mask.
    return field >= FieldFreRx && field <= kBanksColumn && (mask & (1u << field)) != 0;
}

constexpr uint32_t kGreyedInBroadcastBand = FieldMask({FieldFreTx, FieldOffset, FieldOffsetMode, FieldDup,
    FieldDeCtcss, FieldEnCtcss, FieldDeDcs, FieldEnDcs, FieldPower, FieldWn, FieldStep, FieldSqlType});
constexpr uint32_t kGreyedWhenSplit = FieldMask({FieldOffset, FieldOffsetMode, FieldDup});
constexpr uint32_t kGreyedAboveBankChannels = FieldMask({FieldName, kBanksColumn});

} // namespace

double RxOfChannel(const DataCopy& copy, int chNum)
{
    const int slot = copy.FindRow(chNum);
    return slot >= 0 ? copy.rows[slot].FreRx : 0.0;
}

bool IsGreyedCell(const DataCopy& copy, const BandLimits& limits, int chNum, int fieldId)
{
    // This test runs before the row lookup, so it also greys the name and banks of high channels
    // that have no row.
    if (chNum > kLastBankChannel && MaskHas(kGreyedAboveBankChannels, fieldId))
        return true;
    const int slot = copy.FindRow(chNum);
    if (slot < 0)
        return false;
    // The rule looks at the receive frequency as the grid shows it.
    if (InBroadcastBand(copy.rows[slot].FreRx, limits))
        return MaskHas(kGreyedInBroadcastBand, fieldId);
    if (!TxEqualsRx(copy, chNum, copy.rows[slot].FreRx, copy.FreTx[slot]))
        return MaskHas(kGreyedWhenSplit, fieldId);
    return false;
}

} // namespace zw7j
