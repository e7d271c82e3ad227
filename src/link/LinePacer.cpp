#include "link/LinePacer.h"

#include <algorithm>

namespace zw7j {

namespace {
// A tick of the millisecond timer sends every byte whose time comes within half a byte time,
// so the bytes are on time on average instead of always up to a tick late.
constexpr qint64 kEarlyNs = LinePacer::kByteNs / 2;
constexpr int kTickMs = 1;
}

LinePacer::LinePacer(QObject* parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LinePacer::deliverDue);
    m_clock.start();
}

void LinePacer::send(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    if (m_paced && m_queue.isEmpty()) {
        // An idle line starts a new run now, but never before the last byte of the previous
        // run has had its full time.
        const qint64 lineFreeNs = m_runStartNs + m_runSent * kByteNs;
        m_runStartNs = std::max(m_clock.nsecsElapsed(), lineFreeNs);
        m_runSent = 0;
    }
    m_queue += bytes;
    if (!m_timer.isActive())
        m_timer.start(m_paced ? kTickMs : 0);
}

void LinePacer::drop()
{
    m_queue.clear();
    m_timer.stop();
}

void LinePacer::deliverDue()
{
    qsizetype count = m_queue.size();
    if (m_paced) {
        const qint64 due = (m_clock.nsecsElapsed() + kEarlyNs - m_runStartNs) / kByteNs;
        count = std::clamp<qint64>(due - m_runSent, 0, m_queue.size());
    }
    if (count > 0) {
        const QByteArray chunk = m_queue.left(count);
        m_queue.remove(0, count);
        m_runSent += count;
        emit delivered(chunk);
    }
    if (m_queue.isEmpty()) {
        m_timer.stop();
        emit drained();
    }
}

} // namespace zw7j
