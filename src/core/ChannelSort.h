#pragma once
#include "core/ChannelRenumbering.h"

#include <vector>

namespace zw7j {

enum class ChannelSortKey {
    Frequency,  // receive frequency, ascending
    Name,       // without regard to case, unnamed after named, equal names by frequency
    Number,     // the present order, gaps closed
};

// The memory channel numbers 1-200.
std::vector<int> AllMemoryChannels();

// Sorts the memory channels at `positions` (memory channel numbers, in any order; other numbers
// are left out) among those positions: the sorted channels take them in ascending order, so a
// selection with gaps keeps its gaps, and the empty positions come last. Channels that compare
// equal keep their order. Banks, key channels and the scan setting follow the channels.
ManyChannelResult SortChannels(DataCopy& copy, const std::vector<int>& positions, ChannelSortKey key);

} // namespace zw7j
