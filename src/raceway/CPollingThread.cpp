#include "CPollingThread.h"

#include "DetailLog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEvent>
#include <QMutexLocker>

CPollingThread::CPollingThread(QObject *parent) : QThread(parent) { }

void CPollingThread::setReceiver(QObject *receiver)
{
    QMutexLocker locker(&m_receiverMutex);
    m_receiver = receiver;
}

void CPollingThread::releaseReceiver(QObject *receiver)
{
    QMutexLocker locker(&m_receiverMutex);
    if (m_receiver == receiver)
        m_receiver = nullptr;
}

void CPollingThread::startPolling()
{
    m_stopRequested = false;
    start(QThread::TimeCriticalPriority);
}

void CPollingThread::stop()
{
    m_stopRequested = true;
}

bool CPollingThread::sleepUntilNextAttempt()
{
    // A stop is still answered within this time.
    constexpr qint64 kStopCheckMs = 20;
    const QDeadlineTimer next(m_reopenIntervalMs.load());
    while (!isStopRequested() && !next.hasExpired())
        QThread::msleep(static_cast<unsigned long>(qMin(kStopCheckMs, next.remainingTime())));
    return !isStopRequested();
}

void CPollingThread::stopAndDelete(CPollingThread *thread, const char *owner, int timeoutMs)
{
    thread->setReceiver(nullptr);
    thread->stop();
    if (thread->wait(timeoutMs)) {
        delete thread;
        return;
    }
    qCWarning(detailLog,
        "%s: polling thread did not end within %d ms; it is left to delete itself when it "
        "ends",
        owner, timeoutMs);
    deleteOnceEnded(thread);
}

void CPollingThread::stopAndRelease(CPollingThread *thread)
{
    thread->setReceiver(nullptr);
    thread->stop();
    deleteOnceEnded(thread);
}

// The end of the program waits for it at the latest: a thread still running as the program's
// statics go would outlive what it uses, and one that ended unseen would be leaked.
void CPollingThread::deleteOnceEnded(CPollingThread *thread)
{
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (const QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QObject::destroyed, thread, [thread] {
            if (thread->wait(EndOfProgramTimeoutMs))
                delete thread;
        });
    // It may have ended before the connection, or never started, and then no signal comes.
    if (!thread->isRunning())
        delete thread;
}

void CPollingThread::postToReceiver(QEvent *event)
{
    QMutexLocker locker(&m_receiverMutex);
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, event);
    else
        delete event;
}
