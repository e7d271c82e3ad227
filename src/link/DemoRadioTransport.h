#pragma once
#include "link/Transport.h"

#include <memory>

namespace zw7j {

class VirtualRadio;

// The port "demo": a virtual radio in this process, behind the same interface as a serial port.
// The radio is shared so that it outlives the exchange and keeps what was written to it.
class DemoRadioTransport final : public Transport {
    Q_OBJECT
public:
    static inline const QString kPortName = QStringLiteral("demo");

    explicit DemoRadioTransport(std::shared_ptr<VirtualRadio> radio, QObject* parent = nullptr);

    OpenResult open() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    void clear() override { m_received.clear(); }
    bool write(const QByteArray& bytes) override;
    QString writeError() const override;
    qint64 bytesAvailable() const override { return m_received.size(); }
    QByteArray readAll() override;
    QString portName() const override { return kPortName; }

private:
    void onOutput(const QByteArray& bytes);
    void onRadioGone();

    std::shared_ptr<VirtualRadio> m_radio;
    QByteArray m_received;
    bool m_open = false;
};

} // namespace zw7j
