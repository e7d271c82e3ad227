/*
 * Tests the operations that act on many channels of a working copy at once: renumbering, sorting,
 * moving, inserting and deleting channels, changing one field on a list of channels, and reading a
 * typed channel list. Each data-driven case builds a copy with CopyWith, runs one operation and
 * compares the Layout text. That one string holds channel numbers, names and receive frequencies,
 * bank 1's order, the three keys' channels and the scan setting, so a single compare checks that
 * every reference followed its channel. Arrange maps the tables' operation names onto the arrange
 * functions. NotesText flattens a change report into short per-channel notes.
 */
#include "core/BankOps.h"
#include "core/ChannelListText.h"
#include "core/GreyedCells.h"
#include "core/ManyChannelArrange.h"
#include "core/ManyChannelChange.h"
#include "lang/LanguageTexts.h"
#include "support/TestChannels.h"
#include "values/ChoiceLists.h"
#include "values/FixedText.h"

#include <QtTest>

using namespace zw7j;

namespace {

using Moves = QList<QPair<int, int>>;   // old number -> new number, 0 removes

// Values written into P1Mode to P3Mode. The expectations show P2, set to the menu mode, keeping
// its stored channel through every move: after swapping 3 and 7, "keys 7,7,202" becomes "3,7,202".
constexpr int16_t kKeyModeChannel = 2;
constexpr int16_t kKeyModeMenu = 0;

// One channel for CopyWith. The receive frequency is also passed to AppendRow as the transmit
// frequency, so every channel built here is simplex.
struct Channel {
    int chNum;
    const char* name;
    double rx;
};

// A working copy holding `channels`, with banks 1 and 4, keys P1 (Channel mode), P2 (Menu
// mode) and P3 (Channel mode) and the scan setting naming channels the cases move.
DataCopy CopyWith(std::initializer_list<Channel> channels, std::initializer_list<int> bank1 = {},
    std::array<int, 3> keyChannels = {1, 1, 1}, int16_t vfoScan = 0)
{
    DataCopy copy;
    for (const Channel& channel : channels) {
        // ChannelRow gives the record its defaults; the name is then padded to the fixed name
        // width.
        ChannelRecord row = ChannelRow(channel.chNum, channel.rx);
        row.Name = PadFixedText(QString::fromLatin1(channel.name), kNameWidth);
        copy.AppendRow(row, channel.rx);
    }
    for (int chNum : bank1)
        AddToBank(copy.header.Banks, chNum, 1);
    OptionSettings& options = copy.header.Options;
    options.P1Mode = kKeyModeChannel;
    options.P2Mode = kKeyModeMenu;
    options.P3Mode = kKeyModeChannel;
    for (int key = 0; key < 3; ++key)
        options.PChannel[key] = static_cast<int16_t>(keyChannels[key] - 1);
    // The scan value is written directly. The renumbering cases read 5 and 6 as PMS pairs 1 and 2
    // and 0 as Band.
    options.VfoScan = vfoScan;
    return copy;
}

// The channels by number ("3:B@146" each), bank 1's slots in slot order, the three keys'
// channels and the scan setting: everything a move has to carry along, in one line.
QString Layout(const DataCopy& copy)
{
    QStringList parts;
    // Slots are visited in channel-number order, so the text is the same whatever order the rows
    // sit in.
    for (const int slot : SlotsByChannelNumber(copy)) {
        // QString::arg prints a double in its shortest form, so 145.0 reads "145". The name is
        // trimmed of its padding, so an unnamed channel shows as "3:@145".
        parts.append(QStringLiteral("%1:%2@%3").arg(copy.rows[slot].ChNum).arg(TrimFixedText(copy.rows[slot].Name))
            .arg(copy.rows[slot].FreRx));
    }
    QStringList bank;
    // Bank entries hold channel numbers in slot order, and zeros mark unused slots. An unused slot
    // is left out, so a removed member simply disappears from the list.
    for (int16_t slot : copy.header.Banks[0]) {
        if (slot != 0)
            bank.append(QString::number(slot));
    }
    const OptionSettings& options = copy.header.Options;
    // Keys are printed one-based to match the channel numbers in the same line.
    return QStringLiteral("%1 | bank %2 | keys %3,%4,%5 | scan %6").arg(parts.join(QLatin1Char(' ')), bank.join(QLatin1Char(',')))
        .arg(options.PChannel[0] + 1).arg(options.PChannel[1] + 1).arg(options.PChannel[2] + 1).arg(options.VfoScan);
}

// Language texts for ApplyManyChannelChange, built by FromBytes from an empty byte array.
LanguageTexts English()
{
    return LanguageTexts::FromBytes(QByteArray());
}

// Writes each note as "channel:field:outcome", with "/bank" after the field for bank changes. For
// example, "221:16/3:skipped" is a skipped change to bank 3 on channel 221.
QString NotesText(const ManyChannelChangeReport& report)
{
    // Indexed by the note's outcome converted to int, so these words must stay in the order of
    // that enum's values.
    static const QStringList outcomes{QStringLiteral("skipped"), QStringLiteral("refused"), QStringLiteral("differs")};
    QStringList notes;
    for (const ManyChannelChangeNote& note : report.notes) {
        notes.append(QStringLiteral("%1:%2%3:%4").arg(note.chNum).arg(note.fieldId)
            .arg(note.bank ? QStringLiteral("/%1").arg(note.bank) : QString(), outcomes[int(note.outcome)]));
    }
    return notes.join(QLatin1Char(' '));
}

} // namespace

