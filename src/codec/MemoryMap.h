#pragma once
#include "codec/CloneImage.h"
#include "core/ChannelRecord.h"

#include <array>
#include <cstdint>

namespace zw7j::memory_map {

// The radio's memory, as image addresses. "Not used" bytes are never written (they reach the
// radio as zero) and never read.
//
//   0x0000-0x000F  never transferred
//   0x0010-0x0E4F  channel slots 1-228, 16 bytes each, slot s at s * 16
//   0x0E50-0x0E6B  in-use bitmap of slots 1-220          0x0E6C-0x0E6F  not used
//   0x0E70-0x0E8B  scan bitmap of slots 1-220            0x0E8C-0x0E9F  not used
//   0x0EA0-0x0FDF  bank bitmaps, 32 bytes per bank (the last 4 not used)
//   0x0FE0-0x0FFF  not used
//   0x1000-0x16DF  name slots of slots 1-220, 8 bytes each
//   0x16E0-0x16FF  not used
//   0x1700-0x1A6F  transmit-frequency slots of slots 1-220, 4 bytes each
//   0x1A70-0x1FFF  not used
//   0x2000-0x210F  function settings and DTMF memories (SettingsMap.h)
//   0x2110-0x214F  channel slots of the P keys 1-4
//
// Bitmaps: bit b of byte k stands for slot (or channel number) 8k + b + 1.

constexpr int kChannelSlotSize = 16;
constexpr int kLastSlot = 228;                  // channel numbers above live in the P key slots
constexpr int kInUseBitmap = 0x0E50;
constexpr int kScanBitmap = 0x0E70;
constexpr int kBankBitmaps = 0x0EA0;
constexpr int kBankBitmapStride = 32;
constexpr int kNameSlots = 0x1000;
constexpr int kNameSlotSize = 8;
constexpr int kNameChars = 6;                   // bytes 0-5 of a name slot; 6-7 not used
constexpr int kTxSlots = 0x1700;
constexpr int kTxSlotSize = 4;
constexpr int kSettingsArea = 0x2000;
constexpr int kPChannelSlots = 0x2110;

// Channels 221 (VFO-A-V) and 222 (VFO-A-U) live in each other's slot; the exchange concerns the
// channel slot alone (neither has bits, a name or a transmit frequency).
constexpr int ChannelSlotAddress(int chNum)
{
    if (chNum >= kFirstPChannel)
        return kPChannelSlots + (chNum - kFirstPChannel) * kChannelSlotSize;
    if (chNum == kFirstVfoChannel || chNum == kFirstVfoChannel + 1)
        chNum = 2 * kFirstVfoChannel + 1 - chNum;
    return chNum * kChannelSlotSize;
}
constexpr int NameSlotAddress(int chNum) { return kNameSlots + (chNum - 1) * kNameSlotSize; }
constexpr int TxSlotAddress(int chNum) { return kTxSlots + (chNum - 1) * kTxSlotSize; }
constexpr int BankBitmapAddress(int bank) { return kBankBitmaps + (bank - 1) * kBankBitmapStride; }

// One channel slot:
//
//   byte  0      1    2    3    4    5       6       7       8       9      10   11   12  13   14      15
//       +------+-------------------+-------+-------+-------+-------+------+---------+---+----+-------+----+
//       |Power | FreRx, 8 BCD digits|EnCTCSS|DeCTCSS|EnCDCSS|DeCDCSS|shift | Offset  |WN |Step|SQLType| -- |
//       +------+-------------------+-------+-------+-------+-------+------+---------+---+----+-------+----+
//
//   shift byte: bit 0 OffsetMode, bits 1-2 DUP, bits 3-7 zero (ignored when read).
//   Offset: units of 25 kHz, 16 bits, low byte first. Byte 15 is not used.
namespace slot {
constexpr int kPower = 0;
constexpr int kFreRx = 1;
constexpr int kEnCTCSS = 5;
constexpr int kDeCTCSS = 6;
constexpr int kEnCDCSS = 7;
constexpr int kDeCDCSS = 8;
constexpr int kShift = 9;
constexpr int kOffset = 10;
constexpr int kWN = 12;
constexpr int kStep = 13;
constexpr int kSQLType = 14;
constexpr int kUsedBytes = 15;

constexpr uint8_t kOffsetModeMask = 0x01;
constexpr int kDupShift = 1;
constexpr uint8_t kDupMask = 0x03;
// The offset is stored in 25 kHz units: written as MHz × 40, rounded, and read back as units ×
// 0.025. The two are not inverse to the last bit (24 units read as 0.6000000000000001 MHz), and
// files and the change check keep exactly what the radio's own reading gives.
constexpr double kOffsetUnitsPerMHz = 40.0;
constexpr double kMHzPerOffsetUnit = 0.025;

// The bytes that hold a record field unchanged (a list position, 0-255).
struct ByteField {
    int offset;
    int16_t ChannelRecord::*member;
    const char* name;   // the stored field's name, for a message
};
inline constexpr std::array<ByteField, 8> kByteFields{{
    {kPower, &ChannelRecord::Power, "Power"},
    {kEnCTCSS, &ChannelRecord::EnCTCSS, "EnCTCSS"},
    {kDeCTCSS, &ChannelRecord::DeCTCSS, "DeCTCSS"},
    {kEnCDCSS, &ChannelRecord::EnCDCSS, "EnCDCSS"},
    {kDeCDCSS, &ChannelRecord::DeCDCSS, "DeCDCSS"},
    {kWN, &ChannelRecord::WN, "WN"},
    {kStep, &ChannelRecord::Step, "Step"},
    {kSQLType, &ChannelRecord::SQLType, "SQLType"},
}};
} // namespace slot

static_assert(ChannelSlotAddress(1) == 0x0010);
static_assert(ChannelSlotAddress(221) == 0x0DE0 && ChannelSlotAddress(222) == 0x0DD0);
static_assert(ChannelSlotAddress(kLastSlot) + kChannelSlotSize == kInUseBitmap);
static_assert(ChannelSlotAddress(kMaxChannels) + kChannelSlotSize == kCloneImageSize);
static_assert(NameSlotAddress(kLastBankChannel) + kNameSlotSize == 0x16E0);
static_assert(TxSlotAddress(kLastBankChannel) + kTxSlotSize == 0x1A70);
static_assert(BankBitmapAddress(10) + kBankBitmapStride == 0x0FE0);

} // namespace zw7j::memory_map
