// Copying and pasting grid rows: several at once (where the rows land, what they carry along, and
// that every refused paste leaves the data set exactly as it was), and a single row by the rules of
// a single channel.

#include "core/BankOps.h"
#include "core/ChannelClipboardRules.h"
#include "core/ChannelFieldRules.h"
#include "files/DataFile.h"
#include "support/TestChannels.h"
#include "values/FixedText.h"

#include <QtTest>
#include <bit>

using namespace zw7j;

namespace {

// VfoScan value that scans PMS pair 2 (limits 203 and 204).
constexpr int16_t kScanPair2 = 6;

// Source rows: 3 "A" in banks 1 and 4, 4 empty, 5 "B"; target rows 10 "X" and 11 "Y" in bank 2,
// 12 "Z", the PMS pair 2 scanned.
DataCopy Sample()
{
    DataCopy copy;
    const auto add = [&](int chNum, const char* name, double rx) {
        ChannelRecord row = ChannelRow(chNum, rx);
        row.Name = PadFixedText(QString::fromLatin1(name), kNameWidth);
        copy.AppendRow(row, rx + 0.6);
    };
    add(3, "A", 145.1);
    add(5, "B", 145.2);
    add(10, "X", 146.1);
    add(11, "Y", 146.2);
    add(12, "Z", 146.3);
    add(203, "L", 144.0);
    add(204, "U", 146.0);
    AddToBank(copy.header.Banks, 3, 1);
    AddToBank(copy.header.Banks, 3, 4);
    AddToBank(copy.header.Banks, 10, 2);
    AddToBank(copy.header.Banks, 11, 2);
    copy.header.Options.VfoScan = kScanPair2;
    return copy;
}

// Every channel by number as "10:A@145.1/145.7[1,4]" and the scan setting, in one line.
QString Layout(const DataCopy& copy)
{
    QStringList parts;
    for (const int slot : SlotsByChannelNumber(copy)) {
        const int chNum = copy.rows[slot].ChNum;
        parts.append(QStringLiteral("%1:%2@%3/%4[%5]").arg(chNum).arg(TrimFixedText(copy.rows[slot].Name))
                         .arg(copy.rows[slot].FreRx).arg(copy.FreTx[slot]).arg(BankListText(copy.header.Banks, chNum)));
    }
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" | scan %1").arg(copy.header.Options.VfoScan);
}

// Memory channels 1, 5 and 7, PMS limits 203, 204 and 220 (U10), and VFO-A-V.
DataCopy SingleRowSample()
{
    DataCopy copy;
    ClearBanks(copy.header.Banks);
    for (const auto& [chNum, rx] : {std::pair{1, 145.0}, {5, 145.0}, {7, 430.0}, {203, 144.0}, {204, 146.0}, {220, 147.0}, {221, 145.5}})
        copy.AppendRow(ChannelRow(chNum, rx), rx);
    return copy;
}

ChannelRecord& RowOf(DataCopy& copy, int chNum)
{
    return copy.rows[copy.FindRow(chNum)];
}

quint64 Bits(double value)
{
    return std::bit_cast<quint64>(value);
}

CopiedRows WithoutBanks(CopiedRows rows)
{
    for (CopiedRow& row : rows)
        row.banks.reset();
    return rows;
}

} // namespace

class TestChannelClipboardRules : public QObject {
    Q_OBJECT

private slots:
    void copyRows();
    void paste_data();
    void paste();
    void refusedPasteChangesNothing_data();
    void refusedPasteChangesNothing();
    void oneRowPaste();
    void oneRowCutAndDelete();
};

void TestChannelClipboardRules::copyRows()
{
    const DataCopy copy = Sample();
    const CopiedRows rows = CopyRows(copy, {5, 4, 3, 3, 221, 0});

    QCOMPARE(int(rows.size()), 3);
    QCOMPARE(rows[0].chNum, 3);
    QVERIFY(rows[0].inUse);
    QCOMPARE(rows[0].record, copy.rows[0]);
    QCOMPARE(rows[0].FreTx, copy.FreTx[0]);
    QCOMPARE(*rows[0].banks, (std::array<bool, kBankCount>{true, false, false, true}));
    QCOMPARE(rows[1].chNum, 4);
    QVERIFY(!rows[1].inUse);
    QVERIFY(!rows[1].banks);
    QCOMPARE(rows[2].chNum, 5);
}

