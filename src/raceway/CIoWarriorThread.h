#pragma once

#include "CPollingThread.h"
#include "CStopWatch.h"

#include <QMutex>

#include <atomic>
#include <optional>

class CIoWarriorDevice;

// Polls the IO-Warrior board: posts every change of its pins since its first reading as a raw
// event, time stamped from the start of the run, and writes the output word the GUI thread
// queued (again, while the board misses it). Written pins read back as written, so the bits it
// wrote itself post no event. A board that is gone, or was not there when the run began, is
// looked for every reopen interval until it is there (a board that went away is reported as lost
// first); the thread sleeps meanwhile. A board whose pins the program cannot read counts as not
// there: one found is named once by an Unopened link event whose detail is its product id in hex.
class CIoWarriorThread : public CPollingThread
{
public:
    CIoWarriorThread();
    ~CIoWarriorThread() override;

    // Called in the GUI thread while the thread runs: the word waits for the next pass,
    // merged under the mask with a word that waits already, and reaches the device in the
    // order it was queued in among the words set on it. Every word, 0 included, is written.
    // False once the run has handed its outputs over: the caller hands the word to the device
    // itself.
    bool queueOutput(quint32 word, quint32 mask);
    // One pass of the loop, for callers that poll in a thread of their own while this
    // thread does not run.
    void pollOnce();
    // The passes the loop made since the run began; while it looks for the board it makes
    // none.
    int passes() const { return m_passes; }

protected:
    void run() override;

private:
    void writeOutputs();
    void readPins();
    // With the lock held.
    void passPendingOutputToDevice();
    // Posts the loss of a board that went away, then looks for the board until it is there
    // (posting that: true) or the run is stopped.
    bool waitForBoard();

    CIoWarriorDevice *m_device;
    CStopWatch m_stopWatch;
    std::atomic<int> m_passes { 0 };
    // None before the first reading, which is news to no one: taken by the thread, never by
    // the window, for a board that hangs holds the request for the driver's whole timeout.
    std::optional<quint32> m_lastValue;
    // Guards the waiting output, which the GUI thread fills; the pass never waits for it.
    QMutex m_lock;
    bool m_takesOutputs = true;
    bool m_outputPending = false;
    quint32 m_pendingWord = 0;
    quint32 m_pendingMask = 0;
    quint64 m_pendingOrder = 0;
};
