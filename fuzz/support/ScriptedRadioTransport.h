#pragma once
#include "support/FuzzInput.h"

#include "link/Transport.h"

// A port whose radio says whatever the fuzzer's bytes say. The cable's echo of each request
// comes first, as on the real cable; then each call of deliverNext() takes one answer from the
// input:
//   one byte   bits 0-6: how many bytes follow; bit 7: hand them over one at a time (as a paced
//              line does) instead of all at once. 0xFF instead: the port is lost. 0xFE instead:
//              the radio stays silent now (only the echo comes), so the wait runs out.
//   n bytes    what the radio sends.
class ScriptedRadioTransport final : public zw7j::Transport {
    Q_OBJECT
public:
    static constexpr uint8_t kPortLost = 0xFF;
    static constexpr uint8_t kSilence = 0xFE;
    static constexpr uint8_t kOneByteAtATime = 0x80;
    static constexpr uint8_t kLengthBits = 0x7F;

    explicit ScriptedRadioTransport(FuzzInput& input) : m_input(input) {}

    OpenResult open() override { m_open = true; m_received.clear(); return {}; }
    void close() override { m_open = false; m_received.clear(); }
    bool isOpen() const override { return m_open; }
    void clear() override { m_received.clear(); }
    bool write(const QByteArray& bytes) override;
    qint64 bytesAvailable() const override { return m_received.size(); }
    QByteArray readAll() override;
    QString portName() const override { return QStringLiteral("fuzz"); }

    enum class Step { Answered, Silent, Over };
    // Hands over the next answer. Silent: the caller lets the wait run out. Over: the input is
    // used up or the port is closed.
    Step deliverNext();

private:
    void hand(QByteArrayView bytes);

    FuzzInput& m_input;
    QByteArray m_received;
    QByteArray m_echo;      // the last request, until its echo has been handed over
    bool m_open = false;
};
