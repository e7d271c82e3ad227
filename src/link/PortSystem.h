#pragma once
#include <QList>
#include <QString>
#include <optional>

namespace zw7j {

// A serial port as the system lists it, before it is numbered and sorted.
struct SystemPort {
    QString portName;       // ttyUSB0, COM3
    QString devicePath;     // what is opened: /dev/ttyUSB0
    QString description;
    QString manufacturer;
    QString serialNumber;
    int vendorId = -1;      // USB ids; -1 when the port is not a USB device
    int productId = -1;
};

// What the system says of a device path, followed through its links.
struct DeviceFacts {
    bool isCharacterDevice = false;
    unsigned ownerId = 0;
    unsigned groupId = 0;
    QString groupName;
    unsigned mode = 0;      // the permission bits, 0777 at most
    QString ownerName;
};

// A program that holds a device: its process id and name.
struct DeviceHolder {
    qint64 processId = 0;
    QString program;
};

// What the program knows about ports and devices: the ports the system lists, a device's kind,
// owner and mode, the user and the user's groups, and who holds a device. The real one asks the
// system (HostPortSystem); tests give a fake, so that every reason a port cannot be opened can be
// tried without a device.
class PortSystem {
public:
    virtual ~PortSystem() = default;
    virtual QList<SystemPort> ports() const = 0;
    // The name in /dev/serial/by-id that leads to the device, or the empty text.
    virtual QString stableName(const QString& devicePath) const = 0;
    // Nothing when the path leads nowhere.
    virtual std::optional<DeviceFacts> device(const QString& path) const = 0;
    // Whether the device is a terminal (a serial line); nothing when that cannot be told.
    virtual std::optional<bool> isTerminal(const QString& path) const = 0;
    virtual unsigned userId() const = 0;
    virtual QString userName() const = 0;
    // The groups the running program has (a group joined since the login is not among them).
    virtual QList<unsigned> userGroupIds() const = 0;
    // The program named in the device's lock file, when there is one.
    virtual std::optional<DeviceHolder> lockFileHolder(const QString& path) const = 0;
    // The programs of this user that have the device open.
    virtual QList<DeviceHolder> holdersOfThisUser(const QString& path) const = 0;
    // Whether a program of this name runs (of any user).
    virtual bool isRunning(const QString& program) const = 0;
};

} // namespace zw7j
