#pragma once
#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

// A pseudo-terminal in raw mode at 9600 baud. The program talks on the master side; a client
// opens the slave side by its device path like any serial port. The slave side is kept open
// here as well, so the terminal lives on when a client closes it and the next one can come.
class PseudoTerminal : public QObject {
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject* parent = nullptr);
    ~PseudoTerminal() override;

    // False with `error` set when the system gives no pseudo-terminal.
    bool open(QString& error);
    void close();
    QString devicePath() const { return m_devicePath; }
    // What does not fit into the terminal's buffer is lost, as on a line nobody listens to.
    void write(const QByteArray& bytes);

signals:
    void received(const QByteArray& bytes);

private:
    void onReadable();

    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
