#include "CStopWatch.h"

void CStopWatch::start()
{
    m_timer.start();
}

quint32 CStopWatch::elapsed() const
{
    if (!m_timer.isValid())
        return 0;
    return tickOf(m_timer.elapsed());
}

quint32 CStopWatch::tickOf(qint64 milliseconds)
{
    return static_cast<quint32>(static_cast<quint64>(milliseconds));
}
