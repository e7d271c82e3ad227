/*
 * Answers the port layer's questions on the running machine. Serial ports come from
 * QSerialPortInfo. Device facts come from stat, with owner and group names from the user database.
 * Terminal checks use a brief open. The effective user's id, name and groups come from the system,
 * and the processes holding a device come from lock files and /proc. Without Q_OS_UNIX most
 * answers fall back to unknown or fixed values.
 */
#include "link/HostPortSystem.h"

#include "link/PortDiscovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zw7j {

namespace {

// The first line of a small file of the system (/proc/N/comm, a lock file).
QString FirstLine(const QString& path)
{
    // A missing or unreadable file gives an empty string. Only a short first line is read, trimmed
    // of whitespace.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readLine(256)).trimmed();
}

QString ProgramOf(qint64 processId)
{
    // Empty when the process has gone or its folder cannot be read.
    return FirstLine(QStringLiteral("/proc/%1/comm").arg(processId));
}

QStringList ProcessIds()
{
    // One directory per process: the pattern keeps only names that begin with a digit.
    return QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

QList<SystemPort> HostPortSystem::ports() const
{
    QList<SystemPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        // The vendor and product ids are -1 when the port reports none.
        ports.append({info.portName(), info.systemLocation(), info.description(), info.manufacturer(),
            info.serialNumber(), info.hasVendorIdentifier() ? int(info.vendorIdentifier()) : -1,
            info.hasProductIdentifier() ? int(info.productIdentifier()) : -1});
    }
    return ports;
}

QString HostPortSystem::stableName(const QString& devicePath) const
{
    return StableDevicePath(devicePath);
}

std::optional<DeviceFacts> HostPortSystem::device([[maybe_unused]] const QString& path) const
{
#ifdef Q_OS_UNIX
    struct stat facts {};
    // stat follows symbolic links, so a link path reports the device it points to.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &facts) != 0)
        return std::nullopt;
    // Only the permission bits are kept; the names start empty and are filled below when the ids
    // are known.
    DeviceFacts device{S_ISCHR(facts.st_mode), facts.st_uid, facts.st_gid, QString(), unsigned(facts.st_mode & 0777)};
    // An id missing from the user database leaves its name empty.
    if (const group* owner = ::getgrgid(facts.st_gid))
        device.groupName = QString::fromLocal8Bit(owner->gr_name);
    if (const passwd* owner = ::getpwuid(facts.st_uid))
        device.ownerName = QString::fromLocal8Bit(owner->pw_name);
    return device;
#else
    // Here only existence is known; every other fact keeps its default.
    return QFileInfo::exists(path) ? std::optional(DeviceFacts{true}) : std::nullopt;
#endif
}

std::optional<bool> HostPortSystem::isTerminal([[maybe_unused]] const QString& path) const
{
#ifdef Q_OS_UNIX
    // The multiplexer makes a new pseudo-terminal at each open, which answers as a terminal: it
    // is no port anything is connected to.
    const QString device = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath resolves links, so a link to the multiplexer is caught too.
    if (device == QLatin1String("/dev/ptmx") || device == QLatin1String("/dev/pts/ptmx"))
        return false;
    // Opened without waiting and without becoming the program's terminal, and closed at once.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    // A device that cannot be opened is unknown (nullopt), not "not a terminal".
    if (fd < 0)
        return std::nullopt;
    const bool terminal = ::isatty(fd) == 1;
    ::close(fd);
    return terminal;
#else
    return std::nullopt;
#endif
}

unsigned HostPortSystem::userId() const
{
#ifdef Q_OS_UNIX
    return ::geteuid();
#else
    // Elsewhere the user is reported as id 1, never as root.
    return 1;
#endif
}

QString HostPortSystem::userName() const
{
#ifdef Q_OS_UNIX
    if (const passwd* user = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(user->pw_name);
#endif
    // Falls back to the USER variable, and to the literal "$USER" when that is unset.
    return qEnvironmentVariable("USER", QStringLiteral("$USER"));
}

QList<unsigned> HostPortSystem::userGroupIds() const
{
    QList<unsigned> groups;
#ifdef Q_OS_UNIX
    // The effective group comes first. getgroups(0, nullptr) only counts, and the second call may
    // return fewer than counted, so only `got` entries are used; the list may repeat a group.
    groups << ::getegid();
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> ids(size_t(count), 0);
        const int got = ::getgroups(count, ids.data());
        for (int i = 0; i < got; ++i)
            groups << ids[size_t(i)];
    }
#endif
    return groups;
}

std::optional<DeviceHolder> HostPortSystem::lockFileHolder(const QString& path) const
{
    // UUCP-style lock files: LCK..ttyUSB0, holding the process id as text.
    const QString name = QStringLiteral("LCK..") + QFileInfo(QFileInfo(path).canonicalFilePath()).fileName();
    for (const QString& folder : {QStringLiteral("/var/lock"), QStringLiteral("/run/lock")}) {
        const QString text = FirstLine(folder + QLatin1Char('/') + name);
        bool isNumber = false;
        const qint64 processId = text.toLongLong(&isNumber);
        // A lock whose process no longer exists, or that holds no positive number, is ignored and
        // the next folder is tried.
        if (isNumber && processId > 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(processId)))
            return DeviceHolder{processId, ProgramOf(processId)};
    }
    return std::nullopt;
}

QList<DeviceHolder> HostPortSystem::holdersOfThisUser(const QString& path) const
{
    QList<DeviceHolder> holders;
    const QString device = QFileInfo(path).canonicalFilePath();
    // A device that does not exist has no canonical path and so no holders.
    if (device.isEmpty())
        return holders;
    const qint64 self = QCoreApplication::applicationPid();
    for (const QString& id : ProcessIds()) {
        // This program's own open of the device is skipped.
        if (id.toLongLong() == self)
            continue;
        // Only this user's processes let us see their open files.
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(id));
        // Each entry in a process's fd folder is a link to something it has open. Folders that
        // cannot be read list nothing.
        for (const QFileInfo& fd : fds.entryInfoList(QDir::System | QDir::NoDotAndDotDot)) {
            // Targets are compared with the canonical device path; the break records each process
            // only once.
            if (fd.symLinkTarget() == device) {
                holders.append({id.toLongLong(), ProgramOf(id.toLongLong())});
                break;
            }
        }
    }
    return holders;
}

bool HostPortSystem::isRunning(const QString& program) const
{
    for (const QString& id : ProcessIds()) {
        // The program name must match the comm line exactly.
        if (ProgramOf(id.toLongLong()) == program)
            return true;
    }
    return false;
}

} // namespace zw7j
