#pragma once
#include "core/ChannelMerge.h"
#include "core/DataSet.h"
#include "values/Bands.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zw7j {

// The channel list in the community CSV layout: the header, then every memory channel in use,
// then the scan limits. What the layout cannot carry is listed per channel ("U3: Step Auto reads
// back as 5 KHz") and named in that channel's Comment. With `withBanks` a column "Banks" after
// the layout's own holds the banks of each channel ("1 3 7"), which our import reads back.
struct CsvExport {
    QString text;
    QStringList losses;
    int channels = 0;
};
CsvExport ExportCsv(const DataCopy& copy, const BandLimits& limits, bool withBanks = false);

// The column of our own that an export may add after the community layout's columns.
inline constexpr const char* kCsvBanksColumn = "Banks";

// One channel a line of CSV text gives: the whole record (with its channel number), its
// transmit frequency, and the line it came from.
struct CsvChannel {
    ChannelRecord row;
    double FreTx = 0.0;
    int line = 0;
    std::optional<std::array<bool, kBankCount>> banks;  // from the Banks column, when the file has one
    QString nameInFile;     // the Name field as the line gives it, blanks around it trimmed
};

// What an import's note is about, in the order a preview lists them: a line skipped (or replaced
// by a later line for the same channel), a value changed on the way, a name spelt in plain
// letters or shortened; and names that became the same (CsvSameName, not a note of a line).
enum class CsvNoteKind { Skipped, Changed, Name, SameName };

// A note of an import about one line.
struct CsvNote {
    int line = 0;
    QString text;
    CsvNoteKind kind = CsvNoteKind::Changed;
};

// Channels whose names differ in the file and became the same on the way ("Kanal 16" and
// "Kanal 72" both "Kanal"): the name and the lines they came from.
struct CsvSameName {
    QString name;
    std::vector<int> lines;
};

// How many notes an import keeps for the user; the rest are only counted, so that a long file
// of bad lines costs no more memory than a good one.
constexpr int kCsvReportLinesKept = 1000;

// What CSV text gives. Each line stands on its own: a line that cannot be used is skipped, and
// every skip and every value changed on the way is reported with its line number (echoed
// fields through Echoed), followed by the names that became the same. A line of only separators
// (a blank spreadsheet row) is no channel and no skip: it is passed over without a word. When the
// header lacks Location or Frequency, or no line is usable, `error` says why and there are no
// channels.
struct CsvImport {
    std::vector<CsvChannel> channels;   // in channel-number order, one each: a later line wins (free places: every line, in order)
    int imported = 0;                   // channels placed into the copy (ImportCsv)
    int skipped = 0;                    // lines skipped (each line of a record of several)
    int changedValues = 0;              // notes of values changed on the way
    int namesChanged = 0;               // ... of them names spelt in plain letters or shortened
    int replacedLines = 0;              // lines a later line for the same channel replaced
    int duplicates = 0;                 // channels left out as duplicates (ImportCsv)
    bool banksColumn = false;           // the file has a Banks column
    std::vector<CsvSameName> sameNames; // by name
    std::vector<CsvNote> notes;         // the first kCsvReportLinesKept notes, by line
    QStringList report;                 // the notes as the user reads them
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
// line replaces: a channel the base holds keeps its reserved words. Nothing is changed. Into
// free places (`mode`) the Location is not looked at: every line is a channel of its own, in
// line order, replacing nothing.
CsvImport ChannelsFromCsv(const QString& text, const DataCopy& base, const BandLimits& limits,
    const CsvTextLayout& layout = {}, MergeMode mode = MergeMode::Location);

// The channels as a merge takes them, with their lines and, when the file has a Banks column,
// their banks.
std::vector<IncomingChannel> IncomingChannels(const CsvImport& result);

// Fills in what placing the channels by `plan` made of the import: the count imported, the
// duplicates left out, and the report, in which each note of a line that placed a channel names
// that channel ("line 82 → channel 81: …"), followed by the plan's own notes and the placed
// channels whose names became the same ("channels 12, 13 and 40 now have the same name: "Kanal"").
void ReportPlacement(CsvImport& result, const MergePlan& plan);

// The banks an import takes when the user chose none: those the file names when it has a Banks
// column (an export wrote it to be read back), else those of the place each channel goes to.
BankChoice DefaultBankChoice(const CsvImport& result);

// The channels of an import without an error merged into `copy` as `options` say; `imported`
// counts the channels placed. When the merge is refused `error` says why and the copy is unchanged.
void MergeCsvChannels(CsvImport& result, DataCopy& copy, const MergeOptions& options);

// The notes of an import as a preview groups them, skipped lines first, then changed values,
// names spelt or shortened and names that became the same; a kind without a note is left out.
// `count` counts them all, `lines` holds those kept ("line 82: …").
struct CsvNoteGroup {
    CsvNoteKind kind;
    int count = 0;
    QStringList lines;
};
std::vector<CsvNoteGroup> CsvNoteGroups(const CsvImport& result);

// ChannelsFromCsv, then MergeCsvChannels (by default each in place of the channel of its number,
// banks and settings staying) when there is no error. On an error or a refusal `error` says why
// and the copy is unchanged.
CsvImport ImportCsv(const QString& text, DataCopy& copy, const BandLimits& limits, const MergeOptions& options = {});

// The header line of the layout, as an export writes it.
QString CsvHeaderLine(QChar separator = QLatin1Char(','));

// The import report as the user reads it: a summary line, then each skip and change.
QString CsvImportSummary(const CsvImport& result);

} // namespace zw7j
