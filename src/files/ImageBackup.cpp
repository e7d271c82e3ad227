/*
 * Writes clone images as time-stamped backups in the program's data folder, optionally with a JSON
 * record of the radio's identity in an "identity" subfolder under the same base name, and lists
 * them with any reason each is unusable. Keeping a backup writes the image, prunes backups beyond
 * the kept count together with their identity files, and then clears temporaries that killed
 * writes left behind. The overload that takes an identity writes it only after the image was kept.
 * Listing orders backups by the time in their name, falling back to modification time.
 */
#include "files/ImageBackup.h"

#include "codec/ImageFile.h"
#include "storage/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace zw7j {

namespace {

const QString kPrefix = QStringLiteral("zw7j-");
const QString kSuffix = QStringLiteral(".img");
const QString kIdentityFolder = QStringLiteral("identity");
const QString kIdentitySuffix = QStringLiteral(".json");
// An identity file larger than this is treated as present but unusable.
constexpr qint64 kLargestIdentityFile = 4096;

QString IdentityPath(const QDir& folder, const QString& backupName)
{
    // completeBaseName drops only the last suffix, so "zw7j-<stamp>-read.img" pairs with
    // "identity/zw7j-<stamp>-read.json".
    return folder.filePath(kIdentityFolder + QLatin1Char('/') + QFileInfo(backupName).completeBaseName() + kIdentitySuffix);
}

QByteArray IdentityJson(const BackupIdentity& identity)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("model"), identity.model},
                                     {QStringLiteral("version"), identity.version},
                                     {QStringLiteral("bandVariant"), identity.bandVariant},
                                     {QStringLiteral("typeCode"), identity.typeCode}})
        .toJson();
}

// Nothing when the file is missing; an empty model when it is there but cannot be used.
std::optional<BackupIdentity> ReadIdentity(const QString& path)
{
    QFile file(path);
    // There are three outcomes: no file gives nullopt; an oversized or unopenable file, or a band
    // or type code outside 0-255, gives an identity with an empty model; otherwise the fields are
    // filled in. A valid file whose model is empty is also reported as damaged by the list.
    if (!file.exists())
        return std::nullopt;
    BackupIdentity identity;
    if (file.size() > kLargestIdentityFile || !file.open(QIODevice::ReadOnly))
        return identity;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    // toInt(-1) returns -1 for a missing or non-integer value, so such values fail the range check
    // below.
    const int band = object.value(QStringLiteral("bandVariant")).toInt(-1);
    const int type = object.value(QStringLiteral("typeCode")).toInt(-1);
    if (band < 0 || band > 0xFF || type < 0 || type > 0xFF)
        return identity;
    identity.model = object.value(QStringLiteral("model")).toString();
    identity.version = object.value(QStringLiteral("version")).toString();
    identity.bandVariant = band;
    identity.typeCode = type;
    return identity;
}

// Newest written first; within one tick of the file system's clock, by name.
QFileInfoList BackupsNewestFirst(const QDir& folder)
{
    QFileInfoList backups = folder.entryInfoList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files,
        QDir::Name | QDir::Reversed);
    // A stable sort over a reverse-name list leaves equal modification times in reverse name
    // order.
    std::stable_sort(backups.begin(), backups.end(),
        [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    return backups;
}

// Goes by the time each backup was written, not by its name: a clock set back names a new
// backup before older ones. Backups written within one tick of the file system's clock go by
// name. The one just written always stays.
void RemoveOldBackups(const QDir& folder, const QString& justWritten)
{
    // The count starts at 1 for the backup just written, which the loop skips, so it can never be
    // removed here.
    int kept = 1;
    for (const QFileInfo& backup : BackupsNewestFirst(folder)) {
        if (backup.fileName() == justWritten)
            continue;
        if (kept < kImageBackupsKept) {
            ++kept;
        } else {
            QFile::remove(backup.filePath());
            // The identity goes with its image, so no identity outlives a pruned backup.
            QFile::remove(IdentityPath(folder, backup.fileName()));
        }
    }
}

// A backup write killed part way leaves its temporary under the name of a backup that never came
// to be. The folder is the program's own, so the temporaries of every backup name go, not only
// those of the name just written.
void RemoveTemporariesOfKilledBackups(const QDir& folder)
{
    const QStringList temporaries = folder.entryList({QLatin1Char('.') + kPrefix + QLatin1Char('*') + kSuffix + QStringLiteral("*.saving")},
        QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& temporary : temporaries) {
        // Temporaries are hidden names of the form ".<backup>.img…saving". mid(1, suffixAt - 1 +
        // 4) drops the leading dot and keeps everything through the first ".img", recovering the
        // backup's path.
        const qsizetype suffixAt = temporary.indexOf(kSuffix);
        RemoveOrphanedTemporaries(folder.filePath(temporary.mid(1, suffixAt - 1 + kSuffix.size())));
    }
}

} // namespace

