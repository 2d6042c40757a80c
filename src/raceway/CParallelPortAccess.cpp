/*
 * Keeps one CParallelPortAccess for the process in a mutex-guarded registry. instance() opens the
 * port through the installed opener, or the kernel device, on the first reference and counts every
 * later one; release() deletes the object when the count reaches zero. Register reads and writes
 * go through the driver's functions at the base address plus the input or output offset. All of
 * this runs under the object's own lock, so address changes from the GUI and reads from polling
 * never interleave.
 */
#include "CParallelPortAccess.h"

#include "DetailLog.h"

#include <QDebug>
#include <QMutexLocker>

namespace {
// Only instance() and release() touch this; the polling threads hold their own reference
// to the access object and never reach the registry.
struct AccessRegistry
{
    QMutex mutex;
    CParallelPortAccess *instance = nullptr;
    int references = 0;
    // Empty means the kernel device opened by openPpdevDriver.
    CParallelPortAccess::PortOpener opener;
    // Machines without a parallel port would otherwise log the same line for every
    // parallel-port interface built.
    bool missingPortReported = false;
};

AccessRegistry &registry()
{
    static AccessRegistry shared;
    return shared;
}

// Warns only when read or write is missing; a complete driver logs nothing.
void reportMissingFunctions(const CParallelPortDriver &driver, const char *where)
{
    if (!driver.isComplete())
        qCWarning(detailLog,
            "%s: no parallel-port driver to read or write; inputs read as idle and "
            "outputs are dropped",
            where);
}

// Unsigned, so that any stored address and offset wrap into the 16-bit I/O space instead of
// overflowing.
quint16 registerAddress(int baseAddress, int offset)
{
    // For example, base 0x378 with offset -1 gives 0x377, and base 0xFFFF with offset 1 wraps to
    // 0.
    return static_cast<quint16>(static_cast<quint32>(baseAddress) + static_cast<quint32>(offset));
}
} // namespace

CParallelPortAccess::CParallelPortAccess(const CParallelPortDriver &driver) : m_driver(driver) { }

CParallelPortAccess *CParallelPortAccess::instance()
{
    AccessRegistry &shared = registry();
    QMutexLocker locker(&shared.mutex);
    if (!shared.instance) {
        const CParallelPortDriver driver = shared.opener ? shared.opener() : openPpdevDriver();
        // Reported at the first opening only; a port reopened after a full release stays quiet.
        if (!shared.missingPortReported) {
            reportMissingFunctions(driver, "CParallelPortAccess::instance");
            shared.missingPortReported = true;
        }
        shared.instance = new CParallelPortAccess(driver);
    }
    ++shared.references;
    return shared.instance;
}

void CParallelPortAccess::release()
{
    AccessRegistry &shared = registry();
    QMutexLocker locker(&shared.mutex);
    // An unmatched release leaves the count at zero instead of going negative; deleting the null
    // instance then does nothing.
    if (shared.references > 0)
        --shared.references;
    if (shared.references == 0) {
        delete shared.instance;
        shared.instance = nullptr;
    }
}

void CParallelPortAccess::setPortOpener(const PortOpener &opener)
{
    AccessRegistry &shared = registry();
    QMutexLocker locker(&shared.mutex);
    shared.opener = opener;
}

bool CParallelPortAccess::isPortAvailable()
{
    // Takes a reference of its own, so a port no one holds is opened for this question and closed
    // again at the release.
    CParallelPortAccess *access = instance();
    bool available = false;
    {
        QMutexLocker locker(&access->m_mutex);
        available = access->m_driver.isComplete();
    }
    release();
    return available;
}

int CParallelPortAccess::readInput()
{
    QMutexLocker locker(&m_mutex);
    // Without a read function the idle word comes back, so no sensor ever reports.
    if (!m_driver.read)
        return IdleInputWord;
    // The 16-bit result is sign-extended as it widens to int.
    return m_driver.read(registerAddress(m_baseAddress, m_inputOffset));
}

void CParallelPortAccess::writeOutput(int value)
{
    QMutexLocker locker(&m_mutex);
    // The cast to qint16 keeps only the low 16 bits of the value.
    if (m_driver.write)
        m_driver.write(registerAddress(m_baseAddress, m_outputOffset), static_cast<qint16>(value));
}

void CParallelPortAccess::setBaseAddress(int address)
{
    QMutexLocker locker(&m_mutex);
    m_baseAddress = address;
}

void CParallelPortAccess::setInputOffset(int offset)
{
    QMutexLocker locker(&m_mutex);
    m_inputOffset = offset;
}

void CParallelPortAccess::setOutputOffset(int offset)
{
    QMutexLocker locker(&m_mutex);
    m_outputOffset = offset;
}

void CParallelPortAccess::setDriver(const CParallelPortDriver &driver)
{
    // Warns at every call, before taking the lock, unlike the once-only report at opening.
    reportMissingFunctions(driver, "CParallelPortAccess::setDriver");
    QMutexLocker locker(&m_mutex);
    m_driver = driver;
}
