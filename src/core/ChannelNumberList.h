#pragma once
#include <vector>

namespace zw7j {

// The channel numbers an operation on many channels works through: a list taken from a selection
// or a command line, sorted ascending with each number once and the numbers outside the range left
// out.

// The memory channel numbers (1-200) among `chNums`, ascending, each once.
std::vector<int> MemoryChannelNumberList(const std::vector<int>& chNums);

// The channel numbers 1-232 among `chNums`, ascending, each once.
std::vector<int> ChannelNumberList(const std::vector<int>& chNums);

} // namespace zw7j
