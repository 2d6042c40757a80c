#include "CTempovikNetworkClient.h"

#include "CNetworkRecord.h"
#include "CProgramSettings.h"
#include "CRaceEvent.h"
#include "CRaceSettings.h"
#include "DetailLog.h"

#include <QDataStream>
#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

CTempovikNetworkClient::CTempovikNetworkClient(
    const QString &address, CProgramSettings *programSettings, CRaceSettings *raceSettings)
    : serverHost(address)
    , programSettings(programSettings)
    , raceSettings(raceSettings)
    , retryTimer(new QTimer(this))
{
    parseServerAddress();
    createSocket();
    retryTimer->setSingleShot(true);
    retryTimer->setInterval(defaultRetryDelay);
    connect(retryTimer, &QTimer::timeout, this, &CTempovikNetworkClient::connectToServer);
    // The first attempt waits for the event loop, so that its texts reach whoever connects
    // to this client after building it.
    QMetaObject::invokeMethod(this, &CTempovikNetworkClient::connectToServer, Qt::QueuedConnection);
}

void CTempovikNetworkClient::setRetryDelay(int milliseconds)
{
    retryTimer->setInterval(milliseconds);
}

void CTempovikNetworkClient::parseServerAddress()
{
    if (!serverHost.contains(QLatin1Char(':')))
        return;
    const QStringList parts = serverHost.split(QLatin1Char(':'));
    serverHost = parts.at(0);
    // Anything but a number from 0 to 65535 gives port 0, at which every attempt fails.
    serverPort = parts.at(1).toUShort(nullptr, 10);
}

void CTempovikNetworkClient::createSocket()
{
    tcpSocket = new QTcpSocket(this);
    connect(tcpSocket, &QIODevice::readyRead, this, &CTempovikNetworkClient::readDataFromNetwork);
    connect(tcpSocket, &QAbstractSocket::errorOccurred, this,
        &CTempovikNetworkClient::handleConnectionError);
    connect(tcpSocket, &QAbstractSocket::stateChanged, this,
        &CTempovikNetworkClient::handleSateChanged);
    blockSize = 0;
    recordBuffer.clear();
}

void CTempovikNetworkClient::connectToServer()
{
    qDebug() << "Connection attempt to:" << serverHost << ":" << serverPort;
    tcpSocket->connectToHost(
        serverHost, serverPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void CTempovikNetworkClient::handleConnectionError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        lastErrorMessage = tr("Verbindung wurde unterbrochen.");
        break;
    case QAbstractSocket::HostNotFoundError:
        lastErrorMessage = tr("Server nicht gefunden. Bitte überprüfen Sie die angegebene Adresse "
                              "und den Port.");
        break;
    case QAbstractSocket::ConnectionRefusedError:
        lastErrorMessage = tr("Verbindungsanfrage wurde von der Gegenstelle abgelehnt. Stellen Sie "
                              "sicher, dass der Server läuft und die Verbindungseinstellungen "
                              "korrekt sind.");
        break;
    default:
        lastErrorMessage = tcpSocket->errorString();
        break;
    }
    qDebug() << lastErrorMessage;
    // A server that stays away would otherwise repeat the same text every second.
    if (error != lastError)
        emit debugMessage(lastErrorMessage);
    lastError = error;
    retryTimer->start();
}

void CTempovikNetworkClient::handleSateChanged(QAbstractSocket::SocketState state)
{
    if (state > QAbstractSocket::ClosingState)
        qDebug() << "Unknown SocketState:" << int(state);
    else
        qDebug() << "SocketState:" << state;

    switch (state) {
    case QAbstractSocket::UnconnectedState:
        resetSocket();
        emit debugMessage(tr("Nicht verbunden!"));
        break;
    case QAbstractSocket::HostLookupState:
        emit debugMessage(tr("suche Host Namen ..."));
        break;
    case QAbstractSocket::ConnectingState:
        emit debugMessage(tr("suche Verbindung zum Server ..."));
        break;
    case QAbstractSocket::ConnectedState:
        emit debugMessage(tr("Verbunden"));
        break;
    case QAbstractSocket::ClosingState:
        emit debugMessage(tr("Verbindung wird beendet ..."));
        break;
    default:
        break;
    }
    lastState = state;
}

