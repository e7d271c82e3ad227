#include "files/ImageBackup.h"

#include "codec/ImageFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zw7j {

namespace {

const QString kPrefix = QStringLiteral("zw7j-");
const QString kSuffix = QStringLiteral(".img");

// Names sort by time: the stamp is fixed-width, year first.
void RemoveOldBackups(QDir folder)
{
    const QStringList names = folder.entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i + kImageBackupsKept < names.size(); ++i)
        folder.remove(names[i]);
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
    RemoveOldBackups(folder);
    return {path, QString()};
}

} // namespace zw7j