// Each *_data slot fills the rows that the slot of the same name fetches with QFETCH.
class TestManyChannels : public QObject {
    Q_OBJECT

private slots:
    void renumbering_data();
    void renumbering();
    void sort_data();
    void sort();
    void arrange_data();
    void arrange();
    void arrangeFullTable();
    void referencesToEmptyPlacesStayEmpty_data();
    void referencesToEmptyPlacesStayEmpty();
    void manyChannelChangeOneField_data();
    void manyChannelChangeOneField();
    void manyChannelChangeFollowsColumnOrderAndBanks();
    void channelList_data();
    void channelList();
};

void TestManyChannels::renumbering_data()
{
    // Each pair is old number to new number; a new number of 0 removes the channel.
    QTest::addColumn<Moves>("moves");
    QTest::addColumn<QString>("expected");

    // Channels 3, 7, 9 and the PMS pairs 1 and 2; bank 1 holds 7, 3, 201; P1 names 7, P2 (Menu
    // mode) 7, P3 202; the scan setting names pair 1.
    QTest::newRow("nothing moves") << Moves{}
        << "3:C@145 7:G@146 9:I@147 201:@144 202:@146 203:@144 204:@146 | bank 7,3,201 | keys 7,7,202 | scan 5";
    // The two bank slots keep their places and take the new numbers, so "7,3" reads "3,7". P1
    // follows channel 7 to 3, while P2 in menu mode stays 7.
    QTest::newRow("swap: banks keep their slot order") << Moves{{3, 7}, {7, 3}}
        << "3:G@146 7:C@145 9:I@147 201:@144 202:@146 203:@144 204:@146 | bank 3,7,201 | keys 3,7,202 | scan 5";
    // Channel 7 is dropped from bank 1, but P1 still names 7, which is now an empty place.
    QTest::newRow("removed channel leaves its bank, key keeps its number") << Moves{{7, 0}, {9, 8}}
        << "3:C@145 8:I@147 201:@144 202:@146 203:@144 204:@146 | bank 3,201 | keys 7,7,202 | scan 5";
    QTest::newRow("to an empty number") << Moves{{9, 150}}
        << "3:C@145 7:G@146 150:I@147 201:@144 202:@146 203:@144 204:@146 | bank 7,3,201 | keys 7,7,202 | scan 5";
    // Bank entry 201 becomes 203, P3 moves from 202 to 204, and scan 5 moves to 6 because pair 1
    // moved whole into pair 2.
    QTest::newRow("pairs exchanged: scan follows its pair") << Moves{{201, 203}, {202, 204}, {203, 201}, {204, 202}}
        << "3:C@145 7:G@146 9:I@147 201:@144 202:@146 203:@144 204:@146 | bank 7,3,203 | keys 7,7,204 | scan 6";
    // Without its lower limit, pair 1 is no complete range, so the scan falls back to 0.
    QTest::newRow("lower limit removed: scan back to Band") << Moves{{201, 0}}
        << "3:C@145 7:G@146 9:I@147 202:@146 203:@144 204:@146 | bank 7,3 | keys 7,7,202 | scan 0";
    // Only 201 and 203 trade places, so neither pair keeps both its limits, and the scan is reset.
    QTest::newRow("pair split apart: scan back to Band") << Moves{{201, 203}, {203, 201}}
        << "3:C@145 7:G@146 9:I@147 201:@144 202:@146 203:@144 204:@146 | bank 7,3,203 | keys 7,7,202 | scan 0";
}

