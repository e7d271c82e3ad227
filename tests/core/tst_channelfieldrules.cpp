/*
 * Checks how a typed or chosen value lands in one channel through SetChannelField, StoreRxText and
 * StoreTxText, and how ParseFrequency limits a typed frequency. Each test builds a fresh Fixture.
 * Its AppState holds the working copy, and its ScriptedPrompter records every message the edit
 * code shows, so a test can assert both the stored fields and the exact prompts. Frequencies are
 * compared by their bit patterns, so a snapped or limited value must come out exactly, not just
 * close. Table rows support one another: the 174 band top reached by typing 200 is also the limit
 * a Plus shift of 123 runs into.
 */
#include "core/BankOps.h"
#include "core/ChannelFieldRules.h"
#include "core/FrequencyEntry.h"
#include "lang/LanguageTexts.h"
#include "support/ScriptedPrompter.h"
#include "support/TestChannels.h"
#include "values/Frequency.h"

#include <QtTest>
#include <bit>

using namespace zw7j;

namespace {

// Compares doubles by their bit pattern, because QCOMPARE on doubles is fuzzy and would let a
// value that is off in its last bits pass as 145.12; it also tells 0.0 from -0.0.
quint64 Bits(double value)
{
    return std::bit_cast<quint64>(value);
}

// A data set with memory channels 1, 5 and 7, PMS limits 203, 204 and 220 (U10), and VFO-A-V.
struct Fixture {
    AppState state;
    // Answers and records every prompt the edit code raises; tests count its warnings and read
    // back its texts and icons.
    ScriptedPrompter prompter;

    Fixture()
    {
        // Starts with no bank membership, so bank assertions see only what a test adds.
        ClearBanks(copy().header.Banks);
        // Each channel starts with its transmit frequency equal to rx, so none is split until a
        // test changes FreTx.
        for (const auto& [chNum, rx] : {std::pair{1, 145.0}, {5, 145.0}, {7, 430.0}, {203, 144.0}, {204, 146.0}, {220, 147.0}, {221, 145.5}})
            copy().AppendRow(ChannelRow(chNum, rx), rx);
    }
    // All helpers work on the working copy, the one the edit functions change.
    DataCopy& copy() { return state.data.working; }
    // Builds a new edit context on each call from the same state and prompter, so changes made
    // through one call are seen by the next.
    ChannelEditContext edit() { return ChannelEditContext::Of(state, prompter); }
    // FindRow gives the slot of a channel number and returns -1 for a missing one, so use this
    // only for channels that exist.
    ChannelRecord& row(int chNum) { return copy().rows[copy().FindRow(chNum)]; }
    // Transmit frequencies live in FreTx, parallel to rows by slot, not in the record itself.
    double tx(int chNum) { return copy().FreTx[copy().FindRow(chNum)]; }
};

} // namespace

class TestChannelFieldRules : public QObject {
    Q_OBJECT

private slots:
    void frequencyAndShiftFields_data();
    void frequencyAndShiftFields();
    void receiveFrequencyOfASplitChannel_data();
    void receiveFrequencyOfASplitChannel();
    void channelMadeByTypingFollowsItsCorrections();
    void listFields_data();
    void listFields();
    void nameField();
    void fieldOfMissingChannel();
    void createChannel_data();
    void createChannel();
    void clearingReceiveFrequency_data();
    void clearingReceiveFrequency();
    void transmitTextNotANumber();
    void frequencyWarning();
};

