#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace zw7j {

// The line from the radio to the PC: bytes go out on a later turn of the event loop, either all
// at once or at the rate of 9600 baud with 10 bits a byte, one after the other.
class LinePacer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kByteNs = 10LL * 1'000'000'000 / 9600;

    explicit LinePacer(QObject* parent = nullptr);

    void setPaced(bool paced) { m_paced = paced; }
    bool isPaced() const { return m_paced; }
    void send(const QByteArray& bytes);
    // Forgets what has not gone out yet.
    void drop();
    bool isIdle() const { return m_queue.isEmpty(); }

signals:
    void delivered(const QByteArray& bytes);
    void drained();

private:
    void deliverDue();

    bool m_paced = false;
    QByteArray m_queue;
    QTimer m_timer;
    QElapsedTimer m_clock;
    // The line clock: when the current run of bytes started and how many of it have gone out.
    qint64 m_runStartNs = 0;
    qint64 m_runSent = 0;
};

} // namespace zw7j
