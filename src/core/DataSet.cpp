/*
 * Holds the working and saved copies of a data set, and the row operations on one copy. Rows sit
 * unsorted in slots 0 to RowCount-1, with FreTx kept in step slot by slot, and every lookup is a
 * linear search by channel number. CommitToSaved and RestoreFromSaved copy only the used slots
 * between the copies. IsModified compares the copies by content rather than by slot, so row order,
 * padding of text fields and reserved words do not count as changes.
 */
#include "core/DataSet.h"

#include "values/FixedText.h"

#include <algorithm>

namespace zw7j {

int DataCopy::FindRow(int chNum) const
{
    for (int slot = 0; slot < header.RowCount; ++slot) {
        // The first slot with that number is returned.
        if (rows[slot].ChNum == chNum)
            return slot;
    }
    return -1;
}

void DataCopy::AppendRow(const ChannelRecord& row, double freTx)
{
    const int slot = header.RowCount;
    rows[slot] = row;
    FreTx[slot] = freTx;
    header.RowCount = static_cast<int16_t>(slot + 1);
}

void DataCopy::RemoveRow(int chNum)
{
    const int found = FindRow(chNum);
    if (found < 0)
        return;
    const int count = header.RowCount;
    // Later rows and their transmit frequencies shift down one slot together, so the two tables
    // stay parallel.
    std::move(rows.begin() + found + 1, rows.begin() + count, rows.begin() + found);
    std::move(FreTx.begin() + found + 1, FreTx.begin() + count, FreTx.begin() + found);
    header.RowCount = static_cast<int16_t>(count - 1);
}

int DataCopy::CountMemoryChannels() const
{
    return static_cast<int>(std::count_if(rows.begin(), rows.begin() + header.RowCount,
        [](const ChannelRecord& row) { return row.ChNum <= kLastMemoryChannel; }));
}

void DataCopy::SwapVfoANumbers()
{
    for (int slot = 0; slot < header.RowCount; ++slot) {
        int16_t& number = rows[slot].ChNum;
        // The else keeps a row just changed from kFirstVfoChannel from being changed back.
        if (number == kFirstVfoChannel)
            number = kFirstVfoChannel + 1;
        else if (number == kFirstVfoChannel + 1)
            number = kFirstVfoChannel;
    }
}

void DataSet::CommitToSaved(const RadioIdentity& identity)
{
    // Trimming and then padding stores the model code at its fixed width, whatever padding it came
    // with.
    working.header.ModelCode = PadFixedText(TrimFixedText(identity.SupportedModel), kModelCodeWidth);
    working.header.BandVariant = identity.BandVariant;
    SavedCopy.header = working.header;
    const int count = working.RowCount();
    // Only used slots are copied; saved slots beyond the count keep what they held.
    std::copy_n(working.rows.begin(), count, SavedCopy.rows.begin());
    std::copy_n(working.FreTx.begin(), count, SavedCopy.FreTx.begin());
}

bool DataSet::RestoreFromSaved(RadioIdentity& identity)
{
    const QString bandText = BandTextOfVariant(SavedCopy.header.BandVariant);
    const auto limits = DeriveBandLimits(bandText);
    // Returns before any copy, so on failure neither the working copy nor the identity changes.
    if (!limits)
        return false;
    working.header = SavedCopy.header;
    identity.BandVariant = SavedCopy.header.BandVariant;
    identity.BandText = bandText;
    identity.limits = *limits;
    const int count = SavedCopy.RowCount();
    std::copy_n(SavedCopy.rows.begin(), count, working.rows.begin());
    std::copy_n(SavedCopy.FreTx.begin(), count, working.FreTx.begin());
    return true;
}

namespace {

bool RowsDiffer(const ChannelRecord& a, double aTx, const ChannelRecord& b, double bTx)
{
    // Names compare trimmed and reserved words are not compared, unlike the defaulted ==.
    return TrimFixedText(a.Name) != TrimFixedText(b.Name) || a.FreRx != b.FreRx
        || a.Offset != b.Offset || aTx != bTx || a.ChNum != b.ChNum || a.InUse != b.InUse
        || a.Scan != b.Scan || a.Power != b.Power || a.EnCTCSS != b.EnCTCSS
        || a.DeCTCSS != b.DeCTCSS || a.EnCDCSS != b.EnCDCSS || a.DeCDCSS != b.DeCDCSS
        || a.OffsetMode != b.OffsetMode || a.DUP != b.DUP || a.WN != b.WN || a.Step != b.Step
        || a.SQLType != b.SQLType;
}

template <std::size_t N>
bool FieldsDiffer(const std::array<OptionField, N>& fields, const OptionSettings& a, const OptionSettings& b)
{
    return std::any_of(fields.begin(), fields.end(),
        [&](const OptionField& field) { return a.*field.member != b.*field.member; });
}

bool OptionsDiffer(const OptionSettings& a, const OptionSettings& b)
{
    // Fixed-width text compares trimmed, so padding alone is no change.
    if (TrimFixedText(a.CwId) != TrimFixedText(b.CwId)
        || TrimFixedText(a.Password) != TrimFixedText(b.Password))
        return true;
    if (FieldsDiffer(kOptionFieldsBeforeCwId, a, b) || FieldsDiffer(kOptionFieldsBeforePassword, a, b)
        || FieldsDiffer(kOptionFieldsAfterDtmf, a, b) || a.PChannel != b.PChannel)
        return true;
    for (int k = 0; k < kDtmfMemoryCount; ++k) {
        if (TrimFixedText(a.DtmfMemories[k]) != TrimFixedText(b.DtmfMemories[k]))
            return true;
    }
    return false;
}

// The same members in each bank, whatever their slots: a channel added to a bank and one taken
// out of it are both changes.
bool BanksDiffer(const BankTable& working, const BankTable& saved)
{
    for (int bank = 0; bank < kBankCount; ++bank) {
        const auto holds = [](const auto& bankSlots, int16_t number) {
            return std::find(bankSlots.begin(), bankSlots.end(), number) != bankSlots.end();
        };
        // Each bank is compared as a set, both ways, and zero slots are ignored: slots {5, 9, 0}
        // and {9, 5, 0} are equal.
        for (int16_t number : working[bank]) {
            if (number > 0 && !holds(saved[bank], number))
                return true;
        }
        for (int16_t number : saved[bank]) {
            if (number > 0 && !holds(working[bank], number))
                return true;
        }
    }
    return false;
}

} // namespace

bool DataSet::IsModified(int16_t programBandVariant) const
{
    // A different band variant in the program counts as a change even when the rows are identical.
    if (programBandVariant != SavedCopy.header.BandVariant)
        return true;
    if (SavedCopy.RowCount() != working.RowCount())
        return true;
    for (int slot = 0; slot < SavedCopy.RowCount(); ++slot) {
        const ChannelRecord& saved = SavedCopy.rows[slot];
        // The same slot is tried first, then a search, so reordered rows still match. With equal
        // counts and each number once, every working row gets matched.
        const int match = working.rows[slot].ChNum == saved.ChNum ? slot : working.FindRow(saved.ChNum);
        if (match < 0)
            return true;
        if (RowsDiffer(working.rows[match], working.FreTx[match], saved, SavedCopy.FreTx[slot]))
            return true;
    }
    return OptionsDiffer(working.header.Options, SavedCopy.header.Options)
        || BanksDiffer(working.header.Banks, SavedCopy.header.Banks);
}

} // namespace zw7j
