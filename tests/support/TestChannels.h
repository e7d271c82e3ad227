#pragma once
#include "core/ChannelRecord.h"
#include "core/DataSet.h"

#include <algorithm>
#include <vector>

// A channel row in use, receiving on `rx` MHz, simplex; every other field keeps its default.
// Tests that look at more fields set them on the returned row.
inline zw7j::ChannelRecord ChannelRow(int chNum, double rx)
{
    zw7j::ChannelRecord row;
    row.ChNum = static_cast<int16_t>(chNum);
    row.InUse = 1;
    row.FreRx = rx;
    row.DUP = 2;
    return row;
}

// The data set's slots in the order of their channel numbers, for tests that print a data set
// the same way whatever order its rows are stored in.
inline std::vector<int> SlotsByChannelNumber(const zw7j::DataCopy& copy)
{
    std::vector<int> ordered;
    for (int slot = 0; slot < copy.RowCount(); ++slot)
        ordered.push_back(slot);
    std::sort(ordered.begin(), ordered.end(), [&copy](int a, int b) { return copy.rows[a].ChNum < copy.rows[b].ChNum; });
    return ordered;
}
