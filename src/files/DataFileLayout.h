#pragma once
#include "core/BankTable.h"
#include "core/ChannelRecord.h"
#include "core/DataSet.h"
#include "core/OptionSettings.h"

#include <array>
#include <cstdint>

namespace zw7j::datafile {

// A data file: little-endian, 16-bit words signed, doubles IEEE 754, texts one byte per
// character (Latin-1) padded with blanks, no alignment anywhere.
//
//   offset        bytes     content
//   0             8         ModelCode ("QN-80K" and two blanks)
//   8             2         BandVariant (0)
//   10            286       OptionSettings (below)
//   296           2         RowCount N (0-232)
//   298           4400      banks: 10 × 220 channel numbers, bank 1 slots 1-220 first
//   4698          64 × N    the rows in table order (below)
//   4698 + 64N    8 × N     the transmit frequency of each row, MHz, same order
//
// In a file the row of 221 (VFO-A-V) carries 222 and the row of 222 (VFO-A-U) carries 221.
// A file of exactly 4698 bytes is the legacy layout: header only, its N rows (64 bytes each, no
// transmit frequencies) in a companion file named like it with "fre" as its last three characters.
constexpr int kModelCodeAt = 0;
constexpr int kBandVariantAt = 8;
constexpr int kOptionsAt = 10;
constexpr int kOptionsSize = 286;
constexpr int kRowCountAt = 296;
constexpr int kBanksAt = 298;
constexpr int kHeaderSize = 4698;
constexpr int kRowSize = 64;
constexpr int kFreTxSize = 8;
constexpr int kLegacyFileSize = kHeaderSize;
constexpr int kLargestFileSize = kHeaderSize + (kRowSize + kFreTxSize) * kMaxChannels;

static_assert(kOptionsAt + kOptionsSize == kRowCountAt);
static_assert(kBanksAt + kBankCount * kBankSlots * 2 == kHeaderSize);

// OptionSettings, 286 bytes:
//
//   0    18   AutoPowerOff … CwIdOn            9 words
//   18   6    CwId                             text
//   24   52   DtmfMode … PasswordOn            26 words
//   76   4    Password                         text
//   80   144  DtmfMemories                     9 texts of 16
//   224  20   SqlLevel … P4Menu                10 words
//   244  8    P1Channel … P4Channel            4 words
//   252  34   reserved                         17 words
constexpr int kWordsBeforeCwIdAt = 0;
constexpr int kCwIdAt = 18;
constexpr int kWordsBeforePasswordAt = 24;
constexpr int kPasswordAt = 76;
constexpr int kDtmfMemoriesAt = 80;
constexpr int kWordsAfterDtmfAt = 224;
constexpr int kPChannelAt = 244;
constexpr int kOptionReservedAt = 252;

static_assert(kWordsBeforeCwIdAt + 2 * int(kOptionFieldsBeforeCwId.size()) == kCwIdAt);
static_assert(kCwIdAt + kCwIdWidth == kWordsBeforePasswordAt);
static_assert(kWordsBeforePasswordAt + 2 * int(kOptionFieldsBeforePassword.size()) == kPasswordAt);
static_assert(kPasswordAt + kPasswordWidth == kDtmfMemoriesAt);
static_assert(kDtmfMemoriesAt + kDtmfMemoryCount * kDtmfMemoryWidth == kWordsAfterDtmfAt);
static_assert(kWordsAfterDtmfAt + 2 * int(kOptionFieldsAfterDtmf.size()) == kPChannelAt);
static_assert(kPChannelAt + 2 * kPKeyCount == kOptionReservedAt);
static_assert(kOptionReservedAt + 2 * kReservedOptionWords == kOptionsSize);

// ChannelRecord, 64 bytes:
//
//   0  ChNum     2  InUse     4  Scan      6  FreRx (8)   14 Offset (8)
//   22 Power     24 EnCTCSS   26 DeCTCSS   28 EnCDCSS     30 DeCDCSS
//   32 OffsetMode 34 DUP      36 WN        38 Step        40 SQLType
//   42 Name (8 characters)    50 Reserved (7 words, to 63)
struct RowWord {
    int at;
    int16_t ChannelRecord::*member;
};
inline constexpr std::array<RowWord, 13> kRowWords{{
    {0, &ChannelRecord::ChNum}, {2, &ChannelRecord::InUse}, {4, &ChannelRecord::Scan},
    {22, &ChannelRecord::Power}, {24, &ChannelRecord::EnCTCSS}, {26, &ChannelRecord::DeCTCSS},
    {28, &ChannelRecord::EnCDCSS}, {30, &ChannelRecord::DeCDCSS}, {32, &ChannelRecord::OffsetMode},
    {34, &ChannelRecord::DUP}, {36, &ChannelRecord::WN}, {38, &ChannelRecord::Step},
    {40, &ChannelRecord::SQLType},
}};
constexpr int kFreRxAt = 6;
constexpr int kOffsetAt = 14;
constexpr int kNameAt = 42;
constexpr int kRowReservedAt = 50;

static_assert(kRowReservedAt + 2 * kReservedChannelWords == kRowSize);

} // namespace zw7j::datafile
