#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTime>

class CProgramSettings;
class CRaceEvent;
class CRaceSettings;
class QTcpSocket;
class QTimer;

// The display PC's side of the network display: connects to the race PC, keeps trying
// for as long as the program runs, and turns every record it receives into the signal
// the race engine would have emitted. Received settings replace the shared settings in
// memory only; it never writes them to the settings store and never sends a byte.
class CTempovikNetworkClient : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 defaultPort = 47624;
    static constexpr int defaultRetryDelay = 1000;
    // An attempt without an answer is given up as timed out long before the system would.
    static constexpr int defaultConnectTimeout = 5000;

    // address: a host name or address, optionally followed by ":" and a port.
    CTempovikNetworkClient(
        const QString &address, CProgramSettings *programSettings, CRaceSettings *raceSettings);

    QString getServerHost() const { return serverHost; }
    quint16 getServerPort() const { return serverPort; }
    // How long after a failed or lost connection the next attempt starts.
    void setRetryDelay(int milliseconds);
    void setConnectTimeout(int milliseconds);

signals:
    void UpdateLights(int code);
    void UpdateRaceTime(const QTime &time);
    void RaceEventHappened(const CRaceEvent &event);
    void raceInfoText(const QString &text);
    // The connection's state for the display's information line: the race PC's address and
    // port, and why it is not connected.
    void debugMessage(const QString &text);
    void trackPowerStateChanged(int lane, bool on);
    void RaceStarted();
    void RecordedRaceStarted();
    void RaceStopped();
    void RacePaused();
    void RaceResumed();
    void settingsChanged();
    void raceSettingsChanged();
    void updateDriversAndCars();
    void triggerShutdown(int seconds);

private slots:
    void readDataFromNetwork();
    void handleConnectionError(QAbstractSocket::SocketError error);
    void handleSateChanged(QAbstractSocket::SocketState state);
    bool processRecord(QByteArray &record);
    void connectToServer();
    void giveUpUnansweredAttempt();

private:
    void parseServerAddress();
    void createSocket();
    void resetSocket();
    QString serverName() const;
    QString failureReason(QAbstractSocket::SocketError error) const;
    // Tells why the attempt failed, unless the line says so already, and tries again later.
    void attemptFailed(const QString &reason);

    QTcpSocket *tcpSocket = nullptr;
    QByteArray recordBuffer;
    // Length of the record awaited; 0 while the next two bytes are a length.
    quint16 blockSize = 0;
    QString serverHost;
    quint16 serverPort = defaultPort;
    CProgramSettings *programSettings;
    CRaceSettings *raceSettings;
    int lastState = QAbstractSocket::UnconnectedState;
    // The failure the line shows; empty while connected and before the first attempt ends.
    QString shownFailure;
    QTimer *retryTimer;
    QTimer *connectTimer;
};
