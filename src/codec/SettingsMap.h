#pragma once
#include "core/OptionSettings.h"

#include <array>
#include <cstdint>

namespace zw7j::settings_map {

// The settings area of the image, 0x2000-0x210F ("--" is not used):
//
//   0x2000-0x2006  AutoPowerOff ZonarMode ZonarInterval RxSave BusyLockOut Beep Bell
//   0x2007-0x200C  CwId, 6 characters, blanks after               0x200D-0x200F  --
//   0x2010-0x201F  DtmfMode DtmfDelay DtmfSpeed EdgeBeep KeyLock Lamp TxLed BusyLed MonitorTcall
//                  PriorityRevert ScanResume RfSql ScanLamp Scramble CwIdOn VoiceCompander
//   0x2020         --
//   0x2021-0x2024  TxSave VfoSplit Vox Wfm                         0x2025  --
//   0x2026-0x202E  WeatherAlert Tot PagerTxTone1 PagerTxTone2 PagerRxTone1 PagerRxTone2
//                  PagerAnswerBack SqlLevel VfoScan                0x202F  --
//   0x2030         PasswordOn
//   0x2031-0x2034  Password, 4 digits, "-" after                   0x2035-0x205F  --
//   0x2060-0x20EF  DTMF memories 1-9, 16 hex digits each ("*" = E, "#" = F), "-" after
//   0x20F0-0x20FF  --
//   0x2100-0x2107  P1Mode P1Menu P2Mode P2Menu P3Mode P3Menu P4Mode P4Menu
//   0x2108-0x210B  P1Channel P2Channel P3Channel P4Channel         0x210C-0x210F  --
//
// Every numeric field is one byte holding the field's value. The reserved words of the record
// are not in the image.

struct SettingsByte {
    int address;
    int16_t OptionSettings::*member;
    const char* name;   // the stored field's name, for a message
};

#define ZW7J_SETTINGS_BYTE(address, field) SettingsByte{address, &OptionSettings::field, #field}
inline constexpr std::array<SettingsByte, 45> kSettingsBytes{
    ZW7J_SETTINGS_BYTE(0x2000, AutoPowerOff), ZW7J_SETTINGS_BYTE(0x2001, ZonarMode),
    ZW7J_SETTINGS_BYTE(0x2002, ZonarInterval), ZW7J_SETTINGS_BYTE(0x2003, RxSave),
    ZW7J_SETTINGS_BYTE(0x2004, BusyLockOut), ZW7J_SETTINGS_BYTE(0x2005, Beep),
    ZW7J_SETTINGS_BYTE(0x2006, Bell),
    ZW7J_SETTINGS_BYTE(0x2010, DtmfMode), ZW7J_SETTINGS_BYTE(0x2011, DtmfDelay),
    ZW7J_SETTINGS_BYTE(0x2012, DtmfSpeed), ZW7J_SETTINGS_BYTE(0x2013, EdgeBeep),
    ZW7J_SETTINGS_BYTE(0x2014, KeyLock), ZW7J_SETTINGS_BYTE(0x2015, Lamp),
    ZW7J_SETTINGS_BYTE(0x2016, TxLed), ZW7J_SETTINGS_BYTE(0x2017, BusyLed),
    ZW7J_SETTINGS_BYTE(0x2018, MonitorTcall), ZW7J_SETTINGS_BYTE(0x2019, PriorityRevert),
    ZW7J_SETTINGS_BYTE(0x201A, ScanResume), ZW7J_SETTINGS_BYTE(0x201B, RfSql),
    ZW7J_SETTINGS_BYTE(0x201C, ScanLamp), ZW7J_SETTINGS_BYTE(0x201D, Scramble),
    ZW7J_SETTINGS_BYTE(0x201E, CwIdOn), ZW7J_SETTINGS_BYTE(0x201F, VoiceCompander),
    ZW7J_SETTINGS_BYTE(0x2021, TxSave), ZW7J_SETTINGS_BYTE(0x2022, VfoSplit),
    ZW7J_SETTINGS_BYTE(0x2023, Vox), ZW7J_SETTINGS_BYTE(0x2024, Wfm),
    ZW7J_SETTINGS_BYTE(0x2026, WeatherAlert), ZW7J_SETTINGS_BYTE(0x2027, Tot),
    ZW7J_SETTINGS_BYTE(0x2028, PagerTxTone1), ZW7J_SETTINGS_BYTE(0x2029, PagerTxTone2),
    ZW7J_SETTINGS_BYTE(0x202A, PagerRxTone1), ZW7J_SETTINGS_BYTE(0x202B, PagerRxTone2),
    ZW7J_SETTINGS_BYTE(0x202C, PagerAnswerBack), ZW7J_SETTINGS_BYTE(0x202D, SqlLevel),
    ZW7J_SETTINGS_BYTE(0x202E, VfoScan),
    ZW7J_SETTINGS_BYTE(0x2030, PasswordOn),
    ZW7J_SETTINGS_BYTE(0x2100, P1Mode), ZW7J_SETTINGS_BYTE(0x2101, P1Menu),
    ZW7J_SETTINGS_BYTE(0x2102, P2Mode), ZW7J_SETTINGS_BYTE(0x2103, P2Menu),
    ZW7J_SETTINGS_BYTE(0x2104, P3Mode), ZW7J_SETTINGS_BYTE(0x2105, P3Menu),
    ZW7J_SETTINGS_BYTE(0x2106, P4Mode), ZW7J_SETTINGS_BYTE(0x2107, P4Menu)};
#undef ZW7J_SETTINGS_BYTE

// Only a radio of type code 3 has scrambling; every other radio gets 0 in its byte.
constexpr int kScrambleAddress = 0x201D;
constexpr uint8_t kTypeCodeWithScramble = 3;

constexpr int kCwIdAddress = 0x2007;
constexpr int kPasswordAddress = 0x2031;
constexpr int kDtmfMemoryAddress = 0x2060;
constexpr int kDtmfMemoryStride = 16;
constexpr int kPChannelAddress = 0x2108;       // P1Channel … P4Channel, one byte each

constexpr QChar kCwIdPad = QLatin1Char(' ');
constexpr QChar kPasswordPad = QLatin1Char('-');
constexpr QChar kDtmfPad = QLatin1Char('-');

// A P key in "Frequency" mode recalls the P channel the radio holds in that key's slot.
inline constexpr std::array<int16_t OptionSettings::*, kPKeyCount> kPKeyModes{
    &OptionSettings::P1Mode, &OptionSettings::P2Mode, &OptionSettings::P3Mode, &OptionSettings::P4Mode};
constexpr int16_t kPKeyFrequencyMode = 1;

namespace detail {
constexpr int TimesInTable(int16_t OptionSettings::*member)
{
    int times = 0;
    for (const SettingsByte& entry : kSettingsBytes)
        times += entry.member == member ? 1 : 0;
    return times;
}

template <std::size_t N>
constexpr bool EachOnce(const std::array<OptionField, N>& fields)
{
    for (const OptionField& field : fields) {
        if (TimesInTable(field.member) != 1)
            return false;
    }
    return true;
}

constexpr bool AddressesRise()
{
    for (std::size_t i = 1; i < kSettingsBytes.size(); ++i) {
        if (kSettingsBytes[i].address <= kSettingsBytes[i - 1].address)
            return false;
    }
    return true;
}
} // namespace detail

// The table carries every plain field of the record once, and no byte twice.
static_assert(detail::EachOnce(kOptionFieldsBeforeCwId) && detail::EachOnce(kOptionFieldsBeforePassword)
    && detail::EachOnce(kOptionFieldsAfterDtmf));
static_assert(kSettingsBytes.size()
    == kOptionFieldsBeforeCwId.size() + kOptionFieldsBeforePassword.size() + kOptionFieldsAfterDtmf.size());
static_assert(detail::AddressesRise());

} // namespace zw7j::settings_map
