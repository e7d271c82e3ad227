// Differences between data sets and between images, as people and scripts read them.

#include "interchange/DataSetDiff.h"
#include "support/OnTheAirPairs.h"
#include "support/TestChannels.h"

#include <QJsonArray>
#include <QJsonObject>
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

    // A channel that B holds at another number is one line when it is the same on the air, with
    // the fields that differ; otherwise it was removed here and added there.
    void findsAChannelThatMoved_data()
    {
        QTest::addColumn<int>("pair");
        const std::vector<ChannelPair> pairs = OnTheAirPairs();
        for (std::size_t i = 0; i < pairs.size(); ++i)
            QTest::newRow(qPrintable(pairs[i].name)) << int(i);
    }

    void findsAChannelThatMoved()
    {
        QFETCH(int, pair);
        const ChannelPair channels = OnTheAirPairs().at(std::size_t(pair));
        DataCopy a;
        ChannelRecord before = channels.a;
        before.ChNum = 12;
        a.AppendRow(before, channels.txA);
        DataCopy b;
        ChannelRecord after = channels.b;
        after.ChNum = 40;
        b.AppendRow(after, channels.txB);
        const QStringList lines = DifferenceTexts(CompareDataCopies(a, b));
        if (channels.sameOnTheAir) {
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines[0].startsWith(QLatin1String("channel 12 is now channel 40")), qPrintable(lines[0]));
        } else {
            QCOMPARE(lines, (QStringList{QStringLiteral("12 removed"), QStringLiteral("40 added")}));
        }
    }

    // After a sort the channels keep their banks: a moved channel is the same member, and each
    // move is one line before the rest, for people and for scripts.
    void comparesAfterASortByMoves()
    {
        DataCopy a;
        ChannelRecord one = ChannelRow(1, 146.52);
        one.Name = QStringLiteral("A     ");
        a.AppendRow(one, 146.52);
        a.AppendRow(ChannelRow(2, 145.5), 145.5);
        a.AppendRow(ChannelRow(3, 440.0), 440.0);
        a.header.Banks[1][0] = 1;
        a.header.Banks[1][1] = 3;
        a.header.Banks[2][0] = 2;
        DataCopy b = a;
        b.rows[0].ChNum = 3;
        b.rows[0].Name = QStringLiteral("X     ");
        b.rows[2].ChNum = 1;
        b.AppendRow(ChannelRow(4, 147.0), 147.0);
        b.header.Banks[1][0] = 3;
        b.header.Banks[1][1] = 1;
        b.header.Banks[2][1] = 3;

        const QList<Difference> differences = CompareDataCopies(a, b);
        const DifferenceWording wording{{}, QStringLiteral("only in b.dat"), [](const QString& field) { return field.toUpper(); }};
        QList<int> channels;
        QStringList texts;
        for (const DifferenceLine& line : DifferenceLines(differences, wording)) {
            texts << line.text;
            channels << line.channel;
        }
        QCOMPARE(texts, (QStringList{
            QStringLiteral("channel 1 is now channel 3; NAME: \"A\" -> \"X\""),
            QStringLiteral("channel 3 is now channel 1"),
            QStringLiteral("4 only in b.dat"),
            QStringLiteral("Bank 3: 3 only in b.dat"),
        }));
        QCOMPARE(channels, (QList<int>{1, 3, 4, 1}));
        const QJsonArray json = DifferencesJson(differences);
        QCOMPARE(json.size(), 5);
        const auto object = [](std::initializer_list<std::pair<const char*, const char*>> keys) {
            QJsonObject made;
            for (const auto& [key, value] : keys)
                made.insert(QLatin1String(key), QLatin1String(value));
            return made;
        };
        QCOMPARE(json[0].toObject(), object({{"kind", "channel"}, {"item", "1"}, {"change", "moved"}, {"movedTo", "3"}}));
        QCOMPARE(json[1].toObject(), object({{"kind", "channel"}, {"item", "1"}, {"field", "Name"}, {"change", "changed"},
                                         {"from", "\"A\""}, {"to", "\"X\""}, {"movedTo", "3"}}));
        QCOMPARE(json[3].toObject(), object({{"kind", "channel"}, {"item", "4"}, {"change", "added"}}));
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
