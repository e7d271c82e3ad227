// Image backups: named by time and kind, the newest 100 kept with the radio's identity beside
// them, listed newest first with what keeps one from being opened, a folder that cannot be made
// reported rather than fatal.

#include "files/ImageBackup.h"
#include "codec/ImageFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

using namespace zw7j;

// Every test runs against the test-mode AppData folder, which init empties before each test.
class TestImageBackup : public QObject {
    Q_OBJECT

private slots:
    // The names must be set before ImageBackupFolder or writableLocation is first asked, because
    // they make up the test folder's path.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("zw7j-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_imagebackup"));
    }

    // Emptying before each test lets the counts and the listing below start from no backups at
    // all.
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void cleanupTestCase() { init(); }

    void keepsTheImageNamedByTimeAndKind()
    {
        CloneImage image{};
        // A nonzero byte means the read-back comparison can tell this image from an empty one.
        image[0x20] = 0x5A;
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
        const ImageBackupResult kept = KeepImageBackup(image, QStringLiteral("read"), when);
        QVERIFY2(kept.ok(), qPrintable(kept.error));
        // The time is written with milliseconds: 05:06:07.089 becomes 050607-089, followed by the
        // kind.
        QCOMPARE(kept.path, ImageBackupFolder() + QStringLiteral("/zw7j-20260304-050607-089-read.img"));
        QCOMPARE(ReadImageFile(kept.path), std::optional<CloneImage>(image));
        // The same moment again gets a name of its own.
        const ImageBackupResult again = KeepImageBackup(image, QStringLiteral("read"), when);
        QVERIFY(again.ok());
        QVERIFY(again.path != kept.path);
    }

    void keepsTheNewestHundred()
    {
        const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
        CloneImage image{};
        // Writes kImageBackupsKept + 1 backups one second apart, so exactly one, n = 0, has to go.
        for (int n = 0; n <= kImageBackupsKept; ++n)
            QVERIFY(KeepImageBackup(image, n % 2 ? QStringLiteral("write") : QStringLiteral("read"), start.addSecs(n)).ok());
        const QStringList names = QDir(ImageBackupFolder()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(names.size(), kImageBackupsKept);
        // n = 0 was pruned, so the lowest name is n = 1 (odd, so write) at 00:00:01. The highest,
        // 000140, is 00:01:40, that is n = 100 (even, so read).
        QCOMPARE(names.first(), QStringLiteral("zw7j-20260101-000001-000-write.img"));
        QCOMPARE(names.last(), QStringLiteral("zw7j-20260101-000140-000-read.img"));
    }

    // A clock set back names the new backup before older ones: pruning goes by the time each was
    // written, never removes the one just written, and clears a temporary a killed backup left.
    void pruningGoesByTimeWrittenAndKeepsTheNewBackup()
    {
        const QDir folder(ImageBackupFolder());
        QVERIFY(QDir().mkpath(folder.path()));
        const QDateTime now = QDateTime::currentDateTime();
        // Writes a zero-filled file of image size directly, then sets its modification time so
        // many minutes back.
        const auto place = [&](const QString& name, int minutesAgo) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(QByteArray(kCloneImageSize, '\0')) == kCloneImageSize);
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(now.addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime));
        };
        // Names in the year 2030, with the time part taken from n seconds, so they sort after any
        // 2026 name.
        const auto nameOf = [](int n) {
            return QStringLiteral("zw7j-20300101-%1-000-read.img").arg(QTime(0, 0).addSecs(n).toString(QStringLiteral("HHmmss")));
        };
        // nameOf(n) is 2 * kImageBackupsKept - n minutes old. nameOf(0) is the oldest by time and
        // also the lowest by name.
        for (int n = 0; n < kImageBackupsKept; ++n)
            place(nameOf(n), 2 * kImageBackupsKept - n);
        const QString orphan = QStringLiteral(".zw7j-20300101-000000-000-write.img.saving");
        // A leftover hidden .saving file, newer than all the placed backups.
        place(orphan, 5);

        // This backup is dated 2026, so by name it sorts before every placed one, yet it is the
        // newest file written. Pruning by name would remove it, while pruning by time removes
        // nameOf(0).
        const ImageBackupResult kept = KeepImageBackup(CloneImage{}, QStringLiteral("write"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        QVERIFY2(kept.ok(), qPrintable(kept.error));
        QVERIFY(QFile::exists(kept.path));
        // QDir::Hidden is needed to see the dot-named orphan if it were still there.
        const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // The 100 placed files plus the new one make 101. Dropping nameOf(0) and the orphan leaves
        // exactly kImageBackupsKept.
        QCOMPARE(names.size(), kImageBackupsKept);
        QVERIFY(!names.contains(nameOf(0)));
        QVERIFY(names.contains(nameOf(1)));
        QVERIFY(!names.contains(orphan));
    }

    void reportsAFolderThatCannotBeMade()
    {
        const QString folder = ImageBackupFolder();
        // Creates only the parent, then puts a plain file at the folder's own path so that making
        // the folder fails.
        QDir().mkpath(QFileInfo(folder).path());
        QFile blocker(folder);  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // This uses the overload without a time, and the failure must come back as an error naming
        // the folder, not as a path.
        const ImageBackupResult kept = KeepImageBackup(CloneImage{}, QStringLiteral("write"));
        QVERIFY(!kept.ok());
        QVERIFY(kept.error.contains(folder));
        QVERIFY(kept.path.isEmpty());
    }

    void listsNewestFirstWithIdentityAndWhatIsWrong()
    {
        const QDateTime start(QDate(2026, 5, 1), QTime(10, 0));
        CloneImage image{};
        image[0x100] = 0x42;
        const BackupIdentity radio{QStringLiteral("QN-80K"), QStringLiteral("V100"), 0, 2};
        // Five backups one second apart, each set up differently, so that the listing shows one
        // case at each position.
        QVERIFY(KeepImageBackup(image, QStringLiteral("read"), start).ok());     // kept before identities were
        QVERIFY(KeepImageBackup(image, QStringLiteral("write"), BackupIdentity{QStringLiteral("QN-62B"), QStringLiteral("V100"), 0, 0}, start.addSecs(1)).ok());
        const ImageBackupResult damaged = KeepImageBackup(image, QStringLiteral("read"), radio, start.addSecs(2));
        QVERIFY(damaged.ok());
        QFile truncated(damaged.path);
        QVERIFY(truncated.open(QIODevice::WriteOnly | QIODevice::Append));
        // One appended byte is enough for the listing to report it damaged and load no image.
        truncated.write("x");
        truncated.close();
        const ImageBackupResult unreadableIdentity = KeepImageBackup(image, QStringLiteral("read"), radio, start.addSecs(3));
        // The identity sits in the identity subfolder, named by the backup's base name with .json.
        // Overwriting it with invalid text makes that backup's identity unreadable.
        QFile identityFile(ImageBackupFolder() + QStringLiteral("/identity/") + QFileInfo(unreadableIdentity.path).completeBaseName() + QStringLiteral(".json"));
        QVERIFY(identityFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        identityFile.write("{ not json");
        identityFile.close();
        QVERIFY(KeepImageBackup(image, QStringLiteral("read"), radio, start.addSecs(4)).ok());

        const QList<ImageBackup> backups = ListImageBackups(QStringLiteral("QN-80K"));
        // Every backup is listed, including the damaged and mismatched ones, newest first: start+4
        // at index 0 down to start at index 4.
        QCOMPARE(backups.size(), 5);
        QCOMPARE(backups[0].when, start.addSecs(4));
        QCOMPARE(backups[0].kind, QStringLiteral("read"));
        QCOMPARE(backups[0].identity, std::optional(radio));
        // The type code equals the identity's last value, 2.
        QCOMPARE(backups[0].typeCode(), 2);
        QVERIFY(backups[0].canOpen());
        QCOMPARE((*backups[0].image)[0x100], uint8_t(0x42));
        QVERIFY(backups[1].problem.contains(QStringLiteral("identity")));
        QVERIFY(backups[2].problem.startsWith(QStringLiteral("damaged")));
        QVERIFY(!backups[2].image);
        QCOMPARE(backups[3].kind, QStringLiteral("write"));
        // The backup whose identity names another model carries a problem text that mentions that
        // model.
        QVERIFY(backups[3].problem.contains(QStringLiteral("QN-62B")));
        QVERIFY(!backups[4].identity);      // "identity unknown": opens as type code 0
        QVERIFY(backups[4].canOpen());
        QCOMPARE(backups[4].typeCode(), 0);
    }

    void anIdentityGoesWithItsBackup()
    {
        const QDateTime start(QDate(2026, 6, 1), QTime(8, 0));
        const BackupIdentity radio{QStringLiteral("QN-80K"), QStringLiteral("V100"), 0, 1};
        // Writes kImageBackupsKept + 3 backups, so that three images and their identities have to
        // be pruned.
        for (int n = 0; n < kImageBackupsKept + 3; ++n)
            QVERIFY(KeepImageBackup(CloneImage{}, QStringLiteral("read"), radio, start.addSecs(n)).ok());
        const QDir identities(ImageBackupFolder() + QStringLiteral("/identity"));
        // The identity files are pruned together with their images, leaving exactly one per kept
        // backup.
        QCOMPARE(identities.entryList(QDir::Files).size(), kImageBackupsKept);
        for (const ImageBackup& backup : ListImageBackups(QStringLiteral("QN-80K")))
            QCOMPARE(backup.identity, std::optional(radio));
    }
};

QTEST_GUILESS_MAIN(TestImageBackup)
#include "tst_imagebackup.moc"
