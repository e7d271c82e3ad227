#pragma once
#include "link/WaitTimer.h"

// The exchange's wait for an answer, run out by the harness instead of a clock: a radio that
// stays silent costs no time.
class ManualWaitTimer final : public zw7j::WaitTimer {
public:
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // The whole wait has passed without an answer; nothing happens when nobody is waiting.
    void runOut()
    {
        if (!m_active)
            return;
        m_active = false;
        emit expired();
    }

private:
    bool m_active = false;
};
