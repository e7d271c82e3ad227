// Bringing channels from another list into a data set: by location or into free places, with
// duplicates left out, and the four ways of choosing banks.

#include "core/BankOps.h"
#include "core/ChannelMerge.h"
#include "support/OnTheAirPairs.h"
#include "support/TestChannels.h"

#include <QtTest>

using namespace zw7j;

namespace {

// 1: 146.52 in bank 1; 2: 145.5 with a minus shift of 0.6 (sends on 144.9), in banks 2 and 3;
// 4: 440.0; bank 9 still names the empty place 3.
DataCopy Target()
{
    DataCopy copy;
    copy.AppendRow(ChannelRow(1, 146.52), 146.52);
    ChannelRecord repeater = ChannelRow(2, 145.5);
    repeater.DUP = ShiftMinus;
    repeater.Offset = 0.6;
    copy.AppendRow(repeater, 145.5);
    copy.AppendRow(ChannelRow(4, 440.0), 440.0);
    AddToBank(copy.header.Banks, 1, 1);
    AddToBank(copy.header.Banks, 2, 2);
    AddToBank(copy.header.Banks, 2, 3);
    AddToBank(copy.header.Banks, 3, 9);
    return copy;
}

// Turns 1-based bank numbers into the flag array indexed from 0, so bank 4 sets banks[3]; a number
// of 0 or above kBankCount would index outside the array.
std::array<bool, kBankCount> Banks(std::initializer_list<int> numbers)
{
    std::array<bool, kBankCount> banks{};
    for (int bank : numbers)
        banks[bank - 1] = true;
    return banks;
}

// 2: on the air as channel 1 (another name and power), in bank 4 of its list; 3: 147.0 in bank 5;
// 4: split 145.5 / 144.9, on the air as channel 2, in no bank.
std::vector<IncomingChannel> Incoming()
{
    ChannelRecord likeOne = ChannelRow(2, 146.52);
    likeOne.Name = QStringLiteral("OTHER   ");
    likeOne.Power = PowerLow;
    ChannelRecord split = ChannelRow(4, 145.5);
    split.OffsetMode = OffsetModeSplit;
    return {
        {likeOne, 146.52, Banks({4}), 0},
        {ChannelRow(3, 147.0), 147.0, Banks({5}), 0},
        {split, 144.9, Banks({}), 0},
    };
}

// "1:146.52{1} 2:145.5/144.9{2,3}": each channel of the copy with its transmit frequency when
// split, and its banks.
QString Describe(const DataCopy& copy)
{
    QStringList channels;
    // SlotsByChannelNumber orders the text by channel number, so two copies whose slots differ
    // still describe the same.
    for (int slot : SlotsByChannelNumber(copy)) {
        const ChannelRecord& row = copy.rows[slot];
        // arg(double) prints the shortest form, so 147.0 shows as 147.
        QString text = QStringLiteral("%1:%2").arg(row.ChNum).arg(row.FreRx);
        // The transmit frequency is shown only when split; channel 2 with a minus shift shows no
        // "/144.9" because its FreTx equals rx.
        if (copy.FreTx[slot] != row.FreRx)
            text += QStringLiteral("/%1").arg(copy.FreTx[slot]);
        channels << text + QLatin1Char('{') + BankListText(copy.header.Banks, row.ChNum) + QLatin1Char('}');
    }
    return channels.join(QLatin1Char(' '));
}

} // namespace

class TestChannelMerge : public QObject {
    Q_OBJECT

private slots:
    void mergesAsChosen_data()
    {
        QTest::addColumn<bool>("free");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("skipDuplicates");
        // Holds a BankChoice::Kind as int; bank is the bank number, used only by One.
        QTest::addColumn<int>("banks");     // BankChoice::Kind
        QTest::addColumn<int>("bank");
        QTest::addColumn<QString>("after");   // empty: refused, the copy unchanged
        QTest::addColumn<int>("duplicates");
        QTest::addColumn<int>("missing");

        const int target = BankChoice::Target, source = BankChoice::Source, none = BankChoice::None, one = BankChoice::One;
        // By location, each incoming channel takes its own number: 146.52 replaces 145.5 at 2, 147
        // fills the empty place 3 and keeps bank 9, and the split replaces 440 at 4.
        QTest::newRow("location, target banks stay as they are")
            << false << 1 << false << target << 0
            << "1:146.52{1} 2:146.52{2,3} 3:147{9} 4:145.5/144.9{}" << 0 << 0;
        // Incoming 2 matches channel 1 despite another name and power, and the split 145.5/144.9
        // matches the minus-shifted 2, so two are left out and only 147 arrives.
        QTest::newRow("location, duplicates left out (split equals shift)")
            << false << 1 << true << target << 0
            << "1:146.52{1} 2:145.5{2,3} 3:147{9} 4:440{}" << 2 << 0;
        QTest::newRow("location, source banks")
            << false << 1 << false << source << 0
            << "1:146.52{1} 2:146.52{4} 3:147{5} 4:145.5/144.9{}" << 0 << 0;
        QTest::newRow("location, no banks")
            << false << 1 << false << none << 0
            << "1:146.52{1} 2:146.52{} 3:147{} 4:145.5/144.9{}" << 0 << 0;
        QTest::newRow("location, one bank")
            << false << 1 << false << one << 7
            << "1:146.52{1} 2:146.52{7} 3:147{7} 4:145.5/144.9{7}" << 0 << 0;
        // Free places from 1 are 3, 5 and 6, taken in incoming order; bank 9 names place 3, yet
        // the channel put there shows no bank.
        QTest::newRow("free, target: a free place lends no bank")
            << true << 1 << false << target << 0
            << "1:146.52{1} 2:145.5{2,3} 3:146.52{} 4:440{} 5:147{} 6:145.5/144.9{}" << 0 << 0;
        QTest::newRow("free, duplicates left out")
            << true << 1 << true << target << 0
            << "1:146.52{1} 2:145.5{2,3} 3:147{} 4:440{}" << 2 << 0;
        QTest::newRow("free, source banks")
            << true << 1 << false << source << 0
            << "1:146.52{1} 2:145.5{2,3} 3:146.52{4} 4:440{} 5:147{5} 6:145.5/144.9{}" << 0 << 0;
        // Three channels need places from 199 on, and one place is missing, so the plan is
        // refused.
        QTest::newRow("free from 199: one place missing") << true << 199 << false << target << 0 << "" << 0 << 1;
        // With duplicates left out, only 147 needs a place, and 199 takes it.
        QTest::newRow("free from 199, duplicates left out")
            << true << 199 << true << target << 0
            << "1:146.52{1} 2:145.5{2,3} 4:440{} 199:147{}" << 2 << 0;
        // Choice One with bank 11 is refused.
        QTest::newRow("no bank 11") << false << 1 << false << one << 11 << "" << 0 << 0;
    }

