#pragma once

#include "CPollingThread.h"

class CIoWarriorDevice;

// Between runs of the polling thread: writes the output word the IO-Warrior board missed again,
// every reopen interval until the board takes it, so that the GUI thread never waits for a
// board that hangs. It ends once no word waits; it posts nothing.
class CIoWarriorRetryThread : public CPollingThread
{
public:
    CIoWarriorRetryThread();
    ~CIoWarriorRetryThread() override;

protected:
    void run() override;

private:
    CIoWarriorDevice *m_device;
};
