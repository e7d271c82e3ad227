#include "core/ProgramFolder.h"

#include "storage/SafeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zw7j {

QString ProgramFolder()
{
    const QString home = qEnvironmentVariable("ZW7J_HOME");
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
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
    const bool writable = languageFolder.isDir() && languageFolder.isWritable()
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
