/*
 * Edits and queries a BankTable, where each bank is a fixed row of slots holding channel numbers
 * and 0 marks an empty slot. The public operations check channel and bank numbers through the
 * private helpers before touching a slot. The dialog's working copy is a second table, filled and
 * stored back by whole-array copies.
 */
#include "core/BankOps.h"

#include "core/ChannelRecord.h"

#include <QStringList>

namespace zw7j {

namespace {

bool IsBankChannel(int n)
{
    return n >= 1 && n <= kLastBankChannel;
}

bool IsBankNumber(int b)
{
    return b >= 1 && b <= kBankCount;
}

// The 0-based slot of bank b holding `value`, or -1.
int SlotHolding(const BankTable& banks, int b, int value)
{
    const auto& bank = banks[b - 1];
    for (int slot = 0; slot < kBankSlots; ++slot) {
        if (bank[slot] == value)
            return slot;
    }
    return -1;
}

bool Holds(const BankTable& banks, int n, int b)
{
    return IsBankChannel(n) && IsBankNumber(b) && SlotHolding(banks, b, n) >= 0;
}

} // namespace

BankCheckList::~BankCheckList() = default;

void ClearBanks(BankTable& banks)
{
    for (auto& bank : banks)
        bank.fill(0);
}

void CopyBanksForEditing(const BankTable& banks, BankTable& work)
{
    work = banks;
}

void StoreEditedBanks(const BankTable& work, BankTable& banks)
{
    banks = work;
}

bool BankHolds(const BankTable& work, int n, int b)
{
    return Holds(work, n, b);
}

int FindBankSlot(const BankTable& banks, int n, int b)
{
    if (!IsBankChannel(n) || !IsBankNumber(b))
        return 0;
    // SlotHolding's -1 for an absent channel becomes 0 here, and a found 0-based slot k becomes k
    // + 1.
    return SlotHolding(banks, b, n) + 1;
}

void AddToBank(BankTable& banks, int n, int b)
{
    if (!IsBankChannel(n) || !IsBankNumber(b) || Holds(banks, n, b))
        return;
    // An empty slot is the first one holding 0. When none is left the bank is full and nothing is
    // written.
    const int empty = SlotHolding(banks, b, 0);
    if (empty >= 0)
        banks[b - 1][empty] = static_cast<int16_t>(n);
}

void RemoveFromBanks(BankTable& banks, int n)
{
    if (!IsBankChannel(n))
        return;
    for (auto& bank : banks) {
        for (auto& slot : bank) {
            if (slot == n)
                slot = 0;
        }
    }
}

void SetBankMember(BankTable& banks, int n, int b, bool member)
{
    if (member) {
        AddToBank(banks, n, b);
        return;
    }
    const int slot = FindBankSlot(banks, n, b);
    if (slot > 0)
        banks[b - 1][slot - 1] = 0;
}

QString BankListText(const BankTable& banks, int n)
{
    QStringList numbers;
    for (int b = 1; b <= kBankCount; ++b) {
        if (Holds(banks, n, b))
            numbers.append(QString::number(b));
    }
    return numbers.join(QLatin1Char(','));
}

void MarkBanksHolding(const BankTable& banks, int n, BankCheckList& list)
{
    if (!IsBankChannel(n))
        return;
    for (int b = 1; b <= kBankCount; ++b) {
        // Unchecked first, so an entry left checked from an earlier channel is cleared when this
        // bank does not hold n.
        list.setBankChecked(b - 1, false);
        if (Holds(banks, n, b))
            list.setBankChecked(b - 1, true);
    }
}

} // namespace zw7j
