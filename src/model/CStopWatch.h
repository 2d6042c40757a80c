#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Time stamps of sensor events come from here. A monotonic clock is used so that a
// change of the wall clock during a race cannot shorten or stretch a lap.
class CStopWatch
{
public:
    CStopWatch() = default;

    void start();
    // Milliseconds since the last start; 0 before the first start. Wraps at 2^32 like the
    // lap ticks, whose differences the lane logic takes modulo 2^32, so a race goes on
    // counting past any length of time.
    quint32 elapsed() const;

    // The wrap on its own, so it can be checked without waiting for it.
    static quint32 tickOf(qint64 milliseconds);

private:
    QElapsedTimer m_timer;
};
