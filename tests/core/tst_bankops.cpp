/*
 * Unit tests for the ten-bank channel table, where each bank is a row of int16_t slots and 0 marks
 * an empty slot. Each test builds a table from a cleared one using AddToBank, SetBankMember or
 * RemoveFromBanks. It then checks the result either slot by slot or through the query functions
 * FindBankSlot, BankHolds and BankListText. The remaining tests cover MarkBanksHolding, which
 * drives a check list, and the copy, edit and store cycle of a working table.
 */
#include "core/BankOps.h"

#include <QtTest>
#include <vector>

using namespace zw7j;

namespace {

// Records every call, and the resulting check state of the ten entries.
class RecordingCheckList : public BankCheckList {
public:
    // Every entry starts checked so the test can see MarkBanksHolding clear banks that lack the
    // channel; starting at false would hide a missing uncheck.
    RecordingCheckList() { checked.fill(true); }
    void setBankChecked(int index, bool on) override
    {
        calls.push_back({index, on});
        // at() throws std::out_of_range on an index outside 0-9, so a bad index fails the test
        // instead of writing past the array.
        checked.at(index) = on;
    }
    std::array<bool, 10> checked{};
    std::vector<std::pair<int, bool>> calls;
};

// A cleared table serves as the baseline; several tests compare a whole table against it to prove
// an operation changed nothing.
BankTable EmptyBanks()
{
    BankTable banks{};
    ClearBanks(banks);
    return banks;
}

} // namespace

class TestBankOps : public QObject {
    Q_OBJECT

private slots:
    void clearBanks();
    void slotFillingOrder();
    void addTwiceKeepsOne();
    void fullBank();
    void removeFromEveryBank();
    void setBankMember();
    void bankListText_data();
    void bankListText();
    void markBankList();
    void workingCopy();
    void numbersAbove220Ignored();
};

void TestBankOps::clearBanks()
{
    BankTable banks{};
    banks[3][17] = 42;
    banks[9][219] = 7;
    ClearBanks(banks);
    for (const auto& bank : banks)
        for (int16_t slot : bank)
            QCOMPARE(slot, int16_t(0));
}

void TestBankOps::slotFillingOrder()
{
    BankTable banks = EmptyBanks();
    // Bank numbers are 1-based, so bank 1 is banks[0], and each add takes the first empty slot.
    AddToBank(banks, 12, 1);
    AddToBank(banks, 3, 1);
    AddToBank(banks, 7, 1);
    QCOMPARE(banks[0][0], int16_t(12));
    QCOMPARE(banks[0][1], int16_t(3));
    QCOMPARE(banks[0][2], int16_t(7));
    // FindBankSlot returns a 1-based slot, so channel 7 at banks[0][2] gives 3; it returns 0 when
    // the channel is not in that bank.
    QCOMPARE(FindBankSlot(banks, 7, 1), 3);
    QCOMPARE(FindBankSlot(banks, 7, 2), 0);

    // Removing 3 empties slot 2 and leaves the others; adding 5 then fills slot 2.
    SetBankMember(banks, 3, 1, false);
    QCOMPARE(banks[0][0], int16_t(12));
    QCOMPARE(banks[0][1], int16_t(0));
    QCOMPARE(banks[0][2], int16_t(7));
    AddToBank(banks, 5, 1);
    QCOMPARE(banks[0][1], int16_t(5));
    QCOMPARE(FindBankSlot(banks, 3, 1), 0);
}

void TestBankOps::addTwiceKeepsOne()
{
    BankTable banks = EmptyBanks();
    AddToBank(banks, 9, 4);
    AddToBank(banks, 9, 4);
    QCOMPARE(banks[3][0], int16_t(9));
    QCOMPARE(banks[3][1], int16_t(0));
    AddToBank(banks, 9, 5);   // several banks are fine
    QCOMPARE(banks[4][0], int16_t(9));
}

void TestBankOps::fullBank()
{
    BankTable banks = EmptyBanks();
    for (int n = 1; n <= 220; ++n)
        AddToBank(banks, n, 2);
    // Adding 1 to 220 in order fills slots 0 to 219, so channel n lands at index n-1.
    QCOMPARE(banks[1][219], int16_t(220));   // a bank holds every eligible channel
    RemoveFromBanks(banks, 150);
    QCOMPARE(banks[1][149], int16_t(0));
    AddToBank(banks, 150, 2);
    QCOMPARE(banks[1][149], int16_t(150));

    // A bank with no empty slot (a damaged table with repeats) takes nothing more.
    BankTable full = EmptyBanks();
    for (int slot = 0; slot < 220; ++slot)
        full[6][slot] = static_cast<int16_t>(1 + slot % 200);
    const BankTable before = full;
    AddToBank(full, 205, 7);
    QCOMPARE(full, before);
}

void TestBankOps::removeFromEveryBank()
{
    BankTable banks = EmptyBanks();
    AddToBank(banks, 4, 1);
    AddToBank(banks, 8, 1);
    AddToBank(banks, 8, 3);
    AddToBank(banks, 4, 3);
    AddToBank(banks, 8, 10);
    // Removal clears the slot in place without shifting the others, so channel 4 stays at
    // banks[2][1].
    RemoveFromBanks(banks, 8);
    QCOMPARE(banks[0][0], int16_t(4));
    QCOMPARE(banks[0][1], int16_t(0));
    QCOMPARE(banks[2][0], int16_t(0));
    QCOMPARE(banks[2][1], int16_t(4));
    QCOMPARE(banks[9][0], int16_t(0));
    QCOMPARE(BankListText(banks, 8), QString());
    QCOMPARE(BankListText(banks, 4), QStringLiteral("1,3"));
}

