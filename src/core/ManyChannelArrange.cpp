/*
 * Builds each row operation as a ChannelRenumbering, a table that maps every channel
 * 1..kLastBankChannel to its new number, with 0 for a removed channel. RenumberChannels then
 * applies the table in one pass to the rows, bank slots, programmable key channels and the PMS
 * scan setting. The operations only fill the table; Apply (or SortChannels itself) returns an
 * empty ManyChannelResult when nothing would move. A refusal returns its message before any
 * renumbering, so the data set is untouched. The operations that take a selection narrow it with
 * MemoryChannelNumberList and rely on the result being ascending.
 */
#include "core/ManyChannelArrange.h"

#include "core/ChannelFieldRules.h"
#include "core/ChannelNumberList.h"
#include "values/ChannelName.h"

#include <algorithm>
#include <numeric>

namespace zw7j {

namespace {

// A key in this mode calls up the channel in its channel field.
constexpr int16_t kKeyModeChannel = 2;
// A key's channel field holds the channel number less one (0-199 memory, 200-219 PMS limits).
constexpr int kKeyChannelBase = 1;

// VfoScan 5 + p - 1 scans PMS pair p, whose lower limit is 199 + 2p; 0 is "Band".
constexpr int16_t kVfoScanFirstPms = 5;
constexpr int16_t kVfoScanLastPms = 14;
constexpr int16_t kVfoScanBand = 0;

int LowerLimitOfScan(int vfoScan)
{
    // For example, vfoScan 5 gives kFirstLimitChannel and vfoScan 14 gives kFirstLimitChannel +
    // 18, the lower limit of each pair; the upper limit is the next number.
    return kFirstLimitChannel + 2 * (vfoScan - kVfoScanFirstPms);
}

bool IsLowerLimit(int chNum)
{
    // A lower limit lies an even distance above kFirstLimitChannel within the bank channels;
    // ScanOfLowerLimit inverts LowerLimitOfScan only for such numbers.
    return chNum >= kFirstLimitChannel && chNum <= kLastBankChannel && (chNum - kFirstLimitChannel) % 2 == 0;
}

int16_t ScanOfLowerLimit(int chNum)
{
    return static_cast<int16_t>(kVfoScanFirstPms + (chNum - kFirstLimitChannel) / 2);
}

int16_t NewVfoScan(int16_t vfoScan, const ChannelRenumbering& renumbering)
{
    // Scan values outside the PMS range, "Band" included, pass through unchanged.
    if (vfoScan < kVfoScanFirstPms || vfoScan > kVfoScanLastPms)
        return vfoScan;
    const int lower = renumbering.NewNumber(LowerLimitOfScan(vfoScan));
    const int upper = renumbering.NewNumber(LowerLimitOfScan(vfoScan) + 1);
    // The setting follows only when both limits still sit on one lower/upper pair. A removed limit
    // (new number 0) or split limits send it back to "Band".
    return IsLowerLimit(lower) && upper == lower + 1 ? ScanOfLowerLimit(lower) : kVfoScanBand;
}

constexpr std::array kKeyModes{&OptionSettings::P1Mode, &OptionSettings::P2Mode,
    &OptionSettings::P3Mode, &OptionSettings::P4Mode};
static_assert(kKeyModes.size() == kPKeyCount);

// Whether a row whose channel exists changes its number.
bool MovesAChannel(const DataCopy& copy, const ChannelRenumbering& renumbering)
{
    // Only existing rows count, so a renumbering that moves only empty places is treated as no
    // change, and Apply then leaves bank slots and keys as they are.
    for (int slot = 0; slot < copy.RowCount(); ++slot) {
        const int chNum = copy.rows[slot].ChNum;
        if (renumbering.NewNumber(chNum) != chNum)
            return true;
    }
    return false;
}

ManyChannelResult Apply(DataCopy& copy, const ChannelRenumbering& renumbering)
{
    if (!MovesAChannel(copy, renumbering))
        return {};
    RenumberChannels(copy, renumbering);
    return {true, QString()};
}

// step -1 moves up, +1 down.
ManyChannelResult MoveBy(DataCopy& copy, const std::vector<int>& selected, int step)
{
    const std::vector<int> rows = MemoryChannelNumberList(selected);
    // Moving up, row 1 cannot move further; moving down, the last memory row cannot. A selection
    // touching that edge changes nothing at all.
    const int edge = step < 0 ? 1 : kLastMemoryChannel;
    if (rows.empty() || std::find(rows.begin(), rows.end(), edge) != rows.end())
        return {};
    ChannelRenumbering renumbering;
    // Each pass takes one run of consecutive rows. For example, moving {3,4,7} up: the run 3-4
    // gives Move(2,4), Move(3,2), Move(4,3); the run 7 gives Move(6,7), Move(7,6). Moving {3,4}
    // down gives Move(5,3), Move(3,4), Move(4,5).
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        const int runStart = step < 0 ? rows[first] : rows[last];
        const int runEnd = step < 0 ? rows[last] : rows[first];
        // The displaced neighbour is entered first, so it jumps over the whole run to the run's
        // far end, and the run shifts by one into the space it left.
        renumbering.Move(runStart + step, runEnd);
        for (std::size_t i = first; i <= last; ++i)
            renumbering.Move(rows[i], rows[i] + step);
        first = last + 1;
    }
    return Apply(copy, renumbering);
}

struct SortEntry {
    int chNum;
    double rx;
    QString name;   // as the grid shows it
};

bool NameBefore(const SortEntry& a, const SortEntry& b)
{
    // When exactly one name is empty, a comes first only if b is the empty one, which puts unnamed
    // channels after named ones.
    if (a.name.isEmpty() != b.name.isEmpty())
        return b.name.isEmpty();
    const int byName = QString::compare(a.name, b.name, Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    // Names that are equal without regard to case fall back to the receive frequency.
    return a.rx < b.rx;
}

bool Before(ChannelSortKey key, const SortEntry& a, const SortEntry& b)
{
    switch (key) {
    case ChannelSortKey::Frequency: return a.rx < b.rx;
    case ChannelSortKey::Name: return NameBefore(a, b);
    // Nothing is ever "before" another, so the stable sort keeps channel order; only the empty
    // places move, and they go to the end.
    case ChannelSortKey::Number: return false;
    }
    return false;
}

} // namespace

ChannelRenumbering::ChannelRenumbering()
{
    // Starts as the identity, so every channel stays unless moved. Index 0 maps to 0 and is never
    // used as a channel.
    std::iota(m_newNumber.begin(), m_newNumber.end(), int16_t(0));
}

void ChannelRenumbering::Move(int from, int to)
{
    // Numbers outside 1..kLastBankChannel are ignored on either side, so a Move outside that range
    // is a silent no-op.
    if (from >= 1 && from <= kLastBankChannel && to >= 1 && to <= kLastBankChannel)
        m_newNumber[from] = static_cast<int16_t>(to);
}

void ChannelRenumbering::Remove(int chNum)
{
    if (chNum >= 1 && chNum <= kLastBankChannel)
        m_newNumber[chNum] = 0;
}

int ChannelRenumbering::NewNumber(int chNum) const
{
    // Channels above the table keep their own number, which keeps them fixed under any
    // renumbering.
    return chNum >= 1 && chNum <= kLastBankChannel ? m_newNumber[chNum] : chNum;
}

bool ChannelRenumbering::MovesNothing() const
{
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        if (m_newNumber[chNum] != chNum)
            return false;
    }
    return true;
}

