#include "link/PortDiagnosis.h"

#include "link/PortDiscovery.h"
#include "link/PortOpenMessage.h"

#include <algorithm>

namespace zw7j {

namespace {

using OpenFailure = Transport::OpenFailure;

QString HolderText(const DeviceHolder& holder)
{
    return QStringLiteral("%1 (process %2)").arg(holder.program.isEmpty() ? QStringLiteral("?") : holder.program).arg(holder.processId);
}

QStringList KnownHoldersRunning(const PortSystem& system, std::initializer_list<QString> programs)
{
    QStringList running;
    for (const QString& program : programs) {
        if (system.isRunning(program))
            running << program;
    }
    return running;
}

// The port's facts as the system lists them, or only its path.
QString PortDescription(const PortSystem& system, const QString& path)
{
    for (const PortInfo& port : ListSerialPortsFrom(system)) {
        if (port.IsDevice(path))
            return PortFacts(port).join(QStringLiteral(", "));
    }
    return path;
}

} // namespace

bool MayUseDevice(const PortSystem& system, const DeviceFacts& device)
{
    constexpr unsigned kReadWrite = 06;
    const unsigned user = system.userId();
    if (user == 0)
        return true;
    if (device.ownerId == user)
        return ((device.mode >> 6) & kReadWrite) == kReadWrite;
    if (system.userGroupIds().contains(device.groupId))
        return ((device.mode >> 3) & kReadWrite) == kReadWrite;
    return (device.mode & kReadWrite) == kReadWrite;
}

Transport::OpenResult DiagnoseOpenFailure(const PortSystem& system, const QString& path, const Transport::OpenResult& failed)
{
    Transport::OpenResult result = failed;
    if (path.isEmpty() || result.ok())
        return result;
    const std::optional<DeviceFacts> device = system.device(path);
    if (!device) {
        result.failure = OpenFailure::NotFound;
        result.knownHolders = KnownHoldersRunning(system, {kBrailleDriver});
        return result;
    }
    if (!device->isCharacterDevice || system.isTerminal(path) == false) {
        result.failure = OpenFailure::NotSerial;
        return result;
    }
    if (!MayUseDevice(system, *device)) {
        result.failure = OpenFailure::PermissionDenied;
        result.group = device->groupName;
        result.user = system.userName();
        return result;
    }
    if (result.failure == OpenFailure::PermissionDenied || result.failure == OpenFailure::Busy) {
        result.failure = OpenFailure::Busy;
        if (const std::optional<DeviceHolder> locked = system.lockFileHolder(path)) {
            result.holder = HolderText(*locked);
        } else if (const QList<DeviceHolder> holders = system.holdersOfThisUser(path); !holders.isEmpty()) {
            QStringList names;
            for (const DeviceHolder& holder : holders)
                names << HolderText(holder);
            result.holder = names.join(QStringLiteral(", "));
        }
        result.knownHolders = KnownHoldersRunning(system, {kModemProber});
    }
    return result;
}

QList<PortCheck> ExaminePort(const PortSystem& system, const LanguageTexts& texts, const QString& path, Transport& transport)
{
    using Verdict = PortCheck::Verdict;
    QList<PortCheck> checks;
    const auto problem = [&](const Transport::OpenResult& result) {
        checks.append({Verdict::Problem, PortOpenAdvice(texts, result, path)});
        return checks;
    };
    if (path.isEmpty())
        return problem({OpenFailure::NotFound});
    {
        checks.append({Verdict::Ok, QStringLiteral("port: ") + PortDescription(system, path)});
        const std::optional<DeviceFacts> device = system.device(path);
        if (!device)
            return problem(DiagnoseOpenFailure(system, path, {OpenFailure::NotFound}));
        checks.append({Verdict::Ok, QStringLiteral("the device %1 is there").arg(path)});
        if (!device->isCharacterDevice || system.isTerminal(path) == false)
            return problem({OpenFailure::NotSerial});
        checks.append({Verdict::Ok, QStringLiteral("it is a serial device")});
        if (!MayUseDevice(system, *device))
            return problem(DiagnoseOpenFailure(system, path, {OpenFailure::PermissionDenied}));
        checks.append({Verdict::Ok, QStringLiteral("your user may read and write it (group %1)").arg(device->groupName)});
    }
    const Transport::OpenResult opened = transport.open();
    if (!opened.ok())
        return problem(opened);
    transport.close();
    checks.append({Verdict::Ok, QStringLiteral("%1 opens at 9600 baud, 8 data bits, no parity, 1 stop bit").arg(transport.portName())});
    {
        for (const QString& program : KnownHoldersRunning(system, {kModemProber, kBrailleDriver})) {
            Transport::OpenResult hint{program == kModemProber ? OpenFailure::Busy : OpenFailure::NotFound};
            hint.knownHolders = {program};
            checks.append({Verdict::Note, KnownHolderAdvice(texts, hint)});
        }
    }
    return checks;
}

bool PortUsable(const QList<PortCheck>& checks)
{
    return !checks.isEmpty()
        && std::none_of(checks.begin(), checks.end(), [](const PortCheck& c) { return c.verdict == PortCheck::Verdict::Problem; });
}

} // namespace zw7j
