/*
 * Checks the band tables against the default BandLimits. The tests cover which band a frequency
 * falls in, the fixed band of channels 221 to 228, which bands may transmit, whether a frequency
 * or a typed text lies in the broadcast band, and the default repeater offset. Functions returning
 * an optional band are compared through value_or(kNone), so the no-band case is a row like any
 * other.
 */
#include "values/Bands.h"

#include <QtTest>

using namespace zw7j;

namespace {
constexpr int kNone = -1;   // stands for "no band" in the tables
}

class TestBands : public QObject {
    Q_OBJECT

private slots:
    void bandIndexOf_data();
    void bandIndexOf();
    void fixedBandOfChannel();
    void transmitBands();
    void inBroadcastBand_data();
    void inBroadcastBand();
    void inBroadcastBandText();
    void defaultOffset_data();
    void defaultOffset();
};

// Each limit belongs to its own band: 65 and 108 are FM and 136 is VHF, while 120 lies in the gap
// between FM and VHF.
void TestBands::bandIndexOf_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<int>("band");
    QTest::newRow("UHF") << 430.0 << int(BandUhf);
    QTest::newRow("VHF lower limit belongs") << 136.0 << int(BandVhf);
    QTest::newRow("VHF") << 145.0 << int(BandVhf);
    QTest::newRow("FM lower limit belongs") << 65.0 << int(BandFm);
    QTest::newRow("FM upper limit belongs") << 108.0 << int(BandFm);
    QTest::newRow("between FM and VHF") << 120.0 << kNone;
}

void TestBands::bandIndexOf()
{
    QFETCH(double, mhz);
    QFETCH(int, band);
    QCOMPARE(BandIndexOf(mhz, BandLimits{}).value_or(kNone), band);
}

// Only 221 to 228 have a fixed band, so their neighbours 220 and 229 have none.
void TestBands::fixedBandOfChannel()
{
    // VFO-A-V, VFO-A-U, VFO-B-FM, VFO-B-V, VFO-B-U, H-FM, H-V, H-U.
    constexpr std::array<int, 8> expected{BandVhf, BandUhf, BandFm, BandVhf, BandUhf, BandFm, BandVhf, BandUhf};
    for (int chNum = 221; chNum <= 228; ++chNum)
        QCOMPARE(FixedBandOfChannel(chNum).value_or(kNone), expected[chNum - 221]);
    QCOMPARE(FixedBandOfChannel(220).value_or(kNone), kNone);
    QCOMPARE(FixedBandOfChannel(229).value_or(kNone), kNone);
}

void TestBands::transmitBands()
{
    QVERIFY(IsTransmitBand(BandUhf));
    QVERIFY(IsTransmitBand(BandVhf));
    QVERIFY(!IsTransmitBand(BandFm));
}

void TestBands::inBroadcastBand_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<bool>("inBand");
    // A stored frequency counts as the grid shows it, rounded to five decimals.
    QTest::newRow("inside") << 98.7 << true;
    QTest::newRow("upper limit") << 108.0 << true;
    QTest::newRow("shown as the upper limit") << 108.000004 << true;
    QTest::newRow("shown as the lower limit") << 64.999996 << true;
    // At five decimals this stays 108.00001, just past the upper limit.
    QTest::newRow("shown just above") << 108.00001 << false;
    QTest::newRow("VHF") << 145.0 << false;
}

void TestBands::inBroadcastBand()
{
    QFETCH(double, mhz);
    QFETCH(bool, inBand);
    QCOMPARE(InBroadcastBand(mhz, BandLimits{}), inBand);
}

// The text form trims blanks but does no rounding. So " 108 " is in band, "108.000004" read as
// typed lies above 108, and text carrying a unit is rejected.
void TestBands::inBroadcastBandText()
{
    const BandLimits limits;
    QVERIFY(InBroadcastBand(QStringLiteral(" 108 "), limits));
    QVERIFY(!InBroadcastBand(QStringLiteral("108.000004"), limits));
    QVERIFY(!InBroadcastBand(QStringLiteral("145"), limits));
    QVERIFY(!InBroadcastBand(QStringLiteral("98.7 MHz"), limits));
}

// Broadcast FM gets no offset, and a frequency in no band, such as 120, gets the UHF offset of 5
// MHz.
void TestBands::defaultOffset_data()
{
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("offset");
    QTest::newRow("UHF") << 430.0 << 5.0;
    QTest::newRow("VHF") << 145.0 << 0.6;
    QTest::newRow("broadcast FM") << 98.7 << 0.0;
    QTest::newRow("no band as UHF") << 120.0 << 5.0;
}

void TestBands::defaultOffset()
{
    QFETCH(double, rx);
    QFETCH(double, offset);
    QCOMPARE(DefaultOffset(rx, BandLimits{}), offset);
}

QTEST_GUILESS_MAIN(TestBands)
#include "tst_bands.moc"