void TestChannelClipboardRules::paste_data()
{
    QTest::addColumn<QList<int>>("copied");
    QTest::addColumn<bool>("fromText");     // the rows carry no banks
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("expected");

    const QString pairs = QStringLiteral(" 203:L@144/144.6[] 204:U@146/146.6[] | scan 6");
    QTest::newRow("gap kept: the empty row clears its target, banks follow the copy")
        << QList<int>{3, 4, 5} << false << 10
        << "3:A@145.1/145.7[1,4] 5:B@145.2/145.8[] 10:A@145.1/145.7[1,4] 12:B@145.2/145.8[]" + pairs;
    QTest::newRow("onto empty rows: the channels are added")
        << QList<int>{3, 4, 5} << false << 20
        << "3:A@145.1/145.7[1,4] 5:B@145.2/145.8[] 10:X@146.1/146.7[2] 11:Y@146.2/146.8[2] 12:Z@146.3/146.9[] "
           "20:A@145.1/145.7[1,4] 22:B@145.2/145.8[]" + pairs;
    QTest::newRow("from text: the targets keep their banks")
        << QList<int>{3, 4, 5} << true << 10
        << "3:A@145.1/145.7[1,4] 5:B@145.2/145.8[] 10:A@145.1/145.7[2] 12:B@145.2/145.8[]" + pairs;
    QTest::newRow("last row lands on 200")
        << QList<int>{3, 4, 5} << false << 198
        << "3:A@145.1/145.7[1,4] 5:B@145.2/145.8[] 10:X@146.1/146.7[2] 11:Y@146.2/146.8[2] 12:Z@146.3/146.9[] "
           "198:A@145.1/145.7[1,4] 200:B@145.2/145.8[]" + pairs;
    QTest::newRow("one memory channel onto a PMS row")
        << QList<int>{5} << false << 204
        << "3:A@145.1/145.7[1,4] 5:B@145.2/145.8[] 10:X@146.1/146.7[2] 11:Y@146.2/146.8[2] 12:Z@146.3/146.9[] "
           "203:L@144/144.6[] 204:B@145.2/145.8[] | scan 6";
    QTest::newRow("empty row onto a scanned limit: scan back to Band")
        << QList<int>{4} << false << 203
        << QStringLiteral("3:A@145.1/145.7[1,4] 5:B@145.2/145.8[] 10:X@146.1/146.7[2] 11:Y@146.2/146.8[2] "
                          "12:Z@146.3/146.9[] 204:U@146/146.6[] | scan 0");
    QTest::newRow("PMS rows into memory rows")
        << QList<int>{203, 204} << false << 11
        << "3:A@145.1/145.7[1,4] 5:B@145.2/145.8[] 10:X@146.1/146.7[2] 11:L@144/144.6[] 12:U@146/146.6[]" + pairs;
}

void TestChannelClipboardRules::paste()
{
    QFETCH(QList<int>, copied);
    QFETCH(bool, fromText);
    QFETCH(int, at);
    DataCopy copy = Sample();
    CopiedRows rows = CopyRows(copy, std::vector<int>(copied.begin(), copied.end()));
    if (fromText)
        rows = WithoutBanks(rows);

    const ManyChannelResult result = PasteRows(copy, rows, at);

    QCOMPARE(result.refusal, QString());
    QVERIFY(result.changed);
    QTEST(Layout(copy), "expected");
}

void TestChannelClipboardRules::refusedPasteChangesNothing_data()
{
    QTest::addColumn<QList<int>>("copied");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("fillBankTwo");
    QTest::addColumn<bool>("onlyChannelThree");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("passes 200") << QList<int>{3, 4, 5} << 199 << false << false << PasteRefusalText::PassesLastMemory;
    QTest::newRow("several rows into PMS") << QList<int>{203, 204} << 203 << false << false << PasteRefusalText::SeveralIntoLimits;
    QTest::newRow("empties the last memory channel")
        << QList<int>{4} << 3 << false << true << ChannelEditText::RetainOneChannel;
    QTest::newRow("a full bank cannot take the channel")
        << QList<int>{10} << 20 << true << false << PasteRefusalText::BankFull.arg(2);
}

