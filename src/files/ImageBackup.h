#pragma once
#include "codec/CloneImage.h"

#include <QDateTime>
#include <QString>

namespace zw7j {

// How many images the backup folder keeps; the oldest written go first.
constexpr int kImageBackupsKept = 100;

// The per-user folder that keeps the image of every read and write: <application data>/backups.
QString ImageBackupFolder();

// Keeps `image` in the backup folder as "zw7j-<date>-<time>-<kind>.img" (kind "read" or
// "write"), then removes the backups written longest ago beyond the newest 100 (never the one
// just written), and what backups killed half-way left. The path written, or the
// reason it could not be written; a failure never touches the exchange that made the image.
struct ImageBackupResult {
    QString path;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
ImageBackupResult KeepImageBackup(const CloneImage& image, const QString& kind,
    const QDateTime& when = QDateTime::currentDateTime());

} // namespace zw7j
