/*
 * Keeps the recent-file list as one string list under a single settings key, newest first and
 * capped at kRecentFileLimit. Each change reads the list, edits it and stores it whole.
 */
#include "shell/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace zw7j {

namespace {

const QString kRecentFilesKey = QStringLiteral("RecentFiles/Files");

void Store(QSettings& settings, const QStringList& files)
{
    settings.setValue(kRecentFilesKey, files);
}

} // namespace

QStringList RecentFileList(QSettings& settings)
{
    QStringList files = settings.value(kRecentFilesKey).toStringList();
    // Empty entries are dropped before the cap, so a stored list with blanks still yields up to
    // eight real paths.
    files.removeAll(QString());
    return files.mid(0, kRecentFileLimit);
}

void AddRecentFile(QSettings& settings, const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFileList(settings);
    // Removing before prepending keeps one entry per path: adding the third of eight files moves
    // it to the front, and the count stays eight.
    files.removeAll(absolute);
    files.prepend(absolute);
    Store(settings, files.mid(0, kRecentFileLimit));
}

void RemoveRecentFile(QSettings& settings, const QString& path)
{
    QStringList files = RecentFileList(settings);
    // Compared as given, not made absolute as in AddRecentFile.
    files.removeAll(path);
    Store(settings, files);
}

void ClearRecentFiles(QSettings& settings)
{
    settings.remove(kRecentFilesKey);
}

QString RecentFileMenuText(int number, const QString& path)
{
    QString shown = path;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    // Numbers 1 to 9 get "&" for an Alt shortcut; 10 and above show the number alone.
    return number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(shown) : QStringLiteral("%1 %2").arg(number).arg(shown);
}

} // namespace zw7j
