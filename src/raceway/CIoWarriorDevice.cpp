#include "CIoWarriorDevice.h"

#include "DetailLog.h"
#include "IoWarriorReports.h"
#include "SharedInstance.h"

#include <QDebug>

namespace {
SharedInstance<CIoWarriorDevice> &sharedIoWarriorDevice()
{
    static SharedInstance<CIoWarriorDevice> instance;
    return instance;
}

CIoWarriorDevice::KitLoader &kitLoader()
{
    static CIoWarriorDevice::KitLoader loader;
    return loader;
}
} // namespace

CIoWarriorDevice::CIoWarriorDevice()
    : m_kit(kitLoader() ? kitLoader()() : openIoWarriorKit()),
      m_outputWord(IoWarriorReports::AllPinsHigh)
{
    open();
    if (m_handle && m_reportSize == 0)
        logUnsupported(m_productId);
}

CIoWarriorDevice::~CIoWarriorDevice()
{
    if (m_handle)
        m_kit.closeDevice(m_handle);
}

CIoWarriorDevice *CIoWarriorDevice::acquire()
{
    return sharedIoWarriorDevice().acquire();
}

void CIoWarriorDevice::release()
{
    sharedIoWarriorDevice().release();
}

void CIoWarriorDevice::setKitLoader(const KitLoader &loader)
{
    kitLoader() = loader;
}

bool CIoWarriorDevice::isOpen() const
{
    QReadLocker locker(&m_lock);
    return m_handle != nullptr;
}

bool CIoWarriorDevice::isUnsupported() const
{
    QReadLocker locker(&m_lock);
    return m_handle && m_reportSize == 0;
}

bool CIoWarriorDevice::isReadable() const
{
    QReadLocker locker(&m_lock);
    return m_handle && m_reportSize > 0;
}

bool CIoWarriorDevice::isLost() const
{
    QReadLocker locker(&m_lock);
    return m_lost;
}

int CIoWarriorDevice::productId() const
{
    QReadLocker locker(&m_lock);
    return m_productId;
}

// A board that gave no answer must not read as every pin pulled low.
quint32 CIoWarriorDevice::read()
{
    return readAnswer().value_or(IoWarriorReports::AllPinsHigh);
}

// Each read has its own buffers; the request lock keeps the polling thread and the GUI
// thread from taking each other's answers.
std::optional<quint32> CIoWarriorDevice::readAnswer()
{
    QMutexLocker request(&m_requestLock);
    QReadLocker locker(&m_lock);
    const CIoWarriorKit::Handle handle = m_handle;
    if (!handle || m_reportSize == 0)
        return std::nullopt;
    const quint64 opening = m_opening;
    const QByteArray pinRequest = IoWarriorReports::readRequest(m_reportSize);
    QByteArray report(m_reportSize, '\0');
    int received = m_kit.writeReport(
        handle, IoWarriorReports::ReadPipe, pinRequest.constData(), m_reportSize);
    // No answer comes to a request the board did not take.
    if (transferOf(received) == Transfer::Done)
        received
            = m_kit.readReport(handle, IoWarriorReports::ReadPipe, report.data(), m_reportSize);
    switch (transferOf(received)) {
    case Transfer::Done:
        report.truncate(received);
        return IoWarriorReports::inputWord(report);
    case Transfer::Missed:
        return std::nullopt;
    case Transfer::Gone:
        break;
    }
    locker.unlock();
    closeLostBoard(opening);
    return std::nullopt;
}

void CIoWarriorDevice::setOutputWord(quint32 word)
{
    setOutputWord(word, nextWordOrder());
}

void CIoWarriorDevice::setOutputWord(quint32 word, quint64 order)
{
    QMutexLocker locker(&m_wordLock);
    if (order < m_outputWordOrder)
        return;
    m_outputWord = word;
    m_outputWordOrder = order;
    m_outputWaiting = true;
}

quint64 CIoWarriorDevice::nextWordOrder()
{
    QMutexLocker locker(&m_wordLock);
    return ++m_wordsMade;
}

bool CIoWarriorDevice::isOutputWaiting() const
{
    QMutexLocker locker(&m_wordLock);
    return m_outputWaiting;
}

