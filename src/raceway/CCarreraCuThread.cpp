/*
 * Implements the process-wide Control Unit poller. It is a shared instance, created on the first
 * getInstance and stopped and deleted on the last release, and it holds the serial link for its
 * whole life. run opens the port, then loops between reading an answer and sending the next
 * command. takeNextCommand yields a queued pause or resume, or else a poll. Other threads write
 * the port name and the command queue under m_lock, and run reads them through the locked
 * accessors.
 */
#include "CCarreraCuThread.h"

#include "CCarreraCu.h"
#include "CCarreraCuEvent.h"
#include "DetailLog.h"
#include "SharedInstance.h"

#include <QDebug>
#include <QMutexLocker>

namespace {
constexpr quint8 kResumeParameter = 1;
constexpr quint8 kPauseParameter = 2;

SharedInstance<CCarreraCuThread> &sharedCarreraCuThread()
{
    // The deleter stops a running thread and waits for it before deleting it, so that run never
    // outlives the object.
    static SharedInstance<CCarreraCuThread> instance([](CCarreraCuThread *thread) {
        CPollingThread::stopAndDelete(thread, "CCarreraCuThread::releaseInstance");
    });
    return instance;
}
} // namespace

// The link is acquired with the thread and released in its destructor, so it lives exactly as long
// as the thread.
CCarreraCuThread::CCarreraCuThread() : m_link(CCarreraCu::getInstance()) { }

CCarreraCuThread::~CCarreraCuThread()
{
    CCarreraCu::releaseInstance();
}

CCarreraCuThread *CCarreraCuThread::getInstance()
{
    return sharedCarreraCuThread().acquire();
}

void CCarreraCuThread::releaseInstance()
{
    sharedCarreraCuThread().release();
}

QString CCarreraCuThread::pollCommand()
{
    // The poll is the two characters '"' and '?', with no checksum or end character.
    return QStringLiteral("\"?");
}

QString CCarreraCuThread::pauseCommand()
{
    // Worked example: parameter 2 gives '"', 'T', '2', then the checksum of 'T' (nibble 4) plus
    // '2' (nibble 2), which is '6', then '$'.
    return QString::fromLatin1(CCarreraCuFrame::parameterCommand('T', kPauseParameter));
}

QString CCarreraCuThread::resumeCommand()
{
    return QString::fromLatin1(CCarreraCuFrame::parameterCommand('T', kResumeParameter));
}

void CCarreraCuThread::setPortName(const QString &portName)
{
    QMutexLocker locker(&m_lock);
    m_portName = portName;
}

bool CCarreraCuThread::startRun()
{
    // A run already going that has not been asked to stop is left alone and reported as not
    // started.
    if (isRunning()) {
        if (!isStopRequested())
            return false;
        wait(StopTimeoutMs);
    }
    startPolling();
    return true;
}

void CCarreraCuThread::queuePause()
{
    queueCommand(pauseCommand());
}

void CCarreraCuThread::queueResume()
{
    queueCommand(resumeCommand());
}

void CCarreraCuThread::run()
{
    const QString name = portName();
    if (!m_link->connectToPort(name)) {
        // The failure is posted once here. An empty name stops the run at once, because retrying
        // could never open it.
        postToReceiver(m_link->openFailure(reopenIntervalMs()));
        // A name comes only with the next run.
        if (name.isEmpty() || !reopen(name)) {
            m_link->disconnectFromPort();
            return;
        }
    }
    // Starts empty, so the first answer that is not empty is always posted.
    QString lastAnswer;
    // The first poll is handed to the link before the loop, so the first pass has something to
    // send.
    m_link->enqueueCommand(pollCommand());
    while (!isStopRequested()) {
        // A port whose unit is gone fails every read and write at once: the loop would spin.
        if (m_link->isDeviceGone()) {
            qCWarning(detailLog) << "CCarreraCuThread: the Control Unit on" << name
                                 << "is gone; the port is tried again every" << reopenIntervalMs()
                                 << "ms";
            postToReceiver(new CDeviceLinkEvent(CDeviceLinkEvent::Lost, name));
            m_link->disconnectFromPort();
            if (!reopen(name))
                break;
            m_link->enqueueCommand(pollCommand());
            continue;
        }
        if (m_link->receive()) {
            const QString answer = m_link->getAnswer();
            // Repeats are suppressed: the same status answered twice in a row posts one event.
            if (answer != lastAnswer) {
                auto *event = new CCarreraCuEvent;
                event->text = answer;
                postToReceiver(event);
            }
            lastAnswer = answer;
        } else if (!m_link->send()) {
            m_link->enqueueCommand(takeNextCommand());
            m_link->send();
        }
        // A minimal sleep each pass, so the loop yields between link operations.
        QThread::usleep(1);
    }
    m_link->disconnectFromPort();
}

bool CCarreraCuThread::reopen(const QString &name)
{
    // sleepUntilNextAttempt returning false ends the retries, and reopen then reports failure.
    while (sleepUntilNextAttempt()) {
        if (m_link->connectToPort(name)) {
            postToReceiver(new CDeviceLinkEvent(CDeviceLinkEvent::Back, name));
            return true;
        }
    }
    return false;
}

QString CCarreraCuThread::takeNextCommand()
{
    QMutexLocker locker(&m_lock);
    // Queued commands go out first in, first out, and each one replaces a single poll.
    return m_commands.isEmpty() ? pollCommand() : m_commands.takeFirst();
}

QString CCarreraCuThread::portName()
{
    QMutexLocker locker(&m_lock);
    return m_portName;
}

void CCarreraCuThread::queueCommand(const QString &command)
{
    QMutexLocker locker(&m_lock);
    m_commands.append(command);
}
