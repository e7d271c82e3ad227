#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace zw7j {

constexpr int kDtmfMemoryCount = 9;
constexpr int kDtmfMemoryWidth = 16;
constexpr int kCwIdWidth = 6;
constexpr int kPasswordWidth = 4;
constexpr int kReservedOptionWords = 17;
constexpr int kPKeyCount = 4;

// The radio's function settings, DTMF settings and memories, in record order. Numeric fields
// hold a list position or a 0/1 flag.
struct OptionSettings {
    int16_t AutoPowerOff = 0;
    int16_t ZonarMode = 0;
    int16_t ZonarInterval = 0;
    int16_t RxSave = 0;
    int16_t BusyLockOut = 0;
    int16_t Beep = 0;
    int16_t Bell = 0;
    int16_t VoiceCompander = 0;
    int16_t CwIdOn = 0;
    QString CwId = QString(kCwIdWidth, QLatin1Char(' '));
    int16_t DtmfMode = 0;
    int16_t DtmfDelay = 0;
    int16_t DtmfSpeed = 0;
    int16_t EdgeBeep = 0;
    int16_t KeyLock = 0;
    int16_t Lamp = 0;
    int16_t TxLed = 0;
    int16_t BusyLed = 0;
    int16_t MonitorTcall = 0;
    int16_t PriorityRevert = 0;
    int16_t ScanResume = 0;
    int16_t RfSql = 0;
    int16_t ScanLamp = 0;
    int16_t Scramble = 0;
    int16_t TxSave = 0;
    int16_t VfoSplit = 0;
    int16_t Vox = 0;
    int16_t Wfm = 0;
    int16_t WeatherAlert = 0;
    int16_t Tot = 0;
    int16_t PagerTxTone1 = 0;
    int16_t PagerTxTone2 = 0;
    int16_t PagerRxTone1 = 0;
    int16_t PagerRxTone2 = 0;
    int16_t PagerAnswerBack = 0;
    int16_t PasswordOn = 0;
    QString Password = QString(kPasswordWidth, QLatin1Char(' '));
    std::array<QString, kDtmfMemoryCount> DtmfMemories = blankDtmfMemories();
    int16_t SqlLevel = 0;
    int16_t VfoScan = 0;    // 5-14 name the programmable scan ranges 1-10
    int16_t P1Mode = 0;
    int16_t P1Menu = 0;
    int16_t P2Mode = 0;
    int16_t P2Menu = 0;
    int16_t P3Mode = 0;
    int16_t P3Menu = 0;
    int16_t P4Mode = 0;
    int16_t P4Menu = 0;
    std::array<int16_t, kPKeyCount> PChannel{};          // P1Channel … P4Channel
    std::array<int16_t, kReservedOptionWords> Reserved{};

    bool operator==(const OptionSettings&) const = default;

    static std::array<QString, kDtmfMemoryCount> blankDtmfMemories()
    {
        std::array<QString, kDtmfMemoryCount> memories;
        memories.fill(QString(kDtmfMemoryWidth, QLatin1Char(' ')));
        return memories;
    }
};

// The plain 16-bit fields by name, in record order, in the three runs the record keeps them in
// (before the CW ID text, between it and the password, after the DTMF memories). Readers and
// writers of files, the JSON dump and the modification check walk these instead of naming fields.
struct OptionField {
    const char* name;
    int16_t OptionSettings::*member;
};

#define ZW7J_OPTION_FIELD(f) OptionField{#f, &OptionSettings::f}
inline constexpr std::array<OptionField, 9> kOptionFieldsBeforeCwId{
    ZW7J_OPTION_FIELD(AutoPowerOff), ZW7J_OPTION_FIELD(ZonarMode), ZW7J_OPTION_FIELD(ZonarInterval),
    ZW7J_OPTION_FIELD(RxSave), ZW7J_OPTION_FIELD(BusyLockOut), ZW7J_OPTION_FIELD(Beep),
    ZW7J_OPTION_FIELD(Bell), ZW7J_OPTION_FIELD(VoiceCompander), ZW7J_OPTION_FIELD(CwIdOn)};
inline constexpr std::array<OptionField, 26> kOptionFieldsBeforePassword{
    ZW7J_OPTION_FIELD(DtmfMode), ZW7J_OPTION_FIELD(DtmfDelay), ZW7J_OPTION_FIELD(DtmfSpeed),
    ZW7J_OPTION_FIELD(EdgeBeep), ZW7J_OPTION_FIELD(KeyLock), ZW7J_OPTION_FIELD(Lamp),
    ZW7J_OPTION_FIELD(TxLed), ZW7J_OPTION_FIELD(BusyLed), ZW7J_OPTION_FIELD(MonitorTcall),
    ZW7J_OPTION_FIELD(PriorityRevert), ZW7J_OPTION_FIELD(ScanResume), ZW7J_OPTION_FIELD(RfSql),
    ZW7J_OPTION_FIELD(ScanLamp), ZW7J_OPTION_FIELD(Scramble), ZW7J_OPTION_FIELD(TxSave),
    ZW7J_OPTION_FIELD(VfoSplit), ZW7J_OPTION_FIELD(Vox), ZW7J_OPTION_FIELD(Wfm),
    ZW7J_OPTION_FIELD(WeatherAlert), ZW7J_OPTION_FIELD(Tot), ZW7J_OPTION_FIELD(PagerTxTone1),
    ZW7J_OPTION_FIELD(PagerTxTone2), ZW7J_OPTION_FIELD(PagerRxTone1), ZW7J_OPTION_FIELD(PagerRxTone2),
    ZW7J_OPTION_FIELD(PagerAnswerBack), ZW7J_OPTION_FIELD(PasswordOn)};
inline constexpr std::array<OptionField, 10> kOptionFieldsAfterDtmf{
    ZW7J_OPTION_FIELD(SqlLevel), ZW7J_OPTION_FIELD(VfoScan), ZW7J_OPTION_FIELD(P1Mode),
    ZW7J_OPTION_FIELD(P1Menu), ZW7J_OPTION_FIELD(P2Mode), ZW7J_OPTION_FIELD(P2Menu),
    ZW7J_OPTION_FIELD(P3Mode), ZW7J_OPTION_FIELD(P3Menu), ZW7J_OPTION_FIELD(P4Mode),
    ZW7J_OPTION_FIELD(P4Menu)};
#undef ZW7J_OPTION_FIELD

} // namespace zw7j
