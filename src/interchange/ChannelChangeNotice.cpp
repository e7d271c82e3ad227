/*
 * Builds the one-line notice for a channel change from language texts. ChannelChangeNotice first
 * looks the kind up in the table of notices that name only the channels, then in the sort table,
 * and otherwise picks a text for each kind. Lists of channels are put into words by
 * ChannelsPhrase, which joins runs of neighbours and gives a count for long lists.
 * ChannelsThatDiffer and ChannelsInUse collect channel numbers for such notices.
 */
#include "interchange/ChannelChangeNotice.h"

#include "interchange/DataSetDiff.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"
#include "values/ChannelLabel.h"

#include <QStringList>
#include <algorithm>
#include <set>

namespace zw7j {

namespace {

namespace Id = TextId::ChannelNotice;
using Kind = ChannelChange::Kind;

// Beyond this many entries ("1 to 5", "9") a list is told by its count: heard in full, a long
// list would bury what happened.
constexpr int kMostEntriesNamed = 5;
// Three or more neighbours are said as a run.
constexpr int kShortestRun = 3;

// The entries of a list of channels: runs of neighbours "4 to 199", single labels "L1". A run
// never crosses from the memory channels to the PMS rows.
QStringList Entries(const LanguageTexts& texts, std::vector<int> chNums)
{
    // Sorting and dropping duplicates first means a run is found by looking only at the next
    // number.
    std::sort(chNums.begin(), chNums.end());
    chNums.erase(std::unique(chNums.begin(), chNums.end()), chNums.end());
    QStringList entries;
    for (std::size_t first = 0; first < chNums.size();) {
        std::size_t last = first;
        // Stopping at kLastMemoryChannel keeps a run from joining it to the row after it. For 4,
        // 5, 6, 9 this gives the run 4 to 6, then 9; two neighbours such as 3, 4 are listed
        // singly.
        while (last + 1 < chNums.size() && chNums[last + 1] == chNums[last] + 1 && chNums[last] != kLastMemoryChannel)
            ++last;
        if (last - first + 1 >= kShortestRun) {
            entries << texts.LanguageText(Id::Run).arg(ChannelLabel(chNums[first]), ChannelLabel(chNums[last]));
        } else {
            for (std::size_t i = first; i <= last; ++i)
                entries << ChannelLabel(chNums[i]);
        }
        first = last + 1;
    }
    return entries;
}

QString CountPhrase(const LanguageTexts& texts, int count)
{
    return count == 1 ? texts.LanguageText(Id::OneCount) : texts.LanguageText(Id::Count).arg(count);
}

// "channel 15", "channels 4 to 199", "channels 3, 5 and 9", or "45 channels" for a long list.
QString ChannelsPhrase(const LanguageTexts& texts, const std::vector<int>& chNums)
{
    const QStringList entries = Entries(texts, chNums);
    if (entries.size() > kMostEntriesNamed)
        return CountPhrase(texts, static_cast<int>(std::set<int>(chNums.begin(), chNums.end()).size()));
    // A lone run is one entry but several channels, so it takes the plural wording below.
    if (entries.size() == 1 && chNums.size() == 1)
        return texts.LanguageText(Id::OneChannel).arg(entries.front());
    // All entries but the last are joined with commas and the last is added through LastOfList;
    // with one entry this part is empty and that entry stands alone.
    QString list = entries.mid(0, entries.size() - 1).join(QStringLiteral(", "));
    list = list.isEmpty() ? entries.value(0) : texts.LanguageText(Id::LastOfList).arg(list, entries.back());
    return texts.LanguageText(Id::SomeChannels).arg(list);
}

// A phrase that opens the notice starts with a capital.
QString Opening(QString phrase)
{
    if (!phrase.isEmpty())
        phrase[0] = phrase[0].toUpper();
    return phrase;
}

QString WithReplaced(const LanguageTexts& texts, const QString& notice, const std::vector<int>& replaced)
{
    return replaced.empty() ? notice : texts.LanguageText(Id::Replacing).arg(notice, ChannelsPhrase(texts, replaced));
}

// The notices that say what happened to the channels of `change.channels` and nothing more.
constexpr std::pair<Kind, int> kChannelsNotices[] = {
    {Kind::Cut, Id::Cut},
    {Kind::Deleted, Id::Deleted},
    {Kind::Copied, Id::Copied},
    {Kind::MovedUp, Id::MovedUp},
    {Kind::MovedDown, Id::MovedDown},
};

constexpr std::pair<Kind, int> kSortNotices[] = {
    {Kind::SortedByFrequency, Id::SortedByFrequency},
    {Kind::SortedByName, Id::SortedByName},
    {Kind::SortedByNumber, Id::SortedByNumber},
};

template <std::size_t N>
int TextOf(const std::pair<Kind, int> (&table)[N], Kind kind)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [kind](const auto& entry) { return entry.first == kind; });
    // 0 means the kind is not in the table, so the caller's if falls through to the next lookup.
    return found == std::end(table) ? 0 : found->second;
}

} // namespace

