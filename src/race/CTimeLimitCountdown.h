#pragma once

#include "CEndCondition.h"

#include <QTime>

class QTimer;

// The seconds a time limit still has to run and the timer that runs them out. Pauses count
// only whole seconds: the fraction of a second run since the last start is not deducted.
class CTimeLimitCountdown
{
public:
    // Hours, minutes and seconds of the limit are used. The timer is a child of the
    // condition that owns the countdown, which connects to it.
    CTimeLimitCountdown(const QTime &limit, QObject *condition, MonotonicClock clock);

    // Runs the seconds left, measured from now.
    void start();
    void pause();
    void stop();
    int secondsToRun() const { return m_secondsToRun; }
    QTimer *timer() const { return m_timer; }

private:
    QTimer *m_timer;
    MonotonicClock m_clock;
    qint64 m_startedAt = 0;
    int m_secondsToRun;
};
