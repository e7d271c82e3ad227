/*
 * Converts data file records between their in-memory forms and the byte layout described in
 * DataFileLayout.h. Small helpers put and get little-endian 16-bit words, IEEE 754 doubles and
 * blank-padded Latin-1 texts at a byte offset, and walk lists of member pointers so that each word
 * lands two bytes after the one before. Each encoder starts from a zero-filled buffer of the
 * record's exact size and fills it field by field. Each decoder asserts it was given exactly that
 * size and reads the same offsets back, so encoding and decoding stay symmetric as long as both
 * use the same layout constants.
 */
#include "files/DataFileRecords.h"

#include "files/DataFileLayout.h"
#include "values/FixedText.h"

#include <QtEndian>
#include <bit>
#include <cstring>

namespace zw7j::datafile {

namespace {

// Nothing checks bounds, so the caller must keep at + 2 within the buffer. qToLittleEndian stores
// byte by byte at any offset, which the unaligned layout needs.
void PutWord(QByteArray& bytes, int at, int16_t value)
{
    qToLittleEndian(value, bytes.data() + at);
}

int16_t GetWord(QByteArrayView bytes, int at)
{
    return qFromLittleEndian<int16_t>(bytes.data() + at);
}

void PutDouble(QByteArray& bytes, int at, double value)
{
    // bit_cast keeps the exact 64 bits of the double, so NaN and infinities are written unchanged.
    // The reader later refuses such values as damaged.
    qToLittleEndian(std::bit_cast<uint64_t>(value), bytes.data() + at);
}

double GetDouble(QByteArrayView bytes, int at)
{
    return std::bit_cast<double>(qFromLittleEndian<uint64_t>(bytes.data() + at));
}

void PutText(QByteArray& bytes, int at, const QString& text, int width)
{
    // memcpy copies exactly width bytes, so the padded Latin-1 text must be at least that long.
    // toLatin1 turns characters outside Latin-1 into '?'.
    const QByteArray latin1 = PadFixedText(text, width).toLatin1();
    std::memcpy(bytes.data() + at, latin1.constData(), width);
}

QString GetText(QByteArrayView bytes, int at, int width)
{
    // fromLatin1 maps each byte to one character, so width bytes always give width characters,
    // including trailing blanks.
    return QString::fromLatin1(bytes.data() + at, width);
}

template <std::size_t N>
void PutOptionWords(QByteArray& bytes, int at, const std::array<OptionField, N>& fields, const OptionSettings& options)
{
    // Fields are stored in the array's order, one word each, so the array's order is the order on
    // disk. The layout's static_asserts tie each array's size to the next section's offset.
    for (const OptionField& field : fields) {
        PutWord(bytes, at, options.*field.member);
        at += 2;
    }
}

template <std::size_t N>
void GetOptionWords(QByteArrayView bytes, int at, const std::array<OptionField, N>& fields, OptionSettings& options)
{
    for (const OptionField& field : fields) {
        options.*field.member = GetWord(bytes, at);
        at += 2;
    }
}

template <std::size_t N>
void PutWords(QByteArray& bytes, int at, const std::array<int16_t, N>& words)
{
    for (std::size_t k = 0; k < N; ++k)
        PutWord(bytes, at + 2 * int(k), words[k]);
}

template <std::size_t N>
void GetWords(QByteArrayView bytes, int at, std::array<int16_t, N>& words)
{
    for (std::size_t k = 0; k < N; ++k)
        words[k] = GetWord(bytes, at + 2 * int(k));
}

// Section offsets are relative to the options block, which begins at file offset 10. For example,
// CwId lands at 10 + 18 = 28, and DTMF memory k = 2 lands at 10 + 80 + 2 × 16 = 122.
void PutOptions(QByteArray& bytes, const OptionSettings& options)
{
    const int base = kOptionsAt;
    PutOptionWords(bytes, base + kWordsBeforeCwIdAt, kOptionFieldsBeforeCwId, options);
    PutText(bytes, base + kCwIdAt, options.CwId, kCwIdWidth);
    PutOptionWords(bytes, base + kWordsBeforePasswordAt, kOptionFieldsBeforePassword, options);
    PutText(bytes, base + kPasswordAt, options.Password, kPasswordWidth);
    for (int k = 0; k < kDtmfMemoryCount; ++k)
        PutText(bytes, base + kDtmfMemoriesAt + k * kDtmfMemoryWidth, options.DtmfMemories[k], kDtmfMemoryWidth);
    PutOptionWords(bytes, base + kWordsAfterDtmfAt, kOptionFieldsAfterDtmf, options);
    PutWords(bytes, base + kPChannelAt, options.PChannel);
    PutWords(bytes, base + kOptionReservedAt, options.Reserved);
}

// Reads the sections in the same order and at the same offsets as PutOptions, so each option
// round-trips to its own member.
OptionSettings GetOptions(QByteArrayView bytes)
{
    const int base = kOptionsAt;
    OptionSettings options;
    GetOptionWords(bytes, base + kWordsBeforeCwIdAt, kOptionFieldsBeforeCwId, options);
    options.CwId = GetText(bytes, base + kCwIdAt, kCwIdWidth);
    GetOptionWords(bytes, base + kWordsBeforePasswordAt, kOptionFieldsBeforePassword, options);
    options.Password = GetText(bytes, base + kPasswordAt, kPasswordWidth);
    for (int k = 0; k < kDtmfMemoryCount; ++k)
        options.DtmfMemories[k] = GetText(bytes, base + kDtmfMemoriesAt + k * kDtmfMemoryWidth, kDtmfMemoryWidth);
    GetOptionWords(bytes, base + kWordsAfterDtmfAt, kOptionFieldsAfterDtmf, options);
    GetWords(bytes, base + kPChannelAt, options.PChannel);
    GetWords(bytes, base + kOptionReservedAt, options.Reserved);
    return options;
}

} // namespace

// RowCount is written as given; nothing here checks it against the rows that follow the header.
QByteArray EncodeHeader(const DataHeader& header)
{
    QByteArray bytes(kHeaderSize, '\0');
    PutText(bytes, kModelCodeAt, header.ModelCode, kModelCodeWidth);
    PutWord(bytes, kBandVariantAt, header.BandVariant);
    PutOptions(bytes, header.Options);
    PutWord(bytes, kRowCountAt, header.RowCount);
    for (int bank = 0; bank < kBankCount; ++bank)
        PutWords(bytes, kBanksAt + bank * kBankSlots * 2, header.Banks[bank]);
    return bytes;
}

// RowCount and the bank numbers are taken as stored, even when negative or out of range. The
// reader checks the count and the channel numbers afterwards.
DataHeader DecodeHeader(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == kHeaderSize);
    DataHeader header;
    header.ModelCode = GetText(bytes, kModelCodeAt, kModelCodeWidth);
    header.BandVariant = GetWord(bytes, kBandVariantAt);
    header.Options = GetOptions(bytes);
    header.RowCount = GetWord(bytes, kRowCountAt);
    for (int bank = 0; bank < kBankCount; ++bank)
        GetWords(bytes, kBanksAt + bank * kBankSlots * 2, header.Banks[bank]);
    return header;
}

