#include "core/ProgramFolder.h"

#include "storage/SafeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zw7j {

namespace {

bool HasLanguageFile(const QString& folder)
{
    return QFileInfo::exists(folder + QStringLiteral("/language/english.ini"));
}

// Whether `folder` is the shared data folder of an installed prefix (share/zw7j, found from the
// program's own folder) while no $ZW7J_HOME names a folder of the user's choice. Its files belong
// to the package: every user, root included, keeps settings of their own.
bool IsInstalledDataFolder(const QString& folder)
{
#ifdef ZW7J_DATA_FROM_BIN
    if (!qEnvironmentVariable("ZW7J_HOME").isEmpty())
        return false;
    const QString installed = QFileInfo(QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QStringLiteral(ZW7J_DATA_FROM_BIN)).canonicalFilePath();
    return !installed.isEmpty() && QFileInfo(folder).canonicalFilePath() == installed;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

} // namespace

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("ZW7J_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    const QString beside = QCoreApplication::applicationDirPath();
#ifdef ZW7J_DATA_FROM_BIN
    // Installed: the shared data folder, found from the program's own folder.
    const QString installed = QDir::cleanPath(beside + QLatin1Char('/') + QStringLiteral(ZW7J_DATA_FROM_BIN));
    if (!HasLanguageFile(beside) && HasLanguageFile(installed))
        return installed;
#endif
    return beside;
}

QString ProgramPaths::TemplatePath(const QString& model, int bandVariant) const
{
    return InitFolder + QLatin1Char('/') + model + QLatin1Char('_') + QString::number(bandVariant)
        + QStringLiteral(".dat");
}

ProgramPaths ProgramPaths::In(const QString& folder)
{
    ProgramPaths paths;
    paths.folder = folder;
    paths.LanguageFile = folder + QStringLiteral("/language/english.ini");
    paths.InitFolder = folder + QStringLiteral("/Init");
    const QString shipped = folder + QStringLiteral("/language/mysetup.ini");
    const QFileInfo languageFolder(folder + QStringLiteral("/language"));
    const bool writable = !IsInstalledDataFolder(folder) && languageFolder.isDir() && languageFolder.isWritable()
        && (!QFileInfo::exists(shipped) || QFileInfo(shipped).isWritable());
    if (writable) {
        paths.SettingsFile = shipped;
        return paths;
    }
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(userFolder);
    paths.SettingsFile = userFolder + QStringLiteral("/mysetup.ini");
    if (!QFileInfo::exists(paths.SettingsFile)) {
        QFile source(shipped);
        if (source.open(QIODevice::ReadOnly))
            WriteFileSafely(paths.SettingsFile, source.readAll());
    }
    return paths;
}

} // namespace zw7j
