/*
 * Turns one channel row of a data copy into the text each field column of the grid shows. A table
 * of sixteen formatters, in column order, each reads a CellSource that gathers the row, its
 * transmit frequency, the bank table and the choice lists built from language texts.
 * ChannelCellText checks the column and calls the matching entry. LanguageChoiceLists::From builds
 * the language-made lists once, and the caller passes them to every cell.
 */
#include "grid/ChannelCellText.h"

#include "core/BankOps.h"
#include "grid/GridColumns.h"
#include "lang/LanguageTexts.h"
#include "values/ChannelName.h"
#include "values/ChoiceLists.h"
#include "values/Frequency.h"

#include <array>

namespace zw7j {

namespace {

// Holds references only, so a CellSource is valid only while the copy and the lists it was built
// from are alive.
struct CellSource {
    const ChannelRecord& row;
    double FreTx;
    const BankTable& banks;
    const LanguageChoiceLists& lists;
};

using CellTextOf = QString (*)(const CellSource&);

// One entry per field column, 1 to 16.
constexpr std::array<CellTextOf, ColBanks> kCellTexts{
    [](const CellSource& s) { return FormatFrequency(s.row.FreRx); },
    [](const CellSource& s) { return FormatFrequency(s.FreTx); },
    [](const CellSource& s) { return FormatOffset(s.row.Offset); },
    [](const CellSource& s) { return ListTextByIndex(s.lists.offsetMode, s.row.OffsetMode); },
    [](const CellSource& s) { return ListTextByIndex(DupList(), s.row.DUP); },
    [](const CellSource& s) { return ListTextByIndex(CtcssList(), s.row.DeCTCSS); },
    [](const CellSource& s) { return ListTextByIndex(CtcssList(), s.row.EnCTCSS); },
    [](const CellSource& s) { return ListTextByIndex(DcsList(), s.row.DeCDCSS); },
    [](const CellSource& s) { return ListTextByIndex(DcsList(), s.row.EnCDCSS); },
    [](const CellSource& s) { return ShowName(s.row.Name); },
    [](const CellSource& s) { return ListTextByIndex(s.lists.power, s.row.Power); },
    [](const CellSource& s) { return ListTextByIndex(s.lists.scan, s.row.Scan); },
    [](const CellSource& s) { return ListTextByIndex(WnList(), s.row.WN); },
    [](const CellSource& s) { return GridStepText(s.row.Step); },
    [](const CellSource& s) { return ListTextByIndex(SqlTypeList(), s.row.SQLType); },
    [](const CellSource& s) { return BankListText(s.banks, s.row.ChNum); },
};

} // namespace

LanguageChoiceLists LanguageChoiceLists::From(const LanguageTexts& texts)
{
    // Aggregate initialisation is positional, so this order must stay power, scan, offsetMode as
    // the struct declares them.
    return {PowerList(texts), ScanList(texts), OffsetModeList(texts)};
}

QString ChannelCellText(const DataCopy& copy, int slot, int column, const LanguageChoiceLists& lists)
{
    // Any column outside the field range, such as one before ColFreRx, gets the empty text without
    // touching the table.
    if (column < ColFreRx || column > ColBanks)
        return QString();
    const CellSource source{copy.rows[slot], copy.FreTx[slot], copy.header.Banks, lists};
    // The table is indexed from ColFreRx. For example, ColDup is the fifth column from ColFreRx,
    // so index 4 formats the row's DUP through DupList.
    return kCellTexts[column - ColFreRx](source);
}

} // namespace zw7j
