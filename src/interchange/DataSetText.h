#pragma once
#include "core/DataSet.h"

#include <QString>

namespace zw7j {

class LanguageTexts;

// The whole copy as readable text: the header, every function setting, one line per row with
// its label and formatted values (by channel number, not in the table's order), and the members
// of each bank. The power, scan and offset-mode choices take their words from the language texts
// (the position when a text is missing).
QString DataSetText(const DataCopy& copy, const LanguageTexts& texts);

} // namespace zw7j