void TestChannelFieldRules::frequencyAndShiftFields_data()
{
    QTest::addColumn<double>("rx");
    QTest::addColumn<int>("dup");
    QTest::addColumn<int>("offsetMode");
    QTest::addColumn<double>("offset");
    // As the row names show, fieldId 1 is receive, 2 transmit, 3 shift, 4 offset mode and 5 shift
    // direction; text feeds the typed fields and index feeds the list fields.
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("expectRx");
    QTest::addColumn<double>("expectTx");
    QTest::addColumn<double>("expectOffset");
    // DUP codes as the row names use them: 0 Plus, 1 Minus, 2 Simplex; offset mode 0 is Shift and
    // 1 is Split.
    QTest::addColumn<int>("expectDup");
    QTest::addColumn<int>("expectMode");
    QTest::addColumn<bool>("warns");

    // Channel 5 starts with its transmit frequency equal to rx.
    QTest::newRow("rx moves tx: stays not split") << 145.0 << 2 << 0 << 0.6 << 1 << "146" << 0 << 146.0 << 146.0 << 0.6 << 2 << 0 << false;
    QTest::newRow("rx moves tx of a repeater") << 145.6 << 1 << 0 << 0.6 << 1 << "145.7" << 0 << 145.7 << 145.7 << 0.6 << 1 << 0 << false;
    QTest::newRow("rx snapped to 5 kHz") << 145.0 << 2 << 0 << 0.6 << 1 << "145.12345" << 0 << 145.12 << 145.12 << 0.6 << 2 << 0 << false;
    QTest::newRow("rx out of band warns") << 145.0 << 2 << 0 << 0.6 << 1 << "200" << 0 << 174.0 << 174.0 << 0.6 << 2 << 0 << true;
    // Worked example: rx 478 with a Plus shift of 5 would send on 483, so the shift is cut to 2
    // and rx plus shift equals 480, the BandHigh[0] that tst_dataset reads.
    QTest::newRow("rx shortens Plus shift") << 430.0 << 0 << 0 << 5.0 << 1 << "478" << 0 << 478.0 << 478.0 << 2.0 << 0 << 0 << false;
    // 120 is above the band of 145, so rx is limited to 108 with a warning, and a Plus shift from
    // that top has no room left and becomes 0.
    QTest::newRow("rx at FM top: Plus shift 0") << 145.0 << 0 << 0 << 0.6 << 1 << "120" << 0 << 108.0 << 108.0 << 0.0 << 0 << 0 << true;
    QTest::newRow("tx alone") << 145.0 << 2 << 0 << 0.6 << 2 << "146.5" << 0 << 145.0 << 146.5 << 0.6 << 2 << 0 << false;
    // An empty transmit text is not a number, so transmit takes 400, the UHF lower limit, with one
    // warning.
    QTest::newRow("tx not a number: UHF low") << 145.0 << 2 << 0 << 0.6 << 2 << "" << 0 << 145.0 << 400.0 << 0.6 << 2 << 0 << true;
    // With Simplex no direction bounds the shift, and 123 is stored as 99.975.
    QTest::newRow("offset 123 Simplex") << 145.0 << 2 << 0 << 0.6 << 3 << "123" << 0 << 145.0 << 145.0 << 99.975 << 2 << 0 << false;
    // With Plus the shift is cut so that 145 + 29 = 174, the same band top the out-of-band row
    // hits.
    QTest::newRow("offset 123 Plus: to band top") << 145.0 << 0 << 0 << 0.6 << 3 << "123" << 0 << 145.0 << 145.0 << 29.0 << 0 << 0 << false;
    // The room above 478.0125 up to 480 is 1.9875; cut down to whole 25 kHz steps it becomes
    // 1.975.
    QTest::newRow("offset Plus truncated to 25 kHz") << 478.0125 << 0 << 0 << 0.6 << 3 << "5" << 0 << 478.0125 << 478.0125 << 1.975 << 0 << 0 << false;
    // Minus from 402 may only go down to 400, so a shift of 5 becomes 2.
    QTest::newRow("offset Minus at band bottom") << 402.0 << 1 << 0 << 0.6 << 3 << "5" << 0 << 402.0 << 402.0 << 2.0 << 1 << 0 << false;
    // 136.6 - 0.6 lands exactly on 136, the band edge itself, which is allowed, so 0.6 stays.
    QTest::newRow("offset Minus exactly to edge") << 136.6 << 1 << 0 << 0.0 << 3 << "0.6" << 0 << 136.6 << 136.6 << 0.6 << 1 << 0 << false;
    // A lone point is not a number: the shift becomes 0 without a warning.
    QTest::newRow("offset not a number") << 145.0 << 2 << 0 << 0.6 << 3 << "." << 0 << 145.0 << 145.0 << 0.0 << 2 << 0 << false;
    // Choosing Split (index 1) also sets DUP to Simplex.
    QTest::newRow("offset mode Split: Simplex") << 145.0 << 0 << 0 << 0.6 << 4 << "" << 1 << 145.0 << 145.0 << 0.6 << 2 << 1 << false;
    QTest::newRow("offset mode Shift: DUP kept") << 145.0 << 1 << 1 << 0.6 << 4 << "" << 0 << 145.0 << 145.0 << 0.6 << 1 << 0 << false;
    // Choosing a direction sets the offset mode back to 0 and trims the shift as the rx rows do:
    // 478 + 2 = 480.
    QTest::newRow("Plus: mode 0, shift limited") << 478.0 << 2 << 1 << 5.0 << 5 << "" << 0 << 478.0 << 478.0 << 2.0 << 0 << 0 << false;
    // 136.5 - 0.6 would fall below 136, so the shift shrinks to 0.5.
    QTest::newRow("Minus near VHF bottom") << 136.5 << 2 << 1 << 0.6 << 5 << "" << 1 << 136.5 << 136.5 << 0.5 << 1 << 0 << false;
    // The shift is still cut to 25 kHz steps (0.61 becomes 0.6), but the offset mode stays 1.
    QTest::newRow("Simplex keeps mode and shift") << 145.0 << 0 << 1 << 0.61 << 5 << "" << 2 << 145.0 << 145.0 << 0.6 << 2 << 1 << false;
}

