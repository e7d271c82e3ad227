/*
 * Turns a channel record's fields into text in two ways. ChannelCellText gives a grid cell in the
 * user's language, through one function per field column in kCellTexts, indexed by column minus
 * ColFreRx, with the language-dependent lists gathered by LanguageChoiceLists. kChannelFieldTexts
 * gives each field in fixed English words and six-decimal megahertz, so texts compare equal only
 * when the values do, as CsvLosses needs. A choice outside its list shows as "? (n)" in a cell but
 * as the bare number in the fixed texts.
 */
#include "interchange/ChannelFieldTexts.h"

#include "core/BankOps.h"
#include "core/TransmitFrequency.h"
#include "interchange/ChannelColumns.h"
#include "lang/LanguageTexts.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/FixedText.h"
#include "values/Frequency.h"

namespace zw7j {

namespace {

// Fixed English words, independent of the language, so PowerWord and ScanWord give the same CSV
// text in every language.
const QStringList& PowerWords()
{
    static const QStringList words{QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High")};
    return words;
}

const QStringList& ScanWords()
{
    static const QStringList words{QStringLiteral("Skip"), QStringLiteral("Scan")};
    return words;
}

const QStringList& OffsetModeWords()
{
    static const QStringList words{QStringLiteral("Shift"), QStringLiteral("Split")};
    return words;
}

// Six decimals show every frequency of the 10 Hz grid exactly.
QString Mhz(double value)
{
    return QString::number(value, 'f', 6);
}

struct CellSource {
    const ChannelRecord& row;
    double transmit;    // the frequency the radio transmits on
    const BankTable& banks;
    const LanguageChoiceLists& lists;
};

using CellTextOf = QString (*)(const CellSource&);

// A cell shows what is stored: a position its list lacks shows as unknown, with its number, so
// that it is never taken for one of the list's entries.
QString CellChoice(const QStringList& list, int position)
{
    return position >= 0 && position < list.size() ? list.at(position) : QStringLiteral("? (%1)").arg(position);
}

// One entry per field column, 1 to 16.
constexpr std::array<CellTextOf, ColBanks> kCellTexts{
    [](const CellSource& s) { return FormatFrequency(s.row.FreRx); },
    [](const CellSource& s) { return FormatFrequency(s.transmit); },
    [](const CellSource& s) { return FormatOffset(s.row.Offset); },
    [](const CellSource& s) { return CellChoice(s.lists.offsetMode, s.row.OffsetMode); },
    [](const CellSource& s) { return CellChoice(DupList(), s.row.DUP); },
    [](const CellSource& s) { return CellChoice(CtcssList(), s.row.DeCTCSS); },
    [](const CellSource& s) { return CellChoice(CtcssList(), s.row.EnCTCSS); },
    [](const CellSource& s) { return CellChoice(DcsList(), s.row.DeCDCSS); },
    [](const CellSource& s) { return CellChoice(DcsList(), s.row.EnCDCSS); },
    [](const CellSource& s) { return ShowName(s.row.Name); },
    [](const CellSource& s) { return CellChoice(s.lists.power, s.row.Power); },
    [](const CellSource& s) { return CellChoice(s.lists.scan, s.row.Scan); },
    [](const CellSource& s) { return CellChoice(WnList(), s.row.WN); },
    [](const CellSource& s) { return CellChoice(StepList(), s.row.Step); },
    [](const CellSource& s) { return CellChoice(SqlTypeList(), s.row.SQLType); },
    [](const CellSource& s) { return BankListText(s.banks, s.row.ChNum); },
};

} // namespace

LanguageChoiceLists LanguageChoiceLists::From(const LanguageTexts& texts)
{
    // Only offset mode, power and scan change with the language; the cells of the other choice
    // columns read the shared lists directly.
    return {PowerList(texts), ScanList(texts), OffsetModeList(texts)};
}

QString ChannelCellText(const DataCopy& copy, int slot, int column, const LanguageChoiceLists& lists)
{
    // The label and filler columns, and any column outside the grid, give an empty text.
    if (column < ColFreRx || column > ColBanks)
        return QString();
    // The transmit cell shows TransmitFrequency for every channel, split or not.
    const CellSource source{copy.rows[slot], TransmitFrequency(copy, slot), copy.header.Banks, lists};
    return kCellTexts[column - ColFreRx](source);
}

bool IsDerivedCell(const DataCopy& copy, int slot, int column)
{
    // For a non-split channel the transmit frequency follows from receive frequency, shift and
    // offset, so its cell is derived.
    return column == ColFreTx && !IsSplitChannel(copy, slot);
}

QString ChoiceText(const QStringList& list, int position)
{
    // Unlike CellChoice, an unknown position is just its number, enough for the round-trip
    // comparison.
    return position >= 0 && position < list.size() ? list.at(position) : QString::number(position);
}

QString PowerWord(int power)
{
    return ChoiceText(PowerWords(), power);
}

QString ScanWord(int scan)
{
    return ChoiceText(ScanWords(), scan);
}

// The name is trimmed and quoted, so padding does not count as a change and an empty name still
// shows as "".
const std::array<ChannelFieldText, 15> kChannelFieldTexts{{
    {"FreRx", [](const ChannelRecord& r, double) { return Mhz(r.FreRx); }},
    {"FreTx", [](const ChannelRecord&, double freTx) { return Mhz(freTx); }},
    {"Offset", [](const ChannelRecord& r, double) { return Mhz(r.Offset); }},
    {"OffsetMode", [](const ChannelRecord& r, double) { return ChoiceText(OffsetModeWords(), r.OffsetMode); }},
    {"DUP", [](const ChannelRecord& r, double) { return ChoiceText(DupList(), r.DUP); }},
    {"EnCTCSS", [](const ChannelRecord& r, double) { return ChoiceText(CtcssList(), r.EnCTCSS); }},
    {"DeCTCSS", [](const ChannelRecord& r, double) { return ChoiceText(CtcssList(), r.DeCTCSS); }},
    {"EnCDCSS", [](const ChannelRecord& r, double) { return ChoiceText(DcsList(), r.EnCDCSS); }},
    {"DeCDCSS", [](const ChannelRecord& r, double) { return ChoiceText(DcsList(), r.DeCDCSS); }},
    {"Power", [](const ChannelRecord& r, double) { return PowerWord(r.Power); }},
    {"Scan", [](const ChannelRecord& r, double) { return ScanWord(r.Scan); }},
    {"WN", [](const ChannelRecord& r, double) { return ChoiceText(WnList(), r.WN); }},
    {"Step", [](const ChannelRecord& r, double) { return ChoiceText(StepList(), r.Step); }},
    {"SQLType", [](const ChannelRecord& r, double) { return ChoiceText(SqlTypeList(), r.SQLType); }},
    {"Name", [](const ChannelRecord& r, double) { return QLatin1Char('"') + TrimFixedText(r.Name) + QLatin1Char('"'); }},
}};

} // namespace zw7j
