#pragma once

#include "CRaceEvent.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTime>

#include <optional>

class CProgramSettings;
class CRaceSettings;
class QTcpServer;
class QTcpSocket;

// The race PC's side of the network display: listens on a port, serves every display that
// connects and sends each what the race engine and the main window report, one record per
// frame. A display that joins gets the settings and then what the race screen shows, so it
// shows what the displays connected before it show. It never reads what a display sends.
class CTempovikNetworkServer : public QObject
{
    Q_OBJECT

public:
    // A port of 0 takes the Port program setting, fixed from then on. By default the server
    // listens on every IPv4 address of the machine: cable, wireless and the loopback address.
    CTempovikNetworkServer(CProgramSettings *programSettings, CRaceSettings *raceSettings,
        quint16 port, const QHostAddress &listenAddress = QHostAddress(QHostAddress::AnyIPv4));

    // Meaningful once listening has started.
    QString serverAddress() const;
    quint16 serverPort() const;
    // Why no display can connect and what to do, for the race screen; empty while listening.
    QString listenFailure() const { return listenFailureText; }

    // A display that leaves more than this many bytes unread is dropped, so a stalled
    // display cannot make the race PC buffer without end.
    void setMaxUnsentBytes(qint64 bytes) { maxUnsentBytes = bytes; }

public slots:
    void HandleEventRace(const CRaceEvent &event);
    void vSetUiRaceStarted();
    void vSetUiRecordedRaceStarted();
    void vSetUiRaceStopped();
    void vSetUiRacePaused();
    void vSetUiRaceResumed();
    void updateLightsDisplay(int code);
    void setRaceTime(const QTime &time);
    void setAdditionalInfo(const QString &text);
    void trackPowerNotification(int lane, bool on);
    void onSettingsChanged();
    void onRaceSettingsChanged();
    bool isServerRunning() const;
    void sendAppTerminationNotification();

signals:
    void debugMessage(const QString &text);
    // A display has connected.
    void clientConnected();
    // The last display has gone.
    void clientDisconnected();

private:
    // What the race screen shows beyond the settings, as the records sent so far left it.
    struct RaceScreen
    {
        // The start record of the race last started; empty before the first race.
        QByteArray start;
        bool paused = false;
        bool ended = false;
        // The last code that set every lamp, then one code for each lamp lit since.
        QList<int> lights;
        std::optional<QTime> raceTime;
        // The last event of each lane, by lane.
        QMap<int, CRaceEvent> lanes;
        QString infoText;
    };

    template<class Writer, class... Values>
    static QByteArray recordOf(Writer writer, const Values &...values)
    {
        QByteArray record;
        writer(values..., &record);
        return record;
    }
    // Builds one record with the writer and sends it to every display. Without a display it
    // builds nothing: every race event of every lap passes here.
    template<class Writer, class... Values> void send(Writer writer, const Values &...values)
    {
        if (!displays.isEmpty())
            sendRecord(recordOf(writer, values...));
    }
    void sendRecord(const QByteArray &record);
    void write(QTcpSocket *display, const QByteArray &frames);
    void listen(const QHostAddress &address);
    void acceptConnections();
    void acceptConnection(QTcpSocket *socket);
    void forgetDisplay(QTcpSocket *socket);
    // The records that bring a display that joins now to what the others show.
    QList<QByteArray> stateRecords() const;

    QTcpServer *tcpServer = nullptr;
    QList<QTcpSocket *> displays;
    CProgramSettings *programSettings;
    CRaceSettings *raceSettings;
    quint16 port;
    QString listenFailureText;
    RaceScreen shown;
    qint64 maxUnsentBytes = 4 * 1024 * 1024;
};
