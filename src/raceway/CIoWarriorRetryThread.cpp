#include "CIoWarriorRetryThread.h"

#include "CIoWarriorDevice.h"

// The device is its own, as the polling thread's is: a thread that does not end in time is left
// to delete itself, after its interface has gone.
CIoWarriorRetryThread::CIoWarriorRetryThread() : m_device(CIoWarriorDevice::acquire()) { }

CIoWarriorRetryThread::~CIoWarriorRetryThread()
{
    CIoWarriorDevice::release();
}

void CIoWarriorRetryThread::run()
{
    while (m_device->isOutputMissed() && sleepUntilNextAttempt())
        m_device->retryMissedOutput();
}
