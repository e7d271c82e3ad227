#pragma once
#include "core/DataSet.h"
#include "values/Bands.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zw7j {

// The channel list in the community CSV layout: the header, then every memory channel in use,
// then the scan limits. What the layout cannot carry is listed per channel ("U3: Step Auto reads
// back as 5 KHz") and named in that channel's Comment.
struct CsvExport {
    QString text;
    QStringList losses;
    int channels = 0;
};
CsvExport ExportCsv(const DataCopy& copy, const BandLimits& limits);

// One channel a line of CSV text gives: the whole record (with its channel number), its
// transmit frequency, and the line it came from.
struct CsvChannel {
    ChannelRecord row;
    double FreTx = 0.0;
    int line = 0;
};

// How many notes an import keeps for the user; the rest are only counted, so that a long file
// of bad lines costs no more memory than a good one.
constexpr int kCsvReportLinesKept = 1000;

// What CSV text gives. Each line stands on its own: a line that cannot be used is skipped, and
// every skip and every value changed on the way is reported with its line number (echoed
// fields cut at 40 characters, control characters shown as U+FFFD). When the header lacks
// Location or Frequency, or no line is usable, `error` says why and there are no channels.
struct CsvImport {
    std::vector<CsvChannel> channels;   // in channel-number order, one each: a later line wins
    int imported = 0;                   // channels placed into the copy (ImportCsv)
    int skipped = 0;                    // lines skipped (each line of a record of several)
    int changedValues = 0;              // notes of values changed on the way
    int replacedLines = 0;              // lines a later line for the same channel replaced
    QStringList report;                 // the first kCsvReportLinesKept notes
    int reportLinesNotKept = 0;         // the notes beyond them
    std::optional<QString> error;
};

// How CSV text is laid out. A file is comma-separated and names its columns in its first line;
// cells copied from a spreadsheet come tab-separated, perhaps without the header line, and with
// the decimal comma of the user's locale ("146,52").
struct CsvTextLayout {
    QChar separator = QLatin1Char(',');
    bool headerLine = true;     // false: the columns stand in the order an export writes them
    bool decimalComma = false;  // a field of digits, one comma and digits is a decimal number
};

// Maps CSV text already read (from a file or the clipboard) to channels. `base` supplies what a
// line replaces: a channel the base holds keeps its reserved words. Nothing is changed.
CsvImport ChannelsFromCsv(const QString& text, const DataCopy& base, const BandLimits& limits,
    const CsvTextLayout& layout = {});

// Puts each channel in place of the channel of its number in `copy`, or adds it; banks,
// settings and other channels stay.
void PlaceCsvChannels(const std::vector<CsvChannel>& channels, DataCopy& copy);

// ChannelsFromCsv, then PlaceCsvChannels into `copy` when there is no error; `imported` counts
// the channels placed. The copy is unchanged on error.
CsvImport ImportCsv(const QString& text, DataCopy& copy, const BandLimits& limits);

// The header line of the layout, as an export writes it.
QString CsvHeaderLine(QChar separator = QLatin1Char(','));

// The import report as the user reads it: a summary line, then each skip and change.
QString CsvImportSummary(const CsvImport& result);

} // namespace zw7j
