#pragma once
#include "values/Frequency.h"

#include <QString>

namespace zw7j {

class LanguageTexts;
class Prompter;

// A typed frequency for channel `chNum` as it is stored (CheckFrequency). When the text was out of
// band or not a number and `warn` is true, the user is told (TextId::Message::FrequencySnapped,
// a warning with an OK button) before the substitute is used.
double ParseFrequency(const QString& text, bool warn, int chNum, const BandLimits& limits,
                      Prompter& prompter, const LanguageTexts& texts);

} // namespace zw7j
