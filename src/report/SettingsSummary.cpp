/*
 * Turns the stored function settings into label and value text pairs. A fixed table pairs each
 * label with a function that reads one field and renders it as a list entry, an off/on word or the
 * CW ID text. SettingsSummary walks the table, so the pairs come out in table order.
 */
#include "report/SettingsSummary.h"

#include "values/FixedText.h"
#include "values/OptionLists.h"

#include <QStringList>
#include <array>

namespace zw7j {

namespace {

// The entry the function settings dialog shows for a stored position; the number itself for a
// position outside the list.
QString Entry(const QStringList& choices, int position)
{
    // A value outside the list prints as its number instead of indexing past the list: 9 against a
    // four-entry list gives "9", and so does -1 give "-1".
    return position >= 0 && position < choices.size() ? choices[position] : QString::number(position);
}

QString OffOn(int16_t flag)
{
    // Any nonzero flag counts as on and picks the list's second entry; only zero picks the first.
    return OffOnList().at(flag ? 1 : 0);
}

// One row of the summary: a fixed label and a function that builds its value from the whole
// settings record.
struct SummaryLine {
    const char* label;
    QString (*text)(const OptionSettings&);
};

// The order here is the printed order. The size must equal the number of rows, since std::array
// value-initialises missing trailing rows to null pointers that SettingsSummary would call.
const std::array<SummaryLine, 17> kSummary{{
    {"SQL Level", [](const OptionSettings& o) { return Entry(SqlLevelList(), o.SqlLevel); }},
    {"Auto Power Off", [](const OptionSettings& o) { return Entry(AutoPowerOffList(), o.AutoPowerOff); }},
    {"TOT", [](const OptionSettings& o) { return Entry(TotList(), o.Tot); }},
    {"RX Save", [](const OptionSettings& o) { return Entry(RxSaveList(), o.RxSave); }},
    {"Beep", [](const OptionSettings& o) { return Entry(BeepList(), o.Beep); }},
    {"Key Lock", [](const OptionSettings& o) { return Entry(KeyLockList(), o.KeyLock); }},
    {"Lamp", [](const OptionSettings& o) { return Entry(LampList(), o.Lamp); }},
    {"Scan Resume", [](const OptionSettings& o) { return Entry(ScanResumeList(), o.ScanResume); }},
    {"Busy Channel Lock-Out", [](const OptionSettings& o) { return OffOn(o.BusyLockOut); }},
    {"Monitor/Tcall", [](const OptionSettings& o) { return Entry(MonitorTcallList(), o.MonitorTcall); }},
    {"VOX", [](const OptionSettings& o) { return OffOn(o.Vox); }},
    {"CW ID", [](const OptionSettings& o) { return o.CwIdOn ? TrimFixedText(o.CwId) : OffOnList().at(0); }},
    {"Password", [](const OptionSettings& o) { return OffOn(o.PasswordOn); }},
    {"P1 Mode", [](const OptionSettings& o) { return Entry(KeyModeList(), o.P1Mode); }},
    {"P1 Menu", [](const OptionSettings& o) { return Entry(KeyFunctionList(), o.P1Menu); }},
    {"P2 Mode", [](const OptionSettings& o) { return Entry(KeyModeList(), o.P2Mode); }},
    {"P2 Menu", [](const OptionSettings& o) { return Entry(KeyFunctionList(), o.P2Menu); }},
}};

} // namespace

// Every row is rendered from the same options, in table order; labels are taken as Latin-1
// literals.
QList<QPair<QString, QString>> SettingsSummary(const OptionSettings& options)
{
    QList<QPair<QString, QString>> lines;
    for (const SummaryLine& line : kSummary)
        lines.append({QLatin1String(line.label), line.text(options)});
    return lines;
}

} // namespace zw7j