void TestChannelFieldRules::frequencyAndShiftFields()
{
    QFETCH(double, rx);
    QFETCH(int, dup);
    QFETCH(int, offsetMode);
    QFETCH(double, offset);
    QFETCH(int, fieldId);
    QFETCH(QString, text);
    QFETCH(int, index);

    Fixture f;
    ChannelRecord& row = f.row(5);
    row.FreRx = rx;
    // Setting tx equal to rx makes the channel not split, so rx edits carry tx along.
    f.copy().FreTx[f.copy().FindRow(5)] = rx;
    row.DUP = int16_t(dup);
    row.OffsetMode = int16_t(offsetMode);
    row.Offset = offset;
    // Clears InUse, so the check below proves that a successful edit marks the channel used.
    row.InUse = 0;

    // The value carries both the text and the list index; each field reads only the part it needs.
    QVERIFY(SetChannelField(f.edit(), 5, fieldId, {text, index}));

    QFETCH(double, expectRx);
    QFETCH(double, expectTx);
    QFETCH(double, expectOffset);
    QCOMPARE(Bits(f.row(5).FreRx), Bits(expectRx));
    QCOMPARE(Bits(f.tx(5)), Bits(expectTx));
    QCOMPARE(Bits(f.row(5).Offset), Bits(expectOffset));
    QTEST(int(f.row(5).DUP), "expectDup");
    QTEST(int(f.row(5).OffsetMode), "expectMode");
    QCOMPARE(f.row(5).InUse, int16_t(1));
    QFETCH(bool, warns);
    // Only warnings with a lone Ok button are counted, and a warning row expects exactly one of
    // them.
    QCOMPARE(f.prompter.count(Prompter::Icon::Warning, Prompter::Buttons::Ok), warns ? 1 : 0);
}

void TestChannelFieldRules::receiveFrequencyOfASplitChannel_data()
{
    QTest::addColumn<int>("chNum");
    QTest::addColumn<double>("tx");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expectTx");
    // tx differs from rx, so the channel is split and its own tx must survive an rx edit.
    QTest::newRow("memory channel keeps its own tx") << 5 << 146.0 << "145.5" << 146.0;
    QTest::newRow("PMS limit keeps its own tx") << 203 << 434.0 << "144.5" << 434.0;
    // The radio keeps no transmit frequency of a VFO: it is never split.
    QTest::newRow("VFO: tx moves along") << 221 << 146.0 << "145.0" << 145.0;
}

void TestChannelFieldRules::receiveFrequencyOfASplitChannel()
{
    QFETCH(int, chNum);
    QFETCH(double, tx);
    QFETCH(QString, text);
    Fixture f;
    // Makes the channel split by moving only its transmit frequency.
    f.copy().FreTx[f.copy().FindRow(chNum)] = tx;
    StoreRxText(f.edit(), chNum, text);
    // The stored rx must equal the plain decimal reading of the text, so none of these texts is
    // snapped or limited.
    QCOMPARE(Bits(f.row(chNum).FreRx), Bits(ParseDecimalText(text).value()));
    QTEST(f.tx(chNum), "expectTx");
}

