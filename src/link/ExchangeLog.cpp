/*
 * Records the frames and events of one clone exchange with their times and renders them as text
 * later, with the radio's password masked. Start resets the entries and the clock. Sent, Received,
 * TimedOut and Note then append entries, and Finish sets the outcome. Text walks the entries in
 * order and carries the bytes of the last sent frame along, so each received echo can be compared
 * with its request. MaskOf then decides for each entry which bytes print as "**". CauseOfSilence
 * reads the same entries to tell no echo, echo only, or a stop part way.
 */
#include "link/ExchangeLog.h"

#include "codec/SettingsMap.h"
#include "core/OptionSettings.h"

#include <algorithm>
#include <vector>

namespace zw7j {

namespace {

using settings_map::kPasswordAddress;
// The address of the clone block holding the password, rounded down to a multiple of
// kCloneBlockSize. For example, a block size of 0x40 and an address of 0x0C48 give block 0x0C40.
constexpr int kPasswordBlock = kPasswordAddress - kPasswordAddress % kCloneBlockSize;
// The password's offset inside its block, 8 in the example above.
constexpr int kPasswordInBlock = kPasswordAddress - kPasswordBlock;
const QString kMask = QStringLiteral("**");

int BlockNumber(int address)
{
    // Blocks count from 1 at kCloneFirstBlock. The block kCloneBlockSize bytes further on is 2,
    // and so on.
    return (address - kCloneFirstBlock) / kCloneBlockSize + 1;
}

QString BlockText(int address)
{
    // The address prints as four zero-padded lowercase hex digits, for example 0x00c0.
    return QStringLiteral("block %1 at 0x%2").arg(BlockNumber(address)).arg(address, 4, 16, QLatin1Char('0'));
}

bool IsBlockRequest(Request request)
{
    return request == Request::ReadBlock || request == Request::WriteBlock;
}

// A block frame's head naming the block that holds the password, whatever its length byte says.
bool NamesPasswordBlock(const QByteArray& bytes)
{
    // Searches anywhere in the bytes for the marker followed by the block's high and then low
    // address byte. The length byte after it is not checked, so a head with a wrong length still
    // counts.
    const char head[] = {char(frame::kBlockMarker), char(kPasswordBlock >> 8), char(kPasswordBlock & 0xFF)};
    return bytes.contains(QByteArrayView(head, sizeof head));
}

// Which bytes of a frame or answer the text shows as "**".
class Mask {
public:
    // One flag per byte, all clear at first.
    explicit Mask(qsizetype size) : m_masked(size_t(size), false) {}
    // The password and the checksum of a whole block frame of the password's block at `frameAt`.
    void PasswordFrameAt(qsizetype frameAt)
    {
        // Offsets are relative to the frame's start: the kPasswordWidth password bytes inside the
        // data, then the single checksum byte.
        Range(frameAt + frame::kBlockData + kPasswordInBlock, frameAt + frame::kBlockData + kPasswordInBlock + kPasswordWidth);
        Range(frameAt + frame::kBlockChecksum, frameAt + frame::kBlockChecksum + 1);
    }
    void Range(qsizetype from, qsizetype to)
    {
        // The range is clipped to [0, size), so a frame position past the end of shorter bytes
        // masks only the bytes that exist.
        for (qsizetype i = std::max<qsizetype>(from, 0); i < std::min<qsizetype>(to, qsizetype(m_masked.size())); ++i)
            m_masked[size_t(i)] = true;
    }
    QString Hex(const QByteArray& bytes) const
    {
        QString hex;
        // Each byte takes two hex digits and a space.
        hex.reserve(bytes.size() * 3);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (i > 0)
                hex += QLatin1Char(' ');
            // The bytes must be no longer than the size this Mask was built with; MaskOf builds it
            // from the same bytes.
            if (m_masked[size_t(i)])
                hex += kMask;
            else
                hex += QStringLiteral("%1").arg(uint8_t(bytes[i]), 2, 16, QLatin1Char('0')).toUpper();
        }
        return hex;
    }

private:
    std::vector<bool> m_masked;
};

QString DescribeRequest(Request request, int blockAddress)
{
    switch (request) {
    case Request::Program: return QStringLiteral("PROGRAM");
    case Request::Ident: return QStringLiteral("identity request");
    case Request::ReadBlock: return QStringLiteral("read request for ") + BlockText(blockAddress);
    case Request::WriteBlock: return BlockText(blockAddress);
    // End, and any value not listed, falls through to "END".
    case Request::End: break;
    }
    return QStringLiteral("END");
}

QString DescribeSending(const ExchangeLog::Sending& sending)
{
    using Why = ExchangeLog::Sending::Why;
    switch (sending.why) {
    // Repeats show their count against the limit. A first sending adds nothing to the line.
    case Why::AskedAgain: return QStringLiteral(" (asked again, %1 of %2)").arg(sending.count).arg(sending.limit);
    case Why::RadioAsked:
        return QStringLiteral(" (sent again: the radio asked for it, %1 of %2)").arg(sending.count).arg(sending.limit);
    case Why::First: break;
    }
    return QString();
}

// A read answer holds the echo and the block, an identity the echo and the radio's frame.
QString DescribeAnswer(AnswerKind answer, const QByteArray& received, int echoLength, int blockAddress)
{
    switch (answer) {
    case AnswerKind::Ack: return QStringLiteral("echo, acknowledged");
    case AnswerKind::ResendRequest: return QStringLiteral("echo, the radio's \"send again\" (0x0A) for ") + BlockText(blockAddress);
    case AnswerKind::ProgramAck: return QStringLiteral("echo, PROGRAM acknowledged");
    case AnswerKind::Ident: {
        // The radio's frame is parsed past the echo. If it does not parse, the line falls back to
        // the generic "echo and answer".
        const std::optional<RadioIdent> radio = ParseIdent(received, echoLength);
        if (!radio)
            break;
        return QStringLiteral("echo and identity: model %1, version %2, band %3, type code %4")
            .arg(radio->RadioModelCode, radio->RadioVersion)
            .arg(radio->RadioBandVariant)
            .arg(radio->RadioTypeCode);
    }
    case AnswerKind::ReadBlock: return QStringLiteral("echo and ") + BlockText(blockAddress);
    case AnswerKind::None: break;
    }
    return QStringLiteral("echo and answer");
}

// Why an answer was not taken: the echo alone, a wrong checksum, another address, …
QString DescribeRejectedAnswer(Request request, const QByteArray& received, int echoLength, int blockAddress)
{
    const QString ignored = QStringLiteral("ignored: ");
    // Nothing beyond the echo means the radio itself sent nothing.
    if (received.size() <= echoLength)
        return ignored + QStringLiteral("the echo only, no answer");
    const uint8_t first = uint8_t(received[echoLength]);
    // The detailed checks run only for a block-marked answer of exactly the frame size. They test
    // address, then length byte, then checksum, and report the first that fails.
    if (request == Request::ReadBlock && first == frame::kBlockMarker
        && received.size() == echoLength + frame::kBlockFrameSize) {
        const int address = (uint8_t(received[echoLength + frame::kBlockAddressHigh]) << 8)
            | uint8_t(received[echoLength + frame::kBlockAddressLow]);
        if (address != blockAddress)
            return ignored + QStringLiteral("a block of another address (0x%1)").arg(address, 4, 16, QLatin1Char('0'));
        if (uint8_t(received[echoLength + frame::kBlockLength]) != kCloneBlockSize)
            return ignored + QStringLiteral("a block of the wrong length");
        if (!VerifyChecksum(received, echoLength + 1))
            return ignored + QStringLiteral("wrong checksum");
    }
    // Any other block-marked answer to a read that gets here is described by its length against
    // the frame's length.
    if (request == Request::ReadBlock && first == frame::kBlockMarker)
        return ignored + QStringLiteral("%1 bytes where a block frame has %2").arg(received.size() - echoLength).arg(frame::kBlockFrameSize);
    return ignored + QStringLiteral("not the answer expected");
}

// The password is masked by where its bytes would land in the image, not by the frame's shape.
// A frame the exchange built or took is masked exactly: the password and its block's checksum.
// Bytes it did not take, or an echo that is not what was sent, are masked whole wherever they
// could hold the password's block: asked for that block, or naming it in a frame's head.
Mask MaskOf(bool sent, Request request, int blockAddress, const QByteArray& bytes, int echoLength, AnswerKind taken,
    const QByteArray& lastSent)
{
    Mask mask(bytes.size());
    // passwordBlockAsked covers reads and writes of the password block; passwordWrite covers only
    // writes, the only requests that carry the password.
    const bool passwordBlockAsked = IsBlockRequest(request) && blockAddress == kPasswordBlock;
    const bool passwordWrite = request == Request::WriteBlock && blockAddress == kPasswordBlock;
    // A sent frame was built by the exchange, so only a write of the password block is masked, at
    // exactly the password and checksum.
    if (sent) {
        if (passwordWrite)
            mask.PasswordFrameAt(0);
        return mask;
    }
    const bool couldHoldPassword = passwordBlockAsked || NamesPasswordBlock(bytes);
    const qsizetype echoEnd = std::min<qsizetype>(echoLength, bytes.size());
    // QByteArrayView equality also compares lengths. The echo therefore matches only when lastSent
    // is at least echoEnd long and its first echoEnd bytes are the same.
    if (QByteArrayView(bytes).first(echoEnd) == QByteArrayView(lastSent).first(std::min(echoEnd, lastSent.size()))) {
        if (passwordWrite)
            mask.PasswordFrameAt(0);
    } else if (couldHoldPassword) {
        mask.Range(0, echoEnd);
    }
    // A taken read of the password block is a well-formed frame after the echo, so only its
    // password and checksum are masked. An untaken answer that could hold the password is masked
    // whole after the echo. Other taken answers show in full.
    if (taken == AnswerKind::ReadBlock && passwordBlockAsked)
        mask.PasswordFrameAt(echoLength);
    else if (taken == AnswerKind::None && couldHoldPassword)
        mask.Range(echoLength, bytes.size());
    return mask;
}

QString KindText(bool sent, bool received)
{
    // The padding makes "event" as wide as the two direction labels, so the columns line up.
    return sent ? QStringLiteral("PC->radio") : received ? QStringLiteral("radio->PC") : QStringLiteral("event    ");
}

} // namespace

