#include "storage/SafeFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zw7j {

namespace {

FileWriteResult Failed(const QString& path, const QString& reason)
{
    return {QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

QString ResolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

// A target that exists must be a regular file: renaming over a folder, a device or a FIFO would
// not write a file the user can open again. A read-only file is the user's "do not change
// this", although a rename could replace it. Empty when the target may be written.
QString TargetProblem(const QString& target)
{
    const QFileInfo info(target);
    if (!info.exists())
        return QString();
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    if (!info.isWritable())
        return QStringLiteral("the file is read-only");
    return QString();
}

#ifdef Q_OS_UNIX
bool SyncToDisk(int fd)
{
    return ::fsync(fd) == 0;
}

// The rename is made durable on a best-effort basis: by then the new file is in place, so a
// failure here can no longer be reported as "the old file is untouched".
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
#else
bool SyncToDisk(int) { return true; }
void SyncFolder(const QString&) {}
#endif

// Creates the temporary file afresh. A leftover of a killed save (or anything else under that
// name, a symbolic link included) is removed first, and the file is created only if nothing
// took the name since, so the bytes never go through a link someone else placed there.
FileWriteResult CreateTemporary(QFile& temporary)
{
    QFile::remove(temporary.fileName());
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Failed(temporary.fileName(), temporary.errorString());
    return {};
}

std::filesystem::path NativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

QString TemporaryPathFor(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".saving"));
}

StagedFile::StagedFile(const QString& path)
    : m_path(path), m_target(ResolvedTarget(path)), m_temporary(TemporaryPathFor(m_target))
{
}

StagedFile::~StagedFile()
{
    if (m_staged || m_temporary.isOpen())
        discard(QString());
}

FileWriteResult StagedFile::discard(const QString& reason)
{
    m_temporary.close();
    QFile::remove(m_temporary.fileName());
    m_staged = false;
    return Failed(m_path, reason);
}

FileWriteResult StagedFile::stage(QByteArrayView bytes)
{
    if (const QString problem = TargetProblem(m_target); !problem.isEmpty())
        return Failed(m_path, problem);
    if (FileWriteResult created = CreateTemporary(m_temporary); !created)
        return created;
    // Writes are buffered: a full disk shows at the flush, so the flush is checked.
    if (m_temporary.write(bytes.data(), bytes.size()) != bytes.size() || !m_temporary.flush())
        return discard(m_temporary.errorString());
    if (!SyncToDisk(m_temporary.handle()))
        return discard(QString::fromLocal8Bit(std::strerror(errno)));
    m_temporary.close();
    if (m_temporary.error() != QFileDevice::NoError)
        return discard(m_temporary.errorString());

    // The new file keeps the permissions of the one it replaces.
    std::error_code error;
    const auto targetStatus = std::filesystem::status(NativePath(m_target), error);
    if (!error && std::filesystem::exists(targetStatus))
        std::filesystem::permissions(NativePath(m_temporary.fileName()), targetStatus.permissions(), error);
    m_staged = true;
    return {};
}

FileWriteResult StagedFile::commit()
{
    if (!m_staged)
        return Failed(m_path, QStringLiteral("nothing was written"));
    std::error_code error;
    std::filesystem::rename(NativePath(m_temporary.fileName()), NativePath(m_target), error);
    if (error)
        return discard(QString::fromLocal8Bit(error.message().c_str()));
    m_staged = false;
    SyncFolder(QFileInfo(m_target).absolutePath());
    return {};
}

FileWriteResult WriteFileSafely(const QString& path, QByteArrayView bytes)
{
    StagedFile file(path);
    if (FileWriteResult staged = file.stage(bytes); !staged)
        return staged;
    return file.commit();
}

FileWriteResult CheckFileWritable(const QString& path)
{
    const QString target = ResolvedTarget(path);
    if (const QString problem = TargetProblem(target); !problem.isEmpty())
        return Failed(path, problem);
    QFile temporary(TemporaryPathFor(target));
    FileWriteResult created = CreateTemporary(temporary);
    if (created)
        temporary.remove();
    return created;
}

} // namespace zw7j
