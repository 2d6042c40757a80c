#pragma once

#include "ThreadTime.h"

#include <QTimer>

// Ticks in the event loop of the thread that makes it, and keeps the longest time between two
// ticks: how long something kept that loop from running, as a window would freeze for it. The
// time the thread waited for a processor busy with other work does not count (see CThreadClock).
class CEventLoopProbe
{
public:
    explicit CEventLoopProbe(int tickMs = 5)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout,
            [this] { m_longestMs = qMax(m_longestMs, m_sinceTick.restart()); });
        m_timer.start(tickMs);
    }
    CEventLoopProbe(const CEventLoopProbe &) = delete;
    CEventLoopProbe &operator=(const CEventLoopProbe &) = delete;

    qint64 longestPauseMs() const { return m_longestMs; }

private:
    QTimer m_timer;
    CThreadClock m_sinceTick;
    qint64 m_longestMs = 0;
};
