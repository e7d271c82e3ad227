#pragma once
#include "interchange/ChannelColumns.h"
#include "lang/TextIds.h"

#include <array>

namespace zw7j {

// The six channel views: which channel numbers each shows, the caption of its button under the
// grid and the language text of its menu entry. Channels 231 and 232 (P3, P4) belong to none.
enum ChannelViewId : int { ViewNormal = 0, ViewLimit = 1, ViewVfoA = 2, ViewVfoB = 3, ViewHome = 4, ViewP = 5 };

struct ChannelViewInfo {
    const char* name;           // object name of the menu entry
    const char* buttonCaption;
    int menuTextId;
    int firstChannel;
    int lastChannel;
    bool hidesMemoryColumns;    // transmit frequency, name, scan and banks mean nothing here
};

inline constexpr std::array<ChannelViewInfo, 6> kChannelViews{{
    {"viewMemory", "Normal", TextId::Menu::ViewMemoryChannels, 1, 200, false},
    {"viewPms", "PMS", TextId::Menu::ViewPmsChannels, 201, 220, false},
    {"viewVfoA", "VFO-A", TextId::Menu::ViewVfoAChannels, 221, 222, true},
    {"viewVfoB", "VFO-B", TextId::Menu::ViewVfoBChannels, 223, 225, true},
    {"viewHome", "Home", TextId::Menu::ViewHomeChannels, 226, 228, true},
    {"viewP", "P", TextId::Menu::ViewPChannels, 229, 230, true},
}};

inline constexpr uint32_t kMemoryOnlyColumns = ColumnMask({ColFreTx, ColName, ColScan, ColBanks});

constexpr bool ViewShowsChannel(int view, int chNum)
{
    const ChannelViewInfo& info = kChannelViews[view];
    return chNum >= info.firstChannel && chNum <= info.lastChannel;
}

// The view that shows channel `chNum`, or -1 (P3, P4 and numbers outside 1-232).
constexpr int ViewOfChannel(int chNum)
{
    for (int view = 0; view < static_cast<int>(kChannelViews.size()); ++view) {
        if (ViewShowsChannel(view, chNum))
            return view;
    }
    return -1;
}

} // namespace zw7j
