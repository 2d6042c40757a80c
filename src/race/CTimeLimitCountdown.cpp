/*
 * Keeps the seconds a time limit still has to run. start runs them on the timer and notes the
 * monotonic clock. pause deducts the whole seconds run since then, so a later start resumes with
 * the remainder.
 */
#include "CTimeLimitCountdown.h"

#include <QTimer>

CTimeLimitCountdown::CTimeLimitCountdown(
    const QTime &limit, QObject *condition, MonotonicClock clock)
    : m_timer(new QTimer(condition))
    , m_clock(std::move(clock))
    , m_secondsToRun(limit.hour() * 3600 + limit.minute() * 60 + limit.second())
{ }

void CTimeLimitCountdown::start()
{
    m_startedAt = m_clock();
    m_timer->start(m_secondsToRun * 1000);
}

void CTimeLimitCountdown::pause()
{
    if (!m_timer->isActive())
        return;
    m_timer->stop();
    // For example, 2999 ms run since start deducts 2 seconds; qMax keeps the remainder from going
    // below zero.
    const qint64 secondsRun = (m_clock() - m_startedAt) / 1000;
    m_secondsToRun = int(qMax<qint64>(0, m_secondsToRun - secondsRun));
}

void CTimeLimitCountdown::stop()
{
    if (m_timer->isActive())
        m_timer->stop();
}
