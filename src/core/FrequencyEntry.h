#pragma once
#include "values/Frequency.h"

#include <QString>

namespace zw7j {

class LanguageTexts;
class Prompter;

// Text identifier of the frequency warning: warning icon, OK button.
constexpr int kFrequencyWarningText = 2001;

// A typed frequency for channel `chNum` as it is stored (CheckFrequency). When the text was out of
// band or not a number and `warn` is true, the user is told with text 2001 before the substitute
// is used.
double ParseFrequency(const QString& text, bool warn, int chNum, const BandLimits& limits,
                      Prompter& prompter, const LanguageTexts& texts);

} // namespace zw7j
