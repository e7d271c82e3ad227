#include "storage/RegularFileRead.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zw7j {

namespace {

#ifdef Q_OS_UNIX
// Opening a FIFO for reading waits for a writer unless it is opened without blocking; the kind
// of file is then asked of what was opened, so nothing can be swapped in between.
// Empty when the file is open, else why not.
QString OpenRegular(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return folder ? QStringLiteral("is a folder") : QStringLiteral("not a regular file");
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return QString();
}
#else
QString OpenRegular(QFile& file, const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("is a folder");
    if (info.exists() && !info.isFile())
        return QStringLiteral("not a regular file");
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}
#endif

} // namespace

RegularFileBytes ReadRegularFileOrWhy(const QString& path, qint64 limit)
{
    QFile file;
    if (const QString whyNot = OpenRegular(file, path); !whyNot.isEmpty())
        return {std::nullopt, whyNot};
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, file.errorString()};
    return {std::move(bytes), QString()};
}

QString WhyNotReadable(const QString& path)
{
    QFile file;
    return OpenRegular(file, path);
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit)
{
    return ReadRegularFileOrWhy(path, limit).bytes;
}

} // namespace zw7j
