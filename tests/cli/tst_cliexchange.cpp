// The command line beyond the radio's own format, as scripts use it: CSV import and export,
// diff and verify with their exit statuses, image backups, and a settings file left alone.

#include "files/DataFile.h"
#include "support/CliRunner.h"
#include "values/ChannelLabel.h"
#include "values/FixedText.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <optional>

#include <sys/stat.h>

using namespace zw7j;

namespace {

QStringList Lines(const QByteArray& text)
{
    // Splits on newlines and drops empty lines, so a trailing newline adds no entry.
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList Backups(const CliRunner& cli)
{
    // File names are sorted by name. Callers use the count and pick entries by "-read" or
    // "-write".
    return QDir(cli.backupFolder()).entryList({QStringLiteral("*.img")}, QDir::Files, QDir::Name);
}

// b.dat: a.dat with one name changed, one channel deleted, a setting changed and a channel
// added to bank 2. Returns the lines diff is expected to print.
QStringList WriteChangedCopy(const CliRunner& cli)
{
    // a.dat is written by `new` before every call, so the read is assumed to succeed.
    DataCopy copy = *ReadDataFile(cli.path("a.dat"), QString()).copy;
    const int renamed = copy.rows[0].ChNum;
    const int removed = copy.rows[1].ChNum;
    const QString oldName = TrimFixedText(copy.rows[0].Name);
    // The new name is padded with spaces to the field's width. The expected line shows it trimmed,
    // as diff prints names.
    copy.rows[0].Name = QStringLiteral("CALL    ");
    copy.RemoveRow(removed);
    const int16_t beep = copy.header.Options.Beep;
    // 1 - beep turns 0 into 1 and 1 into 0, so Beep changes whatever `new` set it to.
    copy.header.Options.Beep = static_cast<int16_t>(1 - beep);
    auto& bank2 = copy.header.Banks[1];
    int16_t added = 1;
    // Finds the smallest channel number not yet in bank 2 and stores it in the first empty (0)
    // slot, which assumes bank 2 has one.
    while (std::find(bank2.begin(), bank2.end(), added) != bank2.end())
        ++added;
    *std::find(bank2.begin(), bank2.end(), int16_t(0)) = added;
    if (!WriteDataFile(cli.path("b.dat"), copy))
        return {};
    QStringList expected{
        QStringLiteral("%1 Name: \"%2\" -> \"CALL\"").arg(ChannelLabel(renamed), oldName),
        QStringLiteral("%1 removed").arg(ChannelLabel(removed)),
        QStringLiteral("Beep: %1 -> %2").arg(beep).arg(1 - beep),
        QStringLiteral("Bank 2: %1 added").arg(ChannelLabel(added)),
    };
    // diff lists channels in number order, so the rename and removal lines swap when the renamed
    // channel's number is the higher one.
    if (renamed > removed)
        std::swap(expected[0], expected[1]);
    return expected;
}

// zw7j-radio-sim on a pseudo-terminal of its own, misbehaving as `faults` say.
class SimulatedRadio {
public:
    explicit SimulatedRadio(const QStringList& faults, const QStringList& options = {})
    {
        QStringList args = options;
        for (const QString& fault : faults)
            args << QStringLiteral("--fault") << fault;
        // ZW7J_BIN_DIR is a string literal joined to the path at compile time.
        m_process.start(QStringLiteral(ZW7J_BIN_DIR "/zw7j-radio-sim"), args);
        // The simulator's first output line is its device path. If it does not start, or prints
        // nothing within 10 s, device() stays empty, and tests check for that.
        if (m_process.waitForStarted() && m_process.waitForReadyRead(10000))
            m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~SimulatedRadio()
    {
        // The simulator is killed and waited for, so no process or pseudo-terminal outlives the
        // test.
        m_process.kill();
        m_process.waitForFinished();
    }
    QString device() const { return m_device; }

private:
    QProcess m_process;
    QString m_device;
};

} // namespace

class TestCliExchange : public QObject {
    Q_OBJECT

private slots:
    void csvExportReadsBackButForItsListedLosses()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        const CliRun exported = cli({"export-csv", cli.path("a.dat"), "-o", cli.path("a.csv")});
        QCOMPARE(exported.exitCode, 0);
        QFile csv(cli.path("a.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The header is CHIRP's column list, and its line ends in CRLF.
        QVERIFY(csv.readLine().startsWith("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                                          "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                                          "RPT1CALL,RPT2CALL,DVCODE\r\n"));

        QCOMPARE(cli({"import-csv", cli.path("a.csv"), "-o", cli.path("b.dat")}).exitCode, 0);
        const CliRun diff = cli({"diff", cli.path("a.dat"), cli.path("b.dat")});
        // Each listed loss is one difference, and nothing else differs.
        const QStringList losses = Lines(exported.err).mid(1);
        QCOMPARE(Lines(diff.out).size(), losses.size());
        // Exit 1 means diff found differences, so it must be 0 exactly when nothing was lost.
        QCOMPARE(diff.exitCode, losses.isEmpty() ? 0 : 1);
        for (const QString& loss : losses) {
            const QString channel = loss.section(QLatin1Char(':'), 0, 0);
            // Each loss must match exactly one diff line for its channel.
            QVERIFY2(Lines(diff.out).filter(QRegularExpression(QStringLiteral("^%1 ").arg(channel))).size() == 1, qPrintable(loss));
        }
    }

    void csvImportFailures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");   // besides the reason, which every row has
        QTest::newRow("missing file") << QStringList{"import-csv", "@missing", "-o", "@out"} << QByteArray() << 1 << QString();
        // A frequency of 9 MHz is not usable, so the file has no row to import.
        QTest::newRow("no usable line") << QStringList{"import-csv", "@csv", "-o", "@out"} << QByteArray("Location,Frequency\n1,9\n") << 1 << QString();
        QTest::newRow("no Location column") << QStringList{"import-csv", "@csv", "-o", "@out"} << QByteArray("Frequency\n145\n") << 1 << QString();
        QTest::newRow("missing base") << QStringList{"import-csv", "@csv", "-o", "@out", "--base", "@missing"}
                                      << QByteArray("Location,Frequency\n1,145\n") << 1
                                      << "file error.\n@missing: No such file or directory\n";
        // A missing -o is a usage error, 2. Every other failure here is 1.
        QTest::newRow("no output") << QStringList{"import-csv", "@csv"} << QByteArray() << 2 << QString();
        // Read as the data files are: never waiting for a writer nor reading without end.
        QTest::newRow("from a FIFO") << QStringList{"import-csv", "@fifo", "-o", "@out"} << QByteArray() << 1 << QString();
        QTest::newRow("from an endless device") << QStringList{"import-csv", "/dev/zero", "-o", "@out"} << QByteArray() << 1 << QString();
        // Resizing fills the rest with zero bytes, taking the file one byte over 16 MiB.
        QTest::newRow("over 16 MB") << QStringList{"import-csv", "@large", "-o", "@out"} << QByteArray() << 1 << QString();
        // The import is told of only when the file holding it was written.
        QTest::newRow("output cannot be written") << QStringList{"import-csv", "@csv", "-o", "@nofolder"}
                                                  << QByteArray("Location,Frequency\n1,145\n") << 1 << "file error.\n@nofolder: ";
        QTest::newRow("export of a missing file") << QStringList{"export-csv", "@missing", "-o", "@out"} << QByteArray() << 1
                                                  << "file error.\n@missing: No such file or directory\n";
        QTest::newRow("export without output") << QStringList{"export-csv", "@csv"} << QByteArray() << 2 << QString();
    }

    void csvImportFailures()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, csv);
        QFETCH(int, exitCode);
        QFETCH(QString, says);
        const CliRunner cli;
        QFile file(cli.path("in.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csv);
        file.close();
        // A FIFO with no writer: any read that waited for data would never return.
        QCOMPARE(::mkfifo(QFile::encodeName(cli.path("pipe.csv")).constData(), 0600), 0);
        QFile large(cli.path("large.csv"));
        QVERIFY(large.open(QIODevice::WriteOnly));
        large.write("Location,Frequency\n1,145\n");
        QVERIFY(large.resize(16 * 1024 * 1024 + 1));
        large.close();
        // Every placeholder is swapped whichever row runs. Arguments without a placeholder, such
        // as /dev/zero, stay as they are.
        for (QString& arg : args) {
            if (arg == "@csv") arg = cli.path("in.csv");
            else if (arg == "@fifo") arg = cli.path("pipe.csv");
            else if (arg == "@large") arg = cli.path("large.csv");
            else if (arg == "@missing") arg = cli.path("missing");
            else if (arg == "@out") arg = cli.path("out.dat");
            else if (arg == "@nofolder") arg = cli.path("no/folder/out.dat");
        }
        says.replace("@missing", cli.path("missing")).replace("@nofolder", cli.path("no/folder/out.dat"));
        const CliRun run = cli(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(!run.err.isEmpty());
        QVERIFY2(QString::fromUtf8(run.err).contains(says), run.err.constData());
        // No failure may claim that channels were imported.
        QVERIFY(!run.err.contains("Channels imported"));
        // No row may leave out.dat behind, not even part of one.
        QVERIFY(!QFile::exists(cli.path("out.dat")));
    }

    void csvImportIntoBaseKeepsTheRest()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        const QStringList expected = WriteChangedCopy(cli);
        QFile csv(cli.path("in.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("Location,Frequency,Name\r\n150,145.500000,NEWCH\r\n151,999,X\r\n");
        csv.close();
        const CliRun run = cli({"import-csv", cli.path("in.csv"), "-o", cli.path("c.dat"), "--base", cli.path("b.dat")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("line 3: skipped: frequency 999 MHz"), run.err.constData());
        const CliRun diff = cli({"diff", cli.path("b.dat"), cli.path("c.dat")});
        // Importing into b.dat as the base keeps all of its contents, so the only difference is
        // the added channel 150.
        QCOMPARE(Lines(diff.out), QStringList{"150 added"});
    }

    void diffListsEachKindOfChange()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        const QStringList expected = WriteChangedCopy(cli);
        QVERIFY(!expected.isEmpty());

        const CliRun diff = cli({"diff", cli.path("a.dat"), cli.path("b.dat")});
        QCOMPARE(diff.exitCode, 1);
        QCOMPARE(Lines(diff.out), expected);

        const CliRun json = cli({"diff", "--json", cli.path("a.dat"), cli.path("b.dat")});
        QCOMPARE(json.exitCode, 1);
        const QJsonArray list = QJsonDocument::fromJson(json.out).array();
        QCOMPARE(list.size(), expected.size());
        QStringList kinds;
        for (const QJsonValue& entry : list)
            kinds << entry.toObject().value("kind").toString();
        // There are four entries: two channel changes, one setting and one bank.
        QCOMPARE(kinds.size(), 4);
        for (const char* kind : {"channel", "setting", "bank"})
            QVERIFY(kinds.contains(QLatin1String(kind)));
        // Entries come in the same order as the text lines, so index 2 is the Beep setting.
        const QJsonObject setting = list[2].toObject();
        QCOMPARE(setting.value("item").toString(), QStringLiteral("Beep"));
        QCOMPARE(setting.value("change").toString(), QStringLiteral("changed"));

        const CliRun same = cli({"diff", cli.path("a.dat"), cli.path("a.dat")});
        QCOMPARE(same.exitCode, 0);
        QVERIFY(same.out.isEmpty());
        const CliRun missing = cli({"diff", cli.path("a.dat"), cli.path("missing.dat")});
        // A file that cannot be read is exit 2, kept apart from the 1 that means "different".
        QCOMPARE(missing.exitCode, 2);
        QVERIFY(missing.err.contains(QString(cli.path("missing.dat") + ": No such file or directory\n").toUtf8()));
        // diff with only one file is a usage error.
        QCOMPARE(cli({"diff", cli.path("a.dat")}).exitCode, 2);
    }

    void verifyComparesTheRadioWithTheFile()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        // The demo radio starts with what a new data set writes.
        const CliRun same = cli({"verify", "--port", "demo", cli.path("a.dat")});
        QCOMPARE(same.exitCode, 0);
        // When radio and file match, the text says they match "exactly".
        QVERIFY(same.out.contains("exactly"));

        const QStringList expected = WriteChangedCopy(cli);
        const CliRun different = cli({"verify", "--port", "demo", cli.path("b.dat")});
        QCOMPARE(different.exitCode, 1);
        // The radio holds a.dat: from b.dat's view each change reads the other way round.
        const QStringList lines = Lines(different.out);
        QVERIFY2(lines.filter(QStringLiteral("Name: \"CALL\" -> ")).size() == 1, different.out.constData());
        // The channel b.dat removed is on the radio, so from b.dat's side it reads as added.
        QVERIFY2(lines.filter(QStringLiteral(" added")).size() >= 1, different.out.constData());
        QVERIFY2(lines.filter(QStringLiteral("Beep: ")).size() == 1, different.out.constData());
    }

    // "Could not compare" is not "different": exit 2, as diff does.
    void verifyThatCannotCompare_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no port") << QStringList{"verify", "@dat"};
        QTest::newRow("missing port") << QStringList{"verify", "--port", "/dev/nonexistent-port", "@dat"};
        QTest::newRow("damaged file") << QStringList{"verify", "--port", "demo", "@damaged"};
        QTest::newRow("missing file") << QStringList{"verify", "--port", "demo", "@missing"};
        QTest::newRow("silent radio") << QStringList{"verify", "--port", "@silent", "@dat"};
    }

    void verifyThatCannotCompare()
    {
        QFETCH(QStringList, args);
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        QFile damaged(cli.path("damaged.dat"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("QN-80K  not a data file");
        damaged.close();
        // Only the "silent radio" row starts a simulator. The optional keeps it alive, and its
        // port usable, until the test ends.
        std::optional<SimulatedRadio> radio;
        for (QString& arg : args) {
            if (arg == "@dat") arg = cli.path("a.dat");
            else if (arg == "@damaged") arg = cli.path("damaged.dat");
            else if (arg == "@missing") arg = cli.path("missing.dat");
            else if (arg == "@silent") arg = radio.emplace(QStringList{"silent:0"}).device();
        }
        const CliRun run = cli(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(run.out.isEmpty());
    }

    // The radio stays silent: each Retry the command line gives is one more attempt, and then
    // the read fails. It prints what happened, never a question nobody can answer.
    void retriesAgainstASilentRadio_data()
    {
        QTest::addColumn<QString>("retries");
        QTest::addColumn<int>("attempts");
        QTest::newRow("--retries 0") << "0" << 1;
        // Attempts are one plus the retries: the first try and then one per retry.
        QTest::newRow("--retries 2") << "2" << 3;
    }

    void retriesAgainstASilentRadio()
    {
        QFETCH(QString, retries);
        QFETCH(int, attempts);
        const CliRunner cli;
        const SimulatedRadio radio({"silent:0"});
        QVERIFY(!radio.device().isEmpty());
        const CliRun run = cli({"read", "--port", radio.device(), "-o", cli.path("r.dat"), "--retries", retries});
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = Lines(run.err);
        QCOMPARE(lines.filter(QStringLiteral("The radio did not answer.")).size(), attempts);
        QCOMPARE(lines.filter(QStringLiteral("Trying again.")).size(), attempts - 1);
        // With no one to answer, the output asks nothing, so no '?' appears anywhere.
        QVERIFY2(!run.err.contains('?'), run.err.constData());
        // A failed read leaves no output file.
        QVERIFY(!QFile::exists(cli.path("r.dat")));
    }

    void readAndWriteKeepImageBackups()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        QCOMPARE(cli({"read", "--port", "demo", "-o", cli.path("r.dat")}).exitCode, 0);
        QCOMPARE(cli({"write", "--port", "demo", cli.path("a.dat")}).exitCode, 0);
        const QStringList kept = Backups(cli);
        QCOMPARE(kept.size(), 2);
        // Each backup name holds the date, the time with milliseconds, and whether it came from a
        // read or a write.
        QCOMPARE(kept.filter(QRegularExpression("^zw7j-\\d{8}-\\d{6}-\\d{3}-read\\.img$")).size(), 1);
        QCOMPARE(kept.filter(QRegularExpression("^zw7j-\\d{8}-\\d{6}-\\d{3}-write\\.img$")).size(), 1);
        // A backup turns back into the data set that was read.
        const QString readImage = cli.backupFolder() + QLatin1Char('/') + kept.filter("-read").first();
        QCOMPARE(QFileInfo(readImage).size(), qint64(8528));
        // Decoding the read backup must give a set that diff finds identical to the one read
        // wrote.
        QCOMPARE(cli({"decode", readImage, "-o", cli.path("back.dat")}).exitCode, 0);
        QCOMPARE(cli({"diff", cli.path("r.dat"), cli.path("back.dat")}).exitCode, 0);

        QCOMPARE(cli({"read", "--port", "demo", "-o", cli.path("r2.dat"), "--no-backup"}).exitCode, 0);
        QCOMPARE(cli({"write", "--port", "demo", cli.path("a.dat"), "--no-backup"}).exitCode, 0);
        // --no-backup on both commands leaves the count at the two from before.
        QCOMPARE(Backups(cli).size(), 2);
    }

    void readSucceedsWhenNoBackupCanBeKept()
    {
        const CliRunner cli;
        QDir().mkpath(QFileInfo(cli.backupFolder()).path());
        // A plain file stands where the backup folder should be, so the folder cannot be made.
        QFile blocker(cli.backupFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const CliRun run = cli({"read", "--port", "demo", "-o", cli.path("r.dat")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(QFile::exists(cli.path("r.dat")));
        // The read still succeeds with exit 0, and a note mentioning the backup goes to standard
        // error.
        QVERIFY2(run.err.contains("backup"), run.err.constData());
    }

    void backupsAreListedAndRestoredByNumber()
    {
        const CliRunner cli;
        // Before any exchange the list is empty, and the person typing it hears where to look.
        const CliRun none = cli({"backups"});
        QCOMPARE(none.exitCode, 0);
        QVERIFY(none.out.isEmpty());
        QVERIFY2(none.err.contains("no backups yet in " + cli.backupFolder().toUtf8()), none.err.constData());
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        QCOMPARE(cli({"read", "--port", "demo", "-o", cli.path("r.dat")}).exitCode, 0);
        QCOMPARE(cli({"write", "--port", "demo", cli.path("a.dat")}).exitCode, 0);
        // One kept before identities were: listed, and restored as type code 0.
        QVERIFY(QFile::copy(cli.backupFolder() + QLatin1Char('/') + Backups(cli).filter("-read").first(),
            cli.backupFolder() + QStringLiteral("/zw7j-20200101-000000-000-read.img")));
        // A few bytes with a backup's name, to be listed as damaged.
        QFile damaged(cli.backupFolder() + QStringLiteral("/zw7j-20200101-000001-000-read.img"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("short");
        damaged.close();

        const CliRun listed = cli({"backups"});
        QCOMPARE(listed.exitCode, 0);
        const QStringList lines = Lines(listed.out);
        QCOMPARE(lines.size(), 4);
        // The test expects the newest first: the write is number 1 and the read number 2, while
        // the two older files follow.
        QVERIFY2(lines[0].startsWith("1\t") && lines[0].contains("\twrite\tQN-80K V100, type code 0\t"), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("2\t") && lines[1].contains("\tread\t"), qPrintable(lines[1]));
        const CliRun json = cli({"backups", "--json"});
        const QJsonArray entries = QJsonDocument::fromJson(json.out).array();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries[0].toObject()["number"].toInt(), 1);
        QCOMPARE(entries[0].toObject()["identity"].toObject()["model"].toString(), QStringLiteral("QN-80K"));
        const auto byFile = [&](const char* name) {
            for (const QJsonValue& entry : entries) {
                if (entry.toObject()["file"].toString().endsWith(QLatin1String(name)))
                    return entry.toObject();
            }
            return QJsonObject();
        };
        QVERIFY(byFile("000000-000-read.img")["identity"].isNull());
        QVERIFY(byFile("000000-000-read.img")["canOpen"].toBool());
        // The short file is listed but cannot be opened, and its problem starts with "damaged".
        QVERIFY(!byFile("000001-000-read.img")["canOpen"].toBool());
        QVERIFY(byFile("000001-000-read.img")["problem"].toString().startsWith("damaged"));
        // Both copied-in files have no known identity, and only the short one cannot be opened.
        QVERIFY(lines.filter("identity unknown").size() == 2 && lines.filter("cannot be opened: damaged").size() == 1);

        // Number 2 is the read: it restores to the data set the read made.
        QCOMPARE(cli({"backups", "restore", "2", "-o", cli.path("back.dat")}).exitCode, 0);
        QCOMPARE(cli({"diff", cli.path("r.dat"), cli.path("back.dat")}).exitCode, 0);
        const int damagedNumber = byFile("000001-000-read.img")["number"].toInt();
        const CliRun refused = cli({"backups", "restore", QByteArray::number(damagedNumber), "-o", cli.path("d.dat")});
        // Restoring a damaged backup fails with 1 and writes no output.
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("damaged"), refused.err.constData());
        QVERIFY(!QFile::exists(cli.path("d.dat")));
        // A number with no backup is a failure (1). A number that is not a number is a usage error
        // (2).
        QCOMPARE(cli({"backups", "restore", "9", "-o", cli.path("d.dat")}).exitCode, 1);
        QCOMPARE(cli({"backups", "restore", "x", "-o", cli.path("d.dat")}).exitCode, 2);
    }

    void failedExchangeNamesItsLog()
    {
        const CliRunner cli;
        // This simulator fault makes the read break off part way, as the messages checked below
        // show.
        SimulatedRadio radio({QStringLiteral("silent@block:0")});
        QVERIFY(!radio.device().isEmpty());
        const CliRun run = cli({"read", "--port", radio.device(), "-o", cli.path("r.dat"), "--log", cli.path("x.log")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("The log of this exchange is in " + cli.path("x.log").toUtf8()), run.err.constData());
        QVERIFY2(run.err.contains("The connection was lost part way"), run.err.constData());
        QFile log(cli.path("x.log"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("Outcome: failed"));
        // The log holds the same timeout three times.
        QCOMPARE(text.count("timeout: no answer taken within 300 ms of read request for block 1 at 0x0010"), 3);
        // The same log is kept beside the backups; --no-backup keeps none.
        QCOMPARE(QDir(cli.backupFolder() + "/logs").entryList(QDir::Files).size(), 1);
        QCOMPARE(cli({"read", "--port", "demo", "-o", cli.path("r.dat"), "--no-backup"}).exitCode, 0);
        // A read with --no-backup adds no log beside the backups.
        QCOMPARE(QDir(cli.backupFolder() + "/logs").entryList(QDir::Files).size(), 1);
    }

    // A block answer the program refuses still never puts the password in a log: the --log file,
    // the log kept beside the backups and standard error.
    void refusedAnswerKeepsThePasswordOutOfTheLogs()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        QCOMPARE(cli({"encode", cli.path("a.dat"), "-o", cli.path("a.img")}).exitCode, 0);
        QFile image(cli.path("a.img"));
        QVERIFY(image.open(QIODevice::ReadWrite));
        // Four ASCII digits are written into the encoded image that the simulator then serves. The
        // logs must never show these digits.
        QVERIFY(image.seek(0x2031));
        image.write("9876");
        image.close();
        for (const char* command : {"read", "verify"}) {
            // The kept logs are removed before each command, so each round must find exactly one.
            QDir(cli.backupFolder() + "/logs").removeRecursively();
            SimulatedRadio radio({QStringLiteral("wronglen@514")}, {QStringLiteral("--image"), cli.path("a.img")});
            QVERIFY(!radio.device().isEmpty());
            QStringList args{command, "--port", radio.device(), "--log", cli.path("x.log")};
            args << (QString::fromLatin1(command) == "read" ? QStringList{"-o", cli.path("r.dat")} : QStringList{cli.path("a.dat")});
            const CliRun run = cli(args);
            // The command may succeed or fail, but exit 2 would mean it never reached the exchange
            // being tested.
            QVERIFY2(run.exitCode != 2, run.err.constData());
            QStringList logs{cli.path("x.log")};
            for (const QFileInfo& kept : QDir(cli.backupFolder() + "/logs").entryInfoList(QDir::Files))
                logs << kept.filePath();
            QCOMPARE(logs.size(), 2);
            for (const QString& path : logs) {
                QFile log(path);
                QVERIFY(log.open(QIODevice::ReadOnly));
                const QByteArray text = log.readAll();
                QVERIFY2(text.contains("ignored: a block of the wrong length"), text.constData());
                // The digits must appear neither as text nor as the hex bytes of their ASCII
                // codes.
                QVERIFY2(!text.contains("39 38 37 36") && !text.contains("9876"), text.constData());
            }
            QVERIFY(!run.err.contains("39 38 37 36"));
        }
    }

    void doctorChecksThePort()
    {
        const CliRunner cli;
        SimulatedRadio radio({});
        const CliRun usable = cli({"doctor", "--port", radio.device()});
        QCOMPARE(usable.exitCode, 0);
        const QStringList lines = Lines(usable.out);
        // Every output line is either an "ok" line or a "note" line.
        QVERIFY2(lines.filter(QRegularExpression("^ok +")).size() == lines.size() - lines.filter(QRegularExpression("^note ")).size(),
            usable.out.constData());
        QVERIFY(lines.filter("opens at 9600 baud").size() == 1);

        QFile notSerial(cli.path("plain.txt"));
        QVERIFY(notSerial.open(QIODevice::WriteOnly));
        notSerial.close();
        const CliRun refused = cli({"doctor", "--port", cli.path("plain.txt")});
        QCOMPARE(refused.exitCode, 1);
        // For a plain file, the last line reports the problem and names the path as not a serial
        // device.
        QVERIFY2(Lines(refused.out).last().startsWith("problem  " + cli.path("plain.txt") + " is not a serial device"), refused.out.constData());
        const CliRun gone = cli({"doctor", "--port", cli.path("nothing-here")});
        QCOMPARE(gone.exitCode, 1);
        QVERIFY2(Lines(gone.out).last().contains("was not found"), gone.out.constData());
        // The demo port passes the doctor as well.
        QCOMPARE(cli({"doctor", "--port", "demo"}).exitCode, 0);
    }

    void commandsLeaveTheSettingsFileAlone()
    {
        const CliRunner cli;
        // A first run with a port that is not there: the window program would rewrite both keys.
        const QByteArray settings("[language]\r\nIsFirstRun=1\r\ncomPort=57\r\n");
        // The settings file sits under the runner's folder as language/mysetup.ini.
        QFile file(cli.path("language/mysetup.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings);
        file.close();
        const QList<QStringList> runs{
            {"new", "-o", cli.path("a.dat")},
            {"encode", cli.path("a.dat"), "-o", cli.path("a.img")},
            {"decode", cli.path("a.img"), "-o", cli.path("d.dat")},
            {"read", "--port", "demo", "-o", cli.path("r.dat"), "--no-backup"},
            {"write", "--port", "demo", cli.path("a.dat"), "--no-backup"},
            {"export-csv", cli.path("a.dat"), "-o", cli.path("a.csv")},
            {"import-csv", cli.path("a.csv"), "-o", cli.path("i.dat")},
            {"verify", "--port", "demo", cli.path("a.dat"), "--no-backup"},
        };
        // The bytes are compared after each command, so the keys, their order and the CRLF line
        // ends must all stay exactly as written.
        for (const QStringList& args : runs) {
            QCOMPARE(cli(args).exitCode, 0);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), settings);
            file.close();
        }
    }
};

QTEST_GUILESS_MAIN(TestCliExchange)
#include "tst_cliexchange.moc"
