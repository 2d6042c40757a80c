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
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // It may have ended between the wait and the connection, and then no signal comes.
    if (thread->isFinished())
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
