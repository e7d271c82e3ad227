#pragma once
#include "core/DataSet.h"

#include <QString>
#include <QStringList>

namespace zw7j {

class LanguageTexts;

// The three choice lists made of language texts, read once per language rather than per cell.
struct LanguageChoiceLists {
    QStringList power;
    QStringList scan;
    QStringList offsetMode;

    static LanguageChoiceLists From(const LanguageTexts& texts);
};

// The text a field column (1-16) shows for the row in `slot`; the empty text for any other
// column. Choice fields show their list's entry, the first entry when the stored position lies
// outside the list.
QString ChannelCellText(const DataCopy& copy, int slot, int column, const LanguageChoiceLists& lists);

} // namespace zw7j
