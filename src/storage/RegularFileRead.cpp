#include "storage/RegularFileRead.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zw7j {

namespace {

#ifdef Q_OS_UNIX
// Opening a FIFO for reading waits for a writer unless it is opened without blocking; the kind
// of file is then asked of what was opened, so nothing can be swapped in between.
bool OpenRegular(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}
#else
bool OpenRegular(QFile& file, const QString& path)
{
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}
#endif

} // namespace

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit)
{
    QFile file;
    if (!OpenRegular(file, path))
        return std::nullopt;
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace zw7j
