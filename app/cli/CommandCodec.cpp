/*
 * Implements `encode` and `decode`, which convert between a data file and a clone image. Both use
 * one argument parser. Encode opens the data file, encodes the working copy with the type code and
 * writes the image. Decode reads the image, decodes it over a freshly started data set and saves
 * the result as a data file. In both, the output guard is made first and its WriteRefusal is
 * checked just before writing.
 */
#include "CliCommands.h"
#include "CliPrompter.h"
#include "InOutArguments.h"

#include "codec/Codec.h"
#include "codec/ImageFile.h"
#include "core/AppState.h"
#include "files/DataFile.h"
#include "files/DataFileGuard.h"
#include "link/EncodingRefusalText.h"
#include "lang/BuiltInTexts.h"
#include "startup/Startup.h"

#include <optional>

namespace zw7j::cli {

namespace {

// "IN -o OUT [--type-code N]", the options in any order.
struct CodecArguments {
    QString input;
    QString output;
    // Stays 0 when --type-code is not given.
    uint8_t typeCode = 0;
};

std::optional<CodecArguments> ParseCodecArguments(const QStringList& args)
{
    // --type-code is the one extra option ParseInOut is told about, and its value comes back in
    // `extra`.
    const std::optional<InOutArguments> inOut = ParseInOut(args, QStringLiteral("--type-code"));
    if (!inOut)
        return std::nullopt;
    CodecArguments parsed{inOut->input, inOut->output};
    if (inOut->extra) {
        bool isNumber = false;
        const uint value = inOut->extra->toUInt(&isNumber);
        // toUInt rejects negative and non-numeric text. A value such as "256" is refused here,
        // giving a usage error instead of being cut down to 8 bits.
        if (!isNumber || value > 0xFF)
            return std::nullopt;
        parsed.typeCode = static_cast<uint8_t>(value);
    }
    return parsed;
}

} // namespace

int RunEncode(const QStringList& args)
{
    const auto parsed = ParseCodecArguments(args);
    if (!parsed)
        return UsageError(QStringLiteral("encode needs FILE.dat -o OUT.img and at most --type-code N (0-255)"));

    const DataFileGuard output(parsed->output);
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    CliPrompter prompter;
    // The prompter is passed so that any question met while opening gets the command line's fixed
    // answer.
    if (!OpenDataFile(state, prompter, parsed->input, state.identity.SupportedModel))
        return kFailed;
    CloneImage image;
    // RefusalDescriber turns an encoding refusal into text from the loaded language texts.
    if (!EncodeImage(image, state.data.working, parsed->typeCode, prompter, RefusalDescriber(state.texts)))
        return kFailed;
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    if (const FileWriteResult written = WriteImageFile(parsed->output, image); !written)
        return Failure(BuiltInText::FileError + QLatin1Char(' ') + written.error);
    return kOk;
}

int RunDecode(const QStringList& args)
{
    const auto parsed = ParseCodecArguments(args);
    if (!parsed)
        return UsageError(QStringLiteral("decode needs IN.img -o OUT.dat and at most --type-code N (0-255)"));

    const DataFileGuard output(parsed->output);
    // The image is read before startup, so a bad image fails without loading settings.
    const auto image = ReadImageFile(parsed->input);
    if (!image) {
        return Failure(QStringLiteral("file error. %1 is not a clone image of %2 bytes.")
                .arg(parsed->input).arg(kCloneImageSize));
    }

    // As after a read: the image goes over a new data set, so the fields the image does not carry
    // and the P channels of keys not in "Frequency" mode come from the init template. Saving
    // commits the result.
    AppState state;
    RunStartup(state, ProgramFolder(), SettingsFileUse::ReadOnly);
    DecodeImage(*image, state.data.working, parsed->typeCode, state.PChannelDefaults);
    CliPrompter prompter;
    if (const QString refusal = output.WriteRefusal(); !refusal.isEmpty())
        return Failure(refusal);
    // Any question asked during the save goes to the command-line prompter, which answers it.
    return SaveDataFile(state, prompter, parsed->output) ? kOk : kFailed;
}

} // namespace zw7j::cli
