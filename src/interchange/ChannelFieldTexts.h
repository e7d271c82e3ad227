#pragma once
#include "core/ChannelRecord.h"

#include <QString>
#include <QStringList>
#include <array>

namespace zw7j {

// A channel field as people read it: its name and its value as text ("Name", "\"CALL\"";
// "DeCTCSS", "88.5"). Comparing two channels field by field compares these texts.
struct ChannelFieldText {
    const char* name;
    QString (*text)(const ChannelRecord& row, double freTx);
};

extern const std::array<ChannelFieldText, 15> kChannelFieldTexts;

// Words of the three fields whose grid texts come from the language file.
QString PowerWord(int power);       // "Low", "Mid", "High"
QString ScanWord(int scan);         // "Skip", "Scan"

// The entry at `position`, or the number itself when the list has no such entry.
QString ChoiceText(const QStringList& list, int position);

} // namespace zw7j
