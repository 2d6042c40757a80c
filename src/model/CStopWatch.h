#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>

// Time stamps of sensor events come from here. A monotonic clock is used so that a
// change of the wall clock during a race cannot shorten or stretch a lap.
class CStopWatch
{
public:
    // Milliseconds of a monotonic clock from any fixed origin.
    using Clock = std::function<qint64()>;

    // On the system's monotonic clock.
    CStopWatch() = default;
    // On the given clock, so that a test chooses every reading.
    explicit CStopWatch(Clock clock);

    void start();
    // Milliseconds since the last start; 0 before the first start. Wraps at 2^32 like the
    // lap ticks, whose differences the lane logic takes modulo 2^32, so a race goes on
    // counting past any length of time.
    quint32 elapsed() const;

    // The wrap on its own, so it can be checked without waiting for it.
    static quint32 tickOf(qint64 milliseconds);

private:
    QElapsedTimer m_timer;
    Clock m_clock;
    bool m_started = false;
    qint64 m_startedAt = 0;
};
