/*
 * Serial-port handling shared by the device families' links, all in the GUI thread. The port's
 * readyRead calls the subclass's processSerialData, and readReceived, boundReceived and postFrame
 * let a subclass turn buffered bytes into raw events for the receiver. openPort opens the port or
 * starts the reopen timer. A device-gone error closes the port, calls portLost and starts the
 * timer; a later reopen that succeeds calls portOpened and posts Back. Open failures and link
 * changes reach the receiver as events, or are dropped without one.
 */
#include "CSerialLink.h"

#include "CRacewayIoEvent.h"
#include "DataTerminalReady.h"
#include "DetailLog.h"
#include "ReceiveBuffer.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>

CSerialLink::CSerialLink(qint32 baudRate, bool dataTerminalReady, const char *owner)
    : m_baudRate(baudRate), m_dataTerminalReady(dataTerminalReady),
      m_owner(QString::fromLatin1(owner)), m_openFailures(owner)
{
    QObject::connect(&m_port, &QSerialPort::readyRead, this, &CSerialLink::processSerialData);
    QObject::connect(&m_port, &QSerialPort::errorOccurred, this, &CSerialLink::handlePortError);
    // Stays at this interval until setReopenInterval changes it.
    m_reopenTimer.setInterval(CDeviceLinkEvent::ReopenIntervalMs);
    QObject::connect(&m_reopenTimer, &QTimer::timeout, this, &CSerialLink::reopen);
}

CSerialLink::~CSerialLink()
{
    m_port.close();
}

void CSerialLink::setPortName(const QString &name)
{
    // The same name leaves an open port and running reopen attempts alone.
    if (name == m_portName)
        return;
    qDebug() << "COM Port changed from" << m_portName << "to" << name;
    m_portName = name;
    if (m_connected) {
        qDebug() << "calling disconnect()";
        disconnect();
    }
    // Attempts on the old name end even when the port was never connected.
    m_reopenTimer.stop();
    m_openFailures.forget();
}

void CSerialLink::disconnect()
{
    qDebug() << "disconnect() called";
    qDebug() << "close open connection";
    // Stopped first so a pending reopen cannot open the port again right after it is closed.
    m_reopenTimer.stop();
    m_port.close();
    m_connected = false;
}

void CSerialLink::setReceiver(QObject *receiver)
{
    m_receiver = receiver;
}

void CSerialLink::releaseReceiver(QObject *receiver)
{
    if (m_receiver == receiver)
        m_receiver = nullptr;
}

bool CSerialLink::openPort(const char *openedLine)
{
    if (m_connected)
        return true;
    qDebug() << "connect() called";
    if (open()) {
        qDebug() << openedLine;
        return true;
    }
    // A name can only change through the set-up, which connects again.
    if (!m_portName.isEmpty())
        m_reopenTimer.start();
    postToReceiver(m_openFailures.failed(m_port, m_portName, m_reopenTimer.interval()));
    return false;
}

// Logs nothing when the port does not open: it is tried every few seconds.
bool CSerialLink::open()
{
    // Set before each attempt because the name may have changed since the last one.
    m_port.setBaudRate(m_baudRate);
    m_port.setPortName(m_portName);
    if (m_portName.isEmpty() || !m_port.open(QIODevice::ReadWrite))
        return false;
    m_openFailures.forget();
    // A DTR failure is only logged; the port counts as open all the same.
    switchDataTerminalReady(
        m_port, m_dataTerminalReady, qPrintable(m_owner + QStringLiteral("::connect")));
    m_connected = true;
    m_reopenTimer.stop();
    // Called after m_connected is set, so bytes written from portOpened go out.
    portOpened();
    return true;
}

// A port whose device is gone reports the error on every read, as fast as the event loop
// turns: it is closed at once, and the bytes of a message it never finished are dropped.
void CSerialLink::handlePortError(QSerialPort::SerialPortError error)
{
    // Other errors, and any error while closed, leave the port as it is.
    if (!m_connected || !CDeviceLinkEvent::meansDeviceGone(error))
        return;
    qCWarning(detailLog).noquote()
        << m_owner + QStringLiteral(": the device on") << m_portName
        << "is gone (" + m_port.errorString() + "); the port is tried again every"
        << m_reopenTimer.interval() << "ms";
    // disconnect() stops the timer, so it is started again only after this call.
    disconnect();
    portLost();
    // Cleared so the first frame after a reopen does not start with stale bytes.
    m_received.clear();
    m_reopenTimer.start();
    postLinkState(CDeviceLinkEvent::Lost);
}

void CSerialLink::reopen()
{
    // A failed attempt leaves the timer running for the next one.
    if (!open())
        return;
    qDebug().noquote() << m_owner + QStringLiteral(": the device on") << m_portName << "is back";
    postLinkState(CDeviceLinkEvent::Back);
}

void CSerialLink::writeBytes(const QByteArray &bytes)
{
    if (!m_connected)
        return;
    qDebug() << bytes;
    // A short write or failed flush is only logged, never retried.
    if (m_port.write(bytes) != bytes.size())
        qDebug() << "serial->write(s) was not successful";
    if (!m_port.flush())
        qDebug() << "serial->flush() was not successful";
}

QByteArray &CSerialLink::readReceived()
{
    // The caller consumes bytes by changing the returned buffer in place.
    m_received += m_port.readAll();
    return m_received;
}

void CSerialLink::boundReceived(const char *unit)
{
    if (const int dropped = ReceiveBuffer::bound(m_received))
        qDebug() << qPrintable(m_owner + QStringLiteral("::processSerialData: no %1 end within")
                                             .arg(QLatin1String(unit)))
                 << ReceiveBuffer::Limit << "bytes; the oldest" << dropped << "bytes were dropped";
}

bool CSerialLink::postFrame(const QByteArray &frame)
{
    if (!m_receiver)
        return false;
    auto *event = new CRacewayIoEvent;
    // At most TextSize - 1 = 31 bytes are copied into the zeroed text, so it always ends in NUL: a
    // 40-byte frame keeps its first 31 bytes.
    std::memcpy(event->text, frame.constData(),
        static_cast<size_t>(qMin(frame.size(), CRacewayIoEvent::TextSize - 1)));
    QCoreApplication::postEvent(m_receiver, event);
    return true;
}

void CSerialLink::postLinkState(CDeviceLinkEvent::State state)
{
    postToReceiver(new CDeviceLinkEvent(state, m_portName));
}

void CSerialLink::postToReceiver(QEvent *event)
{
    // A deleted receiver leaves the QPointer null, and the event is deleted here.
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, event);
    else
        delete event;
}
