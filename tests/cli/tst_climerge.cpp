// Bringing lists together on the command line: merge and import-csv with their choices, the CSV
// Banks column, and show --json read back by import-json byte for byte.

#include "core/BankOps.h"
#include "files/DataFile.h"
#include "support/CliRunner.h"
#include "support/TestChannels.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <limits>
#include <tuple>

using namespace zw7j;

namespace {

// Splits command output into lines and drops empty ones, so a trailing newline adds no entry to a
// QStringList comparison.
QStringList Lines(const QByteArray& text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An unopenable file reads as a marker text instead of empty bytes, so it shows up in the failure
// message and never equals an empty file.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes)
{
    // QVERIFY in a void helper only returns from this helper; the calling test goes on and fails
    // later, when the file it expected is read.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

DataCopy Read(const QString& path)
{
    // A file that cannot be read or is refused gives a default DataCopy, so callers always get a
    // value to compare.
    const DataFileRead read = ReadDataFile(path, QString());
    return read.copy.value_or(DataCopy{});
}

// A data set with every field at its extremes: 232 rows, whole numbers at both ends of 16 bits,
// doubles that print long or tiny, texts of every Latin-1 kind, full banks.
DataCopy Extremes(const DataCopy& start)
{
    DataCopy copy = start;
    // RowCount goes back to 0 so AppendRow builds the table afresh, while the header keeps the
    // start's settings and banks until they are overwritten below.
    copy.header.RowCount = 0;
    const std::array<double, 6> doubles{0.1 + 0.2, 145.525000000001, 1e-300, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::max()};
    // Rows are appended from kMaxChannels down to 1, so the round trip also meets a table that is
    // not in channel order.
    for (int n = kMaxChannels; n >= 1; --n) {
        // The doubles cycle with n: for n = 232 the receive frequency is doubles[232 % 6] =
        // denorm_min, the offset is -doubles[5] = max, and the transmit frequency is doubles[0] =
        // 0.1 + 0.2.
        ChannelRecord row = ChannelRow(n, doubles[n % doubles.size()]);
        // Odd channel numbers get the int16 minimum in every listed field and in the reserved
        // words; even numbers get the maximum.
        const int16_t end = n % 2 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int16_t>::max();
        for (int16_t* field : {&row.InUse, &row.Scan, &row.Power, &row.EnCTCSS, &row.DeCTCSS, &row.EnCDCSS, &row.DeCDCSS,
                 &row.OffsetMode, &row.DUP, &row.WN, &row.Step, &row.SQLType})
            *field = end;
        row.Offset = -doubles[(n + 1) % doubles.size()];
        // Channels not divisible by 3 get a name with a quote, a backslash, Latin-1 letters, a tab
        // and a control character, which the JSON writer must escape and the reader restore
        // exactly.
        row.Name = n % 3 ? QStringLiteral("\"\\\u00FF\u00E9 \t\u0001~") : QStringLiteral("ab");
        row.Reserved.fill(end);
        copy.AppendRow(row, doubles[(n + 2) % doubles.size()]);
    }
    OptionSettings& options = copy.header.Options;
    // Every field in the three option field lists is set to the int16 minimum.
    for (const auto& fields : {std::vector<OptionField>(kOptionFieldsBeforeCwId.begin(), kOptionFieldsBeforeCwId.end()),
             std::vector<OptionField>(kOptionFieldsBeforePassword.begin(), kOptionFieldsBeforePassword.end()),
             std::vector<OptionField>(kOptionFieldsAfterDtmf.begin(), kOptionFieldsAfterDtmf.end())}) {
        for (const OptionField& field : fields)
            options.*field.member = std::numeric_limits<int16_t>::min();
    }
    // The P channels cover -1, 0 and both int16 ends.
    options.PChannel = {-1, 0, 32767, -32768};
    options.CwId = QStringLiteral("\u00C4\u00D6\"\\x ");
    options.Password = QStringLiteral("\u00A0\u00FF12");
    options.DtmfMemories[0] = QStringLiteral("0123456789ABCD*#");
    options.Reserved.fill(std::numeric_limits<int16_t>::max());
    // Every slot of every bank is set to the int16 minimum.
    for (auto& bank : copy.header.Banks)
        bank.fill(std::numeric_limits<int16_t>::min());
    return copy;
}

// The init template's JSON with one change made by `edit`.
template <typename Edit>
QByteArray EditedJson(const QByteArray& json, Edit edit)
{
    QJsonObject top = QJsonDocument::fromJson(json).object();
    edit(top);
    // The compact output has a different layout from show's own text, so the duplicate-key cases
    // edit the raw text instead of going through this.
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

// Sets key in Rows[index], or removes it when value is undefined. Qt's JSON containers are values,
// so the row and then the array must be written back for the change to reach top.
void SetInRow(QJsonObject& top, int index, const QString& key, const QJsonValue& value)
{
    QJsonArray rows = top[QStringLiteral("Rows")].toArray();
    QJsonObject row = rows[index].toObject();
    if (value.isUndefined())
        row.remove(key);
    else
        row[key] = value;
    rows[index] = row;
    top[QStringLiteral("Rows")] = rows;
}

} // namespace

class TestCliMerge : public QObject {
    Q_OBJECT

private slots:
    void mergeBringsChannelsOfAnotherFile()
    {
        // Each CliRunner gives its own paths, so files from one test do not leak into another.
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        DataCopy other = Read(cli.path("a.dat"));
        other.header.RowCount = 0;
        other.header.Banks = {};
        other.AppendRow(ChannelRow(1, 145.5), 145.5);      // on the air as the template's channel 1
        other.AppendRow(ChannelRow(7, 146.52), 146.52);
        other.AppendRow(ChannelRow(8, 147.0), 147.0);
        AddToBank(other.header.Banks, 8, 6);
        QVERIFY(WriteDataFile(cli.path("b.dat"), other));

        // With --skip-duplicates channel 1 is left out, free mode from 150 puts channels 7 and 8
        // at 150 and 151, and with --banks source bank 6, which held 8, now holds 151, as the diff
        // shows.
        const CliRun run = cli({"merge", cli.path("a.dat"), cli.path("b.dat"), "-o", cli.path("c.dat"), "--mode", "free",
            "--from", "150", "--skip-duplicates", "--banks", "source"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("Channels merged: 2 (0 replaced). Left out as duplicates: 1."), run.err.constData());
        const CliRun diff = cli({"diff", cli.path("a.dat"), cli.path("c.dat")});
        QCOMPARE(Lines(diff.out), QStringList({"150 added", "151 added", "Bank 6: 151 added"}));

        // Refused whole: nothing written, and the message says how many places are missing.
        const CliRun refused = cli({"merge", cli.path("a.dat"), cli.path("b.dat"), "-o", cli.path("d.dat"), "--mode", "free", "--from", "200"});
        // Without --skip-duplicates all three channels need places from 200. A refusal gives exit
        // code 1, unlike the usage errors of mergeOptionsThatAreWrong, which give 2.
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains("2 places are missing"), refused.err.constData());
        QVERIFY(!QFile::exists(cli.path("d.dat")));
    }

    // Into free places every line is a channel of its own: lines that share a Location each take
    // the next free place, and none is said to replace another.
    void freePlacesTakeEveryLineWhateverItsLocation()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        // All three lines share Location 1.
        Write(cli.path("in.csv"), "Location,Name,Frequency\n1,ONE,145.5\n1,TWO,145.6\n1,THREE,145.7\n");
        const CliRun run = cli({"import-csv", cli.path("in.csv"), "--base", cli.path("a.dat"), "-o", cli.path("b.dat"),
            "--mode", "free", "--from", "181"});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(run.err.contains("Channels imported: 3."), run.err.constData());
        QVERIFY2(!run.err.contains("replaces"), run.err.constData());
        // Only the diff lines for added places are kept; the first word of each is the channel
        // number.
        const QStringList added = Lines(cli({"diff", cli.path("a.dat"), cli.path("b.dat")}).out).filter(QStringLiteral(" added"));
        QCOMPARE(added.size(), 3);
        // Only the first added place is checked against --from.
        QVERIFY2(added.first().section(QLatin1Char(' '), 0, 0).toInt() >= 181, qPrintable(added.join(QLatin1Char('|'))));
        const QJsonArray rows = QJsonDocument::fromJson(cli({"show", cli.path("b.dat"), "--json"}).out).object().value("Rows").toArray();
        QStringList names;
        // Names are gathered in the order the diff lists the added places, so they must come out
        // in the order of the CSV lines.
        for (const QString& line : added) {
            const int chNum = line.section(QLatin1Char(' '), 0, 0).toInt();
            for (const QJsonValue& row : rows) {
                if (row.toObject().value("ChNum").toInt() == chNum)
                    names << row.toObject().value("Name").toString().trimmed();
            }
        }
        QCOMPARE(names, (QStringList{"ONE", "TWO", "THREE"}));
    }

    // Each row is a usage error that must end with exit code 2 and write no output file.
    void mergeOptionsThatAreWrong_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("unknown mode") << QStringList{"--mode", "append"};
        QTest::newRow("from without free") << QStringList{"--from", "5"};
        QTest::newRow("from 201") << QStringList{"--mode", "free", "--from", "201"};
        QTest::newRow("bank 11") << QStringList{"--banks", "11"};
        QTest::newRow("banks twice") << QStringList{"--banks", "none", "--banks", "none"};
        QTest::newRow("banks without value") << QStringList{"--banks"};
        QTest::newRow("one file") << QStringList{};
    }

    void mergeOptionsThatAreWrong()
    {
        QFETCH(QStringList, options);
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        QStringList args{"merge", cli.path("a.dat"), "-o", cli.path("c.dat")};
        // A second copy of a.dat is inserted as the second input only when options are given, so
        // the "one file" row runs merge with a single input.
        if (!options.isEmpty())
            args.insert(2, cli.path("a.dat"));
        const CliRun run = cli(args + options);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(!QFile::exists(cli.path("c.dat")));
    }

    // The Banks column goes out with --banks and comes back with --banks source; without it the
    // export stays the community layout and source banks are refused.
    void banksColumnRoundTrip()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        // Channels 1 and 2 go into bank 7, so b.dat's banks differ from a.dat's, which the later
        // loop relies on.
        QCOMPARE(cli({"edit", cli.path("a.dat"), "-o", cli.path("b.dat"), "--channels", "1-2", "--add-to-bank", "7"}).exitCode, 0);
        QCOMPARE(cli({"export-csv", cli.path("b.dat"), "-o", cli.path("plain.csv")}).exitCode, 0);
        QCOMPARE(cli({"export-csv", cli.path("b.dat"), "-o", cli.path("banks.csv"), "--banks"}).exitCode, 0);
        const QByteArray plain = Bytes(cli.path("plain.csv"));
        const QByteArray banks = Bytes(cli.path("banks.csv"));
        QVERIFY(!plain.contains("Banks"));
        // The Banks export must begin with the plain header line plus ",Banks", keeping the CRLF
        // line ends.
        QVERIFY(banks.startsWith(plain.left(plain.indexOf('\r')) + ",Banks\r\n"));
        QVERIFY2(banks.contains(",1 7\r\n"), banks.constData());

        QCOMPARE(cli({"import-csv", cli.path("banks.csv"), "-o", cli.path("c.dat"), "--banks", "source"}).exitCode, 0);
        // Importing the Banks column with --banks source must rebuild the bank table of b.dat
        // exactly.
        QCOMPARE(Read(cli.path("c.dat")).header.Banks, Read(cli.path("b.dat")).header.Banks);

        // plain.csv has no Banks column, so --banks source has nothing to take and the import is
        // refused with exit code 1.
        const CliRun refused = cli({"import-csv", cli.path("plain.csv"), "-o", cli.path("d.dat"), "--banks", "source"});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(!QFile::exists(cli.path("d.dat")));

        // Without a choice the Banks column is taken, unless --banks says otherwise; a file
        // without the column leaves the banks of the places as they are.
        const DataCopy banked = Read(cli.path("b.dat"));
        const DataCopy unbanked = Read(cli.path("a.dat"));
        QVERIFY(banked.header.Banks != unbanked.header.Banks);
        // Each case gives the CSV, the --banks value (empty meaning no option) and the data set
        // whose banks the result must match.
        for (const auto& [csv, option, expected] : {std::tuple{"banks.csv", "", &banked}, {"banks.csv", "target", &unbanked},
                 {"plain.csv", "", &unbanked}}) {
            // The output name joins CSV and option, for example "banks.csv-target.dat", so the
            // three cases write separate files.
            const QString out = cli.path(qPrintable(QStringLiteral("%1-%2.dat").arg(QLatin1String(csv), QLatin1String(option))));
            QStringList args{"import-csv", cli.path(csv), "-o", out};
            // An empty C string means no --banks option is passed.
            if (*option)
                args << "--banks" << option;
            QCOMPARE(cli(args).exitCode, 0);
            QVERIFY2(Read(out).header.Banks == expected->header.Banks, qPrintable(args.join(' ')));
        }
    }

