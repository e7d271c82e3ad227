// zw7j-cli edit and sort as scripts use them: what they write and their exit status (0 every
// value stored as asked, 1 one was not and OUT is written, 2 usage and nothing written).

#include "support/CliRunner.h"
#include "support/TestChannels.h"

#include "files/DataFile.h"
#include "files/DataFileGuard.h"
#include "values/FixedText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <memory>
#include <thread>

using namespace zw7j;

namespace {

// Channels 1 (145), 2 "B" (146), 3 (100, broadcast) and the PMS limit L1 (144).
void WriteInput(const QString& path)
{
    DataCopy copy;
    // The model code is padded to 8 characters, the width the data file keeps it in.
    copy.header.ModelCode = PadFixedText(QStringLiteral("QN-80K"), 8);
    // Rows are appended in the order 2, 1, 3, 201, not by number. sortMovesBanksWithTheChannels
    // relies on show --json giving back this stored order. The output labels channel 201 as L1.
    for (const auto& [chNum, rx, name] : {std::tuple{2, 146.0, "B"}, {1, 145.0, "Z"}, {3, 100.0, ""}, {201, 144.0, ""}}) {
        ChannelRecord row = ChannelRow(chNum, rx);
        row.Name = PadFixedText(QString::fromLatin1(name), kNameWidth);
        // AppendRow gets the receive frequency a second time, separately from the row itself.
        copy.AppendRow(row, rx);
    }
    QVERIFY(WriteDataFile(path, copy));
}

QJsonObject Shown(const CliRunner& cli, const QString& path)
{
    // If the output is not JSON, fromJson gives a null document whose object() is empty, so any
    // lookup on it returns an empty value and the comparison fails.
    return QJsonDocument::fromJson(cli({"show", path, "--json"}).out).object();
}

QJsonObject RowOf(const QJsonObject& shown, int chNum)
{
    // Looks rows up by ChNum, not by position, because the stored order differs from number order.
    for (const QJsonValue& row : shown.value("Rows").toArray()) {
        if (row.toObject().value("ChNum").toInt() == chNum)
            return row.toObject();
    }
    // An empty object means no row has that number. sortLeavesABankSlotOfAnEmptyPlaceEmpty uses
    // that to show a place is empty.
    return {};
}

} // namespace

class TestCliEditSort : public QObject {
    Q_OBJECT
private slots:
    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("stderrHolds");

