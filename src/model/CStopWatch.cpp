/*
 * Takes readings from an injected clock when one is given, and from a QElapsedTimer otherwise,
 * then cuts them to 32 bits.
 */
#include "CStopWatch.h"

CStopWatch::CStopWatch(Clock clock) : m_clock(std::move(clock)) { }

void CStopWatch::start()
{
    if (m_clock)
        m_startedAt = m_clock();
    else
        m_timer.start();
    m_started = true;
}

quint32 CStopWatch::elapsed() const
{
    if (!m_started)
        return 0;
    return tickOf(m_clock ? m_clock() - m_startedAt : m_timer.elapsed());
}

quint32 CStopWatch::tickOf(qint64 milliseconds)
{
    // 2^32 + 5 ms gives 5, and -1 ms gives 2^32 - 1.
    return static_cast<quint32>(static_cast<quint64>(milliseconds));
}