QString ImageBackupFolder()
{
    // Only files matching the backup pattern are listed, so the "logs" and "identity" subfolders
    // under this folder are never taken for backups.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
}

ImageBackupResult KeepImageBackup(const CloneImage& image, const QString& kind, const BackupIdentity& identity,
    const QDateTime& when)
{
    // The image is written first. If the identity then fails, the result carries both the image's
    // path and an error.
    const ImageBackupResult kept = KeepImageBackup(image, kind, when);
    if (!kept.ok())
        return kept;
    const QDir folder(QFileInfo(kept.path).path());
    const QString identityPath = IdentityPath(folder, QFileInfo(kept.path).fileName());
    const QString identityFolder = QFileInfo(identityPath).path();
    if (!QDir().mkpath(identityFolder))
        return {kept.path, QStringLiteral("The radio's identity for the image backup %1 could not be written: the folder %2 cannot be made.").arg(kept.path, identityFolder)};
    if (const FileWriteResult written = WriteFileSafely(identityPath, IdentityJson(identity)); !written)
        return {kept.path, QStringLiteral("The radio's identity for the image backup %1 could not be written: %2").arg(kept.path, written.error)};
    return kept;
}

QList<ImageBackup> ListImageBackups(const QString& supportedModel)
{
    // Group 1 is the stamp, group 2 the kind; the optional "-n" matches the suffix added when
    // names collide.
    static const QRegularExpression named(QStringLiteral("^zw7j-(\\d{8}-\\d{6}-\\d{3})-(read|write)(-\\d+)?\\.img$"));
    const QDir folder(ImageBackupFolder());
    QList<ImageBackup> backups;
    for (const QFileInfo& file : BackupsNewestFirst(folder)) {
        ImageBackup backup;
        backup.path = file.filePath();
        backup.fileName = file.fileName();
        const QRegularExpressionMatch match = named.match(backup.fileName);
        // A name that does not match, or a stamp that does not parse, falls back to the file's
        // modification time.
        backup.when = match.hasMatch() ? QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss-zzz")) : QDateTime();
        if (!backup.when.isValid())
            backup.when = file.lastModified();
        backup.kind = match.hasMatch() ? match.captured(2) : QString();
        backup.identity = ReadIdentity(IdentityPath(folder, backup.fileName));
        backup.image = ReadImageFile(backup.path);
        // Only the first problem found is reported, in this order: image, unreadable identity,
        // model, band plan. A backup with no identity file gets none of the identity problems.
        if (!backup.image)
            backup.problem = QStringLiteral("damaged: not a whole clone image of %1 bytes").arg(kCloneImageSize);
        else if (backup.identity && backup.identity->model.isEmpty())
            backup.problem = QStringLiteral("damaged: the radio's identity kept beside it cannot be read");
        else if (backup.identity && backup.identity->model != supportedModel)
            backup.problem = QStringLiteral("of another model (%1)").arg(backup.identity->model);
        else if (backup.identity && backup.identity->bandVariant != 0)
            backup.problem = QStringLiteral("of another band plan (%1)").arg(backup.identity->bandVariant);
        backups.append(backup);
    }
    // Listed by when each was kept, as its name says, whatever touched the files since.
    std::stable_sort(backups.begin(), backups.end(), [](const ImageBackup& a, const ImageBackup& b) { return a.when > b.when; });
    return backups;
}

ImageBackupResult KeepImageBackup(const CloneImage& image, const QString& kind, const QDateTime& when)
{
    const QString folderPath = ImageBackupFolder();
    if (!QDir().mkpath(folderPath) || !QFileInfo(folderPath).isDir())
        return {QString(), QStringLiteral("The backup folder %1 cannot be made.").arg(folderPath)};
    const QDir folder(folderPath);
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString name = kPrefix + stamp + QLatin1Char('-') + kind + kSuffix;
    // The numbered suffix starts at 2, so a second backup of the same kind in the same millisecond
    // becomes "zw7j-<stamp>-read-2.img".
    for (int n = 2; folder.exists(name); ++n)
        name = kPrefix + stamp + QLatin1Char('-') + kind + QLatin1Char('-') + QString::number(n) + kSuffix;
    const QString path = folder.filePath(name);
    if (const FileWriteResult written = WriteImageFile(path, image); !written)
        return {QString(), QStringLiteral("The image backup %1 could not be written: %2").arg(path, written.error)};
    // Pruning runs only after the new image was written, so a failed write leaves the older
    // backups in place.
    RemoveOldBackups(folder, name);
    RemoveTemporariesOfKilledBackups(folder);
    return {path, QString()};
}

} // namespace zw7j
