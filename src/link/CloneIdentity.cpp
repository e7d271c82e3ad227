/*
 * Decides whether the radio that identified itself suits the requested read or write, and after a
 * read copies that identity into the data set. CheckIdent shows each problem through the prompter
 * and keeps checking after a failure, so one call can show a model or version message and then a
 * band message before it returns false.
 */
#include "link/CloneIdentity.h"

#include "core/ModelTable.h"
#include "core/Prompter.h"
#include "lang/BuiltInTexts.h"
#include "values/FixedText.h"

namespace zw7j {

namespace {

constexpr int kWriteMode = 2;

QString Refusal(const QString& what, const QString& pc, const QString& radio)
{
    return what + QStringLiteral("\r\nPC is ") + pc + QStringLiteral("\r\nRadio is ") + radio;
}

bool ModelAccepted(const RadioIdent& radio, int exchangeMode, const RadioIdentity& data)
{
    const QString radioModel = TrimFixedText(radio.RadioModelCode);
    // Both sides are trimmed first; a write needs the data set's own model, while a read also
    // takes the fixed supported model.
    return radioModel == TrimFixedText(data.SupportedModel) || (exchangeMode != kWriteMode && radioModel == kSupportedModel);
}

} // namespace

bool CheckIdent(const RadioIdent& radio, int exchangeMode, const RadioIdentity& data, Prompter& prompter)
{
    bool accepted = true;
    if (!ModelAccepted(radio, exchangeMode, data)) {
        prompter.message(Refusal(BuiltInText::ModelTypeWrong, ModelNameFromCode(data.SupportedModel),
            ModelNameFromCode(radio.RadioModelCode)));
        accepted = false;
    } else if (radio.RadioVersion != kExpectedVersion) {
        prompter.message(Refusal(BuiltInText::VersionWrong, kExpectedVersion, radio.RadioVersion));
        accepted = false;
    }

    // A write compares the band variants exactly; a read instead needs band limits that can be
    // derived from the radio's band text.
    if (exchangeMode == kWriteMode) {
        if (radio.RadioBandVariant != data.BandVariant) {
            prompter.message(BuiltInText::FrequencysWrong, Prompter::Icon::Warning);
            accepted = false;
        }
    } else if (!DeriveBandLimits(radio.RadioBandText)) {
        // The data set could hold no frequency of a band plan we have no limits for.
        prompter.message(BuiltInText::FrequencysWrong
                + QStringLiteral("\r\nThe radio reports band plan %1, which this program does not support.")
                      .arg(radio.RadioBandVariant),
            Prompter::Icon::Warning);
        accepted = false;
    }
    return accepted;
}

void AdoptRadioIdentity(RadioIdentity& data, const RadioIdent& radio)
{
    data.SupportedModel = radio.RadioModelCode;
    data.ModelName = ModelNameFromCode(data.SupportedModel);
    data.BandText = radio.RadioBandText;
    data.BandVariant = radio.RadioBandVariant;
    if (const auto limits = DeriveBandLimits(data.BandText))
        data.limits = *limits;
}

} // namespace zw7j
