/*
 * Renders a data copy as plain text in four blocks: the model code and band variant, every option
 * setting, a channel table and the members of each bank. The channel table comes from a list of
 * columns, each holding a title, a padded width and a function that turns one row view into cell
 * text. TableLine lays out the titles and each row's cells through the same widths, so headers and
 * values line up. Choice values print as their list text through ChoiceText, or as the bare number
 * when the list has none. Rows go out by channel number through a list of slot indexes, so the
 * copy itself is never reordered.
 */
#include "interchange/DataSetText.h"

#include "values/ChannelLabel.h"
#include "values/ChoiceLists.h"
#include "values/FixedText.h"
#include "values/Frequency.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <numeric>

namespace zw7j {

namespace {

// The list's text at the position, or the position itself when the list has no text there.
QString ChoiceText(const QStringList& list, int position)
{
    // A negative position, one past the list's end, or an empty entry all fall back to the number;
    // for example, position 7 in a list of 5 prints "7".
    if (position >= 0 && position < list.size() && !list[position].isEmpty())
        return list[position];
    return QString::number(position);
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

template <typename Container>
QString Numbers(const Container& numbers)
{
    QStringList words;
    for (const auto number : numbers)
        words << QString::number(number);
    return words.join(QLatin1Char(' '));
}

// The transmit frequency is held in copy.FreTx beside the rows rather than in the record, so both
// are picked by the same slot and carried together.
struct RowView {
    const ChannelRecord& row;
    double freTx;
};

// Width is only a padding target: leftJustified does not cut longer text, so an overlong cell
// pushes the later columns right. Width 0 means no padding.
struct Column {
    const char* title;
    int width;
    std::function<QString(const RowView&)> text;
};

// The three language-dependent lists are built once per call and captured by value, so each lambda
// keeps its own copy for as long as the columns live. The other lists are fetched on every cell.
std::vector<Column> RowColumns(const LanguageTexts& texts)
{
    const QStringList power = PowerList(texts);
    const QStringList scan = ScanList(texts);
    const QStringList offsetMode = OffsetModeList(texts);
    return {
        {"Channel", 9, [](const RowView& v) { return ChannelLabel(v.row.ChNum); }},
        {"Receive", 10, [](const RowView& v) { return FormatFrequency(v.row.FreRx); }},
        {"Transmit", 10, [](const RowView& v) { return FormatFrequency(v.freTx); }},
        {"Offset", 7, [](const RowView& v) { return FormatOffset(v.row.Offset); }},
        {"Shift", 8, [](const RowView& v) { return ChoiceText(DupList(), v.row.DUP); }},
        {"Mode", 6, [offsetMode](const RowView& v) { return ChoiceText(offsetMode, v.row.OffsetMode); }},
        {"Power", 6, [power](const RowView& v) { return ChoiceText(power, v.row.Power); }},
        {"EncTone", 8, [](const RowView& v) { return ChoiceText(CtcssList(), v.row.EnCTCSS); }},
        {"DecTone", 8, [](const RowView& v) { return ChoiceText(CtcssList(), v.row.DeCTCSS); }},
        {"EncDCS", 7, [](const RowView& v) { return ChoiceText(DcsList(), v.row.EnCDCSS); }},
        {"DecDCS", 7, [](const RowView& v) { return ChoiceText(DcsList(), v.row.DeCDCSS); }},
        {"Squelch", 8, [](const RowView& v) { return ChoiceText(SqlTypeList(), v.row.SQLType); }},
        {"Step", 9, [](const RowView& v) { return ChoiceText(StepList(), v.row.Step); }},
        {"Width", 7, [](const RowView& v) { return ChoiceText(WnList(), v.row.WN); }},
        {"Scan", 6, [scan](const RowView& v) { return ChoiceText(scan, v.row.Scan); }},
        {"Name", 10, [](const RowView& v) { return Quoted(TrimFixedText(v.row.Name)); }},
        {"InUse", 6, [](const RowView& v) { return QString::number(v.row.InUse); }},
        {"Reserved", 0, [](const RowView& v) { return Numbers(v.row.Reserved); }},
    };
}

// Each cell is padded to its width plus one blank, after a two-blank indent. For example, "L3" in
// the 9-wide Channel column takes 10 characters.
QString TableLine(const std::vector<Column>& columns, const std::function<QString(const Column&)>& cell)
{
    QString line = QStringLiteral("  ");
    for (const Column& column : columns)
        line += cell(column).leftJustified(column.width) + QLatin1Char(' ');
    // Strips the padding that a short last cell or an empty Reserved list leaves, so no line ends
    // in blanks.
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line + QLatin1Char('\n');
}

// Each OptionField pairs a printed name with a pointer to a member of OptionSettings, and the
// member's type picks the QString::arg overload used.
template <std::size_t N>
void AddFields(QString& out, const std::array<OptionField, N>& fields, const OptionSettings& options)
{
    for (const OptionField& field : fields)
        out += QStringLiteral("  %1 = %2\n").arg(QLatin1String(field.name)).arg(options.*field.member);
}

// The quoted texts (CwId, Password and the DTMF memories) sit between the three field arrays, so
// the printed order is fixed by how the fields are split around them.
QString OptionsText(const OptionSettings& options)
{
    QString out = QStringLiteral("Options\n");
    AddFields(out, kOptionFieldsBeforeCwId, options);
    out += QStringLiteral("  CwId = %1\n").arg(Quoted(options.CwId));
    AddFields(out, kOptionFieldsBeforePassword, options);
    out += QStringLiteral("  Password = %1\n").arg(Quoted(options.Password));
    // Memories and P keys are numbered from 1 in the text, so index 0 prints as DtmfMemory1.
    for (int k = 0; k < kDtmfMemoryCount; ++k)
        out += QStringLiteral("  DtmfMemory%1 = %2\n").arg(k + 1).arg(Quoted(options.DtmfMemories[k]));
    AddFields(out, kOptionFieldsAfterDtmf, options);
    for (int key = 0; key < kPKeyCount; ++key)
        out += QStringLiteral("  P%1Channel = %2\n").arg(key + 1).arg(options.PChannel[key]);
    out += QStringLiteral("  Reserved = %1\n").arg(Numbers(options.Reserved));
    return out;
}

QString RowsText(const DataCopy& copy, const LanguageTexts& texts)
{
    const std::vector<Column> columns = RowColumns(texts);
    QString out = QStringLiteral("Channels (%1)\n").arg(copy.RowCount());
    out += TableLine(columns, [](const Column& column) { return QLatin1String(column.title); });
    // By channel number, whatever order the table keeps its rows in (a sort in the window moves
    // channels without moving rows).
    std::vector<int> ordered(static_cast<std::size_t>(std::max(copy.RowCount(), 0)));
    std::iota(ordered.begin(), ordered.end(), 0);
    // A stable sort keeps the table order among rows that share a channel number; for example,
    // ChNum 5, 2, 5 in slots 0 to 2 gives the order 1, 0, 2.
    std::stable_sort(ordered.begin(), ordered.end(), [&copy](int a, int b) { return copy.rows[a].ChNum < copy.rows[b].ChNum; });
    for (int slot : ordered) {
        const RowView view{copy.rows[slot], copy.FreTx[slot]};
        out += TableLine(columns, [&view](const Column& column) { return column.text(view); });
    }
    return out;
}

QString BanksText(const BankTable& banks)
{
    QString out = QStringLiteral("Banks\n");
    for (int bank = 0; bank < kBankCount; ++bank) {
        QStringList members;
        // A zero entry is an empty place in the bank and is skipped, so an empty bank prints
        // nothing after its colon.
        for (int16_t number : banks[bank]) {
            if (number != 0)
                members << ChannelLabel(number);
        }
        out += QStringLiteral("  Bank %1: %2\n").arg(bank + 1).arg(members.join(QLatin1Char(' ')));
    }
    return out;
}

} // namespace

// A blank line separates each block from the next. The banks come last, with no blank line after
// them.
QString DataSetText(const DataCopy& copy, const LanguageTexts& texts)
{
    QString out;
    out += QStringLiteral("Model code: %1\n").arg(Quoted(copy.header.ModelCode));
    out += QStringLiteral("Band variant: %1\n\n").arg(copy.header.BandVariant);
    out += OptionsText(copy.header.Options) + QLatin1Char('\n');
    out += RowsText(copy, texts) + QLatin1Char('\n');
    out += BanksText(copy.header.Banks);
    return out;
}

} // namespace zw7j
