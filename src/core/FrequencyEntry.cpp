/*
 * Wraps CheckFrequency with an optional warning. The checked value is returned whether or not the
 * user was prompted, and the prompt's answer is ignored.
 */
#include "core/FrequencyEntry.h"

#include "core/Prompter.h"
#include "lang/LanguageTexts.h"
#include "lang/TextIds.h"

namespace zw7j {

double ParseFrequency(const QString& text, bool warn, int chNum, const BandLimits& limits,
                      Prompter& prompter, const LanguageTexts& texts)
{
    const FrequencyCheck check = CheckFrequency(text, chNum, limits);
    if (warn && check.substituted())
        prompter.ask(texts.LanguageText(TextId::Message::FrequencySnapped), Prompter::Icon::Warning, Prompter::Buttons::Ok);
    return check.mhz;
}

} // namespace zw7j
