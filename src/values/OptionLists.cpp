/*
 * Builds the option lists that the function and DTMF settings index by position. Fixed tables
 * become lists through ListOf, and counted lists come from Numbered, which adds an optional
 * leading entry and then one generated entry per number. Every accessor returns a reference to a
 * function-local static that is built on the first call and shared by all later callers.
 * PagerToneList reads CtcssList, and VfoScanFullList appends ten generated PMS entries to the five
 * fixed VFO scan entries, whose count the static_assert ties to kVfoScanFixedEntries.
 */
#include "values/OptionLists.h"

#include "values/ChannelLabel.h"
#include "values/ChannelNumbers.h"
#include "values/ChoiceLists.h"
#include "values/ListOf.h"

#include <functional>
#include <iterator>

namespace zw7j {

namespace {

// clang-format off
constexpr const char* kZonarMode[] = {"Off", "In Range", "Always"};
constexpr const char* kZonarInterval[] = {"25 Seconds", "15 Seconds"};
constexpr const char* kRxSave[] = {"Off", "200 ms", "300 ms", "500 ms", "1 Seconds", "2 Seconds"};
constexpr const char* kOffOn[] = {"Off", "On"};
constexpr const char* kBeep[] = {"Key + SC", "Key", "Off"};
constexpr const char* kBell[] = {"Off", "1 Time", "3 Times", "5 Times", "8 Times", "Continue"};
constexpr const char* kKeyLock[] = {"Key", "PTT", "P + K"};
constexpr const char* kLamp[] = {"5 Seconds", "10 Seconds", "30 Seconds", "Continue", "Off"};
constexpr const char* kMonitorTcall[] = {"Monitor", "1750 Hz", "2100 Hz", "1000 Hz", "1450 Hz"};
constexpr const char* kScanResume[] = {"Busy", "Hold", "Time"};
constexpr const char* kRfSql[] = {"Off", "S-1", "S-2", "S-3", "S-4", "S-5", "S-6", "S-8", "S-Full"};
constexpr const char* kKeyMode[] = {"Menu", "Frequency", "Channel"};
constexpr const char* kKeyFunction[] = {
    "None", "APO", "ZN BEP", "ZN INT", "BCLO", "BEEP", "BELL", "CW ID", "CW WRT", "DC VLT",
    "DCS.COD", "DT DLY", "DT SET", "DT SPD", "EDG.BEP", "LAMP", "LED.BSY", "LED.TX", "LOCK", "M/T-CL",
    "MEM.DEL", "MEM.TAG", "PAG.ABK", "PAG.CDR", "PAG.CDT", "PRI.RVT", "PSWD", "PSWDWT", "RF SQL", "RPT.ARS",
    "RPT.FRQ", "RPT.SFT", "RXSAVE", "SCN.LMP", "SCN.RSM", "SKIP", "SQL.TYP", "STEP", "TN FRQ", "TOT",
    "TX PWR", "TXSAVE", "VFO.SPL", "VOX", "WFM.RCV", "W/N.DEV", "WX ALT",
};
constexpr const char* kVfoScanFixed[] = {"Band", "+-1MHz", "+-2MHz", "+-5MHz", "ALL"};
constexpr const char* kDtmfMode[] = {"Manual", "Auto"};
constexpr const char* kDtmfDelay[] = {"50 ms", "250 ms", "450 ms", "750 ms", "1000 ms"};
constexpr const char* kDtmfSpeed[] = {"50 ms", "100 ms"};
// clang-format on
static_assert(std::size(kVfoScanFixed) == kVfoScanFixedEntries);

// Half-hour steps for auto power-off: 1 to 24 gives 0.5 to 12.0 hours, so together with "Off" the
// list has 25 entries.
constexpr int kHalfHourSteps = 24;
constexpr int kLongestTotMinutes = 30;
constexpr int kHighestSqlLevel = 15;

// `first` (when not empty), then the entry made for each number from `from` to `to`.
QStringList Numbered(const QString& first, int from, int to, const std::function<QString(int)>& entry)
{
    QStringList list;
    if (!first.isEmpty())
        list.append(first);
    // When from is greater than to, the loop adds nothing, which leaves only first, or an empty
    // list.
    for (int n = from; n <= to; ++n)
        list.append(entry(n));
    return list;
}

// Entry for programmable scan range n: range 3 gives "PMS -3".
QString PmsEntry(int range)
{
    return QStringLiteral("PMS -") + QString::number(range);
}

} // namespace

// Defines an accessor that returns a static list made from the table on its first call; C++ runs
// this initialisation once, even when calls race.
#define ZW7J_FIXED_LIST(function, table)             \
    const QStringList& function()                    \
    {                                                \
        static const QStringList list = ListOf(table); \
        return list;                                 \
    }

ZW7J_FIXED_LIST(ZonarModeList, kZonarMode)
ZW7J_FIXED_LIST(ZonarIntervalList, kZonarInterval)
ZW7J_FIXED_LIST(RxSaveList, kRxSave)
ZW7J_FIXED_LIST(OffOnList, kOffOn)
ZW7J_FIXED_LIST(BeepList, kBeep)
ZW7J_FIXED_LIST(BellList, kBell)
ZW7J_FIXED_LIST(KeyLockList, kKeyLock)
ZW7J_FIXED_LIST(LampList, kLamp)
ZW7J_FIXED_LIST(MonitorTcallList, kMonitorTcall)
ZW7J_FIXED_LIST(ScanResumeList, kScanResume)
ZW7J_FIXED_LIST(RfSqlList, kRfSql)
ZW7J_FIXED_LIST(KeyModeList, kKeyMode)
ZW7J_FIXED_LIST(KeyFunctionList, kKeyFunction)
ZW7J_FIXED_LIST(DtmfModeList, kDtmfMode)
ZW7J_FIXED_LIST(DtmfDelayList, kDtmfDelay)
ZW7J_FIXED_LIST(DtmfSpeedList, kDtmfSpeed)
#undef ZW7J_FIXED_LIST

const QStringList& AutoPowerOffList()
{
    // Each step n is n/2 hours printed with one decimal: n = 3 gives "1.5 hrs" and n = 24 gives
    // "12.0 hrs".
    static const QStringList list = Numbered(QStringLiteral("Off"), 1, kHalfHourSteps,
        [](int halfHours) { return QString::number(halfHours / 2.0, 'f', 1) + QStringLiteral(" hrs"); });
    return list;
}

// "Off" plus 1 to 30 minutes makes 31 entries, so position p is p minutes and position 0 is Off.
const QStringList& TotList()
{
    static const QStringList list = Numbered(QStringLiteral("Off"), 1, kLongestTotMinutes,
        [](int minutes) { return QString::number(minutes) + QStringLiteral(" min"); });
    return list;
}

// n runs from 1 to the last index of CtcssList, so its entry 0 is skipped and this list has one
// entry fewer. For n = 1 the entry is "1 - ", then CtcssList().at(1), then " Hz".
const QStringList& PagerToneList()
{
    // CtcssList starts with "Off"; tone n is its entry n.
    static const QStringList list = Numbered(QString(), 1, static_cast<int>(CtcssList().size()) - 1,
        [](int n) { return QStringLiteral("%1 - %2 Hz").arg(n).arg(CtcssList().at(n)); });
    return list;
}

const QStringList& SqlLevelList()
{
    // Levels 0 to 15 inclusive make 16 entries, and each position equals its level.
    static const QStringList list = Numbered(QString(), 0, kHighestSqlLevel,
        [](int level) { return QString::number(level); });
    return list;
}

const QStringList& KeyChannelList()
{
    // ChannelLabel turns each channel number from 1 to kLastBankChannel into its label, so
    // position p holds channel p + 1.
    static const QStringList list = Numbered(QString(), 1, kLastBankChannel, ChannelLabel);
    return list;
}

const QStringList& VfoScanFullList()
{
    // Positions 0 to 4 hold the fixed entries and 5 to 14 hold "PMS -1" to "PMS -10", so range n
    // sits at 4 + n: position 7 is "PMS -3".
    static const QStringList list = ListOf(kVfoScanFixed) + Numbered(QString(), 1, kPmsRanges, PmsEntry);
    return list;
}

} // namespace zw7j
