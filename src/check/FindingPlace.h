#pragma once
#include "check/Finding.h"

namespace zw7j {

// Where the user changes what a finding points at.
enum class FindingHolder {
    ChannelCell,        // a cell of the channel grid: `channel` is its row, `column` its field
    FunctionSettings,   // the function settings dialog
    DtmfMemories,       // the DTMF dialog (opened from the function settings dialog)
    Banks,              // the bank dialog; `item` is the bank
};

struct FindingPlace {
    FindingHolder holder = FindingHolder::ChannelCell;
    int channel = kNoChannel;
    int column = 0;     // the grid column, which is also the field id; 0 (the label) for a
                        // finding on the whole channel
    int item = 0;       // the bank or DTMF memory of the finding
};

// The grid shows channel rows in views (ViewShowsChannel); a channel no view shows (P3, P4) has
// no cell to show, and the window names it instead.
FindingPlace PlaceOf(const Finding& finding);

} // namespace zw7j
