/*
 * Keeps a TCP connection to the race PC alive and turns the framed records it receives into
 * signals. Two single-shot timers drive the attempts: connectTimer bounds each attempt, retryTimer
 * schedules the next one, and every failure path ends in attemptFailed. readDataFromNetwork
 * gathers bytes until a whole frame is there; processRecord decodes it, checks that it is complete
 * and only then emits its signal or overwrites the shared settings. When an established connection
 * drops, the socket is replaced by a fresh one, so no partial frame carries over.
 */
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
    , connectTimer(new QTimer(this))
{
    // The host has to be split from its port before the first attempt, which the queued call
    // starts only once the constructor has returned.
    parseServerAddress();
    createSocket();
    retryTimer->setSingleShot(true);
    retryTimer->setInterval(defaultRetryDelay);
    connect(retryTimer, &QTimer::timeout, this, &CTempovikNetworkClient::connectToServer);
    connectTimer->setSingleShot(true);
    connectTimer->setInterval(defaultConnectTimeout);
    connect(connectTimer, &QTimer::timeout, this, &CTempovikNetworkClient::giveUpUnansweredAttempt);
    // The first attempt waits for the event loop, so that its texts reach whoever connects
    // to this client after building it.
    QMetaObject::invokeMethod(this, &CTempovikNetworkClient::connectToServer, Qt::QueuedConnection);
}

void CTempovikNetworkClient::setRetryDelay(int milliseconds)
{
    retryTimer->setInterval(milliseconds);
}

void CTempovikNetworkClient::setConnectTimeout(int milliseconds)
{
    connectTimer->setInterval(milliseconds);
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

QString CTempovikNetworkClient::serverName() const
{
    return QStringLiteral("%1:%2").arg(serverHost, QString::number(serverPort));
}

void CTempovikNetworkClient::connectToServer()
{
    qDebug() << "Connection attempt to:" << serverHost << ":" << serverPort;
    // While the race PC stays away the line keeps telling why, rather than flickering
    // between the attempt and its failure every second.
    if (shownFailure.isEmpty())
        emit debugMessage(tr("Verbinde mit %1 ...").arg(serverName()));
    // Started before connectToHost, so the timeout also covers the host lookup; a successful
    // connection and attemptFailed stop it.
    connectTimer->start();
    tcpSocket->connectToHost(
        serverHost, serverPort, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

// The timer can fire in the same turn in which the socket connects; that attempt is kept.
// Otherwise abort ends the attempt, which counts as a timeout and starts the retry.
void CTempovikNetworkClient::giveUpUnansweredAttempt()
{
    if (tcpSocket->state() == QAbstractSocket::ConnectedState)
        return;
    tcpSocket->abort();
    attemptFailed(failureReason(QAbstractSocket::SocketTimeoutError));
}

QString CTempovikNetworkClient::failureReason(QAbstractSocket::SocketError error) const
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return tr("Die Verbindung wurde abgewiesen: Läuft Tempovik dort, mit diesem Port?");
    case QAbstractSocket::HostNotFoundError:
        return tr("Diese Adresse ist unbekannt: Bitte prüfen Sie den Namen oder die IP-Adresse.");
    case QAbstractSocket::NetworkError:
        return tr("Der Rechner ist im Netz nicht erreichbar (keine Route): Bitte prüfen Sie "
                  "Adresse, Kabel und WLAN.");
    case QAbstractSocket::SocketTimeoutError:
        return tr("Keine Antwort (Zeitüberschreitung): Ist der Rechner eingeschaltet und im "
                  "selben Netz, lässt seine Firewall den Port durch?");
    case QAbstractSocket::RemoteHostClosedError:
        return tr("Der Renn-PC hat die Verbindung beendet.");
    default:
        return tcpSocket->errorString();
    }
}

// Serves both a failed attempt and a lost connection: a RemoteHostClosedError, for instance, also
// starts the retry timer.
void CTempovikNetworkClient::handleConnectionError(QAbstractSocket::SocketError error)
{
    attemptFailed(failureReason(error));
}

void CTempovikNetworkClient::attemptFailed(const QString &reason)
{
    connectTimer->stop();
    const QString line = tr("Nicht verbunden mit %1. %2").arg(serverName(), reason);
    qDebug() << line;
    // The whole line is compared, so the same reason on every retry is shown once, while a new
    // reason shows again; a successful connection clears it.
    if (line != shownFailure) {
        shownFailure = line;
        emit debugMessage(line);
    }
    // start restarts a retry timer that is already running, so two failures of one attempt lead to
    // only one retry.
    retryTimer->start();
}

void CTempovikNetworkClient::handleSateChanged(QAbstractSocket::SocketState state)
{
    if (state > QAbstractSocket::ClosingState)
        qDebug() << "Unknown SocketState:" << int(state);
    else
        qDebug() << "SocketState:" << state;

    // resetSocket still sees the previous state, because lastState is updated only at the end.
    if (state == QAbstractSocket::UnconnectedState)
        resetSocket();
    if (state == QAbstractSocket::ConnectedState) {
        connectTimer->stop();
        shownFailure.clear();
        emit debugMessage(tr("Verbunden mit %1").arg(serverName()));
    }
    lastState = state;
}

void CTempovikNetworkClient::resetSocket()
{
    // Only a socket that was connected or closing is replaced; a failed attempt goes from
    // connecting to unconnected and keeps its socket for the retry.
    if (lastState != QAbstractSocket::ConnectedState && lastState != QAbstractSocket::ClosingState)
        return;
    // A fresh socket drops whatever part of a frame the lost connection left behind, so
    // the next connection starts on a frame boundary.
    QTcpSocket *lost = tcpSocket;
    // The old socket is disconnected first, so that abort cannot call back into these slots;
    // deleteLater is used because this runs inside that socket's own signal.
    lost->disconnect(this);
    lost->abort();
    lost->deleteLater();
    createSocket();
}

void CTempovikNetworkClient::readDataFromNetwork()
{
    // A frame may come in pieces and many frames at once: take every whole one there is.
    while (true) {
        // Example: bytes 00 02 00 69 00 05 give one two-byte RaceStarted record; blockSize 5 is
        // then kept, and the loop returns until five more bytes arrive.
        if (blockSize == 0) {
            if (tcpSocket->bytesAvailable() < 2)
                return;
            // The stream reads the two length bytes straight from the socket and consumes them.
            QDataStream in(tcpSocket);
            in.setVersion(CNetworkRecord::StreamVersion);
            in >> blockSize;
        }
        if (tcpSocket->bytesAvailable() < blockSize)
            return;
        // A length of 0 gives an empty record, whose id reads as 0 and is reported as unknown.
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
        // The init capture runs the getter here, when act is assigned, not when act runs.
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
        // Lane is read before on, in the order writeTrackPower wrote them.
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
        // Both ids carry the same payload; the id only chooses between rebuilding drivers and cars
        // for a start and a plain settings refresh.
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
    // Unknown ids end here before any payload is read, and so does the id 0 of a record shorter
    // than two bytes.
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
