#pragma once

#include "CPtyPair.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>

// A serial device played on a pseudo-terminal pair: the program opens portName() with its own
// serial link while the test drives the other end here. The device records every byte the
// program writes, answers requests from a request → reply table, and sends whenever the test
// asks. It runs in the test's event loop: wait with QTRY_* or waitForWritten.
class CEmulatedDevice : public QObject
{
    Q_OBJECT

public:
    CEmulatedDevice();

    // Starts the pair and opens the device end; false when either fails. Also plugs the
    // device in again after an unplug, on the same port name.
    bool open();
    // The device and its port vanish, as when its cable is pulled.
    void unplug();
    QString portName() const { return m_pty.programEnd(); }

    // Each time the program writes the request, the device sends the request's next reply.
    // Replies are used in the order they were added; the last one stays and answers every
    // further request, and an empty reply answers nothing.
    void addReply(const QByteArray &request, const QByteArray &reply);
    void send(const QByteArray &bytes);

    // Everything the program has written since the device opened.
    QByteArray written() const { return m_written; }
    // Waits in the event loop until the program has written the bytes `count` times in all.
    bool waitForWritten(const QByteArray &bytes, int count = 1, int timeoutMs = 5000);
    // The requests found so far, in the order the program wrote them.
    QList<QByteArray> requests() const { return m_requests; }

signals:
    // The bytes the program has just written, as they came off the line.
    void bytesArrived(const QByteArray &bytes);

private:
    struct Replies
    {
        QByteArray request;
        QList<QByteArray> replies;
    };

    void readProgramBytes();
    void answerRequests();

    CPtyPair m_pty;
    QSerialPort m_port;
    QByteArray m_written;
    QByteArray m_unanswered;
    QList<Replies> m_table;
    QList<QByteArray> m_requests;
};
