/*
 * Builds the two lists the bank dialog shows for one bank: the channel numbers the bank holds, and
 * the table's channels it could still take. Each list is sorted ascending.
 */
#include "core/BankLists.h"

#include "core/BankOps.h"
#include "core/DataSet.h"

#include <algorithm>

namespace zw7j {

QList<int> BankMembers(const BankTable& work, int b)
{
    QList<int> members;
    // A bank number outside 1-10 gives an empty list instead of indexing past the table.
    if (b < 1 || b > kBankCount)
        return members;
    for (int16_t slot : work[b - 1]) {
        if (slot > 0)
            members.append(slot);
    }
    std::sort(members.begin(), members.end());
    return members;
}

QList<int> BankCandidates(const DataCopy& data, const BankTable& work, int b)
{
    QList<int> candidates;
    if (b < 1 || b > kBankCount)
        return candidates;
    for (int row = 0; row < data.RowCount(); ++row) {
        const int chNum = data.rows[row].ChNum;
        if (chNum >= 1 && chNum <= kLastBankChannel && !BankHolds(work, chNum, b))
            candidates.append(chNum);
    }
    std::sort(candidates.begin(), candidates.end());
    return candidates;
}

} // namespace zw7j