        // Field names and list values are matched without regard to case ("power", "12.5 khz").
        // The bank options take effect with exit 0, even when removing from a bank the channels
        // are not in.
        QTest::newRow("every value as asked") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1-2",
            "--set", "power=LOW", "--set", "Step=12.5 khz", "--add-to-bank", "3", "--remove-from-bank", "5"} << 0 << "";
        // Nothing was asked of an empty channel that could fail, but it is not passed over unseen.
        QTest::newRow("empty channels are named") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1-2,4-9,L2",
            "--set", "power=LOW"} << 0 << "Empty, so left as they were: 4-9, L2";
        // Channel 3 is a broadcast channel, so Power is skipped for it. The rest are stored, so
        // out.dat is written and the exit status is 1.
        QTest::newRow("broadcast channel has no power") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1-5",
            "--set", "Power=Low"} << 1 << "channel 3: Power skipped";
        // FreTx 180 is out of band for L1, so it is stored at the band's limit of 174, and the
        // report shows the value actually stored.
        QTest::newRow("limited to the band") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1,L1",
            "--set", "FreTx=180"} << 1 << "channel L1: FreTx stored as \"174.00000\"";
        // A letter outside plain ASCII is spelt as its plain letter, which counts as one value not
        // stored as asked.
        QTest::newRow("name spelt in plain letters") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1",
            "--set", QStringLiteral("Name=Z\u00FCrich")} << 1 << "channel 1: Name stored as \"Zurich\"";
        QTest::newRow("sort by name") << QStringList{"sort", "@in", "-o", "@out", "--by", "name"} << 0 << "";
        QTest::newRow("unknown field") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1", "--set", "Colour=red"}
            << 2 << "\"Colour\"";
        QTest::newRow("receive frequency") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1",
            "--set", "FreRx=145.5"} << 0 << "";
        // Values are checked before anything is written: a bad FreRx is a usage error with exit 2,
        // so no OUT file is made.
        QTest::newRow("receive frequency not a number") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1",
            "--set", "FreRx=low"} << 2 << "FreRx \"low\" is not a number of MHz";
        QTest::newRow("value not in its list") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1",
            "--set", "Power=Max"} << 2 << "\"Max\"";
        // Step accepts only the values the grid offers, so 6.25 KHz is refused.
        QTest::newRow("step the grid does not offer") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1",
            "--set", "Step=6.25 KHz"} << 2 << "\"6.25 KHz\"";
        // Offset "0,6" uses a comma as the decimal mark, which is not read as a number.
        QTest::newRow("offset not a number") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1",
            "--set", "Offset=0,6"} << 2 << "\"0,6\"";
        QTest::newRow("bad list") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1,2-x", "--set", "Power=Low"}
            << 2 << "\"2-x\"";
        // Banks are numbered 1-10, so 11 is refused.
        QTest::newRow("bank 11") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1", "--add-to-bank", "11"}
            << 2 << "\"11\"";
        QTest::newRow("nothing to set") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1"} << 2 << "edit needs";
        QTest::newRow("unreadable input") << QStringList{"edit", "@missing", "-o", "@out", "--channels", "1",
            "--set", "Power=Low"} << 2 << "file error.\n@missing: No such file or directory\n";
        QTest::newRow("output cannot be written") << QStringList{"edit", "@in", "-o", "@nofolder", "--channels", "1",
            "--set", "Power=Low"} << 2 << "file error.\n@nofolder: ";
        // sort follows the same rule as edit: an output that cannot be written is exit 2 with the
        // file error.
        QTest::newRow("sort output cannot be written") << QStringList{"sort", "@in", "-o", "@nofolder", "--by", "name"}
            << 2 << "file error.\n@nofolder: ";
        // What was typed is echoed, but never a character that would act on the terminal.
        QTest::newRow("control characters in a usage error") << QStringList{"edit", "@in", "-o", "@out", "--channels", "1",
            "--set", "Name\x1b[2J=A"} << 2 << "\"Name\\x1B[2J\"";
        // sort refuses a channel list that reaches into the PMS limits. The stderr text names L1.
        QTest::newRow("sort of PMS limits") << QStringList{"sort", "@in", "-o", "@out", "--by", "name", "--channels", "1-L1"}
            << 2 << "L1";
        QTest::newRow("sort by colour") << QStringList{"sort", "@in", "-o", "@out", "--by", "colour"} << 2 << "\"colour\"";
    }

    void exitStatus()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, stderrHolds);
        const CliRunner cli;
        WriteInput(cli.path("in.dat"));
        // "@missing" has no file, and "@nofolder" sits in a folder that does not exist, so writing
        // there fails.
        const QList<std::pair<QString, QString>> places{{"@in", cli.path("in.dat")}, {"@out", cli.path("out.dat")},
            {"@missing", cli.path("missing.dat")}, {"@nofolder", cli.path("no/folder/out.dat")}};
        for (const auto& [name, path] : places) {
            // The pattern is anchored, so only whole arguments equal to a placeholder are swapped.
            // The expected text is swapped with a plain replace, since placeholders appear inside
            // its sentences.
            args.replaceInStrings(QRegularExpression(QStringLiteral("^%1$").arg(name)), path);
            stderrHolds.replace(name, path);
        }
        const CliRun run = cli(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(QString::fromUtf8(run.err).contains(stderrHolds), run.err.constData());
        // No row may let an ESC byte reach standard error, including the one whose field name
        // holds one.
        QVERIFY(!run.err.contains('\x1b'));
        // out.dat exists exactly when the exit status is not 2. Exit 1 still writes what could be
        // stored.
        QCOMPARE(QFile::exists(cli.path("out.dat")), exitCode != 2);
        // A run with nothing to report prints nothing on standard error.
        if (exitCode == 0 && stderrHolds.isEmpty())
            QVERIFY(run.err.isEmpty());
    }

    // One wrong value is told in one line that names it and what is allowed; a command line that
    // lacks something still gets the usage.
    void aBadValueIsOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("line");
        QTest::newRow("not in the list") << QStringList{"--channels", "1", "--set", "Power=Max"}
            << "zw7j-cli: Power \"Max\" is not in its list (Low, Mid, High)\n";
        QTest::newRow("bank") << QStringList{"--channels", "1", "--add-to-bank", "11"}
            << "zw7j-cli: bank \"11\" is not a bank number 1-10\n";
        QTest::newRow("channel list") << QStringList{"--channels", "1,2-x", "--set", "Power=Low"}
            << "zw7j-cli: channel list entry \"2-x\": \"x\" is not a memory channel (1-200) or PMS label (L1-U10)\n";
    }
    void aBadValueIsOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, line);
        const CliRunner cli;
        WriteInput(cli.path("in.dat"));
        // A bad value is reported as exactly this one line, with no usage text, and nothing is
        // written.
        const CliRun run = cli(QStringList{"edit", cli.path("in.dat"), "-o", cli.path("out.dat")} + args);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromUtf8(run.err), line);
        QVERIFY(!QFile::exists(cli.path("out.dat")));

        // Leaving out the value to set is a different kind of mistake and does get the usage text.
        const CliRun incomplete = cli({"edit", cli.path("in.dat"), "-o", cli.path("out.dat"), "--channels", "1"});
        QCOMPARE(incomplete.exitCode, 2);
        QVERIFY(incomplete.err.contains("usage:"));
    }

    // Names come from files anyone may have made: show and diff write their control characters
    // out instead of letting them act on the terminal.
    void showAndDiffEscapeControlCharacters()
    {
        const CliRunner cli;
        WriteInput(cli.path("in.dat"));
        // An empty model string is passed to ReadDataFile. The copy is dereferenced without a
        // check because WriteInput just made the file.
        DataCopy copy = *ReadDataFile(cli.path("in.dat"), QString()).copy;
        // The name is padded with leftJustified to kNameWidth, and it carries the ESC sequence for
        // clearing the screen.
        copy.rows[copy.FindRow(2)].Name = QStringLiteral("B\x1b[2J").leftJustified(kNameWidth);
        QVERIFY(WriteDataFile(cli.path("odd.dat"), copy));

        const CliRun show = cli({"show", cli.path("odd.dat")});
        const CliRun diff = cli({"diff", cli.path("in.dat"), cli.path("odd.dat")});

        QCOMPARE(show.exitCode, 0);
        // diff exits 1 because the two files differ in that one name.
        QCOMPARE(diff.exitCode, 1);
        for (const CliRun* run : {&show, &diff}) {
            QVERIFY(!run->out.contains('\x1b'));
            // The ESC byte must show as the four characters \x1B, followed by the rest of the name
            // as it is.
            QVERIFY2(run->out.contains("B\\x1B[2J"), run->out.constData());
        }
    }

    void editStoresWhatTheGridWould()
    {
        const CliRunner cli;
        WriteInput(cli.path("in.dat"));
        QCOMPARE(cli({"edit", cli.path("in.dat"), "-o", cli.path("out.dat"), "--channels", "1-2", "--set", "Power=Low",
                     "--set", "Step=12.5 KHz", "--set", "DUP=Minus", "--add-to-bank", "3"}).exitCode, 0);
        const QJsonObject shown = Shown(cli, cli.path("out.dat"));
        for (int chNum : {1, 2}) {
            const QJsonObject row = RowOf(shown, chNum);
            // toInt(-1) makes a missing Power key fail the comparison instead of reading as 0. Low
            // is stored as 0, and DUP Minus as 1.
            QCOMPARE(row.value("Power").toInt(-1), 0);
            QCOMPARE(row.value("Step").toInt(), 4);     // its place in the full step list
            QCOMPARE(row.value("DUP").toInt(), 1);
        }
        QCOMPARE(RowOf(shown, 3).value("Power").toInt(-1), 0);  // untouched: not in the list
        // Banks is indexed from 0, so at(2) is bank 3. Its first two members are expected to be
        // channels 1 and 2, in that order.
        const QJsonArray bank3 = shown.value("Banks").toArray().at(2).toArray();
        QCOMPARE(bank3.at(0).toInt(), 1);
        QCOMPARE(bank3.at(1).toInt(), 2);
    }

    // The receive frequency by the grid's rule: a channel that is not split moves its transmit
    // frequency along, a split one keeps its own.
    void editMovesTheReceiveFrequencyAsTheGridDoes()
    {
        const CliRunner cli;
        WriteInput(cli.path("in.dat"));
        // This first edit makes channel 2 split: it receives on 146.0 and transmits on 146.6.
        QCOMPARE(cli({"edit", cli.path("in.dat"), "-o", cli.path("split.dat"), "--channels", "2", "--set", "FreTx=146.6"}).exitCode, 0);
        QCOMPARE(cli({"edit", cli.path("split.dat"), "-o", cli.path("out.dat"), "--channels", "1-2", "--set", "FreRx=145.5"}).exitCode, 0);
        const QJsonObject shown = Shown(cli, cli.path("out.dat"));
        // Channel 1 is not split, so setting FreRx to 145.5 carries FreTx along to 145.5. Channel
        // 2 keeps its 146.6.
        QCOMPARE(RowOf(shown, 1).value("FreRx").toDouble(), 145.5);
        QCOMPARE(RowOf(shown, 1).value("FreTx").toDouble(), 145.5);
        QCOMPARE(RowOf(shown, 2).value("FreRx").toDouble(), 145.5);
        QCOMPARE(RowOf(shown, 2).value("FreTx").toDouble(), 146.6);
    }

    void sortMovesBanksWithTheChannels()
    {
        const CliRunner cli;
        WriteInput(cli.path("in.dat"));
        // Channel 1 ("Z") is put into bank 2 before the sort.
        QCOMPARE(cli({"edit", cli.path("in.dat"), "-o", cli.path("banked.dat"), "--channels", "1",
                     "--add-to-bank", "2"}).exitCode, 0);
        QCOMPARE(cli({"sort", cli.path("banked.dat"), "-o", cli.path("out.dat"), "--by", "name"}).exitCode, 0);
        const QJsonObject shown = Shown(cli, cli.path("out.dat"));
        // Sorting by name moves "B" to channel 1 and "Z" to channel 2. Channel 3, which has no
        // name, stays at 3.
        QCOMPARE(RowOf(shown, 1).value("Name").toString().trimmed(), QStringLiteral("B"));
        QCOMPARE(RowOf(shown, 2).value("Name").toString().trimmed(), QStringLiteral("Z"));
        QCOMPARE(RowOf(shown, 3).value("FreRx").toDouble(), 100.0);
        // Bank 2 (index 1) now holds channel 2, because the bank entry followed "Z" to its new
        // number.
        QCOMPARE(shown.value("Banks").toArray().at(1).toArray().at(0).toInt(), 2);

        // Against the file before the sort, each move is one line; the bank followed its channel.
        const CliRun diff = cli({"diff", cli.path("banked.dat"), cli.path("out.dat")});
        QCOMPARE(diff.exitCode, 1);
        QCOMPARE(diff.out, QByteArray("channel 1 is now channel 2\nchannel 2 is now channel 1\n"));
        const CliRun json = cli({"diff", cli.path("banked.dat"), cli.path("out.dat"), "--json"});
        // movedTo is the new channel's label as a string, not a number.
        QCOMPARE(QJsonDocument::fromJson(json.out).array().at(0).toObject().value("movedTo").toString(), QStringLiteral("2"));

        // show lists the channels by number; show --json keeps the table's order, as stored
        // (WriteInput stores channel 2 first).
        QList<int> stored;
        for (const QJsonValue& row : Shown(cli, cli.path("banked.dat")).value("Rows").toArray())
            stored << row.toObject().value("ChNum").toInt();
        QCOMPARE(stored, (QList<int>{2, 1, 3, 201}));
        QStringList listed;
        const QString text = QString::fromUtf8(cli({"show", cli.path("banked.dat")}).out);
        // This takes the text after "Channels (" up to the first blank line. mid(2) skips the
        // table's two header lines, and the third space-separated field of each row is its label.
        const QString table = text.section(QStringLiteral("Channels ("), 1).section(QStringLiteral("\n\n"), 0, 0);
        for (const QString& line : table.split(QLatin1Char('\n')).mid(2))
            listed << line.section(QLatin1Char(' '), 2, 2);
        QCOMPARE(listed, (QStringList{"1", "2", "3", "L1"}));
    }

    // Two edits of one file at once each keep the other's change: the second waits for the
    // first's read–change–write and starts from what it wrote.
    void editsOfOneFileAtOnceKeepEveryChange()
    {
        const CliRunner cli;
        const QString path = cli.path("in.dat");
        // Several rounds make it more likely that the two edits truly overlap at least once.
        for (int round = 0; round < 8; ++round) {
            WriteInput(path);
            CliRun shift;
            CliRun bank;
            // Both edits write in place (-o is the input file). If either started from the file
            // before the other's write, one change would be lost.
            std::thread first([&] { shift = cli({"edit", path, "-o", path, "--channels", "1", "--set", "DUP=Minus"}); });
            std::thread second([&] { bank = cli({"edit", path, "-o", path, "--channels", "2", "--add-to-bank", "4"}); });
            first.join();
            second.join();
            QCOMPARE(shift.exitCode, 0);
            QCOMPARE(bank.exitCode, 0);
            const QJsonObject shown = Shown(cli, path);
            QCOMPARE(RowOf(shown, 1).value("DUP").toInt(), 1);
            // Bank 4 (index 3) must hold channel 2, while channel 1 keeps DUP 1 from the other
            // edit.
            QCOMPARE(shown.value("Banks").toArray().at(3).toArray().at(0).toInt(), 2);
        }
    }

    // A command waits while another holds the file, and reads the file that holder put in place.
    void editWaitsForTheFileHeldByAnotherAndKeepsItsChange()
    {
        const CliRunner cli;
        const QString path = cli.path("in.dat");
        WriteInput(path);
        // The test holds the file's guard itself, so the edit started below has to wait.
        auto holder = std::make_unique<DataFileGuard>(path);
        CliRun run;
        std::thread edit([&] { run = cli({"edit", path, "-o", path, "--channels", "1", "--set", "DUP=Minus"}); });
        // The half second gives the edit time to start and reach the point where it waits for the
        // guard.
        QThread::msleep(500);
        // The holder's own change, saved as the programs save (a new file renamed over the old).
        const DataFileRead read = ReadDataFile(path, QString());
        QVERIFY(read.copy);
        DataCopy changed = *read.copy;
        changed.rows[changed.FindRow(2)].Name = PadFixedText(QStringLiteral("HELD"), kNameWidth);
        QVERIFY(WriteDataFile(path, changed));
        // Releasing the guard lets the edit go on. It must read the file with HELD in it, not the
        // one from before it started waiting.
        holder.reset();
        edit.join();
        QCOMPARE(run.exitCode, 0);
        const QJsonObject shown = Shown(cli, path);
        // Both changes survive: the edit's DUP and the holder's name.
        QCOMPARE(RowOf(shown, 1).value("DUP").toInt(), 1);
        QCOMPARE(RowOf(shown, 2).value("Name").toString().trimmed(), QStringLiteral("HELD"));
    }

    // The radio can hold a bank bit of an empty place; sorting must not hand it to a channel.
    void sortLeavesABankSlotOfAnEmptyPlaceEmpty()
    {
        const CliRunner cli;
        DataCopy copy;
        copy.header.ModelCode = PadFixedText(QStringLiteral("QN-80K"), 8);
        // Channels 2, 5 and 9 are used, leaving gaps at 1, 3, 4 and the others.
        for (const auto& [chNum, rx] : {std::pair{2, 146.0}, {5, 145.0}, {9, 147.0}})
            copy.AppendRow(ChannelRow(chNum, rx), rx);
        // Bank 9 (index 8) gets channel 1, a place with no row.
        copy.header.Banks[8][0] = 1;
        QVERIFY(WriteDataFile(cli.path("in.dat"), copy));
        QCOMPARE(cli({"sort", cli.path("in.dat"), "-o", cli.path("out.dat"), "--by", "number"}).exitCode, 0);
        const QJsonObject shown = Shown(cli, cli.path("out.dat"));
        // Sorting by number packs the rows from 1 up, so the channel at 146.0 that was 2 becomes
        // 1.
        QCOMPARE(RowOf(shown, 1).value("FreRx").toDouble(), 146.0);
        const int banked = shown.value("Banks").toArray().at(8).toArray().at(0).toInt();
        // The bank slot must point past the three packed rows, at a number that has no row, and
        // not at the channel now at 1.
        QVERIFY(banked > 3);
        QVERIFY(RowOf(shown, banked).isEmpty());
        const CliRun checked = cli({"check", cli.path("out.dat")});
        // check reports the bank entry that points at an empty channel.
        QVERIFY2(checked.out.contains("Bank 9 holds channel"), checked.out.constData());
    }
};

QTEST_GUILESS_MAIN(TestCliEditSort)
#include "tst_clieditsort.moc"
