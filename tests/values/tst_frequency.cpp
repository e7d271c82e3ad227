/*
 * Checks the frequency helpers. CheckFrequency reads typed text for a channel and reports the
 * value with an outcome: on grid, snapped, out of band or not a number. The decimal parser, grid
 * snapping, 10 Hz rounding, the offset rules and the fixed text formats are checked as well.
 * CheckFrequency's results are compared bit for bit through std::bit_cast, so a snapped value must
 * be exactly the double the row gives, not merely close to it. Every check uses the default
 * BandLimits.
 */
#include "values/Frequency.h"

#include <QtTest>
#include <bit>

// Registering the enum lets it serve as a column type in the QTest data tables below.
Q_DECLARE_METATYPE(zw7j::FrequencyOutcome)

using namespace zw7j;

class TestFrequency : public QObject {
    Q_OBJECT

private slots:
    void checkFrequency_data();
    void checkFrequency();
    void decimalText_data();
    void decimalText();
    void snapToGrid_data();
    void snapToGrid();
    void tenHertzUnits();
    void adjustOffset_data();
    void adjustOffset();
    void parseOffset_data();
    void parseOffset();
    void formats_data();
    void formats();
};

void TestFrequency::checkFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chNum");
    QTest::addColumn<double>("expected");
    QTest::addColumn<FrequencyOutcome>("outcome");

    using O = FrequencyOutcome;
    // The grid is counted from the band's lower edge. Take 145.12345: it is 9123.45 kHz above 136,
    // a multiple of neither 5 nor 12.5 kHz, so it comes down to 9120 kHz, which is 145.12. A 6.25
    // kHz value drops to the 5 kHz step below it. FM moves in 100 kHz steps from 65, so 98.75
    // becomes 98.7.
    QTest::newRow("5 kHz grid from 136") << "145.12345" << 5 << 145.12 << O::Snapped;
    QTest::newRow("12.5 kHz grid stays") << "145.0125" << 5 << 145.0125 << O::OnGrid;
    QTest::newRow("6.25 kHz rounds down") << "145.00625" << 5 << 145.005 << O::Snapped;
    QTest::newRow("FM 100 kHz steps") << "98.75" << 5 << 98.7 << O::Snapped;
    QTest::newRow("UHF in band") << "430.0125" << 5 << 430.0125 << O::OnGrid;
    QTest::newRow("band edge belongs") << "480" << 5 << 480.0 << O::OnGrid;
    QTest::newRow("blanks trimmed") << "  145.5 " << 5 << 145.5 << O::OnGrid;
    // A frequency outside every band becomes the nearest band edge. 300 is nearer 400 than 174,
    // and 120 is 12 from 108 but 16 from 136. 122 is 14 from both 108 and 136, and the tie goes to
    // 136.
    QTest::newRow("above VHF nearest 174") << "200" << 5 << 174.0 << O::OutOfBand;
    QTest::newRow("between nearest 400") << "300" << 5 << 400.0 << O::OutOfBand;
    QTest::newRow("between nearest 108") << "120" << 5 << 108.0 << O::OutOfBand;
    QTest::newRow("tie keeps earlier 136") << "122" << 5 << 136.0 << O::OutOfBand;
    QTest::newRow("below all") << "10" << 5 << 65.0 << O::OutOfBand;
    QTest::newRow("above all") << "999" << 5 << 480.0 << O::OutOfBand;
    // Channels 221 to 228 are held to their own band, so 150 on VFO-A-U gives that band's lower
    // edge, 400.
    QTest::newRow("VFO-A-U below band") << "150" << 222 << 400.0 << O::OutOfBand;
    QTest::newRow("VFO-A-V above band") << "400" << 221 << 174.0 << O::OutOfBand;
    QTest::newRow("H-FM snapped in band") << "98.75" << 226 << 98.7 << O::Snapped;
    // Text that is not a number gives the lower edge of the channel's band, or 400 for a memory
    // channel. A sign, an exponent or a comma all count as not a number.
    QTest::newRow("VFO-B-FM not a number") << "abc" << 223 << 65.0 << O::NotANumber;
    QTest::newRow("H-V not a number") << "" << 227 << 136.0 << O::NotANumber;
    QTest::newRow("memory not a number") << "x" << 5 << 400.0 << O::NotANumber;
    QTest::newRow("sign is not a number") << "-145" << 5 << 400.0 << O::NotANumber;
    QTest::newRow("exponent is not a number") << "1.45e2" << 5 << 400.0 << O::NotANumber;
    QTest::newRow("comma is not a number") << "145,5" << 5 << 400.0 << O::NotANumber;
    QTest::newRow("PMS channel by value") << "436.00625" << 201 << 436.005 << O::Snapped;
}

void TestFrequency::checkFrequency()
{
    QFETCH(QString, text);
    QFETCH(int, chNum);
    QFETCH(double, expected);
    QFETCH(FrequencyOutcome, outcome);

    const FrequencyCheck check = CheckFrequency(text, chNum, BandLimits{});
    QCOMPARE(std::bit_cast<quint64>(check.mhz), std::bit_cast<quint64>(expected));
    QCOMPARE(check.outcome, outcome);
    // substituted() must be true exactly when the typed value was replaced by a band edge, and
    // false for a value that was only snapped.
    QCOMPARE(check.substituted(), outcome == FrequencyOutcome::OutOfBand || outcome == FrequencyOutcome::NotANumber);
}