    // show --json on the template and on the Extremes set must give JSON that import-json turns
    // back into the same file bytes.
    void jsonReadsBackByteForByte()
    {
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        QVERIFY(WriteDataFile(cli.path("x.dat"), Extremes(Read(cli.path("a.dat")))));
        for (const char* name : {"a", "x"}) {
            const QString dat = cli.path(name) + QStringLiteral(".dat");
            const CliRun shown = cli({"show", dat, "--json"});
            QCOMPARE(shown.exitCode, 0);
            Write(cli.path("in.json"), shown.out);
            const CliRun run = cli({"import-json", cli.path("in.json"), "-o", cli.path("back.dat")});
            QVERIFY2(run.exitCode == 0, run.err.constData());
            QVERIFY2(run.err.contains("Check: "), run.err.constData());
            const QByteArray back = Bytes(cli.path("back.dat")), original = Bytes(dat);
            // at stops at the first differing byte or at the shorter length; it is used only to
            // word the failure message.
            qsizetype at = 0;
            while (at < std::min(back.size(), original.size()) && back[at] == original[at])
                ++at;
            QVERIFY2(back == original, qPrintable(QStringLiteral("%1 differs from byte %2 of %3").arg(QLatin1String(name)).arg(at).arg(original.size())));
        }
    }

