/*
 * Turns the ports the system lists into numbered PortInfo records and answers lookups on them by
 * number or by path. ListSerialPortsFrom is the one place where numbers are given. PortExists,
 * FirstPort and DevicePathOfPort each call ListSerialPorts again, so each sees the ports the
 * system lists at that moment.
 */
#include "link/PortDiscovery.h"

#include "link/HostPortSystem.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zw7j {

#ifdef Q_OS_WIN
namespace {

// "COM12" -> 12; the number after the first three characters, or 0.
int ComNumber(const QString& portName)
{
    // A name that does not start with COM, in any case, gets 0, and ListSerialPortsFrom leaves out
    // ports numbered 0.
    if (!portName.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    // At most three characters after "COM" are read: "COM12" gives 12, while "COMX" fails to
    // convert and gives 0.
    const int number = portName.mid(3, 3).trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace
#endif

QList<PortInfo> ListSerialPorts()
{
    return ListSerialPortsFrom(HostPortSystem());
}

QList<PortInfo> ListSerialPortsFrom(const PortSystem& system)
{
    QList<SystemPort> available = system.ports();
    // The sort compares names as text, so "ttyUSB10" comes before "ttyUSB2", and on Windows
    // "COM10" comes before "COM3".
    std::sort(available.begin(), available.end(),
        [](const SystemPort& a, const SystemPort& b) { return a.portName < b.portName; });
    QList<PortInfo> ports;
    int position = 0;
    for (const SystemPort& info : available) {
        ++position;
#ifdef Q_OS_WIN
        const int number = ComNumber(info.portName);
#else
        // Outside Windows the number is the place in the sorted order, counted from 1: ttyS0,
        // ttyUSB0 and ttyUSB1 become 1, 2 and 3, and a device plugged in later can shift the
        // numbers of the ports after it.
        const int number = position;
#endif
        if (number > 0) {
            ports.append({number, info.devicePath, info.description, info.manufacturer,
                system.stableName(info.devicePath), info.serialNumber, info.vendorId, info.productId});
        }
    }
    return ports;
}

QStringList PortFacts(const PortInfo& port)
{
    QStringList facts{port.devicePath};
    if (!port.stablePath.isEmpty())
        facts << port.stablePath;
    // Both ids must be known. Each is printed as four lowercase hex digits, so 0x1a gives "001a".
    if (port.vendorId >= 0 && port.productId >= 0)
        facts << QStringLiteral("USB %1:%2").arg(port.vendorId, 4, 16, QLatin1Char('0')).arg(port.productId, 4, 16, QLatin1Char('0'));
    for (const QString& part : {port.manufacturer, port.description}) {
        // A maker or product text that equals something already listed, such as a description that
        // repeats the manufacturer, appears only once.
        if (!part.isEmpty() && !facts.contains(part))
            facts << part;
    }
    if (!port.serialNumber.isEmpty())
        facts << QStringLiteral("serial number ") + port.serialNumber;
    return facts;
}

bool PortExists(int number)
{
    const QList<PortInfo> ports = ListSerialPorts();
    return std::any_of(ports.begin(), ports.end(), [number](const PortInfo& p) { return p.number == number; });
}

int FirstPort()
{
    const QList<PortInfo> ports = ListSerialPorts();
    return ports.isEmpty() ? 0 : ports.first().number;
}

QString DevicePathOfPort(int number)
{
    for (const PortInfo& port : ListSerialPorts()) {
        if (port.number == number)
            return port.devicePath;
    }
    return QString();
}

QString StableDevicePath(const QString& devicePath, const QString& stableFolder)
{
    // The result is empty when the path does not exist. Canonical paths are compared on both
    // sides, so any chain of links still matches the device itself.
    const QString device = QFileInfo(devicePath).canonicalFilePath();
    if (device.isEmpty())
        return QString();
    const QDir folder(stableFolder);
    // Entries come in name order, so when several links lead to the device, the first one by name
    // is returned.
    for (const QString& name : folder.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString link = folder.absoluteFilePath(name);
        if (QFileInfo(link).canonicalFilePath() == device)
            return link;
    }
    return QString();
}

} // namespace zw7j
