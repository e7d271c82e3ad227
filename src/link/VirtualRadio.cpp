/*
 * Plays the radio's end of a clone exchange in memory. Bytes from the PC are echoed, gathered, cut
 * into requests by their first byte and answered from or into the held image. Replies leave
 * through the line pacer, whose signals become output and exchangeEnded. Scripted faults, taken
 * one per request, can silence, corrupt or refuse an answer, or make the radio vanish.
 */
#include "link/VirtualRadio.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace zw7j {

using namespace frame;

namespace {

constexpr char kStrayByte = '\0';

// The address is read big-endian from the frame's two address bytes: high 0x12 and low 0x40 give
// 0x1240.
int AddressOf(const QByteArray& request)
{
    return static_cast<uint8_t>(request[kBlockAddressHigh]) << 8 | static_cast<uint8_t>(request[kBlockAddressLow]);
}

bool IsBlockAddress(int address)
{
    return address >= kCloneFirstBlock && address <= kCloneLastBlock && address % kCloneBlockSize == 0;
}

int BlockIndex(int address)
{
    return (address - kCloneFirstBlock) / kCloneBlockSize;
}

// The requests the radio knows by their first byte, with their length.
struct RequestShape {
    char first;
    int length;
    Request request;
    bool needsCloneMode;
};
// PROGRAM and END are taken at any time. Identity, read and write requests are taken only in clone
// mode, that is, after PROGRAM and before END.
constexpr std::array<RequestShape, 5> kRequestShapes{{
    {'P', int(kProgramRequest.size()), Request::Program, false},
    {'E', int(kEndRequest.size()), Request::End, false},
    {char(kIdentRequestByte), int(kIdentRequest.size()), Request::Ident, true},
    {char(kReadRequestMarker), kReadRequestSize, Request::ReadBlock, true},
    {char(kBlockMarker), kBlockFrameSize, Request::WriteBlock, true},
}};

std::optional<QByteArrayView> WordOf(Request request)
{
    switch (request) {
    case Request::Program:
        return kProgramRequest;
    case Request::End:
        return kEndRequest;
    default:
        return std::nullopt;
    }
}

} // namespace

VirtualRadio::VirtualRadio(QObject* parent) : QObject(parent), m_line(this)
{
    connect(&m_line, &LinePacer::delivered, this, &VirtualRadio::output);
    connect(&m_line, &LinePacer::drained, this, &VirtualRadio::onLineDrained);
    m_clock.start();
}

void VirtualRadio::receive(const QByteArray& bytes)
{
    if (m_gone)
        return;
    // The echo goes out before any answer, so the PC sees its own bytes first, as the cable would
    // give them.
    m_line.send(bytes);     // the cable's echo
    m_input += bytes;
    // One chunk may hold several requests. The loop stops when only part of a request is left, or
    // when a fault has made the radio go away.
    while (!m_gone && takeRequest()) {
    }
}

bool VirtualRadio::takeRequest()
{
    if (m_input.isEmpty())
        return false;
    for (const RequestShape& shape : kRequestShapes) {
        if (m_input.front() != shape.first || (shape.needsCloneMode && !m_cloneMode))
            continue;
        const std::optional<QByteArrayView> word = WordOf(shape.request);
        const QByteArray head = m_input.left(shape.length);
        // A byte that starts PROGRAM or END but is followed by something else is dropped on its
        // own, and matching restarts at the next byte.
        if (word && !word->startsWith(head))
            break;  // not the word after all: drop the byte
        if (head.size() < shape.length)
            return false;
        m_input.remove(0, shape.length);
        answer(shape.request, head);
        return true;
    }
    // When no shape fits, or the shape needs clone mode and it is off, one byte is dropped and
    // true keeps the loop going.
    m_input.remove(0, 1);
    return true;
}

