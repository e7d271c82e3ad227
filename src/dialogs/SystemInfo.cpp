/*
 * Builds the plain-text report: fixed lines from QSysInfo, the program version and Qt's run-time
 * and build versions, then one indented line per serial port.
 */
#include "dialogs/SystemInfo.h"

#include <QStringList>
#include <QSysInfo>
#include <QtGlobal>

namespace zw7j {

QString SystemInfoText(const QList<PortInfo>& ports)
{
    QStringList lines{
        QStringLiteral("Program: zw7j %1").arg(QStringLiteral(ZW7J_VERSION)),
        QStringLiteral("Operating system: %1").arg(QSysInfo::prettyProductName()),
        QStringLiteral("Kernel: %1 %2").arg(QSysInfo::kernelType(), QSysInfo::kernelVersion()),
        QStringLiteral("CPU architecture: %1").arg(QSysInfo::currentCpuArchitecture()),
        QStringLiteral("Qt version: %1 (built with %2)").arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
        QStringLiteral("Serial ports:"),
    };
    if (ports.isEmpty())
        lines << QStringLiteral("  none found");
    for (const PortInfo& port : ports) {
        // Port 3 at /dev/ttyUSB0 described "USB serial" gives "  3: /dev/ttyUSB0 (USB serial)";
        // without a description the parentheses are left out.
        lines << (port.description.isEmpty() ? QStringLiteral("  %1: %2").arg(port.number).arg(port.devicePath)
                                             : QStringLiteral("  %1: %2 (%3)").arg(port.number).arg(port.devicePath, port.description));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace zw7j