void CTempovikNetworkClient::resetSocket()
{
    if (lastState != QAbstractSocket::ConnectedState && lastState != QAbstractSocket::ClosingState)
        return;
    // A fresh socket drops whatever part of a frame the lost connection left behind, so
    // the next connection starts on a frame boundary.
    QTcpSocket *lost = tcpSocket;
    lost->disconnect(this);
    lost->abort();
    lost->deleteLater();
    createSocket();
}

void CTempovikNetworkClient::readDataFromNetwork()
{
    // A frame may come in pieces and many frames at once: take every whole one there is.
    while (true) {
        if (blockSize == 0) {
            if (tcpSocket->bytesAvailable() < 2)
                return;
            QDataStream in(tcpSocket);
            in.setVersion(CNetworkRecord::StreamVersion);
            in >> blockSize;
        }
        if (tcpSocket->bytesAvailable() < blockSize)
            return;
        recordBuffer = tcpSocket->read(blockSize);
        blockSize = 0;
        processRecord(recordBuffer);
        recordBuffer.clear();
    }
}

bool CTempovikNetworkClient::processRecord(QByteArray &record)
{
    CNetworkRecord received(record);
    const int id = received.getId();
    // Every payload is read in full first: a record cut short is dropped, not shown with
    // the zeros a short read leaves.
    std::function<void()> act;
    switch (id) {
    case CNetworkRecord::InfoTextRecord:
        act = [this, text = received.getString()]() { emit raceInfoText(text); };
        break;
    case CNetworkRecord::RaceEventRecord:
        act = [this, event = received.getRaceEvent()]() { emit RaceEventHappened(event); };
        break;
    case CNetworkRecord::LightsRecord:
        act = [this, code = received.getLights()]() { emit UpdateLights(code); };
        break;
    case CNetworkRecord::RaceTimeRecord:
        act = [this, time = received.getTime()]() { emit UpdateRaceTime(time); };
        break;
    case CNetworkRecord::TrackPowerRecord: {
        int lane = 0;
        bool on = false;
        received.getTrackPower(lane, on);
        act = [this, lane, on]() { emit trackPowerStateChanged(lane, on); };
        break;
    }
    case CNetworkRecord::RaceStartedRecord:
        act = [this]() { emit RaceStarted(); };
        break;
    case CNetworkRecord::RecordedRaceStartedRecord:
        act = [this]() { emit RecordedRaceStarted(); };
        break;
    case CNetworkRecord::RaceStoppedRecord:
        act = [this]() { emit RaceStopped(); };
        break;
    case CNetworkRecord::RacePausedRecord:
        act = [this]() { emit RacePaused(); };
        break;
    case CNetworkRecord::RaceResumedRecord:
        act = [this]() { emit RaceResumed(); };
        break;
    case CNetworkRecord::SettingsRecord:
        act = [this, settings = received.getSettings()]() {
            *programSettings = settings;
            emit settingsChanged();
        };
        break;
    case CNetworkRecord::RaceSettingsRecord:
    case CNetworkRecord::RaceStartSettingsRecord: {
        const CRaceSettings settings = received.getRaceSettings();
        // The display has eight lanes; a raceway with more cannot be shown.
        if (settings.getRaceway().getNumberOfTracks() > CRaceSettings::NumberOfSlots) {
            qCWarning(detailLog) << "CTempovikNetworkClient::processRecord: race settings with"
                                 << settings.getRaceway().getNumberOfTracks()
                                 << "lanes are dropped";
            return false;
        }
        const bool raceStarts = id == CNetworkRecord::RaceStartSettingsRecord;
        act = [this, settings, raceStarts]() {
            *raceSettings = settings;
            if (raceStarts)
                emit updateDriversAndCars();
            else
                emit raceSettingsChanged();
        };
        break;
    }
    case CNetworkRecord::ShutdownRecord:
        act = [this, seconds = received.getShutdownWaitTime()]() { emit triggerShutdown(seconds); };
        break;
    default:
        qDebug() << "Unknown data package received";
        return false;
    }
    if (!received.isComplete()) {
        qCWarning(detailLog) << "CTempovikNetworkClient::processRecord: record" << id
                             << "is shorter than its payload and is dropped";
        return false;
    }
    act();
    return true;
}
