/*
 * Works out why a serial port would not open, and checks a port step by step before an exchange.
 * DiagnoseOpenFailure refines a failed open result by asking the PortSystem in order: whether the
 * device exists, whether it is a serial terminal, whether this user may read and write it, and who
 * holds it. ExaminePort runs the same steps, opens and closes the transport once, and records a
 * PortCheck for each step. It stops at the first problem with the language's advice. PortUsable
 * then tells whether any check is a problem.
 */
#include "link/PortDiagnosis.h"

#include "link/PortDiscovery.h"
#include "link/PortOpenMessage.h"

#include <algorithm>

namespace zw7j {

namespace {

using OpenFailure = Transport::OpenFailure;

// Octal 06 is the read (4) and write (2) bits of one permission class once the mode is shifted to
// it.
constexpr unsigned kReadWrite = 06;
constexpr unsigned kRootGroup = 0;

QString HolderText(const DeviceHolder& holder)
{
    // A holder whose program name is unknown shows as "?".
    return QStringLiteral("%1 (process %2)").arg(holder.program.isEmpty() ? QStringLiteral("?") : holder.program).arg(holder.processId);
}

// This user's programs that have the device open, but for the virtual radio that made it.
QString OtherHoldersText(const PortSystem& system, const QString& path)
{
    QStringList names;
    for (const DeviceHolder& holder : system.holdersOfThisUser(path)) {
        if (holder.program != kVirtualRadio)
            names << HolderText(holder);
    }
    return names.join(QStringLiteral(", "));
}

// Joining the device's group lets the user in only where the group may read and write it, the
// user is not in it yet and does not own the device (the owner's bits decide for the owner).
// Root's group is never advised.
bool JoiningTheGroupHelps(const PortSystem& system, const DeviceFacts& device)
{
    // The group bits are mode >> 3. For mode 0660, (0660 >> 3) & 06 == 06, so joining helps. For
    // mode 0600 the group has no access, so no group is advised.
    return device.ownerId != system.userId() && device.groupId != kRootGroup && device.groupName != QLatin1String("root")
        && !device.groupName.isEmpty() && ((device.mode >> 3) & kReadWrite) == kReadWrite
        && !system.userGroupIds().contains(device.groupId);
}

void DiagnoseNoPermission(const PortSystem& system, const QString& path, const DeviceFacts& device, Transport::OpenResult& result)
{
    // Either a group to join or the device's access facts is filled in, never both.
    result.failure = OpenFailure::PermissionDenied;
    result.user = system.userName();
    if (JoiningTheGroupHelps(system, device))
        result.group = device.groupName;
    else
        result.access = DeviceAccess{device.ownerName, device.groupName, device.mode, path.startsWith(QLatin1String("/dev/pts/"))};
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
    // Returns the facts of the first listed port that is this device.
    for (const PortInfo& port : ListSerialPortsFrom(system)) {
        if (port.IsDevice(path))
            return PortFacts(port).join(QStringLiteral(", "));
    }
    return path;
}

} // namespace

bool MayUseDevice(const PortSystem& system, const DeviceFacts& device)
{
    const unsigned user = system.userId();
    // User id 0 may use any device.
    if (user == 0)
        return true;
    // Only the owner's bits decide for the owner, even where the group or others may use the
    // device. Mode 0066 therefore denies the owner.
    if (device.ownerId == user)
        return ((device.mode >> 6) & kReadWrite) == kReadWrite;
    // Only a user outside the owner and the device's group is judged by the others' bits.
    if (system.userGroupIds().contains(device.groupId))
        return ((device.mode >> 3) & kReadWrite) == kReadWrite;
    return (device.mode & kReadWrite) == kReadWrite;
}

Transport::OpenResult DiagnoseOpenFailure(const PortSystem& system, const QString& path, const Transport::OpenResult& failed)
{
    Transport::OpenResult result = failed;
    // An empty path or a successful open is returned unchanged.
    if (path.isEmpty() || result.ok())
        return result;
    const std::optional<DeviceFacts> device = system.device(path);
    if (!device) {
        result.failure = OpenFailure::NotFound;
        // A missing device also reports whether the program named by kBrailleDriver is running.
        result.knownHolders = KnownHoldersRunning(system, {kBrailleDriver});
        return result;
    }
    // Only a definite "not a terminal" counts; an unknown answer (nullopt) lets the diagnosis go
    // on.
    if (!device->isCharacterDevice || system.isTerminal(path) == false) {
        result.failure = OpenFailure::NotSerial;
        return result;
    }
    if (!MayUseDevice(system, *device)) {
        DiagnoseNoPermission(system, path, *device, result);
        return result;
    }
    // Once access is allowed, a denied or busy open is taken as busy; other failures stay as the
    // open reported them.
    if (result.failure == OpenFailure::PermissionDenied || result.failure == OpenFailure::Busy) {
        result.failure = OpenFailure::Busy;
        // A live lock file names the holder first; otherwise this user's processes that have the
        // device open are listed.
        if (const std::optional<DeviceHolder> locked = system.lockFileHolder(path))
            result.holder = HolderText(*locked);
        else
            result.holder = OtherHoldersText(system, path);
        result.knownHolders = KnownHoldersRunning(system, {kModemProber});
    }
    return result;
}

QList<PortCheck> ExaminePort(const PortSystem& system, const LanguageTexts& texts, const QString& path, Transport& transport)
{
    using Verdict = PortCheck::Verdict;
    QList<PortCheck> checks;
    // problem appends the advice for the result and returns the checks gathered so far, so each
    // early return ends the examination.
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
    // The real open is the only one in the examination, and the port is closed again at once.
    const Transport::OpenResult opened = transport.open();
    if (!opened.ok())
        return problem(opened);
    transport.close();
    // A pseudo-terminal takes no lock: another program that has it open would share the radio's
    // answers with this one.
    if (const QString holders = OtherHoldersText(system, path); !holders.isEmpty()) {
        Transport::OpenResult held{OpenFailure::Busy};
        held.holder = holders;
        return problem(held);
    }
    checks.append({Verdict::Ok, QStringLiteral("%1 opens at 9600 baud, 8 data bits, no parity, 1 stop bit").arg(transport.portName())});
    {
        // Notes for these known programs are added even when every check passed. The modem prober
        // is given Busy and the braille driver NotFound, so each gets its own advice.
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
    // An empty list is not usable, so a port that was never examined never passes.
    return !checks.isEmpty()
        && std::none_of(checks.begin(), checks.end(), [](const PortCheck& c) { return c.verdict == PortCheck::Verdict::Problem; });
}

} // namespace zw7j
