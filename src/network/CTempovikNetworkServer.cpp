#include "CTempovikNetworkServer.h"

#include "CNetworkRecord.h"
#include "CProgramSettings.h"
#include "CRaceEvent.h"
#include "CRaceSettings.h"
#include "DetailLog.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

CTempovikNetworkServer::CTempovikNetworkServer(CProgramSettings *programSettings,
    CRaceSettings *raceSettings, quint16 port, const QHostAddress &listenAddress)
    : programSettings(programSettings)
    , raceSettings(raceSettings)
    , port(port != 0 ? port : programSettings->getPort())
    , listenAddress(listenAddress)
{
    sessionOpened();
}

QHostAddress CTempovikNetworkServer::chooseListenAddress(const QList<QHostAddress> &addresses)
{
    for (const QHostAddress &address : addresses) {
        if (address != QHostAddress(QHostAddress::LocalHost) && address.toIPv4Address() != 0)
            return address;
    }
    return QHostAddress(QHostAddress::LocalHost);
}

QString CTempovikNetworkServer::serverAddress() const
{
    return tcpServer ? tcpServer->serverAddress().toString() : QString();
}

quint16 CTempovikNetworkServer::serverPort() const
{
    return tcpServer ? tcpServer->serverPort() : 0;
}

void CTempovikNetworkServer::HandleEventRace(const CRaceEvent &event)
{
    send(CNetworkRecord::writeRaceEvent, event);
}

void CTempovikNetworkServer::vSetUiRaceStarted()
{
    send(CNetworkRecord::writeRaceStartSettings, *raceSettings);
    send(CNetworkRecord::writeRaceStarted);
}

void CTempovikNetworkServer::vSetUiRecordedRaceStarted()
{
    send(CNetworkRecord::writeRecordedRaceStarted);
}

void CTempovikNetworkServer::vSetUiRaceStopped()
{
    send(CNetworkRecord::writeRaceStopped);
}

void CTempovikNetworkServer::vSetUiRacePaused()
{
    send(CNetworkRecord::writeRacePaused);
}

void CTempovikNetworkServer::vSetUiRaceResumed()
{
    send(CNetworkRecord::writeRaceResumed);
}

void CTempovikNetworkServer::updateLightsDisplay(int code)
{
    send(CNetworkRecord::writeLights, code);
}

void CTempovikNetworkServer::setRaceTime(const QTime &time)
{
    send(CNetworkRecord::writeRaceTime, time);
}

void CTempovikNetworkServer::setAdditionalInfo(const QString &text)
{
    send(CNetworkRecord::writeInfoText, text);
}

void CTempovikNetworkServer::trackPowerNotification(int lane, bool on)
{
    send(CNetworkRecord::writeTrackPower, lane, on);
}

void CTempovikNetworkServer::onSettingsChanged()
{
    send(CNetworkRecord::writeSettings, *programSettings);
}

void CTempovikNetworkServer::onRaceSettingsChanged()
{
    send(CNetworkRecord::writeRaceSettings, *raceSettings);
}

void CTempovikNetworkServer::connectClient()
{
    while (tcpServer->hasPendingConnections())
        acceptConnection(tcpServer->nextPendingConnection());
}

void CTempovikNetworkServer::acceptConnection(QTcpSocket *socket)
{
    // One display at a time: the newest connection wins, and the one it replaces is closed
    // rather than left open without records.
    if (clientConnection) {
        qDebug() << "CTempovikNetworkServer::connectClient: a new client replaces"
                 << clientConnection->peerAddress().toString();
        QTcpSocket *previous = clientConnection;
        clientConnection = nullptr;
        previous->abort();
        previous->deleteLater();
    }
    clientConnection = socket;
    // Race events are small and come in bursts; waiting to fill a segment would delay them.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The display has nothing to say; what it sends anyway is thrown away.
    connect(socket, &QIODevice::readyRead, socket, [socket]() { socket->readAll(); });
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket]() {
        if (socket == clientConnection)
            disconnectClient();
    });

    emit clientConnected();
    sendInitData();
    qDebug() << "CTempovikNetworkServer: Client connected";
}

void CTempovikNetworkServer::disconnectClient()
{
    emit clientDisconnected();
    clientConnection = nullptr;
    qDebug() << "CTempovikNetworkServer: Client disconnected";
}

void CTempovikNetworkServer::sessionOpened()
{
    const QHostAddress address = listenAddress.isNull()
        ? chooseListenAddress(QNetworkInterface::allAddresses())
        : listenAddress;
    ipAddress = address.toString();

    tcpServer = new QTcpServer(this);
    connect(tcpServer, &QTcpServer::newConnection, this, &CTempovikNetworkServer::connectClient);
    if (tcpServer->listen(address, port)) {
        qDebug() << "Success: Server listening on" << ipAddress << ":" << tcpServer->serverPort();
    } else {
        qWarning() << "Error: Server could not be opened on" << ipAddress << ":" << port << "-"
                   << tcpServer->errorString();
    }
}

void CTempovikNetworkServer::sendInitData()
{
    onSettingsChanged();
    onRaceSettingsChanged();
}

bool CTempovikNetworkServer::isServerRunning() const
{
    return tcpServer && tcpServer->isListening();
}

void CTempovikNetworkServer::sendAppTerminationNotification()
{
    send(CNetworkRecord::writeShutdown, programSettings->getShutdownWaitTime());
}

void CTempovikNetworkServer::sendRecord(const QByteArray &record)
{
    if (!clientConnection)
        return;
    const QByteArray frame = CNetworkRecord::frame(record);
    if (frame.isEmpty()) {
        qCWarning(detailLog) << "CTempovikNetworkServer::sendRecord: a record of" << record.size()
                             << "bytes does not fit in a frame and is dropped";
        return;
    }
    clientConnection->write(frame);
    if (clientConnection->bytesToWrite() > maxUnsentBytes) {
        qCWarning(detailLog) << "CTempovikNetworkServer::sendRecord: the client"
                             << clientConnection->peerAddress().toString() << "leaves"
                             << clientConnection->bytesToWrite() << "bytes unread and is dropped";
        clientConnection->abort();
    }
}
