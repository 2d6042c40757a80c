/*
 * Polls the shared parallel-port access and posts a CRacewayIoEvent whenever the input differs
 * from the previous read. The event carries the raw value and the stopwatch time since run began.
 * The access is taken at construction and released in the destructor.
 */
#include "CPortThread.h"

#include "CParallelPortAccess.h"
#include "CRacewayIoEvent.h"
#include "CStopWatch.h"

CPortThread::CPortThread()
    : m_access(CParallelPortAccess::instance()), m_lastValue(m_access->readInput())
{ }

CPortThread::~CPortThread()
{
    CParallelPortAccess::release();
}

void CPortThread::setBaseAddress(int address)
{
    m_access->setBaseAddress(address);
}

void CPortThread::setInputOffset(int offset)
{
    m_access->setInputOffset(offset);
}

void CPortThread::setOutputOffset(int offset)
{
    m_access->setOutputOffset(offset);
}

void CPortThread::run()
{
    CStopWatch stopWatch;
    stopWatch.start();
    while (!isStopRequested()) {
        const int value = m_access->readInput();
        if (value != m_lastValue) {
            auto *event = new CRacewayIoEvent;
            event->raw = static_cast<quint32>(value);
            event->time = stopWatch.elapsed();
            postToReceiver(event);
        }
        m_lastValue = value;
        // A stop is seen at most one pass late.
        QThread::usleep(1);
    }
}
