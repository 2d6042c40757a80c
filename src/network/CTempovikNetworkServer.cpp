/*
 * Runs the race PC's side of the network display: a QTcpServer accepts display connections, and
 * every change of race, lights, time, text or settings is made into a record, framed and written
 * to all connected displays. Alongside, shown keeps what a display currently shows: the start
 * record, the pause and end flags, each lane's latest standing, the light sequence, the race time
 * and the info text. stateRecords replays this in order to a display that joins late. What a
 * display sends is discarded, and a display that falls too far behind is aborted and then
 * forgotten through its disconnected signal.
 */
#include "CTempovikNetworkServer.h"

#include "CNetworkRecord.h"
#include "CProgramSettings.h"
#include "CRaceSettings.h"
#include "DetailLog.h"

#include <QDebug>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// The update type of a race event that only tells what a lane shows: a display that joins
// must not announce the lap that the event once reported.
constexpr qint32 RefreshUpdate = 0;

} // namespace

// A port of 0 takes the one stored in the program settings; listening starts at once, and a
// failure only leaves listenFailureText behind.
CTempovikNetworkServer::CTempovikNetworkServer(CProgramSettings *programSettings,
    CRaceSettings *raceSettings, quint16 port, const QHostAddress &listenAddress)
    : programSettings(programSettings)
    , raceSettings(raceSettings)
    , port(port != 0 ? port : programSettings->getPort())
{
    listen(listenAddress);
}

void CTempovikNetworkServer::listen(const QHostAddress &address)
{
    tcpServer = new QTcpServer(this);
    connect(
        tcpServer, &QTcpServer::newConnection, this, &CTempovikNetworkServer::acceptConnections);
    if (tcpServer->listen(address, port)) {
        qDebug() << "Success: Server listening on" << address.toString() << ":"
                 << tcpServer->serverPort();
        return;
    }
    // On either failure the server object is kept, so serverAddress and serverPort still answer
    // and isServerRunning reports false.
    if (tcpServer->serverError() == QAbstractSocket::AddressInUseError) {
        listenFailureText = tr("Anzeige-PCs können sich nicht verbinden: Port %1 ist schon belegt, "
                               "wohl von einem zweiten laufenden Tempovik. Beenden Sie es, oder "
                               "starten Sie dieses Programm mit --port und einer anderen "
                               "Portnummer (auf den Anzeige-PCs dann --connect Adresse:Port).")
                                .arg(port);
    } else {
        listenFailureText = tr("Anzeige-PCs können sich nicht verbinden: auf Port %1 kann nicht "
                               "gewartet werden (%2). Starten Sie das Programm mit --port und "
                               "einer anderen Portnummer.")
                                .arg(port)
                                .arg(tcpServer->errorString());
    }
    // The terminal tells it too, for a race PC started without looking at its screen.
    qWarning().noquote() << listenFailureText;
}

QString CTempovikNetworkServer::serverAddress() const
{
    return tcpServer->serverAddress().toString();
}

quint16 CTempovikNetworkServer::serverPort() const
{
    return tcpServer->serverPort();
}

void CTempovikNetworkServer::HandleEventRace(const CRaceEvent &event)
{
    const int lane = event.getTrack();
    // Only member updates for lanes 0 to NumberOfSlots-1 are remembered; other events are still
    // sent live but are not replayed to a joining display.
    if (event.getType() == CRaceEvent::RaceMemberUpdate && lane >= 0
        && lane < CRaceSettings::NumberOfSlots) {
        CRaceEvent standing = event;
        // The stored copy loses its update type, so the replay shows the lane without repeating
        // the lap event; the live send keeps the original.
        standing.setUpdateType(RefreshUpdate);
        shown.lanes.insert(lane, standing);
    }
    send(CNetworkRecord::writeRaceEvent, event);
}

void CTempovikNetworkServer::vSetUiRaceStarted()
{
    // The start settings go first, so each display rebuilds drivers and cars before it sees the
    // start; the start record is kept for displays that join during the race.
    send(CNetworkRecord::writeRaceStartSettings, *raceSettings);
    shown.start = recordOf(CNetworkRecord::writeRaceStarted);
    shown.paused = false;
    shown.ended = false;
    sendRecord(shown.start);
}

void CTempovikNetworkServer::vSetUiRecordedRaceStarted()
{
    // A recorded race sends no start settings; only its own start record is kept and sent.
    shown.start = recordOf(CNetworkRecord::writeRecordedRaceStarted);
    shown.paused = false;
    shown.ended = false;
    sendRecord(shown.start);
}

void CTempovikNetworkServer::vSetUiRaceStopped()
{
    // The start record stays, so a display that joins later gets the start and then the stop.
    shown.paused = false;
    shown.ended = true;
    send(CNetworkRecord::writeRaceStopped);
}

void CTempovikNetworkServer::vSetUiRacePaused()
{
    shown.paused = true;
    send(CNetworkRecord::writeRacePaused);
}

void CTempovikNetworkServer::vSetUiRaceResumed()
{
    shown.paused = false;
    send(CNetworkRecord::writeRaceResumed);
}

void CTempovikNetworkServer::updateLightsDisplay(int code)
{
    // NextLightOn adds to the current sequence, and any other code begins a new one. Example:
    // codes A, NextLightOn, NextLightOn leave [A, NextLightOn, NextLightOn], replayed in that
    // order.
    if (code != CRaceEvent::NextLightOn)
        shown.lights.clear();
    shown.lights << code;
    send(CNetworkRecord::writeLights, code);
}