// A channel made on an empty row starts with offset mode Split; its corrections are retypes.
void TestChannelFieldRules::channelMadeByTypingFollowsItsCorrections()
{
    Fixture f;
    // Channel 9 has no row in the fixture, so this first call creates it.
    StoreRxText(f.edit(), 9, QStringLiteral("446.005"));
    StoreRxText(f.edit(), 9, QStringLiteral("145.61"));
    QCOMPARE(Bits(f.row(9).FreRx), Bits(145.61));
    // tx follows the retype to 145.61 instead of staying at 446.005, unlike the split channels of
    // the test above.
    QCOMPARE(Bits(f.tx(9)), Bits(145.61));
}

namespace {

using Field = int16_t ChannelRecord::*;
// Pointers to the int16_t fields set from a list, in the order the listFields rows index them
// through their field column.
const std::array<Field, 9> kListFields{&ChannelRecord::DeCTCSS, &ChannelRecord::EnCTCSS, &ChannelRecord::DeCDCSS,
    &ChannelRecord::EnCDCSS, &ChannelRecord::Power, &ChannelRecord::Scan, &ChannelRecord::WN, &ChannelRecord::Step,
    &ChannelRecord::SQLType};

} // namespace

void TestChannelFieldRules::listFields_data()
{
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("field");     // in kListFields
    QTest::newRow("6 DeCTCSS") << 6 << 20 << 0;
    QTest::newRow("7 EnCTCSS") << 7 << 21 << 1;
    QTest::newRow("8 DeCDCSS") << 8 << 104 << 2;
    QTest::newRow("9 EnCDCSS") << 9 << 3 << 3;
    QTest::newRow("11 Power") << 11 << 1 << 4;
    QTest::newRow("12 Scan") << 12 << 0 << 5;
    QTest::newRow("13 WN") << 13 << 1 << 6;
    QTest::newRow("14 Step") << 14 << 9 << 7;
    QTest::newRow("15 SQLType") << 15 << 6 << 8;
}

void TestChannelFieldRules::listFields()
{
    QFETCH(int, fieldId);
    QFETCH(int, value);
    QFETCH(int, field);
    Fixture f;
    // Scan starts at 1, so that setting it to 0 in the Scan row is a real change.
    f.row(5).Scan = 1;
    ChannelRecord expected = f.row(5);
    // The expected row is the fixture's row with only that one member replaced through its
    // pointer.
    expected.*kListFields[field] = int16_t(value);
    // The whole copy is kept so that tx can be checked as unchanged after the edit.
    const DataCopy before = f.copy();

    QVERIFY(SetChannelField(f.edit(), 5, fieldId, FieldValue::Index(value)));
    // Only that field changed: no checks, no dependent fields.
    QCOMPARE(f.row(5), expected);
    QCOMPARE(Bits(f.tx(5)), Bits(before.FreTx[before.FindRow(5)]));
    // No prompt at all: list values go in without any check.
    QCOMPARE(f.prompter.asked.size(), 0);
}

void TestChannelFieldRules::nameField()
{
    Fixture f;
    // A name shorter than eight characters is padded with blanks to eight.
    QVERIFY(SetChannelField(f.edit(), 5, FieldName, FieldValue::Text(QStringLiteral("Ab 1/"))));
    QCOMPARE(f.row(5).Name, QStringLiteral("Ab 1/   "));
    // An eight-letter name keeps only its first six characters and is then padded to eight.
    QVERIFY(SetChannelField(f.edit(), 5, FieldName, FieldValue::Text(QStringLiteral("LONGNAME"))));
    QCOMPARE(f.row(5).Name, QStringLiteral("LONGNA  "));
}

void TestChannelFieldRules::fieldOfMissingChannel()
{
    Fixture f;
    const DataCopy before = f.copy();
    // Channel 9 has no row, and a list field does not create one, so the call fails.
    QVERIFY(!SetChannelField(f.edit(), 9, FieldPower, FieldValue::Index(1)));
    QCOMPARE(f.prompter.texts(), QStringList{ChannelEditText::NoFindData});
    // The message has no icon, unlike the frequency warnings.
    QCOMPARE(f.prompter.asked.first().icon, Prompter::Icon::None);
    QCOMPARE(f.copy().RowCount(), before.RowCount());
    // Nothing is added and no existing row changes.
    QCOMPARE(f.copy().rows, before.rows);
}