void RenumberChannels(DataCopy& copy, const ChannelRenumbering& renumbering)
{
    // Removed rows go first, while every row still has its old number.
    for (int chNum = 1; chNum <= kLastBankChannel; ++chNum) {
        // RemoveRow finds rows by their current number, so all removals happen before any row is
        // renumbered; otherwise a moved channel could land on a number being removed and be
        // deleted.
        if (renumbering.NewNumber(chNum) == 0)
            copy.RemoveRow(chNum);
    }
    // Row slots stay in place and only the stored number changes.
    for (int slot = 0; slot < copy.RowCount(); ++slot)
        copy.rows[slot].ChNum = static_cast<int16_t>(renumbering.NewNumber(copy.rows[slot].ChNum));

    for (auto& bank : copy.header.Banks) {
        for (int16_t& slot : bank) {
            // A slot holding 0 is empty and is left alone. A removed channel's new number is 0, so
            // its slot becomes empty.
            if (slot > 0)
                slot = static_cast<int16_t>(renumbering.NewNumber(slot));
        }
    }

    OptionSettings& options = copy.header.Options;
    for (int key = 0; key < kPKeyCount; ++key) {
        if (options.*kKeyModes[key] != kKeyModeChannel)
            continue;
        int16_t& keyChannel = options.PChannel[key];
        // The key stores channel minus one. For example, PChannel 4 names channel 5; if 5 moves to
        // 3, the key becomes 2. A removed channel (new number 0) leaves the key as it was.
        const int moved = renumbering.NewNumber(keyChannel + kKeyChannelBase);
        if (moved > 0 && keyChannel + kKeyChannelBase <= kLastBankChannel)
            keyChannel = static_cast<int16_t>(moved - kKeyChannelBase);
    }
    // This runs last, after all channel numbers have their new values; NewVfoScan reads only the
    // renumbering table.
    options.VfoScan = NewVfoScan(options.VfoScan, renumbering);
}

ManyChannelResult MoveChannelsUp(DataCopy& copy, const std::vector<int>& selected)
{
    return MoveBy(copy, selected, -1);
}

ManyChannelResult MoveChannelsDown(DataCopy& copy, const std::vector<int>& selected)
{
    return MoveBy(copy, selected, +1);
}

