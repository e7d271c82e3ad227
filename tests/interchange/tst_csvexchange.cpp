// The community CSV layout: what each line becomes, what is skipped and reported, and that an
// export reads back as the same channels except for the losses it lists.

#include "interchange/ChannelCsv.h"
#include "interchange/ChannelFieldTexts.h"
#include "interchange/Csv.h"
#include "interchange/CsvExchange.h"
#include "support/TestChannels.h"
#include "values/ChannelLabel.h"
#include "values/FixedText.h"

#include <QtTest>
#include <bit>

using namespace zw7j;

namespace {

// Default-constructed band limits shared by every import and export; rows such as "no band" rely
// on 300 MHz lying outside these bands.
const BandLimits kLimits;

// A line of the full layout: a plain simplex channel 1 on 146.52 MHz, with the columns named in
// `overrides` ("Duplex=+;Offset=0.600000") set to other texts.
QString Line(const QString& overrides)
{
    // Columns are indexed by the Csv* constants; any column not set here stays an empty string.
    CsvChannelFields f;
    f[CsvLocation] = QStringLiteral("1");
    f[CsvFrequency] = QStringLiteral("146.520000");
    f[CsvOffset] = QStringLiteral("0.000000");
    f[CsvRToneFreq] = f[CsvCToneFreq] = QStringLiteral("88.5");
    f[CsvDtcsCode] = f[CsvRxDtcsCode] = QStringLiteral("023");
    f[CsvDtcsPolarity] = QStringLiteral("NN");
    f[CsvCrossMode] = QStringLiteral("Tone->Tone");
    f[CsvMode] = QStringLiteral("FM");
    f[CsvTStep] = QStringLiteral("5.00");
    f[CsvPower] = QStringLiteral("High");
    // Each "Column=text" pair replaces one column; a name missing from kCsvHeader trips the
    // assert, so a misspelt override cannot pass silently.
    for (const QString& pair : overrides.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString column = pair.section(QLatin1Char('='), 0, 0);
        const auto it = std::find_if(kCsvHeader.begin(), kCsvHeader.end(),
            [&](const char* name) { return column == QLatin1String(name); });
        Q_ASSERT(it != kCsvHeader.end());
        // The column index is the name's position in kCsvHeader; section(..., 1) keeps everything
        // after the first '=', so a value may itself contain '='.
        f[it - kCsvHeader.begin()] = pair.section(QLatin1Char('='), 1);
    }
    return CsvLine(QStringList(f.begin(), f.end()));
}

// Names are written in kCsvHeader order, the same order Line fills its fields in.
QString Header()
{
    QStringList names;
    for (const char* name : kCsvHeader)
        names << QLatin1String(name);
    return CsvLine(names);
}

// "Name" -> the field's text, for the fields of the table and "ChNum".
QString FieldText(const DataCopy& copy, int slot, const QString& name)
{
    // ChNum is not in kChannelFieldTexts; ChannelLabel prints it so that limit channels show as
    // "L1" or "U10".
    if (name == QLatin1String("ChNum"))
        return ChannelLabel(copy.rows[slot].ChNum);
    // Every other name is looked up in the field table; its text function needs the row and that
    // row's transmit frequency, which DataCopy keeps apart in FreTx.
    for (const ChannelFieldText& field : kChannelFieldTexts) {
        if (name == QLatin1String(field.name))
            return field.text(copy.rows[slot], copy.FreTx[slot]);
    }
    // An unknown name yields text that matches no expected value, so a typo in a test row fails
    // the comparison.
    return QStringLiteral("no such field");
}

DataCopy Empty()
{
    return DataCopy{};
}

// QCOMPARE on doubles is fuzzy, so frequencies are compared by their bit patterns to catch a round
// trip that shifts the last digit.
quint64 Bits(double value)
{
    return std::bit_cast<quint64>(value);
}

} // namespace

class TestCsvExchange : public QObject {
    Q_OBJECT

private slots:
    // Each row checks only the last record: its fields, the 1-based line it starts on and its
    // well-formed flag, plus the total number of records.
    void parsesRfc4180_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");    // of the last record
        QTest::addColumn<int>("line");              // where the last record starts
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<int>("records");