void ExchangeLog::Start(const QString& operation, const QString& port, const QDateTime& when)
{
    // Everything from a previous exchange is cleared, so one ExchangeLog can be reused for the
    // next.
    m_operation = operation;
    m_port = port;
    m_started = when;
    m_clock.start();
    m_entries.clear();
    // A read is some 535 requests and as many answers: no growing while the exchange runs.
    m_entries.reserve(2 * kCloneBlockCount + 64);
    m_outcome.clear();
}

void ExchangeLog::Sent(Request request, int blockAddress, const QByteArray& bytes, Sending sending)
{
    // A sent entry has no echo length and no taken answer; `sending` records why it went out.
    m_entries.append({Now(), Kind::Sent, request, blockAddress, bytes, 0, AnswerKind::None, sending});
}

void ExchangeLog::Received(Request request, int blockAddress, int echoLength, const QByteArray& bytes, AnswerKind taken)
{
    m_entries.append({Now(), Kind::Received, request, blockAddress, bytes, echoLength, taken});
}

void ExchangeLog::TimedOut(Request request, int blockAddress, int waitMs)
{
    // A timeout carries no bytes, so its line has no hex part.
    Entry entry{Now(), Kind::TimedOut, request, blockAddress, QByteArray()};
    entry.waitMs = waitMs;
    m_entries.append(entry);
}

