#pragma once
#include "core/ChannelRenumbering.h"

#include <vector>

namespace zw7j {

namespace ArrangeText {
inline const QString NoRoomToInsert =
    QStringLiteral("Channel 200 is in use: there is no room to move the channels below down by one.");
}

// Rearranging the memory channels 1-200 by row. Empty rows move like channels (a gap moves with
// the block), and banks, key channels and the scan setting follow every channel that moves.
// Channel numbers outside 1-200 in `selected` are left out.

// Moves each run of selected rows up (or down) by one: the neighbouring row takes the place at
// the run's other end. Nothing changes when a selected row is row 1 (row 200 when moving down).
ManyChannelResult MoveChannelsUp(DataCopy& copy, const std::vector<int>& selected);
ManyChannelResult MoveChannelsDown(DataCopy& copy, const std::vector<int>& selected);

// Makes row `at` empty by moving it and every row below it down by one. Refused with
// ArrangeText::NoRoomToInsert while channel 200 is in use.
ManyChannelResult InsertEmptyChannel(DataCopy& copy, int at);

// Deletes the selected rows and moves the rows below up to close the gaps; deleted channels leave
// every bank. Refused with "Must retain the one channels!" when no memory channel would be left.
ManyChannelResult DeleteChannelsClosingGap(DataCopy& copy, const std::vector<int>& selected);

} // namespace zw7j
