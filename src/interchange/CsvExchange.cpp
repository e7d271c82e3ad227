#include "interchange/CsvExchange.h"

#include "interchange/ChannelCsv.h"
#include "interchange/Csv.h"
#include "values/ChannelLabel.h"

#include <map>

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

// Collects the notes of an import: the first kCsvReportLinesKept are kept, the rest counted.
void Note(CsvImport& result, int line, const QString& text)
{
    if (result.report.size() < kCsvReportLinesKept)
        result.report << QStringLiteral("line %1: %2").arg(line).arg(text);
    else
        ++result.reportLinesNotKept;
}

} // namespace

CsvExport ExportCsv(const DataCopy& copy, const BandLimits& limits)
{
    CsvExport result;
    QStringList header;
    for (const char* name : kCsvHeader)
        header << QLatin1String(name);
    result.text = CsvLine(header);
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        const int slot = copy.FindRow(chNum);
        if (slot < 0)
            continue;
        const ChannelRecord& row = copy.rows[slot];
        CsvChannelFields fields = ChannelToCsv(row, copy.FreTx[slot], limits);
        const QStringList losses = CsvLosses(row, copy.FreTx[slot], limits);
        if (!losses.isEmpty())
            fields[CsvComment] = QStringLiteral("not carried: ") + losses.join(QStringLiteral("; "));
        for (const QString& loss : losses)
            result.losses << ChannelLabel(chNum) + QStringLiteral(": ") + loss;
        result.text += CsvLine(QStringList(fields.begin(), fields.end()));
        ++result.channels;
    }
    return result;
}

CsvImport ChannelsFromCsv(const QString& text, const DataCopy& base, const BandLimits& limits)
{
    CsvImport result;
    CsvRecordReader reader(text);
    const std::optional<CsvRecord> header = reader.next();
    if (!header) {
        result.error = QStringLiteral("The file holds no CSV lines.");
        return result;
    }
    const std::array<int, kCsvColumnCount> columns = ColumnsOf(header->fields);
    if (columns[CsvLocation] < 0 || columns[CsvFrequency] < 0) {
        result.error = QStringLiteral("The first line of the file must name the columns, among them "
                                      "\"Location\" and \"Frequency\". Nothing was imported.");
        return result;
    }

    std::map<int, CsvChannel> imported;   // by channel number; a later line wins
    const auto skip = [&](int line, const QString& reason) {
        Note(result, line, QStringLiteral("skipped: ") + reason);
        ++result.skipped;
    };
    while (const std::optional<CsvRecord> record = reader.next()) {
        if (!record->wellFormed) {
            skip(record->line, QStringLiteral("the line is not well-formed CSV (a stray or unclosed quote)"));
            continue;
        }
        const CsvChannelFields fields = FieldsOf(record->fields, columns);
        const std::optional<int> chNum = ChannelOfLocation(fields[CsvLocation]);
        if (!chNum) {
            skip(record->line, QStringLiteral("Location \"%1\" is not 1-200 or L1-U10").arg(EchoedCsvField(fields[CsvLocation])));
            continue;
        }
        const int slot = base.FindRow(*chNum);
        ChannelRecord replaced = slot >= 0 ? base.rows[slot] : ChannelRecord{};
        replaced.ChNum = static_cast<int16_t>(*chNum);
        const CsvChannelRead read = ChannelFromCsv(fields, replaced, limits);
        if (!read.row) {
            skip(record->line, read.skipReason);
            continue;
        }
        QStringList changes = read.changes;
        if (record->fields.size() < header->fields.size()) {
            changes.prepend(QStringLiteral("the line has %1 of the %2 columns: the missing ones take their defaults")
                                .arg(record->fields.size()).arg(header->fields.size()));
        }
        for (const QString& change : changes)
            Note(result, record->line, change);
        result.changedValues += static_cast<int>(changes.size());
        const auto earlier = imported.find(*chNum);
        if (earlier != imported.end()) {
            Note(result, record->line, QStringLiteral("replaces channel %1 of line %2")
                                           .arg(ChannelLabel(*chNum)).arg(earlier->second.line));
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
