#pragma once
#include <QObject>
#include <QTimer>

namespace zw7j {

// How long the exchange waits for the radio's answer. The program waits on a real timer; a
// harness that drives the exchange without an event loop puts in one it runs out itself.
class WaitTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~WaitTimer() override = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    // The wait has run out without being stopped.
    void expired();
};

// The real wait: a single-shot precise timer of the given length.
class ClockWaitTimer final : public WaitTimer {
    Q_OBJECT
public:
    explicit ClockWaitTimer(int milliseconds, QObject* parent = nullptr);

    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace zw7j