void ExchangeLog::Note(const QString& what)
{
    Entry entry{Now(), Kind::Note, Request::Program, 0, QByteArray()};
    // A note has no bytes, so EntryText prints only its words.
    entry.note = what;
    m_entries.append(entry);
}

void ExchangeLog::Finish(const QString& outcome)
{
    m_outcome = outcome;
    // The outcome goes into the header and is also logged, with its time, as the last note.
    Note(QStringLiteral("outcome: ") + outcome);
}

ExchangeLog::Silence ExchangeLog::CauseOfSilence() const
{
    // Only received entries with bytes count; timeouts and empty reads do not.
    const auto received = [](const Entry& e) { return e.kind == Kind::Received && !e.bytes.isEmpty(); };
    // Any taken answer shows the radio did talk, so the silence came later.
    if (std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return received(e) && e.taken != AnswerKind::None; }))
        return Silence::StoppedPartWay;
    // Bytes came back but none were taken: the echo alone, or only answers the exchange rejected.
    if (std::any_of(m_entries.begin(), m_entries.end(), received))
        return Silence::EchoOnly;
    return Silence::NoEcho;
}

QString ExchangeLog::EntryText(const Entry& entry, const QByteArray& lastSent) const
{
    QString what;
    switch (entry.kind) {
    case Kind::Sent: what = DescribeRequest(entry.request, entry.blockAddress) + DescribeSending(entry.sending); break;
    case Kind::Received:
        what = entry.taken == AnswerKind::None
            ? DescribeRejectedAnswer(entry.request, entry.bytes, entry.echoLength, entry.blockAddress)
            : DescribeAnswer(entry.taken, entry.bytes, entry.echoLength, entry.blockAddress);
        break;
    case Kind::TimedOut:
        what = QStringLiteral("timeout: no answer taken within %1 ms of %2").arg(entry.waitMs)
                   .arg(DescribeRequest(entry.request, entry.blockAddress));
        break;
    case Kind::Note: what = entry.note; break;
    }
    // Each line's time is the start time plus the entry's offset, to the millisecond.
    QString line = m_started.addMSecs(entry.atMs).toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("  ")
        + KindText(entry.kind == Kind::Sent, entry.kind == Kind::Received) + QStringLiteral("  ") + what;
    // Events have no bytes and end at the description.
    if (!entry.bytes.isEmpty()) {
        line += QStringLiteral(": ")
            + MaskOf(entry.kind == Kind::Sent, entry.request, entry.blockAddress, entry.bytes, entry.echoLength, entry.taken, lastSent)
                  .Hex(entry.bytes);
    }
    return line;
}

