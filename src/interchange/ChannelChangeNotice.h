#pragma once
#include "core/DataSet.h"

#include <QString>
#include <vector>

namespace zw7j {

class LanguageTexts;

// What a command that changed channels did, in the terms its notice tells it. Every such command
// (the clipboard's, the Edit menu's arranging and changing, a backup opened, an import, undo and
// redo, a drop) fills one in; ChannelChangeNotice alone decides the words.
struct ChannelChange {
    enum class Kind {
        Pasted,             // `count` rows from `at` down, replacing the used channels `others`
        Cut,                // `channels`
        Deleted,            // `channels`
        Copied,             // `channels` (changes nothing, told the same way)
        InsertedEmpty,      // at `at`; `others` moved down
        DeletedClosingGap,  // `channels`; `others` moved up
        MovedUp,            // `channels`
        MovedDown,          // `channels`
        MovedTo,            // `channels`, the first of them to `at` (a drag)
        Changed,            // `count` channels
        SortedByFrequency,  // `channels` sorted among their places; empty: all memory channels
        SortedByName,
        SortedByNumber,
        BackupOpened,       // `detail`: when it was made, as the notice says it
        Imported,           // `count` channels from the file `detail`, replacing the used `others`
        HistoryStep,        // undo or redo: `detail` "Undo Sort channels"; `channels` those it changed
        NothingChanged,
    };
    Kind kind = Kind::NothingChanged;
    std::vector<int> channels;
    std::vector<int> others;
    int at = 0;
    int count = 0;
    QString detail;
};

// The notice of `change`: "3 channels pasted at 13, replacing channel 15", "Empty channel
// inserted at 4, channels 4 to 199 moved down", "Channels sorted by name".
QString ChannelChangeNotice(const LanguageTexts& texts, const ChannelChange& change);

// The channels (1-232) whose row, fields or bank memberships differ between `before` and `after`,
// ascending.
std::vector<int> ChannelsThatDiffer(const DataCopy& before, const DataCopy& after);

// Of `chNums`, those that hold a channel in `copy`.
std::vector<int> ChannelsInUse(const DataCopy& copy, const std::vector<int>& chNums);

} // namespace zw7j
