/*
 * Connects the transport interface to an in-process virtual radio: writes go straight to the
 * radio's receive, and the radio's output is collected in a buffer that readAll hands over and
 * empties. Output that arrives while the port is closed is dropped, and the radio going away
 * becomes a failed signal only while the port is open.
 */
#include "link/DemoRadioTransport.h"

#include "link/VirtualRadio.h"

#include <utility>

namespace zw7j {

DemoRadioTransport::DemoRadioTransport(std::shared_ptr<VirtualRadio> radio, QObject* parent)
    : Transport(parent), m_radio(std::move(radio))
{
    connect(m_radio.get(), &VirtualRadio::output, this, &DemoRadioTransport::onOutput);
    connect(m_radio.get(), &VirtualRadio::wentAway, this, &DemoRadioTransport::onRadioGone);
}

Transport::OpenResult DemoRadioTransport::open()
{
    if (m_radio->isGone())
        return {OpenFailure::NotFound, QStringLiteral("The virtual radio has gone away.")};
    m_open = true;
    m_received.clear();
    return {};
}

void DemoRadioTransport::close()
{
    m_open = false;
    m_received.clear();
}

bool DemoRadioTransport::write(const QByteArray& bytes)
{
    if (!m_open || m_radio->isGone())
        return false;
    m_radio->receive(bytes);
    return true;
}

QString DemoRadioTransport::writeError() const
{
    return m_radio->isGone() ? QStringLiteral("The virtual radio has gone away.") : QStringLiteral("The virtual radio's port is not open.");
}

QByteArray DemoRadioTransport::readAll()
{
    // Hands over everything collected so far and leaves the buffer empty, so no byte is returned
    // twice.
    return std::exchange(m_received, QByteArray());
}

void DemoRadioTransport::onOutput(const QByteArray& bytes)
{
    if (!m_open)
        return;
    m_received += bytes;
    emit readyRead();
}

void DemoRadioTransport::onRadioGone()
{
    if (m_open)
        emit failed(QStringLiteral("The virtual radio has gone away."));
}

} // namespace zw7j