void TestManyChannels::renumbering()
{
    QFETCH(Moves, moves);
    QFETCH(QString, expected);
    DataCopy copy = CopyWith({{3, "C", 145}, {7, "G", 146}, {9, "I", 147}, {201, "", 144}, {202, "", 146},
        {203, "", 144}, {204, "", 146}}, {7, 3, 201}, {7, 7, 202}, 5);
    // A VFO row, number 221, is added to show that renumbering leaves it untouched. It is removed
    // again before Layout, so the expected strings hold only memory and PMS rows.
    const ChannelRecord vfo = ChannelRow(221, 145.5);
    copy.AppendRow(vfo, 145.5);
    ChannelRenumbering renumbering;
    for (const auto& [from, to] : moves) {
        if (to == 0)
            renumbering.Remove(from);
        else
            renumbering.Move(from, to);
    }
    // MovesNothing must be true exactly when the case gave no moves.
    QCOMPARE(renumbering.MovesNothing(), moves.isEmpty());
    RenumberChannels(copy, renumbering);
    // A missing row compares as a default record instead of indexing slot -1.
    QCOMPARE(copy.FindRow(221) >= 0 ? copy.rows[copy.FindRow(221)] : ChannelRecord(), vfo);
    copy.RemoveRow(221);
    QCOMPARE(Layout(copy), expected);
}

void TestManyChannels::sort_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QString>("expected");

    // 2 delta@146, 5 unnamed@145, 6 Alpha@440, 9 alpha@144, 12 Bravo@145; bank 1 holds 12, 5;
    // P1 names 9, P3 names 6.
    const std::vector<int> memory = AllMemoryChannels();
    // Every memory channel number, taken as the selection.
    const QList<int> all(memory.begin(), memory.end());
    // Channels 5 and 12 share 145 and keep number order. The keys follow their channels: 9 at 144
    // moves to 1 and 6 at 440 moves to 5.
    QTest::newRow("frequency, equal ones by number")
        << int(ChannelSortKey::Frequency) << all
        << "1:alpha@144 2:@145 3:Bravo@145 4:delta@146 5:Alpha@440 | bank 3,2 | keys 1,2,5 | scan 0";
    // "alpha"@144 comes before "Alpha"@440 because equal names fall back to frequency. Unnamed
    // channel 5 goes last, so bank "12,5" becomes "3,5".
    QTest::newRow("name: case ignored, equal names by frequency, unnamed last")
        << int(ChannelSortKey::Name) << all
        << "1:alpha@144 2:Alpha@440 3:Bravo@145 4:delta@146 5:@145 | bank 3,5 | keys 1,2,2 | scan 0";
    QTest::newRow("number closes the gaps")
        << int(ChannelSortKey::Number) << all
        << "1:delta@146 2:@145 3:Alpha@440 4:alpha@144 5:Bravo@145 | bank 5,2 | keys 4,2,3 | scan 0";
    // Only 5, 6, 9 and 12 are sorted, and they are placed back into those same positions, 144
    // first. Channel 2 is not selected and stays where it is.
    QTest::newRow("selection with gaps sorts among its own positions")
        << int(ChannelSortKey::Frequency) << QList<int>{12, 5, 6, 9}
        << "2:delta@146 5:alpha@144 6:@145 9:Bravo@145 12:Alpha@440 | bank 9,6 | keys 5,2,12 | scan 0";
    // Only 2 and 5 exist among positions 1 to 5, so 5@145 takes 1 and 2@146 takes 2. Positions 3
    // to 5 stay empty.
    QTest::newRow("empty positions go last")
        << int(ChannelSortKey::Frequency) << QList<int>{1, 2, 3, 4, 5}
        << "1:@145 2:delta@146 6:Alpha@440 9:alpha@144 12:Bravo@145 | bank 12,1 | keys 9,2,6 | scan 0";
}

