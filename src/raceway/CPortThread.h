#pragma once

#include "CPollingThread.h"

class CParallelPortAccess;

// Watches the parallel port's input register and posts every change as a raw event, time
// stamped from the start of the run.
class CPortThread : public CPollingThread
{
public:
    CPortThread();
    ~CPortThread() override;

    // The addresses are those of the shared port access, which every parallel-port user sees.
    void setBaseAddress(int address);
    void setInputOffset(int offset);
    void setOutputOffset(int offset);

protected:
    void run() override;

private:
    CParallelPortAccess *m_access;
    // Read once at construction: the first pass reports only what moved since then.
    int m_lastValue;
};
