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
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include <sys/mount.h>
#include <sys/stat.h>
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

// One way the programs write a file; true when it reports success.
using Writer = std::function<bool(const QString& path)>;

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestSafeFileWrite : public QObject {
    Q_OBJECT

    QTemporaryDir m_mountPoint;
    bool m_mounted = false;

private slots:
    void replacesTheFileAndCleansUpALeftover()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        QVERIFY(WriteRaw(path, "old contents"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        // What a save killed half-way leaves behind.
        QVERIFY(WriteRaw(TemporaryPathFor(path), "half a file"));
        QCOMPARE(TemporaryPathFor(path), dir.filePath(QStringLiteral(".a.dat.saving")));

        QVERIFY(WriteFileSafely(path, "new"));
        QCOMPARE(FileBytes(path), QByteArray("new"));
        QVERIFY(!QFileInfo::exists(TemporaryPathFor(path)));
        // The new file keeps the old one's permissions, not the default ones.
        QVERIFY(!(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther)));
    }

    // Someone who can write the folder plants a link under the temporary name: the save must not
    // write through it.
    void aLinkPlantedAsTheTemporaryIsNotFollowed()
    {
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victim"));
        QVERIFY(WriteRaw(victim, "precious"));
        const QString path = dir.filePath(QStringLiteral("a.dat"));
        QVERIFY(QFile::link(victim, TemporaryPathFor(path)));
        QVERIFY(WriteFileSafely(path, "new"));
        QCOMPARE(FileBytes(victim), QByteArray("precious"));
        QCOMPARE(FileBytes(path), QByteArray("new"));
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
        QVERIFY(!QFileInfo::exists(TemporaryPathFor(path)));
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
            return saved || prompter.texts() != QStringList{BuiltInText::FileError};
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
        QVERIFY(!QFileInfo::exists(TemporaryPathFor(path)));
    }

    void cleanupTestCase()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mountPoint.path()).constData(), MNT_DETACH);
    }
};

QTEST_GUILESS_MAIN(TestSafeFileWrite)
#include "tst_safefilewrite.moc"