void TestBankOps::setBankMember()
{
    BankTable banks = EmptyBanks();
    SetBankMember(banks, 201, 6, true);
    QCOMPARE(FindBankSlot(banks, 201, 6), 1);
    SetBankMember(banks, 201, 6, true);
    // A second true is a duplicate, so slot 2 stays empty.
    QCOMPARE(banks[5][1], int16_t(0));
    SetBankMember(banks, 201, 7, false);   // not a member: nothing
    QCOMPARE(FindBankSlot(banks, 201, 6), 1);
    SetBankMember(banks, 201, 6, false);
    QCOMPARE(FindBankSlot(banks, 201, 6), 0);
    // Removing the only member brings the table back to exactly the cleared state.
    QCOMPARE(banks, EmptyBanks());
    // Bank numbers outside 1-10 change nothing.
    SetBankMember(banks, 5, 0, true);
    SetBankMember(banks, 5, 11, true);
    QCOMPARE(banks, EmptyBanks());
}

void TestBankOps::bankListText_data()
{
    QTest::addColumn<QList<int>>("memberOf");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QList<int>{} << "";
    QTest::newRow("one") << QList<int>{7} << "7";
    // Banks are listed in ascending order with commas, whatever the order they were added in, so
    // 10, 1, 3 gives "1,3,10".
    QTest::newRow("1,3,10 added out of order") << QList<int>{10, 1, 3} << "1,3,10";
    QTest::newRow("2,10") << QList<int>{2, 10} << "2,10";
    QTest::newRow("all") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << "1,2,3,4,5,6,7,8,9,10";
}

void TestBankOps::bankListText()
{
    QFETCH(QList<int>, memberOf);
    QFETCH(QString, expected);
    BankTable banks = EmptyBanks();
    // Channel 33 in bank 5 must not show in channel 17's list, including the "none" row that
    // expects "".
    AddToBank(banks, 33, 5);   // another channel does not show
    for (int b : memberOf)
        AddToBank(banks, 17, b);
    QCOMPARE(BankListText(banks, 17), expected);
}

void TestBankOps::markBankList()
{
    BankTable banks = EmptyBanks();
    AddToBank(banks, 14, 2);
    AddToBank(banks, 14, 9);
    AddToBank(banks, 15, 4);
    RecordingCheckList list;
    MarkBanksHolding(banks, 14, list);
    const std::array<bool, 10> expected{false, true, false, false, false, false, false, false, true, false};
    QCOMPARE(list.checked, expected);
    // Each bank in turn: unchecked first, then checked when it holds the channel.
    QCOMPARE(list.calls.size(), size_t(12));
    QCOMPARE(list.calls[0], std::make_pair(0, false));
    QCOMPARE(list.calls[1], std::make_pair(1, false));
    QCOMPARE(list.calls[2], std::make_pair(1, true));
    QCOMPARE(list.calls[3], std::make_pair(2, false));
}

void TestBankOps::workingCopy()
{
    BankTable banks = EmptyBanks();
    AddToBank(banks, 3, 1);
    BankTable work{};
    CopyBanksForEditing(banks, work);
    QVERIFY(BankHolds(work, 3, 1));
    QVERIFY(!BankHolds(work, 3, 2));
    // Empty slots hold 0, so channel 0 must never count as a member.
    QVERIFY(!BankHolds(work, 0, 1));    // an empty slot is no member 0
    AddToBank(work, 8, 1);
    QVERIFY(BankHolds(work, 8, 1));
    // Edits reach the real table only through StoreEditedBanks; after the store, channel 8 sits in
    // slot 2, behind channel 3.
    QCOMPARE(FindBankSlot(banks, 8, 1), 0);   // BankTable untouched until stored
    StoreEditedBanks(work, banks);
    QCOMPARE(FindBankSlot(banks, 8, 1), 2);
}

void TestBankOps::numbersAbove220Ignored()
{
    BankTable banks = EmptyBanks();
    AddToBank(banks, 221, 1);
    AddToBank(banks, 232, 10);
    SetBankMember(banks, 229, 3, true);
    QCOMPARE(banks, EmptyBanks());

    // A damaged table holding 225 is left alone by every operation.
    banks[0][0] = 225;
    const BankTable damaged = banks;
    QCOMPARE(FindBankSlot(banks, 225, 1), 0);
    QVERIFY(!BankHolds(banks, 225, 1));
    QCOMPARE(BankListText(banks, 225), QString());
    RemoveFromBanks(banks, 225);
    SetBankMember(banks, 225, 1, false);
    QCOMPARE(banks, damaged);

    RecordingCheckList list;
    MarkBanksHolding(banks, 225, list);
    // For an out-of-range channel, MarkBanksHolding makes no calls at all, unlike channel 14,
    // which unchecks every bank.
    QVERIFY(list.calls.empty());
}

QTEST_GUILESS_MAIN(TestBankOps)
#include "tst_bankops.moc"
