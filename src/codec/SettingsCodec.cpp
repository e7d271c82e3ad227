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

bool WriteSettings(CloneImage& image, const OptionSettings& options)
{
    for (const auto& [address, member] : kSettingsBytes) {
        const auto value = ToByte(options.*member);
        if (!value)
            return false;
        image[address] = *value;
    }
    for (int key = 0; key < kPKeyCount; ++key) {
        const auto value = ToByte(options.PChannel[key]);
        if (!value)
            return false;
        image[kPChannelAddress + key] = *value;
    }
    if (!WriteImageText(image, kCwIdAddress, kCwIdWidth, TrimFixedText(options.CwId), kCwIdPad))
        return false;
    if (!WriteImageText(image, kPasswordAddress, kPasswordWidth, TrimFixedText(options.Password), kPasswordPad))
        return false;
    for (int index = 0; index < kDtmfMemoryCount; ++index) {
        const QString digits = DtmfMemoryAsStored(options.DtmfMemories[index]);
        if (!WriteImageText(image, DtmfMemoryAddress(index), kDtmfMemoryWidth, digits, kDtmfPad))
            return false;
    }
    return true;
}

} // namespace

bool EncodeSettings(CloneImage& image, const OptionSettings& options, uint8_t radioTypeCode, Prompter& prompter)
{
    OptionSettings sent = options;
    if (radioTypeCode != kTypeCodeWithScramble)
        sent.Scramble = 0;
    if (WriteSettings(image, sent))
        return true;
    prompter.message(kOptionEncodingError);
    return false;
}

void DecodeSettings(const CloneImage& image, OptionSettings& options)
{
    for (const auto& [address, member] : kSettingsBytes)
        options.*member = image[address];
    for (int key = 0; key < kPKeyCount; ++key)
        options.PChannel[key] = image[kPChannelAddress + key];
    options.CwId = PadFixedText(ReadImageText(image, kCwIdAddress, kCwIdWidth, IsCwIdChar), kCwIdWidth);
    options.Password =
        PadFixedText(ReadImageText(image, kPasswordAddress, kPasswordWidth, IsPasswordChar), kPasswordWidth);
    for (int index = 0; index < kDtmfMemoryCount; ++index) {
        const QString digits = ReadImageText(image, DtmfMemoryAddress(index), kDtmfMemoryWidth, IsDtmfDigit);
        options.DtmfMemories[index] = PadFixedText(DtmfToDisplay(digits), kDtmfMemoryWidth);
    }
}

} // namespace zw7j
