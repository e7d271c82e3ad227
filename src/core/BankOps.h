#pragma once
#include "core/BankTable.h"

#include <QString>

namespace zw7j {

// The bank operations. Banks are numbered 1-10 and slots 1-220; a
// channel takes part only with a number from 1 to 220: every operation does nothing (or answers
// false, 0 or the empty text) for any other channel number and for a bank number outside 1-10.
// The "working copy" of the bank dialog is simply a second BankTable.

// A list of ten check entries standing for the banks (entry b - 1 is bank b), such as the
// grid's in-place bank editor.
class BankCheckList {
public:
    virtual ~BankCheckList();
    virtual void setBankChecked(int index, bool checked) = 0;
};

// Every slot of every bank becomes 0.
void ClearBanks(BankTable& banks);
// Copies BankTable into the working copy.
void CopyBanksForEditing(const BankTable& banks, BankTable& work);
// Copies the working copy back into BankTable.
void StoreEditedBanks(const BankTable& work, BankTable& banks);
// True when a slot of bank b of the working copy holds n.
bool BankHolds(const BankTable& work, int n, int b);
// The first slot (1-220) of bank b that holds n, or 0.
int FindBankSlot(const BankTable& banks, int n, int b);
// Writes n into the first empty slot of bank b unless the bank holds it already; a full bank
// stays as it is.
void AddToBank(BankTable& banks, int n, int b);
// Empties every slot of every bank that holds n; the other slots stay where they are.
void RemoveFromBanks(BankTable& banks, int n);
// member true: AddToBank; false: empties the slot of bank b that holds n, if any.
void SetBankMember(BankTable& banks, int n, int b, bool member);
// The banks holding n, ascending, joined by "," without spaces ("1,3,10"); empty when none.
QString BankListText(const BankTable& banks, int n);
// For each bank in turn: uncheck its entry, then check it when the bank holds n. For a channel
// number outside 1-220 the list is left as it is.
void MarkBanksHolding(const BankTable& banks, int n, BankCheckList& list);

} // namespace zw7j
