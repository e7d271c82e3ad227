/*
 * Checks how channel numbers map to the labels the grid shows and back again. The tests also cover
 * which characters a channel name may hold and how names are padded for storage and trimmed for
 * display. They also cover reading names from raw bytes and turning other letters into ones the
 * radio can show. Every check is data-driven: each _data function lists rows, and its partner
 * fetches each row and compares the result of one call.
 */
#include "values/ChannelLabel.h"
#include "values/ChannelName.h"

#include <QtTest>

using namespace zw7j;

class TestChannelNames : public QObject {
    Q_OBJECT

private slots:
    void labels_data();
    void labels();
    void labelsRoundTrip();
    void fromLabel_data();
    void fromLabel();
    void nameChars_data();
    void nameChars();
    void storeAndShow_data();
    void storeAndShow();
    void nameFromBytes_data();
    void nameFromBytes();
    void plainLetters_data();
    void plainLetters();
};

// Channels 1 to 200 show their number, and 201 to 220 are L and U pairs: 201 is L1, 202 is U1, and
// 219 and 220 are the tenth pair. Channels 221 to 228 are the VFO and H channels with their band,
// and 229 to 232 are P1 to P4. Anything else, such as 0 or 233, is Unknown.
void TestChannelNames::labels_data()
{
    QTest::addColumn<int>("chNum");
    QTest::addColumn<QString>("label");
    QTest::newRow("1") << 1 << "1";
    QTest::newRow("200") << 200 << "200";
    QTest::newRow("201") << 201 << "L1";
    QTest::newRow("202") << 202 << "U1";
    QTest::newRow("219") << 219 << "L10";
    QTest::newRow("220") << 220 << "U10";
    QTest::newRow("221") << 221 << "VFO-A-V";
    QTest::newRow("222") << 222 << "VFO-A-U";
    QTest::newRow("223") << 223 << "VFO-B-FM";
    QTest::newRow("225") << 225 << "VFO-B-U";
    QTest::newRow("226") << 226 << "H-FM";
    QTest::newRow("228") << 228 << "H-U";
    QTest::newRow("229") << 229 << "P1";
    QTest::newRow("232") << 232 << "P4";
    QTest::newRow("0") << 0 << "Unknown";
    QTest::newRow("233") << 233 << "Unknown";
}

void TestChannelNames::labels()
{
    QFETCH(int, chNum);
    QFETCH(QString, label);
    QCOMPARE(ChannelLabel(chNum), label);
}

// Every channel from 1 to 232 survives the trip through its label, which also shows that no two of
// them share a label.
void TestChannelNames::labelsRoundTrip()
{
    for (int chNum = 1; chNum <= 232; ++chNum)
        QCOMPARE(ChannelFromLabel(ChannelLabel(chNum)), chNum);
}

// Trailing blanks are ignored. Any text that is neither a known label nor a number falls back to
// channel 1, including other text starting with V or H, and the empty text.
void TestChannelNames::fromLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("chNum");
    QTest::newRow("U10") << "U10" << 220;
    QTest::newRow("L3") << "L3" << 205;
    QTest::newRow("P3") << "P3" << 231;
    QTest::newRow("trailing blanks") << "VFO-B-V  " << 224;
    QTest::newRow("other V text") << "VFO-C" << 1;
    QTest::newRow("other H text") << "Home" << 1;
    QTest::newRow("number") << "17" << 17;
    QTest::newRow("not a number") << "abc" << 1;
    QTest::newRow("empty") << "" << 1;
}

void TestChannelNames::fromLabel()
{
    QFETCH(QString, label);
    QFETCH(int, chNum);
    QCOMPARE(ChannelFromLabel(label), chNum);
}

// Letters, digits, the blank and @ / - + * are allowed. Other punctuation, NUL and a letter
// outside ASCII are not.
void TestChannelNames::nameChars_data()
{
    QTest::addColumn<QChar>("c");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("at") << QChar('@') << true;
    QTest::newRow("slash") << QChar('/') << true;
    QTest::newRow("blank") << QChar(' ') << true;
    QTest::newRow("minus") << QChar('-') << true;
    QTest::newRow("plus") << QChar('+') << true;
    QTest::newRow("star") << QChar('*') << true;
    QTest::newRow("digit") << QChar('7') << true;
    QTest::newRow("lower") << QChar('z') << true;
    QTest::newRow("upper") << QChar('A') << true;
    QTest::newRow("hash") << QChar('#') << false;
    QTest::newRow("underscore") << QChar('_') << false;
    QTest::newRow("dot") << QChar('.') << false;
    QTest::newRow("nul") << QChar(0) << false;
    QTest::newRow("e acute") << QChar(0xE9) << false;
}

