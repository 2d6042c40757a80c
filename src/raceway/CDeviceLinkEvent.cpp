/*
 * Builds device link events and classifies serial-port errors. meansDeviceGone sorts the errors of
 * an open port. openFailureOf maps a failed open to the reason the user is shown.
 * CPortOpenFailureReport logs a failure only when its reason or its port changes, yet returns a
 * new Unopened event every time.
 */
#include "CDeviceLinkEvent.h"

#include "DetailLog.h"

#include <QDebug>
#include <QFile>

#include <unistd.h>

namespace {
// Where the port's device file is, as QSerialPort finds it.
QString systemLocationOfPort(const QString &portName)
{
    // Worked example: "ttyUSB0" becomes "/dev/ttyUSB0", while an absolute path such as
    // "/dev/pts/3" is kept as it is.
    return portName.startsWith(QLatin1Char('/')) ? portName
                                                 : QStringLiteral("/dev/") + portName;
}
} // namespace

CDeviceLinkEvent::CDeviceLinkEvent(State state, const QString &portName)
    : QEvent(EventType), state(state), portName(portName)
{ }

CDeviceLinkEvent::CDeviceLinkEvent(
    const QString &portName, OpenFailure failure, const QString &detail)
    : QEvent(EventType), state(Unopened), portName(portName), failure(failure), detail(detail)
{ }

bool CDeviceLinkEvent::meansDeviceGone(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::DeviceNotFoundError:
        return true;
    default:
        return false;
    }
}

CDeviceLinkEvent::OpenFailure CDeviceLinkEvent::openFailureOf(const QSerialPort &port)
{
    // The missing name is checked first, so NoPortName wins over any error the port holds.
    if (port.portName().isEmpty())
        return NoPortName;
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return PortMissing;
    case QSerialPort::PermissionError: {
        // A port that another program holds (its lock file taken, or opened exclusively) is
        // reported as a permission error as well; only the rights on the file tell them apart.
        const QByteArray file = QFile::encodeName(systemLocationOfPort(port.portName()));
        // access tests this process's read and write rights on the device file; if both are
        // granted, the permission error is taken to come from another holder.
        return ::access(file.constData(), R_OK | W_OK) == 0 ? PortInUse : NoPermission;
    }
    case QSerialPort::OpenError:
        return PortInUse;
    default:
        return OtherFailure;
    }
}

CDeviceLinkEvent *CPortOpenFailureReport::failed(
    const QSerialPort &port, const QString &portName, int reopenIntervalMs)
{
    const CDeviceLinkEvent::OpenFailure failure = CDeviceLinkEvent::openFailureOf(port);
    // Worked example: two PortMissing failures in a row on the same port log once, while a change
    // to PortInUse or to another port logs again.
    if (failure != m_logged || portName != m_loggedPort) {
        m_logged = failure;
        m_loggedPort = portName;
        if (failure == CDeviceLinkEvent::NoPortName)
            qCWarning(detailLog).noquote()
                << m_owner + QStringLiteral(": the raceway names no serial port");
        else
            qCWarning(detailLog).noquote()
                << m_owner + QStringLiteral(": the port") << portName
                << "does not open (" + port.errorString() + "); it is tried again every"
                << reopenIntervalMs << "ms";
    }
    // A new event is made on every call, whether or not anything was logged; the caller takes
    // ownership of it.
    return new CDeviceLinkEvent(portName, failure, port.errorString());
}
