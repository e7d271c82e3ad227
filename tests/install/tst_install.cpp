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

// Runs the program with the given environment and waits up to 120000 ms, that is two minutes. If
// it is still running then, it is killed and reaped, so a hung program ends the test with exitCode
// -1 instead of blocking it. A crash also gives -1. Standard output and standard error are read
// only after the process has ended, and they are kept apart.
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
    // Stands in for the user's home, so settings the programs write land here and go away with the
    // directory.
    QTemporaryDir m_home;
    // Scratch folder for the data files, the package and the MIME test files that the tests make.
    QTemporaryDir m_work;

    // Turns a path such as "bin/zw7j" into the same path under the temporary install prefix.
    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

    // A user's environment: no program folder named, a home of its own, no display.
    QProcessEnvironment userEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without ZW7J_HOME, the installed programs must find their language file and init
        // template on their own.
        environment.remove(QStringLiteral("ZW7J_HOME"));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        // XDG_CONFIG_HOME points into the temporary home, which is why the window test looks for
        // its settings under .config/zw7j/zw7j.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
        // The offscreen platform lets the window program start with no display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // The reference environment: the user's environment plus ZW7J_HOME naming the build's binary
    // folder. The build's zw7j-cli runs with it, so the installed copy can be compared against it.
    QProcessEnvironment buildEnvironment() const
    {
        QProcessEnvironment environment = userEnvironment();
        environment.insert(QStringLiteral("ZW7J_HOME"), QStringLiteral(ZW7J_BIN_DIR));
        return environment;
    }