void VirtualRadio::answer(Request request, const QByteArray& bytes)
{
    const bool isBlock = request == Request::ReadBlock || request == Request::WriteBlock;
    const int address = isBlock ? AddressOf(bytes) : 0;
    // The request is logged before its fault is taken, so requests that go unanswered also appear
    // in the log.
    m_log.append({request, address, m_clock.elapsed()});
    const auto fault = takeFault(request, isBlock ? BlockIndex(address) : -1);
    if (fault == RadioFault::Kind::Gone) {
        goAway();
        return;
    }
    QByteArray reply = answerTo(request, bytes, fault);
    // The request has still been acted on: PROGRAM has set clone mode and a valid write block is
    // in the image. Only the reply is withheld.
    if (fault == RadioFault::Kind::Silent)
        reply.clear();
    if (fault == RadioFault::Kind::StrayByte && !reply.isEmpty())
        reply.prepend(kStrayByte);
    m_line.send(reply);
    if (request == Request::End) {
        m_endPending = true;
        emit endReceived(std::exchange(m_blocksWritten, false));
        // exchangeEnded normally waits for the line to drain. When the line is already idle, it is
        // emitted here at once.
        if (m_line.isIdle())
            onLineDrained();
    }
}

QByteArray VirtualRadio::answerTo(Request request, const QByteArray& bytes, std::optional<RadioFault::Kind> fault)
{
    switch (request) {
    case Request::Program:
        m_cloneMode = true;
        return kProgramAck.toByteArray();
    case Request::Ident:
        return BuildIdentFrame(m_modelCode, m_bandVariant, m_version, m_typeCode, m_padding);
    case Request::ReadBlock:
        return readBlockAnswer(bytes, fault);
    case Request::WriteBlock:
        return writeBlockAnswer(bytes, fault);
    case Request::End:
        m_cloneMode = false;
        return QByteArray(1, char(kAck));
    }
    return {};
}

QByteArray VirtualRadio::readBlockAnswer(const QByteArray& request, std::optional<RadioFault::Kind> fault) const
{
    const int address = AddressOf(request);
    if (!IsBlockAddress(address) || request[kBlockLength] != char(kCloneBlockSize))
        return {};
    QByteArray block = BuildBlockFrame(m_image, address);
    if (fault == RadioFault::Kind::WrongAddress) {
        // The reply carries the next block's address, wrapping from the last block to the first.
        // The checksum is redone, so only the address is wrong.
        const int other = address == kCloneLastBlock ? kCloneFirstBlock : address + kCloneBlockSize;
        block[kBlockAddressHigh] = static_cast<char>(other >> 8);
        block[kBlockAddressLow] = static_cast<char>(other & 0xFF);
        AddChecksum(block, kBlockAddressHigh);
    } else if (fault == RadioFault::Kind::WrongLength) {
        block[kBlockLength] = static_cast<char>(kCloneBlockSize - 1);
        AddChecksum(block, kBlockAddressHigh);
    } else if (fault == RadioFault::Kind::BadChecksum) {
        block[kBlockChecksum] = static_cast<char>(block[kBlockChecksum] + 1);
    }
    return block;
}

QByteArray VirtualRadio::writeBlockAnswer(const QByteArray& frame, std::optional<RadioFault::Kind> fault)
{
    const int address = AddressOf(frame);
    const bool valid = IsBlockAddress(address) && frame[kBlockLength] == char(kCloneBlockSize)
        && frame[kBlockEnd] == char(kAck) && VerifyChecksum(frame, kBlockAddressHigh);
    if (!valid)
        return {};
    // The resend request is answered before anything is stored, so the image keeps that block's
    // old bytes.
    if (fault == RadioFault::Kind::Resend)
        return QByteArray(1, char(kResendRequest));
    std::copy_n(frame.begin() + kBlockData, kCloneBlockSize, m_image.begin() + address);
    m_blocksWritten = true;
    return QByteArray(1, char(kAck));
}

std::optional<RadioFault::Kind> VirtualRadio::takeFault(Request request, int blockIndex)
{
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        RadioFault& fault = m_faults[i];
        if (!fault.AppliesTo(request, blockIndex))
            continue;
        const RadioFault::Kind kind = fault.kind;
        // kAlways faults never run out. A counted fault is removed when its last use is taken; for
        // example, times 2 affects two requests.
        if (fault.times != RadioFault::kAlways && --fault.times == 0)
            m_faults.removeAt(i);
        return kind;
    }
    return std::nullopt;
}

void VirtualRadio::goAway()
{
    m_gone = true;
    m_line.drop();
    m_input.clear();
    emit wentAway();
}

void VirtualRadio::onLineDrained()
{
    if (m_endPending) {
        m_endPending = false;
        emit exchangeEnded();
    }
}

} // namespace zw7j