void TestManyChannels::sort()
{
    QFETCH(int, key);
    QFETCH(QList<int>, positions);
    QFETCH(QString, expected);
    DataCopy copy = CopyWith({{2, "delta", 146}, {5, "", 145}, {6, "Alpha", 440}, {9, "alpha", 144}, {12, "Bravo", 145}},
        {12, 5}, {9, 2, 6});
    // The QList is copied into the std::vector that SortChannels takes.
    const ManyChannelResult result = SortChannels(copy, {positions.begin(), positions.end()}, ChannelSortKey(key));
    QCOMPARE(Layout(copy), expected);
    QVERIFY(result.changed);
    QVERIFY(result.refusal.isEmpty());
    // Sorting what is sorted changes nothing.
    QVERIFY(!SortChannels(copy, {positions.begin(), positions.end()}, ChannelSortKey(key)).changed);
    QCOMPARE(Layout(copy), expected);
}

namespace {

// Runs one of the arrangements by its name in the tables: up, down, insert, "to N", delete, or a
// sort by number, name or frequency.
ManyChannelResult Arrange(DataCopy& copy, const QString& operation, const std::vector<int>& selected)
{
    if (operation == "up")
        return MoveChannelsUp(copy, selected);
    if (operation == "down")
        return MoveChannelsDown(copy, selected);
    // Insert uses only the first selected row as the place to open.
    if (operation == "insert")
        return InsertEmptyChannel(copy, selected.front());
    // "to N" drops the selection onto row N; the number follows the three-character prefix.
    if (operation.startsWith("to "))
        return MoveChannelsTo(copy, selected, operation.mid(3).toInt());
    if (operation == "delete")
        return DeleteChannelsClosingGap(copy, selected);
    // Any name not matched above, "frequency" included, is a sort: "number" and "name" pick their
    // keys, and everything else sorts by frequency.
    return SortChannels(copy, selected, operation == "number" ? ChannelSortKey::Number
            : operation == "name" ? ChannelSortKey::Name : ChannelSortKey::Frequency);
}

} // namespace

void TestManyChannels::arrange_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("refusal");

    // 1 A, 2 B, 3 C, 5 E; bank 1 holds 5, 2; P1 names 5, P3 names 1.
    const QString unchanged = "1:A@145 2:B@146 3:C@147 5:E@149 | bank 5,2 | keys 5,2,1 | scan 0";
    // Rows 2 and 3 move up one place, and A, which they pass, drops to 3. Bank slot 2 now names 1
    // (B), and P3 follows A from 1 to 3.
    QTest::newRow("up") << "up" << QList<int>{2, 3}
        << "1:B@146 2:C@147 3:A@145 5:E@149 | bank 5,1 | keys 5,2,3 | scan 0" << "";
    // Runs {2} and {5} move separately. E moves into the empty place 4, and P3 follows A down to
    // 2.
    QTest::newRow("up: two runs, a gap moves too") << "up" << QList<int>{2, 5}
        << "1:B@146 2:A@145 3:C@147 4:E@149 | bank 4,1 | keys 4,2,2 | scan 0" << "";
    QTest::newRow("up at row 1: nothing") << "up" << QList<int>{1, 2} << unchanged << "";
    QTest::newRow("down into a gap") << "down" << QList<int>{3}
        << "1:A@145 2:B@146 4:C@147 5:E@149 | bank 5,2 | keys 5,2,1 | scan 0" << "";
    QTest::newRow("down at row 200: nothing") << "down" << QList<int>{5, 200} << unchanged << "";
    // Every channel from 2 up shifts by one, leaving 2 empty: 5 becomes 6, and the bank and P1
    // follow it.
    QTest::newRow("insert") << "insert" << QList<int>{2}
        << "1:A@145 3:B@146 4:C@147 6:E@149 | bank 6,3 | keys 6,2,1 | scan 0" << "";
    QTest::newRow("insert below every channel: nothing") << "insert" << QList<int>{6} << unchanged << "";
    QTest::newRow("delete closes the gap") << "delete" << QList<int>{2, 3}
        << "1:A@145 3:E@149 | bank 3 | keys 3,2,1 | scan 0" << "";
    QTest::newRow("delete row 1") << "delete" << QList<int>{1}
        << "1:B@146 2:C@147 4:E@149 | bank 4,1 | keys 4,2,1 | scan 0" << "";
    QTest::newRow("delete every channel: refused") << "delete" << QList<int>{1, 2, 3, 4, 5} << unchanged
        << ChannelEditText::RetainOneChannel;
    // Dragged onto a row: the first selected row lands there, the others keep their order.
    QTest::newRow("drag down") << "to 4" << QList<int>{1, 2}
        << "1:C@147 3:E@149 4:A@145 5:B@146 | bank 3,5 | keys 3,2,4 | scan 0" << "";
    QTest::newRow("drag up, the gap between kept") << "to 1" << QList<int>{3, 5}
        << "1:C@147 2:A@145 3:E@149 4:B@146 | bank 3,4 | keys 3,2,2 | scan 0" << "";
    // The dragged block is held so that its last row ends at 200: A lands on 199 and B on 200.
    QTest::newRow("drag past row 200 stops there") << "to 200" << QList<int>{1, 2}
        << "1:C@147 3:E@149 199:A@145 200:B@146 | bank 3,200 | keys 3,2,199 | scan 0" << "";
    QTest::newRow("drag onto its own place: nothing") << "to 2" << QList<int>{2, 3} << unchanged << "";
}

