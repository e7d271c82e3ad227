#pragma once
#include "core/DataSet.h"

#include <QString>
#include <QStringList>
#include <array>

namespace zw7j {

class LanguageTexts;

// A channel field as people read it, in two forms: the cell text the grid and the printed
// channel list show (the language file's words, frequencies as the grid writes them), and the
// plain text that comparing, CSV and the command line use (fixed English words, six decimals).

// The three choice lists made of language texts, read once per language rather than per cell.
struct LanguageChoiceLists {
    QStringList power;
    QStringList scan;
    QStringList offsetMode;

    static LanguageChoiceLists From(const LanguageTexts& texts);
};

// The text a field column (1-16) shows for the row in `slot`; the empty text for any other
// column. Choice fields show their full list's entry (a 6.25 KHz step too, which the grid's step
// editor does not offer), and "? (n)" for a stored position n outside the list. The TX Frequency
// column shows the frequency the radio transmits on, which for a channel that is not split is
// derived from the receive frequency, shift and offset.
QString ChannelCellText(const DataCopy& copy, int slot, int column, const LanguageChoiceLists& lists);

// Whether the cell shows a value derived from other fields rather than a stored one (drawn so):
// the TX Frequency of a channel that is not split.
bool IsDerivedCell(const DataCopy& copy, int slot, int column);

// A channel field's plain text: its name and its value as text ("Name", "\"CALL\"";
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
