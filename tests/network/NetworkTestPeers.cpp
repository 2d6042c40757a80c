/*
 * Test doubles for the network tests, each standing for one side of a connection. CRacePcStub
 * hands out the sockets of accepted displays. CUnansweringRacePc and CNeverReadingDisplay use raw
 * POSIX sockets to make the system drop connection attempts or hold back sent data, which Qt's
 * socket classes cannot set up. CFrameCollector splits a socket's bytes into length-prefixed
 * records, and CClientRecorder turns each signal of a CTempovikNetworkClient into a line of text.
 * Both waiting helpers create their QSignalSpy before looking at what has arrived, so an emission
 * between the look and the wait is still counted.
 */
#include "NetworkTestPeers.h"

#include "CTempovikNetworkClient.h"
#include "SignalWait.h"

#include <QDataStream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

CRacePcStub::CRacePcStub()
{
    // Port 0 lets the system pick a free port, which port() then reports.
    server.listen(QHostAddress::LocalHost, 0);
}

QTcpSocket *CRacePcStub::nextDisplay()
{
    QSignalSpy connected(&server, &QTcpServer::newConnection);
    // A display may have connected before the spy existed, so pending connections are checked
    // first, and only otherwise is the signal awaited.
    if (!server.hasPendingConnections() && !waitForSignals(connected))
        return nullptr;
    return server.nextPendingConnection();
}

CUnansweringRacePc::CUnansweringRacePc()
{
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The address is bound with port 0, so the system picks the port, and getsockname then reads
    // it back into the same struct.
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // A queue of no connections still takes one; the next attempts find it full.
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(listener, 0) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    // Reached only when every call above succeeded; on any failure the port stays 0 and isSilent()
    // stays false.
    listeningPort = ntohs(address.sin_port);
    // This connection takes the one place in the queue; the listener never accepts it, so it stays
    // there.
    queued.connectToHost(QHostAddress::LocalHost, listeningPort);
    queueFilled = queued.waitForConnected(5000);
}

CUnansweringRacePc::~CUnansweringRacePc()
{
    queued.abort();
    if (listener >= 0)
        ::close(listener);
}

CNeverReadingDisplay::CNeverReadingDisplay(quint16 port)
{
    descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    // Set before connecting, so the window the race PC is offered is small from the start.
    const int receiveBuffer = 4096;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (descriptor < 0
        || ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer)
            != 0
        || ::connect(descriptor, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::getsockname(descriptor, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    // On any failed call above the constructor returns early, leaving localPort() at 0.
    leavingPort = ntohs(address.sin_port);
}

CNeverReadingDisplay::~CNeverReadingDisplay()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

CFrameCollector::CFrameCollector(QTcpSocket *socket) : socket(socket)
{
    connect(socket, &QIODevice::readyRead, this, &CFrameCollector::collect);
}

bool CFrameCollector::waitForRecords(int count)
{
    QSignalSpy spy(this, &CFrameCollector::recordReceived);
    // With `count` 3 and one record already in, it waits for two more emissions.
    return records.size() >= count || waitForSignals(spy, count - records.size());
}

void CFrameCollector::collect()
{
    pending.append(socket->readAll());
    // Loops so that several frames arriving in one read each become a record.
    while (pending.size() >= 2) {
        // The first two bytes give the record's length, high byte first: 0x01 0x02 means 258 bytes
        // follow.
        const int length = (quint8(pending.at(0)) << 8) | quint8(pending.at(1));
        // An incomplete frame stays in `pending` until later reads complete it.
        if (pending.size() < 2 + length)
            return;
        records.append(pending.mid(2, length));
        pending.remove(0, 2 + length);
        emit recordReceived();
    }
}

CClientRecorder::CClientRecorder(CTempovikNetworkClient *client)
{
    using Client = CTempovikNetworkClient;
    connect(client, &Client::UpdateLights, this,
        [this](int code) { record(QStringLiteral("UpdateLights %1").arg(code)); });
    connect(client, &Client::UpdateRaceTime, this, [this](const QTime &time) {
        record(QStringLiteral("UpdateRaceTime ") + time.toString(QStringLiteral("hh:mm:ss.zzz")));
    });
    connect(client, &Client::RaceEventHappened, this, [this](const CRaceEvent &event) {
        record(QStringLiteral("RaceEventHappened %1 %2 %3")
                   .arg(event.getTrack())
                   .arg(event.getDriverName().left(8))
                   .arg(event.getCarName().size()));
    });
    connect(client, &Client::raceInfoText, this,
        [this](const QString &text) { record(QStringLiteral("raceInfoText ") + text); });
    connect(client, &Client::trackPowerStateChanged, this, [this](int lane, bool on) {
        record(QStringLiteral("trackPowerStateChanged %1 %2").arg(lane).arg(on));
    });
    connect(
        client, &Client::RaceStarted, this, [this]() { record(QStringLiteral("RaceStarted")); });
    connect(client, &Client::RecordedRaceStarted, this,
        [this]() { record(QStringLiteral("RecordedRaceStarted")); });
    connect(
        client, &Client::RaceStopped, this, [this]() { record(QStringLiteral("RaceStopped")); });
    connect(client, &Client::RacePaused, this, [this]() { record(QStringLiteral("RacePaused")); });
    connect(
        client, &Client::RaceResumed, this, [this]() { record(QStringLiteral("RaceResumed")); });
    connect(client, &Client::settingsChanged, this,
        [this]() { record(QStringLiteral("settingsChanged")); });
    connect(client, &Client::raceSettingsChanged, this,
        [this]() { record(QStringLiteral("raceSettingsChanged")); });
    connect(client, &Client::updateDriversAndCars, this,
        [this]() { record(QStringLiteral("updateDriversAndCars")); });
    connect(client, &Client::triggerShutdown, this,
        [this](int seconds) { record(QStringLiteral("triggerShutdown %1").arg(seconds)); });
    // Debug messages go to `messages`, not `lines`, so they neither count for waitForLines nor mix
    // with the signal lines.
    connect(client, &Client::debugMessage, this, [this](const QString &text) { messages << text; });
}

bool CClientRecorder::waitForLines(int count)
{
    QSignalSpy spy(this, &CClientRecorder::recorded);
    return lines.size() >= count || waitForSignals(spy, count - lines.size());
}

void CClientRecorder::record(const QString &line)
{
    // The line is stored before the signal, so a spy woken by it already finds the line in
    // `lines`.
    lines << line;
    emit recorded();
}
