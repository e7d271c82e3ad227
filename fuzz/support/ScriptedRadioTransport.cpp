/*
 * Plays a scripted radio to the session. write only keeps the request as a pending echo. Each
 * deliverNext reads one header byte from the fuzz input and then loses the port, stays silent
 * after the echo, or hands over the echo followed by an answer. Received bytes pile up until
 * readAll takes all of them at once.
 */
#include "support/ScriptedRadioTransport.h"

#include <QCoreApplication>
#include <utility>

bool ScriptedRadioTransport::write(const QByteArray& bytes)
{
    if (!m_open)
        return false;
    m_echo = bytes;
    return true;
}

QByteArray ScriptedRadioTransport::readAll()
{
    return std::exchange(m_received, QByteArray());
}

ScriptedRadioTransport::Step ScriptedRadioTransport::deliverNext()
{
    if (!m_open || m_input.empty())
        return Step::Over;
    const uint8_t header = m_input.takeByte();
    if (header == kPortLost) {
        emit failed(QStringLiteral("The port has gone away."));
        QCoreApplication::sendPostedEvents();   // the session hears of a loss on the next turn
        return Step::Answered;
    }
    if (header == kSilence) {
        if (!m_echo.isEmpty())
            hand(std::exchange(m_echo, QByteArray()));
        return Step::Silent;
    }
    const QByteArray echo = std::exchange(m_echo, QByteArray());
    // The length is the low seven bits, so 0x85 asks for five bytes and hands them over one at a
    // time; a short input gives fewer.
    const QByteArrayView answer = m_input.take(header & kLengthBits);
    // Straight from the input into the received bytes: a run hands over thousands of them.
    if (header & kOneByteAtATime) {
        for (const QByteArrayView part : {QByteArrayView(echo), answer}) {
            for (qsizetype at = 0; at < part.size(); ++at)
                hand(part.sliced(at, 1));
        }
    } else {
        m_received.append(echo);
        hand(answer);
    }
    return Step::Answered;
}

void ScriptedRadioTransport::hand(QByteArrayView bytes)
{
    if (!m_open)
        return;
    m_received += bytes;
    emit readyRead();
}