void TestManyChannels::arrange()
{
    QFETCH(QString, operation);
    QFETCH(QList<int>, rows);
    QFETCH(QString, expected);
    QFETCH(QString, refusal);
    DataCopy copy = CopyWith({{1, "A", 145}, {2, "B", 146}, {3, "C", 147}, {5, "E", 149}}, {5, 2}, {5, 2, 1});
    const std::vector<int> selected(rows.begin(), rows.end());
    const ManyChannelResult result = Arrange(copy, operation, selected);
    QCOMPARE(Layout(copy), expected);
    QCOMPARE(result.refusal, refusal);
    // The result must report a change exactly when the layout differs from the unchanged one.
    QCOMPARE(result.changed, expected != "1:A@145 2:B@146 3:C@147 5:E@149 | bank 5,2 | keys 5,2,1 | scan 0");
}

void TestManyChannels::arrangeFullTable()
{
    DataCopy copy;
    // Fills every memory channel with receive frequency 144 + number/100, so channel 200 is 146.0
    // and channel 199 is 145.99.
    for (int chNum = 1; chNum <= kLastMemoryChannel; ++chNum)
        copy.AppendRow(ChannelRow(chNum, 144.0 + chNum / 100.0), 144.0 + chNum / 100.0);
    AddToBank(copy.header.Banks, 200, 1);

    // With no empty memory place, insert is refused and nothing changes.
    const ManyChannelResult refused = InsertEmptyChannel(copy, 1);
    QCOMPARE(refused.refusal, ArrangeText::NoRoomToInsert);
    QVERIFY(!refused.changed);
    QVERIFY(!MoveChannelsDown(copy, {200}).changed);
    QCOMPARE(copy.rows[copy.FindRow(200)].FreRx, 146.0);

    // Channel 200 swaps with 199, and the bank entry follows it from 200 to 199.
    QVERIFY(MoveChannelsUp(copy, {200}).changed);
    QCOMPARE(copy.rows[copy.FindRow(199)].FreRx, 146.0);
    QCOMPARE(copy.header.Banks[0][0], int16_t(199));

    // Deleting 1 shifts every later channel down by one, so place 200 becomes free and the bank
    // entry becomes 198.
    QVERIFY(DeleteChannelsClosingGap(copy, {1}).changed);
    QCOMPARE(copy.RowCount(), 199);
    QVERIFY(!copy.RowExists(200));
    QCOMPARE(copy.header.Banks[0][0], int16_t(198));
    // The freed place lets insert succeed. 145.99, which was at 199, shifts back to 200.
    QVERIFY(InsertEmptyChannel(copy, 1).changed);
    QVERIFY(!copy.RowExists(1));
    QCOMPARE(copy.rows[copy.FindRow(200)].FreRx, 145.99);
}

