#include "CIoWarriorOutputThread.h"

#include "CIoWarriorDevice.h"

// The device is its own, as the polling thread's is: a thread that is still in a request the
// board hangs in is left to delete itself, after its interface has gone.
CIoWarriorOutputThread::CIoWarriorOutputThread() : m_device(CIoWarriorDevice::acquire()) { }

CIoWarriorOutputThread::~CIoWarriorOutputThread()
{
    CIoWarriorDevice::release();
}

void CIoWarriorOutputThread::run()
{
    while (!isStopRequested() && m_device->isOutputWaiting()) {
        if (!m_device->writeWaitingOutput() && !sleepUntilNextAttempt())
            return;
    }
}