    void mergesAsChosen()
    {
        QFETCH(bool, free);
        QFETCH(int, from);
        QFETCH(bool, skipDuplicates);
        QFETCH(int, banks);
        QFETCH(int, bank);
        QFETCH(QString, after);
        const MergeOptions options{free ? MergeMode::Free : MergeMode::Location, from, skipDuplicates,
            BankChoice{static_cast<BankChoice::Kind>(banks), bank}};
        const std::vector<IncomingChannel> incoming = Incoming();
        DataCopy copy = Target();
        const MergePlan plan = PlanMerge(incoming, copy, options);
        QTEST(plan.duplicates, "duplicates");
        QTEST(plan.missingPlaces, "missing");
        // An empty after column marks a refused plan, which is never applied.
        QCOMPARE(plan.refusal.has_value(), after.isEmpty());
        if (plan.refusal)
            return;
        // Every incoming channel is either placed or counted as a duplicate.
        QCOMPARE(plan.placed + plan.duplicates, 3);
        // ApplyMerge gets the same incoming list and copy the plan was made from.
        ApplyMerge(plan, incoming, copy);
        QCOMPARE(Describe(copy), after);
    }

    // A channel is left out exactly when it is the same on the air as one already here: a pair
    // that differs in one field that counts is merged.
    void skipsOnlyChannelsTheSameOnTheAir_data()
    {
        QTest::addColumn<int>("pair");
        const std::vector<ChannelPair> pairs = OnTheAirPairs();
        for (std::size_t i = 0; i < pairs.size(); ++i)
            QTest::newRow(qPrintable(pairs[i].name)) << int(i);
    }

    void skipsOnlyChannelsTheSameOnTheAir()
    {
        QFETCH(int, pair);
        const ChannelPair channels = OnTheAirPairs().at(std::size_t(pair));
        DataCopy target;
        ChannelRecord here = channels.a;
        // Numbers 12 and 40 differ, so the incoming channel goes to an empty place and only the
        // on-the-air comparison decides whether it is skipped.
        here.ChNum = 12;
        target.AppendRow(here, channels.txA);
        ChannelRecord coming = channels.b;
        coming.ChNum = 40;
        const MergePlan plan = PlanMerge({{coming, channels.txB, std::nullopt, 0}}, target,
            MergeOptions{MergeMode::Location, 1, true, {}});
        // duplicateOf holds the number of the matching channel, or 0 when there is none.
        QCOMPARE(plan.placements.at(0).duplicateOf, channels.sameOnTheAir ? 12 : 0);
        QCOMPARE(plan.placed, channels.sameOnTheAir ? 0 : 1);
    }

    void refusalSaysHowManyPlacesAreMissing()
    {
        // Free mode from 199 is one place short, as in the matching table row.
        const MergePlan plan = PlanMerge(Incoming(), Target(), MergeOptions{MergeMode::Free, 199, false, {}});
        QVERIFY(plan.refusal);
        QVERIFY2(plan.refusal->contains(QStringLiteral("1 places are missing")), qPrintable(*plan.refusal));
    }

    void sourceBanksNeedAListThatHasThem()
    {
        std::vector<IncomingChannel> incoming = Incoming();
        // The incoming 147 channel loses its bank list, so the Source choice cannot be met and the
        // plan is refused.
        incoming[1].banks.reset();
        const MergePlan plan = PlanMerge(incoming, Target(), MergeOptions{MergeMode::Location, 1, false, {BankChoice::Source, 0}});
        QVERIFY(plan.refusal);
    }

    // A replaced channel keeps its place's banks, and the report says so.
    void notesNameDuplicatesAndKeptBanks()
    {
        const std::vector<IncomingChannel> incoming = Incoming();
        const MergePlan plan = PlanMerge(incoming, Target(), MergeOptions{MergeMode::Location, 1, true, {}});
        QCOMPARE(MergeNotes(plan, incoming),
            QStringList({QStringLiteral("channel 2 of the file: left out, the same on the air as channel 1"),
                QStringLiteral("channel 3 of the file \u2192 channel 3: keeps the bank membership of its place in this data set (bank 9)"),
                QStringLiteral("channel 4 of the file: left out, the same on the air as channel 2")}));
    }
};

QTEST_GUILESS_MAIN(TestChannelMerge)
#include "tst_channelmerge.moc"