    void jsonRefusals_data()
    {
        QTest::addColumn<QByteArray>("json");    // empty: made from the template's by `edit`
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("says");
        QTest::newRow("channel number") << QByteArray() << 0 << "Rows[12].ChNum: 999 is not a channel number";
        QTest::newRow("channel twice") << QByteArray() << 1 << "Rows[12].ChNum: channel 1 is given twice";
        QTest::newRow("missing key") << QByteArray() << 2 << "Options.Beep: the key is missing";
        QTest::newRow("mistyped key") << QByteArray() << 3 << "Rows[0].Nmae: not a key";
        QTest::newRow("text for a number") << QByteArray() << 4 << "Rows[0].FreRx: \"145\" is not a finite number";
        QTest::newRow("half a choice") << QByteArray() << 5 << "Rows[0].Power: 1.5 is not a whole number";
        QTest::newRow("name too long") << QByteArray() << 6 << "Rows[0].Name: \"ABCDEFGHI\" is longer than 8 characters";
        QTest::newRow("name not Latin-1") << QByteArray() << 7 << "Rows[0].Name: \"\u20AC\" holds \u20AC, which is not a Latin-1";
        QTest::newRow("nine banks") << QByteArray() << 8 << "Banks: has 9 entries, not 10";
        // The JSON reader itself takes no number beyond the doubles.
        QTest::newRow("not finite") << QByteArray() << 9 << "the text is not JSON: illegal number";
        // The one row with its own text and no edit: a document cut off after its first key.
        QTest::newRow("not JSON") << QByteArray("{\"ModelCode\":") << -1 << "the text is not JSON";
        QTest::newRow("another model") << QByteArray() << 10 << "ModelCode: \"XY-1\" is not the model QN-80K";
        // The parser would take the last of two keys silently.
        QTest::newRow("Rows twice") << QByteArray() << 11 << "Rows appears twice";
        QTest::newRow("Password twice") << QByteArray() << 12 << "Options.Password appears twice";
        QTest::newRow("FreRx twice in a row") << QByteArray() << 13 << "Rows[0].FreRx appears twice";
        QTest::newRow("Banks twice") << QByteArray() << 14 << "Banks appears twice";
        QTest::newRow("one key spelt two ways") << QByteArray() << 15 << "Options.Beep appears twice";
    }

