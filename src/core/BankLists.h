#pragma once
#include "core/BankTable.h"

#include <QList>

namespace zw7j {

struct DataCopy;

// What the bank dialog lists for bank b (1-10) of its working copy, sorted by channel number:
// memory channels first, then the scan limits in the order L1, U1 … L10, U10.

// Every number above 0 that a slot of the bank holds.
QList<int> BankMembers(const BankTable& work, int b);
// The channels of the table, numbered up to 220, that the bank does not hold.
QList<int> BankCandidates(const DataCopy& data, const BankTable& work, int b);

} // namespace zw7j
