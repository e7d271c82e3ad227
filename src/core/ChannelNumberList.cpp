/*
 * Reduces a list of channel numbers to an ascending list within a range, each number once, by
 * filtering, sorting and dropping adjacent repeats.
 */
#include "core/ChannelNumberList.h"

#include "values/ChannelNumbers.h"

#include <algorithm>

namespace zw7j {

namespace {

// For example, {5, 0, 3, 5, 300} with last 200 gives {3, 5}.
std::vector<int> SetWithin(const std::vector<int>& chNums, int last)
{
    std::vector<int> set;
    std::copy_if(chNums.begin(), chNums.end(), std::back_inserter(set),
        [last](int chNum) { return chNum >= 1 && chNum <= last; });
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    return set;
}

} // namespace

std::vector<int> MemoryChannelNumberList(const std::vector<int>& chNums)
{
    return SetWithin(chNums, kLastMemoryChannel);
}

std::vector<int> ChannelNumberList(const std::vector<int>& chNums)
{
    return SetWithin(chNums, kMaxChannels);
}

} // namespace zw7j
