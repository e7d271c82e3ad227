/*
 * Brings channels from another list into a data set in two steps. PlanMerge decides, changing
 * nothing, where each incoming channel goes, which channels it leaves out as duplicates and which
 * banks each ends in. ApplyMerge then writes that plan into the target. Placements name incoming
 * channels by index, and their replace flags reflect the target as planned, so ApplyMerge needs
 * the same vector and target. MergeNotes and MergeSummary word the report from the plan alone.
 */
#include "core/ChannelMerge.h"

#include "core/BankOps.h"
#include "core/OnTheAir.h"
#include "values/ChannelLabel.h"

#include <algorithm>

namespace zw7j {

namespace {

// Entry bank-1 holds membership of that bank, so index 0 is bank 1.
std::array<bool, kBankCount> BanksOfPlace(const BankTable& banks, int place)
{
    std::array<bool, kBankCount> member{};
    for (int bank = 1; bank <= kBankCount; ++bank)
        member[bank - 1] = BankHolds(banks, place, bank);
    return member;
}

bool InAnyBank(const std::array<bool, kBankCount>& banks)
{
    return std::find(banks.begin(), banks.end(), true) != banks.end();
}

QString BankNumbers(const std::array<bool, kBankCount>& banks)
{
    QStringList numbers;
    for (int bank = 1; bank <= kBankCount; ++bank) {
        if (banks[bank - 1])
            numbers << QString::number(bank);
    }
    return numbers.join(QStringLiteral(", "));
}

// How the report names where a channel came from: its CSV line, or its place in the other file.
QString Origin(const IncomingChannel& channel)
{
    return channel.line > 0 ? QStringLiteral("line %1").arg(channel.line)
                            : QStringLiteral("channel %1 of the file").arg(ChannelLabel(channel.row.ChNum));
}

// The channel already at a place 1-220 that the radio cannot tell from `channel`, or 0.
int DuplicateIn(const DataCopy& target, const IncomingChannel& channel)
{
    // Only rows up to kLastBankChannel are compared. Rows are not sorted, so matches above the
    // current find are skipped, and a later match with a lower number replaces it. Matches in
    // slots holding 40 and then 12 give 12, the lowest.
    const OnTheAir incoming = OnTheAirOf(channel.row, channel.FreTx);
    int found = 0;
    for (int slot = 0; slot < target.RowCount(); ++slot) {
        const ChannelRecord& row = target.rows[slot];
        if (row.ChNum > kLastBankChannel || (found != 0 && row.ChNum > found))
            continue;
        if (OnTheAirOf(target, slot) == incoming)
            found = row.ChNum;
    }
    return found;
}

std::vector<int> FreePlaces(const DataCopy& target, int first)
{
    std::vector<int> places;
    // Ascending, so Free fills the lowest empty places first; a first place below 1 starts at 1.
    for (int place = std::max(first, 1); place <= kLastMemoryChannel; ++place) {
        if (!target.RowExists(place))
            places.push_back(place);
    }
    return places;
}

} // namespace

std::vector<IncomingChannel> IncomingChannelsOf(const DataCopy& source)
{
    std::vector<IncomingChannel> incoming;
    // Walking the numbers rather than the slots gives ascending channel order whatever the slot
    // order; the banks are always filled in.
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        const int slot = source.FindRow(chNum);
        if (slot >= 0)
            incoming.push_back(IncomingChannel{source.rows[slot], source.FreTx[slot], BanksOfPlace(source.header.Banks, chNum), 0});
    }
    return incoming;
}