// Digits with at most one point and blanks around them are a number. A sign, an exponent, a group
// separator, an inner blank or a point with no digit make the result empty.
void TestFrequency::decimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "145" << true << 145.0;
    QTest::newRow("decimal") << "145.5" << true << 145.5;
    QTest::newRow("trailing point") << "145." << true << 145.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("blanks") << " 7.25\t" << true << 7.25;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("point alone") << "." << false << 0.0;
    QTest::newRow("plus") << "+5" << false << 0.0;
    QTest::newRow("minus") << "-5" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("inner blank") << "14 5" << false << 0.0;
    QTest::newRow("group separator") << "1,000" << false << 0.0;
}

void TestFrequency::decimalText()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> parsed = ParseDecimalText(text);
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value);
}

// Band 0 is UHF, 1 is VHF and 2 is FM, as the row names show. Band 3 is no band and returns the
// value unchanged.
void TestFrequency::snapToGrid_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("expected");
    QTest::newRow("UHF 5 kHz multiple") << 430.005 << 0 << 430.005;
    QTest::newRow("UHF 12.5 kHz multiple") << 430.0125 << 0 << 430.0125;
    QTest::newRow("UHF off grid") << 430.0074 << 0 << 430.005;
    QTest::newRow("VHF 6.25") << 145.00625 << 1 << 145.005;
    QTest::newRow("VHF 18.75 kHz") << 145.01875 << 1 << 145.015;
    QTest::newRow("FM from 65") << 98.75 << 2 << 98.7;
    QTest::newRow("FM exact step") << 100.1 << 2 << 100.1;
    QTest::newRow("no band unchanged") << 145.00625 << 3 << 145.00625;
}

void TestFrequency::snapToGrid()
{
    QFETCH(double, f);
    QFETCH(int, band);
    QFETCH(double, expected);
    QCOMPARE(SnapToGrid(f, band, BandLimits{}), expected);
}

// One unit is 0.00001 MHz, so the result is the frequency times 100000, which for 145.12345 is
// 14512345.
void TestFrequency::tenHertzUnits()
{
    QCOMPARE(ToTenHertzUnits(145.12345), int64_t(14512345));
    QCOMPARE(ToTenHertzUnits(0.015625), int64_t(1562));  // 1562.5: halves go to even
    QCOMPARE(ToTenHertzUnits(0.046875), int64_t(4688));  // 4687.5
}

void TestFrequency::adjustOffset_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("dup");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("expected");
    QTest::newRow("plus held at band top") << 5.0 << 0 << 478.0 << 2.0;
    QTest::newRow("minus held at band bottom") << 5.0 << 1 << 402.0 << 2.0;
    QTest::newRow("simplex rounds down") << 0.61 << 2 << 145.0 << 0.6;
    // 120 lies in no band, so the offset is 0 whatever the duplex choice.
    QTest::newRow("no band") << 5.0 << 0 << 120.0 << 0.0;
    QTest::newRow("no band simplex") << 0.6 << 2 << 120.0 << 0.0;
    QTest::newRow("unknown dup") << 5.0 << 3 << 430.0 << 0.0;
    QTest::newRow("plus fits") << 0.6 << 0 << 145.0 << 0.6;
    QTest::newRow("binary noise kept off") << 5.0 << 0 << 479.975 << 0.025;
    QTest::newRow("VHF plus near top") << 0.6 << 0 << 173.7125 << 0.275;
    QTest::newRow("rounded towards zero") << 1.2749 << 2 << 145.0 << 1.25;
    // A damaged file's offset gives an offset of 0, never an overflowing conversion.
    QTest::newRow("not a number, simplex") << qQNaN() << 2 << 145.0 << 0.0;
    QTest::newRow("not a number, plus") << qQNaN() << 0 << 145.0 << 0.0;
    QTest::newRow("infinite, simplex") << qInf() << 2 << 145.0 << 0.0;
    QTest::newRow("beyond any count, simplex") << 1e300 << 2 << 145.0 << 0.0;
}

void TestFrequency::adjustOffset()
{
    QFETCH(double, offset);
    QFETCH(int, dup);
    QFETCH(double, rx);
    QFETCH(double, expected);
    QCOMPARE(AdjustOffset(offset, dup, rx, BandLimits{}), expected);
}

// Values above 99.975 are held at 99.975, and text that is not a number, including empty text,
// gives 0.
void TestFrequency::parseOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "5" << 5.0;
    QTest::newRow("decimal") << "0.6" << 0.6;
    QTest::newRow("limit") << "99.975" << 99.975;
    QTest::newRow("too large") << "150" << 99.975;
    QTest::newRow("not a number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestFrequency::parseOffset()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ParseOffset(text), expected);
}

// FormatFrequency gives five decimals and at least two digits before the point. FormatOffset gives
// three decimals with no padding, so 145.0126 comes out as 145.013. A minus sign goes before the
// zero padding.
void TestFrequency::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("offset");
    QTest::newRow("95") << 95.0 << "95.00000" << "95.000";
    QTest::newRow("430") << 430.0 << "430.00000" << "430.000";
    QTest::newRow("145.5") << 145.5 << "145.50000" << "145.500";
    QTest::newRow("5") << 5.0 << "05.00000" << "5.000";
    QTest::newRow("0.6") << 0.6 << "00.60000" << "0.600";
    QTest::newRow("0") << 0.0 << "00.00000" << "0.000";
    QTest::newRow("145.0126") << 145.0126 << "145.01260" << "145.013";
    QTest::newRow("negative") << -5.0 << "-05.00000" << "-5.000";
}

void TestFrequency::formats()
{
    QFETCH(double, value);
    QFETCH(QString, frequency);
    QFETCH(QString, offset);
    QCOMPARE(FormatFrequency(value), frequency);
    QCOMPARE(FormatOffset(value), offset);
}

QTEST_GUILESS_MAIN(TestFrequency)
#include "tst_frequency.moc"