void TestChannelFieldRules::createChannel_data()
{
    QTest::addColumn<int>("chNum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("rx");
    QTest::addColumn<double>("offset");
    QTest::addColumn<bool>("warns");
    // A new VHF channel gets a 0.6 shift, UHF 5.0 and broadcast 0.0; the assertions below check
    // the rest of a new channel's defaults.
    QTest::newRow("VHF") << 9 << "145.52" << 145.52 << 0.6 << false;
    // 446.00625 drops to 446.005, the 5 kHz step below it.
    QTest::newRow("UHF") << 9 << "446.00625" << 446.005 << 5.0 << false;
    // 98.75 is stored as 98.7.
    QTest::newRow("broadcast") << 9 << "98.75" << 98.7 << 0.0 << false;
    // 300 lies in no band, so it becomes 400 with one warning and takes the UHF shift.
    QTest::newRow("no band: nearest limit, UHF shift") << 9 << "300" << 400.0 << 5.0 << true;
    QTest::newRow("PMS limit") << 210 << "144.5" << 144.5 << 0.6 << false;
    // Channel 226 takes 150 only up to 108, its band's top, with a warning and no shift.
    QTest::newRow("home FM keeps its band") << 226 << "150" << 108.0 << 0.0 << true;
}

void TestChannelFieldRules::createChannel()
{
    QFETCH(int, chNum);
    QFETCH(QString, text);
    Fixture f;
    // The new row lands in the first free slot, the one at RowCount.
    const int slot = f.copy().RowCount();
    // Marks the Reserved words of that free slot, so the test can show that the new channel keeps
    // them rather than clearing them.
    f.copy().rows[slot].Reserved = {1, 2, 3, 4, 5, 6, 7};

    StoreRxText(f.edit(), chNum, text);

    QCOMPARE(f.copy().RowCount(), slot + 1);
    const ChannelRecord& row = f.copy().rows[slot];
    QFETCH(double, rx);
    QFETCH(double, offset);
    QCOMPARE(int(row.ChNum), chNum);
    QCOMPARE(Bits(row.FreRx), Bits(rx));
    // A new channel starts not split: tx equals rx.
    QCOMPARE(Bits(f.copy().FreTx[slot]), Bits(rx));
    QCOMPARE(Bits(row.Offset), Bits(offset));
    QCOMPARE(row.InUse, int16_t(1));
    QCOMPARE(row.Scan, int16_t(1));
    QCOMPARE(row.Power, int16_t(2));
    QCOMPARE(row.EnCTCSS, int16_t(13));
    QCOMPARE(row.DeCTCSS, int16_t(13));
    QCOMPARE(row.EnCDCSS, int16_t(1));
    QCOMPARE(row.DeCDCSS, int16_t(1));
    QCOMPARE(row.OffsetMode, int16_t(1));
    QCOMPARE(row.DUP, int16_t(2));
    QCOMPARE(row.WN, int16_t(0));
    QCOMPARE(row.Step, int16_t(0));
    QCOMPARE(row.SQLType, int16_t(0));
    QCOMPARE(row.Name, QString(8, QLatin1Char(' ')));
    QCOMPARE(row.Reserved, (std::array<int16_t, 7>{1, 2, 3, 4, 5, 6, 7}));
    QFETCH(bool, warns);
    // Counts warnings with any buttons.
    QCOMPARE(f.prompter.count(Prompter::Icon::Warning), warns ? 1 : 0);
}

void TestChannelFieldRules::clearingReceiveFrequency_data()
{
    QTest::addColumn<int>("chNum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("onlyMemoryChannel");
    QTest::addColumn<int>("vfoScan");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<int>("expectVfoScan");
    QTest::addColumn<QString>("message");

    // A null QString marks rows that expect no prompt at all.
    const QString none;
    // Channel 1 cannot be cleared, and the prompt says why.
    QTest::newRow("channel 1 is kept") << 1 << "" << false << 0 << false << 0 << ChannelEditText::RetainChannelOne;
    // With channels 1 and 5 removed, 7 is the last memory channel, so it stays and
    // RetainOneChannel is shown.
    QTest::newRow("last memory channel is kept") << 7 << "" << true << 0 << false << 0 << ChannelEditText::RetainOneChannel;
    QTest::newRow("memory channel deleted") << 7 << "" << false << 0 << true << 0 << none;
    // Text that is not a number clears the channel just as empty text does.
    QTest::newRow("two points is not a number") << 7 << "1.2.3" << false << 0 << true << 0 << none;
    // Deleting PMS limit 203 resets a VfoScan of 6 to 0, while in the next row a VfoScan of 7
    // stays.
    QTest::newRow("PMS pair scanned: Band") << 203 << "" << false << 6 << true << 0 << none;
    QTest::newRow("other PMS pair scanned") << 203 << "" << false << 7 << true << 7 << none;
    // The one-memory-channel rule does not hold back PMS limits.
    QTest::newRow("PMS with one memory channel") << 204 << "" << true << 6 << true << 0 << none;
    // Removing 220 resets a VfoScan of 14 to 0.
    QTest::newRow("last PMS pair scanned: Band") << 220 << "" << false << 14 << true << 0 << none;
    // VFO 221 stays, and no message is shown.
    QTest::newRow("VFO cannot be emptied") << 221 << "" << false << 0 << false << 0 << none;
    QTest::newRow("empty row stays empty") << 9 << "" << false << 0 << false << 0 << none;
}

void TestChannelFieldRules::clearingReceiveFrequency()
{
    QFETCH(int, chNum);
    QFETCH(QString, text);
    QFETCH(bool, onlyMemoryChannel);
    QFETCH(int, vfoScan);
    Fixture f;
    if (onlyMemoryChannel) {
        // RemoveRow takes channel numbers, so this leaves 7 as the only memory channel besides the
        // PMS and VFO rows.
        f.copy().RemoveRow(1);
        f.copy().RemoveRow(5);
    }
    f.copy().header.Options.VfoScan = int16_t(vfoScan);
    // Only channels up to kLastBankChannel can be in banks; memberships in banks 3 and 10 let the
    // test see that a delete removes them too.
    if (chNum <= kLastBankChannel) {
        AddToBank(f.copy().header.Banks, chNum, 3);
        AddToBank(f.copy().header.Banks, chNum, 10);
    }
    const DataCopy before = f.copy();

    StoreRxText(f.edit(), chNum, text);

    QFETCH(bool, deleted);
    QFETCH(int, expectVfoScan);
    QFETCH(QString, message);
    // RowExists of an absent row is false both before and after, so the empty-row case passes with
    // deleted false.
    QCOMPARE(f.copy().RowExists(chNum), before.RowExists(chNum) && !deleted);
    QCOMPARE(f.copy().RowCount(), before.RowCount() - (deleted ? 1 : 0));
    QCOMPARE(int(f.copy().header.Options.VfoScan), expectVfoScan);
    // Kept channels keep "3,10"; deleted channels and channels above kLastBankChannel show no
    // banks.
    QCOMPARE(BankListText(f.copy().header.Banks, chNum), deleted || chNum > kLastBankChannel ? QString() : QStringLiteral("3,10"));
    QCOMPARE(f.prompter.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!deleted)
        QCOMPARE(f.copy().rows, before.rows);
}

void TestChannelFieldRules::transmitTextNotANumber()
{
    // The transmit box stores what was typed: the warning and a band's lower limit.
    Fixture f;
    StoreTxText(f.edit(), 221, QStringLiteral(""));
    // 136 is the lower limit the VFO's transmit box falls back to.
    QCOMPARE(Bits(f.tx(221)), Bits(136.0));
    QCOMPARE(f.prompter.count(Prompter::Icon::Warning), 1);
}

void TestChannelFieldRules::frequencyWarning()
{
    // Language texts with key 2001 under OTHER; the warning shown must be this text.
    const auto texts = LanguageTexts::FromIni(IniFile::FromText(QStringLiteral("[OTHER]\n2001=Bad frequency\n")));
    ScriptedPrompter prompter;
    const BandLimits limits;
    // 300 warns and becomes 400.
    QCOMPARE(ParseFrequency(QStringLiteral("300"), true, 5, limits, prompter, texts), 400.0);
    // 145.12345 is cut to 145.12 on the 5 kHz grid without a warning; the text list below holds
    // only the one from 300.
    QCOMPARE(ParseFrequency(QStringLiteral("145.12345"), true, 5, limits, prompter, texts), 145.12);
    QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Bad frequency")});
    QCOMPARE(prompter.asked.first().icon, Prompter::Icon::Warning);
    // With the second argument false, "oops" gives 65.0 and shows no prompt, so the count stays at
    // 1.
    QCOMPARE(ParseFrequency(QStringLiteral("oops"), false, 223, limits, prompter, texts), 65.0);
    QCOMPARE(prompter.asked.size(), 1);
}

QTEST_GUILESS_MAIN(TestChannelFieldRules)
#include "tst_channelfieldrules.moc"
