// An install into a prefix of its own: the programs start and find their language file and init
// template without ZW7J_HOME, and the desktop files are in place and valid.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Execute(const QString& program, const QStringList& args, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
        process.readAllStandardError()};
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;
    QTemporaryDir m_home;
    QTemporaryDir m_work;

    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

    // A user's environment: no program folder named, a home of its own, no display.
    QProcessEnvironment userEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("ZW7J_HOME"));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    QProcessEnvironment buildEnvironment() const
    {
        QProcessEnvironment environment = userEnvironment();
        environment.insert(QStringLiteral("ZW7J_HOME"), QStringLiteral(ZW7J_BIN_DIR));
        return environment;
    }

private slots:
    void initTestCase()
    {
        const Run install = Execute(QStringLiteral(ZW7J_CMAKE_COMMAND),
            {QStringLiteral("--install"), QStringLiteral(ZW7J_BUILD_DIR), QStringLiteral("--prefix"), m_prefix.path()},
            QProcessEnvironment::systemEnvironment());
        QVERIFY2(install.exitCode == 0, install.err.constData());
    }

    void filesAreInPlace_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file : {"bin/zw7j", "bin/zw7j-cli", "bin/zw7j-radio-sim", "share/zw7j/language/english.ini",
                 "share/zw7j/Init/QN-80K_0.dat", "share/applications/org.zw7j.zw7j.desktop",
                 "share/metainfo/org.zw7j.zw7j.metainfo.xml", "share/mime/packages/zw7j.xml",
                 "share/icons/hicolor/16x16/apps/zw7j.png", "share/icons/hicolor/48x48/apps/zw7j.png",
                 "share/icons/hicolor/256x256/apps/zw7j.png", "share/man/man1/zw7j-cli.1",
                 "share/man/man1/zw7j-radio-sim.1"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }

    void filesAreInPlace()
    {
        QFETCH(QString, file);
        QVERIFY2(QFile::exists(installed(file)), qPrintable(file));
    }

    // Whoever runs it (the tests run as root, who could write the package's files), the
    // installed program keeps its settings per user and leaves the shipped file as it was.
    void windowProgramStartsWithoutProgramFolder()
    {
        QFile shipped(installed(QStringLiteral("share/zw7j/language/mysetup.ini")));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray shippedBytes = shipped.readAll();
        shipped.close();
        QProcessEnvironment environment = userEnvironment();
        environment.insert(QStringLiteral("ZW7J_QUIT_AFTER_SHOW"), QStringLiteral("1"));
        const Run gui = Execute(installed(QStringLiteral("bin/zw7j")), {}, environment);
        QVERIFY2(gui.exitCode == 0, gui.err.constData());
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(shipped.readAll(), shippedBytes);
        QFile own(m_home.filePath(QStringLiteral(".config/zw7j/zw7j/mysetup.ini")));
        QVERIFY(own.open(QIODevice::ReadOnly));
        QVERIFY(own.readAll().contains("IsFirstRun=0"));
    }

    // The installed command line shows and makes the same data set as the build's copy with its
    // program folder: the language texts and the init template were found.
    void commandLineFindsLanguageFileAndTemplate()
    {
        const QString fromBuild = m_work.filePath(QStringLiteral("build.dat"));
        const QString fromInstall = m_work.filePath(QStringLiteral("installed.dat"));
        QCOMPARE(Execute(QStringLiteral(ZW7J_BIN_DIR "/zw7j-cli"), {QStringLiteral("new"), QStringLiteral("-o"), fromBuild},
                     buildEnvironment()).exitCode, 0);
        QCOMPARE(Execute(installed(QStringLiteral("bin/zw7j-cli")), {QStringLiteral("new"), QStringLiteral("-o"), fromInstall},
                     userEnvironment()).exitCode, 0);
        QFile a(fromBuild), b(fromInstall);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());

        const Run shown = Execute(installed(QStringLiteral("bin/zw7j-cli")), {QStringLiteral("show"), fromInstall}, userEnvironment());
        const Run expected = Execute(QStringLiteral(ZW7J_BIN_DIR "/zw7j-cli"), {QStringLiteral("show"), fromInstall}, buildEnvironment());
        QCOMPARE(shown.exitCode, 0);
        QCOMPARE(shown.out, expected.out);
        QVERIFY(shown.out.contains("High"));    // a power level, a text of the language file
    }

    void desktopFilesValidate_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("desktop entry") << "desktop-file-validate"
            << QStringList{installed(QStringLiteral("share/applications/org.zw7j.zw7j.desktop"))};
        QTest::newRow("metainfo") << "appstreamcli"
            << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                   installed(QStringLiteral("share/metainfo/org.zw7j.zw7j.metainfo.xml"))};
        QTest::newRow("manual pages") << "groff"
            << QStringList{QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"),
                   installed(QStringLiteral("share/man/man1/zw7j-cli.1")), installed(QStringLiteral("share/man/man1/zw7j-radio-sim.1"))};
    }

    void desktopFilesValidate()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            QSKIP("the checking tool is not installed");
        const Run check = Execute(program, args, QProcessEnvironment::systemEnvironment());
        QVERIFY2(check.exitCode == 0, (check.out + check.err).constData());
        QVERIFY2(check.err.isEmpty() || tool != QLatin1String("groff"), check.err.constData());
    }

    // Our files are told by their first bytes, not by the common .dat name.
    void dataFilesAreRecognisedByContent()
    {
        const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (updater.isEmpty())
            QSKIP("shared-mime-info is not installed");
        QCOMPARE(Execute(updater, {installed(QStringLiteral("share/mime"))}, QProcessEnvironment::systemEnvironment()).exitCode, 0);
        qputenv("XDG_DATA_DIRS", (installed(QStringLiteral("share")) + QStringLiteral(":/usr/local/share:/usr/share")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("none")).toLocal8Bit());

        const QString ours = m_work.filePath(QStringLiteral("channels.dat"));
        QVERIFY(QFile::copy(QStringLiteral(ZW7J_BIN_DIR "/Init/QN-80K_0.dat"), ours));
        const QString other = m_work.filePath(QStringLiteral("other.dat"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(200, '\x01'));
        file.close();

        const QMimeDatabase mime;
        QCOMPARE(mime.mimeTypeForFile(ours).name(), QStringLiteral("application/x-zw7j-data"));
        QVERIFY(mime.mimeTypeForFile(other).name() != QLatin1String("application/x-zw7j-data"));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