MergePlan PlanMerge(const std::vector<IncomingChannel>& incoming, const DataCopy& target, const MergeOptions& options)
{
    MergePlan plan;
    // The free places are gathered once, before any placement, so each is handed out at most once.
    const std::vector<int> free = options.mode == MergeMode::Free ? FreePlaces(target, options.firstFreePlace) : std::vector<int>{};
    plan.freePlaces = static_cast<int>(free.size());
    auto nextFree = free.begin();
    bool banksUnknown = false;
    for (std::size_t index = 0; index < incoming.size(); ++index) {
        const IncomingChannel& channel = incoming[index];
        MergePlacement placement;
        placement.incoming = static_cast<int>(index);
        // The comparison is with the target as it stands, not with channels placed earlier in this
        // plan.
        if (options.skipDuplicates)
            placement.duplicateOf = DuplicateIn(target, channel);
        if (placement.duplicateOf != 0) {
            ++plan.duplicates;
        } else if (options.mode == MergeMode::Location) {
            placement.place = channel.row.ChNum;
        } else if (nextFree != free.end()) {
            placement.place = *nextFree++;
        } else {
            // Counted but given no place, so the refusal below can say how many places are short.
            ++plan.missingPlaces;
        }
        if (placement.place != 0) {
            ++plan.placed;
            // Free places come from the empty ones, so only Location mode can replace a channel.
            placement.replaces = target.RowExists(placement.place);
            plan.replaced += placement.replaces ? 1 : 0;
            switch (options.banks.kind) {
            case BankChoice::Target:
                // By location the banks stay as they are, as they always have. A free place lends
                // no membership: a bank's note of an empty place is not a channel's.
                if (placement.replaces || options.mode == MergeMode::Location) {
                    // banksStay makes ApplyMerge leave this place's bank slots alone. In Free mode
                    // the place is empty, so banks stay all false and banksStay stays false, and
                    // ApplyMerge takes the place out of every bank.
                    placement.banksStay = true;
                    placement.banks = BanksOfPlace(target.header.Banks, placement.place);
                    placement.keepsTargetBanks = InAnyBank(placement.banks);
                }
                break;
            case BankChoice::Source:
                // Only placed channels count, so a duplicate without banks causes no refusal.
                banksUnknown = banksUnknown || !channel.banks;
                placement.banks = channel.banks.value_or(std::array<bool, kBankCount>{});
                break;
            case BankChoice::One:
                // A bank outside the range sets nothing here; the refusal comes after the counts
                // are done.
                if (options.banks.bank >= 1 && options.banks.bank <= kBankCount)
                    placement.banks[options.banks.bank - 1] = true;
                break;
            case BankChoice::None: break;
            }
        }
        plan.placements.push_back(placement);
    }
    // Only the first reason that holds becomes the refusal. With 12 channels to place and 9 free
    // places, placed is 9 and missing is 3.
    if (plan.missingPlaces > 0) {
        plan.refusal = QStringLiteral("Not enough free memory places from channel %1 on: %2 channels to place, %3 free places; %4 places are missing. Nothing was changed.")
                           .arg(options.firstFreePlace).arg(plan.placed + plan.missingPlaces).arg(plan.freePlaces).arg(plan.missingPlaces);
    } else if (banksUnknown) {
        plan.refusal = QStringLiteral("The banks of the source cannot be taken: the file does not say which banks its channels are in. Nothing was changed.");
    } else if (options.banks.kind == BankChoice::One && (options.banks.bank < 1 || options.banks.bank > kBankCount)) {
        plan.refusal = QStringLiteral("There is no bank %1: the banks are 1-10. Nothing was changed.").arg(options.banks.bank);
    }
    return plan;
}

void ApplyMerge(const MergePlan& plan, const std::vector<IncomingChannel>& incoming, DataCopy& target)
{
    for (const MergePlacement& placement : plan.placements) {
        if (placement.place == 0)
            continue;
        const IncomingChannel& channel = incoming[static_cast<std::size_t>(placement.incoming)];
        ChannelRecord row = channel.row;
        row.ChNum = static_cast<int16_t>(placement.place);
        const int slot = target.FindRow(placement.place);
        if (slot >= 0) {
            // A replaced row keeps the target's reserved words; an appended row carries the
            // incoming row's.
            row.Reserved = target.rows[slot].Reserved;
            target.rows[slot] = row;
            target.FreTx[slot] = channel.FreTx;
        } else {
            target.AppendRow(row, channel.FreTx);
        }
        // Skipping leaves every bank slot for this place as it was.
        if (placement.banksStay)
            continue;
        // A bank's other slots stay where they are; only this channel's entries change.
        for (int bank = 1; bank <= kBankCount; ++bank)
            SetBankMember(target.header.Banks, placement.place, bank, placement.banks[bank - 1]);
    }
}

QStringList MergeNotes(const MergePlan& plan, const std::vector<IncomingChannel>& incoming)
{
    QStringList notes;
    for (const MergePlacement& placement : plan.placements) {
        const IncomingChannel& channel = incoming[static_cast<std::size_t>(placement.incoming)];
        if (placement.duplicateOf != 0) {
            notes << QStringLiteral("%1: left out, the same on the air as channel %2")
                         .arg(Origin(channel), ChannelLabel(placement.duplicateOf));
        } else if (placement.keepsTargetBanks) {
            notes << QStringLiteral("%1 \u2192 channel %2: keeps the bank membership of its place in this data set (bank %3)")
                         .arg(Origin(channel), ChannelLabel(placement.place), BankNumbers(placement.banks));
        }
    }
    return notes;
}

QString MergeSummary(const MergePlan& plan)
{
    QString summary = QStringLiteral("Channels merged: %1 (%2 replaced).").arg(plan.placed).arg(plan.replaced);
    if (plan.duplicates > 0)
        summary += QStringLiteral(" Left out as duplicates: %1.").arg(plan.duplicates);
    return summary;
}

} // namespace zw7j