void TestChannelClipboardRules::refusedPasteChangesNothing()
{
    QFETCH(QList<int>, copied);
    QFETCH(int, at);
    DataCopy copy = Sample();
    const CopiedRows rows = CopyRows(copy, std::vector<int>(copied.begin(), copied.end()));
    QFETCH(bool, fillBankTwo);
    if (fillBankTwo)
        copy.header.Banks[1].fill(11);     // a damaged bank: every slot taken by one number
    QFETCH(bool, onlyChannelThree);
    for (int chNum : {5, 10, 11, 12}) {
        if (onlyChannelThree)
            copy.RemoveRow(chNum);
    }
    const QByteArray before = DataFileBytes(copy);

    const ManyChannelResult result = PasteRows(copy, rows, at);

    QTEST(result.refusal, "refusal");
    QVERIFY(!result.changed);
    QCOMPARE(DataFileBytes(copy), before);
}

void TestChannelClipboardRules::oneRowPaste()
{
    DataCopy copy = SingleRowSample();
    RowOf(copy, 5).Name = QStringLiteral("REPTR   ");
    copy.FreTx[copy.FindRow(5)] = 145.6;
    AddToBank(copy.header.Banks, 5, 2);
    AddToBank(copy.header.Banks, 15, 4);

    const CopiedRow five = CopyRows(copy, {5}).front();
    QVERIFY(PasteRow(copy, five, 15).changed);
    QCOMPARE(copy.RowCount(), 8);
    ChannelRecord expected = RowOf(copy, 5);
    expected.ChNum = 15;
    QCOMPARE(RowOf(copy, 15), expected);
    QCOMPARE(Bits(copy.FreTx[copy.FindRow(15)]), Bits(145.6));
    // Banks stay with the number.
    QCOMPARE(BankListText(copy.header.Banks, 15), QStringLiteral("4"));

    // Pasting over an existing channel overwrites it in its slot.
    const int slot203 = copy.FindRow(203);
    QVERIFY(PasteRow(copy, five, 203).changed);
    QCOMPARE(copy.FindRow(203), slot203);
    QCOMPARE(RowOf(copy, 203).Name, QStringLiteral("REPTR   "));

    // An empty row copied, pasted onto a channel, deletes it.
    const CopiedRow nine = CopyRows(copy, {9}).front();
    QVERIFY(!nine.inUse);
    QVERIFY(PasteRow(copy, nine, 7).changed);
    QVERIFY(!copy.RowExists(7));
}

void TestChannelClipboardRules::oneRowCutAndDelete()
{
    DataCopy copy = SingleRowSample();
    // Channel 1 is protected only against clearing its receive frequency.
    QVERIFY(CutRow(copy, 1).changed);
    QVERIFY(!copy.RowExists(1));
    QVERIFY(CutRow(copy, 5).changed);
    QVERIFY(!copy.RowExists(5));

    // The last memory channel stays, refused with the message; an empty memory row cannot be
    // deleted either while it is the last, and an empty row cut is left alone.
    const CopiedRow seven = CopyRows(copy, {7}).front();
    const QByteArray before = DataFileBytes(copy);
    const ManyChannelResult cut = CutRow(copy, 7);
    QVERIFY(!cut.changed);
    QCOMPARE(cut.refusal, ChannelEditText::RetainOneChannel);
    QCOMPARE(DeleteRow(copy, 9).refusal, ChannelEditText::RetainOneChannel);
    QCOMPARE(CutRow(copy, 9).refusal, QString());
    QCOMPARE(DataFileBytes(copy), before);

    // A PMS row takes a memory channel's copy under its own number.
    QVERIFY(PasteRow(copy, seven, 204).changed);
    QCOMPARE(Bits(RowOf(copy, 204).FreRx), Bits(430.0));
    QCOMPARE(int(RowOf(copy, 204).ChNum), 204);
}

QTEST_GUILESS_MAIN(TestChannelClipboardRules)
#include "tst_channelclipboardrules.moc"
