#pragma once
#include "core/ChannelRecord.h"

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
