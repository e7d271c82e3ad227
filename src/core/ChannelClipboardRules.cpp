/*
 * Copies grid rows into clipboard records and writes them back, either as a block that keeps the
 * copied gaps or as a single row. The block paste works on a scratch copy of the data: it places
 * or removes each target, then checks the retain rule and the banks. The caller's copy is replaced
 * only when every check passes, so a refusal leaves it untouched. The single-row paths edit the
 * copy directly and reuse RemoveChannel and the retain rule of the field rules.
 */
#include "core/ChannelClipboardRules.h"

#include "core/BankOps.h"
#include "core/ChannelFieldRules.h"
#include "core/ChannelNumberList.h"

#include <algorithm>

namespace zw7j {

namespace {

bool Ascending(const CopiedRows& rows)
{
    // adjacent_find with >= stops at the first pair that does not strictly rise, so duplicate
    // numbers also fail; an empty or one-row list passes.
    return std::adjacent_find(rows.begin(), rows.end(),
               [](const CopiedRow& a, const CopiedRow& b) { return a.chNum >= b.chNum; })
        == rows.end();
}

void PlaceRow(DataCopy& copy, const CopiedRow& row, int target)
{
    int slot = copy.FindRow(target);
    if (slot < 0) {
        // Each number has at most one row, so a number without one leaves a free slot.
        slot = copy.RowCount();
        copy.header.RowCount = static_cast<int16_t>(slot + 1);
    }
    // The whole record is copied, reserved words included, and then its number and in-use flag are
    // forced to those of the target.
    copy.rows[slot] = row.record;
    copy.rows[slot].ChNum = static_cast<int16_t>(target);
    copy.rows[slot].InUse = 1;
    copy.FreTx[slot] = row.FreTx;
    // Rows without banks leave the target's memberships as they were; rows with banks set or clear
    // each of the kBankCount flags.
    if (row.banks) {
        for (int bank = 1; bank <= kBankCount; ++bank)
            SetBankMember(copy.header.Banks, target, bank, (*row.banks)[bank - 1]);
    }
}

// The first bank that should hold a pasted channel and does not (it was full), or 0.
int FullBank(const DataCopy& copy, const CopiedRows& rows, int offset)
{
    // Runs after placement: a wanted membership that is missing afterwards is taken as a full
    // bank. Empty rows and rows without banks never ask for one.
    for (const CopiedRow& row : rows) {
        if (!row.inUse || !row.banks)
            continue;
        for (int bank = 1; bank <= kBankCount; ++bank) {
            if ((*row.banks)[bank - 1] && !BankHolds(copy.header.Banks, row.chNum + offset, bank))
                return bank;
        }
    }
    return 0;
}

} // namespace

CopiedRows CopyRows(const DataCopy& copy, const std::vector<int>& chNums)
{
    CopiedRows rows;
    // The loop stops at the first number past kLastBankChannel, so it relies on ascending order.
    // Numbers without a channel are kept with inUse false, so pasting them clears their targets.
    for (int chNum : ChannelNumberList(chNums)) {
        if (chNum > kLastBankChannel)
            break;
        CopiedRow row;
        row.chNum = chNum;
        const int slot = copy.FindRow(chNum);
        if (slot >= 0 && copy.rows[slot].InUse == 1) {
            row.inUse = true;
            row.record = copy.rows[slot];
            row.FreTx = copy.FreTx[slot];
            std::array<bool, kBankCount> banks{};
            for (int bank = 1; bank <= kBankCount; ++bank)
                banks[bank - 1] = BankHolds(copy.header.Banks, chNum, bank);
            row.banks = banks;
        }
        rows.push_back(row);
    }
    return rows;
}

ManyChannelResult PasteRows(DataCopy& copy, const CopiedRows& rows, int at)
{
    if (rows.empty() || at < 1 || at > kLastBankChannel || !Ascending(rows))
        return {};
    // Every row shifts by one offset; e.g. rows 5, 6 and 9 pasted at 20 give offset 15 and targets
    // 20, 21 and 24.
    const int offset = at - rows.front().chNum;
    const int last = rows.back().chNum + offset;
    // Only the last target is checked; it is the highest because the rows ascend.
    if (at <= kLastMemoryChannel && last > kLastMemoryChannel)
        return {false, PasteRefusalText::PassesLastMemory};
    // A single row is allowed from a PMS position, and its target stays at most 220 because last
    // then equals at.
    if (at > kLastMemoryChannel && rows.size() > 1)
        return {false, PasteRefusalText::SeveralIntoLimits};

    DataCopy pasted = copy;
    for (const CopiedRow& row : rows) {
        const int target = row.chNum + offset;
        if (row.inUse)
            PlaceRow(pasted, row, target);
        else
            RemoveChannel(pasted, target);
    }
    // Checked after every row is applied, because created rows and cleared rows together decide
    // what remains.
    if (pasted.CountMemoryChannels() == 0)
        return {false, ChannelEditText::RetainOneChannel};
    if (const int bank = FullBank(pasted, rows, offset))
        return {false, PasteRefusalText::BankFull.arg(bank)};
    copy = std::move(pasted);
    return {true, QString()};
}

ManyChannelResult PasteRow(DataCopy& copy, const CopiedRow& row, int chNum)
{
    if (chNum < 1 || chNum > kLastBankChannel)
        return {};
    // An empty row clears its target under DeleteRow's retain rule, which PasteRows does not apply
    // per row.
    if (!row.inUse)
        return DeleteRow(copy, chNum);
    // Dropping the banks makes PlaceRow keep the memberships the target number already had.
    CopiedRow keepingTheTargetsBanks = row;
    keepingTheTargetsBanks.banks.reset();
    PlaceRow(copy, keepingTheTargetsBanks, chNum);
    return {true, QString()};
}

ManyChannelResult DeleteRow(DataCopy& copy, int chNum)
{
    if (RetainRuleRefusesDelete(copy, chNum))
        return {false, ChannelEditText::RetainOneChannel};
    RemoveChannel(copy, chNum);
    return {true, QString()};
}

ManyChannelResult CutRow(DataCopy& copy, int chNum)
{
    const int slot = copy.FindRow(chNum);
    // A missing or empty row returns the empty result; an in-use row still meets DeleteRow's
    // retain rule.
    if (slot < 0 || copy.rows[slot].InUse != 1)
        return {};
    return DeleteRow(copy, chNum);
}

} // namespace zw7j
