#pragma once
#include "core/DataSet.h"
#include "core/ManyChannelResult.h"

#include <array>
#include <optional>
#include <vector>

namespace zw7j {

// What Cut, Copy, Paste and Delete do to the rows of the grid. Copied rows go to the clipboard as
// CopiedRows (its forms are in interchange/ChannelClipboardForms); several rows are pasted and
// cleared by the rules of PasteRows, a single row by the rules of a single channel.

// The messages of a refused paste of several rows. Nothing has changed when one is shown.
namespace PasteRefusalText {
inline const QString PassesLastMemory =
    QStringLiteral("The pasted channels would run past channel 200 onto rows of another kind. Nothing was pasted.");
inline const QString SeveralIntoLimits =
    QStringLiteral("Only one channel at a time can be pasted into the PMS rows. Nothing was pasted.");
inline const QString BankFull =
    QStringLiteral("Bank %1 is full: the pasted channels cannot join it. Nothing was pasted.");
}

// One grid row as the clipboard holds it.
struct CopiedRow {
    int chNum = 0;                 // the row it was copied from (1-220)
    bool inUse = false;            // false: an empty row, which clears its target when pasted
    ChannelRecord record;          // when in use
    double FreTx = 0.0;
    // The banks (index 0 = bank 1) holding the channel; nothing when the rows came from text,
    // which carries no banks: the target then keeps its own banks.
    std::optional<std::array<bool, kBankCount>> banks;
};
using CopiedRows = std::vector<CopiedRow>;

// The rows `chNums` (memory 1-200 or PMS 201-220 numbers; any order) as copied, ascending, each
// once. Other numbers are left out.
CopiedRows CopyRows(const DataCopy& copy, const std::vector<int>& chNums);

// Pastes `rows` (ascending by chNum) from row `at` down: row i lands on
// at + (rows[i].chNum - rows[0].chNum), so the order and the gaps of the copy are kept. An in-use
// row replaces or creates its target with the whole copied record (reserved words included, as
// PasteRow does) and its transmit frequency, and, when it carries banks, takes exactly those bank
// memberships. An empty row deletes its target as DeleteRow does, without its retain rule: the
// channel leaves every bank, and a deleted PMS limit of the scan pair sets the scan setting back
// to "Band".
// Refused whole, with one message and nothing changed, when a target would run past 200 from a
// memory row, when several rows are pasted into a PMS row, when no memory channel would be left
// ("Must retain the one channels!"), or when a full bank cannot take a channel. Nothing happens
// for no rows, for `at` outside 1-220, or for rows that are not ascending.
ManyChannelResult PasteRows(DataCopy& copy, const CopiedRows& rows, int at);

// A single row keeps the rules of a single channel. Pasted on row `chNum` (1-220), an in-use row
// writes its whole record (reserved words included) and transmit frequency there, and the
// number keeps its own banks. An empty row deletes the channel there as DeleteRow does.
ManyChannelResult PasteRow(DataCopy& copy, const CopiedRow& row, int chNum);
// Deletes channel `chNum` with the rules of clearing its receive frequency, channel 1 aside: it
// leaves every bank, and a deleted PMS limit of the scanned pair sets the scan setting back to
// "Band". On a memory row, while at most one memory channel is left (the row may be empty), it
// is refused with "Must retain the one channels!".
ManyChannelResult DeleteRow(DataCopy& copy, int chNum);
// A row cut alone (after it was copied): its channel deleted as DeleteRow does; an empty row
// stays as it is.
ManyChannelResult CutRow(DataCopy& copy, int chNum);

} // namespace zw7j
