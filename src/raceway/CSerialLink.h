#pragma once

#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>

#include "CDeviceLinkEvent.h"

// What the serial links read in the GUI thread share: the port and its name, the receiver of
// the device's frames and the bytes received and not yet consumed. Each link is one process-
// wide object of its device family; it reads on the port's readyRead. A port that does not
// open, and a device that goes away while the port is open, are reported to the receiver, and
// the port is tried again until it opens.
class CSerialLink : public QObject
{
    Q_OBJECT

public:
    // A new name closes an open port and ends the attempts on the old one; the next connect
    // opens the new one.
    void setPortName(const QString &name);
    virtual void disconnect();
    // The object that gets the frames from now on; one that is deleted simply gets nothing
    // more.
    void setReceiver(QObject *receiver);
    // Clears the receiver when it is this one.
    void releaseReceiver(QObject *receiver);
    bool isReceiver(const QObject *object) const { return m_receiver == object; }
    bool isConnected() const { return m_connected; }
    // How often a lost device's port is tried again.
    void setReopenInterval(int milliseconds) { m_reopenTimer.setInterval(milliseconds); }

public slots:
    virtual void processSerialData() = 0;

protected:
    // `owner` names the link in its log lines. DTR is set to `dataTerminalReady` on open.
    CSerialLink(qint32 baudRate, bool dataTerminalReady, const char *owner);
    ~CSerialLink() override;

    // True at once when connected; otherwise opens the port and logs `openedLine` on success.
    // A port that does not open is reported and tried again every reopen interval.
    bool openPort(const char *openedLine);
    // Dropped while not connected.
    void writeBytes(const QByteArray &bytes);
    // Appends what the port has and returns all bytes not yet consumed.
    QByteArray &readReceived();
    // Keeps the bytes not yet consumed within the receive limit; `unit` names what never
    // ended ("line", "message") in the log line.
    void boundReceived(const char *unit);
    // A raw event with the frame as its text; nothing without a receiver. True when posted.
    bool postFrame(const QByteArray &frame);
    // Nothing without a receiver.
    void postLinkState(CDeviceLinkEvent::State state);
    // Called whenever the port has been opened, the first time and after a loss.
    virtual void portOpened() { }
    // Called when the device has gone away and its port has been closed.
    virtual void portLost() { }

private:
    bool open();
    void handlePortError(QSerialPort::SerialPortError error);
    void reopen();
    // Without a receiver the event is dropped.
    void postToReceiver(QEvent *event);

    const qint32 m_baudRate;
    const bool m_dataTerminalReady;
    const QString m_owner;
    QPointer<QObject> m_receiver;
    QString m_portName;
    QSerialPort m_port;
    bool m_connected = false;
    QByteArray m_received;
    QTimer m_reopenTimer;
    CPortOpenFailureReport m_openFailures;
};
