#include "CIoWarriorThread.h"

#include "CIoWarriorDevice.h"
#include "CRacewayIoEvent.h"

#include <QMutexLocker>

CIoWarriorThread::CIoWarriorThread() : m_device(CIoWarriorDevice::acquire()) { }

CIoWarriorThread::~CIoWarriorThread()
{
    CIoWarriorDevice::release();
}

bool CIoWarriorThread::queueOutput(quint32 word, quint32 mask)
{
    QMutexLocker locker(&m_lock);
    if (!m_takesOutputs)
        return false;
    m_pendingOrder = m_device->nextWordOrder();
    if (!m_outputPending) {
        m_pendingWord = word;
        m_pendingMask = mask;
        m_outputPending = true;
        return true;
    }
    m_pendingWord = (m_pendingWord & ~mask) | (word & mask);
    m_pendingMask |= mask;
    return true;
}

void CIoWarriorThread::pollOnce()
{
    writeOutputs();
    readPins();
}

void CIoWarriorThread::run()
{
    m_stopWatch.start();
    m_passes = 0;
    {
        // A word queued before the run began is kept: the start of a race sets an output right
        // after starting the run.
        QMutexLocker locker(&m_lock);
        m_takesOutputs = true;
    }
    while (!isStopRequested()) {
        // A board that is gone fails every read at once: the loop would spin. One the program
        // cannot read counts as not there.
        if (!m_device->isReadable() && !waitForBoard())
            break;
        ++m_passes;
        writeOutputs();
        // A board that hangs holds each request for the driver's whole timeout: a stop that
        // came meanwhile is not kept waiting for another.
        if (isStopRequested())
            break;
        readPins();
        QThread::usleep(1);
    }
    // An output queued during the last pass still reaches the board, written by the
    // interface as the run has ended; dropped, it would leave a track powered or a light on.
    // One the board held back past the start of the next race is older than that race's words,
    // which the device keeps.
    QMutexLocker locker(&m_lock);
    passPendingOutputToDevice();
    m_takesOutputs = false;
}

bool CIoWarriorThread::waitForBoard()
{
    const bool lost = m_device->isLost();
    if (lost)
        postToReceiver(new CDeviceLinkEvent(CDeviceLinkEvent::Lost, QString()));
    // A board the program cannot read is found again on every look while it stays; the one
    // open as the run began was named as the race started.
    int named = m_device->isUnsupported() ? m_device->productId() : 0;
    while (sleepUntilNextAttempt()) {
        int unreadable = 0;
        if (m_device->reopen(&unreadable)) {
            postToReceiver(new CDeviceLinkEvent(
                lost ? CDeviceLinkEvent::Back : CDeviceLinkEvent::Found, QString()));
            return true;
        }
        if (unreadable == 0 || unreadable == named)
            continue;
        named = unreadable;
        CIoWarriorDevice::logUnsupported(unreadable);
        postToReceiver(new CDeviceLinkEvent(
            QString(), CDeviceLinkEvent::OtherFailure, QString::number(unreadable, 16)));
    }
    return false;
}

// Before the read, so that a written pin reads as the output word has it.
void CIoWarriorThread::writeOutputs()
{
    quint32 word = 0;
    quint32 mask = 0;
    // The window queues outputs: the pass never waits for it.
    if (m_lock.tryLock()) {
        if (m_outputPending) {
            word = m_pendingWord;
            mask = m_pendingMask;
        }
        passPendingOutputToDevice();
        m_lock.unlock();
    }
    m_device->writeWaitingOutput();
    if (m_lastValue)
        m_lastValue = (*m_lastValue & ~mask) | (word & mask);
}

void CIoWarriorThread::readPins()
{
    // A read the board did not answer (or that found it gone) tells nothing of the pins.
    const std::optional<quint32> value = m_device->readAnswer();
    if (!value)
        return;
    if (m_lastValue && *value != *m_lastValue) {
        auto *event = new CRacewayIoEvent;
        event->raw = *value;
        event->time = m_stopWatch.elapsed();
        postToReceiver(event);
    }
    m_lastValue = *value;
}

void CIoWarriorThread::passPendingOutputToDevice()
{
    if (!m_outputPending)
        return;
    m_device->setOutputWord(m_pendingWord, m_pendingOrder);
    m_outputPending = false;
}
