#include "files/ImageBackup.h"

#include "codec/ImageFile.h"
#include "storage/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace zw7j {

namespace {

const QString kPrefix = QStringLiteral("zw7j-");
const QString kSuffix = QStringLiteral(".img");

// Goes by the time each backup was written, not by its name: a clock set back names a new
// backup before older ones. Backups written within one tick of the file system's clock go by
// name. The one just written always stays.
void RemoveOldBackups(const QDir& folder, const QString& justWritten)
{
    QFileInfoList backups = folder.entryInfoList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files,
        QDir::Name | QDir::Reversed);
    std::stable_sort(backups.begin(), backups.end(),
        [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    int kept = 1;
    for (const QFileInfo& backup : backups) {
        if (backup.fileName() == justWritten)
            continue;
        if (kept < kImageBackupsKept)
            ++kept;
        else
            QFile::remove(backup.filePath());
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
        const qsizetype suffixAt = temporary.indexOf(kSuffix);
        RemoveOrphanedTemporaries(folder.filePath(temporary.mid(1, suffixAt - 1 + kSuffix.size())));
    }
}

} // namespace

QString ImageBackupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
}

ImageBackupResult KeepImageBackup(const CloneImage& image, const QString& kind, const QDateTime& when)
{
    const QString folderPath = ImageBackupFolder();
    if (!QDir().mkpath(folderPath) || !QFileInfo(folderPath).isDir())
        return {QString(), QStringLiteral("The backup folder %1 cannot be made.").arg(folderPath)};
    const QDir folder(folderPath);
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString name = kPrefix + stamp + QLatin1Char('-') + kind + kSuffix;
    for (int n = 2; folder.exists(name); ++n)
        name = kPrefix + stamp + QLatin1Char('-') + kind + QLatin1Char('-') + QString::number(n) + kSuffix;
    const QString path = folder.filePath(name);
    if (!WriteImageFile(path, image))
        return {QString(), QStringLiteral("The image backup %1 could not be written.").arg(path)};
    RemoveOldBackups(folder, name);
    RemoveTemporariesOfKilledBackups(folder);
    return {path, QString()};
}

} // namespace zw7j
