#pragma once
#include "link/Transport.h"

#include <QSerialPort>

namespace zw7j {

// A serial port (or a pseudo-terminal) by its device path. The control lines are left as the
// system has them: a pseudo-terminal has none and refuses every attempt to set them.
class SerialTransport final : public Transport {
    Q_OBJECT
public:
    explicit SerialTransport(const QString& devicePath, QObject* parent = nullptr);

    OpenResult open() override;
    void close() override;
    bool isOpen() const override;
    void clear() override;
    bool write(const QByteArray& bytes) override;
    QString writeError() const override { return m_writeError; }
    qint64 bytesAvailable() const override;
    QByteArray readAll() override;
    QString portName() const override { return m_devicePath; }

private:
    void onError(QSerialPort::SerialPortError error);

    QString m_devicePath;
    QSerialPort m_port;
    bool m_failureReported = false;    // the port is lost: nothing more is written
    QString m_lostReason;
    QString m_writeError;
};

} // namespace zw7j