// A report that starts later must not be overtaken by one that started before it with an older
// word: the board would keep that one.
bool CIoWarriorDevice::writeWaitingOutput()
{
    QMutexLocker onItsWay(&m_outputLock);
    // Another thread may have written it meanwhile.
    if (!isOutputWaiting())
        return true;
    QReadLocker locker(&m_lock);
    if (!m_handle) {
        // The board opened next is given the word.
        QMutexLocker word(&m_wordLock);
        m_outputWaiting = false;
        return true;
    }
    const quint64 opening = m_opening;
    const Transfer written = writeOutputReport();
    if (written == Transfer::Gone) {
        locker.unlock();
        onItsWay.unlock();
        closeLostBoard(opening);
    }
    return written != Transfer::Missed;
}

int CIoWarriorDevice::pinCount()
{
    QReadLocker locker(&m_lock);
    return m_handle ? IoWarriorReports::pinCount(m_kit.getProductId(m_handle)) : 0;
}

bool CIoWarriorDevice::reopen(int *unreadableProductId)
{
    QWriteLocker locker(&m_lock);
    // A board plugged in beside one the program cannot read is taken in its place.
    if (m_handle && m_reportSize == 0)
        close();
    if (!m_handle)
        open();
    *unreadableProductId = 0;
    if (m_handle && m_reportSize == 0) {
        *unreadableProductId = m_productId;
        close();
    }
    return m_handle != nullptr;
}

void CIoWarriorDevice::logUnsupported(int productId)
{
    qCWarning(detailLog).noquote()
        << QStringLiteral("CIoWarriorDevice: the IO-Warrior board 0x%1 is not supported; it "
                          "counts as not found, and a board is looked for while a race runs")
               .arg(productId, 0, 16);
}

void CIoWarriorDevice::open()
{
    // A kit that lacks a call is never asked for a board it could not then serve.
    if (m_kit.isComplete())
        m_handle = m_kit.openDevice(m_serialNumber);
    if (!m_handle)
        return;
    ++m_opening;
    m_productId = m_kit.getProductId(m_handle);
    m_reportSize = IoWarriorReports::readReportSize(m_productId);
    // A board the program cannot read takes no output, and is no successor to the board looked
    // for: that one is still looked for by its serial number.
    if (m_reportSize == 0)
        return;
    m_lost = false;
    m_serialNumber = m_kit.getSerialNumber(m_handle);
    // Written by the device's threads: a board that hangs holds the report for the driver's
    // whole timeout, which the window, opening the board as a race starts, never waits for.
    QMutexLocker word(&m_wordLock);
    m_outputWaiting = true;
}

// A word that waits is what the next board opened is given.
void CIoWarriorDevice::close()
{
    m_kit.closeDevice(m_handle);
    m_handle = nullptr;
    m_productId = 0;
    m_reportSize = 0;
    QMutexLocker locker(&m_wordLock);
    m_outputWaiting = false;
}

CIoWarriorDevice::Transfer CIoWarriorDevice::transferOf(int kitResult)
{
    if (kitResult > 0)
        return Transfer::Done;
    return kitResult == 0 ? Transfer::Missed : Transfer::Gone;
}

// A missed report leaves the pins as they were: it is written again until the board takes it.
CIoWarriorDevice::Transfer CIoWarriorDevice::writeOutputReport()
{
    quint32 word = 0;
    {
        QMutexLocker locker(&m_wordLock);
        word = m_outputWord;
    }
    const QByteArray report = IoWarriorReports::outputReport(m_productId, word);
    if (report.isEmpty())
        return Transfer::Done;
    m_kit.setWriteTimeout(m_handle, IoWarriorReports::WriteTimeoutMs);
    const Transfer written = transferOf(m_kit.writeReport(
        m_handle, IoWarriorReports::OutputPipe, report.constData(), report.size()));
    QMutexLocker locker(&m_wordLock);
    // A word set while this one was on its way waits still.
    m_outputWaiting = written == Transfer::Missed || m_outputWord != word;
    return written;
}

void CIoWarriorDevice::closeLostBoard(quint64 opening)
{
    QWriteLocker locker(&m_lock);
    // The other thread may have found it gone first.
    if (!m_handle || m_opening != opening)
        return;
    close();
    m_lost = true;
    qCWarning(detailLog)
        << "CIoWarriorDevice: the IO-Warrior board is gone; it is looked for again while "
           "a race runs";
}