void TestManyChannels::referencesToEmptyPlacesStayEmpty_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("rows");

    const std::vector<int> memory = AllMemoryChannels();
    const QList<int> all(memory.begin(), memory.end());
    // Every case must really change something, or the check below would prove nothing.
    QTest::newRow("sort by number") << "number" << all;
    QTest::newRow("sort by frequency") << "frequency" << all;
    QTest::newRow("sort by name, a selection with gaps") << "name" << QList<int>{2, 3, 4, 5, 9, 12};
    QTest::newRow("insert") << "insert" << QList<int>{1};
    QTest::newRow("up") << "up" << QList<int>{5, 9};
    QTest::newRow("down") << "down" << QList<int>{2, 199};
}

// The radio can hold a bank bit or a key's channel for an empty place. Whatever the channels do,
// what each bank slot and key names stays the same: its channel, or no channel.
void TestManyChannels::referencesToEmptyPlacesStayEmpty()
{
    QFETCH(QString, operation);
    QFETCH(QList<int>, rows);
    // Bank 1 names 9 and the empty places 3 and 200; P1 names the empty place 4, P3 names 5.
    DataCopy copy = CopyWith({{2, "delta", 146}, {5, "echo", 145}, {9, "alpha", 144}, {12, "Bravo", 147}, {199, "Z", 148}},
        {9, 3, 200}, {4, 2, 5});
    // Names what bank 1's members, P1 and P3 point at, with "none" for an empty place. P2 is left
    // out.
    const auto named = [&copy] {
        const auto nameAt = [&copy](int chNum) {
            const int slot = copy.FindRow(chNum);
            return slot >= 0 ? TrimFixedText(copy.rows[slot].Name) : QStringLiteral("none");
        };
        QStringList names;
        for (int16_t slot : copy.header.Banks[0]) {
            if (slot != 0)
                names.append(nameAt(slot));
        }
        names.append(nameAt(copy.header.Options.PChannel[0] + 1));
        names.append(nameAt(copy.header.Options.PChannel[2] + 1));
        return names.join(QLatin1Char(','));
    };
    // Bank 9,3,200 gives alpha,none,none; P1 at 4 gives none; P3 at 5 gives echo.
    QCOMPARE(named(), QStringLiteral("alpha,none,none,none,echo"));
    const std::vector<int> selected(rows.begin(), rows.end());
    const ManyChannelResult result = Arrange(copy, operation, selected);
    QVERIFY(result.changed);
    QCOMPARE(named(), QStringLiteral("alpha,none,none,none,echo"));
}