    void jsonRefusals()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, edit);
        QFETCH(QString, says);
        const CliRunner cli;
        QCOMPARE(cli({"new", "-o", cli.path("a.dat")}).exitCode, 0);
        const QByteArray shown = cli({"show", cli.path("a.dat"), "--json"}).out;
        // row(...) makes an edit that sets, or removes if undefined, one key of one row of the
        // template's JSON.
        const auto row = [](int index, const char* key, const QJsonValue& value) {
            return [=](QJsonObject& top) { SetInRow(top, index, QLatin1String(key), value); };
        };
        switch (edit) {
        case 0: json = EditedJson(shown, row(12, "ChNum", 999)); break;
        case 1: json = EditedJson(shown, row(12, "ChNum", 1)); break;
        case 2: json = EditedJson(shown, [](QJsonObject& top) {
            QJsonObject options = top[QStringLiteral("Options")].toObject();
            options.remove(QStringLiteral("Beep"));
            top[QStringLiteral("Options")] = options;
        }); break;
        case 3: json = EditedJson(shown, row(0, "Nmae", QStringLiteral("X"))); break;
        case 4: json = EditedJson(shown, row(0, "FreRx", QStringLiteral("145"))); break;
        case 5: json = EditedJson(shown, row(0, "Power", 1.5)); break;
        case 6: json = EditedJson(shown, row(0, "Name", QStringLiteral("ABCDEFGHI"))); break;
        case 7: json = EditedJson(shown, row(0, "Name", QStringLiteral("\u20AC"))); break;
        case 8: json = EditedJson(shown, [](QJsonObject& top) {
            QJsonArray banks = top[QStringLiteral("Banks")].toArray();
            banks.removeLast();
            top[QStringLiteral("Banks")] = banks;
        }); break;
        // QJsonValue holds only finite doubles, so the out-of-range literal is put into the text
        // after serialising.
        case 9: json = EditedJson(shown, row(0, "FreRx", 12345.0)).replace("12345", "1e999"); break;
        case 10: json = EditedJson(shown, [](QJsonObject& top) { top[QStringLiteral("ModelCode")] = QStringLiteral("XY-1"); }); break;
        // Dropping show's final brace appends a second top-level key to the raw text;
        // reserialising through QJsonObject would keep only one.
        case 11: json = QByteArray(shown.trimmed()).chopped(1) + ",\"Rows\":[]}"; break;
        case 12: json = QByteArray(shown).replace("\"Password\":", "\"Password\":\"1234\",\"Password\":"); break;
        // Only the first FreRx key, in the first row as the expected message says, gets a
        // duplicate put before it.
        case 13: json = QByteArray(shown).replace(shown.indexOf("\"FreRx\":"), 8, "\"FreRx\":1,\"FreRx\":"); break;
        case 14: json = QByteArray(shown.trimmed()).chopped(1) + ",\"Banks\":[]}"; break;
        case 15: json = QByteArray(shown).replace("\"Beep\":", "\"Be\\u0065p\":1,\"Beep\":"); break;
        default: break;
        }
        Write(cli.path("in.json"), json);
        const CliRun run = cli({"import-json", cli.path("in.json"), "-o", cli.path("out.dat")});
        // Each refusal must give exit code 1 and an error starting with the expected path and
        // reason, and must write no output file.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(QString::fromUtf8(run.err).startsWith(says), run.err.constData());
        QVERIFY(!QFile::exists(cli.path("out.dat")));
    }
};

QTEST_GUILESS_MAIN(TestCliMerge)
#include "tst_climerge.moc"
