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

struct ImportedChannel {
    ChannelRecord row;
    double FreTx;
    int line;
};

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

CsvImport ImportCsv(const QString& text, DataCopy& copy, const BandLimits& limits)
{
    CsvImport result;
    const QList<CsvRecord> records = ParseCsv(text);
    if (records.isEmpty()) {
        result.error = QStringLiteral("The file holds no CSV lines.");
        return result;
    }
    const std::array<int, kCsvColumnCount> columns = ColumnsOf(records.first().fields);
    if (columns[CsvLocation] < 0 || columns[CsvFrequency] < 0) {
        result.error = QStringLiteral("The first line of the file must name the columns, among them "
                                      "\"Location\" and \"Frequency\". Nothing was imported.");
        return result;
    }

    std::map<int, ImportedChannel> imported;   // by channel number; a later line wins
    const auto skip = [&](int line, const QString& reason) {
        result.report << QStringLiteral("line %1: skipped: %2").arg(line).arg(reason);
        ++result.skipped;
    };
    for (qsizetype i = 1; i < records.size(); ++i) {
        const CsvRecord& record = records[i];
        if (!record.wellFormed) {
            skip(record.line, QStringLiteral("the line is not well-formed CSV (a stray or unclosed quote)"));
            continue;
        }
        const CsvChannelFields fields = FieldsOf(record.fields, columns);
        const std::optional<int> chNum = ChannelOfLocation(fields[CsvLocation]);
        if (!chNum) {
            skip(record.line, QStringLiteral("Location \"%1\" is not 1-200 or L1-U10").arg(fields[CsvLocation]));
            continue;
        }
        const int slot = copy.FindRow(*chNum);
        ChannelRecord base = slot >= 0 ? copy.rows[slot] : ChannelRecord{};
        base.ChNum = static_cast<int16_t>(*chNum);
        const CsvChannelRead read = ChannelFromCsv(fields, base, limits);
        if (!read.row) {
            skip(record.line, read.skipReason);
            continue;
        }
        for (const QString& change : read.changes)
            result.report << QStringLiteral("line %1: %2").arg(record.line).arg(change);
        const auto earlier = imported.find(*chNum);
        if (earlier != imported.end()) {
            result.report << QStringLiteral("line %1: replaces channel %2 of line %3")
                                 .arg(record.line).arg(ChannelLabel(*chNum)).arg(earlier->second.line);
        }
        imported[*chNum] = ImportedChannel{*read.row, read.FreTx, record.line};
    }

    if (imported.empty()) {
        result.error = QStringLiteral("No line of the file could be imported. Nothing was changed.");
        return result;
    }
    for (const auto& [chNum, channel] : imported) {
        const int slot = copy.FindRow(chNum);
        if (slot >= 0) {
            copy.rows[slot] = channel.row;
            copy.FreTx[slot] = channel.FreTx;
        } else {
            copy.AppendRow(channel.row, channel.FreTx);
        }
    }
    result.imported = static_cast<int>(imported.size());
    return result;
}

QString CsvImportSummary(const CsvImport& result)
{
    return QStringLiteral("Channels imported: %1. Lines skipped: %2. Values changed on the way: %3.")
        .arg(result.imported).arg(result.skipped).arg(result.report.size() - result.skipped);
}

} // namespace zw7j
