#include "files/DataFileGuard.h"
#include "storage/SafeFileWrite.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <thread>

using namespace zw7j;

namespace {

bool WriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void SetTime(const QString& path, const QDateTime& time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

class TestDataFileGuard : public QObject {
    Q_OBJECT
private slots:
    // What another program may do to the file between the guard and the write; only a file
    // left exactly as it was may be written.
    void refusesAFileChangedMeanwhile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refused");
        QTest::newRow("nothing") << "none" << false;
        QTest::newRow("same size and time, other bytes") << "bytes" << true;
        QTest::newRow("longer") << "size" << true;
        QTest::newRow("touched") << "time" << true;
        QTest::newRow("replaced by the same bytes and time") << "same" << false;
        QTest::newRow("removed") << "remove" << true;
        QTest::newRow("created where there was none") << "create" << true;
    }

    void refusesAFileChangedMeanwhile()
    {
        QFETCH(QString, change);
        QFETCH(bool, refused);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        const QDateTime time = QDateTime::currentDateTime().addSecs(-100);
        if (change != "create") {
            QVERIFY(WriteInPlace(path, "channel list"));
            SetTime(path, time);
        }
        const DataFileGuard guard(path);
        if (change == "bytes") {
            QVERIFY(WriteInPlace(path, "channel LIST"));
            SetTime(path, time);
        } else if (change == "size") {
            QVERIFY(WriteInPlace(path, "channel list!"));
            SetTime(path, time);
        } else if (change == "time") {
            SetTime(path, time.addSecs(1));
        } else if (change == "same") {
            QVERIFY(WriteFileSafely(path, "channel list"));
            SetTime(path, time);
        } else if (change == "remove") {
            QVERIFY(QFile::remove(path));
        } else if (change == "create") {
            QVERIFY(WriteInPlace(path, "channel list"));
        }
        const QString refusal = guard.WriteRefusal();
        QCOMPARE(!refusal.isEmpty(), refused);
        if (refused)
            QVERIFY2(refusal.contains(path) && refusal.contains(QStringLiteral("nothing was written")), qPrintable(refusal));
        // The window decides by the same rule whether to ask, also for a file it reached through
        // a link; a file it did not read is never "changed".
        if (change != "remove") {
            const QString link = dir.filePath(QStringLiteral("link.dat"));
            QVERIFY(QFile::link(path, link));
            const FileAsRead asRead(link, guard.stamp());
            QCOMPARE(asRead.ChangedOnDisk(link), refused);
            QCOMPARE(asRead.ChangedOnDisk(path), refused);
            QVERIFY(!asRead.ChangedOnDisk(dir.filePath(QStringLiteral("other.dat"))));
        }
    }

    // A second guard of the file waits for the first; when the holder replaced the file (a save
    // renames a new file over it), the waiter holds the new file and starts from its bytes.
    void aSecondGuardWaitsAndHoldsTheReplacedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        QVERIFY(WriteFileSafely(path, "first"));
        auto holder = std::make_unique<DataFileGuard>(path);
        std::atomic<bool> held = false;
        FileStamp waiterFound;
        QString waiterRefusal;
        std::thread waiter([&] {
            const DataFileGuard guard(path);
            held = true;
            waiterFound = guard.stamp();
            waiterRefusal = guard.WriteRefusal();
        });
        QThread::msleep(300);
        const bool heldTooEarly = held;
        QVERIFY(WriteFileSafely(path, "second, longer"));
        holder.reset();
        waiter.join();
        QVERIFY(!heldTooEarly);
        QCOMPARE(waiterFound, FileStamp::Of(path));
        QCOMPARE(waiterFound.size, qint64(14));
        QVERIFY(waiterRefusal.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDataFileGuard)
#include "tst_datafileguard.moc"