ManyChannelResult MoveChannelsTo(DataCopy& copy, const std::vector<int>& selected, int to)
{
    const std::vector<int> rows = MemoryChannelNumberList(selected);
    if (rows.empty())
        return {};
    // The shift is limited so the block stays in 1..kLastMemoryChannel. For example, rows {5,6,9}
    // with to = 2 give by = clamp(-3, -4, 191) = -3, so the rows land on 2, 3 and 6.
    const int by = std::clamp(to - rows.front(), 1 - rows.front(), kLastMemoryChannel - rows.back());
    std::vector<bool> taken(kLastMemoryChannel + 1, false);
    ChannelRenumbering renumbering;
    for (const int chNum : rows) {
        renumbering.Move(chNum, chNum + by);
        taken[chNum + by] = true;
    }
    // The unselected rows fill the untaken places in ascending order. In the example: 1→1, 2→4,
    // 3→5, 4→7, 7→8, 8→9, 10→10, and so on.
    int place = 1;
    for (int chNum = 1; chNum <= kLastMemoryChannel; ++chNum) {
        if (std::binary_search(rows.begin(), rows.end(), chNum))
            continue;
        while (taken[place])
            ++place;
        renumbering.Move(chNum, place++);
    }
    return Apply(copy, renumbering);
}

ManyChannelResult InsertEmptyChannel(DataCopy& copy, int at)
{
    if (at < 1 || at > kLastMemoryChannel)
        return {};
    // The check is made before any renumbering, so a refusal changes nothing.
    if (copy.RowExists(kLastMemoryChannel))
        return {false, ArrangeText::NoRoomToInsert};
    ChannelRenumbering renumbering;
    // For example, at = 5 gives 5→6 … 199→200, and the empty 200 goes to 5.
    for (int chNum = at; chNum < kLastMemoryChannel; ++chNum)
        renumbering.Move(chNum, chNum + 1);
    // The empty place 200 becomes the new empty row, so that a bank slot or key naming it still
    // names no channel.
    renumbering.Move(kLastMemoryChannel, at);
    return Apply(copy, renumbering);
}

ManyChannelResult DeleteChannelsClosingGap(DataCopy& copy, const std::vector<int>& selected)
{
    const std::vector<int> rows = MemoryChannelNumberList(selected);
    if (rows.empty())
        return {};
    const auto isSelected = [&](int chNum) { return std::binary_search(rows.begin(), rows.end(), chNum); };
    // Counts only existing memory rows that are not selected; empty places and rows above the
    // memory channels do not count toward what remains.
    int remaining = 0;
    for (int slot = 0; slot < copy.RowCount(); ++slot) {
        const int chNum = copy.rows[slot].ChNum;
        remaining += chNum <= kLastMemoryChannel && !isSelected(chNum);
    }
    if (remaining == 0)
        return {false, ChannelEditText::RetainOneChannel};
    ChannelRenumbering renumbering;
    int removedAbove = 0;
    // Each kept channel moves up by the number of selected channels below it. For example,
    // deleting {3,5} gives 1→1, 2→2, 4→3, 6→4 and 7→5, while 3 and 5 get 0.
    for (int chNum = 1; chNum <= kLastMemoryChannel; ++chNum) {
        if (isSelected(chNum)) {
            renumbering.Remove(chNum);
            ++removedAbove;
        } else {
            renumbering.Move(chNum, chNum - removedAbove);
        }
    }
    return Apply(copy, renumbering);
}

std::vector<int> AllMemoryChannels()
{
    // The vector holds kLastMemoryChannel entries, filled with 1, 2, … up to the last memory
    // channel.
    std::vector<int> all(kLastMemoryChannel);
    std::iota(all.begin(), all.end(), 1);
    return all;
}

ManyChannelResult SortChannels(DataCopy& copy, const std::vector<int>& positions, ChannelSortKey key)
{
    const std::vector<int> places = MemoryChannelNumberList(positions);
    std::vector<SortEntry> entries;
    std::vector<int> emptyPlaces;
    for (int chNum : places) {
        // The name is compared as ShowName renders it, matching what the grid displays.
        if (const int slot = copy.FindRow(chNum); slot >= 0)
            entries.push_back({chNum, copy.rows[slot].FreRx, ShowName(copy.rows[slot].Name)});
        else
            emptyPlaces.push_back(chNum);
    }
    // The entries are in channel order, so a stable sort keeps equal channels in that order.
    std::stable_sort(entries.begin(), entries.end(),
        [key](const SortEntry& a, const SortEntry& b) { return Before(key, a, b); });
    ChannelRenumbering renumbering;
    // The sorted channels take the ascending places one by one. For example, places {2,4,6} with 4
    // empty, sorted by frequency with channel 6 lower than channel 2, give 6→2, 2→4 and the empty
    // 4→6.
    for (std::size_t i = 0; i < entries.size(); ++i)
        renumbering.Move(entries[i].chNum, places[i]);
    // The empty places move to the end in their order, so that a bank slot or key naming one
    // still names no channel rather than the channel sorted into its place.
    for (std::size_t i = 0; i < emptyPlaces.size(); ++i)
        renumbering.Move(emptyPlaces[i], places[entries.size() + i]);
    // MovesNothing checks every number, empty places included, unlike Apply's check, which looks
    // only at existing rows.
    if (renumbering.MovesNothing())
        return {};
    RenumberChannels(copy, renumbering);
    return {true, QString()};
}

} // namespace zw7j