        QTest::newRow("plain, LF") << "a,b\n1,2\n" << QStringList{"1", "2"} << 2 << true << 2;
        QTest::newRow("CRLF") << "a,b\r\n1,2\r\n" << QStringList{"1", "2"} << 2 << true << 2;
        QTest::newRow("no final line end") << "a,b\n1,2" << QStringList{"1", "2"} << 2 << true << 2;
        QTest::newRow("comma and quote in quotes") << "a\n\"x,\"\"y\"\"\",z\n" << QStringList{"x,\"y\"", "z"} << 2 << true << 2;
        QTest::newRow("line break in quotes") << "a\n\"two\r\nlines\",b\nc,d\n" << QStringList{"c", "d"} << 4 << true << 3;
        QTest::newRow("empty lines give nothing") << "a\n\n\r\n1\n" << QStringList{"1"} << 4 << true << 2;
        QTest::newRow("empty fields") << "a\n,,\n" << QStringList{"", "", ""} << 2 << true << 2;
        // Malformed records still yield fields with wellFormed false: a stray quote is kept as a
        // character, text after a closing quote is appended, and an open quote runs to the end of
        // the text, newline included.
        QTest::newRow("quote inside a field") << "a\nx\"y,z\n" << QStringList{"x\"y", "z"} << 2 << false << 2;
        QTest::newRow("text after closing quote") << "a\n\"x\"y,z\n" << QStringList{"xy", "z"} << 2 << false << 2;
        QTest::newRow("quote left open") << "a\n\"x,z\n" << QStringList{"x,z\n"} << 2 << false << 2;
        QTest::newRow("quote left open before a line that is a record")
            << "a,b\n\"x,y\n1,2\n" << QStringList{"1", "2"} << 3 << true << 3;
    }

    void parsesRfc4180()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        QFETCH(int, line);
        QFETCH(bool, wellFormed);
        QFETCH(int, records);
        const QList<CsvRecord> parsed = ParseCsv(text);
        QCOMPARE(parsed.size(), records);
        QCOMPARE(parsed.last().fields, fields);
        QCOMPARE(parsed.last().line, line);
        QCOMPARE(parsed.last().wellFormed, wellFormed);
    }

    void dropsByteOrderMark()
    {
        // The UTF-8 byte order mark is removed, so the first header name still matches "Location";
        // text without the mark is left as it is.
        QCOMPARE(CsvTextFromBytes(QByteArray("\xEF\xBB\xBFLocation")), QStringLiteral("Location"));
        QCOMPARE(CsvTextFromBytes(QByteArray("Location")), QStringLiteral("Location"));
    }

    void importsEachLine_data()
    {
        QTest::addColumn<QString>("overrides");
        QTest::addColumn<QStringList>("expected");  // "field=text"; empty for a skipped line
        QTest::addColumn<QString>("note");          // part of the one report line; empty: none

        // An empty note means the import must report nothing for the line.
        const auto row = [](const char* name, const char* overrides, const QStringList& expected, const char* note = "") {
            QTest::newRow(name) << QString::fromUtf8(overrides) << expected << QString::fromUtf8(note);
        };
        // The baseline channel: with no overrides, every field takes the text Line fills in; Name
        // prints in quotes, here empty.
        row("simplex", "", {"ChNum=1", "FreRx=146.520000", "FreTx=146.520000", "DUP=Simplex", "OffsetMode=Shift",
            "SQLType=Off", "EnCTCSS=Off", "DeCTCSS=Off", "EnCDCSS=Off", "DeCDCSS=Off", "WN=Wide", "Step=5 KHz",
            "Scan=Scan", "Power=High", "Name=\"\""});
        // With Plus duplex the shift is kept in Offset and FreTx stays at the receive frequency.
        row("plus", "Duplex=+;Offset=0.600000", {"DUP=Plus", "Offset=0.600000", "FreTx=146.520000"});
        row("minus", "Frequency=445.000000;Duplex=-;Offset=5.000000", {"DUP=Minus", "Offset=5.000000"});
        // With split, the Offset column holds the transmit frequency: 446 goes to FreTx,
        // OffsetMode becomes Split and DUP stays Simplex.
        row("split", "Frequency=145.000000;Duplex=split;Offset=446.000000",
            {"FreRx=145.000000", "FreTx=446.000000", "OffsetMode=Split", "DUP=Simplex"});
        row("duplex off", "Duplex=off", {"DUP=Simplex"}, "duplex off");
        // An offset the radio cannot hold is rounded, 0.61 to 0.6, and the change is noted.
        row("offset rounded", "Duplex=+;Offset=0.610000", {"Offset=0.600000"}, "offset 0.610000 becomes 0.600000");
        // Tone uses rToneFreq for sending only; TSQL uses cToneFreq both ways; TSQL-R maps to REV
        // TN; "67" is printed back as "67.0".
        row("Tone", "Tone=Tone;rToneFreq=100.0", {"SQLType=T-Tone", "EnCTCSS=100.0", "DeCTCSS=Off"});
        row("TSQL", "Tone=TSQL;cToneFreq=123.0", {"SQLType=TSQL", "EnCTCSS=123.0", "DeCTCSS=123.0"});
        row("TSQL-R", "Tone=TSQL-R;cToneFreq=67", {"SQLType=REV TN", "EnCTCSS=67.0", "DeCTCSS=67.0"});
        row("DTCS", "Tone=DTCS;DtcsCode=754", {"SQLType=DCS", "EnCDCSS=754", "DeCDCSS=754"});
        // Cross modes: ->Tone decodes only (R-Tone), Tone->Tone becomes TSQL with two different
        // tones, and DTCS->DTCS becomes DCS with separate send and receive codes.
        row("Cross ->Tone", "Tone=Cross;CrossMode=->Tone;cToneFreq=88.5", {"SQLType=R-Tone", "DeCTCSS=88.5", "EnCTCSS=Off"});
        row("Cross Tone->Tone", "Tone=Cross;CrossMode=Tone->Tone;rToneFreq=100.0;cToneFreq=67.0",
            {"SQLType=TSQL", "EnCTCSS=100.0", "DeCTCSS=67.0"});
        row("Cross DTCS->DTCS", "Tone=Cross;CrossMode=DTCS->DTCS;DtcsCode=023;RxDtcsCode=754",
            {"SQLType=DCS", "EnCDCSS=023", "DeCDCSS=754"});
        row("unused tone kept", "rToneFreq=100.0", {"SQLType=Off", "EnCTCSS=100.0", "DeCTCSS=Off"});
        // A tone or code the radio lacks takes the squelch type with it: never a half-set channel.
        row("tone left empty", "Tone=Tone;rToneFreq=", {"SQLType=Off", "EnCTCSS=Off"},
            "rToneFreq is empty: Off, and the squelch type with it");
        row("tone not in list", "Tone=Tone;rToneFreq=69.4", {"SQLType=Off", "EnCTCSS=Off"},
            "rToneFreq 69.4 is not in the radio's list: Off, and the squelch type with it");
        row("code not in list", "Tone=DTCS;DtcsCode=999", {"SQLType=Off", "EnCDCSS=Off", "DeCDCSS=Off"},
            "DtcsCode 999 is not in the radio's list: Off, and the squelch type with it");
        // The tone goes to Off, but the note does not mention the squelch type, since no squelch
        // type was using the tone.
        row("unused tone not in list", "rToneFreq=69.4", {"SQLType=Off", "EnCTCSS=Off"}, "rToneFreq 69.4 is not in the radio's list: Off");
        // Only normal polarity exists on the radio: RN is noted with its NN fallback, and NR and
        // RR are noted as well.
        row("DTCS polarity RN", "Tone=DTCS;DtcsCode=754;DtcsPolarity=RN", {"SQLType=DCS", "EnCDCSS=754"},
            "DtcsPolarity RN is not on the radio (normal polarity only): NN");
        row("DTCS polarity NR", "Tone=DTCS;DtcsCode=754;DtcsPolarity=NR", {"SQLType=DCS"}, "DtcsPolarity NR");
        row("DTCS polarity RR", "Tone=Cross;CrossMode=DTCS->DTCS;DtcsCode=023;RxDtcsCode=754;DtcsPolarity=RR",
            {"SQLType=DCS", "DeCDCSS=754"}, "DtcsPolarity RR");
        // The polarity of a channel that uses no DCS is ignored without a note.
        row("polarity of a channel without DCS", "DtcsPolarity=RR", {"SQLType=Off"});
        row("cross mode unknown", "Tone=Cross;CrossMode=DTCS->Tone", {"SQLType=Off"}, "Cross DTCS->Tone has no squelch type");
        row("NFM", "Mode=NFM", {"WN=Narrow"});
        row("WFM", "Frequency=98.700000;Mode=WFM", {"FreRx=98.700000", "WN=Wide"});
        row("AM", "Mode=AM", {"WN=Wide"}, "mode AM");
        row("step 12.50", "TStep=12.50", {"Step=12.5 KHz"});
        row("step 6.25", "TStep=6.25", {"Step=6.25 KHz"});
        // An unknown step falls back to Auto and is noted.
        row("step unknown", "TStep=7.00", {"Step=Auto"}, "step 7.00 kHz");
        row("skip", "Skip=S", {"Scan=Skip"});
        row("power Low", "Power=Low", {"Power=Low"});
        row("power Mid", "Power=Mid", {"Power=Mid"});
        // Watts are mapped to a power level and noted: 5.0W becomes High and 0.5W becomes Low.
        row("power in watts", "Power=5.0W", {"Power=High"}, "power 5.0W taken as High");
        row("low watts", "Power=0.5W", {"Power=Low"}, "power 0.5W taken as Low");
        row("name kept", "Name=CALL", {"Name=\"CALL\""});
        // Names are cut to six characters, and characters the radio lacks are dropped: "a,b_c"
        // loses its comma and underscore to become "abc".
        row("name cut", "Name=Repeater1", {"Name=\"Repeat\""}, "name \"Repeater1\" becomes \"Repeat\"");
        row("name characters", "Name=a,b_c", {"Name=\"abc\""}, "becomes \"abc\"");
        // A frequency off the channel grid is moved onto it, 146.523 to 146.520, with a note.
        row("snapped", "Frequency=146.523000", {"FreRx=146.520000"}, "moved onto the channel grid");
        // Memories 1-200 and limit channels L1-U10 are accepted; the rows below with 0, 201, L11
        // and a VFO name are skipped.
        row("lower limit", "Location=L1", {"ChNum=L1"});
        row("upper limit", "Location=U10", {"ChNum=U10"});
        row("memory 200", "Location=200", {"ChNum=200"});
        // An empty expected list marks a skipped line, whose note then starts with "skipped:".
        row("no band", "Frequency=300.000000", {}, "skipped: frequency 300.000000 MHz lies in none");
        row("frequency not a number", "Frequency=abc", {}, "skipped: frequency \"abc\" is not a number");
        row("split outside bands", "Duplex=split;Offset=300.000000", {}, "skipped: transmit frequency");
        row("location 201", "Location=201", {}, "skipped: Location \"201\"");
        row("location 0", "Location=0", {}, "skipped: Location");
        row("location L11", "Location=L11", {}, "skipped: Location");
        row("location VFO", "Location=VFO-A-V", {}, "skipped: Location");
        row("duplex unknown", "Duplex=x", {}, "skipped: duplex \"x\"");
        row("offset not a number", "Duplex=+;Offset=abc", {}, "skipped: offset \"abc\"");
    }

    void importsEachLine()
    {
        QFETCH(QString, overrides);
        QFETCH(QStringList, expected);
        QFETCH(QString, note);
        // A good line after the one looked at, so that a skip still leaves a usable file.
        const QString text = Header() + Line(overrides) + Line(QStringLiteral("Location=199"));
        DataCopy copy = Empty();
        const CsvImport result = ImportCsv(text, copy, kLimits);
        QVERIFY(!result.error);
        if (note.isEmpty()) {
            QCOMPARE(result.report, QStringList());
        } else {
            QCOMPARE(result.report.size(), 1);
            // A note of a line that placed a channel names that channel.
            const QString prefix = expected.isEmpty() ? QStringLiteral("line 2: ") : QStringLiteral("line 2 \u2192 channel 1: ");
            QVERIFY2(result.report.first().startsWith(prefix), qPrintable(result.report.first()));
            QVERIFY2(result.report.first().contains(note), qPrintable(result.report.first()));
        }
        // The Location=199 line always lands, so there are two rows when the checked line imports
        // and one when it is skipped.
        QCOMPARE(copy.RowCount(), expected.isEmpty() ? 1 : 2);
        QCOMPARE(result.skipped, expected.isEmpty() ? 1 : 0);
        // Row order is not assumed: the checked channel is whichever slot does not hold channel
        // 199.
        const int slot = copy.rows[0].ChNum == 199 ? 1 : 0;
        for (const QString& pair : expected) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(name + QLatin1Char('=') + FieldText(copy, slot, name), pair);
        }
    }

    // The notes of odd lines: what they say, and that no field can spoil or swell the report.
    void reportsOddLines_data()
    {
        QTest::addColumn<QString>("line");      // raw, after the full header
        QTest::addColumn<QString>("note");      // the line's one note
        // A short line is still placed; its one note counts the columns present and says the rest
        // take their defaults.
        QTest::newRow("short line") << QStringLiteral("24,SHORT,145.9,,\r\n")
            << QStringLiteral("line 2 \u2192 channel 24: the line has 5 of the 21 columns: the missing ones take their defaults");
        // The NUL character is printed escaped as \x00, so the note stays readable text.
        QTest::newRow("NUL in a field") << QStringLiteral("1%1x,,146.52\r\n").arg(QChar(0))
            << QStringLiteral("line 2: skipped: Location \"1\\x00x\" is not 1-200 or L1-U10");
        // A 10 MiB field is quoted only as its first 200 characters followed by an ellipsis, so no
        // field can swell the report.
        QTest::newRow("10 MB field") << QStringLiteral("%1,,146.52\r\n").arg(QString(10 * 1024 * 1024, QLatin1Char('9')))
            << QStringLiteral("line 2: skipped: Location \"%1\u2026\" is not 1-200 or L1-U10").arg(QString(200, QLatin1Char('9')));
    }

    // A quote left open never takes the lines after it unseen: it ends at its line's end when the
    // next line is a record of its own; otherwise the lines it took in are named and counted.
    void anOpenQuoteLosesNoLineUnseen_data()
    {
        // Each "@" in a row is replaced by a good Line whose Location is 3 plus its index; for
        // example, "...\r\n@@" splits into three parts, inserting channels 4 and 5 after the
        // open-quote line.
        QTest::addColumn<QString>("lines");     // after the header and a good line 2; "@" is a good line
        QTest::addColumn<QString>("imported");  // the channels imported
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QString>("note");
        QTest::newRow("open quote, then records")
            << "3,\"OPEN,145.5,,0.0\r\n@@" << "2 4 5" << 1
            << "line 3: skipped: the line is not well-formed CSV (a stray or unclosed quote)";
        QTest::newRow("open quote, then lines that are no records")
            << "3,\"OPEN,145.5\r\nnot a record\r\nnor this\r\n" << "2" << 3
            << "line 3: skipped: lines 3-5 read as one record that is not well-formed CSV (a stray or unclosed quote); "
               "none of them was imported";
        QTest::newRow("a quote closed lines later, with text after it")
            << "3,\"OPEN\r\nSTILL\"x,145.5\r\n@" << "2 4" << 2
            << "line 3: skipped: lines 3-4 read as one record that is not well-formed CSV (a stray or unclosed quote); "
               "none of them was imported";
    }

    void anOpenQuoteLosesNoLineUnseen()
    {
        QFETCH(QString, lines);
        QString text = Header() + Line(QStringLiteral("Location=2"));
        const QStringList parts = lines.split(QLatin1Char('@'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                text += Line(QStringLiteral("Location=%1").arg(3 + i));
            text += parts[i];
        }
        DataCopy copy = Empty();
        const CsvImport result = ImportCsv(text, copy, kLimits);
        QVERIFY(!result.error);
        QStringList imported;
        // The import's channel list gives the imported channel numbers in file order, checked as
        // one space-separated string.
        for (const CsvChannel& channel : result.channels)
            imported << QString::number(channel.row.ChNum);
        QTEST(imported.join(QLatin1Char(' ')), "imported");
        QTEST(result.skipped, "skipped");
        QTEST(result.report.join(QStringLiteral(" | ")), "note");
    }

    void reportsOddLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, note);
        DataCopy copy = Empty();
        const CsvImport result = ImportCsv(Header() + line + Line(QStringLiteral("Location=199")), copy, kLimits);
        QVERIFY(!result.error);
        QCOMPARE(result.report, QStringList{note});
    }

    // A long file of bad lines keeps the first notes and counts the rest; the summary counts
    // changed values, skips and replaced lines each as what they are.
    void reportKeepsTheFirstNotesAndCountsTheRest()
    {
        QString text = Header();
        // 1500 lines at location 999 are each skipped with a note; with the two channel 4 lines
        // below, the second noting both a replacement and the 5.0W power, that makes 1502 notes.
        for (int i = 0; i < 1500; ++i)
            text += QStringLiteral("999,,145.5\r\n");
        text += Line(QStringLiteral("Location=4;Frequency=145.000000"))
            + Line(QStringLiteral("Location=4;Frequency=146.000000;Power=5.0W"));
        DataCopy copy = Empty();
        const CsvImport result = ImportCsv(text, copy, kLimits);
        // Only the first kCsvReportLinesKept notes are kept; the remainder is counted in
        // reportLinesNotKept, 502 here as the summary states.
        QCOMPARE(result.report.size(), qsizetype(kCsvReportLinesKept));
        QCOMPARE(result.reportLinesNotKept, 1502 - kCsvReportLinesKept);
        QCOMPARE(CsvImportSummary(result), QStringLiteral("Channels imported: 1. Lines skipped: 1500. Values changed on the way: 1. "
            "Lines replaced by a later line for the same channel: 1. The first 1000 notes are listed; 502 more are not."));
    }

    void findsColumnsByName()
    {
        // Columns are found by name in any order and without regard to case ("frequency"), the
        // unknown "Foo" is ignored, and the quoted name "A,B" loses its comma to become "AB".
        const QByteArray bytes("\xEF\xBB\xBF" "Foo,frequency,Name,Location\r\nx,145.500000,\"A,B\",7\r\n");
        DataCopy copy = Empty();
        const CsvImport result = ImportCsv(CsvTextFromBytes(bytes), copy, kLimits);
        QVERIFY(!result.error);
        QCOMPARE(result.imported, 1);
        QCOMPARE(copy.rows[0].ChNum, int16_t(7));
        QCOMPARE(copy.rows[0].FreRx, 145.5);
        QCOMPARE(TrimFixedText(copy.rows[0].Name), QStringLiteral("AB"));
    }

    void refusesFileWithoutUse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QString() << "no CSV lines";
        QTest::newRow("no Location column") << "Name,Frequency\nA,145.500000\n" << "\"Location\" and \"Frequency\"";
        QTest::newRow("no Frequency column") << "Location,Name\n1,A\n" << "\"Location\" and \"Frequency\"";
        // Both lines are skipped, one at 300 MHz outside the bands and one at location 999, so
        // nothing is left to import and the file is refused.
        QTest::newRow("no usable line") << "Location,Frequency\n1,300\n999,145.5\n" << "No line";
    }

    void refusesFileWithoutUse()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        DataCopy copy = Empty();
        // A refused file must leave the existing channel exactly as it was.
        copy.AppendRow(ChannelRow(1, 145.0), 145.0);
        const DataCopy before = copy;
        const CsvImport result = ImportCsv(text, copy, kLimits);
        QVERIFY(result.error);
        QVERIFY2(result.error->contains(error), qPrintable(*result.error));
        QCOMPARE(copy.RowCount(), before.RowCount());
        QVERIFY(copy.rows[0] == before.rows[0]);
    }

    void replacesChannelsAtTheirPositionsOnly()
    {
        DataCopy copy = Empty();
        ChannelRecord kept = ChannelRow(3, 440.0);
        ChannelRecord replaced = ChannelRow(5, 145.0);
        // Reserved[2] is not carried by the CSV layout, so replacing channel 5 must keep its 77.
        replaced.Reserved[2] = 77;
        copy.AppendRow(kept, 440.0);
        copy.AppendRow(replaced, 145.0);
        // Bank membership in the header must survive when the channel it points to is replaced.
        copy.header.Banks[0][0] = 5;
        const QString text = Header() + Line(QStringLiteral("Location=5;Frequency=146.000000;Name=NEW"))
            + Line(QStringLiteral("Location=9;Frequency=147.000000"));
        // The text alone gives the channels (as pasted text does) and changes nothing.
        const DataCopy base = copy;
        const CsvImport channels = ChannelsFromCsv(text, base, kLimits);
        QCOMPARE(channels.channels.size(), size_t(2));
        QCOMPARE(channels.channels[0].row.Reserved[2], int16_t(77));
        QCOMPARE(channels.channels[1].line, 3);
        QVERIFY(copy.rows[1] == replaced);
        const CsvImport result = ImportCsv(text, copy, kLimits);
        QCOMPARE(result.imported, 2);
        // Channel 3 is untouched, channel 5 is replaced in place, and the new channel 9 is added
        // as a third row.
        QCOMPARE(copy.RowCount(), 3);
        QVERIFY(copy.rows[0] == kept);
        QCOMPARE(copy.rows[1].FreRx, 146.0);
        QCOMPARE(copy.rows[1].Reserved[2], int16_t(77));
        QCOMPARE(TrimFixedText(copy.rows[1].Name), QStringLiteral("NEW"));
        QCOMPARE(copy.rows[2].ChNum, int16_t(9));
        QCOMPARE(copy.header.Banks[0][0], int16_t(5));
    }

    // A Banks column is read when the file has one; a word that names no bank is noted.
    void banksColumnIsReadWhenPresent()
    {
        const DataCopy base = Empty();
        const CsvImport without = ChannelsFromCsv(Header() + Line(QStringLiteral("Location=3")), base, kLimits);
        // Without a Banks column, the file and each channel carry no bank information at all,
        // rather than empty banks.
        QVERIFY(!without.banksColumn);
        QVERIFY(!without.channels[0].banks);

        const QString text = QStringLiteral("Location,Frequency,Banks\r\n3,146.52,10 2\r\n4,146.52,\r\n5,146.52,2 x\r\n");
        const CsvImport with = ChannelsFromCsv(text, base, kLimits);
        QVERIFY(with.banksColumn);
        QCOMPARE(with.channels.size(), size_t(3));
        // Lists the bank numbers 1 to kBankCount that are set for a channel, in bank order.
        const auto banks = [&](int index) {
            QStringList numbers;
            for (int bank = 1; bank <= kBankCount; ++bank) {
                if ((*with.channels[index].banks)[bank - 1])
                    numbers << QString::number(bank);
            }
            return numbers.join(QLatin1Char(' '));
        };
        QCOMPARE(banks(0), QStringLiteral("2 10"));
        QCOMPARE(banks(1), QString());
        QCOMPARE(banks(2), QStringLiteral("2"));
        QCOMPARE(with.report, QStringList{QStringLiteral("line 4: Banks \"x\" is not a bank (1-10): left out")});
    }

    void laterLineForSameChannelWins()
    {
        DataCopy copy = Empty();
        const QString text = Header() + Line(QStringLiteral("Location=4;Frequency=145.000000"))
            + Line(QStringLiteral("Location=4;Frequency=146.000000"));
        const CsvImport result = ImportCsv(text, copy, kLimits);
        QCOMPARE(copy.RowCount(), 1);
        QCOMPARE(copy.rows[0].FreRx, 146.0);
        // Channel 4 is replaced rather than duplicated, and the note names both the later line and
        // the earlier one.
        QCOMPARE(result.report, QStringList{QStringLiteral("line 3 \u2192 channel 4: replaces channel 4 of line 2")});
    }

    // Names cut to the radio's six characters that become the same are named where they went;
    // names the same in the file already, and a spreadsheet's blank rows, are no news.
    void namesThatBecomeTheSameAreNamed()
    {
        // A spreadsheet's blank row, all columns empty, is neither skipped nor noted.
        const QString blankRow = CsvLine(QStringList(kCsvColumnCount, QString()));
        QString text = Header() + blankRow;
        int location = 0;
        for (const char* name : {"Kanal 16", "Kanal 72", "Kanal", "CALL", "CALL"})
            text += Line(QStringLiteral("Location=%1;Name=%2").arg(++location).arg(QLatin1String(name))) + blankRow;
        DataCopy copy = Empty();
        const CsvImport result = ImportCsv(text, copy, kLimits, MergeOptions{MergeMode::Free, 150, false, {}});
        QVERIFY(!result.error);
        QCOMPARE(result.skipped, 0);
        QCOMPARE(result.report, (QStringList{
            QStringLiteral("line 3 \u2192 channel 150: name \"Kanal 16\" becomes \"Kanal\""),
            QStringLiteral("line 5 \u2192 channel 151: name \"Kanal 72\" becomes \"Kanal\""),
            QStringLiteral("channels 150, 151 and 152 now have the same name: \"Kanal\"")}));
    }

    // Every field kind goes out and comes back; what cannot come back is exactly what the export listed.
    void exportThenImportGivesTheSameChannels()
    {
        DataCopy original = Empty();
        const auto add = [&](ChannelRecord row, double tx) { original.AppendRow(row, tx); };
        // The original channels cover each duplex mode, squelch type, step and limit channel, so
        // every field kind passes through the layout.
        ChannelRecord plus = ChannelRow(1, 145.525);
        plus.DUP = 0; plus.Offset = 0.6; plus.SQLType = 2; plus.EnCTCSS = 13; plus.Power = 1; plus.WN = 1;
        plus.Step = 4; plus.Name = QStringLiteral("RPT1    ");
        add(plus, 145.525);
        ChannelRecord minus = ChannelRow(2, 442.0);
        minus.DUP = 1; minus.Offset = 5.0; minus.SQLType = 3; minus.EnCTCSS = 20; minus.DeCTCSS = 20; minus.Scan = 0;
        minus.Power = 0; minus.Step = 7;
        add(minus, 442.0);
        ChannelRecord split = ChannelRow(3, 145.0);
        split.OffsetMode = 1; split.Offset = 0.6; split.Step = 1;
        add(split, 435.0);
        ChannelRecord tsqlCross = ChannelRow(4, 146.0);
        tsqlCross.SQLType = 3; tsqlCross.EnCTCSS = 5; tsqlCross.DeCTCSS = 9; tsqlCross.Step = 2; tsqlCross.Power = 2;
        add(tsqlCross, 146.0);
        ChannelRecord reverse = ChannelRow(5, 147.0);
        reverse.SQLType = 4; reverse.EnCTCSS = 30; reverse.DeCTCSS = 30; reverse.Step = 3;
        add(reverse, 147.0);
        ChannelRecord dcs = ChannelRow(6, 430.0125);
        dcs.SQLType = 5; dcs.EnCDCSS = 4; dcs.DeCDCSS = 4; dcs.Step = 5; dcs.EnCTCSS = 40;
        add(dcs, 430.0125);
        ChannelRecord dcsCross = ChannelRow(7, 431.0);
        dcsCross.SQLType = 5; dcsCross.EnCDCSS = 1; dcsCross.DeCDCSS = 104; dcsCross.Step = 6;
        add(dcsCross, 431.0);
        ChannelRecord rTone = ChannelRow(8, 148.0);
        rTone.SQLType = 1; rTone.DeCTCSS = 50; rTone.Step = 8;
        add(rTone, 148.0);
        ChannelRecord broadcast = ChannelRow(9, 98.7);
        broadcast.Step = 9;
        add(broadcast, 98.7);
        ChannelRecord pager = ChannelRow(10, 150.0);
        pager.SQLType = 6; pager.Step = 1;
        add(pager, 150.0);
        ChannelRecord autoStep = ChannelRow(11, 151.0);
        add(autoStep, 151.0);
        ChannelRecord lower = ChannelRow(201, 144.0);
        lower.Step = 1;
        add(lower, 144.0);
        ChannelRecord upper = ChannelRow(202, 148.0);
        upper.Step = 1;
        add(upper, 148.0);
        // Channel 221 is left out of the export, which is why 13 of the 14 channels are written.
        add(ChannelRow(221, 145.0), 145.0);     // a VFO channel has no place in the layout

        const CsvExport exported = ExportCsv(original, kLimits);
        QCOMPARE(exported.channels, 13);
        // Only PAGER squelch and Auto step cannot be written; each loss is listed as channel
        // number, field, old value and what it reads back as.
        QCOMPARE(exported.losses, (QStringList{
            QStringLiteral("10: SQLType PAGER reads back as Off"),
            QStringLiteral("11: Step Auto reads back as 5 KHz"),
        }));
        // The losses are also written into the file text itself.
        QVERIFY(exported.text.contains(QStringLiteral("not carried: SQLType PAGER reads back as Off")));
        // Memory channels are written before limit channels, so channel 11 comes before L1.
        QVERIFY(exported.text.indexOf(QStringLiteral("\r\n11,")) < exported.text.indexOf(QStringLiteral("\r\nL1,")));

        DataCopy back = Empty();
        const CsvImport result = ImportCsv(exported.text, back, kLimits);
        QVERIFY(!result.error);
        // Reading the export back produces no notes: every written value fits the radio unchanged.
        QCOMPARE(result.report, QStringList());
        QCOMPARE(back.RowCount(), 13);
        for (int slot = 0; slot < back.RowCount(); ++slot) {
            const int from = original.FindRow(back.rows[slot].ChNum);
            ChannelRecord expected = original.rows[from];
            // The two listed losses are applied to the expected record: PAGER becomes Off (0) and
            // Auto becomes 5 KHz (1).
            if (expected.ChNum == 10)
                expected.SQLType = 0;
            if (expected.ChNum == 11)
                expected.Step = 1;
            const ChannelRecord& got = back.rows[slot];
            QCOMPARE(got.ChNum, expected.ChNum);
            QVERIFY2(got == expected, qPrintable(ChannelLabel(got.ChNum)));
            // Exact bit patterns of the receive frequency, offset and transmit frequency must
            // survive the text round trip.
            QCOMPARE(Bits(got.FreRx), Bits(expected.FreRx));
            QCOMPARE(Bits(got.Offset), Bits(expected.Offset));
            QCOMPARE(Bits(back.FreTx[slot]), Bits(original.FreTx[from]));
        }
    }
};

QTEST_GUILESS_MAIN(TestCsvExchange)
#include "tst_csvexchange.moc"
