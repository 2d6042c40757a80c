#pragma once

#include "CNetworkRecord.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class CTempovikNetworkClient;

// The record a writer builds of the values.
template<class Writer, class... Values> QByteArray recordOf(Writer writer, const Values &...values)
{
    QByteArray record;
    writer(values..., &record);
    return record;
}

// The same record in its frame, as the race PC sends it.
template<class Writer, class... Values> QByteArray framed(Writer writer, const Values &...values)
{
    return CNetworkRecord::frame(recordOf(writer, values...));
}

// Stands for the race PC: listens on the loopback address at a free port and hands the
// test the socket of each display that connects.
class CRacePcStub : public QObject
{
    Q_OBJECT

public:
    CRacePcStub();

    quint16 port() const { return server.serverPort(); }
    // The next display's socket, waiting for it to connect; null when none came.
    QTcpSocket *nextDisplay();

private:
    QTcpServer server;
};

// Stands for a race PC that never answers: the queue of its connections not yet taken is
// full, so the system drops every further attempt without a word, as a switched-off PC or a
// firewall that drops packets does.
class CUnansweringRacePc
{
public:
    CUnansweringRacePc();
    ~CUnansweringRacePc();
    CUnansweringRacePc(const CUnansweringRacePc &) = delete;
    CUnansweringRacePc &operator=(const CUnansweringRacePc &) = delete;

    quint16 port() const { return listeningPort; }
    // Whether the queue could be filled; without it attempts are answered.
    bool isSilent() const { return queueFilled; }

private:
    int listener = -1;
    quint16 listeningPort = 0;
    QTcpSocket queued;
    bool queueFilled = false;
};

// Stands for a display PC that hangs: it connects and never reads a byte. Its receive buffer
// is small, so what the race PC sends soon stays on the race PC.
class CNeverReadingDisplay
{
public:
    explicit CNeverReadingDisplay(quint16 port);
    ~CNeverReadingDisplay();
    CNeverReadingDisplay(const CNeverReadingDisplay &) = delete;
    CNeverReadingDisplay &operator=(const CNeverReadingDisplay &) = delete;

    // The port its connection leaves from, which the race PC sees as its peer's; 0 when it
    // could not connect.
    quint16 localPort() const { return leavingPort; }

private:
    int descriptor = -1;
    quint16 leavingPort = 0;
};

// Stands for a display: collects the records of the frames a socket receives.
class CFrameCollector : public QObject
{
    Q_OBJECT

public:
    explicit CFrameCollector(QTcpSocket *socket);

    // Waits until `count` records have come in all; returns whether they did.
    bool waitForRecords(int count);
    QList<QByteArray> records;

signals:
    void recordReceived();

private:
    void collect();

    QTcpSocket *socket;
    QByteArray pending;
};

// What a display client told its main window, one line per signal, in order.
class CClientRecorder : public QObject
{
    Q_OBJECT

public:
    explicit CClientRecorder(CTempovikNetworkClient *client);

    // Waits until `count` lines have come in all; returns whether they did.
    bool waitForLines(int count);
    QStringList lines;
    QStringList messages;

signals:
    void recorded();

private:
    void record(const QString &line);
};
