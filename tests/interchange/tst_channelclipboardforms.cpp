// The clipboard forms of copied channels: the program's own form carries every bit of the rows
// and refuses anything that is not a whole, valid copy; the text forms are the export's lines;
// text from other programs becomes channels through the CSV import.

#include "core/BankOps.h"
#include "interchange/ChannelClipboardForms.h"
#include "interchange/Csv.h"
#include "support/TestChannels.h"
#include "values/ChannelName.h"
#include "values/FixedText.h"

#include <QtTest>
#include <bit>
#include <limits>

using namespace zw7j;

namespace {

// Default-constructed band limits serve every check in these tests.
const BandLimits kLimits;

// Row layout of the own form, for spoiling one field at a time.
constexpr int kRowsAt = 12;
// Row i starts at kRowsAt + i * kRowSize, so the third row starts at 12 + 2 * 74 = 160, and a
// whole three-row copy is 12 + 222 = 234 bytes.
constexpr int kRowSize = 74;

// An in-use row with awkward values in every field, an empty row, and a row from text.
CopiedRows Awkward()
{
    // The in-use row: each field sits at the edge of what the form takes, one step below the
    // values that ownFormRefusesDamage writes in and expects to be refused.
    CopiedRow full;
    full.chNum = 7;
    full.inUse = true;
    full.record = ChannelRow(7, 145.123456789);
    // A negative zero differs from 0.0 only in its sign bit, which only the Bits comparison can
    // see.
    full.record.Offset = -0.0;
    full.record.Scan = 0;
    full.record.Power = 1;
    full.record.EnCTCSS = 50;
    full.record.DeCTCSS = 13;
    full.record.EnCDCSS = 104;
    full.record.DeCDCSS = 1;
    full.record.OffsetMode = 1;
    full.record.WN = 1;
    full.record.Step = 9;
    full.record.SQLType = 6;
    full.record.Name = QStringLiteral("Ab-+*@/") + QChar(0);
    full.record.Reserved = {1, -2, 3, -32768, 32767, 0, 255};
    // The smallest denormal double checks that the transmit frequency is stored bit for bit.
    full.FreTx = std::numeric_limits<double>::denorm_min();
    // Banks 1 and 10 set, the first and last of the array.
    full.banks = std::array<bool, kBankCount>{true, false, false, false, false, false, false, false, false, true};

    CopiedRow empty;
    // Only the channel number is set; the round trip expects it to come back not in use.
    empty.chNum = 9;

    CopiedRow fromText = full;
    // Channel 220 is the highest number accepted, since 221 is refused.
    fromText.chNum = 220;
    fromText.record.ChNum = 220;
    // A name read from a data file may hold any Latin-1 byte, above 127 too.
    fromText.record.Name = QString::fromLatin1("\xC4\xE9\xFF\x80\xA0" "x-1", 8);
    // reset empties the optional, so this row carries no bank information at all; the round trip
    // must keep it empty.
    fromText.banks.reset();
    return {full, empty, fromText};
}

// Compares doubles by bit pattern. Here == would treat -0.0 and 0.0 as equal and could not tell
// denormals apart.
quint64 Bits(double value)
{
    return std::bit_cast<quint64>(value);
}

// Overwrites value.size() bytes in place, so the length of the copy does not change.
void Put(QByteArray& bytes, int at, QByteArray value)
{
    bytes.replace(at, value.size(), value);
}

// "5:146.520000:B:sql 0" per row.
QString RowsLine(const CopiedRows& rows)
{
    QStringList parts;
    for (const CopiedRow& row : rows) {
        parts << QStringLiteral("%1:%2:%3:sql %4%5").arg(row.chNum).arg(row.record.FreRx, 0, 'f', 6)
                     .arg(TrimFixedText(row.record.Name)).arg(row.record.SQLType)
                     .arg(row.record.SQLType == SquelchDcs ? QStringLiteral(" dcs %1").arg(row.record.EnCDCSS) : QString());
        // Marks rows that pasted text can never give: not in use, carrying banks, or with a record
        // number unlike the row's. An unexpected row of that kind then fails the string
        // comparison.
        if (!row.inUse || row.banks || row.record.ChNum != row.chNum)
            parts.last() += QStringLiteral(" (not as pasted text gives it)");
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestChannelClipboardForms : public QObject {
    Q_OBJECT

private slots:
    void ownFormRoundTrip();
    void ownFormRefusesDamage_data();
    void ownFormRefusesDamage();
    void textFormsAreTheExportsLines();
    void pastedText_data();
    void pastedText();
    void ownFormRowsKeepTheRules_data();
    void ownFormRowsKeepTheRules();
};

void TestChannelClipboardForms::ownFormRoundTrip()
{
    const CopiedRows rows = Awkward();
    // An empty optional from DecodeCopiedRows means the copy was refused.
    const std::optional<CopiedRows> back = DecodeCopiedRows(EncodeCopiedRows(rows));

    QVERIFY(back);
    QCOMPARE(int(back->size()), 3);
    // Rows 0 and 2 are in use; the empty row 1 only keeps its number and its unused state.
    for (int i : {0, 2}) {
        const CopiedRow& a = rows[i];
        const CopiedRow& b = (*back)[i];
        QCOMPARE(b.chNum, a.chNum);
        QVERIFY(b.inUse);
        QCOMPARE(b.record, a.record);
        // Record equality cannot see sign or denormal bits, hence the extra bit comparisons.
        QCOMPARE(Bits(b.record.FreRx), Bits(a.record.FreRx));
        QCOMPARE(Bits(b.record.Offset), Bits(a.record.Offset));
        QCOMPARE(Bits(b.FreTx), Bits(a.FreTx));
        QCOMPARE(b.banks, a.banks);
    }
    QCOMPARE((*back)[1].chNum, 9);
    QVERIFY(!(*back)[1].inUse);
}

void TestChannelClipboardForms::ownFormRefusesDamage_data()
{
    QTest::addColumn<int>("at");             // where the bytes are put; -1: cut the copy to `size`
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("size");

    // Header bytes: 0 to 7 the magic, 8 to 9 the version, 10 to 11 the row count, all
    // little-endian as the byte orders here show.
    const int row0 = kRowsAt;
    const int row2 = kRowsAt + 2 * kRowSize;
    const QByteArray nan("\x00\x00\x00\x00\x00\x00\xF8\x7F", 8);
    const QByteArray infinity("\x00\x00\x00\x00\x00\x00\xF0\x7F", 8);
    QTest::newRow("nothing") << -1 << QByteArray() << 0;
    QTest::newRow("header alone") << -1 << QByteArray() << kRowsAt;
    // A whole copy is 234 bytes, so 233 and 235 must both be refused.
    QTest::newRow("one byte short") << -1 << QByteArray() << kRowsAt + 3 * kRowSize - 1;
    QTest::newRow("one byte more") << -1 << QByteArray() << kRowsAt + 3 * kRowSize + 1;
    QTest::newRow("other magic") << 0 << QByteArray("ZW7JROWZ") << 0;
    QTest::newRow("other version") << 8 << QByteArray("\x02\x00", 2) << 0;
    QTest::newRow("no rows") << 10 << QByteArray("\x00\x00", 2) << 0;
    // A count of 4 with data for only 3 rows.
    QTest::newRow("more rows than held") << 10 << QByteArray("\x04\x00", 2) << 0;
    QTest::newRow("channel 0") << row0 << QByteArray("\x00\x00", 2) << 0;
    QTest::newRow("channel 221") << row2 << QByteArray("\xDD\x00", 2) << 0;
    // Channel 9 in the third row is not above the 9 in the second row.
    QTest::newRow("not ascending") << row2 << QByteArray("\x09\x00", 2) << 0;
    QTest::newRow("in use 2") << row0 + 2 << QByteArray("\x02", 1) << 0;
    QTest::newRow("banks flag 2") << row0 + 3 << QByteArray("\x02", 1) << 0;
    // The bytes read as 0x0400, bit 10, which lies beyond the ten banks.
    QTest::newRow("bank 11") << row0 + 4 << QByteArray("\x00\x04", 2) << 0;
    // The third row has no banks, yet bank bits are set.
    QTest::newRow("banks without the flag") << row2 + 4 << QByteArray("\x01\x00", 2) << 0;
    QTest::newRow("scan 2") << row0 + 6 << QByteArray("\x02\x00", 2) << 0;
    QTest::newRow("receive NaN") << row0 + 8 << nan << 0;
    QTest::newRow("offset infinite") << row0 + 16 << infinity << 0;
    QTest::newRow("transmit NaN") << row2 + 24 << nan << 0;
    QTest::newRow("power 3") << row0 + 32 << QByteArray("\x03\x00", 2) << 0;
    QTest::newRow("tone 51") << row0 + 34 << QByteArray("\x33\x00", 2) << 0;
    QTest::newRow("tone -1") << row0 + 36 << QByteArray("\xFF\xFF", 2) << 0;
    QTest::newRow("code 105") << row0 + 38 << QByteArray("\x69\x00", 2) << 0;
    QTest::newRow("step 10") << row0 + 48 << QByteArray("\x0A\x00", 2) << 0;
    QTest::newRow("squelch 7") << row0 + 50 << QByteArray("\x07\x00", 2) << 0;
}

void TestChannelClipboardForms::ownFormRefusesDamage()
{
    QFETCH(int, at);
    QFETCH(QByteArray, bytes);
    QFETCH(int, size);
    QByteArray copy = EncodeCopiedRows(Awkward());
    // The unspoiled copy must decode first, so a refusal comes only from the change.
    QVERIFY(DecodeCopiedRows(copy));
    // Growing pads with zero bytes, which gives the "one byte more" case.
    if (at < 0)
        copy.resize(size, '\0');
    else
        Put(copy, at, bytes);

    QVERIFY(!DecodeCopiedRows(copy));
}

void TestChannelClipboardForms::textFormsAreTheExportsLines()
{
    DataCopy copy;
    ChannelRecord split = ChannelRow(3, 145.1);
    split.Name = StoreName(QStringLiteral("RPT"));
    split.SQLType = SquelchDcs;
    split.EnCDCSS = split.DeCDCSS = 5;
    copy.AppendRow(split, 145.7);
    copy.AppendRow(ChannelRow(201, 446.0), 446.0);
    AddToBank(copy.header.Banks, 3, 2);
    // Channel 4 is empty, so only 3 and 201 carry values.
    const CopiedRows rows = CopyRows(copy, {3, 4, 201});

    const QString csv = CopiedRowsCsv(rows, kLimits);
    // The copied rows' CSV must equal the whole export of this copy, whose only in-use channels
    // are the copied ones.
    QCOMPARE(csv, ExportCsv(copy, kLimits).text);
    QCOMPARE(CopiedRowsTabText(rows, kLimits), QString(csv).replace(QLatin1Char(','), QLatin1Char('\t')));

    // An empty row alone gives only the header line.
    const CopiedRows emptyRow = CopyRows(copy, {4});
    QCOMPARE(CopiedRowsCsv(emptyRow, kLimits), CsvHeaderLine());
    QCOMPARE(CopiedRowsTabText(emptyRow, kLimits), CsvHeaderLine(QLatin1Char('\t')));

    // What a spreadsheet gives back of the tab text pastes as the same channels.
    const PastedText back = ChannelsFromPastedText(CopiedRowsTabText(rows, kLimits), DataCopy(), kLimits);
    QCOMPARE(back.error, std::nullopt);
    QCOMPARE(RowsLine(back.rows), QStringLiteral("3:145.100000:RPT:sql 5 dcs 5 201:446.000000::sql 0"));
    // The split transmit frequency survives the tab text with every bit.
    QCOMPARE(Bits(back.rows[0].FreTx), Bits(145.7));
}

void TestChannelClipboardForms::pastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("report");

    const QString none;
    QTest::newRow("commas with the header, DCS without leading zeros")
        << "Location,Name,Frequency,Tone,DtcsCode\r\n12,Rpt,146.52,DTCS,23\r\n5,B,145.5,,\r\n"
        << "5:145.500000:B:sql 0 12:146.520000:Rpt:sql 5 dcs 1" << none << none;
    QTest::newRow("tabs without the header, decimal commas, a bad line reported by its own number")
        << QStringLiteral("5\tB\t146,52\t\t0,000000\n6\tC\tabc\n")
        << "5:146.520000:B:sql 0" << none
        << "line 1: the line has 5 of the 21 columns: the missing ones take their defaults | "
           "line 2: skipped: frequency \"abc\" is not a number";
    QTest::newRow("tabs with a header in lower case")
        << QStringLiteral("location\tfrequency\nL2\t145,5\n") << "203:145.500000::sql 0" << none << none;
    QTest::newRow("a byte-order mark before the header")
        << QStringLiteral("\uFEFFLocation,Frequency\n3,146.52\n") << "3:146.520000::sql 0" << none << none;
    QTest::newRow("a decimal comma in comma text splits the field")
        << QStringLiteral("Location,Frequency\n1,146,52\n") << "1:146.000000::sql 0" << none
        << "line 2: the line has 3 fields, more than the 2 columns: the fields beyond them are left out";
    QTest::newRow("prose") << QStringLiteral("Meet at the club at 8,\nbring the radios.") << none
                           << ClipboardText::NotAChannelList << none;
    QTest::newRow("nothing") << QString() << none << ClipboardText::NotAChannelList << none;
    QTest::newRow("the header alone") << CsvHeaderLine() << none << ClipboardText::NotAChannelList << none;
    // One character over the import's limit.
    QTest::newRow("larger than the import takes") << QString(kLargestCsvFile + 1, QLatin1Char('1')) << none
                                                  << ClipboardText::TooLarge.arg(16) << none;
}

void TestChannelClipboardForms::pastedText()
{
    QFETCH(QString, text);
    DataCopy base;
    // The base already holds channel 5, so a pasted row 5 lands over an existing channel.
    base.AppendRow(ChannelRow(5, 440.0), 440.0);

    const PastedText pasted = ChannelsFromPastedText(text, base, kLimits);

    QTEST(pasted.error.value_or(QString()), "error");
    QTEST(RowsLine(pasted.rows), "rows");
    // The report is compared only when the paste was not refused.
    if (!pasted.error)
        QTEST(pasted.import.report.join(QStringLiteral(" | ")), "report");
    // The imported count must match the rows returned.
    QCOMPARE(pasted.import.imported, int(pasted.rows.size()));
}

void TestChannelClipboardForms::ownFormRowsKeepTheRules_data()
{
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("tx");          // 0: the receive frequency (not split)
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("dup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("row");        // "rx tx offset name" as pasted; empty: skipped
    QTest::addColumn<QString>("report");

    const QString skipped;
    QTest::newRow("values the radio takes keep every bit")
        << 438.5125 << 430.1 + 0.2 << 5.0 << int(ShiftSimplex) << "RPT-A" << "438.512500 430.300000 5.000000 RPT-A" << QString();
    QTest::newRow("negative receive frequency") << -145.5 << 0.0 << 0.6 << int(ShiftMinus) << "A" << skipped
        << "channel 7: skipped: frequency -145.5 MHz lies in none of the radio's bands";
    QTest::newRow("huge receive frequency") << 1e308 << 0.0 << 0.6 << int(ShiftMinus) << "A" << skipped
        << "channel 7: skipped: frequency 1e+308 MHz lies in none of the radio's bands";
    QTest::newRow("split to no band") << 145.5 << 1000.0 << 0.0 << int(ShiftSimplex) << "A" << skipped
        << "channel 7: skipped: transmit frequency 1000 MHz lies in none of the radio's bands";
    QTest::newRow("negative offset") << 145.5 << 0.0 << -1e300 << int(ShiftMinus) << "A" << skipped
        << "channel 7: skipped: offset -1e+300 MHz is negative";
    QTest::newRow("off the grid, not split: both move")
        << 145.503 << 0.0 << 0.6 << int(ShiftMinus) << "A" << "145.500000 145.500000 0.600000 A"
        << "channel 7: frequency 145.503 moved onto the channel grid: 145.500000";
    QTest::newRow("huge offset") << 145.5 << 0.0 << 1e300 << int(ShiftPlus) << "A" << "145.500000 145.500000 28.500000 A"
        << "channel 7: offset 1e+300 becomes 28.500000";
    QTest::newRow("a name with control characters") << 145.5 << 0.0 << 0.0 << int(ShiftSimplex) << "A\033[2J"
        << "145.500000 145.500000 0.000000 A2J" << "channel 7: name \"A\\x1B[2J\" becomes \"A2J\"";
}

void TestChannelClipboardForms::ownFormRowsKeepTheRules()
{
    QFETCH(double, rx);
    QFETCH(double, tx);
    QFETCH(double, offset);
    QFETCH(int, dup);
    QFETCH(QString, name);
    QFETCH(QString, row);
    QFETCH(QString, report);
    // The good row 5 must always come through unchanged, and the empty row 9 must stay not in use.
    CopiedRow good{5, true, ChannelRow(5, 146.52), 146.52, std::nullopt};
    CopiedRow tried{7, true, ChannelRow(7, rx), tx == 0.0 ? rx : tx, std::nullopt};
    tried.record.Offset = offset;
    tried.record.DUP = static_cast<int16_t>(dup);
    tried.record.Name = StoreName(QString());
    // Overwrites only the start of the stored blank name, leaving the rest of the field as
    // StoreName made it.
    tried.record.Name.replace(0, name.size(), name);
    CopiedRow empty;
    empty.chNum = 9;
    // Through the own form's bytes, as a paste reads them.
    const std::optional<CopiedRows> copied = DecodeCopiedRows(EncodeCopiedRows({good, tried, empty}));
    QVERIFY(copied);

    const PastedText checked = CheckedCopiedRows(*copied, kLimits);

    QCOMPARE(checked.error, std::nullopt);
    QCOMPARE(checked.import.report.join(QStringLiteral(" | ")), report);
    // A skipped try leaves 1 skipped, 1 imported and 2 rows, good and empty; otherwise 2 imported
    // and 3 rows, with one changed value whenever there is a report.
    QCOMPARE(checked.import.skipped, row.isEmpty() ? 1 : 0);
    QCOMPARE(checked.import.changedValues, row.isEmpty() || report.isEmpty() ? 0 : 1);
    QCOMPARE(checked.import.imported, row.isEmpty() ? 1 : 2);
    QCOMPARE(int(checked.rows.size()), row.isEmpty() ? 2 : 3);
    QCOMPARE(checked.rows.front().record, good.record);
    QVERIFY(!checked.rows.back().inUse);
    if (!row.isEmpty()) {
        const CopiedRow& pasted = checked.rows[1];
        QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(pasted.record.FreRx, 0, 'f', 6).arg(pasted.FreTx, 0, 'f', 6)
                     .arg(pasted.record.Offset, 0, 'f', 6).arg(ShowName(pasted.record.Name)), row);
        // The bits are compared only where nothing was reported as changed.
        if (report.isEmpty()) {
            QCOMPARE(Bits(pasted.record.FreRx), Bits(rx));
            QCOMPARE(Bits(pasted.FreTx), Bits(tx));
        }
        return;
    }
    // Alone, a skipped row leaves nothing to paste.
    const PastedText alone = CheckedCopiedRows({(*copied)[1]}, kLimits);
    QVERIFY(alone.rows.empty());
    QCOMPARE(alone.error, ClipboardText::NoChannelTheRadioTakes.arg(QString(report).remove(QStringLiteral("skipped: "))));
}

QTEST_GUILESS_MAIN(TestChannelClipboardForms)
#include "tst_channelclipboardforms.moc"
