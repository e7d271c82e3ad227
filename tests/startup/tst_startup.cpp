/*
 * Runs the program's startup against temporary program folders and checks what it reads from the
 * settings file, how it checks the stored port and what it writes back. Each test writes a folder
 * with ProgramFolderFixture, calls RunStartup into a fresh AppState, then reads the file again
 * through IniFile. Expected ports go through CheckedPort, because which ports exist depends on the
 * machine.
 */
#include "startup/Startup.h"
#include "lang/IniFile.h"
#include "link/PortDiscovery.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zw7j;

namespace {

// A program folder holding only a settings file with the given text (or none).
struct ProgramFolderFixture {
    QTemporaryDir dir;
    QString settingsPath() const { return dir.filePath(QStringLiteral("language/mysetup.ini")); }

    // A null pointer leaves the language folder without a settings file; otherwise the bytes are
    // written as given, junk included.
    explicit ProgramFolderFixture(const QByteArray* settings)
    {
        QDir(dir.path()).mkpath(QStringLiteral("language"));
        if (settings) {
            QFile file(settingsPath());
            file.open(QIODevice::WriteOnly);
            file.write(*settings);
        }
    }
    // "<absent>" marks a key that the file does not hold.
    QString setting(const char* key) const
    {
        return IniFile::Load(settingsPath()).value(QStringLiteral("language"), QLatin1String(key), QStringLiteral("<absent>"));
    }
};

// The port startup should keep: the stored one when it exists here, else the first one found.
int CheckedPort(int stored)
{
    return PortExists(stored) ? stored : FirstPort();
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void settingsAreReadCheckedAndWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<int>("storedPort");
        QTest::addColumn<QString>("firstRunAfter");
        QTest::newRow("first run") << QByteArray("[language]\r\nIsFirstRun=1\r\ncomPort=3\r\n") << true << 3 << "0";
        // Section and key names are in a different case from the first row, yet they are expected
        // to be read.
        QTest::newRow("later run leaves the key alone") << QByteArray("[Language]\nisfirstrun=0\ncomport=2\n") << false << 2 << "0";
        QTest::newRow("True as a word") << QByteArray("[language]\nIsFirstRun=True\n") << true << 1 << "0";
        // Values that do not parse fall back: IsFirstRun to false with its text left in the file,
        // the port to 1 before the check, and StopBit to 0.
        QTest::newRow("garbled values") << QByteArray("[language]\nIsFirstRun=maybe\ncomPort=COM9\nStopBit=x\n") << false << 1 << "maybe";
        QTest::newRow("binary junk") << QByteArray("\xff\xfe\x00[lang\x01uage\n=\n") << false << 1 << "<absent>";
    }

    void settingsAreReadCheckedAndWrittenBack()
    {
        QFETCH(QByteArray, settings);
        QFETCH(bool, firstRun);
        QFETCH(int, storedPort);
        QFETCH(QString, firstRunAfter);
        ProgramFolderFixture folder(&settings);
        AppState state;
        RunStartup(state, folder.dir.path());
        QCOMPARE(state.settings.IsFirstRun, firstRun);
        QCOMPARE(int(state.settings.comPort), CheckedPort(storedPort));
        QCOMPARE(folder.setting("comPort"), QString::number(CheckedPort(storedPort)));
        QCOMPARE(folder.setting("IsFirstRun"), firstRunAfter);
        QCOMPARE(state.settings.StopBit, int16_t(0));
    }

    // A start that changes nothing in the settings file does not write it (on a full disk, a
    // rewrite at every start was a risk for no gain).
    void unchangedSettingsAreNotRewritten()
    {
        // The stored port is already the checked one and IsFirstRun is 0, so startup has nothing
        // to change, and the unchanged modification time shows the file was not rewritten.
        const QByteArray settings = "[language]\r\nIsFirstRun=0\r\ncomPort=" + QByteArray::number(CheckedPort(1)) + "\r\n";
        ProgramFolderFixture folder(&settings);
        const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1000000000);
        QFile file(folder.settingsPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();
        AppState state;
        RunStartup(state, folder.dir.path());
        QCOMPARE(QFileInfo(folder.settingsPath()).lastModified(), stamp);
    }

    void missingSettingsFileIsCreated()
    {
        ProgramFolderFixture folder(nullptr);
        AppState state;
        RunStartup(state, folder.dir.path());
        QVERIFY(!state.settings.IsFirstRun);
        QCOMPARE(folder.setting("comPort"), QString::number(CheckedPort(1)));
        QCOMPARE(state.identity.ModelName, QStringLiteral("ZW-7J"));
        QCOMPARE(state.identity.limits.BandLow[2], 65.0);
        QVERIFY(!state.data.IsModified(state.identity.BandVariant));
    }

    void typedDevicePathIsKeptUnchecked()
    {
        const QByteArray settings("[language]\ncomPort=7\ncomDevice=/dev/pts/9\n");
        ProgramFolderFixture folder(&settings);
        AppState state;
        RunStartup(state, folder.dir.path());
        QCOMPARE(state.settings.comDevice, QStringLiteral("/dev/pts/9"));
        // With a device path given, comPort 7 is kept as stored instead of going through the port
        // check.
        QCOMPARE(state.settings.comPort, int16_t(7));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
