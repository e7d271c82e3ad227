#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace zw7j {

// At most `limit` bytes of the regular file at `path`, so that a huge file is never read whole.
// Nothing when the file cannot be opened or read, or is not a regular file: a FIFO, a device
// or a folder is refused without waiting for a writer or reading an endless stream.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit);

// The same, with why the file could not be read when it could not: the system's words ("No such
// file or directory", "Permission denied"), "is a folder" or "not a regular file".
struct RegularFileBytes {
    std::optional<QByteArray> bytes;
    QString whyNot;     // set exactly when `bytes` is empty
};
RegularFileBytes ReadRegularFileOrWhy(const QString& path, qint64 limit);
// Only why not: empty when the regular file at `path` can be opened for reading.
QString WhyNotReadable(const QString& path);

} // namespace zw7j
