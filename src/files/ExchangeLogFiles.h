#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

namespace zw7j {

// How many exchange logs the log folder keeps; the oldest written go first.
constexpr int kExchangeLogsKept = 20;

// Beside the image backups: <backup folder>/logs.
QString ExchangeLogFolder();

struct KeptExchangeLog {
    QString path;
    QString error;      // why it could not be kept; empty when it was
    bool ok() const { return error.isEmpty(); }
};
// Keeps the text of one exchange's log as "zw7j-<date>-<time>-<operation>.log", then removes the
// logs written longest ago beyond the newest 20 (never the one just written).
KeptExchangeLog KeepExchangeLog(const QString& text, const QString& operation,
    const QDateTime& when = QDateTime::currentDateTime());

// One kept log, for the list of logs: its file, when, which exchange and how it ended (from the
// log's own header lines).
struct ExchangeLogFile {
    QString path;
    QDateTime when;
    QString operation;
    QString outcome;
};
// Newest first.
QList<ExchangeLogFile> ListExchangeLogs();

} // namespace zw7j
