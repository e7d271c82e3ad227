/*
 * Rearranges the memory channels by building a ChannelRenumbering map of old to new numbers and
 * handing it to RenumberChannels through Apply. Moving a selection up or down, inserting a gap and
 * deleting with gap closure each only describe a mapping. Apply first checks that an existing row
 * would change its number. When none would, it returns the empty result and leaves the copy
 * untouched.
 */
#include "core/ChannelArrange.h"

#include "core/ChannelEdits.h"
#include "core/ManyChannelSet.h"

#include <algorithm>

namespace zw7j {

namespace {

// Whether a row whose channel exists changes its number.
bool MovesAChannel(const DataCopy& copy, const ChannelRenumbering& renumbering)
{
    // Only numbers that have a row are checked, so a mapping that shifts only empty numbers counts
    // as no move.
    for (int slot = 0; slot < copy.RowCount(); ++slot) {
        const int chNum = copy.rows[slot].ChNum;
        if (renumbering.NewNumber(chNum) != chNum)
            return true;
    }
    return false;
}

ManyChannelResult Apply(DataCopy& copy, const ChannelRenumbering& renumbering)
{
    // An unchanged table returns the default result rather than {true, ...}, so callers can tell
    // that nothing moved.
    if (!MovesAChannel(copy, renumbering))
        return {};
    RenumberChannels(copy, renumbering);
    return {true, QString()};
}

// step -1 moves up, +1 down.
ManyChannelResult MoveBy(DataCopy& copy, const std::vector<int>& selected, int step)
{
    // The rows must come back ascending: runs are found below by comparing neighbours, and the
    // delete looks them up with binary_search.
    const std::vector<int> rows = MemoryChannelSet(selected);
    // A selection that touches the edge it would move past refuses the whole move instead of
    // moving part of it.
    const int edge = step < 0 ? 1 : kLastMemoryChannel;
    if (rows.empty() || std::find(rows.begin(), rows.end(), edge) != rows.end())
        return {};
    ChannelRenumbering renumbering;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        // Consecutive numbers form one run; e.g. a selection of 4, 5, 6 and 9 gives the runs 4-6
        // and 9.
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        const int runStart = step < 0 ? rows[first] : rows[last];
        const int runEnd = step < 0 ? rows[last] : rows[first];
        // The neighbour beyond the leading edge jumps to the trailing edge. Moving 4-6 up sends 3
        // to 6, then 4, 5, 6 go to 3, 4, 5. Moving down sends 7 to 4.
        renumbering.Move(runStart + step, runEnd);
        for (std::size_t i = first; i <= last; ++i)
            renumbering.Move(rows[i], rows[i] + step);
        first = last + 1;
    }
    return Apply(copy, renumbering);
}

} // namespace

ManyChannelResult MoveChannelsUp(DataCopy& copy, const std::vector<int>& selected)
{
    return MoveBy(copy, selected, -1);
}

ManyChannelResult MoveChannelsDown(DataCopy& copy, const std::vector<int>& selected)
{
    return MoveBy(copy, selected, +1);
}

ManyChannelResult InsertEmptyChannel(DataCopy& copy, int at)
{
    // An out-of-range position returns the empty result quietly; only a used row 200 gets a
    // message.
    if (at < 1 || at > kLastMemoryChannel)
        return {};
    if (copy.RowExists(kLastMemoryChannel))
        return {false, ArrangeText::NoRoomToInsert};
    ChannelRenumbering renumbering;
    // The loop stops before kLastMemoryChannel and nothing maps onto `at`, which is left without a
    // row. At 200 nothing is mapped, so Apply reports no change.
    for (int chNum = at; chNum < kLastMemoryChannel; ++chNum)
        renumbering.Move(chNum, chNum + 1);
    return Apply(copy, renumbering);
}

ManyChannelResult DeleteChannelsClosingGap(DataCopy& copy, const std::vector<int>& selected)
{
    const std::vector<int> rows = MemoryChannelSet(selected);
    if (rows.empty())
        return {};
    const auto isSelected = [&](int chNum) { return std::binary_search(rows.begin(), rows.end(), chNum); };
    // Only memory rows that survive are counted, so deleting every memory channel is refused even
    // while PMS rows remain.
    int remaining = 0;
    for (int slot = 0; slot < copy.RowCount(); ++slot) {
        const int chNum = copy.rows[slot].ChNum;
        remaining += chNum <= kLastMemoryChannel && !isSelected(chNum);
    }
    if (remaining == 0)
        return {false, ChannelEditText::RetainOneChannel};
    ChannelRenumbering renumbering;
    int removedAbove = 0;
    // removedAbove counts the selected numbers below the current one, and each kept row rises by
    // that many; e.g. deleting 3 and 5 maps 4 to 3 and 6 to 4.
    for (int chNum = 1; chNum <= kLastMemoryChannel; ++chNum) {
        if (isSelected(chNum)) {
            renumbering.Remove(chNum);
            ++removedAbove;
        } else {
            renumbering.Move(chNum, chNum - removedAbove);
        }
    }
    return Apply(copy, renumbering);
}

} // namespace zw7j
