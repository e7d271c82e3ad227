/*
 * Checks the radio's function settings and appends findings to out. Every numeric setting in the
 * three OptionField arrays is tested against the size of its choice list from kOptionLists. A
 * static_assert proves at compile time that each such field has a list, which CheckFields relies
 * on when it dereferences ListOfField. The P keys' channels, the VFO scan range and the CW ID,
 * password and DTMF memory texts get their own checks. CheckOptions runs them in a fixed order, so
 * findings come out in that order.
 */
#include "check/CheckParts.h"

#include "codec/SettingsMap.h"
#include "core/OptionStoring.h"
#include "values/ChannelLabel.h"
#include "values/ChoiceLists.h"
#include "values/FixedText.h"
#include "values/OptionLists.h"

#include <array>

namespace zw7j::check_parts {

namespace {

// The list each numeric function setting takes its value from; flags take "Off", "On".
struct OptionList {
    // The int16_t member of OptionSettings this entry covers.
    int16_t OptionSettings::*member;
    // Returns the member's choices; a value is valid when it indexes this list.
    const QStringList& (*list)();
};

#define ZW7J_OPTION_LIST(field, list) OptionList{&OptionSettings::field, list}
// Searched linearly by member; a member listed twice resolves to its first entry.
constexpr std::array<OptionList, 45> kOptionLists{
    ZW7J_OPTION_LIST(AutoPowerOff, AutoPowerOffList), ZW7J_OPTION_LIST(ZonarMode, ZonarModeList),
    ZW7J_OPTION_LIST(ZonarInterval, ZonarIntervalList), ZW7J_OPTION_LIST(RxSave, RxSaveList),
    ZW7J_OPTION_LIST(BusyLockOut, OffOnList), ZW7J_OPTION_LIST(Beep, BeepList), ZW7J_OPTION_LIST(Bell, BellList),
    ZW7J_OPTION_LIST(VoiceCompander, OffOnList), ZW7J_OPTION_LIST(CwIdOn, OffOnList),
    ZW7J_OPTION_LIST(DtmfMode, DtmfModeList), ZW7J_OPTION_LIST(DtmfDelay, DtmfDelayList),
    ZW7J_OPTION_LIST(DtmfSpeed, DtmfSpeedList), ZW7J_OPTION_LIST(EdgeBeep, OffOnList),
    ZW7J_OPTION_LIST(KeyLock, KeyLockList), ZW7J_OPTION_LIST(Lamp, LampList), ZW7J_OPTION_LIST(TxLed, OffOnList),
    ZW7J_OPTION_LIST(BusyLed, OffOnList), ZW7J_OPTION_LIST(MonitorTcall, MonitorTcallList),
    ZW7J_OPTION_LIST(PriorityRevert, OffOnList), ZW7J_OPTION_LIST(ScanResume, ScanResumeList),
    ZW7J_OPTION_LIST(RfSql, RfSqlList), ZW7J_OPTION_LIST(ScanLamp, OffOnList), ZW7J_OPTION_LIST(Scramble, OffOnList),
    ZW7J_OPTION_LIST(TxSave, OffOnList), ZW7J_OPTION_LIST(VfoSplit, OffOnList), ZW7J_OPTION_LIST(Vox, OffOnList),
    ZW7J_OPTION_LIST(Wfm, OffOnList), ZW7J_OPTION_LIST(WeatherAlert, OffOnList), ZW7J_OPTION_LIST(Tot, TotList),
    ZW7J_OPTION_LIST(PagerTxTone1, PagerToneList), ZW7J_OPTION_LIST(PagerTxTone2, PagerToneList),
    ZW7J_OPTION_LIST(PagerRxTone1, PagerToneList), ZW7J_OPTION_LIST(PagerRxTone2, PagerToneList),
    ZW7J_OPTION_LIST(PagerAnswerBack, OffOnList), ZW7J_OPTION_LIST(PasswordOn, OffOnList),
    ZW7J_OPTION_LIST(SqlLevel, SqlLevelList), ZW7J_OPTION_LIST(VfoScan, VfoScanFullList),
    ZW7J_OPTION_LIST(P1Mode, KeyModeList), ZW7J_OPTION_LIST(P1Menu, KeyFunctionList),
    ZW7J_OPTION_LIST(P2Mode, KeyModeList), ZW7J_OPTION_LIST(P2Menu, KeyFunctionList),
    ZW7J_OPTION_LIST(P3Mode, KeyModeList), ZW7J_OPTION_LIST(P3Menu, KeyFunctionList),
    ZW7J_OPTION_LIST(P4Mode, KeyModeList), ZW7J_OPTION_LIST(P4Menu, KeyFunctionList)};
#undef ZW7J_OPTION_LIST

// constexpr so that it can run inside the static_assert below; nullptr for a member with no entry.
constexpr const OptionList* ListOfField(int16_t OptionSettings::*member)
{
    for (const OptionList& entry : kOptionLists) {
        if (entry.member == member)
            return &entry;
    }
    return nullptr;
}

template <std::size_t N>
constexpr bool EveryFieldHasList(const std::array<OptionField, N>& fields)
{
    for (const OptionField& field : fields) {
        if (!ListOfField(field.member))
            return false;
    }
    return true;
}

// Fails the build when any field of the three arrays lacks a list, so the dereference in
// CheckFields never meets nullptr.
static_assert(EveryFieldHasList(kOptionFieldsBeforeCwId) && EveryFieldHasList(kOptionFieldsBeforePassword)
    && EveryFieldHasList(kOptionFieldsAfterDtmf));

QString KeyChannelField(int key)
{
    // Keys count from 0 here and are named from 1: key 0 gives "P1Channel".
    return QStringLiteral("P%1Channel").arg(key + 1);
}

void CheckInList(QList<Finding>& out, const QString& name, int value, const QStringList& list)
{
    // Valid values run from 0 to size - 1. With a list of 3, values 0, 1 and 2 pass and 3 gives
    // "... 3 is not one of its 3 choices (0 to 2)".
    if (value >= 0 && value < list.size())
        return;
    Add(out, Severity::Error, kNoChannel, name,
        QStringLiteral("%1 %2 is not one of its %3 choices (0 to %4)").arg(name).arg(value).arg(list.size()).arg(list.size() - 1));
}

template <std::size_t N>
void CheckFields(QList<Finding>& out, const OptionSettings& options, const std::array<OptionField, N>& fields)
{
    for (const OptionField& field : fields)
        CheckInList(out, QLatin1String(field.name), options.*field.member, ListOfField(field.member)->list());
}

// A key in channel mode recalls a memory or scan-limit channel, which should be there.
void CheckKeyChannels(QList<Finding>& out, const DataCopy& copy)
{
    const OptionSettings& options = copy.header.Options;
    for (int key = 0; key < kPKeyCount; ++key) {
        // An index outside the list is reported as an error here, and the warning below is then
        // skipped for it.
        const int channelIndex = options.PChannel[key];
        CheckInList(out, KeyChannelField(key), channelIndex, KeyChannelList());
        // kPKeyModes[key] is a member pointer that selects this key's mode setting.
        const bool channelMode = options.*settings_map::kPKeyModes[key] == kKeyModeChannel;
        const int chNum = channelIndex + 1;     // the list holds channels 1-220 from value 0 on
        // Only a key in channel mode whose index lies inside the list is tested for a channel that
        // is not in use.
        if (channelMode && channelIndex >= 0 && channelIndex < KeyChannelList().size() && !copy.RowExists(chNum)) {
            Add(out, Severity::Warning, kNoChannel, KeyChannelField(key),
                QStringLiteral("Key P%1 recalls channel %2, which is not in use").arg(key + 1).arg(ChannelLabel(chNum)));
        }
    }
}

// The VFO scan offers only the scan ranges whose two limits exist.
void CheckVfoScan(QList<Finding>& out, const DataCopy& copy)
{
    const int value = copy.header.Options.VfoScan;
    // Looked up once, on the first call; values before the first range entry are not ranges and
    // are skipped.
    static const qsizetype firstRange = VfoScanFullList().indexOf(QStringLiteral("PMS -1"));
    // Values past the list are left to the list check in CheckFields.
    if (value < firstRange || value >= VfoScanFullList().size())
        return;
    const QString range = VfoScanFullList().at(value);
    if (!VfoScanOffered(copy).contains(range)) {
        Add(out, Severity::Warning, kNoChannel, QStringLiteral("VfoScan"),
            QStringLiteral("VFO scan is set to %1, but that scan range lacks its lower or upper limit").arg(range));
    }
}

// A character passes when its conversion leaves it unchanged; one that the conversion maps to
// something else is refused.
bool IsCwIdChar(QChar c) { return CwIdChar(c) == c; }
bool IsPasswordChar(QChar c) { return PasswordChar(c) == c; }
bool IsDtmfChar(QChar c) { return DtmfChar(c) == c; }

void CheckTexts(QList<Finding>& out, const OptionSettings& options)
{
    static const RadioTextRule cwId{QStringLiteral("CwId"), QStringLiteral("CW ID"), kCwIdWidth, IsCwIdChar,
        QStringLiteral("which the radio cannot send (it takes A to Z and 0 to 9)")};
    static const RadioTextRule password{QStringLiteral("Password"), QStringLiteral("Password"), kPasswordWidth,
        IsPasswordChar, QStringLiteral("but a password takes only the digits 0 to 9")};
    CheckRadioText(out, cwId, TrimFixedText(options.CwId), kNoChannel);
    CheckRadioText(out, password, TrimFixedText(options.Password), kNoChannel);

    const QChar pad = settings_map::kDtmfPad;
    for (int index = 0; index < kDtmfMemoryCount; ++index) {
        // Built for each memory because its description carries the memory's number.
        const RadioTextRule memory{QStringLiteral("DtmfMemories"), QStringLiteral("DTMF memory %1").arg(index + 1),
            kDtmfMemoryWidth, IsDtmfChar, QStringLiteral("but a DTMF memory takes only 0 to 9, A to D, * and #")};
        const QString text = TrimFixedText(options.DtmfMemories[index]);
        // index + 1 passes the memory's number as the finding's item.
        CheckRadioText(out, memory, text, kNoChannel, index + 1);
        // "-" pads a memory's end in the radio; one before a digit would end the memory there.
        const qsizetype firstPad = text.indexOf(pad);
        // Pads pass only when every character from the first pad on is a pad. "12--": first pad 2,
        // tail "--" holds 2 pads, 4 - 2 = 2, passes. "1-2-": first pad 1, tail holds 2 pads
        // against 3 places, flagged. An empty text or one with no pad passes.
        const bool padOnlyAtEnd = firstPad < 0 || text.mid(firstPad).count(pad) == text.size() - firstPad;
        if (!padOnlyAtEnd) {
            Add(out, Severity::Error, kNoChannel, memory.field,
                QStringLiteral("%1 \"%2\" has \"-\" before a digit; \"-\" only pads the end of a memory").arg(memory.what, Shown(text)),
                index + 1);
        }
    }
}

} // namespace

void CheckOptions(const DataCopy& copy, QList<Finding>& out)
{
    const OptionSettings& options = copy.header.Options;
    // The three field arrays are checked in this order, and their findings follow it.
    CheckFields(out, options, kOptionFieldsBeforeCwId);
    CheckFields(out, options, kOptionFieldsBeforePassword);
    CheckFields(out, options, kOptionFieldsAfterDtmf);
    CheckKeyChannels(out, copy);
    CheckVfoScan(out, copy);
    CheckTexts(out, options);
}

} // namespace zw7j::check_parts
