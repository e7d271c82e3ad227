// The command line's contract, as scripts use it: what each command writes and its exit status
// (0 done, 1 failed with the reason on standard error, 2 usage).

#include "support/CliRunner.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using Run = CliRun;
using Cli = CliRunner;

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void newThenShowPrintsTheWholeDataSet()
    {
        const Cli cli;
        // new must write the data set before show can read it back.
        QCOMPARE(cli({"new", "-o", cli.path("x.dat")}).exitCode, 0);
        const Run shown = cli({"show", cli.path("x.dat"), "--json"});
        QCOMPARE(shown.exitCode, 0);
        const QJsonObject root = QJsonDocument::fromJson(shown.out).object();
        // The model code keeps its trailing blanks, eight characters in all, as does each row's
        // Name below.
        QCOMPARE(root.value("ModelCode").toString(), QStringLiteral("QN-80K  "));
        QCOMPARE(root.value("BandVariant").toInt(-1), 0);
        // Ten banks of 220 entries, nine DTMF memories and 17 reserved option values are all
        // written out, whatever they contain.
        QCOMPARE(root.value("Banks").toArray().size(), 10);
        QCOMPARE(root.value("Banks").toArray().first().toArray().size(), 220);
        QCOMPARE(root.value("Options").toObject().value("DtmfMemories").toArray().size(), 9);
        QCOMPARE(root.value("Options").toObject().value("Reserved").toArray().size(), 17);
        QVERIFY(root.value("Options").toObject().contains("P4Channel"));
        const QJsonArray rows = root.value("Rows").toArray();
        QVERIFY(!rows.isEmpty());
        const QJsonObject first = rows.first().toObject();
        // Every row field must appear under its own name in the JSON.
        for (const char* field : {"ChNum", "InUse", "Scan", "FreRx", "FreTx", "Offset", "Power", "EnCTCSS",
                 "DeCTCSS", "EnCDCSS", "DeCDCSS", "OffsetMode", "DUP", "WN", "Step", "SQLType", "Name", "Reserved"})
            QVERIFY2(first.contains(QLatin1String(field)), field);
        QCOMPARE(first.value("Name").toString().size(), 8);
        // The text's columns use the words of the radio terms: the offset, then the shift's direction.
        const Run text = cli({"show", cli.path("x.dat")});
        QCOMPARE(text.exitCode, 0);
        // The column header is the line that contains "Receive". Split on blanks, its fourth and
        // fifth words must be the offset and then the shift.
        const QStringList header = QString::fromUtf8(text.out).split(QLatin1Char('\n')).filter(QStringLiteral("Receive"));
        QVERIFY(!header.isEmpty());
        const QStringList titles = header.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(titles.mid(3, 2), (QStringList{"Offset", "Shift"}));
        QVERIFY(!titles.contains(QStringLiteral("Dir")));
    }

    void encodeDecodeAndDemoReadAgree()
    {
        const Cli cli;
        QCOMPARE(cli({"new", "-o", cli.path("x.dat")}).exitCode, 0);
        QCOMPARE(cli({"encode", cli.path("x.dat"), "-o", cli.path("x.img")}).exitCode, 0);
        // An encoded image is exactly 8528 bytes.
        QCOMPARE(QFile(cli.path("x.img")).size(), 8528);
        QCOMPARE(cli({"decode", cli.path("x.img"), "-o", cli.path("decoded.dat")}).exitCode, 0);
        // Reading from the demo port writes both the data set and the raw image.
        QCOMPARE(cli({"read", "--port", "demo", "-o", cli.path("read.dat"), "--image", cli.path("read.img")}).exitCode, 0);
        // The demo radio starts with the template's data: reading it gives what decoding gives.
        QCOMPARE(cli({"show", cli.path("read.dat"), "--json"}).out, cli({"show", cli.path("decoded.dat"), "--json"}).out);
        // Writing the data set to the demo port must succeed as well.
        QCOMPARE(cli({"write", "--port", "demo", cli.path("x.dat")}).exitCode, 0);
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        QTest::newRow("--help") << "--help" << "zw7j-cli print FILE.dat -o OUT.pdf";
        QTest::newRow("-h") << "-h" << "zw7j-cli print FILE.dat -o OUT.pdf";
        // The version output is the program name, ZW7J_VERSION and a newline; the adjacent string
        // literals are joined at compile time.
        QTest::newRow("--version") << "--version" << "zw7j-cli " ZW7J_VERSION "\n";
    }

    void helpAndVersion()
    {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        const Cli cli;
        const Run run = cli({option});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(expected.toUtf8()), run.out.constData());
        // Help and version print nothing on standard error.
        QVERIFY(run.err.isEmpty());
    }

    // Every command and option the usage lists is described in the manual page.
    void manualPageCoversTheUsage()
    {
        const Run usage = Cli()({"--help"});
        QFile page(QStringLiteral(ZW7J_SOURCE_DIR "/docs/man/zw7j-cli.1"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // In the page's source a minus is written "\-".
        const QString text = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        QStringList missing;
        // Group 1 takes the command after each "zw7j-cli ". Group 2 takes an option that does not
        // follow a word character or hyphen, so the hyphen inside zw7j-cli is not read as an
        // option.
        static const QRegularExpression words(QStringLiteral("zw7j-cli ([a-z][a-z-]*)|(?<![\\w-])(--?[a-z][a-z-]*)"));
        for (auto match = words.globalMatch(QString::fromUtf8(usage.out)); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QString word = found.captured(1).isEmpty() ? found.captured(2) : found.captured(1);
            // A command must appear as a .B line of its own in the page, while an option need only
            // appear somewhere in the text.
            const QString entry = found.captured(1).isEmpty() ? word : QStringLiteral(".B ") + word + QLatin1Char('\n');
            if (!text.contains(entry))
                missing << word;
        }
        // Lists the missing words, so a failure names each of them.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }

    void failuresAndUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // Usage faults exit with 2, and failures at run time exit with 1.
        QTest::newRow("no command") << QStringList{} << 2;
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2;
        QTest::newRow("new without output") << QStringList{"new"} << 2;
        QTest::newRow("show of a missing file") << QStringList{"show", "/nonexistent/x.dat"} << 1;
        QTest::newRow("decode of a short image") << QStringList{"decode", "@short", "-o", "@out"} << 1;
        // A type code of "x" is rejected as a usage fault.
        QTest::newRow("bad type code") << QStringList{"encode", "@dat", "-o", "@out", "--type-code", "x"} << 2;
        QTest::newRow("read from a missing port") << QStringList{"read", "--port", "/dev/nonexistent-port", "-o", "@out"} << 1;
        QTest::newRow("read without a port") << QStringList{"read", "-o", "@out"} << 2;
        // The outputs are checked before the radio is read, and neither is written when one cannot be.
        QTest::newRow("read with an image that cannot be written")
            << QStringList{"read", "--port", "demo", "-o", "@out", "--image", "/nonexistent/x.img"} << 1;
        QTest::newRow("read into a folder") << QStringList{"read", "--port", "demo", "-o", "@folder"} << 1;
        // Naming one file for both outputs, directly or through a link, is a usage fault.
        QTest::newRow("read with one file for both outputs")
            << QStringList{"read", "--port", "demo", "-o", "@out", "--image", "@out"} << 2;
        QTest::newRow("read with an image that is a link to the data file")
            << QStringList{"read", "--port", "demo", "-o", "@out", "--image", "@link"} << 2;
        QTest::newRow("export-csv into a folder that does not exist")
            << QStringList{"export-csv", "@dat", "-o", "/nonexistent/x.csv"} << 1;
        QTest::newRow("encode into a folder") << QStringList{"encode", "@dat", "-o", "@folder"} << 1;
    }

    void failuresAndUsage()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const Cli cli;
        // A 100-byte image of zeros, too short to decode.
        QFile shortImage(cli.path("short.img"));
        QVERIFY(shortImage.open(QIODevice::WriteOnly));
        shortImage.write(QByteArray(100, '\0'));
        shortImage.close();
        QCOMPARE(cli({"new", "-o", cli.path("x.dat")}).exitCode, 0);
        // link.img points at out.dat, which does not exist yet, so only the link relates the image
        // path to the data file.
        QVERIFY(QFile::link(cli.path("out.dat"), cli.path("link.img")));
        for (QString& arg : args) {
            // Each @ word in the arguments is replaced by a path in the test's own files before
            // the run.
            if (arg == "@short") arg = cli.path("short.img");
            else if (arg == "@dat") arg = cli.path("x.dat");
            else if (arg == "@out") arg = cli.path("out.dat");
            else if (arg == "@folder") arg = cli.path("language");
            else if (arg == "@link") arg = cli.path("link.img");
        }
        const Run run = cli(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(!run.err.trimmed().isEmpty(), "the reason goes to standard error");
        // out.dat must not exist after any of these runs, whether it was named directly, through
        // the link, or not at all.
        QVERIFY(!QFile::exists(cli.path("out.dat")));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
