#include "codec/Bcd.h"
#include "codec/Codec.h"
#include "codec/CodecMessages.h"
#include "codec/ImageBits.h"
#include "codec/ImageText.h"
#include "codec/MemoryMap.h"
#include "codec/SettingsMap.h"
#include "core/Prompter.h"
#include "values/ChannelName.h"
#include "values/FixedText.h"

#include <QByteArrayView>
#include <algorithm>
#include <bitset>
#include <cmath>

namespace zw7j {

using namespace memory_map;

namespace {

using SlotBytes = std::array<uint8_t, slot::kUsedBytes>;

std::optional<uint16_t> OffsetUnits(double mhz)
{
    const double units = std::round(mhz * slot::kOffsetUnitsPerMHz);
    if (!(units >= 0.0 && units <= 0xFFFF))
        return std::nullopt;
    return static_cast<uint16_t>(units);
}

// A field of a row that has no place in the image, and its value.
struct RefusedField {
    QString field;
    QString value;
};

// The slot's bytes into `bytes`; the first field that has no place in its byte or bits, if any.
std::optional<RefusedField> EncodeSlot(const ChannelRecord& row, SlotBytes& bytes)
{
    for (const auto& [offset, member, name] : slot::kByteFields) {
        const auto value = ToByte(row.*member);
        if (!value)
            return RefusedField{QLatin1String(name), QString::number(row.*member)};
        bytes[offset] = *value;
    }
    const auto rx = EncodeBcdFrequency(row.FreRx);
    if (!rx)
        return RefusedField{QStringLiteral("FreRx"), ValueText(row.FreRx)};
    const auto offset = OffsetUnits(row.Offset);
    if (!offset)
        return RefusedField{QStringLiteral("Offset"), ValueText(row.Offset)};
    // Another value would spill into the neighbouring field's bits.
    if ((row.OffsetMode & ~slot::kOffsetModeMask) != 0)
        return RefusedField{QStringLiteral("OffsetMode"), QString::number(row.OffsetMode)};
    if ((row.DUP & ~slot::kDupMask) != 0)
        return RefusedField{QStringLiteral("DUP"), QString::number(row.DUP)};
    std::copy(rx->begin(), rx->end(), bytes.begin() + slot::kFreRx);
    bytes[slot::kShift] = static_cast<uint8_t>(row.DUP << slot::kDupShift | row.OffsetMode);
    bytes[slot::kOffset] = static_cast<uint8_t>(*offset & 0xFF);
    bytes[slot::kOffset + 1] = static_cast<uint8_t>(*offset >> 8);
    return std::nullopt;
}

// Writes everything the row owns in the image, or nothing when a value does not fit: then the
// field that does not.
std::optional<RefusedField> EncodeRow(CloneImage& image, const ChannelRecord& row, double freTx)
{
    const int n = row.ChNum;
    SlotBytes slotBytes{};
    if (const auto refused = EncodeSlot(row, slotBytes))
        return refused;
    if (n <= kLastBankChannel) {
        const auto tx = EncodeBcdFrequency(freTx);
        if (!tx)
            return RefusedField{QStringLiteral("FreTx"), ValueText(freTx)};
        if (!WriteImageText(image, NameSlotAddress(n), kNameChars, TrimFixedText(row.Name), QLatin1Char(' ')))
            return RefusedField{QStringLiteral("Name"), TrimFixedText(row.Name)};
        std::copy(tx->begin(), tx->end(), image.begin() + TxSlotAddress(n));
        if (row.InUse == 1)
            SetBit(image, kInUseBitmap, n);
        if (row.Scan == ScanInclude)
            SetBit(image, kScanBitmap, n);
    }
    std::copy(slotBytes.begin(), slotBytes.end(), image.begin() + ChannelSlotAddress(n));
    return std::nullopt;
}

void DecodeSlot(const CloneImage& image, int address, uint8_t radioTypeCode, ChannelRecord& row)
{
    for (const auto& [offset, member, name] : slot::kByteFields)
        row.*member = image[address + offset];
    // Radios of type 1 and 2 have no 6.25 kHz step; their 2 is the 10 kHz step.
    constexpr int16_t kStep6_25 = 2;
    constexpr int16_t kStep10 = 3;
    if ((radioTypeCode == 1 || radioTypeCode == 2) && row.Step == kStep6_25)
        row.Step = kStep10;
    const uint8_t shift = image[address + slot::kShift];
    row.OffsetMode = shift & slot::kOffsetModeMask;
    row.DUP = (shift >> slot::kDupShift) & slot::kDupMask;
    const int offsetUnits = image[address + slot::kOffset] | image[address + slot::kOffset + 1] << 8;
    row.Offset = offsetUnits * slot::kMHzPerOffsetUnit;
}

QString NameInImage(const CloneImage& image, int chNum)
{
    const auto* bytes = reinterpret_cast<const char*>(image.data() + NameSlotAddress(chNum));
    return PadFixedText(NameFromBytes(QByteArrayView(bytes, kNameChars)), kNameWidth);
}

} // namespace

namespace {

// The first value of the channel table the image cannot hold, if any; the rows before it are
// encoded.
std::optional<EncodingRefusal> EncodeRows(CloneImage& image, const DataCopy& working)
{
    using Place = EncodingRefusal::Place;
    const int count = working.RowCount();
    if (count < 0 || count > kMaxChannels)
        return EncodingRefusal{Place::ChannelTable, 0, QStringLiteral("RowCount"), QString::number(count)};
    // Channel numbers must be unique and in range: a second row of a number would mix its bits
    // with the first one's slot.
    std::bitset<kMaxChannels + 1> written;
    for (int position = 0; position < count; ++position) {
        const ChannelRecord& row = working.rows[position];
        const QString number = QString::number(row.ChNum);
        if (row.ChNum < 1 || row.ChNum > kMaxChannels)
            return EncodingRefusal{Place::Channel, row.ChNum, QStringLiteral("ChNum"), number};
        if (written.test(row.ChNum))
            return EncodingRefusal{Place::Channel, row.ChNum, QStringLiteral("ChNum"), number + QStringLiteral(" (a second time)")};
        if (const auto refused = EncodeRow(image, row, working.FreTx[position]))
            return EncodingRefusal{Place::Channel, row.ChNum, refused->field, refused->value};
        written.set(row.ChNum);
    }
    return std::nullopt;
}

} // namespace

bool EncodeChannels(CloneImage& image, const DataCopy& working, Prompter& prompter, const DescribeRefusal& describe)
{
    const std::optional<EncodingRefusal> refused = EncodeRows(image, working);
    if (refused)
        TellRefusal(prompter, kFrequencyEncodingError, *refused, describe);
    return !refused;
}

void DecodeChannels(const CloneImage& image, DataCopy& working, uint8_t radioTypeCode,
    const std::array<ChannelRecord, kPKeyCount>& pChannelDefaults)
{
    working.header.RowCount = 0;
    for (int n = 1; n <= kMaxChannels; ++n) {
        if (n <= kLastBankChannel && !BitIsSet(image, kInUseBitmap, n))
            continue;
        if (n >= kFirstPChannel) {
            const int key = n - kFirstPChannel;
            if (working.header.Options.*settings_map::kPKeyModes[key] != settings_map::kPKeyFrequencyMode) {
                ChannelRecord row = pChannelDefaults[key];
                row.ChNum = static_cast<int16_t>(n);
                working.AppendRow(row, row.FreRx);
                continue;
            }
        }
        const int address = ChannelSlotAddress(n);
        const auto rx = DecodeBcdFrequency(image, address + slot::kFreRx);
        if (!rx)
            continue;
        // The position's reserved words are not in the image and stay as they were.
        const int position = working.RowCount();
        ChannelRecord& row = working.rows[position];
        DecodeSlot(image, address, radioTypeCode, row);
        row.ChNum = static_cast<int16_t>(n);
        row.InUse = 1;
        row.FreRx = *rx;
        if (n <= kLastBankChannel) {
            row.Scan = BitIsSet(image, kScanBitmap, n) ? 1 : 0;
            row.Name = NameInImage(image, n);
            working.FreTx[position] = DecodeBcdFrequency(image, TxSlotAddress(n)).value_or(*rx);
        } else {
            row.Scan = 0;
            row.Name = QString(kNameWidth, QLatin1Char(' '));
            working.FreTx[position] = *rx;
        }
        working.header.RowCount = static_cast<int16_t>(position + 1);
    }
}

} // namespace zw7j