void TestManyChannels::manyChannelChangeOneField_data()
{
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("changed");
    // The grid fields of channel 1 afterwards, printed the same way the test builds its compare
    // string.
    QTest::addColumn<QString>("channel1");  // the grid-relevant fields of channel 1 afterwards

    // Offset mode 1 everywhere. Channel 1 simplex 145, 2 split (tx 145.6), 3 broadcast 100, 4 empty, 201 a PMS limit.
    QTest::newRow("power: broadcast channel skipped, empty row ignored")
        << int(FieldPower) << "" << 0 << "3:11:skipped" << true << "tx 145 offset 0.6 dup 2 mode 1 power 0 name ";
    // Channels 2 and 3 are skipped, and the offset is stored on 1 and 201.
    QTest::newRow("offset: skipped on the split channel")
        << int(FieldOffset) << "1.5" << 0 << "2:3:skipped 3:3:skipped" << true << "tx 145 offset 1.5 dup 2 mode 1 power 2 name ";
    // 1.01 is stored as 1, so the stored value differs from the one asked for on each channel that
    // takes it.
    QTest::newRow("offset snapped to 25 kHz")
        << int(FieldOffset) << "1.01" << 0 << "1:3:differs 2:3:skipped 3:3:skipped 201:3:differs"
        << true << "tx 145 offset 1 dup 2 mode 1 power 2 name ";
    // 180 is cut to 174. Channel 3 at 100 is skipped instead of being changed.
    QTest::newRow("transmit frequency limited to the band")
        << int(FieldFreTx) << "180" << 0 << "1:2:differs 2:2:differs 3:2:skipped 201:2:differs"
        << true << "tx 174 offset 0.6 dup 2 mode 1 power 2 name ";
    // Index 3 is refused on every channel that is not skipped, so nothing is stored and changed
    // stays false.
    QTest::newRow("power outside its list refused") << int(FieldPower) << "" << 3
        << "1:11:refused 2:11:refused 3:11:skipped 201:11:refused" << false << "tx 145 offset 0.6 dup 2 mode 1 power 2 name ";
    QTest::newRow("name with a character the radio lacks refused") << int(FieldName) << "ab#" << 0
        << "1:10:refused 2:10:refused 3:10:refused 201:10:refused" << false << "tx 145 offset 0.6 dup 2 mode 1 power 2 name ";
    QTest::newRow("name stored on every channel") << int(FieldName) << "Rpt 1" << 0 << ""
        << true << "tx 145 offset 0.6 dup 2 mode 1 power 2 name Rpt 1";
    // As the grid's editor spells it: in plain letters, cut at six.
    QTest::newRow("name spelt in plain letters differs") << int(FieldName) << QStringLiteral("Stra\u00DFe") << 0
        << "1:10:differs 2:10:differs 3:10:differs 201:10:differs" << true << "tx 145 offset 0.6 dup 2 mode 1 power 2 name Strass";
    QTest::newRow("6.25 KHz step is not in the grid's list") << int(FieldStep) << "" << 2
        << "1:14:refused 2:14:refused 3:14:skipped 201:14:refused" << false << "tx 145 offset 0.6 dup 2 mode 1 power 2 name ";
    // The Minus choice, index 1, also sets offset mode 0.
    QTest::newRow("Minus brings offset mode 0 with it") << int(FieldDup) << "" << 1 << "2:5:skipped 3:5:skipped"
        << true << "tx 145 offset 0.6 dup 1 mode 0 power 2 name ";
}

void TestManyChannels::manyChannelChangeOneField()
{
    QFETCH(int, fieldId);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, notes);
    QFETCH(bool, changed);
    QFETCH(QString, channel1);
    DataCopy copy;
    // The second value passed to AppendRow is the transmit frequency: channel 2 is split, 145
    // receive and 145.6 transmit.
    for (const auto& [chNum, rx, tx] : {std::tuple{1, 145.0, 145.0}, {2, 145.0, 145.6}, {3, 100.0, 100.0}, {201, 144.0, 144.0}}) {
        ChannelRecord row = ChannelRow(chNum, rx);
        row.Offset = 0.6;
        row.Power = 2;
        row.OffsetMode = 1;
        copy.AppendRow(row, tx);
    }
    // A snapshot taken before the change, so a refused case can be checked to have stored nothing.
    const DataCopy before = copy;
    const BandLimits limits;
    // An empty text means the case gives a list index instead of a text.
    const ManyChannelFieldValue field{fieldId, text.isEmpty() ? FieldValue::Index(index) : FieldValue::Text(text)};
    // The list names empty channel 4 and channel 1 twice, yet the expected notes show each
    // existing channel once, in number order. The second part of the request holds no bank
    // changes.
    const ManyChannelChangeReport report = ApplyManyChannelChange(copy, limits, English(), {201, 4, 3, 2, 1, 1}, {{field}, {}});
    QCOMPARE(NotesText(report), notes);
    const ChannelRecord& one = copy.rows[copy.FindRow(1)];
    QCOMPARE(QStringLiteral("tx %1 offset %2 dup %3 mode %4 power %5 name %6").arg(copy.FreTx[copy.FindRow(1)])
        .arg(one.Offset).arg(one.DUP).arg(one.OffsetMode).arg(one.Power).arg(TrimFixedText(one.Name)), channel1);
    QCOMPARE(report.changed, changed);
    // A refused or skipped value stores nothing anywhere.
    if (!changed) {
        for (int slot = 0; slot < copy.RowCount(); ++slot)
            QCOMPARE(copy.rows[slot], before.rows[slot]);
    }
}

