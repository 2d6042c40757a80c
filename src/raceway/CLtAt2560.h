#pragma once

#include <QObject>
#include <QPointer>
#include <QSerialPort>

template<typename T> class SharedInstance;

// The process's one serial connection to a Light & Time AT2560 box, shared by every AT2560
// interface. It writes command texts to the box, cuts what the box sends into lines, posts
// every framed message as a raw event to its receiver and picks the firmware number out of
// the version line. It lives in the GUI thread and reads on the port's readyRead.
class CLtAt2560 : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 BaudRate = 57600;

    static CLtAt2560 *getInstance();
    // The last release closes the port.
    static void releaseInstance();

    // True at once when already connected. DTR is switched on where the port allows it.
    bool connect();
    void disconnect();
    bool reconnect();
    // A new name closes an open port; the next connect opens the new one.
    void setPort(const QString &name);
    bool connectToPort(const QString &name);
    // The object that gets the framed messages from now on; one that is deleted simply gets
    // nothing more.
    void setReceiver(QObject *receiver);
    // Clears the receiver when it is this one.
    void releaseReceiver(QObject *receiver);
    // Dropped while not connected.
    void write(const QString &text);
    int getVersion() const { return m_version; }
    bool isConnected() const { return m_connected; }

public slots:
    void processSerialData();

private:
    friend class SharedInstance<CLtAt2560>;
    CLtAt2560();
    ~CLtAt2560() override;

    QPointer<QObject> m_receiver;
    QString m_portName;
    QSerialPort m_port;
    bool m_connected = false;
    QByteArray m_received;
    int m_version = 0;
};
