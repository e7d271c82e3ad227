#pragma once
#include "core/DataSet.h"
#include "core/ManyChannelResult.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zw7j {

// Rearranging the channels by row: moving, inserting, deleting with the gap closed, sorting.
// Each of them is a renumbering of the channels, and RenumberChannels makes everything that names a
// channel follow it to its new number: its bank slots, the programmable keys, the scan setting's
// PMS pair.

// Where the memory and PMS limit channels (1-220) go when channels move: each keeps its number,
// takes a new one, or is removed. The channels above 220 never move. The caller keeps the new
// numbers distinct from each other and from the numbers that stay, those of empty places too, so
// that a bank slot or key naming an empty place still names no channel afterwards.
class ChannelRenumbering {
public:
    ChannelRenumbering();

    void Move(int from, int to);
    void Remove(int chNum);
    // The new number of `chNum`: itself when it stays, 0 when it is removed.
    int NewNumber(int chNum) const;
    bool MovesNothing() const;

private:
    std::array<int16_t, kLastBankChannel + 1> m_newNumber{};
};

// Applies a renumbering to the data set: each row takes its channel's new number (a removed
// channel's row goes, the others keep their slots), and everything that names a channel follows
// it: the bank slots (a removed channel's slots empty), the channel of each programmable key in
// "Channel" mode (a removed channel's key keeps its number, as a single delete leaves it), and the
// scan setting's PMS pair, which follows its two limits to their new pair and goes back to "Band"
// when they are removed or no longer form a pair.
void RenumberChannels(DataCopy& copy, const ChannelRenumbering& renumbering);

namespace ArrangeText {
inline const QString NoRoomToInsert =
    QStringLiteral("Channel 200 is in use: there is no room to move the channels below down by one.");
}

// Moving, inserting and deleting rows of the memory channels 1-200. Empty rows move like
// channels (a gap moves with the block). Channel numbers outside 1-200 in `selected` are left out.

// Moves each run of selected rows up (or down) by one: the neighbouring row takes the place at
// the run's other end. Nothing changes when a selected row is row 1 (row 200 when moving down).
ManyChannelResult MoveChannelsUp(DataCopy& copy, const std::vector<int>& selected);
ManyChannelResult MoveChannelsDown(DataCopy& copy, const std::vector<int>& selected);

// Moves the selected rows so that the first of them lands on row `to`, keeping the gaps between
// them; the rows not selected keep their order in the places left (what a drag of the rows onto
// row `to` does). Where the last selected row would pass row 200 (or the first row 1) the rows
// stop at that end. Nothing changes when the rows are already there.
ManyChannelResult MoveChannelsTo(DataCopy& copy, const std::vector<int>& selected, int to);

// Makes row `at` empty by moving it and every row below it down by one (the empty row 200 takes
// its place). Refused with ArrangeText::NoRoomToInsert while channel 200 is in use.
ManyChannelResult InsertEmptyChannel(DataCopy& copy, int at);

// Deletes the selected rows and moves the rows below up to close the gaps; deleted channels leave
// every bank. Refused with "Must retain the one channels!" when no memory channel would be left.
ManyChannelResult DeleteChannelsClosingGap(DataCopy& copy, const std::vector<int>& selected);

enum class ChannelSortKey {
    Frequency,  // receive frequency, ascending
    Name,       // without regard to case, unnamed after named, equal names by frequency
    Number,     // the present order, gaps closed
};

// The memory channel numbers 1-200.
std::vector<int> AllMemoryChannels();

// Sorts the memory channels at `positions` (memory channel numbers, in any order; other numbers
// are left out) among those positions: the sorted channels take them in ascending order, so a
// selection with gaps keeps its gaps, and the empty positions come last, in their order. Channels
// that compare equal keep their order. Banks, key channels and the scan setting follow the
// channels; a bank slot or key naming an empty position follows it, so it still names no channel.
ManyChannelResult SortChannels(DataCopy& copy, const std::vector<int>& positions, ChannelSortKey key);

} // namespace zw7j
