// Exchange logs beside the backups: the newest 20 kept, listed newest first from their headers.

#include "files/ExchangeLogFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

using namespace zw7j;

// Before the test case, QStandardPaths test mode and the organization and application names fix
// the AppData folder, and that folder is emptied so that no earlier log counts toward the kept
// number. Test mode keeps this away from the user's real AppData folder.
class TestExchangeLogFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("zw7j-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_exchangelogfiles"));
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // Running the same setup again at the end removes every log the test wrote.
    void cleanupTestCase() { initTestCase(); }

    void keepsTheNewestTwentyAndListsThem()
    {
        const QDateTime start(QDate(2026, 3, 1), QTime(9, 0));
        // Writes kExchangeLogsKept + 4 logs one second apart. Odd n are writes and even n are
        // reads, and only the last one, n = kExchangeLogsKept + 3, failed.
        for (int n = 0; n < kExchangeLogsKept + 4; ++n) {
            const QDateTime when = start.addSecs(n);
            const QString text = QStringLiteral("zw7j exchange log\nExchange: %1\nPort: demo\nStarted: %2\nOutcome: %3\n")
                                     .arg(n % 2 ? QStringLiteral("write") : QStringLiteral("read"),
                                         when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                                         n == kExchangeLogsKept + 3 ? QStringLiteral("failed") : QStringLiteral("succeeded"));
            const KeptExchangeLog kept = KeepExchangeLog(text, n % 2 ? QStringLiteral("write") : QStringLiteral("read"), when);
            QVERIFY2(kept.ok(), qPrintable(kept.error));
            // The file name holds the start time down to milliseconds plus the operation. For
            // example, 09:00:05.000 on a write gives zw7j-20260301-090005-000-write.log.
            QCOMPARE(kept.path, ExchangeLogFolder() + QStringLiteral("/zw7j-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
                    + (n % 2 ? QStringLiteral("-write.log") : QStringLiteral("-read.log")));
        }
        const QList<ExchangeLogFile> logs = ListExchangeLogs();
        QCOMPARE(logs.size(), kExchangeLogsKept);
        // Newest first: the top entry is the failed write n = kExchangeLogsKept + 3. The bottom
        // entry is n = 4, so the four oldest (n 0 to 3) were pruned.
        QCOMPARE(logs.first().when, start.addSecs(kExchangeLogsKept + 3));
        QCOMPARE(logs.first().operation, QStringLiteral("write"));
        QCOMPARE(logs.first().outcome, QStringLiteral("failed"));
        QCOMPARE(logs.last().when, start.addSecs(4));
        QCOMPARE(logs.last().outcome, QStringLiteral("succeeded"));
    }
};

QTEST_GUILESS_MAIN(TestExchangeLogFiles)
#include "tst_exchangelogfiles.moc"
