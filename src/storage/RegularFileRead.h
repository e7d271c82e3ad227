#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace zw7j {

// At most `limit` bytes of the regular file at `path`, so that a huge file is never read whole.
// Nothing when the file cannot be opened or read, or is not a regular file: a FIFO, a device
// or a folder is refused without waiting for a writer or reading an endless stream.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 limit);

} // namespace zw7j
