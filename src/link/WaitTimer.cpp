#include "link/WaitTimer.h"

namespace zw7j {

ClockWaitTimer::ClockWaitTimer(int milliseconds, QObject* parent) : WaitTimer(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(milliseconds);
    // A coarse timer may fire 5 % early: a radio would lose 15 ms of its time to answer.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WaitTimer::expired);
}

} // namespace zw7j
