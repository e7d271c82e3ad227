/*
 * Holds the rules the function settings dialog stores by. Pager tone pairs are found by comparing
 * a field's address with member pointers into the same settings. The VFO scan list is cut down to
 * the ranges whose limit channels exist, and its entries map back to full-list positions. Typed
 * characters are filtered per box, and nothing here keeps state of its own.
 */
#include "core/OptionStoring.h"

#include "values/ChoiceLists.h"
#include "values/FixedText.h"
#include "values/OptionLists.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zw7j {

namespace {

using ToneField = int16_t OptionSettings::*;
constexpr std::array<std::pair<ToneField, ToneField>, 2> kPagerPairs{{
    {&OptionSettings::PagerRxTone1, &OptionSettings::PagerRxTone2},
    {&OptionSettings::PagerTxTone1, &OptionSettings::PagerTxTone2},
}};

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool InRange(QChar c, char first, char last)
{
    return c >= QLatin1Char(first) && c <= QLatin1Char(last);
}

} // namespace

const int16_t* PagerPartner(const OptionSettings& work, const int16_t& field)
{
    for (const auto& [first, second] : kPagerPairs) {
        // Addresses are compared, so `field` must refer into `work` itself: a copy holding an
        // equal value matches nothing and gives nullptr.
        if (&field == &(work.*first))
            return &(work.*second);
        if (&field == &(work.*second))
            return &(work.*first);
    }
    return nullptr;
}

bool PagerToneClashes(const OptionSettings& work, const int16_t& field, int position)
{
    const int16_t* partner = PagerPartner(work, field);
    return partner && *partner == position;
}

QStringList VfoScanOffered(const DataCopy& data)
{
    const QStringList& full = VfoScanFullList();
    QStringList offered = full.mid(0, kVfoScanFixedEntries);
    for (int range = 1; range <= kPmsRanges; ++range) {
        // Range n's limit channels start at kFirstLimitChannel + 2(n-1): range 3 checks that
        // channel +4 and +5.
        const int lower = kFirstLimitChannel + 2 * (range - 1);
        // With five fixed entries, range 1 takes full-list entry 5 and range 10 entry 14, which
        // are the values VfoScan keeps for them.
        if (data.RowExists(lower) && data.RowExists(lower + 1))
            offered.append(full.at(kVfoScanFixedEntries - 1 + range));
    }
    return offered;
}

int16_t VfoScanValue(const QString& offeredText)
{
    return static_cast<int16_t>(std::max(0, static_cast<int>(VfoScanFullList().indexOf(offeredText))));
}

int VfoScanShownIndex(const QStringList& offered, int value)
{
    // A value whose PMS range is no longer offered, or any value with no text in the offered list,
    // misses here and falls to position 0.
    const int index = ListIndexOfText(offered, ListTextByIndex(VfoScanFullList(), value));
    return std::max(0, index);
}

void StoreOptionTexts(OptionSettings& work, const QString& password, const QString& cwId)
{
    work.Password = PadFixedText(TrimFixedText(password), kPasswordWidth);
    work.CwId = PadFixedText(TrimFixedText(cwId), kCwIdWidth);
}

QChar PasswordChar(QChar typed)
{
    return IsAsciiDigit(typed) ? typed : QChar();
}

QChar CwIdChar(QChar typed)
{
    if (IsAsciiDigit(typed) || InRange(typed, 'A', 'Z'))
        return typed;
    return InRange(typed, 'a', 'z') ? typed.toUpper() : QChar();
}

QChar DtmfChar(QChar typed)
{
    if (IsAsciiDigit(typed) || InRange(typed, 'A', 'D') || typed == QLatin1Char('*') || typed == QLatin1Char('#')
        || typed == QLatin1Char('-'))
        return typed;
    return InRange(typed, 'a', 'd') ? typed.toUpper() : QChar();
}

} // namespace zw7j