private slots:
    // Runs once before every other test, and all of them read from m_prefix. The install uses the
    // unchanged system environment, and cmake's standard error becomes the failure message.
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
        // Each path is its own data row, named by the path, so a missing file fails only its row.
        for (const char* file : {"bin/zw7j", "bin/zw7j-cli", "bin/zw7j-radio-sim", "share/zw7j/language/english.ini",
                 "share/zw7j/Init/QN-80K_0.dat", "share/applications/org.zw7j.zw7j.desktop",
                 "share/metainfo/org.zw7j.zw7j.metainfo.xml", "share/mime/packages/zw7j.xml",
                 "share/icons/hicolor/16x16/apps/zw7j.png", "share/icons/hicolor/48x48/apps/zw7j.png",
                 "share/icons/hicolor/256x256/apps/zw7j.png", "share/man/man1/zw7j.1.gz", "share/man/man1/zw7j-cli.1.gz",
                 "share/man/man1/zw7j-radio-sim.1.gz", "share/doc/zw7j/copyright"})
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
        // The shipped settings file is read before the run so it can be compared byte for byte
        // afterwards.
        QFile shipped(installed(QStringLiteral("share/zw7j/language/mysetup.ini")));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray shippedBytes = shipped.readAll();
        shipped.close();
        QProcessEnvironment environment = userEnvironment();
        // The variable goes into a copy of the user environment, so only this one run sees it.
        environment.insert(QStringLiteral("ZW7J_QUIT_AFTER_SHOW"), QStringLiteral("1"));
        const Run gui = Execute(installed(QStringLiteral("bin/zw7j")), {}, environment);
        QVERIFY2(gui.exitCode == 0, gui.err.constData());
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QCOMPARE(shipped.readAll(), shippedBytes);
        // The per-user copy under the temporary XDG_CONFIG_HOME; IsFirstRun=0 in it shows the
        // program wrote its settings there.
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
        // Both runs make a new data set, the build's copy with buildEnvironment and the installed
        // copy without ZW7J_HOME. Byte-equal files show that the installed copy used the same
        // template.
        QCOMPARE(Execute(QStringLiteral(ZW7J_BIN_DIR "/zw7j-cli"), {QStringLiteral("new"), QStringLiteral("-o"), fromBuild},
                     buildEnvironment()).exitCode, 0);
        QCOMPARE(Execute(installed(QStringLiteral("bin/zw7j-cli")), {QStringLiteral("new"), QStringLiteral("-o"), fromInstall},
                     userEnvironment()).exitCode, 0);
        QFile a(fromBuild), b(fromInstall);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), a.readAll());

        // Both runs read the same installed file, so any difference in output can only come from
        // the language texts each program found.
        const Run shown = Execute(installed(QStringLiteral("bin/zw7j-cli")), {QStringLiteral("show"), fromInstall}, userEnvironment());
        const Run expected = Execute(QStringLiteral(ZW7J_BIN_DIR "/zw7j-cli"), {QStringLiteral("show"), fromInstall}, buildEnvironment());
        QCOMPARE(shown.exitCode, 0);
        QCOMPARE(shown.out, expected.out);
        QVERIFY(shown.out.contains("High"));    // a power level, a text of the language file
    }

    void desktopFilesValidate_data()
    {
        // The tool column is the name looked up on PATH. The command column holds the program to
        // run, then its arguments. For the manual pages the program is sh while the tool is groff.
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<bool>("quiet");    // warnings count as failures
        QTest::newRow("desktop entry") << "desktop-file-validate"
            << QStringList{QStringLiteral("desktop-file-validate"), installed(QStringLiteral("share/applications/org.zw7j.zw7j.desktop"))}
            << false;
        QTest::newRow("metainfo") << "appstreamcli"
            << QStringList{QStringLiteral("appstreamcli"), QStringLiteral("validate"), QStringLiteral("--no-net"),
                   installed(QStringLiteral("share/metainfo/org.zw7j.zw7j.metainfo.xml"))}
            << false;
        // The pages are installed compressed: read as man reads them.
        QTest::newRow("manual pages") << "groff"
            << QStringList{QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("zcat \"$@\" | groff -man -ww -z"),
                   QStringLiteral("sh"), installed(QStringLiteral("share/man/man1/zw7j.1.gz")),
                   installed(QStringLiteral("share/man/man1/zw7j-cli.1.gz")),
                   installed(QStringLiteral("share/man/man1/zw7j-radio-sim.1.gz"))}
            << true;
    }

    void desktopFilesValidate()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, command);
        QFETCH(bool, quiet);
        // A missing tool skips the row instead of failing it.
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP("the checking tool is not installed");
        // takeFirst removes the program from the list, so the rest are its arguments.
        const Run check = Execute(command.takeFirst(), command, QProcessEnvironment::systemEnvironment());
        QVERIFY2(check.exitCode == 0, (check.out + check.err).constData());
        // With quiet set, any standard error output, such as a groff warning, fails the row;
        // otherwise only the exit code counts.
        QVERIFY2(check.err.isEmpty() || !quiet, check.err.constData());
    }

    // The licence, the project's home and a screenshot where software centres and packagers look.
    void installedFilesName_data()
    {
        // Each row pairs an installed file with a piece of text it must contain.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        const QString metainfo = QStringLiteral("share/metainfo/org.zw7j.zw7j.metainfo.xml");
        QTest::newRow("metainfo: licence") << metainfo << "<project_license>GPL-3.0-or-later</project_license>";
        QTest::newRow("metainfo: home") << metainfo << "<url type=\"homepage\">https://";
        QTest::newRow("metainfo: screenshot") << metainfo << "<screenshot type=\"default\">";
        QTest::newRow("copyright: licence") << "share/doc/zw7j/copyright" << "Files: *\nCopyright: ";
        // The leading newline and space tie the text to the continuation line right after the
        // License field.
        QTest::newRow("copyright: licence text") << "share/doc/zw7j/copyright" << "\nLicense: GPL-3.0-or-later\n This program is free software";
    }

    void installedFilesName()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        QFile installedFile(installed(file));
        QVERIFY2(installedFile.open(QIODevice::ReadOnly), qPrintable(file));
        // The file is read as UTF-8 and searched for the expected text as a substring.
        QVERIFY2(QString::fromUtf8(installedFile.readAll()).contains(expected), qPrintable(expected));
    }

    // The Debian package as `make package` makes it: its dependencies computed from what the
    // programs load, the platform plugins named, a long description, and only installed files.
    void debianPackageDeclaresWhatItNeeds()
    {
        // dpkg-shlibdeps comes with dpkg-dev. Without it the Depends field cannot be filled, so
        // the test is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
            QSKIP("dpkg-dev is not installed: the package's dependencies cannot be computed");
        // Builds the .deb from the build's own CPack configuration into a fresh folder, so the
        // folder holds only this package.
        const Run pack = Execute(QStringLiteral(ZW7J_CPACK_COMMAND),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"), QStringLiteral(ZW7J_BUILD_DIR "/CPackConfig.cmake"),
                QStringLiteral("-B"), m_work.filePath(QStringLiteral("package"))},
            QProcessEnvironment::systemEnvironment());
        QVERIFY2(pack.exitCode == 0, (pack.out + pack.err).constData());
        const QStringList debs = QDir(m_work.filePath(QStringLiteral("package"))).entryList({QStringLiteral("*.deb")});
        // Exactly one package is expected; with more, which one gets checked would be arbitrary.
        QCOMPARE(debs.size(), 1);
        const QString deb = m_work.filePath(QStringLiteral("package/") + debs.first());

        // dpkg-deb -f prints just the named control fields, here Depends and Description.
        const Run fields = Execute(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends"),
            QStringLiteral("Description")}, QProcessEnvironment::systemEnvironment());
        QCOMPARE(fields.exitCode, 0);
        for (const char* expected : {"libqt6widgets6", "libqt6serialport6", "libqt6printsupport6", "libc6", "qt6-qpa-plugins"})
            QVERIFY2(fields.out.contains(expected), fields.out.constData());
        // More than eight lines only come about when the Description has a long, multi-line part
        // after its summary line.
        QVERIFY2(fields.out.count('\n') > 8, fields.out.constData());

        const Run contents = Execute(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb}, QProcessEnvironment::systemEnvironment());
        QCOMPARE(contents.exitCode, 0);
        // Each entry of the dpkg-deb -c listing ends in a newline, so the trailing \n matches the
        // whole path and not a prefix of a longer one.
        for (const char* expected : {"./usr/bin/zw7j\n", "./usr/share/man/man1/zw7j-cli.1.gz\n", "./usr/share/doc/zw7j/copyright\n"})
            QVERIFY2(contents.out.contains(expected), contents.out.constData());
        // Any "tst_" in the listing would mean a test program was packaged.
        QVERIFY2(!contents.out.contains("tst_"), contents.out.constData());
    }

    // Our files are told by their first bytes, not by the common .dat name.
    void dataFilesAreRecognisedByContent()
    {
        const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (updater.isEmpty())
            QSKIP("shared-mime-info is not installed");
        // Builds the MIME cache inside the installed share/mime, so the package's type becomes
        // known without touching the system.
        QCOMPARE(Execute(updater, {installed(QStringLiteral("share/mime"))}, QProcessEnvironment::systemEnvironment()).exitCode, 0);
        // This changes the test process's own environment. The installed share comes first, and
        // XDG_DATA_HOME names a folder that does not exist, so the user's own MIME data cannot
        // decide the result.
        qputenv("XDG_DATA_DIRS", (installed(QStringLiteral("share")) + QStringLiteral(":/usr/local/share:/usr/share")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("none")).toLocal8Bit());

        const QString ours = m_work.filePath(QStringLiteral("channels.dat"));
        // The shipped init template serves as a known data file of the program.
        QVERIFY(QFile::copy(QStringLiteral(ZW7J_BIN_DIR "/Init/QN-80K_0.dat"), ours));
        const QString other = m_work.filePath(QStringLiteral("other.dat"));
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file with the same .dat ending but 200 bytes of 0x01 must not be taken for the
        // program's type.
        file.write(QByteArray(200, '\x01'));
        file.close();

        const QMimeDatabase mime;
        QCOMPARE(mime.mimeTypeForFile(ours).name(), QStringLiteral("application/x-zw7j-data"));
        QVERIFY(mime.mimeTypeForFile(other).name() != QLatin1String("application/x-zw7j-data"));
    }
};

// Starts a QCoreApplication with no GUI and runs the slots in the order they are declared.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
