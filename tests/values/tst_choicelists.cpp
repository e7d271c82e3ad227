/*
 * Checks the fixed lists offered in the grid's drop-downs and the helpers around them. The tests
 * cover lookup of an entry by position or by text, the grid step text and the lists whose words
 * come from a language file. They also cover DTMF sign conversion, hexadecimal bytes and the file
 * name part of a path. The language lists are read both from an inline ini text and from the
 * shipped english.ini, found through ZW7J_SOURCE_DIR.
 */
#include "lang/LanguageTexts.h"
#include "values/CharConversions.h"
#include "values/ChoiceLists.h"

#include <QtTest>

using namespace zw7j;

class TestChoiceLists : public QObject {
    Q_OBJECT

private slots:
    void sizes();
    void listTextByIndex_data();
    void listTextByIndex();
    void listTextNormalize();
    void gridStepText_data();
    void gridStepText();
    void languageLists();
    void dtmf();
    void byteToHex_data();
    void byteToHex();
    void fileNameOfPath_data();
    void fileNameOfPath();
};

// GridStepList lacks the 6.25 KHz entry that StepList has at position 2, so 25 KHz sits at 7 in
// StepList but at 6 in GridStepList.
void TestChoiceLists::sizes()
{
    QCOMPARE(CtcssList().size(), 51);
    QCOMPARE(DcsList().size(), 105);
    QCOMPARE(StepList().size(), 10);
    QCOMPARE(GridStepList().size(), 9);
    QCOMPARE(SqlTypeList(), QStringList({"Off", "R-Tone", "T-Tone", "TSQL", "REV TN", "DCS", "PAGER"}));
    QCOMPARE(DupList(), QStringList({"Plus", "Minus", "Simplex"}));
    QCOMPARE(WnList(), QStringList({"Wide", "Narrow"}));
    QCOMPARE(BankList().size(), 10);
    QCOMPARE(BankList().first(), QStringLiteral("Bank 1"));
    QCOMPARE(BankList().last(), QStringLiteral("Bank 10"));
    QCOMPARE(CtcssList().last(), QStringLiteral("254.1"));
    QCOMPARE(DcsList().at(1), QStringLiteral("023"));
    QVERIFY(!GridStepList().contains(QStringLiteral("6.25 KHz")));
    QCOMPARE(StepList().at(2), QStringLiteral("6.25 KHz"));
}

// For these lists a position below zero or past the end gives Off, and an empty list gives an
// empty text.
void TestChoiceLists::listTextByIndex_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CTCSS 13") << CtcssList() << 13 << "100.0";
    QTest::newRow("CTCSS past end") << CtcssList() << 51 << "Off";
    QTest::newRow("CTCSS negative") << CtcssList() << -1 << "Off";
    QTest::newRow("DCS last") << DcsList() << 104 << "754";
    QTest::newRow("DCS past end") << DcsList() << 105 << "Off";
    QTest::newRow("empty list") << QStringList() << 0 << "";
}

void TestChoiceLists::listTextByIndex()
{
    QFETCH(QStringList, list);
    QFETCH(int, position);
    QFETCH(QString, expected);
    QCOMPARE(ListTextByIndex(list, position), expected);
}

// ListTextNormalize keeps a text only if the list holds it with the same case. Anything else, such
// as the missing 6.25 KHz or a lowercase unit, becomes Auto here, and an empty list gives an empty
// text. ListIndexOfText gives -1 for a text that is not in the list.
void TestChoiceLists::listTextNormalize()
{
    QCOMPARE(ListTextNormalize(GridStepList(), QStringLiteral("6.25 KHz")), QStringLiteral("Auto"));
    QCOMPARE(ListTextNormalize(GridStepList(), QStringLiteral("25 KHz")), QStringLiteral("25 KHz"));
    QCOMPARE(ListTextNormalize(GridStepList(), QStringLiteral("25 khz")), QStringLiteral("Auto"));
    QCOMPARE(ListTextNormalize(QStringList(), QStringLiteral("x")), QString());
    QCOMPARE(ListIndexOfText(StepList(), QStringLiteral("25 KHz")), 7);
    QCOMPARE(ListIndexOfText(GridStepList(), QStringLiteral("25 KHz")), 6);
    QCOMPARE(ListIndexOfText(GridStepList(), QStringLiteral("6.25 KHz")), -1);
}

