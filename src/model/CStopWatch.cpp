#include "CStopWatch.h"

namespace {
constexpr qint64 kMillisecondsPerDay = 24LL * 60 * 60 * 1000;
}

void CStopWatch::start()
{
    m_timer.start();
}

int CStopWatch::elapsed() const
{
    if (!m_timer.isValid())
        return 0;
    return wrapToDay(m_timer.elapsed());
}

int CStopWatch::wrapToDay(qint64 milliseconds)
{
    return static_cast<int>(milliseconds % kMillisecondsPerDay);
}
