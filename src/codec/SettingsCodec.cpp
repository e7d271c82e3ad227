/*
 * Copies the radio's option settings between an OptionSettings record and the settings area of a
 * clone image. Plain numeric fields go through the kSettingsBytes table, while P key channels,
 * texts and DTMF memories are handled one by one. Encoding stops at the first value the image
 * cannot hold and reports it through the prompter. Decoding never refuses a byte.
 */
#include "codec/Codec.h"
#include "codec/CodecMessages.h"
#include "codec/DtmfMemoryText.h"
#include "codec/ImageBits.h"
#include "codec/ImageText.h"
#include "codec/SettingsMap.h"
#include "core/Prompter.h"
#include "values/CharConversions.h"
#include "values/FixedText.h"

namespace zw7j {

using namespace settings_map;

namespace {

bool IsCwIdChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool IsPasswordChar(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The radio's DTMF digits: hexadecimal, and "-" for an unused place.
bool IsDtmfDigit(QChar c)
{
    return IsPasswordChar(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || c == kDtmfPad;
}

int DtmfMemoryAddress(int index) { return kDtmfMemoryAddress + index * kDtmfMemoryStride; }

// The first setting the image cannot hold, if any.
std::optional<EncodingRefusal> WriteSettings(CloneImage& image, const OptionSettings& options)
{
    const auto refused = [](const QString& field, const QString& value) {
        return EncodingRefusal{EncodingRefusal::Place::Options, 0, field, value};
    };
    // Bytes are written in table order as each value is checked. When a later value is refused,
    // the bytes before it have already been changed in the image.
    for (const auto& [address, member, name] : kSettingsBytes) {
        const auto value = ToByte(options.*member);
        if (!value)
            return refused(QLatin1String(name), QString::number(options.*member));
        image[address] = *value;
    }
    for (int key = 0; key < kPKeyCount; ++key) {
        const auto value = ToByte(options.PChannel[key]);
        if (!value)
            return refused(QStringLiteral("P%1Channel").arg(key + 1), QString::number(options.PChannel[key]));
        image[kPChannelAddress + key] = *value;
    }
    if (!WriteImageText(image, kCwIdAddress, kCwIdWidth, TrimFixedText(options.CwId), kCwIdPad))
        return refused(QStringLiteral("CwId"), TrimFixedText(options.CwId));
    // The password is a secret: a message names it, never shows it.
    if (!WriteImageText(image, kPasswordAddress, kPasswordWidth, TrimFixedText(options.Password), kPasswordPad))
        return refused(QStringLiteral("Password"), QStringLiteral("(not shown)"));
    for (int index = 0; index < kDtmfMemoryCount; ++index) {
        // If the stored form holds a character with no single-byte code, WriteImageText refuses.
        // The message then shows the memory as the record holds it, not the converted digits.
        const QString digits = DtmfMemoryAsStored(options.DtmfMemories[index]);
        if (!WriteImageText(image, DtmfMemoryAddress(index), kDtmfMemoryWidth, digits, kDtmfPad))
            return refused(QStringLiteral("DtmfMemory%1").arg(index + 1), options.DtmfMemories[index]);
    }
    return std::nullopt;
}

} // namespace

bool EncodeSettings(CloneImage& image, const OptionSettings& options, uint8_t radioTypeCode, Prompter& prompter,
    const DescribeRefusal& describe)
{
    // Works on a copy, so clearing Scramble for a radio without scrambling never changes the
    // caller's record. Such a radio gets 0 in that byte.
    OptionSettings sent = options;
    if (radioTypeCode != kTypeCodeWithScramble)
        sent.Scramble = 0;
    const std::optional<EncodingRefusal> refused = WriteSettings(image, sent);
    if (refused)
        TellRefusal(prompter, kOptionEncodingError, *refused, describe);
    return !refused;
}

void DecodeSettings(const CloneImage& image, OptionSettings& options)
{
    // Each byte is taken as it stands, with no range check, since every value 0-255 fits the
    // record's 16-bit fields.
    for (const auto& [address, member, name] : kSettingsBytes)
        options.*member = image[address];
    for (int key = 0; key < kPKeyCount; ++key)
        options.PChannel[key] = image[kPChannelAddress + key];
    // Reading stops at the first byte that is neither a digit nor a capital letter, such as the
    // blank pad. The result is then padded back to the field width.
    options.CwId = PadFixedText(ReadImageText(image, kCwIdAddress, kCwIdWidth, IsCwIdChar), kCwIdWidth);
    options.Password =
        PadFixedText(ReadImageText(image, kPasswordAddress, kPasswordWidth, IsPasswordChar), kPasswordWidth);
    for (int index = 0; index < kDtmfMemoryCount; ++index) {
        const QString digits = ReadImageText(image, DtmfMemoryAddress(index), kDtmfMemoryWidth, IsDtmfDigit);
        options.DtmfMemories[index] = PadFixedText(DtmfToDisplay(digits), kDtmfMemoryWidth);
    }
}

} // namespace zw7j