// The byte overload is checked only for characters below 256, since only those fit a uint8_t, and
// it must give the same answer.
void TestChannelNames::nameChars()
{
    QFETCH(QChar, c);
    QFETCH(bool, allowed);
    QCOMPARE(IsNameChar(c), allowed);
    if (c.unicode() < 256)
        QCOMPARE(IsNameChar(static_cast<uint8_t>(c.unicode())), allowed);
}

// A name is stored as eight characters, of which only the first six can be name text. Longer input
// is cut to six and everything is padded with blanks to eight, so "ABCDEFGH" becomes "ABCDEF" plus
// two blanks. ShowName trims both ends and keeps at most six characters, whether it gets a stored
// name or a typed one.
void TestChannelNames::storeAndShow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("eight letters") << "ABCDEFGH" << "ABCDEF  " << "ABCDEF";
    QTest::newRow("two letters") << "AB" << "AB      " << "AB";
    QTest::newRow("empty") << "" << "        " << "";
    QTest::newRow("six") << "REPEAT" << "REPEAT  " << "REPEAT";
    QTest::newRow("trailing blanks") << "CQ   " << "CQ      " << "CQ";
    QTest::newRow("inner blank") << "A B" << "A B     " << "A B";
}

void TestChannelNames::storeAndShow()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(StoreName(typed), stored);
    QCOMPARE(ShowName(StoreName(typed)), shown);
    QCOMPARE(ShowName(typed), typed.trimmed().left(6));
}

// Reading stops after six bytes or at the first byte that is not a name character, such as NUL,
// '#' or a byte above 127. Blanks are name characters, so trailing blanks are kept here, unlike in
// ShowName.
void TestChannelNames::nameFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("full") << QByteArray("ABCDEF") << "ABCDEF";
    QTest::newRow("nul third") << QByteArray("AB\0DEF", 6) << "AB";
    QTest::newRow("hash third") << QByteArray("AB#DEF") << "AB";
    QTest::newRow("high byte") << QByteArray("A\xC3" "BCDE") << "A";
    QTest::newRow("at most six") << QByteArray("ABCDEFGH") << "ABCDEF";
    QTest::newRow("blanks kept") << QByteArray("AB    ") << "AB    ";
}

void TestChannelNames::nameFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(NameFromBytes(bytes), name);
}

// A letter the radio cannot show becomes its plain Latin letters; only what is no letter at all
// is dropped, and a text holding such a character is not taken whole as a name.
void TestChannelNames::plainLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("takenWhole");
    QTest::newRow("umlaut") << QStringLiteral("Z\u00FCrich") << QStringLiteral("Zurich") << true;
    QTest::newRow("o with a stroke and ring") << QStringLiteral("Malm\u00F6 \u00C6r\u00F8") << QStringLiteral("Malmo AEro") << true;
    QTest::newRow("sharp s") << QStringLiteral("Stra\u00DFe") << QStringLiteral("Strasse") << true;
    // Both marks are dropped, which leaves the plain u.
    QTest::newRow("two marks") << QStringLiteral("\u01D6") << QStringLiteral("u") << true;
    QTest::newRow("full-width letter") << QStringLiteral("\uFF21B") << QStringLiteral("AB") << true;
    // The underscore and the two characters that are not letters are dropped, leaving abc.
    QTest::newRow("no letter: dropped") << QStringLiteral("a_b\u20AC\u00BDc") << QStringLiteral("abc") << false;
    QTest::newRow("Greek has no Latin letter") << QStringLiteral("\u03A9x") << QStringLiteral("x") << false;
}

void TestChannelNames::plainLetters()
{
    QFETCH(QString, text);
    QTEST(NameInRadioLetters(text), "name");
    QTEST(TakesAsName(text), "takenWhole");
}

QTEST_GUILESS_MAIN(TestChannelNames)
#include "tst_channelnames.moc"
