/*
 * Records, in one lookup table, a new number or a removal for each channel up to kLastBankChannel.
 * RenumberChannels then rewrites a data set from that table. Rows, bank slots, keys in channel
 * mode and the PMS scan setting all pass through NewNumber. The table must be complete before
 * RenumberChannels reads it.
 */
#include "core/ChannelRenumbering.h"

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

// Scan 7 gives kFirstLimitChannel + 4, the lower limit of the third pair.
int LowerLimitOfScan(int vfoScan)
{
    return kFirstLimitChannel + 2 * (vfoScan - kVfoScanFirstPms);
}

bool IsLowerLimit(int chNum)
{
    // Lower limits sit at even offsets from kFirstLimitChannel; 0 and memory numbers are not lower
    // limits.
    return chNum >= kFirstLimitChannel && chNum <= kLastBankChannel && (chNum - kFirstLimitChannel) % 2 == 0;
}

int16_t ScanOfLowerLimit(int chNum)
{
    return static_cast<int16_t>(kVfoScanFirstPms + (chNum - kFirstLimitChannel) / 2);
}

int16_t NewVfoScan(int16_t vfoScan, const ChannelRenumbering& renumbering)
{
    if (vfoScan < kVfoScanFirstPms || vfoScan > kVfoScanLastPms)
        return vfoScan;
    const int lower = renumbering.NewNumber(LowerLimitOfScan(vfoScan));
    const int upper = renumbering.NewNumber(LowerLimitOfScan(vfoScan) + 1);
    // The scan keeps a pair only when its lower limit lands on a lower limit with the upper right
    // after it. Limits of scan 7 moved to kFirstLimitChannel and the next number give scan 5. A
    // removed limit maps to 0 and falls back to Band.
    return IsLowerLimit(lower) && upper == lower + 1 ? ScanOfLowerLimit(lower) : kVfoScanBand;
}

constexpr std::array kKeyModes{&OptionSettings::P1Mode, &OptionSettings::P2Mode,
    &OptionSettings::P3Mode, &OptionSettings::P4Mode};
static_assert(kKeyModes.size() == kPKeyCount);

} // namespace

ChannelRenumbering::ChannelRenumbering()
{
    // Index 0 is unused; every number starts out mapped to itself.
    std::iota(m_newNumber.begin(), m_newNumber.end(), int16_t(0));
}

void ChannelRenumbering::Move(int from, int to)
{
    // Numbers outside 1 to kLastBankChannel are ignored.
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
    // 0 and numbers above kLastBankChannel pass through unchanged.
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
        // Renumbering first could give a moved row the number of a removed channel, and RemoveRow
        // would then delete the moved row.
        if (renumbering.NewNumber(chNum) == 0)
            copy.RemoveRow(chNum);
    }
    for (int slot = 0; slot < copy.RowCount(); ++slot)
        copy.rows[slot].ChNum = static_cast<int16_t>(renumbering.NewNumber(copy.rows[slot].ChNum));

    for (auto& bank : copy.header.Banks) {
        for (int16_t& slot : bank) {
            // Empty slots hold 0 and stay empty; a removed channel's slot becomes 0.
            if (slot > 0)
                slot = static_cast<int16_t>(renumbering.NewNumber(slot));
        }
    }

    OptionSettings& options = copy.header.Options;
    for (int key = 0; key < kPKeyCount; ++key) {
        if (options.*kKeyModes[key] != kKeyModeChannel)
            continue;
        int16_t& keyChannel = options.PChannel[key];
        // The field holds the number less one. Field 4 is channel 5, and if 5 moves to 9 the field
        // becomes 8. A removed channel gives 0, and the field is left alone.
        const int moved = renumbering.NewNumber(keyChannel + kKeyChannelBase);
        if (moved > 0 && keyChannel + kKeyChannelBase <= kLastBankChannel)
            keyChannel = static_cast<int16_t>(moved - kKeyChannelBase);
    }
    options.VfoScan = NewVfoScan(options.VfoScan, renumbering);
}

} // namespace zw7j
