/*
 * Drives the serial link to the Control Unit as one shared object. connectToPort must come first:
 * it creates the port and clears both byte buffers. After that, the polling thread enqueues
 * commands, calls send to push them out, and calls receive to pull one checksummed frame at a time
 * into the current answer. Partial writes and unfinished frames stay buffered between calls, and
 * disconnectFromPort deletes the port and clears the connected flag that isDeviceGone relies on.
 */
#include "CCarreraCu.h"

#include "ReceiveBuffer.h"
#include "SharedInstance.h"

#include <QDebug>
#include <QSerialPort>

namespace {
SharedInstance<CCarreraCu> &sharedCarreraCu()
{
    // A function-local static, created on first use, so that every caller shares the same holder.
    static SharedInstance<CCarreraCu> instance;
    return instance;
}
} // namespace

CCarreraCu::CCarreraCu() = default;

CCarreraCu::~CCarreraCu()
{
    disconnectFromPort();
}

CCarreraCu *CCarreraCu::getInstance()
{
    return sharedCarreraCu().acquire();
}

void CCarreraCu::releaseInstance()
{
    sharedCarreraCu().release();
}

bool CCarreraCu::connectToPort(const QString &portName)
{
    // Any earlier port is replaced, so calling connect again does not leak it.
    delete m_port;
    m_portName = portName;
    m_port = new QSerialPort(portName);
    m_port->setBaudRate(BaudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    // Whatever a run before this one left half sent or half received belongs to no answer.
    m_transmit.clear();
    m_received.clear();
    // An empty name counts as a failed connect without trying to open anything. The port object is
    // kept either way, so openFailure can read its error.
    m_connected = !portName.isEmpty() && m_port->open(QIODevice::ReadWrite);
    if (m_connected) {
        // A successful open resets the failure report, so the next failure is logged again.
        m_openFailures.forget();
        qDebug() << "Successfully connected to ControlUnit on COM Port" << m_port->portName();
    }
    return m_connected;
}

CDeviceLinkEvent *CCarreraCu::openFailure(int reopenIntervalMs)
{
    // This dereferences the port from the last connectToPort, so it must come after a connect and
    // before a disconnect.
    return m_openFailures.failed(*m_port, m_portName, reopenIntervalMs);
}

void CCarreraCu::disconnectFromPort()
{
    if (m_port) {
        m_port->close();
        delete m_port;
        m_port = nullptr;
    }
    // Clearing the flag also stops isDeviceGone from reading a port that no longer exists.
    m_connected = false;
    qDebug() << "ControlUnit disconnected";
}

void CCarreraCu::enqueueCommand(const QString &command)
{
    m_transmit += command.toUtf8();
}

bool CCarreraCu::send()
{
    if (m_transmit.isEmpty() || !m_port)
        return false;
    const qint64 accepted = m_port->write(m_transmit);
    if (accepted > 0)
        m_transmit.remove(0, static_cast<int>(accepted));
    // The wait is bounded by WaitMs, and a timeout is only logged. Success is judged by the bytes
    // the port accepted.
    if (!m_port->waitForBytesWritten(WaitMs))
        qDebug() << "CCarreraCu::send: bytes not written within" << WaitMs
                 << "ms:" << m_port->errorString();
    return accepted > 0 && m_transmit.isEmpty();
}

bool CCarreraCu::receive()
{
    if (!m_port)
        return false;
    if (!m_received.contains(CCarreraCuFrame::EndCharacter))
        m_port->waitForReadyRead(WaitMs);
    m_received += m_port->readAll();
    // A device that never sends '$' (another device on the port, a wrong baud rate) would
    // otherwise fill the memory.
    if (const int dropped = ReceiveBuffer::bound(m_received))
        qDebug() << "CCarreraCu::receive: no frame end within" << ReceiveBuffer::Limit
                 << "bytes; the oldest" << dropped << "bytes were dropped";
    // Without a '$', takeFrame returns an empty frame, which fails the checksum test, so receive
    // returns false and the bytes stay buffered.
    const CCarreraCuFrame frame = CCarreraCuFrame::takeFrame(m_received);
    if (!frame.isChecksumValid())
        return false;
    // A failed frame leaves the previous answer in place.
    m_answer = frame;
    return true;
}

QString CCarreraCu::getAnswer() const
{
    return m_answer.text();
}

bool CCarreraCu::isDeviceGone() const
{
    // The connected flag guards the dereference, since it is only true while a port exists.
    return m_connected && CDeviceLinkEvent::meansDeviceGone(m_port->error());
}