void CTempovikNetworkServer::setRaceTime(const QTime &time)
{
    shown.raceTime = time;
    send(CNetworkRecord::writeRaceTime, time);
}

void CTempovikNetworkServer::setAdditionalInfo(const QString &text)
{
    shown.infoText = text;
    send(CNetworkRecord::writeInfoText, text);
}

void CTempovikNetworkServer::trackPowerNotification(int lane, bool on)
{
    // Track power is sent live only and is not part of the replayed state.
    send(CNetworkRecord::writeTrackPower, lane, on);
}

void CTempovikNetworkServer::onSettingsChanged()
{
    send(CNetworkRecord::writeSettings, *programSettings);
}

void CTempovikNetworkServer::onRaceSettingsChanged()
{
    // Every display builds its lanes anew from the race settings, empty.
    shown.lanes.clear();
    send(CNetworkRecord::writeRaceSettings, *raceSettings);
}

void CTempovikNetworkServer::acceptConnections()
{
    // Several connections can be pending when the signal fires, and each is taken.
    while (tcpServer->hasPendingConnections())
        acceptConnection(tcpServer->nextPendingConnection());
}

void CTempovikNetworkServer::acceptConnection(QTcpSocket *socket)
{
    displays << socket;
    // Race events are small and come in bursts; waiting to fill a segment would delay them.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // A display has nothing to say; what it sends anyway is thrown away.
    connect(socket, &QIODevice::readyRead, socket, [socket]() { socket->readAll(); });
    // forgetDisplay is where a display leaves the list, also after write has aborted it.
    connect(
        socket, &QAbstractSocket::disconnected, this, [this, socket]() { forgetDisplay(socket); });
    qDebug() << "CTempovikNetworkServer: a display connected from"
             << socket->peerAddress().toString() << "-" << displays.size() << "connected";
    emit clientConnected();

    // The whole state goes out in one write; a record too big for a frame adds nothing.
    QByteArray frames;
    for (const QByteArray &record : stateRecords())
        frames += CNetworkRecord::frame(record);
    write(socket, frames);
}

void CTempovikNetworkServer::forgetDisplay(QTcpSocket *socket)
{
    // removeOne guards against a second disconnected for the same socket; deleteLater is used
    // because this runs inside that socket's signal.
    if (!displays.removeOne(socket))
        return;
    socket->deleteLater();
    qDebug() << "CTempovikNetworkServer: a display disconnected -" << displays.size()
             << "connected";
    if (displays.isEmpty())
        emit clientDisconnected();
}

QList<QByteArray> CTempovikNetworkServer::stateRecords() const
{
    // Settings come first, so a display has its lanes before any lane event arrives.
    QList<QByteArray> records { recordOf(CNetworkRecord::writeSettings, *programSettings),
        recordOf(CNetworkRecord::writeRaceSettings, *raceSettings) };
    // In the order they came: the race's start before its lanes, its end after them.
    if (!shown.start.isEmpty())
        records << shown.start;
    if (shown.paused)
        records << recordOf(CNetworkRecord::writeRacePaused);
    for (const CRaceEvent &lane : shown.lanes)
        records << recordOf(CNetworkRecord::writeRaceEvent, lane);
    for (const int code : shown.lights)
        records << recordOf(CNetworkRecord::writeLights, code);
    // raceTime stays unset until the first setRaceTime, so a display that joins before then gets
    // no race time.
    if (shown.raceTime)
        records << recordOf(CNetworkRecord::writeRaceTime, *shown.raceTime);
    // An empty text clears the line; the display's own line on its connection says more.
    if (!shown.infoText.isEmpty())
        records << recordOf(CNetworkRecord::writeInfoText, shown.infoText);
    if (shown.ended)
        records << recordOf(CNetworkRecord::writeRaceStopped);
    return records;
}

bool CTempovikNetworkServer::isServerRunning() const
{
    return tcpServer->isListening();
}

void CTempovikNetworkServer::sendAppTerminationNotification()
{
    send(CNetworkRecord::writeShutdown, programSettings->getShutdownWaitTime());
}

void CTempovikNetworkServer::sendRecord(const QByteArray &record)
{
    // Nothing is framed while no display is connected.
    if (displays.isEmpty())
        return;
    const QByteArray frame = CNetworkRecord::frame(record);
    if (frame.isEmpty()) {
        qCWarning(detailLog) << "CTempovikNetworkServer::sendRecord: a record of" << record.size()
                             << "bytes does not fit in a frame and is dropped";
        return;
    }
    // A display dropped on the way leaves the list while it is walked.
    const QList<QTcpSocket *> receivers = displays;
    for (QTcpSocket *display : receivers)
        write(display, frame);
}

void CTempovikNetworkServer::write(QTcpSocket *display, const QByteArray &frames)
{
    display->write(frames);
    // maxUnsentBytes bounds the backlog of each display; past it the display is aborted instead of
    // letting its buffer grow, and its disconnected signal removes it.
    if (display->bytesToWrite() > maxUnsentBytes) {
        qCWarning(detailLog) << "CTempovikNetworkServer::write: the display"
                             << display->peerAddress().toString() << "leaves"
                             << display->bytesToWrite() << "bytes unread and is dropped";
        display->abort();
    }
}
