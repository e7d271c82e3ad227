/*
 * Keeps the text of each exchange as a log file in a folder beside the image backups, prunes that
 * folder to a fixed count, and lists the logs. Each name carries the exchange's time to the
 * millisecond and its operation; a numbered suffix keeps two logs with the same stamp apart.
 * Keeping and listing share one ordering: newest modification time first, and reverse name order
 * between equal times. The list takes time, exchange and outcome from a log's own header lines
 * where it can.
 */
#include "files/ExchangeLogFiles.h"

#include "files/ImageBackup.h"
#include "storage/RegularFileRead.h"
#include "storage/SafeFileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zw7j {

namespace {

// Any file in the folder matching this pattern counts as a log, both for listing and for pruning.
const QString kPattern = QStringLiteral("zw7j-*.log");
// The header is read for the list; a log is a few hundred kB at most.
constexpr qint64 kLargestLog = 16 * 1024 * 1024;

QFileInfoList LogsNewestFirst(const QDir& folder)
{
    // The list starts in reverse name order. The stable sort by time then keeps that name order
    // among files modified within the same clock tick.
    QFileInfoList logs = folder.entryInfoList({kPattern}, QDir::Files, QDir::Name | QDir::Reversed);
    std::stable_sort(logs.begin(), logs.end(),
        [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    return logs;
}

// The value of a header line "Key: value" in the first lines of a log.
QString HeaderValue(const QList<QByteArray>& lines, const QByteArray& key)
{
    // Only the first line with the key followed by ": " counts. For example, "Outcome: done\r"
    // yields "done", because trimmed drops the carriage return.
    for (const QByteArray& line : lines) {
        if (line.startsWith(key + ": "))
            return QString::fromUtf8(line.mid(key.size() + 2)).trimmed();
    }
    return QString();
}

} // namespace

QString ExchangeLogFolder()
{
    return ImageBackupFolder() + QStringLiteral("/logs");
}

KeptExchangeLog KeepExchangeLog(const QString& text, const QString& operation, const QDateTime& when)
{
    const QString folderPath = ExchangeLogFolder();
    if (!QDir().mkpath(folderPath) || !QFileInfo(folderPath).isDir())
        return {QString(), QStringLiteral("The log folder %1 cannot be made.").arg(folderPath)};
    const QDir folder(folderPath);
    const QString stamp = QStringLiteral("zw7j-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QLatin1Char('-') + operation;
    QString name = stamp + QStringLiteral(".log");
    // A second log with the same millisecond stamp and operation becomes "<stamp>-2.log", a third
    // "<stamp>-3.log".
    for (int n = 2; folder.exists(name); ++n)
        name = stamp + QLatin1Char('-') + QString::number(n) + QStringLiteral(".log");
    const QString path = folder.filePath(name);
    if (const FileWriteResult written = WriteFileSafely(path, text.toUtf8()); !written)
        return {QString(), QStringLiteral("The exchange log %1 could not be written: %2").arg(path, written.error)};
    // The count starts at 1 for the log just written, which the loop skips. With 20 kept, 19 older
    // logs stay and the rest are removed.
    int kept = 1;
    for (const QFileInfo& log : LogsNewestFirst(folder)) {
        if (log.fileName() == name)
            continue;
        if (kept < kExchangeLogsKept)
            ++kept;
        else
            QFile::remove(log.filePath());
    }
    return {path, QString()};
}

QList<ExchangeLogFile> ListExchangeLogs()
{
    QList<ExchangeLogFile> logs;
    for (const QFileInfo& file : LogsNewestFirst(QDir(ExchangeLogFolder()))) {
        // Only the first 2048 bytes are searched for header lines. An unreadable file is still
        // listed, with empty fields and its modification time.
        const QByteArray head = ReadRegularFile(file.filePath(), kLargestLog).value_or(QByteArray()).left(2048);
        const QList<QByteArray> lines = head.split('\n');
        ExchangeLogFile log{file.filePath(), file.lastModified(), HeaderValue(lines, "Exchange"), HeaderValue(lines, "Outcome")};
        // The time from the "Started" line replaces the modification time only when it parses in
        // exactly this format.
        const QDateTime started = QDateTime::fromString(HeaderValue(lines, "Started"), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        if (started.isValid())
            log.when = started;
        logs.append(log);
    }
    return logs;
}

} // namespace zw7j
