#pragma once

#include <QElapsedTimer>

// Time stamps of sensor events come from here. A monotonic clock is used so that a
// change of the wall clock during a race cannot shorten or stretch a lap.
class CStopWatch
{
public:
    CStopWatch() = default;

    void start();
    // Milliseconds since the last start; 0 before the first start. Wraps after
    // 24 hours like a time of day, as the lap logic expects of its time base.
    int elapsed() const;

    // The day wrap on its own, so it can be checked without waiting a day.
    static int wrapToDay(qint64 milliseconds);

private:
    QElapsedTimer m_timer;
};