// The step is a StepList position. Position 2, the 6.25 kHz step the grid list lacks, shows Auto,
// and so does any position outside 0 to 9.
void TestChoiceLists::gridStepText_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("expected");
    QTest::newRow("auto") << 0 << "Auto";
    QTest::newRow("6.25 shows auto") << 2 << "Auto";
    QTest::newRow("12.5") << 4 << "12.5 KHz";
    QTest::newRow("100") << 9 << "100 KHz";
    QTest::newRow("past end") << 10 << "Auto";
    QTest::newRow("negative") << -3 << "Auto";
}

void TestChoiceLists::gridStepText()
{
    QFETCH(int, step);
    QFETCH(QString, expected);
    QCOMPARE(GridStepText(step), expected);
}

// The power, scan and offset mode words come from keys 1204, 1205 and 1221, from 1218 and 1219,
// and from 1755 and 1756 of the [OTHER] section. The power list orders its words Low, Mid, High,
// not by key.
void TestChoiceLists::languageLists()
{
    const auto texts = LanguageTexts::FromIni(IniFile::FromText(QStringLiteral(
        "[OTHER]\n1204=High\n1205=Low\n1221=Mid\n1218=Skip\n1219=Scan\n1755=Shift\n1756=Split\n")));
    QCOMPARE(PowerList(texts), QStringList({"Low", "Mid", "High"}));
    QCOMPARE(ScanList(texts), QStringList({"Skip", "Scan"}));
    QCOMPARE(OffsetModeList(texts), QStringList({"Shift", "Split"}));
    // Without a language file the lists keep their length with empty entries.
    QCOMPARE(PowerList(LanguageTexts()), QStringList({"", "", ""}));

    // The shipped language file gives the same words.
    const LanguageTexts shipped(QStringLiteral(ZW7J_SOURCE_DIR "/resources/language/english.ini"));
    QCOMPARE(PowerList(shipped), QStringList({"Low", "Mid", "High"}));
    QCOMPARE(ScanList(shipped), QStringList({"Skip", "Scan"}));
    QCOMPARE(OffsetModeList(shipped), QStringList({"Shift", "Split"}));
    QCOMPARE(shipped.LanguageText(8900), QStringLiteral("ZW-7J Programmer"));
    QVERIFY(!shipped.LanguageText(2001).isEmpty());
    QVERIFY(!shipped.LanguageMessage().isEmpty());
}

// DtmfToDigits writes * as E and # as F, and DtmfToDisplay turns them back. Other characters, such
// as digits, letters, '-' and blanks, pass through unchanged.
void TestChoiceLists::dtmf()
{
    QCOMPARE(DtmfToDigits(QStringLiteral("12*#A")), QStringLiteral("12EFA"));
    QCOMPARE(DtmfToDisplay(QStringLiteral("12EFA")), QStringLiteral("12*#A"));
    QCOMPARE(DtmfToDisplay(QStringLiteral("0-9 D")), QStringLiteral("0-9 D"));
    QCOMPARE(DtmfToDigits(QString()), QString());
}

// Two upper-case hex digits, with a leading zero for small values: 5 gives 05 and 171 gives AB.
void TestChoiceLists::byteToHex_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "00";
    QTest::newRow("5") << 5 << "05";
    QTest::newRow("171") << 171 << "AB";
    QTest::newRow("255") << 255 << "FF";
}

void TestChoiceLists::byteToHex()
{
    QFETCH(int, byte);
    QFETCH(QString, expected);
    QCOMPARE(ByteToHex(static_cast<uint8_t>(byte)), expected);
}

// Slash and backslash both separate folders, and whichever comes last wins. A path ending in a
// separator has an empty file name.
void TestChoiceLists::fileNameOfPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("backslash") << "C:\\Radio\\data\\club.dat" << "club.dat";
    QTest::newRow("slash") << "/home/ham/club.dat" << "club.dat";
    QTest::newRow("mixed, last wins") << "C:\\a/b\\c.dat" << "c.dat";
    QTest::newRow("no folder") << "new.dat" << "new.dat";
    QTest::newRow("ends in separator") << "/tmp/" << "";
}

void TestChoiceLists::fileNameOfPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(FileNameOfPath(path), expected);
}

QTEST_GUILESS_MAIN(TestChoiceLists)
#include "tst_choicelists.moc"
