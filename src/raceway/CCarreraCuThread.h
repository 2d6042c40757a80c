#pragma once

#include "CPollingThread.h"

#include <QMutex>
#include <QString>
#include <QStringList>

class CCarreraCu;
template<typename T> class SharedInstance;

// Polls the Control Unit, one thread per process: it connects the link when a run begins,
// sends a poll whenever nothing else is waiting (a queued command goes out in place of one
// poll), and posts every answer that differs from the one before as a CCarreraCuEvent. A port
// that does not open and a unit that goes away during a run are reported, and the port is
// tried again until it opens.
class CCarreraCuThread : public CPollingThread
{
public:
    static CCarreraCuThread *getInstance();
    // The last release stops a running thread and waits for it (bounded) before it goes.
    static void releaseInstance();

    static QString pollCommand();
    static QString pauseCommand();
    static QString resumeCommand();

    // Used by the next run.
    void setPortName(const QString &portName);
    // Starts a run unless one is going on; a run that was asked to stop is waited for
    // (bounded) and a new one started, so that a start right after a stop is not lost.
    // True when a run was started.
    bool startRun();
    void queuePause();
    void queueResume();

protected:
    void run() override;

private:
    friend class SharedInstance<CCarreraCuThread>;
    CCarreraCuThread();
    ~CCarreraCuThread() override;

    // Tries the port every reopen interval until it opens (posting its return: true) or the
    // run is stopped.
    bool reopen(const QString &name);
    QString takeNextCommand();
    QString portName();
    void queueCommand(const QString &command);

    CCarreraCu *m_link;
    // Guards the port name and the command queue, which the GUI thread fills.
    QMutex m_lock;
    QString m_portName;
    QStringList m_commands;
};
