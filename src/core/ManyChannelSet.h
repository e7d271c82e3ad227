#pragma once
#include <vector>

namespace zw7j {

// The memory channel numbers (1-200) among `chNums`, ascending, each once.
std::vector<int> MemoryChannelSet(const std::vector<int>& chNums);

// The channel numbers 1-232 among `chNums`, ascending, each once.
std::vector<int> ChannelSet(const std::vector<int>& chNums);

} // namespace zw7j