QString ExchangeLog::Text() const
{
    // The header states the masked range as inclusive image addresses, from kPasswordAddress to
    // kPasswordAddress + kPasswordWidth - 1.
    QStringList lines{
        QStringLiteral("zw7j exchange log"),
        QStringLiteral("Exchange: ") + m_operation,
        QStringLiteral("Port: ") + m_port,
        QStringLiteral("Started: ") + m_started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
        QStringLiteral("Outcome: ") + (m_outcome.isEmpty() ? QStringLiteral("unfinished") : m_outcome),
        QStringLiteral("The radio's password (image bytes 0x%1-0x%2) and the checksum of the block that holds it "
                       "are masked as %3 in this log, and so is every answer not taken that could hold them.")
            .arg(kPasswordAddress, 4, 16, QLatin1Char('0'))
            .arg(kPasswordAddress + kPasswordWidth - 1, 4, 16, QLatin1Char('0'))
            .arg(kMask),
        QString(),
        QStringLiteral("time          direction  what: bytes (the echo of the request comes first)"),
    };
    // lastSent is empty until the first send, so an echo received before any request never counts
    // as matching.
    QByteArray lastSent;
    for (const Entry& entry : m_entries) {
        lines << EntryText(entry, lastSent);
        // lastSent is updated after the entry is rendered, so each received entry compares with
        // the request sent just before it.
        if (entry.kind == Kind::Sent)
            lastSent = entry.bytes;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace zw7j
