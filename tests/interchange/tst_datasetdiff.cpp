// Differences between data sets and between images, as people and scripts read them.

#include "interchange/DataSetDiff.h"
#include "support/TestChannels.h"

#include <QtTest>

#include <functional>

using namespace zw7j;

namespace {

// Makes data set B of the row from A, a copy of a data set with both scan-limit channels of
// the last pair.
using Change = std::function<void(DataCopy& a, DataCopy& b)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestDataSetDiff : public QObject {
    Q_OBJECT

private slots:
    void namesEachKindOfDifference()
    {
        DataCopy a;
        a.AppendRow(ChannelRow(12, 145.0), 145.0);
        a.AppendRow(ChannelRow(201, 144.0), 144.0);
        a.header.Banks[1][0] = 12;
        a.header.Banks[1][1] = 201;
        DataCopy b = a;
        b.rows[0].Name = QStringLiteral("RPT1    ");
        b.FreTx[0] = 145.6;
        b.RemoveRow(201);
        b.AppendRow(ChannelRow(229, 440.0), 440.0);
        b.header.Options.DtmfMemories[2] = QStringLiteral("123");
        b.header.Options.CwId = QStringLiteral("AB1CD ");
        b.header.Options.PChannel[3] = 7;
        // The same members in another slot order are the same bank.
        b.header.Banks[1][0] = 201;
        b.header.Banks[1][1] = 12;
        b.header.Banks[4][0] = 3;
        b.header.Options.Reserved[0] = 9;   // not the user's: never listed

        QCOMPARE(DifferenceTexts(CompareDataCopies(a, b)), (QStringList{
            QStringLiteral("12 FreTx: 145.000000 -> 145.600000"),
            QStringLiteral("12 Name: \"\" -> \"RPT1\""),
            QStringLiteral("L1 removed"),
            QStringLiteral("P1 added"),
            QStringLiteral("CwId: \"\" -> \"AB1CD\""),
            QStringLiteral("P4Channel: 0 -> 7"),
            QStringLiteral("DTMF 3: \"\" -> \"123\""),
            QStringLiteral("Bank 5: 3 added"),
        }));
        QVERIFY(CompareDataCopies(a, a).isEmpty());
    }

    // The last of each kind is compared too, and the DTMF memories as the radio keeps them, so
    // that a data set read back from the radio equals the one written.
    void comparesUpToTheLastOfEachKind_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("last DTMF memory") << Change([](DataCopy&, DataCopy& b) {
            b.header.Options.DtmfMemories[8] = QStringLiteral("9*#");
        }) << QStringList{"DTMF 9: \"\" -> \"9*#\""};
        QTest::newRow("DTMF memories read back from the radio") << Change([](DataCopy&, DataCopy& b) {
            b.header.Options.DtmfMemories.fill(QStringLiteral("----------------"));
        }) << QStringList{};
        QTest::newRow("DTMF memory padded as the radio pads it") << Change([](DataCopy& a, DataCopy& b) {
            a.header.Options.DtmfMemories[8] = QStringLiteral("12#             ");
            b.header.Options.DtmfMemories[8] = QStringLiteral("12#-------------");
        }) << QStringList{};
        QTest::newRow("last scan-limit pair") << Change([](DataCopy&, DataCopy& b) {
            b.rows[b.FindRow(219)].Scan = 1;
            b.FreTx[b.FindRow(220)] = 148.5;
        }) << QStringList{"L10 Scan: Skip -> Scan", "U10 FreTx: 148.000000 -> 148.500000"};
    }

    void comparesUpToTheLastOfEachKind()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        DataCopy a;
        a.AppendRow(ChannelRow(219, 144.0), 144.0);
        a.AppendRow(ChannelRow(220, 148.0), 148.0);
        DataCopy b = a;
        change(a, b);
        QCOMPARE(DifferenceTexts(CompareDataCopies(a, b)), expected);
    }

    void listsImageByteRanges()
    {
        CloneImage a{};
        CloneImage b{};
        b[0x0005] = 1;  // before the first block: never sent, never compared
        b[0x0010] = 1;
        b[0x0011] = 2;
        b[0x214F] = 3;
        QCOMPARE(DifferenceTexts(CompareImages(a, b)), (QStringList{
            QStringLiteral("image bytes 0x0010-0x0011 differ"),
            QStringLiteral("image bytes 0x214F-0x214F differ"),
        }));
    }
};

QTEST_GUILESS_MAIN(TestDataSetDiff)
#include "tst_datasetdiff.moc"
