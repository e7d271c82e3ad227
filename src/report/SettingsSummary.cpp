#include "report/SettingsSummary.h"

#include "values/FixedText.h"

#include <QStringList>
#include <array>

namespace zw7j {

namespace {

QString Entry(const QStringList& choices, int position)
{
    return position >= 0 && position < choices.size() ? choices[position] : QString::number(position);
}

QString OffOn(int16_t flag)
{
    return flag ? QStringLiteral("On") : QStringLiteral("Off");
}

QString HalfHours(int16_t position)
{
    return position <= 0 ? QStringLiteral("Off") : QStringLiteral("%1 hrs").arg(position * 0.5, 0, 'f', 1);
}

QString Minutes(int16_t position)
{
    return position <= 0 ? QStringLiteral("Off") : QStringLiteral("%1 min").arg(position);
}

struct SummaryLine {
    const char* label;
    QString (*text)(const OptionSettings&);
};

// The radio's own choice lists for these settings, value 0 first.
const std::array<SummaryLine, 13> kSummary{{
    {"SQL Level", [](const OptionSettings& o) { return QString::number(o.SqlLevel); }},
    {"Auto Power Off", [](const OptionSettings& o) { return HalfHours(o.AutoPowerOff); }},
    {"TOT", [](const OptionSettings& o) { return Minutes(o.Tot); }},
    {"RX Save", [](const OptionSettings& o) {
         return Entry({"Off", "200 ms", "300 ms", "500 ms", "1 Seconds", "2 Seconds"}, o.RxSave); }},
    {"Beep", [](const OptionSettings& o) { return Entry({"Key + SC", "Key", "Off"}, o.Beep); }},
    {"Key Lock", [](const OptionSettings& o) { return Entry({"Key", "PTT", "P + K"}, o.KeyLock); }},
    {"Lamp", [](const OptionSettings& o) {
         return Entry({"5 Seconds", "10 Seconds", "30 Seconds", "Continue", "Off"}, o.Lamp); }},
    {"Scan Resume", [](const OptionSettings& o) { return Entry({"Busy", "Hold", "Time"}, o.ScanResume); }},
    {"Busy Channel Lock-Out", [](const OptionSettings& o) { return OffOn(o.BusyLockOut); }},
    {"Monitor/Tcall", [](const OptionSettings& o) {
         return Entry({"Monitor", "1750 Hz", "2100 Hz", "1000 Hz", "1450 Hz"}, o.MonitorTcall); }},
    {"VOX", [](const OptionSettings& o) { return OffOn(o.Vox); }},
    {"CW ID", [](const OptionSettings& o) {
         return o.CwIdOn ? TrimFixedText(o.CwId) : QStringLiteral("Off"); }},
    {"Password", [](const OptionSettings& o) { return OffOn(o.PasswordOn); }},
}};

} // namespace

QList<QPair<QString, QString>> SettingsSummary(const OptionSettings& options)
{
    QList<QPair<QString, QString>> lines;
    for (const SummaryLine& line : kSummary)
        lines.append({QLatin1String(line.label), line.text(options)});
    return lines;
}

} // namespace zw7j
