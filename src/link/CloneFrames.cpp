/*
 * Builds the clone protocol's requests and frames and checks what comes back. Every check first
 * skips `echoLength` bytes, the cable's copy of the request, then demands an exact size, marker
 * and end byte for its kind of answer. ClassifyAnswer runs the checks in a fixed order and reports
 * the first that accepts. RuleOf gives, per request, the answer's length and the kinds it may be.
 * Block frames carry a checksum that AddChecksum writes and VerifyChecksum compares.
 */
#include "link/CloneFrames.h"

#include "values/FixedText.h"

#include <algorithm>
#include <numeric>

namespace zw7j {

using namespace frame;

namespace {

// Indexed by the value of Request, so the rows must keep the enum's order: Program, Ident,
// ReadBlock, WriteBlock, End.
constexpr std::array<RequestRule, 5> kRequestRules{{
    /* Program    */ {kProgramAckSize, {AnswerKind::ProgramAck, AnswerKind::None}},
    /* Ident      */ {kIdentFrameSize, {AnswerKind::Ident, AnswerKind::None}},
    /* ReadBlock  */ {kBlockFrameSize, {AnswerKind::ReadBlock, AnswerKind::None}},
    /* WriteBlock */ {1, {AnswerKind::Ack, AnswerKind::ResendRequest}},
    /* End        */ {1, {AnswerKind::Ack, AnswerKind::None}},
}};

uint8_t ByteAt(const QByteArray& bytes, int index)
{
    return static_cast<uint8_t>(bytes[index]);
}

// The bytes from `first` up to the checksum and the end mark, added up as unsigned bytes.
uint8_t Sum(QByteArrayView frame, int first)
{
    // Nothing lies between `first` and the last two bytes, so the sum is 0. This also keeps
    // sliced() from getting a negative length, e.g. size 3 with first 1.
    if (frame.size() - 2 <= first)
        return 0;
    const QByteArrayView summed = frame.sliced(first, frame.size() - 2 - first);
    // Summed as unsigned, then cut to a byte, which is the modulo 256: 0xFF + 0x02 = 0x101 gives
    // 0x01.
    return static_cast<uint8_t>(std::accumulate(summed.begin(), summed.end(), 0u,
        [](unsigned sum, char byte) { return sum + static_cast<uint8_t>(byte); }));
}

bool IsSingleByteAnswer(const QByteArray& received, int echoLength, uint8_t answer)
{
    // Exactly one byte after the echo. After a 22-byte block frame, 23 bytes must arrive and byte
    // 22 must be the answer.
    return received.size() == echoLength + 1 && ByteAt(received, echoLength) == answer;
}

} // namespace

RequestRule RuleOf(Request request)
{
    return kRequestRules[static_cast<std::size_t>(request)];
}

void AddChecksum(QByteArray& frame, int first)
{
    // The checksum byte itself is never summed, since Sum stops before it, so any old value there
    // does no harm.
    frame[frame.size() - 2] = static_cast<char>(Sum(frame, first));
}

bool VerifyChecksum(const QByteArray& frame, int first)
{
    // The frame must reach at least to the checksum byte past `first`; shorter frames fail here
    // rather than comparing against a sum of 0.
    return frame.size() >= first + 2 && ByteAt(frame, frame.size() - 2) == Sum(frame, first);
}

QByteArray ReadBlockRequest(int address)
{
    QByteArray request(kReadRequestSize, '\0');
    request[0] = static_cast<char>(kReadRequestMarker);
    // Split high byte first; 0x1230 becomes 0x12, 0x30, so the address must fit in 16 bits.
    request[1] = static_cast<char>(address >> 8);
    request[2] = static_cast<char>(address & 0xFF);
    request[3] = static_cast<char>(kCloneBlockSize);
    return request;
}

QByteArray BuildBlockFrame(const CloneImage& image, int address)
{
    QByteArray block(kBlockFrameSize, '\0');
    block[0] = static_cast<char>(kBlockMarker);
    block[kBlockAddressHigh] = static_cast<char>(address >> 8);
    block[kBlockAddressLow] = static_cast<char>(address & 0xFF);
    block[kBlockLength] = static_cast<char>(kCloneBlockSize);
    // Copies 16 bytes from `address` without a bounds check; the caller keeps address + 16 within
    // the image.
    std::copy_n(image.begin() + address, kCloneBlockSize, block.begin() + kBlockData);
    block[kBlockEnd] = static_cast<char>(kAck);
    // Runs after the data and the end byte are in place, so the checksum covers bytes 1-19 as they
    // will be sent.
    AddChecksum(block, kBlockAddressHigh);
    return block;
}

QByteArray BuildIdentFrame(const QByteArray& modelCode, uint8_t bandVariant, const QByteArray& version,
    uint8_t typeCode, char padding)
{
    QByteArray ident(kIdentFrameSize, '\0');
    ident[0] = static_cast<char>(kIdentMarker);
    // Cut to 7 bytes, then filled with `padding`: "AB" with '\0' gives "AB" and five zero bytes.
    const QByteArray model = modelCode.left(kIdentModelSize).leftJustified(kIdentModelSize, padding);
    std::copy(model.begin(), model.end(), ident.begin() + kIdentModel);
    ident[kIdentBand] = static_cast<char>(bandVariant);
    const QByteArray versionBytes = version.left(kIdentVersionSize).leftJustified(kIdentVersionSize, padding);
    std::copy(versionBytes.begin(), versionBytes.end(), ident.begin() + kIdentVersion);
    ident[kIdentType] = static_cast<char>(typeCode);
    ident[kIdentEnd] = static_cast<char>(kAck);
    return ident;
}

bool CheckAck(const QByteArray& received, int echoLength)
{
    return IsSingleByteAnswer(received, echoLength, kAck);
}

bool CheckResendRequest(const QByteArray& received, int echoLength)
{
    return IsSingleByteAnswer(received, echoLength, kResendRequest);
}

bool CheckProgramAck(const QByteArray& received, int echoLength)
{
    return received.size() == echoLength + kProgramAck.size() && QByteArrayView(received).sliced(echoLength) == kProgramAck;
}

std::optional<RadioIdent> ParseIdent(const QByteArray& received, int echoLength)
{
    if (received.size() != echoLength + kIdentFrameSize || ByteAt(received, echoLength) != kIdentMarker
        || ByteAt(received, received.size() - 1) != kAck)
        return std::nullopt;
    const QByteArray ident = received.mid(echoLength);
    const auto isBlank = [](char c) { return c == '\0' || c == '\xFF'; };

    RadioIdent radio;
    const QByteArray modelField = ident.mid(kIdentModel, kIdentModelSize);
    // The model ends at its first 0x00 or 0xFF: "QN\0\xFF…" gives "QN".
    const auto modelEnd = std::find_if(modelField.begin(), modelField.end(), isBlank);
    radio.RadioModelCode = TrimFixedText(QString::fromLatin1(modelField.left(int(modelEnd - modelField.begin()))));
    radio.RadioBandVariant = ByteAt(ident, kIdentBand);
    radio.RadioBandText = BandTextOfVariant(radio.RadioBandVariant);
    QByteArray version = ident.mid(kIdentVersion, kIdentVersionSize);
    // Blank bytes are dropped anywhere in the version, not only at its end.
    version.removeIf(isBlank);
    radio.RadioVersion = QString::fromLatin1(version);
    radio.RadioTypeCode = ByteAt(ident, kIdentType);
    return radio;
}

bool CheckReadBlock(const QByteArray& received, int echoLength, int commAddress)
{
    // Checked before the header bytes are read, so those reads stay inside `received`.
    if (received.size() < echoLength + kBlockFrameSize || ByteAt(received, echoLength) != kBlockMarker)
        return false;
    const int address = ByteAt(received, echoLength + kBlockAddressHigh) << 8
        | ByteAt(received, echoLength + kBlockAddressLow);
    const int length = ByteAt(received, echoLength + kBlockLength);
    // A well-formed block from another address counts as no answer at all, which ClassifyAnswer
    // reports as None.
    return address == commAddress && length == kCloneBlockSize
        && received.size() == echoLength + length + kBlockFrameOverhead
        && ByteAt(received, received.size() - 1) == kAck
        && VerifyChecksum(received, echoLength + kBlockAddressHigh);
}

AnswerKind ClassifyAnswer(const QByteArray& received, int echoLength, int commAddress)
{
    // The sizes after the echo are 1, 1, 3, 16 and 22, and the two one-byte answers differ in
    // their byte, so no two checks can accept the same buffer.
    if (CheckAck(received, echoLength))
        return AnswerKind::Ack;
    if (CheckResendRequest(received, echoLength))
        return AnswerKind::ResendRequest;
    if (CheckProgramAck(received, echoLength))
        return AnswerKind::ProgramAck;
    if (ParseIdent(received, echoLength))
        return AnswerKind::Ident;
    if (CheckReadBlock(received, echoLength, commAddress))
        return AnswerKind::ReadBlock;
    return AnswerKind::None;
}

void StoreReadBlock(CloneImage& image, const QByteArray& received, int echoLength, int address)
{
    // No checks here; `received` must already have passed CheckReadBlock, and the image must hold
    // `address` plus 16 bytes.
    const auto data = received.begin() + echoLength + kBlockData;
    std::transform(data, data + kCloneBlockSize, image.begin() + address,
        [](char c) { return static_cast<uint8_t>(c); });
}

} // namespace zw7j
