#include "files/DataFileGuard.h"

#include "storage/SafeFileWrite.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zw7j {

namespace {

// Another zw7j program holds a file only for one read–change–write, well under a second.
constexpr int kLockWaitMs = 10000;
constexpr int kLockPollMs = 20;

#ifdef Q_OS_UNIX
// The locked descriptor of the regular file at `target`, or -1 when there is none to lock. A
// write replaces the file by renaming another over it, so a lock won on a file that has left
// the path meanwhile is let go and the file now there is locked instead.
int LockFile(const QString& target, bool& timedOut)
{
    const QByteArray native = QFile::encodeName(target);
    const QDeadlineTimer deadline(kLockWaitMs);
    for (;;) {
        // Not blocking: a FIFO at the path must not hold the command up (the write refuses it).
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return -1;
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat atPath {};
            if (::stat(native.constData(), &atPath) == 0 && atPath.st_dev == opened.st_dev
                && atPath.st_ino == opened.st_ino)
                return fd;
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK)
            return -1;
        if (deadline.hasExpired()) {
            timedOut = true;
            return -1;
        }
        QThread::msleep(kLockPollMs);
    }
}

void Unlock(int fd)
{
    ::close(fd);
}
#else
int LockFile(const QString&, bool&) { return -1; }
void Unlock(int) {}
#endif

} // namespace

FileStamp FileStamp::Of(const QString& path)
{
    FileStamp stamp;
    const QFileInfo info(path);
    stamp.exists = info.exists() || info.isSymLink();
    if (!stamp.exists)
        return stamp;
    stamp.size = info.size();
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (!error)
        stamp.modified = modified.time_since_epoch().count();
    QFile file(path);
    if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        stamp.digest = hash.result();
    }
    return stamp;
}

namespace {

// The file a write of `path` would replace: the end of its links, or the path itself where they
// cannot be followed.
QString WriteTargetOf(const QString& path)
{
    const QString target = ResolvedWriteTarget(path);
    return target.isEmpty() ? path : target;
}

} // namespace

FileAsRead FileAsRead::Of(const QString& path)
{
    return FileAsRead(path, FileStamp::Of(WriteTargetOf(path)));
}

FileAsRead::FileAsRead(const QString& path, const FileStamp& stamp)
    : m_target(WriteTargetOf(path))
    , m_stamp(stamp)
{
}

bool FileAsRead::ChangedOnDisk(const QString& path, const FileStamp& now) const
{
    return !m_target.isEmpty() && WriteTargetOf(path) == m_target && now != m_stamp;
}

bool FileAsRead::ChangedOnDisk(const QString& path) const
{
    return ChangedOnDisk(path, FileStamp::Of(WriteTargetOf(path)));
}

DataFileGuard::DataFileGuard(const QString& path)
    : m_path(path)
{
    const QString target = ResolvedWriteTarget(path);
    if (!target.isEmpty())
        m_lock = LockFile(target, m_lockTimedOut);
    m_found = FileAsRead::Of(path);
}

DataFileGuard::~DataFileGuard()
{
    if (m_lock >= 0)
        Unlock(m_lock);
}

QString DataFileGuard::WriteRefusal() const
{
    const QString shown = QDir::toNativeSeparators(m_path);
    if (m_lockTimedOut)
        return QStringLiteral("%1: another program is writing this file; nothing was written.").arg(shown);
    if (m_found.ChangedOnDisk(m_path))
        return QStringLiteral("%1: the file was changed by another program while this command ran; "
                              "nothing was written.").arg(shown);
    return QString();
}

} // namespace zw7j
