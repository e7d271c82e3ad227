#pragma once
#include <QString>
#include <QStringList>

namespace zw7j {

// The lists of the function settings and DTMF settings. A field stores the 0-based position
// of its entry, value 0 first.
const QStringList& AutoPowerOffList();    // "Off", "0.5 hrs" … "12.0 hrs" (25 entries)
const QStringList& ZonarModeList();       // "Off", "In Range", "Always"
const QStringList& ZonarIntervalList();   // "25 Seconds", "15 Seconds"
const QStringList& RxSaveList();          // "Off", "200 ms" … "2 Seconds"
const QStringList& OffOnList();           // "Off", "On": busy channel lock-out, WFM
const QStringList& BeepList();            // "Key + SC", "Key", "Off"
const QStringList& BellList();            // "Off", "1 Time" … "Continue"
const QStringList& KeyLockList();         // "Key", "PTT", "P + K"
const QStringList& LampList();            // "5 Seconds" … "Off"
const QStringList& MonitorTcallList();    // "Monitor", "1750 Hz" … "1450 Hz"
const QStringList& ScanResumeList();      // "Busy", "Hold", "Time"
const QStringList& RfSqlList();           // "Off", "S-1" … "S-6", "S-8", "S-Full": the radio has no S-7
const QStringList& TotList();             // "Off", "1 min" … "30 min" (31 entries)
const QStringList& PagerToneList();       // "1 - 67.0 Hz" … "50 - 254.1 Hz": the CTCSS tones without "Off"
const QStringList& SqlLevelList();        // "0" … "15"
const QStringList& KeyModeList();         // "Menu", "Frequency", "Channel"
const QStringList& KeyFunctionList();     // "None", "APO" … "WX ALT" (47 entries)
const QStringList& KeyChannelList();      // "1" … "200", "L1", "U1" … "L10", "U10" (220 entries)
const QStringList& DtmfModeList();        // "Manual", "Auto"
const QStringList& DtmfDelayList();       // "50 ms" … "1000 ms"
const QStringList& DtmfSpeedList();       // "50 ms", "100 ms"

// Every value of the VFO scan field: "Band", "+-1MHz", "+-2MHz", "+-5MHz", "ALL", then
// "PMS -1" … "PMS -10" (programmable scan range n is value 4 + n).
const QStringList& VfoScanFullList();
constexpr int kVfoScanFixedEntries = 5;
constexpr int kPmsRanges = 10;

// The key mode that gives a programmable key a channel of its own.
constexpr int kKeyModeChannel = 2;

} // namespace zw7j
