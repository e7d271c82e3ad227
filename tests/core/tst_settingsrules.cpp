/*
 * Tests the rules behind the option settings: the generated choice lists, which VFO scan ranges
 * are offered and how a shown entry maps to its stored value, clashes between the two tones of a
 * pager pair, fixed-width text storing, per-character typing filters, and bank member and
 * candidate lists. TableOf builds a copy holding the given channel numbers, all at 145, for cases
 * that depend only on which channels exist.
 */
#include "support/TestChannels.h"

#include "core/BankLists.h"
#include "core/BankOps.h"
#include "core/DataSet.h"
#include "core/OptionStoring.h"
#include "values/OptionLists.h"

#include <QtTest>

using namespace zw7j;

namespace {

DataCopy TableOf(const QList<int>& channels)
{
    DataCopy data;
    for (int chNum : channels)
        data.AppendRow(ChannelRow(chNum, 145.0), 145.0);
    return data;
}

} // namespace

class TestSettingsRules : public QObject {
    Q_OBJECT

private slots:
    void computedLists_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("last");
        // Entries are 0.5-hour steps: position 1 is 0.5 hours and position 2 is 1.0 hours.
        QTest::newRow("auto power off") << AutoPowerOffList() << 25 << 1 << "0.5 hrs" << "12.0 hrs";
        QTest::newRow("auto power off, whole hour") << AutoPowerOffList() << 25 << 2 << "1.0 hrs" << "12.0 hrs";
        QTest::newRow("TOT") << TotList() << 31 << 1 << "1 min" << "30 min";
        QTest::newRow("pager tones") << PagerToneList() << 50 << 0 << "1 - 67.0 Hz" << "50 - 254.1 Hz";
        QTest::newRow("SQL level") << SqlLevelList() << 16 << 0 << "0" << "15";
        // Positions 0 to 199 are channels 1 to 200, followed by the limits in L/U order: L1 at 200
        // and U1 at 201.
        QTest::newRow("key channels, memory") << KeyChannelList() << 220 << 199 << "200" << "U10";
        QTest::newRow("key channels, first limit") << KeyChannelList() << 220 << 200 << "L1" << "U10";
        QTest::newRow("key channels, U1") << KeyChannelList() << 220 << 201 << "U1" << "U10";
        QTest::newRow("key functions") << KeyFunctionList() << 47 << 28 << "RF SQL" << "WX ALT";
        // One value is missing from the list, so position 7 holds S-8.
        QTest::newRow("RF SQL has no S-7") << RfSqlList() << 9 << 7 << "S-8" << "S-Full";
        QTest::newRow("VFO scan, every value") << VfoScanFullList() << 15 << 7 << "PMS -3" << "PMS -10";
        QTest::newRow("DTMF delay") << DtmfDelayList() << 5 << 0 << "50 ms" << "1000 ms";
    }
    void computedLists()
    {
        QFETCH(QStringList, list);
        QFETCH(int, size);
        QFETCH(int, position);
        QCOMPARE(list.size(), size);
        QTEST(list.at(position), "entry");
        QTEST(list.last(), "last");
    }

    void vfoScanOffersCompleteRangesOnly_data()
    {
        QTest::addColumn<QList<int>>("channels");
        QTest::addColumn<QStringList>("ranges");
        QTest::newRow("no range") << QList<int>{1, 2, 201} << QStringList{};
        // A range is offered only when both its limits exist: 203 and 204 make range 2, while 201
        // alone gives nothing.
        QTest::newRow("range 2 whole, range 1 only its lower limit") << QList<int>{201, 203, 204} << QStringList{"PMS -2"};
        QTest::newRow("upper limit alone") << QList<int>{202} << QStringList{};
        // 205 and 206 make range 3, and 219 and 220 make range 10, listed in range order.
        QTest::newRow("ranges 3 and 10") << QList<int>{220, 205, 206, 219} << QStringList{"PMS -3", "PMS -10"};
    }
    void vfoScanOffersCompleteRangesOnly()
    {
        QFETCH(QList<int>, channels);
        QFETCH(QStringList, ranges);
        QCOMPARE(VfoScanOffered(TableOf(channels)),
            QStringList({"Band", "+-1MHz", "+-2MHz", "+-5MHz", "ALL"}) + ranges);
    }

    void vfoScanStoresTheFullListPosition()
    {
        const QStringList offered = VfoScanOffered(TableOf({205, 206}));
        // The offered list drops the missing ranges, so an entry's shown position can differ from
        // its stored value: "PMS -3" is shown at 5 but stored as 7.
        QCOMPARE(offered.indexOf("PMS -3"), 5);
        QCOMPARE(VfoScanValue("PMS -3"), int16_t(7));
        QCOMPARE(VfoScanValue("ALL"), int16_t(4));
        // Shown: the offered entry of the stored value, "Band" when it is not offered or out of range.
        QCOMPARE(VfoScanShownIndex(offered, 7), 5);
        QCOMPARE(VfoScanShownIndex(offered, 8), 0);
        // The first five entries are always offered, so for them the shown position equals the
        // value.
        QCOMPARE(VfoScanShownIndex(offered, 3), 3);
        QCOMPARE(VfoScanShownIndex(offered, 99), 0);
        QCOMPARE(VfoScanShownIndex(offered, -1), 0);
    }

    void pagerTonesOfAPairMustDiffer()
    {
        OptionSettings work;
        work.PagerRxTone1 = 4;
        work.PagerRxTone2 = 9;
        work.PagerTxTone1 = 9;
        work.PagerTxTone2 = 4;
        // A clash means the new value equals the other tone of the same pair. Rx tone 1 set to 9
        // clashes with Rx tone 2.
        QVERIFY(PagerToneClashes(work, work.PagerRxTone1, 9));
        QVERIFY(PagerToneClashes(work, work.PagerRxTone2, 4));
        QVERIFY(!PagerToneClashes(work, work.PagerRxTone1, 4));    // the other pair does not count
        QVERIFY(PagerToneClashes(work, work.PagerTxTone2, 9));
        QVERIFY(!PagerToneClashes(work, work.PagerTxTone1, 5));
        // Beep belongs to no pager pair, so it never clashes.
        QVERIFY(!PagerToneClashes(work, work.Beep, 0));
    }

    void fixedTextsArePaddedOrCut_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("cwId");
        QTest::addColumn<QString>("storedPassword");
        QTest::addColumn<QString>("storedCwId");
        QTest::newRow("short") << "12" << "AB1" << "12  " << "AB1   ";
        QTest::newRow("empty") << "" << "" << "    " << "      ";
        // Storing stops at the NUL, so the "9" after it is lost.
        QTest::newRow("NUL cuts") << QString("1") + QChar(0) + "9" << "AB" << "1   " << "AB    ";
        // The password is held to four characters and the CW ID to six.
        QTest::newRow("too long") << "123456" << "ABCDEFGH" << "1234" << "ABCDEF";
    }
    void fixedTextsArePaddedOrCut()
    {
        QFETCH(QString, password);
        QFETCH(QString, cwId);
        OptionSettings work;
        StoreOptionTexts(work, password, cwId);
        QTEST(work.Password, "storedPassword");
        QTEST(work.CwId, "storedCwId");
    }

    void typedCharacters_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("taken");    // "." stands for a refused character
        QTest::newRow("password") << "password" << "09aA -" << "09....";
        QTest::newRow("CW ID") << "cwid" << "aZ9z -#" << "AZ9Z...";
        QTest::newRow("DTMF") << "dtmf" << "09abcdABCD*#-eE " << "09ABCDABCD*#-...";
    }
    void typedCharacters()
    {
        QFETCH(QString, rule);
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        // Each rule returns the character to store, or a null QChar when the character is refused.
        const auto ruleOf = rule == "password" ? PasswordChar : rule == "cwid" ? CwIdChar : DtmfChar;
        QString result;
        for (QChar c : typed)
            result += ruleOf(c).isNull() ? QChar('.') : ruleOf(c);
        QCOMPARE(result, taken);
    }

    void bankListsSortByChannelNumber()
    {
        // Includes 221 and 229, which the comment below counts as VFO and P channels.
        const DataCopy data = TableOf({202, 12, 200, 201, 3, 221, 229, 7, 204});
        BankTable work{};
        for (int chNum : {201, 12, 200, 3})
            AddToBank(work, chNum, 2);
        QCOMPARE(BankMembers(work, 2), QList<int>({3, 12, 200, 201}));
        // VFO and P channels never take part; memory channels come before L1, U1 and L2.
        QCOMPARE(BankCandidates(data, work, 2), QList<int>({7, 202, 204}));
        QCOMPARE(BankCandidates(data, work, 1), QList<int>({3, 7, 12, 200, 201, 202, 204}));
        QCOMPARE(BankMembers(work, 0), QList<int>());
        // Bank numbers 0 and 11 give empty lists.
        QCOMPARE(BankCandidates(data, work, 11), QList<int>());
    }
};

// Runs the tests with no application object at all.
QTEST_APPLESS_MAIN(TestSettingsRules)
#include "tst_settingsrules.moc"
