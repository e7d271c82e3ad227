// The check on the command line: its output and exit status, and the check in write and
// import-csv, as scripts use them.

#include "core/DataSet.h"
#include "core/RadioIdentity.h"
#include "files/DataFile.h"
#include "support/CliRunner.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace zw7j;

namespace {

// Splits output into lines and drops empty ones, so a trailing newline adds no entry. The tests
// count lines by pattern and compare that count with the JSON array's length, so a blank line
// would throw the totals off.
QStringList Lines(const QByteArray& text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// New's data set, changed by `plant` and saved as `name` in the runner's folder.
QString PlantedFile(const CliRunner& cli, const char* name, const std::function<void(DataCopy&)>& plant)
{
    // Every failed step returns an empty path, and callers turn that into a failed QVERIFY instead
    // of checking a file that is not there. The file starts as exactly what `new` writes, so the
    // planted changes are the only differences from a set that passes the check.
    const QString path = cli.path(name);
    if (cli({"new", "-o", path}).exitCode != 0)
        return QString();
    // The file `new` just wrote is read back with kSupportedModel. A null copy means it could not
    // be read as a data set, and the caller then sees an empty path.
    DataFileRead read = ReadDataFile(path, kSupportedModel);
    if (!read.copy)
        return QString();
    plant(*read.copy);
    QFile file(path);
    // Truncate makes the file hold only DataFileBytes' output, whatever length the file `new`
    // wrote had.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(DataFileBytes(*read.copy));
    return path;
}

// Gives the index in `rows` of the row with this channel number. The plants index `rows` with it
// directly, so each channel used (1 and 221 here) must be one that `new` makes.
int Row(DataCopy& copy, int chNum)
{
    return copy.FindRow(chNum);
}

// An error on channel 1 (a power level the radio lacks), an error in the settings (a CW ID with a
// small letter) and a warning on VFO-A-V (a frequency off the channel grid).
void PlantFaults(DataCopy& copy)
{
    copy.rows[Row(copy, 1)].Power = 5;
    copy.header.Options.CwId = QStringLiteral("ab    ");
    // Channel 221 is the row that the check's output labels VFO-A-V, as the expected lines below
    // show.
    copy.rows[Row(copy, 221)].FreRx = 145.12345;
}

void PlantWarning(DataCopy& copy)
{
    // This is only the off-grid frequency from PlantFaults, so the set has one warning and no
    // errors. Both the exit-0 test and the --strict write rely on that.
    copy.rows[Row(copy, 221)].FreRx = 145.12345;
}

} // namespace

class TestCliCheck : public QObject {
    Q_OBJECT

private slots:
    void newDataSetPassesTheCheck()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("new.dat")}).exitCode, 0);
        // Exit 0 says the check found no error. Warnings may still be printed, so only lines
        // starting with "error" and a tab fail the test.
        const CliRun checked = cli({"check", cli.path("new.dat")});
        QCOMPARE(checked.exitCode, 0);
        // The check's output is the failure message, so a failing run shows what the check
        // printed.
        QVERIFY2(Lines(checked.out).filter(QRegularExpression(QStringLiteral("^error\t"))).isEmpty(), checked.out.constData());
    }

    void plantedFaultsAreListedWithChannelAndField()
    {
        const CliRunner cli;
        const QString path = PlantedFile(cli, "faults.dat", PlantFaults);
        QVERIFY(!path.isEmpty());

        // Text findings are tab-separated: severity, channel label ("-" for a setting), field, and
        // then a message that quotes the value. Any error makes the exit status 1.
        const CliRun text = cli({"check", path});
        QCOMPARE(text.exitCode, 1);
        const QStringList lines = Lines(text.out);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^error\t1\tPower\t.*5"))).size(), 1);
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^error\t-\tCwId\t.*\"a\""))).size(), 1);
        // The dots are escaped so the pattern matches the literal frequency, not any character.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^warning\tVFO-A-V\tFreRx\t.*145\\.12345"))).size(), 1);

        const CliRun json = cli({"check", path, "--json"});
        QCOMPARE(json.exitCode, 1);
        const QJsonArray findings = QJsonDocument::fromJson(json.out).array();
        // One JSON object per text line, so both formats must report the same findings.
        QCOMPARE(findings.size(), lines.size());
        const QJsonObject first = findings.first().toObject();
        // QJsonObject::keys() comes back sorted, so this pins the exact set of five keys, not the
        // order they are written in.
        QCOMPARE(first.keys(), (QStringList{"channel", "field", "label", "message", "severity"}));
        // The test expects the channel 1 Power error to be the first finding.
        QCOMPARE(first.value("severity").toString(), QStringLiteral("error"));
        QCOMPARE(first.value("channel").toInt(), 1);
        QCOMPARE(first.value("label").toString(), QStringLiteral("1"));
        QCOMPARE(first.value("field").toString(), QStringLiteral("Power"));
        // VFO-A-V is looked up by its label. Its channel is 221 while its label is not a number,
        // which is why channel and label are separate keys.
        const auto vfo = std::find_if(findings.begin(), findings.end(),
            [](const QJsonValue& f) { return f.toObject().value("label") == QStringLiteral("VFO-A-V"); });
        QVERIFY(vfo != findings.end());
        QCOMPARE(vfo->toObject().value("channel").toInt(), 221);
        const auto setting = std::find_if(findings.begin(), findings.end(),
            [](const QJsonValue& f) { return f.toObject().value("field") == QStringLiteral("CwId"); });
        QVERIFY(setting != findings.end());
        // A settings finding has null channel and label in JSON, where the text form prints "-".
        QVERIFY(setting->toObject().value("channel").isNull());
        QVERIFY(setting->toObject().value("label").isNull());
    }

    void warningsAloneExitZero()
    {
        const CliRunner cli;
        const QString path = PlantedFile(cli, "warning.dat", PlantWarning);
        QVERIFY(!path.isEmpty());
        const CliRun checked = cli({"check", path});
        // Warnings alone keep the exit status at 0, so a script can tell them apart from errors.
        QCOMPARE(checked.exitCode, 0);
        // The warning is the only finding, so it must be the first thing on standard output.
        QVERIFY(checked.out.startsWith("warning\tVFO-A-V\tFreRx\t"));
    }

    void usageAndUnreadableFiles_data()
    {
        QTest::addColumn<QStringList>("args");
        // Each "@name" is swapped below for a file in the runner's folder. "a" is a valid set, so
        // "two files" and "unknown option" fail on the command line alone.
        QTest::newRow("no file") << QStringList{"check"};
        QTest::newRow("two files") << QStringList{"check", "@a", "@a"};
        QTest::newRow("unknown option") << QStringList{"check", "@a", "--yaml"};
        QTest::newRow("missing file") << QStringList{"check", "@missing"};
        QTest::newRow("not a data file") << QStringList{"check", "@garbage"};
    }

    void usageAndUnreadableFiles()
    {
        QFETCH(QStringList, args);
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a")}).exitCode, 0);
        QFile garbage(cli.path("garbage"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The bytes are not a data file, so "not a data file" fails on reading the file, not on
        // its arguments.
        garbage.write("not a data set");
        garbage.close();
        for (QString& arg : args) {
            if (arg.startsWith(QLatin1Char('@')))
                arg = cli.path(qPrintable(arg.mid(1)));
        }
        const CliRun run = cli(args);
        // Usage errors and unreadable files both give 2, which is kept apart from the 1 that means
        // findings.
        QCOMPARE(run.exitCode, 2);
        // Standard output stays empty, so a script parsing it never gets partial findings.
        QVERIFY(run.out.isEmpty());
    }

    void writeShowsTheFindingsAndStrictRefusesErrors()
    {
        const CliRunner cli;
        const QString path = PlantedFile(cli, "faults.dat", PlantFaults);
        QVERIFY(!path.isEmpty());

        const CliRun strict = cli({"write", "--port", "demo", path, "--strict"});
        QCOMPARE(strict.exitCode, 1);
        // With --write, findings go to standard error, not standard output as with check, followed
        // by a summary that counts the two planted errors.
        QVERIFY(strict.err.contains("error\t1\tPower\t"));
        QVERIFY(strict.err.contains("Nothing was written: the check found 2 errors, "));
        // An empty backup folder shows that --strict stopped the command before any exchange with
        // the radio.
        QVERIFY(QDir(cli.backupFolder()).isEmpty());   // no exchange took place

        // Without --strict the findings are shown and the write goes on, as it does with
        // --strict when there are warnings only.
        const CliRun plain = cli({"write", "--port", "demo", path, "--no-backup"});
        QCOMPARE(plain.exitCode, 0);
        // Without --strict the same findings are still printed before the write goes on with exit
        // 0.
        QVERIFY(plain.err.contains("error\t1\tPower\t"));
        const QString warned = PlantedFile(cli, "warning.dat", PlantWarning);
        // --strict refuses only on errors: this set has just the warning, so the write succeeds
        // and the warning is still shown.
        const CliRun warnedStrict = cli({"write", "--strict", "--port", "demo", warned, "--no-backup"});
        QCOMPARE(warnedStrict.exitCode, 0);
        QVERIFY(warnedStrict.err.contains("warning\tVFO-A-V\tFreRx\t"));
    }

    // A value the radio cannot take (a hand-edited or foreign file): the encoder's own message,
    // then which channel or setting, field and value, and nothing reaches the radio.
    void valueTheRadioCannotTakeIsNamed_data()
    {
        // Each row carries a function that plants one out-of-range value, the encoder's message,
        // and the sentence naming where the value is and what it is.
        QTest::addColumn<std::function<void(DataCopy&)>>("plant");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("named");
        // DUP and DeCDCSS are channel fields and give the channel message. Beep is a function
        // setting and gives the option message.
        QTest::newRow("DUP 7") << std::function<void(DataCopy&)>([](DataCopy& c) { c.rows[Row(c, 1)].DUP = 7; })
                               << "SetCommDataByFrequencyError" << "Channel 1: the file holds DUP = 7, a value the radio cannot take.";
        QTest::newRow("DeCDCSS -3") << std::function<void(DataCopy&)>([](DataCopy& c) { c.rows[Row(c, 2)].DeCDCSS = -3; })
                                    << "SetCommDataByFrequencyError" << "Channel 2: the file holds DeCDCSS = -3, a value the radio cannot take.";
        QTest::newRow("Beep 300") << std::function<void(DataCopy&)>([](DataCopy& c) { c.header.Options.Beep = 300; })
                                  << "SetCommDataByOptionError" << "The function settings: the file holds Beep = 300, a value the radio cannot take.";
    }

    void valueTheRadioCannotTakeIsNamed()
    {
        QFETCH(std::function<void(DataCopy&)>, plant);
        QFETCH(QString, message);
        QFETCH(QString, named);
        const CliRunner cli;
        const QString path = PlantedFile(cli, "refused.dat", plant);
        QVERIFY(!path.isEmpty());
        // The window shows the two in one message box; standard error has them on one line, as
        // every message of two lines.
        const QByteArray told = (message + QLatin1Char(' ') + named + QLatin1Char('\n')).toUtf8();

        const CliRun write = cli({"write", "--port", "demo", path, "--no-backup"});
        // write exits 1, and the failure line must directly follow the two-part message.
        QCOMPARE(write.exitCode, 1);
        QVERIFY2(write.err.contains(told + "Writing data to the radio failed."), write.err.constData());
        const CliRun verify = cli({"verify", "--port", "demo", path, "--no-backup"});
        // verify exits 2 because it could not build the image to compare, not because it found a
        // difference.
        QCOMPARE(verify.exitCode, 2);
        QVERIFY2(verify.err.contains(told), verify.err.constData());
        const CliRun encode = cli({"encode", path, "-o", cli.path("refused.img")});
        // encode fails with 1 and must leave no partial image behind.
        QCOMPARE(encode.exitCode, 1);
        QVERIFY2(encode.err.contains(told), encode.err.constData());
        QVERIFY(!QFile::exists(cli.path("refused.img")));
    }

    void importCsvEndsWithTheCheckSummary()
    {
        const CliRunner cli;
        QFile csv(cli.path("in.csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // One row at location 5 with a frequency, and only the Location and Frequency columns.
        csv.write("Location,Frequency\n5,145.500\n");
        csv.close();
        const CliRun imported = cli({"import-csv", cli.path("in.csv"), "-o", cli.path("out.dat")});
        QCOMPARE(imported.exitCode, 0);
        // The last standard-error line is the check summary, which reports zero errors for this
        // import.
        QVERIFY2(Lines(imported.err).last().startsWith("Check: 0 errors, "), imported.err.constData());
    }
};

QTEST_GUILESS_MAIN(TestCliCheck)
#include "tst_clicheck.moc"
