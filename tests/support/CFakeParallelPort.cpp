/*
 * Stands in for the machine's parallel port by installing a port opener that hands out a driver
 * whose read and write go to an in-memory State. The opener and the driver functions each hold a
 * share of State, so driverLifetime's weak pointer expires only once all of them are gone. For
 * HeldOpen the driver is also set on the access instance at once, and the destructor calls release
 * on it.
 */
#include "CFakeParallelPort.h"

#include "CParallelPortAccess.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QWaitCondition>

struct CFakeParallelPort::State
{
    mutable QMutex mutex;
    QWaitCondition changed;
    QHash<quint16, qint16> registers;
    QList<QPair<quint16, qint16>> writes;
    int opens = 0;
    bool readsBlocked = false;
    bool readerBlocked = false;

    qint16 read(quint16 address)
    {
        QMutexLocker locker(&mutex);
        // A blocked read marks itself as the waiting reader and wakes waitForBlockedReader before
        // it sleeps. It loops until unblockReads clears the flag.
        while (readsBlocked) {
            readerBlocked = true;
            changed.wakeAll();
            changed.wait(&mutex);
        }
        readerBlocked = false;
        return registers.value(address, 0);
    }

    void write(quint16 address, qint16 value)
    {
        QMutexLocker locker(&mutex);
        writes.append(qMakePair(address, value));
    }
};

CFakeParallelPort::CFakeParallelPort(Port port) : m_state(std::make_shared<State>())
{
    const std::shared_ptr<State> state = m_state;
    CParallelPortDriver driver;
    if (port != Port::Missing) {
        // For Missing the driver keeps empty functions, and the program gets exactly that on
        // opening.
        driver.read = [state](quint16 address) { return state->read(address); };
        driver.write = [state](quint16 address, qint16 value) { state->write(address, value); };
    }
    CParallelPortAccess::setPortOpener([state, driver]() {
        QMutexLocker locker(&state->mutex);
        ++state->opens;
        return driver;
    });
    if (port == Port::HeldOpen) {
        m_access = CParallelPortAccess::instance();
        // A port some other part opened before the fake came keeps its driver otherwise.
        m_access->setDriver(driver);
    }
}

CFakeParallelPort::~CFakeParallelPort()
{
    // Frees a reader stuck in read before the opener is cleared, so no thread stays parked on
    // State.
    unblockReads();
    CParallelPortAccess::setPortOpener({});
    if (m_access)
        CParallelPortAccess::release();
}

int CFakeParallelPort::opens() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->opens;
}

void CFakeParallelPort::setRegister(quint16 address, qint16 value)
{
    QMutexLocker locker(&m_state->mutex);
    m_state->registers.insert(address, value);
}

QList<QPair<quint16, qint16>> CFakeParallelPort::writes() const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->writes;
}

void CFakeParallelPort::blockReads()
{
    QMutexLocker locker(&m_state->mutex);
    m_state->readsBlocked = true;
}

void CFakeParallelPort::unblockReads()
{
    QMutexLocker locker(&m_state->mutex);
    m_state->readsBlocked = false;
    m_state->changed.wakeAll();
}

bool CFakeParallelPort::waitForBlockedReader(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_state->mutex);
    while (!m_state->readerBlocked) {
        // On timeout it still reports whether a reader got blocked in the meantime.
        if (!m_state->changed.wait(&m_state->mutex, deadline))
            return m_state->readerBlocked;
    }
    return true;
}

std::weak_ptr<void> CFakeParallelPort::driverLifetime() const
{
    return m_state;
}
