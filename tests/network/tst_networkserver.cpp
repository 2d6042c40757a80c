#include "CNetworkRecord.h"
#include "CTempovikNetworkServer.h"
#include "CTestScope.h"
#include "EnglishTexts.h"
#include "LogCapture.h"
#include "NetworkTestPeers.h"
#include "RecordFixtures.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using ServerCall = std::function<void(CTempovikNetworkServer &)>;
Q_DECLARE_METATYPE(ServerCall)

namespace {

using Record = CNetworkRecord;

// Ports nothing listens on just now.
QList<quint16> freePorts(int count)
{
    std::vector<std::unique_ptr<QTcpServer>> holders;
    QList<quint16> ports;
    for (int i = 0; i < count; ++i) {
        holders.push_back(std::make_unique<QTcpServer>());
        holders.back()->listen(QHostAddress::LocalHost, 0);
        ports << holders.back()->serverPort();
    }
    return ports;
}

CRaceEvent laneEvent(int lane, int laps, int updateType)
{
    CRaceEvent event(CRaceEvent::RaceMemberUpdate);
    event.setTrack(lane);
    event.setLaps(laps);
    event.setUpdateType(updateType);
    event.setDriverName(QStringLiteral("Driver %1").arg(lane + 1));
    return event;
}

// The lane as a display that joins gets it: without the announcement of its last lap.
QByteArray laneRecord(int lane, int laps)
{
    return recordOf(Record::writeRaceEvent, laneEvent(lane, laps, 0));
}

// What the race PC may leave unread with a display before it drops it: small, so that a
// display that hangs reaches it after a few records.
constexpr qint64 StalledLimit = 64 * 1024;

// An information text of some 4 KB, numbered, so that a record missed or sent twice shows.
QString numberedText(int number)
{
    return QString::number(number).leftJustified(2000, QLatin1Char('x'));
}

} // namespace

// A display connected to the server under test, reading its frames.
struct CDisplay
{
    explicit CDisplay(quint16 port) { socket.connectToHost(QHostAddress::LocalHost, port); }
    QTcpSocket socket;
    CFrameCollector frames { &socket };
};

class TestNetworkServer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void portComesFromArgumentOrSetting();
    void portInUseIsToldWithWhatToDo_data();
    void portInUseIsToldWithWhatToDo();
    void newClientGetsSettingsFirst();
    void slotsSendTheirRecords_data();
    void slotsSendTheirRecords();
    void joiningDisplayGetsWhatTheRaceScreenShows_data();
    void joiningDisplayGetsWhatTheRaceScreenShows();
    void everyDisplayIsServed();
    void bytesFromClientAreDropped();
    void stalledClientIsDropped();
    void droppedDisplayCostsTheOthersNoRecord();
    void recordsBeyondTheFrameLimitAreDropped();
    void listensOnEveryIpv4Address();

private:
    std::unique_ptr<CDisplay> connectDisplay();
    QTcpSocket *serverSideSocket() const;
    QPointer<QTcpSocket> acceptNeverReading(const CNeverReadingDisplay &display);
    void sendNumberedInfo(QList<QByteArray> &sent);
    bool sendUntilDropped(const QPointer<QTcpSocket> &display, QList<QByteArray> &sent);

    std::unique_ptr<CTestScope> scope;
    CProgramSettings programSettings;
    CRaceSettings raceSettings;
    std::unique_ptr<CTempovikNetworkServer> server;
};

void TestNetworkServer::init()
{
    scope = std::make_unique<CTestScope>();
    programSettings = CProgramSettings();
    programSettings.setPort(0);
    programSettings.setShutdownWaitTime(42);
    raceSettings = CRaceSettings();
    raceSettings.setDriverOfSlot(storedDriver(3, QStringLiteral("Uwe")), 0);
    server = std::make_unique<CTempovikNetworkServer>(
        &programSettings, &raceSettings, 0, QHostAddress(QHostAddress::LocalHost));
    QVERIFY(server->isServerRunning());
}

void TestNetworkServer::cleanup()
{
    server.reset();
    scope.reset();
}

