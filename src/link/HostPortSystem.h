#pragma once
#include "link/PortSystem.h"

namespace zw7j {

// The port layer of this machine: Qt's list of serial ports, and the system's calls and /proc
// for devices, users and the programs that hold a device.
class HostPortSystem final : public PortSystem {
public:
    QList<SystemPort> ports() const override;
    QString stableName(const QString& devicePath) const override;
    std::optional<DeviceFacts> device(const QString& path) const override;
    std::optional<bool> isTerminal(const QString& path) const override;
    unsigned userId() const override;
    QString userName() const override;
    QList<unsigned> userGroupIds() const override;
    std::optional<DeviceHolder> lockFileHolder(const QString& path) const override;
    QList<DeviceHolder> holdersOfThisUser(const QString& path) const override;
    bool isRunning(const QString& program) const override;
};

} // namespace zw7j
