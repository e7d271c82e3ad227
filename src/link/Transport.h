#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace zw7j {

// Who may use a device, as the system gives it: for advice where no group the user could join
// would help.
struct DeviceAccess {
    QString owner;
    QString group;
    unsigned mode = 0;      // the permission bits
    bool pseudoTerminal = false;
};

// What the clone exchange needs of a port. The serial port and the built-in virtual radio both
// implement it.
class Transport : public QObject {
    Q_OBJECT
public:
    enum class OpenFailure { None, NotFound, PermissionDenied, Busy, NotSerial, Other };
    struct OpenResult {
        OpenResult() = default;
        OpenResult(OpenFailure failure_, QString detail_ = QString()) : failure(failure_), detail(std::move(detail_)) {}

        OpenFailure failure = OpenFailure::None;
        QString detail;     // the system's own words, for the message
        // What the system told of the failure, where it did (see DiagnoseOpenFailure).
        QString group;      // PermissionDenied: the device's group, when joining it would help
        QString user;       // PermissionDenied: the user to add to it
        std::optional<DeviceAccess> access;    // PermissionDenied where no group would help
        QString holder;     // Busy: the program that holds the port, "ModemManager (process 812)"
        QStringList knownHolders;   // programs that often hold new USB serial adapters and run here
        bool ok() const { return failure == OpenFailure::None; }
    };

    using QObject::QObject;
    ~Transport() override = default;

    // Opens with the fixed line settings: 9600 baud, 8 data bits, no parity, 1 stop bit,
    // no flow control, binary.
    virtual OpenResult open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Drops whatever waits in the transmit and receive buffers.
    virtual void clear() = 0;
    virtual bool write(const QByteArray& bytes) = 0;
    // Why the last write failed, with the system's own words where it gave them; empty when the
    // port cannot tell.
    virtual QString writeError() const { return QString(); }
    virtual qint64 bytesAvailable() const = 0;
    virtual QByteArray readAll() = 0;
    // A name for messages: a device path, "COM3", "demo".
    virtual QString portName() const = 0;

signals:
    void readyRead();
    // The port is lost (cable pulled, device gone, a write or read that failed).
    void failed(const QString& reason);
};

} // namespace zw7j
