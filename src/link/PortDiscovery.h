#pragma once
#include "link/PortSystem.h"

#include <QList>
#include <QString>

namespace zw7j {

struct PortInfo {
    int number = 0;         // COMn on Windows; elsewhere the position in the sorted list, from 1
    QString devicePath;     // what QSerialPort opens: /dev/ttyUSB0, COM3
    QString description;    // the product, as the device or its driver names it
    QString manufacturer;   // the USB maker, where known
    QString stablePath;     // a name that stays with this device (/dev/serial/by-id/…), where there is one
    QString serialNumber;   // the USB serial number, where the device has one
    int vendorId = -1;      // USB vendor and product ids; -1 when not a USB device
    int productId = -1;

    // The path to keep for this port: the device's stable name where it has one, so that another
    // device plugged in later never takes its place.
    QString StoredPath() const { return stablePath.isEmpty() ? devicePath : stablePath; }
    bool IsDevice(const QString& path) const { return !path.isEmpty() && (path == devicePath || path == stablePath); }
};

// Where the system keeps a stable name for each USB serial device.
inline const QString kStableDeviceFolder = QStringLiteral("/dev/serial/by-id");

// The serial ports the system lists, sorted by port name. Pseudo-terminals are never listed.
QList<PortInfo> ListSerialPorts();
QList<PortInfo> ListSerialPortsFrom(const PortSystem& system);
// Everything the system knows of a port, for a person to recognise it by: the device path, its
// stable name, "USB 067b:2303", maker, product and serial number, as far as known.
QStringList PortFacts(const PortInfo& port);
bool PortExists(int number);
// The number of the first listed port, or 0.
int FirstPort();
// The device path of a port number, or the empty text.
QString DevicePathOfPort(int number);
// The first name in `stableFolder` that leads to `devicePath`, or the empty text.
QString StableDevicePath(const QString& devicePath, const QString& stableFolder = kStableDeviceFolder);

} // namespace zw7j
