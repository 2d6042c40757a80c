#include "CStopWatch.h"

#include <chrono>

CStopWatch::CStopWatch()
    : CStopWatch([] {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    })
{ }

CStopWatch::CStopWatch(Clock clock) : m_clock(std::move(clock)) { }

void CStopWatch::start()
{
    m_startedAt = m_clock();
    m_started = true;
}

quint32 CStopWatch::elapsed() const
{
    if (!m_started)
        return 0;
    return tickOf(m_clock() - m_startedAt);
}

quint32 CStopWatch::tickOf(qint64 milliseconds)
{
    return static_cast<quint32>(static_cast<quint64>(milliseconds));
}
