#include "CLtAt2560.h"

#include "CRacewayIoEvent.h"
#include "LtAt2560Protocol.h"
#include "ReceiveBuffer.h"
#include "SharedInstance.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>

namespace {
static_assert(LtAt2560Protocol::MaxFrameLength < CRacewayIoEvent::TextSize,
    "a frame and its NUL fit the raw event's text");

SharedInstance<CLtAt2560> &shared()
{
    static SharedInstance<CLtAt2560> instance;
    return instance;
}
} // namespace

CLtAt2560::CLtAt2560()
{
    QObject::connect(&m_port, &QSerialPort::readyRead, this, &CLtAt2560::processSerialData);
}

CLtAt2560::~CLtAt2560()
{
    m_port.close();
}

CLtAt2560 *CLtAt2560::getInstance()
{
    return shared().acquire();
}

void CLtAt2560::releaseInstance()
{
    shared().release();
}

bool CLtAt2560::connect()
{
    if (m_connected)
        return true;
    qDebug() << "connect() called";
    m_port.setBaudRate(BaudRate);
    m_port.setPortName(m_portName);
    if (m_port.open(QIODevice::ReadWrite)) {
        // Pseudo-terminals and some adapters have no DTR line; the box is still reachable.
        if (!m_port.setDataTerminalReady(true)) {
            qDebug() << "CLtAt2560::connect: DTR cannot be set on" << m_portName << ":"
                     << m_port.errorString();
            m_port.clearError();
        }
        m_connected = true;
        qDebug() << "serial->open() in connect() was successful";
    }
    return m_connected;
}

void CLtAt2560::disconnect()
{
    qDebug() << "disconnect() called";
    qDebug() << "close open connection";
    m_port.close();
    m_connected = false;
}

bool CLtAt2560::reconnect()
{
    disconnect();
    return connect();
}

void CLtAt2560::setPort(const QString &name)
{
    if (name == m_portName)
        return;
    qDebug() << "COM Port changed from" << m_portName << "to" << name;
    m_portName = name;
    if (m_connected) {
        qDebug() << "calling disconnect()";
        disconnect();
    }
}

bool CLtAt2560::connectToPort(const QString &name)
{
    qDebug() << "connect(port) called for " << name;
    setPort(name);
    return connect();
}

void CLtAt2560::setReceiver(QObject *receiver)
{
    m_receiver = receiver;
}

void CLtAt2560::releaseReceiver(QObject *receiver)
{
    if (m_receiver == receiver)
        m_receiver = nullptr;
}

void CLtAt2560::write(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (!m_connected)
        return;
    qDebug() << text;
    if (m_port.write(bytes) != bytes.size())
        qDebug() << "serial->write(s) was not successful";
    if (!m_port.flush())
        qDebug() << "serial->flush() was not successful";
}

void CLtAt2560::processSerialData()
{
    m_received += m_port.readAll();
    const QList<LtAt2560Protocol::Line> lines = LtAt2560Protocol::takeLines(m_received);
    for (const LtAt2560Protocol::Line &line : lines) {
        if (!line.frame.isEmpty()) {
            if (line.frameCut)
                qDebug() << "string size in CLtAt2560::processSerialData(void)";
            if (!m_receiver)
                continue;
            auto *event = new CRacewayIoEvent;
            std::memcpy(
                event->text, line.frame.constData(), static_cast<size_t>(line.frame.size()));
            QCoreApplication::postEvent(m_receiver, event);
            continue;
        }
        qDebug() << "Data Received: " << line.text;
        if (line.version)
            m_version = *line.version;
    }
    if (const int dropped = ReceiveBuffer::bound(m_received))
        qDebug() << "CLtAt2560::processSerialData: no line end within" << ReceiveBuffer::Limit
                 << "bytes; the oldest" << dropped << "bytes were dropped";
}
