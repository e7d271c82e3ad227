#pragma once
#include "check/Finding.h"

#include <QString>

namespace zw7j {

class LanguageTexts;

// The field of a finding as the window names it where the user changes it: the grid's column
// header ("Squelch Type"), the function settings dialog's label ("P1 channel"), "DTMF memory 3";
// the stored name for a field the window does not show.
QString FindingFieldLabel(const Finding& finding, const LanguageTexts& texts);

} // namespace zw7j
