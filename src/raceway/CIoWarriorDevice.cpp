#include "CIoWarriorDevice.h"

#include "IoWarriorReports.h"
#include "SharedInstance.h"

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
    : m_kit(kitLoader() ? kitLoader()() : openIoWarriorKit())
{
    // A kit that lacks a call is never asked for a board it could not then serve.
    if (m_kit.isComplete())
        m_handle = m_kit.openDevice();
    if (m_handle) {
        m_productId = m_kit.getProductId(m_handle);
        m_reportSize = IoWarriorReports::readReportSize(m_productId);
    }
    write(IoWarriorReports::AllPinsHigh);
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

// Each read has its own buffers: the polling thread and the GUI thread may read at once.
quint32 CIoWarriorDevice::read()
{
    if (!m_handle || m_reportSize == 0)
        return IoWarriorReports::AllPinsHigh;
    const QByteArray request = IoWarriorReports::readRequest(m_reportSize);
    m_kit.writeReport(m_handle, IoWarriorReports::ReadPipe, request.constData(), m_reportSize);
    QByteArray report(m_reportSize, '\0');
    const int received
        = m_kit.readReport(m_handle, IoWarriorReports::ReadPipe, report.data(), m_reportSize);
    // A board that gave no answer must not read as every pin pulled low.
    report.truncate(qMax(received, 0));
    return IoWarriorReports::inputWord(report);
}

void CIoWarriorDevice::write(quint32 word)
{
    const QByteArray report = IoWarriorReports::outputReport(m_productId, word);
    if (!m_handle || report.isEmpty())
        return;
    m_kit.setWriteTimeout(m_handle, IoWarriorReports::WriteTimeoutMs);
    m_kit.writeReport(m_handle, IoWarriorReports::OutputPipe, report.constData(), report.size());
}

int CIoWarriorDevice::pinCount()
{
    return m_handle ? IoWarriorReports::pinCount(m_kit.getProductId(m_handle)) : 0;
}
