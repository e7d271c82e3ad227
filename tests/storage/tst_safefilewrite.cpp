#include "codec/ImageFile.h"
#include "core/AppState.h"
#include "files/DataFile.h"
#include "lang/BuiltInTexts.h"
#include "lang/IniFile.h"
#include "storage/RegularFileRead.h"
#include "storage/SafeFileWrite.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

using namespace zw7j;

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

// Fills the file system holding `folder` until it refuses one more byte.
void FillUp(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd >= 0);
    const QByteArray chunk(4096, 'f');
    while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
    }
    char one = 'f';
    while (::write(fd, &one, 1) > 0) {
    }
    ::close(fd);
}

// What lies in `folder` named like a save's temporary: files, folders and links.
QStringList Temporaries(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".*.saving")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

void SetAge(const QString& path, int seconds)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

// One way the programs write a file; true when it reports success.
using Writer = std::function<bool(const QString& path)>;

// The user the child runs as when the tests run as root: "nobody".
constexpr uid_t kUnprivilegedId = 65534;
// The child's exit code when it could not give up root.
constexpr int kCannotDropRoot = 77;

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestSafeFileWrite : public QObject {
    Q_OBJECT

    QTemporaryDir m_mountPoint;
    bool m_mounted = false;

private slots:
    void replacesTheFileAndCleansUpOnlyOrphans()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        QVERIFY(WriteRaw(path, "old contents"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        // What saves of this file killed half-way left behind (an older version's fixed name
        // among them), what a save still running is writing, and a folder named like a temporary.
        const QString orphan = QStringLiteral(".a.dat.x7Kq2mPz.saving");
        const QString oldOrphan = QStringLiteral(".a.dat.saving");
        const QString running = dir.filePath(QStringLiteral(".a.dat.R2d2C3po.saving"));
        // Old hidden files that are not this save's temporaries: another file's, and the user's own.
        const QStringList others{".b.dat.saving", ".b.dat.x7Kq2mPz.saving", ".a.dat.notes.saving",
            ".a.dat.x7Kq2mPzQ.saving", ".a.datx7Kq2mPz.saving", ".cache.saving"};
        QVERIFY(WriteRaw(running, "half a file"));
        for (const QString& old : QStringList{orphan, oldOrphan} + others) {
            QVERIFY(WriteRaw(dir.filePath(old), "half a file"));
            SetAge(dir.filePath(old), 120);
        }
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral(".a.dat.Folder12.saving"))));

        QVERIFY(WriteFileSafely(path, "new"));
        QCOMPARE(FileBytes(path), QByteArray("new"));
        QStringList left = QStringList{".a.dat.R2d2C3po.saving", ".a.dat.Folder12.saving"} + others;
        QStringList found = Temporaries(dir.path());
        found.sort();
        left.sort();
        QCOMPARE(found, left);
        QCOMPARE(FileBytes(running), QByteArray("half a file"));
        // The new file keeps the old one's permissions, not the default ones.
        QVERIFY(!(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther)));
    }

    // Two saves of one file at once, their steps interleaved: each has a temporary of its own,
    // both succeed, and the file is whole, the last one's.
    void twoSavesOfOneFileAtOnceBothPutAWholeFileInPlace_data()
    {
        QTest::addColumn<bool>("firstCommitsFirst");
        QTest::newRow("first staged commits first") << true;
        QTest::newRow("second staged commits first") << false;
    }

    void twoSavesOfOneFileAtOnceBothPutAWholeFileInPlace()
    {
        QFETCH(bool, firstCommitsFirst);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("s.dat"));
        QVERIFY(WriteRaw(path, "old"));
        StagedFile first(path);
        StagedFile second(path);
        QVERIFY(first.stage("first save"));
        QVERIFY(second.stage("second save"));
        StagedFile& earlier = firstCommitsFirst ? first : second;
        StagedFile& later = firstCommitsFirst ? second : first;
        QVERIFY(earlier.commit());
        QVERIFY(later.commit());
        QCOMPARE(FileBytes(path), firstCommitsFirst ? QByteArray("second save") : QByteArray("first save"));
        QCOMPARE(Temporaries(dir.path()), QStringList());
    }

    // A save through links replaces the file at the end of the chain and keeps every link.
    void savesThroughEveryLink_data()
    {
        QTest::addColumn<QStringList>("links");     // "name>target", the first is saved to
        QTest::newRow("one link") << QStringList{"link.dat>real.dat"};
        QTest::newRow("chain") << QStringList{"chain.dat>link.dat", "link.dat>real.dat"};
        QTest::newRow("absolute chain through a folder link")
            << QStringList{"chain.dat>@/alias/link.dat", "sub/link.dat>../real.dat", "alias>sub"};
        QTest::newRow("link to a file not yet there") << QStringList{"link.dat>real.dat"};
    }

    void savesThroughEveryLink()
    {
        QFETCH(QStringList, links);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QString real = dir.filePath(QStringLiteral("real.dat"));
        const bool existing = !QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("not yet"));
        if (existing)
            QVERIFY(WriteRaw(real, "old"));
        for (const QString& link : links) {
            QString target = link.section(QLatin1Char('>'), 1);
            target.replace(QLatin1Char('@'), dir.path());
            QCOMPARE(::symlink(QFile::encodeName(target).constData(),
                         QFile::encodeName(dir.filePath(link.section(QLatin1Char('>'), 0, 0))).constData()), 0);
        }
        const QString saved = dir.filePath(links.first().section(QLatin1Char('>'), 0, 0));
        QCOMPARE(ResolvedWriteTarget(saved), QDir(dir.path()).canonicalPath() + QStringLiteral("/real.dat"));
        QVERIFY(WriteFileSafely(saved, "new"));
        QCOMPARE(FileBytes(real), QByteArray("new"));
        for (const QString& link : links)
            QVERIFY2(QFileInfo(dir.filePath(link.section(QLatin1Char('>'), 0, 0))).isSymLink(), qPrintable(link));
        QVERIFY(QFileInfo(real).isFile() && !QFileInfo(real).isSymLink());
        QCOMPARE(Temporaries(dir.path()), QStringList());
    }

    void refusesLinksInALoop()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.dat"));
        const QString b = dir.filePath(QStringLiteral("b.dat"));
        QVERIFY(QFile::link(b, a));
        QVERIFY(QFile::link(a, b));
        QVERIFY(ResolvedWriteTarget(a).isEmpty());
        QVERIFY(!WriteFileSafely(a, "x"));
        QVERIFY(!CheckFileWritable(a));
        QVERIFY(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
    }

    // Someone who can write the folder plants a link or a file under a temporary's name: the save
    // must not open or write through it, and saves under a free name or fails leaving all as it was.
    void somethingPlantedAsTheTemporaryIsNotWrittenThrough_data()
    {
        QTest::addColumn<bool>("link");             // a link to another file, else a file
        QTest::addColumn<QStringList>("nameParts"); // the temporary names the save tries, the last
                                                    // one again and again; empty: its own random ones
        QTest::addColumn<bool>("saved");
        QTest::newRow("a link under an older version's fixed name") << true << QStringList() << true;
        QTest::newRow("a link under the name tried first") << true << QStringList{"Planted0", "FreeName"} << true;
        QTest::newRow("a file under the name tried first") << false << QStringList{"Planted0", "FreeName"} << true;
        QTest::newRow("a link under every name tried") << true << QStringList{"Planted0"} << false;
    }

    void somethingPlantedAsTheTemporaryIsNotWrittenThrough()
    {
        QFETCH(bool, link);
        QFETCH(QStringList, nameParts);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        QVERIFY(WriteRaw(path, "old"));
        const QString planted = dir.filePath(nameParts.isEmpty() ? QStringLiteral(".a.dat.saving") : QStringLiteral(".a.dat.Planted0.saving"));
        const QString victim = dir.filePath(QStringLiteral("victim"));
        QVERIFY(WriteRaw(link ? victim : planted, "precious"));
        if (link)
            QVERIFY(QFile::link(victim, planted));

        StagedFile::TemporaryNamePart nextName;
        if (!nameParts.isEmpty())
            nextName = [nameParts]() mutable { return nameParts.size() > 1 ? nameParts.takeFirst() : nameParts.first(); };
        StagedFile file(path, nextName);
        const bool done = file.stage("new") && file.commit();
        QCOMPARE(done, saved);
        QCOMPARE(FileBytes(path), QByteArray(saved ? "new" : "old"));
        QCOMPARE(QFileInfo(planted).isSymLink(), link);
        QCOMPARE(FileBytes(planted), QByteArray("precious"));
        QCOMPARE(Temporaries(dir.path()), QStringList{QFileInfo(planted).fileName()});
    }

    // A read-only file is refused whoever saves: a user who is not root (in a child process
    // that gives up root when the tests run as root), and root too.
    void aReadOnlyFileIsRefused_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<bool>("unprivileged");
        const Writer dataFile = [](const QString& path) { return bool(WriteDataFile(path, AppState{}.data.working)); };
        const Writer windowSave = [](const QString& path) {
            AppState state;
            ScriptedPrompter prompter;
            const bool saved = SaveDataFile(state, prompter, path);
            // "file error." over the path and why.
            return saved || prompter.texts().size() != 1
                || !prompter.texts().first().startsWith(BuiltInText::FileError + QStringLiteral("\r\n") + path + QStringLiteral(": "));
        };
        QTest::newRow("data file, as this user") << dataFile << false;
        QTest::newRow("data file, as a user who is not root") << dataFile << true;
        QTest::newRow("the window's save: \"file error.\", as this user") << windowSave << false;
        QTest::newRow("the window's save: \"file error.\", as a user who is not root") << windowSave << true;
    }

    void aReadOnlyFileIsRefused()
    {
        QFETCH(Writer, writer);
        QFETCH(bool, unprivileged);
        QTemporaryDir dir;
        // The folder is open to all: only the file's own mode may refuse the save.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        QVERIFY(WriteRaw(path, "kept"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        if (!unprivileged || ::geteuid() != 0) {
            QVERIFY(!writer(path));
        } else {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                if (::setgid(kUnprivilegedId) != 0 || ::setuid(kUnprivilegedId) != 0)
                    ::_exit(kCannotDropRoot);
                ::_exit(writer(path) ? 1 : 0);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            if (WEXITSTATUS(status) == kCannotDropRoot)
                QSKIP("The child process cannot give up root here (no CAP_SETUID): the case is not tried.");
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        QCOMPARE(FileBytes(path), QByteArray("kept"));
        QCOMPARE(Temporaries(dir.path()), QStringList());
    }

    void refusesWhatIsNotARegularFile()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe.dat"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString folder = dir.filePath(QStringLiteral("folder.dat"));
        QVERIFY(QDir().mkdir(folder));
        for (const QString& path : {fifo, folder}) {
            const FileWriteResult written = WriteFileSafely(path, "x");
            QVERIFY(!written);
            QVERIFY2(written.error.contains(path), qPrintable(written.error));
            QVERIFY(!CheckFileWritable(path));
        }
        // Reading a FIFO would wait for a writer for ever.
        QVERIFY(!ReadRegularFile(fifo, 100));
        QVERIFY(!ReadRegularFile(folder, 100));
    }

    void checkChangesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        QVERIFY(CheckFileWritable(path));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(Temporaries(dir.path()), QStringList());
        QVERIFY(!CheckFileWritable(dir.filePath(QStringLiteral("missing/a.dat"))));
    }

    void onAFullDiskEveryWriterFailsAndKeepsTheOldFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("data file") << Writer([](const QString& path) {
            return bool(WriteDataFile(path, AppState{}.data.working));
        });
        QTest::newRow("clone image") << Writer([](const QString& path) {
            return bool(WriteImageFile(path, CloneImage{}));
        });
        QTest::newRow("settings file") << Writer([](const QString& path) {
            return IniFile::WriteValue(path, QStringLiteral("language"), QStringLiteral("comPort"), QStringLiteral("7"));
        });
        QTest::newRow("the window's save: \"file error.\"") << Writer([](const QString& path) {
            AppState state;
            ScriptedPrompter prompter;
            const bool saved = SaveDataFile(state, prompter, path);
            // "file error." over the path and why.
            return saved || prompter.texts().size() != 1
                || !prompter.texts().first().startsWith(BuiltInText::FileError + QStringLiteral("\r\n") + path + QStringLiteral(": "));
        });
    }

    void onAFullDiskEveryWriterFailsAndKeepsTheOldFile()
    {
        QFETCH(Writer, writer);
        if (!m_mounted) {
            m_mounted = ::mount("tmpfs", QFile::encodeName(m_mountPoint.path()).constData(), "tmpfs", 0, "size=64k") == 0;
            if (!m_mounted)
                QSKIP("A small tmpfs cannot be mounted here (it needs root or CAP_SYS_ADMIN): the full-disk check is skipped.");
            const QString path = m_mountPoint.filePath(QStringLiteral("a.dat"));
            QVERIFY(WriteRaw(path, "[language]\ncomPort=3\n"));
            FillUp(m_mountPoint.path());
        }
        const QString path = m_mountPoint.filePath(QStringLiteral("a.dat"));
        QVERIFY(!writer(path));
        QCOMPARE(FileBytes(path), QByteArray("[language]\ncomPort=3\n"));
        QCOMPARE(Temporaries(m_mountPoint.path()), QStringList());
    }

    void cleanupTestCase()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }
};

QTEST_GUILESS_MAIN(TestSafeFileWrite)
#include "tst_safefilewrite.moc"
