#pragma once
#include "codec/CloneImage.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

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

// The radio's identity, which never crosses in the image but which decoding needs (the type
// code). It is kept beside each backup, in <backup folder>/identity/<backup name>.json.
struct BackupIdentity {
    QString model;      // the model code, "QN-80K"
    QString version;
    int bandVariant = 0;
    int typeCode = 0;
    bool operator==(const BackupIdentity&) const = default;
};
ImageBackupResult KeepImageBackup(const CloneImage& image, const QString& kind, const BackupIdentity& identity,
    const QDateTime& when = QDateTime::currentDateTime());

// One backup as the folder holds it. A backup kept before identities were kept has none, and
// opens as type code 0.
struct ImageBackup {
    QString path;
    QString fileName;
    QDateTime when;                         // from its name; the file's time when the name has none
    QString kind;                           // "read" or "write"
    std::optional<BackupIdentity> identity;
    std::optional<CloneImage> image;        // nothing when the file is not a whole image
    QString problem;                        // why it cannot be opened; empty when it can

    bool canOpen() const { return problem.isEmpty(); }
    int typeCode() const { return identity ? identity->typeCode : 0; }
};
// Every backup, newest first by the time in its name. One that is damaged, or
// whose identity is of another model than `supportedModel` or of another band plan, says why in
// `problem`.
QList<ImageBackup> ListImageBackups(const QString& supportedModel);

} // namespace zw7j