// The reserved words are written back as read, so bytes this program does not interpret survive a
// load-and-save round trip.
QByteArray EncodeRow(const ChannelRecord& row)
{
    QByteArray bytes(kRowSize, '\0');
    for (const RowWord& word : kRowWords)
        PutWord(bytes, word.at, row.*word.member);
    PutDouble(bytes, kFreRxAt, row.FreRx);
    PutDouble(bytes, kOffsetAt, row.Offset);
    PutText(bytes, kNameAt, row.Name, kNameWidth);
    PutWords(bytes, kRowReservedAt, row.Reserved);
    return bytes;
}

ChannelRecord DecodeRow(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == kRowSize);
    ChannelRecord row;
    for (const RowWord& word : kRowWords)
        row.*word.member = GetWord(bytes, word.at);
    row.FreRx = GetDouble(bytes, kFreRxAt);
    row.Offset = GetDouble(bytes, kOffsetAt);
    row.Name = GetText(bytes, kNameAt, kNameWidth);
    GetWords(bytes, kRowReservedAt, row.Reserved);
    return row;
}

// Encodes one transmit frequency record. The writer appends these after all rows, in row order.
QByteArray EncodeDouble(double value)
{
    QByteArray bytes(kFreTxSize, '\0');
    PutDouble(bytes, 0, value);
    return bytes;
}

double DecodeDouble(QByteArrayView bytes)
{
    Q_ASSERT(bytes.size() == kFreTxSize);
    return GetDouble(bytes, 0);
}

} // namespace zw7j::datafile
