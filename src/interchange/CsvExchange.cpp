#include "interchange/CsvExchange.h"

#include "interchange/ChannelCsv.h"
#include "interchange/Csv.h"
#include "values/ChannelLabel.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace zw7j {

namespace {

// The position of each known column in the file's header, found by name in any order.
std::array<int, kCsvColumnCount> ColumnsOf(const QStringList& header)
{
    std::array<int, kCsvColumnCount> columns;
    columns.fill(-1);
    for (int column = 0; column < kCsvColumnCount; ++column) {
        for (qsizetype i = 0; i < header.size(); ++i) {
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
        if (columns[column] >= 0 && columns[column] < fields.size())
            result[column] = fields[columns[column]];
    }
    return result;
}

// "146,52" -> "146.52"; any other text stays as it is.
void DecimalCommaToPoint(QString& field)
{
    const qsizetype comma = field.indexOf(QLatin1Char(','));
    if (comma < 0 || field.indexOf(QLatin1Char(','), comma + 1) >= 0)
        return;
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
void Note(CsvImport& result, int line, MakeText text)
{
    if (result.report.size() < kCsvReportLinesKept)
        result.report << QStringLiteral("line %1: %2").arg(line).arg(text());
    else
        ++result.reportLinesNotKept;
}

} // namespace

QString CsvHeaderLine(QChar separator)
{
    QStringList header;
    for (const char* name : kCsvHeader)
        header << QLatin1String(name);
    return CsvLine(header, separator);
}

CsvExport ExportCsv(const DataCopy& copy, const BandLimits& limits)
{
    CsvExport result;
    result.text = CsvHeaderLine();
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        const int slot = copy.FindRow(chNum);
        if (slot < 0)
            continue;
        QStringList losses;
        const CsvChannelFields fields = ExportedChannelFields(copy.rows[slot], copy.FreTx[slot], limits, losses);
        for (const QString& loss : losses)
            result.losses << ChannelLabel(chNum) + QStringLiteral(": ") + loss;
        result.text += CsvLine(QStringList(fields.begin(), fields.end()));
        ++result.channels;
    }
    return result;
}

CsvImport ChannelsFromCsv(const QString& text, const DataCopy& base, const BandLimits& limits, const CsvTextLayout& layout)
{
    CsvImport result;
    CsvRecordReader reader(text, layout.separator);
    std::array<int, kCsvColumnCount> columns;
    qsizetype columnCount = kCsvColumnCount;
    if (!layout.headerLine) {
        std::iota(columns.begin(), columns.end(), 0);
    } else {
        const std::optional<CsvRecord> header = reader.next();
        if (!header) {
            result.error = QStringLiteral("The file holds no CSV lines.");
            return result;
        }
        columns = ColumnsOf(header->fields);
        columnCount = header->fields.size();
        if (columns[CsvLocation] < 0 || columns[CsvFrequency] < 0) {
            result.error = QStringLiteral("The first line of the file must name the columns, among them "
                                          "\"Location\" and \"Frequency\". Nothing was imported.");
            return result;
        }
    }

    std::map<int, CsvChannel> imported;   // by channel number; a later line wins
    const auto skip = [&](int line, const auto& reason) {
        Note(result, line, [&] { return QStringLiteral("skipped: ") + reason(); });
        ++result.skipped;
    };
    while (const std::optional<CsvRecord> record = reader.next()) {
        if (!record->wellFormed && record->lastLine > record->line) {
            // A quote left open took in the lines after it: none of them is lost unseen.
            Note(result, record->line, [&] {
                return QStringLiteral("skipped: lines %1-%2 read as one record that is not well-formed CSV (a stray "
                                      "or unclosed quote); none of them was imported")
                    .arg(record->line).arg(record->lastLine);
            });
            result.skipped += record->lastLine - record->line + 1;
            continue;
        }
        if (!record->wellFormed) {
            skip(record->line, [] { return QStringLiteral("the line is not well-formed CSV (a stray or unclosed quote)"); });
            continue;
        }
        CsvChannelFields fields = FieldsOf(record->fields, columns);
        if (layout.decimalComma)
            std::for_each(fields.begin(), fields.end(), DecimalCommaToPoint);
        const std::optional<int> chNum = ChannelOfLocation(fields[CsvLocation]);
        if (!chNum) {
            skip(record->line, [&] {
                return QStringLiteral("Location \"%1\" is not 1-200 or L1-U10").arg(EchoedCsvField(fields[CsvLocation]));
            });
            continue;
        }
        const int slot = base.FindRow(*chNum);
        ChannelRecord replaced = slot >= 0 ? base.rows[slot] : ChannelRecord{};
        replaced.ChNum = static_cast<int16_t>(*chNum);
        const CsvChannelRead read = ChannelFromCsv(fields, replaced, limits);
        if (!read.row) {
            skip(record->line, [&] { return read.skipReason; });
            continue;
        }
        QStringList changes = read.changes;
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
        for (const QString& change : changes)
            Note(result, record->line, [&] { return change; });
        result.changedValues += static_cast<int>(changes.size());
        const auto earlier = imported.find(*chNum);
        if (earlier != imported.end()) {
            Note(result, record->line, [&] {
                return QStringLiteral("replaces channel %1 of line %2").arg(ChannelLabel(*chNum)).arg(earlier->second.line);
            });
            ++result.replacedLines;
        }
        imported[*chNum] = CsvChannel{*read.row, read.FreTx, record->line};
    }

    if (imported.empty()) {
        result.error = QStringLiteral("No line of the file could be imported. Nothing was changed.");
        return result;
    }
    result.channels.reserve(imported.size());
    for (const auto& entry : imported)
        result.channels.push_back(entry.second);
    return result;
}

void PlaceCsvChannels(const std::vector<CsvChannel>& channels, DataCopy& copy)
{
    for (const CsvChannel& channel : channels) {
        const int slot = copy.FindRow(channel.row.ChNum);
        if (slot >= 0) {
            copy.rows[slot] = channel.row;
            copy.FreTx[slot] = channel.FreTx;
        } else {
            copy.AppendRow(channel.row, channel.FreTx);
        }
    }
}

CsvImport ImportCsv(const QString& text, DataCopy& copy, const BandLimits& limits)
{
    CsvImport result = ChannelsFromCsv(text, copy, limits);
    if (result.error)
        return result;
    PlaceCsvChannels(result.channels, copy);
    result.imported = static_cast<int>(result.channels.size());
    return result;
}

QString CsvImportSummary(const CsvImport& result)
{
    QString summary = QStringLiteral("Channels imported: %1. Lines skipped: %2. Values changed on the way: %3.")
                          .arg(result.imported).arg(result.skipped).arg(result.changedValues);
    if (result.replacedLines > 0)
        summary += QStringLiteral(" Lines replaced by a later line for the same channel: %1.").arg(result.replacedLines);
    if (result.reportLinesNotKept > 0) {
        summary += QStringLiteral(" The first %1 notes are listed; %2 more are not.")
                       .arg(kCsvReportLinesKept).arg(result.reportLinesNotKept);
    }
    return summary;
}

} // namespace zw7j
