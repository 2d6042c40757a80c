#pragma once

#include <QEvent>
#include <QSerialPort>
#include <QString>

// A change in the link to a serial device, posted by the link (or its polling thread) to the
// interface that receives the device's messages. The race goes on through it: laps already
// counted stay, and the link opens the same port again by itself.
class CDeviceLinkEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 29);
    // How often the port of a lost device is tried again.
    static constexpr int ReopenIntervalMs = 2000;

    enum State
    {
        Lost, // the port failed and was closed; it is opened again as soon as it is back
        Silent, // the port is open but the device did not say who it is in time
        Back, // the port is open again, or the silent device answered
    };

    CDeviceLinkEvent(State state, const QString &portName);

    // The errors of an open port that mean the device is no longer there (unplugged, its
    // driver or pseudo-terminal gone); the port then reports them on every read.
    static bool meansDeviceGone(QSerialPort::SerialPortError error);

    const State state;
    const QString portName;
};