QString ChannelChangeNotice(const LanguageTexts& texts, const ChannelChange& change)
{
    const auto channels = [&] { return ChannelsPhrase(texts, change.channels); };
    if (const int id = TextOf(kChannelsNotices, change.kind))
        return texts.LanguageText(id).arg(Opening(channels()));
    if (const int id = TextOf(kSortNotices, change.kind))
        return texts.LanguageText(id).arg(change.channels.empty() ? texts.LanguageText(Id::AllChannels) : Opening(channels()));
    switch (change.kind) {
    case Kind::Pasted:
        return WithReplaced(texts,
            texts.LanguageText(Id::Pasted).arg(Opening(CountPhrase(texts, change.count)), ChannelLabel(change.at)), change.others);
    case Kind::InsertedEmpty:
        return texts.LanguageText(Id::InsertedEmpty).arg(ChannelLabel(change.at), ChannelsPhrase(texts, change.others));
    case Kind::DeletedClosingGap:
        // With no channels moved up, this is told as a plain delete.
        return change.others.empty() ? texts.LanguageText(Id::Deleted).arg(Opening(channels()))
                                     : texts.LanguageText(Id::DeletedClosingGap).arg(Opening(channels()), ChannelsPhrase(texts, change.others));
    case Kind::MovedTo:
        return texts.LanguageText(Id::MovedTo).arg(Opening(channels()), ChannelLabel(change.at));
    case Kind::Changed:
        return texts.LanguageText(Id::Changed).arg(Opening(CountPhrase(texts, change.count)));
    case Kind::BackupOpened:
        return texts.LanguageText(Id::BackupOpened).arg(change.detail);
    case Kind::Imported:
        return WithReplaced(texts, texts.LanguageText(Id::Imported).arg(Opening(CountPhrase(texts, change.count)), change.detail),
            change.others);
    case Kind::HistoryStep:
        // An undo or redo that names no channels is told by its detail text alone.
        return change.channels.empty() ? change.detail : texts.LanguageText(Id::StepAndChannels).arg(change.detail, channels());
    // NothingChanged, and any kind not handled above, ends here.
    default:
        return texts.LanguageText(Id::NothingChanged);
    }
}

std::vector<int> ChannelsThatDiffer(const DataCopy& before, const DataCopy& after)
{
    std::set<int> changed;
    // Channel differences carry the channel's label in item and bank differences carry it in
    // field, so each is read back to a number.
    for (const Difference& difference : CompareDataCopies(before, after)) {
        if (difference.kind == QLatin1String("channel"))
            changed.insert(ChannelFromLabel(difference.item));
        else if (difference.kind == QLatin1String("bank"))
            changed.insert(ChannelFromLabel(difference.field));
    }
    // The set makes the result ascending and free of repeats.
    return {changed.begin(), changed.end()};
}

std::vector<int> ChannelsInUse(const DataCopy& copy, const std::vector<int>& chNums)
{
    std::vector<int> inUse;
    // The order and repeats of chNums are kept; only numbers with no row in copy are dropped.
    std::copy_if(chNums.begin(), chNums.end(), std::back_inserter(inUse), [&](int chNum) { return copy.RowExists(chNum); });
    return inUse;
}

} // namespace zw7j
