#pragma once
#include "core/ChannelRenumbering.h"

#include <array>
#include <optional>
#include <vector>

namespace zw7j {

// The messages of a refused paste of several rows. Nothing has changed when one is shown.
namespace CopiesText {
inline const QString PassesLastMemory =
    QStringLiteral("The pasted channels would run past channel 200 onto rows of another kind. Nothing was pasted.");
inline const QString SeveralIntoLimits =
    QStringLiteral("Only one channel at a time can be pasted into the PMS rows. Nothing was pasted.");
inline const QString BankFull =
    QStringLiteral("Bank %1 is full: the pasted channels cannot join it. Nothing was pasted.");
}

// One grid row as the clipboard of many channels holds it.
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
// the one-channel paste does) and its transmit frequency, and, when it carries banks, takes
// exactly those bank memberships. An empty row deletes its target as an empty one-channel paste
// does: the channel leaves every bank, and a deleted PMS limit of the scan pair sets the scan
// setting back to "Band".
// Refused whole, with one message and nothing changed, when a target would run past 200 from a
// memory row, when several rows are pasted into a PMS row, when no memory channel would be left
// ("Must retain the one channels!"), or when a full bank cannot take a channel. Nothing happens
// for no rows, for `at` outside 1-220, or for rows that are not ascending.
ManyChannelResult PasteRows(DataCopy& copy, const CopiedRows& rows, int at);

} // namespace zw7j
