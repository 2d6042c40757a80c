#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

class CProgramSettings;
class CRaceEvent;
class CRaceSettings;
class QTcpServer;
class QTcpSocket;

// The race PC's side of the network display: listens on one address and port, serves one
// display client at a time and sends it what the race engine and the main window report,
// one record per frame. It never reads what a client sends.
class CTempovikNetworkServer : public QObject
{
    Q_OBJECT

public:
    // A port of 0 takes the Port program setting, fixed from then on. Without a listen
    // address the server picks one from the machine's addresses (chooseListenAddress).
    CTempovikNetworkServer(CProgramSettings *programSettings, CRaceSettings *raceSettings,
        quint16 port, const QHostAddress &listenAddress = QHostAddress());

    // The first IPv4 address that is not the loopback address, else the loopback address.
    static QHostAddress chooseListenAddress(const QList<QHostAddress> &addresses);

    // Meaningful once listening has started.
    QString serverAddress() const;
    quint16 serverPort() const;

    // A client that leaves more than this many bytes unread is dropped, so a stalled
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
    void connectClient();
    void disconnectClient();
    void sessionOpened();
    void sendInitData();
    bool isServerRunning() const;
    void sendAppTerminationNotification();

signals:
    void debugMessage(const QString &text);
    void clientConnected();
    void clientDisconnected();

private:
    // Builds one record in a fresh array with the writer and sends it.
    template<class Writer, class... Values> void send(Writer writer, const Values &...values)
    {
        QByteArray record;
        writer(values..., &record);
        sendRecord(record);
    }
    void sendRecord(const QByteArray &record);
    void acceptConnection(QTcpSocket *socket);

    QTcpServer *tcpServer = nullptr;
    QPointer<QTcpSocket> clientConnection;
    QString ipAddress;
    CProgramSettings *programSettings;
    CRaceSettings *raceSettings;
    quint16 port;
    QHostAddress listenAddress;
    qint64 maxUnsentBytes = 4 * 1024 * 1024;
};
