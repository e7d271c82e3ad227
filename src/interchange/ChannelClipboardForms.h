#pragma once
#include "core/ChannelClipboardRules.h"
#include "interchange/CsvExchange.h"
#include "values/Bands.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zw7j {

// The forms copied channels take on the system clipboard: the program's own form, which carries
// the whole records with their banks from one window to another, and the community CSV layout
// as comma- and tab-separated text for other programs.

inline constexpr char kChannelsMimeType[] = "application/x-zw7j-channels";

// The messages of clipboard text refused as channels. Nothing has changed when one is shown.
namespace ClipboardText {
inline const QString NotAChannelList =
    QStringLiteral("The text on the clipboard is not a list of channels. Nothing was pasted.");
inline const QString TooLarge =
    QStringLiteral("The text on the clipboard is larger than %1 MB, too large for a list of channels. Nothing was pasted.");
inline const QString NoChannelTheRadioTakes =
    QStringLiteral("The channels on the clipboard hold values the radio cannot take (%1). Nothing was pasted.");
}

QByteArray EncodeCopiedRows(const CopiedRows& rows);
// Nothing unless `bytes` is a whole, valid copy in the program's own form: its header and
// version, 1-220 rows with ascending distinct numbers 1-220, every choice field inside its list,
// finite frequencies and no bytes left over. Any input is safe to give.
std::optional<CopiedRows> DecodeCopiedRows(const QByteArray& bytes);

// The community CSV layout: the header line, then the line an export writes for each row in use
// (an empty row gives no line). The second form has tabs between the fields, as spreadsheets
// take and give cells.
QString CopiedRowsCsv(const CopiedRows& rows, const BandLimits& limits);
QString CopiedRowsTabText(const CopiedRows& rows, const BandLimits& limits);

// Text another program put on the clipboard, mapped to channels by the CSV import: commas or
// tabs (tabs when the first line holds one), with or without the header line (it is there when
// its first field is "Location", in any case; without it the columns stand in the export's
// order), and, in tab text, decimal commas. Rows come out ascending by number, in use, without
// banks; `import` holds the import's report and counts (`imported`: the rows given).
struct PastedText {
    CopiedRows rows;
    CsvImport import;
    // Not a channel list, or larger than the import's size cap: one message for the user; the
    // rows are then empty.
    std::optional<QString> error;
};
PastedText ChannelsFromPastedText(const QString& text, const DataCopy& base, const BandLimits& limits);

// Rows of the program's own form held to the rules typed and imported values keep, since the
// form may come from anywhere: a row whose receive frequency, or transmit frequency when it
// differs, lies in none of the radio's bands, or whose offset is negative, is skipped; a
// frequency off its band's channel grid, an offset beyond the largest or off its 25 kHz steps
// and a name with characters the radio lacks are changed as an import changes them. Each skip
// and change is a note of the report ("channel 7: skipped: …"), counted as an import counts
// them (`imported`: the rows in use kept); a value the rules keep keeps every bit. Empty rows
// stay. When no row is left, `error` names the first reason and the rows are empty.
PastedText CheckedCopiedRows(const CopiedRows& rows, const BandLimits& limits);

} // namespace zw7j
