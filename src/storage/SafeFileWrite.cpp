#include "storage/SafeFileWrite.h"
#include "storage/FileFailure.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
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

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up on a path.
constexpr int kMostLinksFollowed = 40;
// A temporary this old belongs to no save still running: a save writes a few megabytes at most.
constexpr qint64 kOrphanAgeSeconds = 60;
// Tries at a temporary name before giving up; another file takes a random name almost never.
constexpr int kTemporaryNameTries = 100;
constexpr int kTemporaryRandomLength = 8;
const QString kTemporarySuffix = QStringLiteral(".saving");

FileWriteResult Failed(const QString& path, const QString& reason)
{
    return {PathAndReason(path, reason)};
}

fs::path NativePath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString FromNative(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

// A target that exists must be a regular file: renaming over a folder, a device or a FIFO would
// not write a file the user can open again. A file without write permission is the user's "do
// not change this", although a rename could replace it; its mode says so, not who runs the
// program (root passes every access check). Empty when the target may be written.
QString TargetProblem(const QString& target)
{
    if (target.isEmpty())
        return QStringLiteral("too many levels of symbolic links");
    const QFileInfo info(target);
    if (!info.exists())
        return QString();
    if (info.isDir())
        return QStringLiteral("is a folder");
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    const auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!info.isWritable() || !(info.permissions() & anyWrite))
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

QString RandomLetters()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    for (int i = 0; i < kTemporaryRandomLength; ++i)
        letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return letters;
}

// Creates a temporary of this write's own beside `target`: a new name each time, created only if
// nothing has it (a file, a folder or a link someone placed there), so that the bytes never go
// through a link and two writes never share a temporary. On failure `temporary` names nothing,
// so that nobody else's file is removed. The failure names `path`, the file the user asked for:
// the temporary is the program's own business.
FileWriteResult CreateTemporary(QFile& temporary, const QString& path, const QString& target,
    const StagedFile::TemporaryNamePart& namePart)
{
    const QFileInfo info(target);
    const QString stem = info.dir().filePath(QLatin1Char('.') + info.fileName() + QLatin1Char('.'));
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        const QString name = stem + namePart() + kTemporarySuffix;
        temporary.setFileName(name);
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {};
        const QString reason = temporary.errorString();
        temporary.setFileName(QString());
        const QFileInfo taken(name);
        if (!taken.exists() && !taken.isSymLink())
            return Failed(path, info.dir().exists() ? reason : QStringLiteral("the folder does not exist"));
    }
    return Failed(path, QStringLiteral("no free name for a temporary file"));
}

} // namespace

QString ResolvedWriteTarget(const QString& path)
{
    std::error_code error;
    fs::path current = fs::absolute(NativePath(path), error);
    if (error)
        current = NativePath(QFileInfo(path).absoluteFilePath());
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        // The folder is resolved first, as the system does: a relative link counts from the
        // folder it really lies in.
        fs::path folder = current.parent_path();
        if (const fs::path real = fs::canonical(folder, error); !error)
            folder = real;
        current = folder / current.filename();
        const fs::file_status status = fs::symlink_status(current, error);
        if (error || !fs::is_symlink(status))
            return FromNative(current.lexically_normal());
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            return FromNative(current.lexically_normal());
        current = target.is_absolute() ? target : folder / target;
    }
    return QString();
}

bool SameFile(const QString& a, const QString& b)
{
    std::error_code errorA;
    std::error_code errorB;
    const bool existA = fs::exists(NativePath(a), errorA);
    const bool existB = fs::exists(NativePath(b), errorB);
    if (existA && existB) {
        std::error_code error;
        return fs::equivalent(NativePath(a), NativePath(b), error) && !error;
    }
    const QString targetA = ResolvedWriteTarget(a);
    return !targetA.isEmpty() && targetA == ResolvedWriteTarget(b);
}

void RemoveOrphanedTemporaries(const QString& target)
{
    const QFileInfo info(target);
    // A save's own temporary of this file, or the fixed name older versions gave it; any other
    // hidden file is somebody else's, whatever its name ends in.
    const QRegularExpression ownTemporary(QStringLiteral("^\\.%1(\\.[A-Za-z0-9]{%2})?%3$")
            .arg(QRegularExpression::escape(info.fileName()), QString::number(kTemporaryRandomLength),
                QRegularExpression::escape(kTemporarySuffix)));
    const QDateTime orphanedBefore = QDateTime::currentDateTimeUtc().addSecs(-kOrphanAgeSeconds);
    const QFileInfoList entries = info.dir().entryInfoList({QLatin1String(".*") + kTemporarySuffix},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (ownTemporary.match(entry.fileName()).hasMatch() && entry.lastModified().toUTC() < orphanedBefore)
            QFile::remove(entry.filePath());
    }
}

StagedFile::StagedFile(const QString& path, TemporaryNamePart temporaryNamePart)
    : m_path(path), m_target(ResolvedWriteTarget(path))
    , m_temporaryNamePart(temporaryNamePart ? std::move(temporaryNamePart) : RandomLetters)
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
    if (!m_temporary.fileName().isEmpty())
        QFile::remove(m_temporary.fileName());
    m_staged = false;
    return Failed(m_path, reason);
}

FileWriteResult StagedFile::stage(QByteArrayView bytes)
{
    if (const QString problem = TargetProblem(m_target); !problem.isEmpty())
        return Failed(m_path, problem);
    RemoveOrphanedTemporaries(m_target);
    if (FileWriteResult created = CreateTemporary(m_temporary, m_path, m_target, m_temporaryNamePart); !created)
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
    const auto targetStatus = fs::status(NativePath(m_target), error);
    if (!error && fs::exists(targetStatus))
        fs::permissions(NativePath(m_temporary.fileName()), targetStatus.permissions(), error);
    m_staged = true;
    return {};
}

FileWriteResult StagedFile::commit()
{
    if (!m_staged)
        return Failed(m_path, QStringLiteral("nothing was written"));
    std::error_code error;
    fs::rename(NativePath(m_temporary.fileName()), NativePath(m_target), error);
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
    const QString target = ResolvedWriteTarget(path);
    if (const QString problem = TargetProblem(target); !problem.isEmpty())
        return Failed(path, problem);
    QFile temporary;
    FileWriteResult created = CreateTemporary(temporary, path, target, RandomLetters);
    if (created)
        temporary.remove();
    return created;
}

} // namespace zw7j