void TestManyChannels::manyChannelChangeFollowsColumnOrderAndBanks()
{
    DataCopy copy;
    copy.AppendRow(ChannelRow(1, 145.0), 145.0);
    copy.AppendRow(ChannelRow(221, 145.5), 145.5);
    // Channel 1 starts in bank 2.
    AddToBank(copy.header.Banks, 1, 2);
    // Asked in another order, stored in the grid's: offset mode 1 (simplex), then Plus, whose rule
    // sets offset mode 0 again; the offset mode is then not as asked.
    const ManyChannelChangeRequest request{
        {{FieldDup, FieldValue::Index(0)}, {FieldOffsetMode, FieldValue::Index(1)}},
        {{3, true}, {2, false}}};
    const ManyChannelChangeReport report = ApplyManyChannelChange(copy, BandLimits(), English(), {1, 221}, request);
    const ChannelRecord& one = copy.rows[copy.FindRow(1)];
    QCOMPARE(one.DUP, int16_t(0));
    QCOMPARE(one.OffsetMode, int16_t(0));
    // Channel 1 is left only in bank 3.
    QCOMPARE(BankListText(copy.header.Banks, 1), QStringLiteral("3"));
    // The VFO row has no banks: both bank changes are skipped there.
    QCOMPARE(NotesText(report), QStringLiteral("1:4:differs 221:4:differs 221:16/3:skipped 221:16/2:skipped"));
    QVERIFY(report.changed);
}

void TestManyChannels::channelList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<QString>("error");

    // L1, U1, L2 and U2 stand for 201 to 204, as the expected numbers show.
    QTest::newRow("numbers, ranges and PMS labels") << "1-5,9,L1-U2" << QList<int>{1, 2, 3, 4, 5, 9, 201, 202, 203, 204} << "";
    // Case and blanks are ignored, the repeated 3 appears once, and the result comes out in number
    // order.
    QTest::newRow("blanks, lower case, repeats") << " 3 , l2 ,u10, 3" << QList<int>{3, 203, 220} << "";
    QTest::newRow("range across into the PMS limits") << "199-L1" << QList<int>{199, 200, 201} << "";
    // One bad entry makes the whole list fail, even though 1 is valid. Each error column is a part
    // of the message, matched with contains.
    QTest::newRow("backwards range") << "1,5-3" << QList<int>{} << "\"5-3\": the range ends before it starts";
    QTest::newRow("channel 0") << "0" << QList<int>{} << "\"0\" is not a memory channel";
    // PMS channels can be named only by their labels, not by number.
    QTest::newRow("memory number above 200") << "201" << QList<int>{} << "\"201\" is not a memory channel";
    QTest::newRow("PMS pair 11") << "1,L11" << QList<int>{} << "\"L11\" is not";
    QTest::newRow("VFO label") << "VFO-A-V" << QList<int>{} << "\"VFO-A-V\"";
    QTest::newRow("two dashes") << "1-2-3" << QList<int>{} << "\"1-2-3\": a range has one \"-\"";
    QTest::newRow("empty entry") << "1,,2" << QList<int>{} << "an entry is empty";
    QTest::newRow("nothing") << " " << QList<int>{} << "the channel list is empty";
    QTest::newRow("sign") << "+5" << QList<int>{} << "\"+5\"";
}

void TestManyChannels::channelList()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, channels);
    QFETCH(QString, error);
    const ChannelListParse parsed = ParseChannelList(text);
    if (error.isEmpty()) {
        // ParseChannelList returns either the channel numbers or a ChannelListError.
        QVERIFY(std::holds_alternative<std::vector<int>>(parsed));
        const std::vector<int>& got = std::get<std::vector<int>>(parsed);
        QCOMPARE(QList<int>(got.begin(), got.end()), channels);
    } else {
        QVERIFY(std::holds_alternative<ChannelListError>(parsed));
        const QString message = std::get<ChannelListError>(parsed).message;
        // On failure, the actual message is printed.
        QVERIFY2(message.contains(error), qPrintable(message));
    }
}

// Runs the tests under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestManyChannels)
#include "tst_manychannels.moc"
