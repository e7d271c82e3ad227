#pragma once
#include "core/ManyChannelChange.h"

#include <QString>
#include <QStringList>

namespace zw7j {

class LanguageTexts;

// A change of many channels told as the user reads it, the same in the window and on the
// command line.

// The field's name as `show --json` and `edit --set` use it ("DeCTCSS"); empty for another field id.
QString ManyChannelFieldName(int fieldId);

// One line per note of the report, in its order: "channel 12: Power refused", "channel L3: Step
// stored as \"12.5 KHz\"" (the channel's cell text now, from `copy` after the change), "channel 7:
// bank 3 skipped, not editable on this channel". Fields go by the names `show --json` uses.
QStringList ManyChannelChangeNoteLines(const DataCopy& copy, const ManyChannelChangeReport& report, const LanguageTexts& texts);

// One line above them: how many channels were selected, how many are listed, and whether
// anything changed at all.
QString ManyChannelChangeSummary(const ManyChannelChangeReport& report, int channelCount);

} // namespace zw7j