std::unique_ptr<CDisplay> TestNetworkServer::connectDisplay()
{
    auto display = std::make_unique<CDisplay>(server->serverPort());
    if (!display->frames.waitForRecords(2))
        return nullptr;
    return display;
}

QTcpSocket *TestNetworkServer::serverSideSocket() const
{
    return server->findChild<QTcpSocket *>();
}

// The race PC's socket to the display, once it has taken it in, with a small send buffer:
// the system then holds little of what the display leaves unread, the race PC the rest.
QPointer<QTcpSocket> TestNetworkServer::acceptNeverReading(const CNeverReadingDisplay &display)
{
    const auto accepted = [this, &display]() -> QTcpSocket * {
        for (QTcpSocket *socket : server->findChildren<QTcpSocket *>()) {
            if (socket->peerPort() == display.localPort())
                return socket;
        }
        return nullptr;
    };
    QSignalSpy connected(server.get(), &CTempovikNetworkServer::clientConnected);
    if (display.localPort() == 0 || (!accepted() && !waitForSignals(connected)))
        return nullptr;
    QTcpSocket *socket = accepted();
    if (socket)
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 4096);
    return socket;
}

// Sends the next numbered information text and gives every socket its turn.
void TestNetworkServer::sendNumberedInfo(QList<QByteArray> &sent)
{
    const QString text = numberedText(sent.size());
    server->setAdditionalInfo(text);
    sent << recordOf(Record::writeInfoText, text);
    QCoreApplication::processEvents();
}

// Sends numbered texts until the race PC no longer keeps the display's connection; false when
// it keeps it after far more than its limit.
bool TestNetworkServer::sendUntilDropped(
    const QPointer<QTcpSocket> &display, QList<QByteArray> &sent)
{
    const auto connected
        = [&display] { return display && display->state() == QAbstractSocket::ConnectedState; };
    for (int attempt = 0; attempt < 1000 && connected(); ++attempt)
        sendNumberedInfo(sent);
    return !connected();
}

