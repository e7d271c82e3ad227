#pragma once
#include <QStringList>

class QSettings;

namespace zw7j {

// The data files last opened or saved, newest first, kept in the per-user settings store.
constexpr int kRecentFileLimit = 8;

QStringList RecentFileList(QSettings& settings);
// Puts the file's absolute path first; an older entry of the same file goes, the ninth goes.
void AddRecentFile(QSettings& settings, const QString& path);
void RemoveRecentFile(QSettings& settings, const QString& path);
void ClearRecentFiles(QSettings& settings);

// A recent file as a menu text: its number as the shortcut letter, then the path with any "&"
// doubled so that it shows as written.
QString RecentFileMenuText(int number, const QString& path);

} // namespace zw7j
