/*
 * Exports channels to CSV and imports them back into a data copy. Export writes the header, then
 * each held channel in number order, optionally with a Banks column, and collects what each
 * channel loses on the way. Import runs in steps. ChannelsFromCsv maps the header's columns,
 * converts each line onto the base channel, and gathers notes and channels keyed by channel number
 * or by line. MergeCsvChannels then plans and applies the merge to the copy, and ReportPlacement
 * rebuilds the report with the places given. ImportCsv runs both steps, while CsvNoteGroups and
 * CsvImportSummary turn the counts and notes into text.
 */
#include "interchange/CsvExchange.h"

#include "interchange/ChannelCsv.h"
#include "interchange/Csv.h"
#include "core/BankOps.h"
#include "values/ChannelLabel.h"
#include "values/EchoedText.h"
#include "values/FixedText.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <numeric>

namespace zw7j {

namespace {

// The position of each known column in the file's header, found by name in any order.
std::array<int, kCsvColumnCount> ColumnsOf(const QStringList& header)
{
    // Columns the header does not name stay at -1.
    std::array<int, kCsvColumnCount> columns;
    columns.fill(-1);
    for (int column = 0; column < kCsvColumnCount; ++column) {
        for (qsizetype i = 0; i < header.size(); ++i) {
            // If the header names a column twice, the first cell wins.
            if (header[i].trimmed().compare(QLatin1String(kCsvHeader[column]), Qt::CaseInsensitive) == 0) {
                columns[column] = static_cast<int>(i);
                break;
            }
        }
    }
    return columns;
}

CsvChannelFields FieldsOf(const QStringList& fields, const std::array<int, kCsvColumnCount>& columns)
{
    CsvChannelFields result;
    for (int column = 0; column < kCsvColumnCount; ++column) {
        // A line shorter than the header leaves its missing columns as the default-constructed
        // fields.
        if (columns[column] >= 0 && columns[column] < fields.size())
            result[column] = fields[columns[column]];
    }
    return result;
}

// "146,52" -> "146.52"; any other text stays as it is.
void DecimalCommaToPoint(QString& field)
{
    const qsizetype comma = field.indexOf(QLatin1Char(','));
    // Only a field with exactly one comma is changed. For example, "1,2,3" stays as it is.
    if (comma < 0 || field.indexOf(QLatin1Char(','), comma + 1) >= 0)
        return;
    // The trimmed text is checked, but the comma is replaced at its place in the untrimmed field,
    // so " 146,52 " becomes " 146.52 ". "146," stays as it is because its right part is empty.
    const QStringView text = QStringView(field).trimmed();
    const qsizetype at = text.indexOf(QLatin1Char(','));
    const auto digits = [](QStringView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
    };
    if (digits(text.left(at)) && digits(text.mid(at + 1)))
        field[comma] = QLatin1Char('.');
}

// Collects the notes of an import: the first kCsvReportLinesKept are kept, the rest only counted,
// so that the text of a note nobody will read is never made.
template <typename MakeText>
void Note(CsvImport& result, int line, MakeText text, CsvNoteKind kind = CsvNoteKind::Changed)
{
    // The text lambda is called only for a note that is kept.
    if (result.notes.size() < std::size_t(kCsvReportLinesKept))
        result.notes.push_back(CsvNote{line, text(), kind});
    else
        ++result.reportLinesNotKept;
}

// A spreadsheet's blank row: nothing but separators (and blanks).
bool IsBlankRecord(const CsvRecord& record)
{
    return std::all_of(record.fields.begin(), record.fields.end(), [](const QString& field) { return field.trimmed().isEmpty(); });
}

// "4, 5 and 9": numbers or labels as a sentence lists them.
QString ListedInWords(const QStringList& items)
{
    // One item gives itself and none gives the empty text. ["4","5","9"] gives "4, 5 and 9".
    if (items.size() < 2)
        return items.join(QString());
    return items.first(items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.back();
}

// The channels whose names differ in the file and are the same now, by name.
std::vector<CsvSameName> NamesMadeSame(const std::vector<CsvChannel>& channels)
{
    // The map is ordered by name, so the entries come out sorted by name. Empty names never count
    // as the same.
    std::map<QString, std::vector<const CsvChannel*>> byName;
    for (const CsvChannel& channel : channels) {
        const QString name = TrimFixedText(channel.row.Name);
        if (!name.isEmpty())
            byName[name].push_back(&channel);
    }
    std::vector<CsvSameName> same;
    for (const auto& [name, named] : byName) {
        const QString& firstInFile = named.front()->nameInFile;
        // A name that was already identical on every line in the file is not reported: only names
        // made the same on the way are.
        const bool differedInFile = std::any_of(named.begin(), named.end(),
            [&firstInFile](const CsvChannel* channel) { return channel->nameInFile != firstInFile; });
        if (!differedInFile)
            continue;
        CsvSameName entry{name, {}};
        for (const CsvChannel* channel : named)
            entry.lines.push_back(channel->line);
        std::sort(entry.lines.begin(), entry.lines.end());
        same.push_back(std::move(entry));
    }
    return same;
}

// "names of lines 4, 5 and 9 become the same: "Kanal"".
QString SameNameText(const CsvSameName& same)
{
    QStringList lines;
    for (int line : same.lines)
        lines << QString::number(line);
    return QStringLiteral("names of lines %1 become the same: \"%2\"").arg(ListedInWords(lines), same.name);
}

// The position of the Banks column in the header, or -1.
int BanksColumnOf(const QStringList& header)
{
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (header[i].trimmed().compare(QLatin1String(kCsvBanksColumn), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// "1 3 7" -> banks 1, 3 and 7; a word that names no bank is left out and noted.
std::array<bool, kBankCount> ReadBanks(const QString& text, QStringList& changes)
{
    std::array<bool, kBankCount> banks{};
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    // Words are split at blanks, commas and semicolons. "0", "11" or "x" is noted and left out,
    // and a number given twice simply sets its bank again.
    for (const QString& word : text.split(separators, Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int bank = word.toInt(&isNumber);
        if (isNumber && bank >= 1 && bank <= kBankCount)
            banks[bank - 1] = true;
        else
            changes << QStringLiteral("Banks \"%1\" is not a bank (1-10): left out").arg(Echoed(word));
    }
    return banks;
}

QString BanksText(const BankTable& banks, int chNum)
{
    // Commas become blanks, so the field holds no separator that needs quoting, and ReadBanks
    // splits it the same way on import.
    return BankListText(banks, chNum).replace(QLatin1Char(','), QLatin1Char(' '));
}

} // namespace

QString CsvHeaderLine(QChar separator)
{
    QStringList header;
    for (const char* name : kCsvHeader)
        header << QLatin1String(name);
    return CsvLine(header, separator);
}

CsvExport ExportCsv(const DataCopy& copy, const BandLimits& limits, bool withBanks)
{
    CsvExport result;
    result.text = CsvHeaderLine();
    // Inserted just before the header line's closing CRLF, which is two characters long.
    if (withBanks)
        result.text.insert(result.text.size() - 2, QLatin1Char(',') + QLatin1String(kCsvBanksColumn));
    // Channels come in number order; numbers with no row are skipped.
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        const int slot = copy.FindRow(chNum);
        if (slot < 0)
            continue;
        QStringList losses;
        const CsvChannelFields fields = ExportedChannelFields(copy.rows[slot], copy.FreTx[slot], limits, losses);
        for (const QString& loss : losses)
            result.losses << ChannelLabel(chNum) + QStringLiteral(": ") + loss;
        QStringList line(fields.begin(), fields.end());
        if (withBanks)
            line << BanksText(copy.header.Banks, chNum);
        result.text += CsvLine(line);
        ++result.channels;
    }
    return result;
}

CsvImport ChannelsFromCsv(const QString& text, const DataCopy& base, const BandLimits& limits, const CsvTextLayout& layout,
    MergeMode mode)
{
    // Into free places every line is a channel of its own, whatever its Location says.
    const bool byLocation = mode == MergeMode::Location;
    CsvImport result;
    CsvRecordReader reader(text, layout.separator);
    std::array<int, kCsvColumnCount> columns;
    qsizetype columnCount = kCsvColumnCount;
    int banksColumn = -1;
    if (!layout.headerLine) {
        // Without a header line, field i of each line is column i in kCsvHeader order. banksColumn
        // stays -1, so no banks are read.
        std::iota(columns.begin(), columns.end(), 0);
    } else {
        const std::optional<CsvRecord> header = reader.next();
        if (!header) {
            result.error = QStringLiteral("The file holds no CSV lines.");
            return result;
        }
        columns = ColumnsOf(header->fields);
        banksColumn = BanksColumnOf(header->fields);
        result.banksColumn = banksColumn >= 0;
        // The header's width is what the notes about short and long lines compare against.
        columnCount = header->fields.size();
        if (columns[CsvLocation] < 0 || columns[CsvFrequency] < 0) {
            result.error = QStringLiteral("The first line of the file must name the columns, among them "
                                          "\"Location\" and \"Frequency\". Nothing was imported.");
            return result;
        }
    }

    std::map<int, CsvChannel> imported;   // by channel number, a later line winning; into free places by line
    // The reason is a callable, so its text is made only if the note is kept. Every skip adds one
    // to `skipped`.
    const auto skip = [&](int line, const auto& reason) {
        Note(result, line, [&] { return QStringLiteral("skipped: ") + reason(); }, CsvNoteKind::Skipped);
        ++result.skipped;
    };
    while (const std::optional<CsvRecord> record = reader.next()) {
        if (!record->wellFormed && record->lastLine > record->line) {
            // A quote left open took in the lines after it: none of them is lost unseen.
            Note(result, record->line, [&] {
                return QStringLiteral("skipped: lines %1-%2 read as one record that is not well-formed CSV (a stray "
                                      "or unclosed quote); none of them was imported")
                    .arg(record->line).arg(record->lastLine);
            }, CsvNoteKind::Skipped);
            result.skipped += record->lastLine - record->line + 1;
            continue;
        }
        if (!record->wellFormed) {
            skip(record->line, [] { return QStringLiteral("the line is not well-formed CSV (a stray or unclosed quote)"); });
            continue;
        }
        // Blank rows are passed over without a note and are not counted as skipped.
        if (IsBlankRecord(*record))
            continue;
        CsvChannelFields fields = FieldsOf(record->fields, columns);
        if (layout.decimalComma)
            std::for_each(fields.begin(), fields.end(), DecimalCommaToPoint);
        std::optional<int> chNum = ChannelOfLocation(fields[CsvLocation]);
        // In free-place mode the Location is not checked. Channel 1 only lets ChannelFromCsv run;
        // the merge chooses the place.
        if (!byLocation)
            chNum = 1;    // a free place: any memory channel, with nothing in it
        if (!chNum) {
            skip(record->line, [&] {
                return QStringLiteral("Location \"%1\" is not 1-200 or L1-U10").arg(Echoed(fields[CsvLocation]));
            });
            continue;
        }
        // In free-place mode the slot is -1, so the line is read onto an empty record.
        const int slot = byLocation ? base.FindRow(*chNum) : -1;
        ChannelRecord replaced = slot >= 0 ? base.rows[slot] : ChannelRecord{};
        replaced.ChNum = static_cast<int16_t>(*chNum);
        const CsvChannelRead read = ChannelFromCsv(fields, replaced, limits);
        if (!read.row) {
            skip(record->line, [&] { return read.skipReason; });
            continue;
        }
        QStringList changes = read.changes;
        QStringList bankChanges;
        std::optional<std::array<bool, kBankCount>> banks;
        // Read only when the header names a Banks column. A line too short to reach it reads as an
        // empty text, so no bank is set.
        if (banksColumn >= 0)
            banks = ReadBanks(banksColumn < record->fields.size() ? record->fields[banksColumn] : QString(), bankChanges);
        // A short line is always noted. A long line is noted only when a field past the header's
        // width holds text.
        if (record->fields.size() < columnCount) {
            changes.prepend(QStringLiteral("the line has %1 of the %2 columns: the missing ones take their defaults")
                                .arg(record->fields.size()).arg(columnCount));
        } else if (std::any_of(record->fields.begin() + columnCount, record->fields.end(),
                       [](const QString& field) { return !field.trimmed().isEmpty(); })) {
            // A decimal comma in a comma-separated line splits a number: never let that pass
            // unseen. Empty fields after the last column are only trailing separators.
            changes.prepend(QStringLiteral("the line has %1 fields, more than the %2 columns: the fields beyond them are left out")
                                .arg(record->fields.size()).arg(columnCount));
        }
        // Every note made here counts in changedValues, name changes included. CsvNoteGroups
        // subtracts namesChanged to get the other changes.
        const auto note = [&](const QString& change, CsvNoteKind kind) {
            Note(result, record->line, [&] { return change; }, kind);
            ++result.changedValues;
        };
        for (const QString& change : changes)
            note(change, CsvNoteKind::Changed);
        if (!read.nameChange.isEmpty()) {
            note(read.nameChange, CsvNoteKind::Name);
            ++result.namesChanged;
        }
        for (const QString& change : bankChanges)
            note(change, CsvNoteKind::Changed);
        const int key = byLocation ? *chNum : record->line;
        const auto earlier = imported.find(key);
        if (earlier != imported.end()) {
            Note(result, record->line, [&] {
                return QStringLiteral("replaces channel %1 of line %2").arg(ChannelLabel(*chNum)).arg(earlier->second.line);
            }, CsvNoteKind::Skipped);
            ++result.replacedLines;
        }
        // The name as the file spelt it, trimmed, lets NamesMadeSame tell names that were changed
        // from names that were already equal.
        imported[key] = CsvChannel{*read.row, read.FreTx, record->line, banks, fields[CsvName].trimmed()};
    }

    // A first report with line numbers only. ReportPlacement clears it and writes it again once
    // places are known.
    for (const CsvNote& note : result.notes)
        result.report << QStringLiteral("line %1: %2").arg(note.line).arg(note.text);
    // Even when nothing is imported, the report still holds the notes on why lines were skipped.
    if (imported.empty()) {
        result.error = QStringLiteral("No line of the file could be imported. Nothing was changed.");
        return result;
    }
    result.channels.reserve(imported.size());
    // The map's order is carried over: channel number by Location, otherwise line order.
    for (const auto& entry : imported)
        result.channels.push_back(entry.second);
    result.sameNames = NamesMadeSame(result.channels);
    for (const CsvSameName& same : result.sameNames)
        result.report << SameNameText(same);
    return result;
}

std::vector<IncomingChannel> IncomingChannels(const CsvImport& result)
{
    std::vector<IncomingChannel> incoming;
    incoming.reserve(result.channels.size());
    for (const CsvChannel& channel : result.channels)
        incoming.push_back(IncomingChannel{channel.row, channel.FreTx, channel.banks, channel.line});
    return incoming;
}

void ReportPlacement(CsvImport& result, const MergePlan& plan)
{
    std::map<int, int> placeOfLine;
    for (const MergePlacement& placement : plan.placements) {
        // Placements with place 0 stay out of the map, so their notes keep the form without a
        // channel.
        if (placement.place != 0)
            placeOfLine[result.channels[static_cast<std::size_t>(placement.incoming)].line] = placement.place;
    }
    result.imported = plan.placed;
    result.duplicates = plan.duplicates;
    result.report.clear();
    for (const CsvNote& note : result.notes) {
        const auto place = placeOfLine.find(note.line);
        result.report << (place == placeOfLine.end()
                ? QStringLiteral("line %1: %2").arg(note.line).arg(note.text)
                : QStringLiteral("line %1 \u2192 channel %2: %3").arg(note.line).arg(ChannelLabel(place->second), note.text));
    }
    result.report << MergeNotes(plan, IncomingChannels(result));
    for (const CsvSameName& same : result.sameNames) {
        QStringList channels;
        for (int line : same.lines) {
            if (const auto place = placeOfLine.find(line); place != placeOfLine.end())
                channels << ChannelLabel(place->second);
        }
        // A same-name entry is reported only when at least two of its lines were given a place.
        if (channels.size() > 1)
            result.report << QStringLiteral("channels %1 now have the same name: \"%2\"").arg(ListedInWords(channels), same.name);
    }
}

std::vector<CsvNoteGroup> CsvNoteGroups(const CsvImport& result)
{
    // Notes are put in groups by indexing with their kind, so the order here must follow
    // CsvNoteKind's values. The Skipped count includes replaced lines, whose notes are of that
    // kind.
    std::vector<CsvNoteGroup> groups{
        {CsvNoteKind::Skipped, result.skipped + result.replacedLines, {}},
        {CsvNoteKind::Changed, result.changedValues - result.namesChanged, {}},
        {CsvNoteKind::Name, result.namesChanged, {}},
        {CsvNoteKind::SameName, 0, {}},
    };
    for (const CsvNote& note : result.notes)
        groups[static_cast<std::size_t>(note.kind)].lines << QStringLiteral("line %1: %2").arg(note.line).arg(note.text);
    CsvNoteGroup& same = groups.back();
    for (const CsvSameName& entry : result.sameNames) {
        same.count += static_cast<int>(entry.lines.size());
        same.lines << SameNameText(entry);
    }
    // Groups with nothing in them are dropped.
    std::erase_if(groups, [](const CsvNoteGroup& group) { return group.count == 0; });
    return groups;
}

BankChoice DefaultBankChoice(const CsvImport& result)
{
    // With a Banks column the file's banks are the default choice; otherwise the target's are.
    return BankChoice{result.banksColumn ? BankChoice::Source : BankChoice::Target, 0};
}

void MergeCsvChannels(CsvImport& result, DataCopy& copy, const MergeOptions& options)
{
    const std::vector<IncomingChannel> incoming = IncomingChannels(result);
    const MergePlan plan = PlanMerge(incoming, copy, options);
    // On refusal the copy is left as it is and only the error is set.
    if (plan.refusal) {
        result.error = plan.refusal;
        return;
    }
    ApplyMerge(plan, incoming, copy);
    ReportPlacement(result, plan);
}

CsvImport ImportCsv(const QString& text, DataCopy& copy, const BandLimits& limits, const MergeOptions& options)
{
    // The default text layout is used, and the merge runs only when reading gave no error.
    CsvImport result = ChannelsFromCsv(text, copy, limits, {}, options.mode);
    if (!result.error)
        MergeCsvChannels(result, copy, options);
    return result;
}

QString CsvImportSummary(const CsvImport& result)
{
    QString summary = QStringLiteral("Channels imported: %1. Lines skipped: %2. Values changed on the way: %3.")
                          .arg(result.imported).arg(result.skipped).arg(result.changedValues);
    // The duplicates count is known only after ReportPlacement, so it is zero when the merge did
    // not run.
    if (result.duplicates > 0)
        summary += QStringLiteral(" Left out as duplicates: %1.").arg(result.duplicates);
    if (result.replacedLines > 0)
        summary += QStringLiteral(" Lines replaced by a later line for the same channel: %1.").arg(result.replacedLines);
    if (result.reportLinesNotKept > 0) {
        summary += QStringLiteral(" The first %1 notes are listed; %2 more are not.")
                       .arg(kCsvReportLinesKept).arg(result.reportLinesNotKept);
    }
    return summary;
}

} // namespace zw7j
