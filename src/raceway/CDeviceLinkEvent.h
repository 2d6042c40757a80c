#pragma once

#include <QEvent>
#include <QSerialPort>
#include <QString>

// A change in the link to a device, posted by the link (or its polling thread) to the
// interface that receives the device's messages. The race goes on through it: laps already
// counted stay, and the link opens the device again by itself.
class CDeviceLinkEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 29);
    // How often the port of a lost device is tried again.
    static constexpr int ReopenIntervalMs = 2000;

    enum State
    {
        Lost, // the port failed and was closed; it is opened again as soon as it is back
        Silent, // the port is open but the device said nothing in time, not even who it is
        NoVersion, // the port is open and the device sends, but did not say who it is in time
        Back, // the port is open again, or the silent device answered
        Unopened, // the port did not open; it is tried again unless it has no name
        Found, // the device that was not there when the run began is there now
    };

    // Why a port did not open, which decides what the user is told to do.
    enum OpenFailure
    {
        NoFailure,
        NoPortName, // the raceway names no port
        PortMissing,
        NoPermission, // the user may not read and write the port
        PortInUse, // another program holds it
        OtherFailure,
    };

    CDeviceLinkEvent(State state, const QString &portName);
    // An Unopened event; `detail` is the system's own words on the failure.
    CDeviceLinkEvent(const QString &portName, OpenFailure failure, const QString &detail);

    // The errors of an open port that mean the device is no longer there (unplugged, its
    // driver or pseudo-terminal gone); the port then reports them on every read.
    static bool meansDeviceGone(QSerialPort::SerialPortError error);
    // Why open failed on the port; a port without a name is not tried at all.
    static OpenFailure openFailureOf(const QSerialPort &port);

    const State state;
    const QString portName;
    const OpenFailure failure = NoFailure;
    const QString detail;
};

// Reports a serial port that does not open: to the log once while it keeps failing the same
// way, to the user on every attempt that someone asked for (connecting at the start of a race
// or when the raceway changes), never on the attempts of the reopen timer.
class CPortOpenFailureReport
{
public:
    explicit CPortOpenFailureReport(const char *owner) : m_owner(QString::fromLatin1(owner)) { }

    // After open failed on the port: the event that tells the interface why. The port is named
    // as the raceway names it; QSerialPort cuts "/dev/" off the front of its name.
    CDeviceLinkEvent *failed(
        const QSerialPort &port, const QString &portName, int reopenIntervalMs);
    // The next failure is logged again.
    void forget() { m_logged = CDeviceLinkEvent::NoFailure; }

private:
    const QString m_owner;
    CDeviceLinkEvent::OpenFailure m_logged = CDeviceLinkEvent::NoFailure;
    QString m_loggedPort;
};
