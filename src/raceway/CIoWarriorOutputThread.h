#pragma once

#include "CPollingThread.h"

class CIoWarriorDevice;

// Between runs of the polling thread: writes the output word the interface set, so that the
// window never waits for the IO-Warrior board, and once the board missed it, again every reopen
// interval until the board takes it. It ends once no word waits; it posts nothing.
class CIoWarriorOutputThread : public CPollingThread
{
public:
    CIoWarriorOutputThread();
    ~CIoWarriorOutputThread() override;

protected:
    void run() override;

private:
    CIoWarriorDevice *m_device;
};
