#pragma once

#include "CCarreraCuFrame.h"
#include "CDeviceLinkEvent.h"

#include <QObject>

class QSerialPort;
template<typename T> class SharedInstance;

// The serial link to the Control Unit, one per process and used only by its polling thread:
// it owns the port, the command bytes waiting to be written and the bytes received since the
// last complete frame. The port is created, used and deleted in the polling thread.
class CCarreraCu : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 BaudRate = 19200;
    static constexpr int WaitMs = 100;

    static CCarreraCu *getInstance();
    static void releaseInstance();

    // 19200 baud, 8 data bits, no parity, one stop bit. A port that does not open (or has no
    // name) is kept unopened until the next disconnect.
    bool connectToPort(const QString &portName);
    // Why the last connect failed, for the Control Unit's interface; logged once while the
    // port keeps failing the same way.
    CDeviceLinkEvent *openFailure(int reopenIntervalMs);
    void disconnectFromPort();

    void enqueueCommand(const QString &command);
    // True when the port took every waiting byte; those bytes are then gone from the
    // transmit buffer, so that a late write is never sent a second time in front of the next
    // command. Nothing waiting: false.
    bool send();
    // Waits (bounded) for bytes unless a complete frame is already here, then takes one
    // frame off the received bytes: true when it was complete with a valid checksum, and it
    // is then the answer. Bytes of an unfinished frame wait for the next call.
    bool receive();
    QString getAnswer() const;
    // The open port reports that its device went away.
    bool isDeviceGone() const;

private:
    friend class SharedInstance<CCarreraCu>;
    CCarreraCu();
    ~CCarreraCu() override;

    QSerialPort *m_port = nullptr;
    QString m_portName;
    CCarreraCuFrame m_answer;
    bool m_connected = false;
    QByteArray m_transmit;
    QByteArray m_received;
    CPortOpenFailureReport m_openFailures { "CCarreraCu" };
};