void TestNetworkServer::portComesFromArgumentOrSetting()
{
    QVERIFY(server->serverPort() != 0);
    QCOMPARE(server->serverAddress(), QStringLiteral("127.0.0.1"));

    const QList<quint16> ports = freePorts(2);
    programSettings.setPort(ports.at(0));
    const CTempovikNetworkServer fromSetting(
        &programSettings, &raceSettings, 0, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(fromSetting.serverPort(), ports.at(0));

    programSettings.setPort(47624);
    const CTempovikNetworkServer fromArgument(
        &programSettings, &raceSettings, ports.at(1), QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(fromArgument.serverPort(), ports.at(1));
}

void TestNetworkServer::portInUseIsToldWithWhatToDo_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("told");

    QTest::newRow("German") << false
                            << "Anzeige-PCs können sich nicht verbinden: Port %1 ist schon belegt, "
                               "wohl von einem zweiten laufenden Tempovik. Beenden Sie es, oder "
                               "starten Sie dieses Programm mit --port und einer anderen "
                               "Portnummer (auf den Anzeige-PCs dann --connect Adresse:Port).";
    QTest::newRow("English") << true
                             << "Display PCs cannot connect: port %1 is already in use, probably "
                                "by a second Tempovik that is running. End it, or start this "
                                "program with --port and another port number (then --connect "
                                "address:port on the display PCs).";
}

// A second race PC program on the same port: its race screen and its terminal say that no
// display can reach it, and what to do, in the interface's language.
void TestNetworkServer::portInUseIsToldWithWhatToDo()
{
    QFETCH(bool, english);
    QFETCH(QString, told);
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const quint16 taken = server->serverPort();
    LogCapture log;
    CTempovikNetworkServer second(
        &programSettings, &raceSettings, taken, QHostAddress(QHostAddress::LocalHost));
    QVERIFY(!second.isServerRunning());
    QCOMPARE(second.listenFailure(), told.arg(taken));
    QCOMPARE(log.lines(), QStringList { told.arg(taken) });
    QVERIFY(server->listenFailure().isEmpty());
    // Without a display every record goes nowhere.
    second.HandleEventRace(CRaceEvent());
    second.onSettingsChanged();
}

void TestNetworkServer::newClientGetsSettingsFirst()
{
    QSignalSpy connected(server.get(), &CTempovikNetworkServer::clientConnected);
    qint64 unsentWhenAnnounced = -1;
    connect(server.get(), &CTempovikNetworkServer::clientConnected, this,
        [&]() { unsentWhenAnnounced = serverSideSocket()->bytesToWrite(); });

    const auto display = connectDisplay();
    QVERIFY(display);
    QCOMPARE(connected.count(), 1);
    QCOMPARE(unsentWhenAnnounced, 0);
    QCOMPARE(display->frames.records,
        QList<QByteArray>({ recordOf(Record::writeSettings, programSettings),
            recordOf(Record::writeRaceSettings, raceSettings) }));
    QCOMPARE(serverSideSocket()->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
}

void TestNetworkServer::slotsSendTheirRecords_data()
{
    QTest::addColumn<ServerCall>("call");
    QTest::addColumn<QList<QByteArray>>("records");

    CRaceEvent event(CRaceEvent::DriveThrough);
    event.setDriverName(QStringLiteral("Al"));
    QTest::newRow("event") << ServerCall([event](auto &s) { s.HandleEventRace(event); })
                           << QList<QByteArray> { recordOf(Record::writeRaceEvent, event) };
    QTest::newRow("race start") << ServerCall([](auto &s) { s.vSetUiRaceStarted(); })
                                << QList<QByteArray> { recordOf(Record::writeRaceStartSettings,
                                                           raceSettings),
                                       QByteArray::fromHex("0069") };
    QTest::newRow("recorded race start")
        << ServerCall([](auto &s) { s.vSetUiRecordedRaceStarted(); })
        << QList<QByteArray> { QByteArray::fromHex("006A") };
    QTest::newRow("stop") << ServerCall([](auto &s) { s.vSetUiRaceStopped(); })
                          << QList<QByteArray> { QByteArray::fromHex("006B") };
    QTest::newRow("pause") << ServerCall([](auto &s) { s.vSetUiRacePaused(); })
                           << QList<QByteArray> { QByteArray::fromHex("006C") };
    QTest::newRow("resume") << ServerCall([](auto &s) { s.vSetUiRaceResumed(); })
                            << QList<QByteArray> { QByteArray::fromHex("006D") };
    QTest::newRow("lights") << ServerCall([](auto &s) { s.updateLightsDisplay(9); })
                            << QList<QByteArray> { QByteArray::fromHex("006600000009") };
    QTest::newRow("race time") << ServerCall([](auto &s) { s.setRaceTime(QTime(0, 0, 1)); })
                               << QList<QByteArray> { QByteArray::fromHex("0067000003E8") };
    QTest::newRow("info") << ServerCall([](auto &s) { s.setAdditionalInfo(QStringLiteral("A")); })
                          << QList<QByteArray> { QByteArray::fromHex("0064000000020041") };
    QTest::newRow("track power") << ServerCall([](auto &s) { s.trackPowerNotification(2, true); })
                                 << QList<QByteArray> { QByteArray::fromHex("00680000000201") };
    QTest::newRow("settings") << ServerCall([](auto &s) {
        s.onSettingsChanged();
    }) << QList<QByteArray> { recordOf(Record::writeSettings, programSettings) };
    QTest::newRow("race settings")
        << ServerCall([](auto &s) { s.onRaceSettingsChanged(); })
        << QList<QByteArray> { recordOf(Record::writeRaceSettings, raceSettings) };
    QTest::newRow("shutdown") << ServerCall([](auto &s) { s.sendAppTerminationNotification(); })
                              << QList<QByteArray> { QByteArray::fromHex("00710000002A") };
}

void TestNetworkServer::slotsSendTheirRecords()
{
    QFETCH(ServerCall, call);
    QFETCH(QList<QByteArray>, records);
    const auto display = connectDisplay();
    QVERIFY(display);
    call(*server);
    QVERIFY(display->frames.waitForRecords(2 + records.size()));
    QCOMPARE(display->frames.records.mid(2), records);
}

void TestNetworkServer::joiningDisplayGetsWhatTheRaceScreenShows_data()
{
    QTest::addColumn<ServerCall>("before");
    QTest::addColumn<QList<QByteArray>>("records");

    const auto lights = [](int code) { return recordOf(Record::writeLights, code); };
    const auto started = QByteArray::fromHex("0069");
    const auto stopped = QByteArray::fromHex("006B");
    const auto raceTime = [](int seconds) {
        return recordOf(Record::writeRaceTime, QTime(0, 0).addSecs(seconds));
    };
    // What a race engine reports up to the moment its first two lanes have driven laps, with
    // passing events that leave nothing behind on the screen.
    const auto raceUnderWay = [](CTempovikNetworkServer &s) {
        s.vSetUiRaceStarted();
        s.updateLightsDisplay(CRaceEvent::AllLightsOff);
        s.updateLightsDisplay(CRaceEvent::NextLightOn);
        s.updateLightsDisplay(CRaceEvent::greenLights);
        s.setRaceTime(QTime(0, 0));
        s.setAdditionalInfo(QString());
        s.HandleEventRace(laneEvent(1, 1, 1));
        s.HandleEventRace(laneEvent(0, 1, 1));
        s.HandleEventRace(laneEvent(1, 2, 2));
        s.HandleEventRace(CRaceEvent(CRaceEvent::DriveThrough));
        s.trackPowerNotification(1, false);
        s.setRaceTime(QTime(0, 0, 7));
    };
    const auto raceEnded = [raceUnderWay](CTempovikNetworkServer &s) {
        raceUnderWay(s);
        s.HandleEventRace(laneEvent(0, 3, 1));
        s.setAdditionalInfo(QStringLiteral("Rennen wurde abgeschlossen"));
        s.HandleEventRace(CRaceEvent(CRaceEvent::RaceEnd));
        s.updateLightsDisplay(CRaceEvent::redLights);
        s.vSetUiRaceStopped();
    };

    QTest::newRow("before the first race") << ServerCall([](auto &) {}) << QList<QByteArray> {};
    QTest::newRow("start lights counting")
        << ServerCall([](auto &s) {
               s.vSetUiRaceStarted();
               s.updateLightsDisplay(CRaceEvent::AllLightsOff);
               s.updateLightsDisplay(CRaceEvent::NextLightOn);
               s.updateLightsDisplay(CRaceEvent::NextLightOn);
           })
        << QList<QByteArray> { started, lights(CRaceEvent::AllLightsOff),
               lights(CRaceEvent::NextLightOn), lights(CRaceEvent::NextLightOn) };
    // Every lane as it stands, without the announcement of its last lap.
    QTest::newRow("race under way")
        << ServerCall(raceUnderWay)
        << QList<QByteArray> { started, laneRecord(0, 1), laneRecord(1, 2),
               lights(CRaceEvent::greenLights), raceTime(7) };
    QTest::newRow("race paused")
        << ServerCall([raceUnderWay](auto &s) {
               raceUnderWay(s);
               s.vSetUiRacePaused();
           })
        << QList<QByteArray> { started, QByteArray::fromHex("006C"), laneRecord(0, 1),
               laneRecord(1, 2), lights(CRaceEvent::greenLights), raceTime(7) };
    QTest::newRow("recorded race")
        << ServerCall([](auto &s) { s.vSetUiRecordedRaceStarted(); })
        << QList<QByteArray> { QByteArray::fromHex("006A") };
    QTest::newRow("race ended")
        << ServerCall(raceEnded)
        << QList<QByteArray> { started, laneRecord(0, 3), laneRecord(1, 2),
               lights(CRaceEvent::redLights), raceTime(7),
               recordOf(Record::writeInfoText, QStringLiteral("Rennen wurde abgeschlossen")),
               stopped };
    // The displays connected before build their lanes anew from changed race settings.
    QTest::newRow("race settings changed after the end")
        << ServerCall([raceEnded](auto &s) {
               raceEnded(s);
               s.onRaceSettingsChanged();
           })
        << QList<QByteArray> { started, lights(CRaceEvent::redLights), raceTime(7),
               recordOf(Record::writeInfoText, QStringLiteral("Rennen wurde abgeschlossen")),
               stopped };
    QTest::newRow("next race started")
        << ServerCall([raceEnded](auto &s) {
               raceEnded(s);
               s.vSetUiRaceStarted();
               s.setAdditionalInfo(QString());
               s.HandleEventRace(laneEvent(0, 0, 0));
           })
        << QList<QByteArray> { started, laneRecord(0, 0), laneRecord(1, 2),
               lights(CRaceEvent::redLights), raceTime(7) };
}

// A display that connects later gets, behind the settings, what the displays connected all
// along show, and then what the others get.
void TestNetworkServer::joiningDisplayGetsWhatTheRaceScreenShows()
{
    QFETCH(ServerCall, before);
    QFETCH(QList<QByteArray>, records);
    const auto early = connectDisplay();
    QVERIFY(early);
    before(*server);

    const auto late = std::make_unique<CDisplay>(server->serverPort());
    QVERIFY(late->frames.waitForRecords(2 + records.size()));
    QCOMPARE(late->frames.records.mid(0, 2),
        QList<QByteArray>({ recordOf(Record::writeSettings, programSettings),
            recordOf(Record::writeRaceSettings, raceSettings) }));
    QCOMPARE(late->frames.records.mid(2), records);

    const QByteArray next = recordOf(Record::writeRaceTime, QTime(1, 0));
    server->setRaceTime(QTime(1, 0));
    QVERIFY(late->frames.waitForRecords(3 + records.size()));
    QCOMPARE(late->frames.records.last(), next);
    QTRY_COMPARE(early->frames.records.last(), next);
}

// Clubs put up a screen for the drivers and one for the spectators: each gets every record,
// and one going away leaves the other alone.
void TestNetworkServer::everyDisplayIsServed()
{
    QSignalSpy connected(server.get(), &CTempovikNetworkServer::clientConnected);
    QSignalSpy disconnected(server.get(), &CTempovikNetworkServer::clientDisconnected);
    const auto drivers = connectDisplay();
    QVERIFY(drivers);
    auto spectators = connectDisplay();
    QVERIFY(spectators);
    QCOMPARE(connected.count(), 2);

    server->vSetUiRacePaused();
    QVERIFY(drivers->frames.waitForRecords(3));
    QVERIFY(spectators->frames.waitForRecords(3));
    QCOMPARE(drivers->frames.records.at(2), QByteArray::fromHex("006C"));
    QCOMPARE(spectators->frames.records.at(2), QByteArray::fromHex("006C"));
    QCOMPARE(drivers->socket.state(), QAbstractSocket::ConnectedState);

    QSignalSpy driversClosed(&drivers->socket, &QAbstractSocket::disconnected);
    spectators->socket.disconnectFromHost();
    QTRY_COMPARE(server->findChildren<QTcpSocket *>().size(), 1);
    QCOMPARE(disconnected.count(), 0);
    server->vSetUiRaceResumed();
    QVERIFY(drivers->frames.waitForRecords(4));
    QCOMPARE(drivers->frames.records.at(3), QByteArray::fromHex("006D"));
    QCOMPARE(driversClosed.count(), 0);

    drivers->socket.disconnectFromHost();
    QVERIFY(waitForSignals(disconnected));
    QCOMPARE(disconnected.count(), 1);
}

void TestNetworkServer::bytesFromClientAreDropped()
{
    const auto display = connectDisplay();
    QVERIFY(display);
    QTcpSocket *accepted = serverSideSocket();
    QSignalSpy arrived(accepted, &QIODevice::readyRead);
    display->socket.write("garbage from the display");
    QVERIFY(waitForSignals(arrived));
    QCOMPARE(accepted->bytesAvailable(), 0);

    server->updateLightsDisplay(7);
    QVERIFY(display->frames.waitForRecords(3));
}

// A display PC that hangs reads nothing more: the race PC drops it at its limit rather than
// waiting for what it holds to be read, and from then on holds no more than the limit for
// any display, however long the race goes on.
void TestNetworkServer::stalledClientIsDropped()
{
    server->setMaxUnsentBytes(StalledLimit);
    const auto reading = connectDisplay();
    QVERIFY(reading);
    QSignalSpy disconnected(server.get(), &CTempovikNetworkServer::clientDisconnected);
    const CNeverReadingDisplay hanging(server->serverPort());
    const QPointer<QTcpSocket> hangingSide = acceptNeverReading(hanging);
    QVERIFY(hangingSide);

    QList<QByteArray> sent;
    QVERIFY(sendUntilDropped(hangingSide, sent));
    // Twice the limit more, which a display only asked to leave would keep unread: no display
    // holds more than the limit and the frame that passed it.
    const qint64 droppedAfter = sent.size();
    while ((sent.size() - droppedAfter) * sent.last().size() <= 2 * StalledLimit) {
        sendNumberedInfo(sent);
        for (const QTcpSocket *display : server->findChildren<QTcpSocket *>())
            QVERIFY2(display->bytesToWrite() <= StalledLimit + 2 + sent.last().size(),
                qPrintable(QStringLiteral("%1 bytes held").arg(display->bytesToWrite())));
    }
    // The display that reads is served on.
    QCOMPARE(disconnected.count(), 0);
    server->vSetUiRaceStopped();
    QTRY_COMPARE(reading->frames.records.last(), QByteArray::fromHex("006B"));
    QCOMPARE(reading->frames.records.mid(2, sent.size()), sent);
}

// Six display PCs, the fourth hanging: dropping it while a record goes out leaves every other
// display that record and each later one, once.
void TestNetworkServer::droppedDisplayCostsTheOthersNoRecord()
{
    server->setMaxUnsentBytes(StalledLimit);
    std::vector<std::unique_ptr<CDisplay>> reading;
    const auto connectReading = [&] {
        reading.push_back(connectDisplay());
        return reading.back() != nullptr;
    };
    for (int display = 1; display <= 3; ++display)
        QVERIFY(connectReading());
    const CNeverReadingDisplay hanging(server->serverPort());
    const QPointer<QTcpSocket> hangingSide = acceptNeverReading(hanging);
    QVERIFY(hangingSide);
    for (int display = 5; display <= 6; ++display)
        QVERIFY(connectReading());

    QList<QByteArray> sent;
    QVERIFY(sendUntilDropped(hangingSide, sent));
    server->vSetUiRaceStopped();
    sent << QByteArray::fromHex("006B");
    for (const auto &display : reading) {
        QTRY_COMPARE(display->frames.records.last(), sent.last());
        QCOMPARE(display->frames.records.mid(2), sent);
    }
}

void TestNetworkServer::recordsBeyondTheFrameLimitAreDropped()
{
    const auto display = connectDisplay();
    QVERIFY(display);
    // 2 + 85 + 2 * 32,724 = 65,535 bytes: the largest record that fits.
    CRaceEvent largest;
    largest.setDriverName(QString(32724, QLatin1Char('D')));
    server->HandleEventRace(largest);
    // 2 + 4 + 2 * 32,765 = 65,536 bytes: one too many.
    server->setAdditionalInfo(QString(32765, QLatin1Char('I')));
    server->vSetUiRaceStopped();

    QVERIFY(display->frames.waitForRecords(4));
    QCOMPARE(display->frames.records.at(2).size(), 65535);
    QCOMPARE(display->frames.records.at(3), QByteArray::fromHex("006B"));
}

// A race PC with cable and wireless serves displays on either network, and one on the same
// PC through the loopback address.
void TestNetworkServer::listensOnEveryIpv4Address()
{
    const CTempovikNetworkServer everywhere(&programSettings, &raceSettings, 0);
    QVERIFY(everywhere.isServerRunning());
    QCOMPARE(everywhere.serverAddress(), QStringLiteral("0.0.0.0"));
    CDisplay samePc(everywhere.serverPort());
    QVERIFY(samePc.frames.waitForRecords(2));
}

TEMPOVIK_TEST(TestNetworkServer)
#include "tst_networkserver.moc"
