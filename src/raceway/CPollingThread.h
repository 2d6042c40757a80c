#pragma once

#include "CDeviceLinkEvent.h"

#include <QMutex>
#include <QThread>

#include <atomic>

class QEvent;

// Base of the threads that poll a device and post every change to an object in the GUI
// thread. The GUI thread sets the receiver and starts and stops the thread; the thread only
// reads the stop flag and posts events.
class CPollingThread : public QThread
{
public:
    // Long enough for any pass of a polling loop, short enough not to hang the program.
    static constexpr int StopTimeoutMs = 3000;

    explicit CPollingThread(QObject *parent = nullptr);

    void setReceiver(QObject *receiver);
    // Clears the receiver when it is this one, for an owner that goes while another object
    // may have taken the thread over.
    void releaseReceiver(QObject *receiver);
    // The stop flag is cleared here rather than in run, so that a stop that comes before the
    // new thread gets to run is not lost.
    void startPolling();
    // Only asks: the loop ends after its current pass.
    void stop();
    // Started and not asked to stop; a thread that was asked may still be in its last pass.
    bool isPolling() const { return isRunning() && !isStopRequested(); }
    // How often a device that is gone, or never opened, is tried again.
    void setReopenInterval(int milliseconds) { m_reopenIntervalMs = milliseconds; }

    // How every owner ends a polling thread: a running thread must never be deleted. One that
    // does not end within the timeout is logged, cut off from its receiver and left to
    // delete itself once it ends.
    static void stopAndDelete(
        CPollingThread *thread, const char *owner, int timeoutMs = StopTimeoutMs);
    // As stopAndDelete, but without waiting: for a thread whose device may hold a call for as
    // long as its driver lets it, which the window must not wait for. The thread must hold what
    // it uses until it ends.
    static void stopAndRelease(CPollingThread *thread);

protected:
    bool isStopRequested() const { return m_stopRequested.load(); }
    // Sleeps one reopen interval, waking early for a stop; true when no stop came.
    bool sleepUntilNextAttempt();
    int reopenIntervalMs() const { return m_reopenIntervalMs.load(); }
    // Without a receiver the event is dropped.
    void postToReceiver(QEvent *event);

private:
    // How long the program's end waits for a thread still in a device call: longer than any
    // driver lets a call take.
    static constexpr int EndOfProgramTimeoutMs = 10000;

    // A stopped thread, cut off from its receiver, deletes itself once it ends.
    static void deleteOnceEnded(CPollingThread *thread);

    std::atomic<bool> m_stopRequested { true };
    std::atomic<int> m_reopenIntervalMs { CDeviceLinkEvent::ReopenIntervalMs };
    // Held while posting, so that once setReceiver returns nothing more reaches the old
    // receiver and its owner may delete it.
    QMutex m_receiverMutex;
    QObject *m_receiver = nullptr;
};
