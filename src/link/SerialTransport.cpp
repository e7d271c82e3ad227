#include "link/SerialTransport.h"

#include "link/HostPortSystem.h"
#include "link/PortDiagnosis.h"

#include <optional>


namespace zw7j {

namespace {

// Why the port is lost, or nothing when the error leaves the exchange running (a control line
// a pseudo-terminal lacks, a timeout). The system's own words are left out: after a hang-up
// they often name an earlier, unrelated call.
std::optional<QString> LostPortReason(QSerialPort::SerialPortError error, const QString& device)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::DeviceNotFoundError:
        return QStringLiteral("The port %1 has gone away (is the cable unplugged?).").arg(device);
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
        return QStringLiteral("The port %1 can no longer be used.").arg(device);
    case QSerialPort::ReadError:
        return QStringLiteral("The port %1 could not be read.").arg(device);
    case QSerialPort::WriteError:
        return QStringLiteral("The port %1 could not be written to.").arg(device);
    default:
        return std::nullopt;
    }
}

} // namespace

SerialTransport::SerialTransport(const QString& devicePath, QObject* parent)
    : Transport(parent), m_devicePath(devicePath)
{
    connect(&m_port, &QSerialPort::readyRead, this, &Transport::readyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialTransport::onError);
}

Transport::OpenResult SerialTransport::open()
{
    if (m_devicePath.isEmpty())
        return {OpenFailure::NotFound, QString()};
    if (m_port.isOpen())
        m_port.close();
    m_port.setPortName(m_devicePath);
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_failureReported = false;
    if (m_port.open(QIODevice::ReadWrite)) {
        m_port.clearError();
        return {};
    }
    const QString detail = m_port.errorString();
    OpenFailure failure = OpenFailure::Other;
    if (m_port.error() == QSerialPort::DeviceNotFoundError)
        failure = OpenFailure::NotFound;
    else if (m_port.error() == QSerialPort::PermissionError)
        failure = OpenFailure::PermissionDenied;
    // The port layer gives one error for "not allowed" and "someone else has it"; the system
    // tells them apart, and names the holder where it can.
    return DiagnoseOpenFailure(HostPortSystem(), m_devicePath, {failure, detail});
}

void SerialTransport::close()
{
    if (!m_port.isOpen())
        return;
    // What was written last (END when an exchange is cancelled) still goes out.
    m_port.flush();
    m_port.close();
}

bool SerialTransport::isOpen() const
{
    return m_port.isOpen();
}

void SerialTransport::clear()
{
    if (m_port.isOpen())
        m_port.clear(QSerialPort::AllDirections);
}

bool SerialTransport::write(const QByteArray& bytes)
{
    if (!m_port.isOpen() || m_failureReported) {
        m_writeError = m_failureReported ? m_lostReason : QStringLiteral("The port %1 is not open.").arg(m_devicePath);
        return false;
    }
    // Whatever the error, mapped to a lost port or not, the system's words go with it: they are
    // those of this very call.
    if (m_port.write(bytes) != bytes.size()) {
        m_writeError = QStringLiteral("The port %1 could not be written to: %2").arg(m_devicePath, m_port.errorString());
        return false;
    }
    // Hands the request to the system now rather than on the next turn of the event loop: the
    // radio's answer time starts when the bytes leave.
    m_port.flush();
    return true;
}

qint64 SerialTransport::bytesAvailable() const
{
    return m_port.bytesAvailable();
}

QByteArray SerialTransport::readAll()
{
    return m_port.readAll();
}

void SerialTransport::onError(QSerialPort::SerialPortError error)
{
    const auto reason = LostPortReason(error, m_devicePath);
    if (!reason || !m_port.isOpen() || m_failureReported)
        return;
    m_failureReported = true;
    m_lostReason = *reason;
    emit failed(*reason);
}

} // namespace zw7j
