#include "CDeviceLinkEvent.h"

CDeviceLinkEvent::CDeviceLinkEvent(State state, const QString &portName)
    : QEvent(EventType), state(state), portName(portName)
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
