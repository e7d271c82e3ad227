#include "link/ExchangeLog.h"

#include "codec/SettingsMap.h"
#include "core/OptionSettings.h"

#include <algorithm>

namespace zw7j {

namespace {

using settings_map::kPasswordAddress;
constexpr int kPasswordBlock = kPasswordAddress - kPasswordAddress % kCloneBlockSize;
constexpr int kPasswordInBlock = kPasswordAddress - kPasswordBlock;
const QString kMask = QStringLiteral("**");

int BlockNumber(int address)
{
    return (address - kCloneFirstBlock) / kCloneBlockSize + 1;
}

QString BlockText(int address)
{
    return QStringLiteral("block %1 at 0x%2").arg(BlockNumber(address)).arg(address, 4, 16, QLatin1Char('0'));
}

// The start of the block frame that carries the password, wherever it lies in `bytes` (a write's
// echo, a read's answer); -1 when there is none.
qsizetype PasswordFrameAt(const QByteArray& bytes)
{
    const char head[] = {char(frame::kBlockMarker), char(kPasswordBlock >> 8), char(kPasswordBlock & 0xFF),
        char(kCloneBlockSize)};
    return bytes.indexOf(QByteArrayView(head, sizeof head));
}

QString DirectionText(ExchangeLog::Direction direction)
{
    switch (direction) {
    case ExchangeLog::Direction::Sent: return QStringLiteral("PC->radio");
    case ExchangeLog::Direction::Received: return QStringLiteral("radio->PC");
    case ExchangeLog::Direction::Event: break;
    }
    return QStringLiteral("event    ");
}

} // namespace

void ExchangeLog::Start(const QString& operation, const QString& port, const QDateTime& when)
{
    m_operation = operation;
    m_port = port;
    m_started = when;
    m_clock.start();
    m_entries.clear();
    // A read is some 535 requests and as many answers: no growing while the exchange runs.
    m_entries.reserve(2 * kCloneBlockCount + 64);
    m_outcome.clear();
}

void ExchangeLog::Sent(const QByteArray& bytes, const QString& what)
{
    m_entries.append({Now(), Direction::Sent, bytes, what});
}

void ExchangeLog::Received(const QByteArray& bytes, const QString& what, bool accepted)
{
    m_entries.append({Now(), Direction::Received, bytes, what, accepted});
}

void ExchangeLog::Note(const QString& what)
{
    m_entries.append({Now(), Direction::Event, QByteArray(), what});
}

void ExchangeLog::Finish(const QString& outcome)
{
    m_outcome = outcome;
    Note(QStringLiteral("outcome: ") + outcome);
}

ExchangeLog::Silence ExchangeLog::CauseOfSilence() const
{
    const auto received = [](const Entry& e) { return e.direction == Direction::Received && !e.bytes.isEmpty(); };
    if (std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return received(e) && e.accepted; }))
        return Silence::StoppedPartWay;
    if (std::any_of(m_entries.begin(), m_entries.end(), received))
        return Silence::EchoOnly;
    return Silence::NoEcho;
}

QString ExchangeLog::Text() const
{
    QStringList lines{
        QStringLiteral("zw7j exchange log"),
        QStringLiteral("Exchange: ") + m_operation,
        QStringLiteral("Port: ") + m_port,
        QStringLiteral("Started: ") + m_started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
        QStringLiteral("Outcome: ") + (m_outcome.isEmpty() ? QStringLiteral("unfinished") : m_outcome),
        QStringLiteral("The radio's password (image bytes 0x%1-0x%2) and the checksum of the block that holds it "
                       "are masked as %3 in this log.")
            .arg(kPasswordAddress, 4, 16, QLatin1Char('0'))
            .arg(kPasswordAddress + kPasswordWidth - 1, 4, 16, QLatin1Char('0'))
            .arg(kMask),
        QString(),
        QStringLiteral("time          direction  what: bytes (the echo of the request comes first)"),
    };
    for (const Entry& entry : m_entries) {
        QString line = m_started.addMSecs(entry.atMs).toString(QStringLiteral("HH:mm:ss.zzz")) + QStringLiteral("  ")
            + DirectionText(entry.direction) + QStringLiteral("  ") + entry.what;
        if (!entry.bytes.isEmpty())
            line += QStringLiteral(": ") + MaskedHex(entry.bytes);
        lines << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString MaskedHex(const QByteArray& bytes)
{
    QStringList hex;
    hex.reserve(bytes.size());
    for (const char byte : bytes)
        hex << QStringLiteral("%1").arg(uint8_t(byte), 2, 16, QLatin1Char('0')).toUpper();
    const qsizetype frameAt = PasswordFrameAt(bytes);
    if (frameAt >= 0) {
        const qsizetype first = frameAt + frame::kBlockData + kPasswordInBlock;
        for (qsizetype i = first; i < std::min<qsizetype>(first + kPasswordWidth, hex.size()); ++i)
            hex[i] = kMask;
        if (frameAt + frame::kBlockChecksum < hex.size())
            hex[frameAt + frame::kBlockChecksum] = kMask;
    }
    return hex.join(QLatin1Char(' '));
}

QString DescribeRequest(Request request, int blockAddress)
{
    switch (request) {
    case Request::Program: return QStringLiteral("PROGRAM");
    case Request::Ident: return QStringLiteral("identity request");
    case Request::ReadBlock: return QStringLiteral("read request for ") + BlockText(blockAddress);
    case Request::WriteBlock: return BlockText(blockAddress);
    case Request::End: break;
    }
    return QStringLiteral("END");
}

QString DescribeAnswer(AnswerKind answer, const QByteArray& received, int echoLength, int blockAddress)
{
    switch (answer) {
    case AnswerKind::Ack: return QStringLiteral("echo, acknowledged");
    case AnswerKind::ResendRequest: return QStringLiteral("echo, the radio's \"send again\" (0x0A) for ") + BlockText(blockAddress);
    case AnswerKind::ProgramAck: return QStringLiteral("echo, PROGRAM acknowledged");
    case AnswerKind::Ident: {
        const std::optional<RadioIdent> radio = ParseIdent(received, echoLength);
        if (!radio)
            break;
        return QStringLiteral("echo, identity: model %1, version %2, band %3, type code %4")
            .arg(radio->RadioModelCode, radio->RadioVersion)
            .arg(radio->RadioBandVariant)
            .arg(radio->RadioTypeCode);
    }
    case AnswerKind::ReadBlock: return QStringLiteral("echo, ") + BlockText(blockAddress);
    case AnswerKind::None: break;
    }
    return QStringLiteral("echo, answer");
}

QString DescribeRejectedAnswer(Request request, const QByteArray& received, int echoLength, int blockAddress)
{
    const QString ignored = QStringLiteral("ignored: ");
    if (received.size() <= echoLength)
        return ignored + QStringLiteral("the echo only, no answer");
    const uint8_t first = uint8_t(received[echoLength]);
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
    if (request == Request::ReadBlock && first == frame::kBlockMarker)
        return ignored + QStringLiteral("%1 bytes where a block frame has %2").arg(received.size() - echoLength).arg(frame::kBlockFrameSize);
    return ignored + QStringLiteral("not the answer expected");
}

} // namespace zw7j
