/*
 * Sorts a set of memory places. It collects the occupied ones, stable-sorts them by the chosen key
 * and moves the i-th sorted channel to the i-th place. The moves go through ChannelRenumbering, so
 * banks, key channels and the scan setting follow.
 */
#include "core/ChannelSort.h"

#include "core/ManyChannelSet.h"
#include "values/ChannelName.h"

#include <algorithm>
#include <numeric>

namespace zw7j {

namespace {

struct SortEntry {
    int chNum;
    double rx;
    QString name;   // as the grid shows it
};

bool NameBefore(const SortEntry& a, const SortEntry& b)
{
    // When exactly one name is empty, the named channel comes first.
    if (a.name.isEmpty() != b.name.isEmpty())
        return b.name.isEmpty();
    const int byName = QString::compare(a.name, b.name, Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    return a.rx < b.rx;
}

bool Before(ChannelSortKey key, const SortEntry& a, const SortEntry& b)
{
    switch (key) {
    case ChannelSortKey::Frequency: return a.rx < b.rx;
    case ChannelSortKey::Name: return NameBefore(a, b);
    // Number compares all channels equal, so only the gaps close: channels at 3 and 8 of places
    // {3, 5, 8} go to 3 and 5.
    case ChannelSortKey::Number: return false;
    }
    return false;
}

} // namespace

std::vector<int> AllMemoryChannels()
{
    std::vector<int> all(kLastMemoryChannel);
    std::iota(all.begin(), all.end(), 1);
    return all;
}

ManyChannelResult SortChannels(DataCopy& copy, const std::vector<int>& positions, ChannelSortKey key)
{
    const std::vector<int> places = MemoryChannelSet(positions);
    std::vector<SortEntry> entries;
    for (int chNum : places) {
        if (const int slot = copy.FindRow(chNum); slot >= 0)
            entries.push_back({chNum, copy.rows[slot].FreRx, ShowName(copy.rows[slot].Name)});
    }
    // The entries are in channel order, so a stable sort keeps equal channels in that order.
    std::stable_sort(entries.begin(), entries.end(),
        [key](const SortEntry& a, const SortEntry& b) { return Before(key, a, b); });
    ChannelRenumbering renumbering;
    for (std::size_t i = 0; i < entries.size(); ++i)
        renumbering.Move(entries[i].chNum, places[i]);
    // Nothing moves, so the result reports no change and no refusal.
    if (renumbering.MovesNothing())
        return {};
    RenumberChannels(copy, renumbering);
    return {true, QString()};
}

} // namespace zw7j
