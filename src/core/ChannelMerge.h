#pragma once
#include "core/BankTable.h"
#include "core/DataSet.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace zw7j {

// A memory or limit channel that comes from another list (a CSV file, a data file, an image)
// into the data set: the record as its list gives it (ChNum is its place there), its transmit
// frequency, the banks it belongs to there when the list says so, and the CSV line it came from
// (0 for a data file).
struct IncomingChannel {
    ChannelRecord row;
    double FreTx = 0.0;
    std::optional<std::array<bool, kBankCount>> banks;
    int line = 0;
};

// Where incoming channels go: each into the place of its own number, replacing what is there
// (by location), or into the empty memory places from a chosen channel on, changing no channel
// that is there (into free places).
enum class MergeMode { Location, Free };

// Which banks an incoming channel is in afterwards: those of the place it goes to (target; an
// empty place is in none), those it had in its own list (source), none, or one chosen bank.
struct BankChoice {
    enum Kind { Target, Source, None, One } kind = Target;
    int bank = 0;   // 1-10, for One
};

struct MergeOptions {
    MergeMode mode = MergeMode::Location;
    int firstFreePlace = 1;         // 1-200: where Free starts looking
    bool skipDuplicates = false;    // leave out a channel the same on the air (OnTheAir) as one here
    BankChoice banks;
};

// The memory and limit channels of another data set, in the order of their numbers, with the
// banks each is in there.
std::vector<IncomingChannel> IncomingChannelsOf(const DataCopy& source);

// What happens to one incoming channel.
struct MergePlacement {
    int incoming = 0;           // index into the incoming channels
    int place = 0;              // the channel number it goes to; 0 when it is left out
    int duplicateOf = 0;        // the existing channel it equals, when left out as a duplicate
    bool replaces = false;      // a channel is at the place already
    std::array<bool, kBankCount> banks{};   // its banks afterwards
    bool banksStay = false;                 // the banks are left as they are at its place
    bool keepsTargetBanks = false;          // ... and the place is in a bank
};

// The whole of a merge before anything changes: one placement per incoming channel, in their
// order. `refusal` says why nothing can be merged (not enough free places, banks asked from a
// list that has none); the counts stay as they would be, for a preview.
struct MergePlan {
    std::vector<MergePlacement> placements;
    int placed = 0;
    int replaced = 0;
    int duplicates = 0;
    int freePlaces = 0;         // empty memory places from the first free place on (Free)
    int missingPlaces = 0;      // channels Free has no place for
    std::optional<QString> refusal;
};

MergePlan PlanMerge(const std::vector<IncomingChannel>& incoming, const DataCopy& target, const MergeOptions& options);

// Puts the placed channels into `target` as the plan says, with their banks; the plan must come
// from the same channels and target, without a refusal. Each placed channel keeps the reserved
// words of the row it replaces, as an edit would.
void ApplyMerge(const MergePlan& plan, const std::vector<IncomingChannel>& incoming, DataCopy& target);

// The lines of a merge's report that are about placements: each channel left out as a
// duplicate, and each channel that keeps the bank membership of the place it went to.
QStringList MergeNotes(const MergePlan& plan, const std::vector<IncomingChannel>& incoming);

// "Channels merged: 12 (3 replaced). Left out as duplicates: 2."
QString MergeSummary(const MergePlan& plan);

} // namespace zw7j
