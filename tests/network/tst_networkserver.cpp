#include "CNetworkRecord.h"
#include "CTempovikNetworkServer.h"
#include "CTestScope.h"
#include "NetworkTestPeers.h"
#include "RecordFixtures.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <functional>
#include <memory>

using ServerCall = std::function<void(CTempovikNetworkServer &)>;
Q_DECLARE_METATYPE(ServerCall)
Q_DECLARE_METATYPE(QHostAddress)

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
    void listenFailureLeavesServerIdle();
    void newClientGetsSettingsFirst();
    void slotsSendTheirRecords_data();
    void slotsSendTheirRecords();
    void nothingIsReplayed();
    void newClientReplacesTheOld();
    void bytesFromClientAreDropped();
    void stalledClientIsDropped();
    void recordsBeyondTheFrameLimitAreDropped();
    void listenAddressIsFirstOutwardIpv4_data();
    void listenAddressIsFirstOutwardIpv4();

private:
    std::unique_ptr<CDisplay> connectDisplay();
    QTcpSocket *serverSideSocket() const;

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

void TestNetworkServer::listenFailureLeavesServerIdle()
{
    CTempovikNetworkServer second(&programSettings, &raceSettings, server->serverPort(),
        QHostAddress(QHostAddress::LocalHost));
    QVERIFY(!second.isServerRunning());
    second.HandleEventRace(CRaceEvent());
    second.sendInitData();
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
    QTest::newRow("init data") << ServerCall([](auto &s) { s.sendInitData(); })
                               << QList<QByteArray> { recordOf(
                                                          Record::writeSettings, programSettings),
                                      recordOf(Record::writeRaceSettings, raceSettings) };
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

void TestNetworkServer::nothingIsReplayed()
{
    server->HandleEventRace(CRaceEvent(CRaceEvent::DriveThrough));
    const auto display = connectDisplay();
    QVERIFY(display);
    server->vSetUiRaceStopped();
    QVERIFY(display->frames.waitForRecords(3));
    QCOMPARE(display->frames.records.at(2), QByteArray::fromHex("006B"));
}

void TestNetworkServer::newClientReplacesTheOld()
{
    QSignalSpy connected(server.get(), &CTempovikNetworkServer::clientConnected);
    QSignalSpy disconnected(server.get(), &CTempovikNetworkServer::clientDisconnected);
    const auto first = connectDisplay();
    QVERIFY(first);
    QSignalSpy firstClosed(&first->socket, &QAbstractSocket::disconnected);

    const auto second = connectDisplay();
    QVERIFY(second);
    QVERIFY(waitForSignals(firstClosed));
    QCOMPARE(connected.count(), 2);
    QCOMPARE(disconnected.count(), 0);

    server->vSetUiRacePaused();
    QVERIFY(second->frames.waitForRecords(3));
    QCOMPARE(first->frames.records.size(), 2);

    second->socket.disconnectFromHost();
    QVERIFY(waitForSignals(disconnected));
    server->vSetUiRaceResumed();
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(second->frames.records.size(), 3);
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

void TestNetworkServer::stalledClientIsDropped()
{
    server->setMaxUnsentBytes(256 * 1024);
    const auto display = connectDisplay();
    QVERIFY(display);
    QSignalSpy disconnected(server.get(), &CTempovikNetworkServer::clientDisconnected);
    // The display stops reading: the kernel's buffers fill, then the server's.
    display->socket.setReadBufferSize(1);

    const QString text(30000, QLatin1Char('x'));
    for (int sent = 0; sent < 10000 && disconnected.isEmpty(); ++sent) {
        server->setAdditionalInfo(text);
        QCoreApplication::processEvents();
    }
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(!serverSideSocket() || serverSideSocket()->state() != QAbstractSocket::ConnectedState);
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

void TestNetworkServer::listenAddressIsFirstOutwardIpv4_data()
{
    QTest::addColumn<QList<QHostAddress>>("addresses");
    QTest::addColumn<QHostAddress>("chosen");

    const QHostAddress loopback(QHostAddress::LocalHost);
    const QHostAddress lan(QStringLiteral("192.168.1.20"));
    const QHostAddress second(QStringLiteral("10.0.0.5"));
    const QHostAddress ipv6(QStringLiteral("fe80::1"));
    QTest::newRow("none") << QList<QHostAddress>() << loopback;
    QTest::newRow("loopback only") << QList<QHostAddress> { loopback } << loopback;
    QTest::newRow("loopback, IPv6, LAN")
        << QList<QHostAddress> { loopback, QHostAddress(QHostAddress::LocalHostIPv6), ipv6, lan }
        << lan;
    QTest::newRow("first of two") << QList<QHostAddress> { second, lan } << second;
    QTest::newRow("any address passed over")
        << QList<QHostAddress> { QHostAddress(QHostAddress::AnyIPv4), lan } << lan;
    QTest::newRow("IPv6 only") << QList<QHostAddress> { ipv6 } << loopback;
}

void TestNetworkServer::listenAddressIsFirstOutwardIpv4()
{
    QFETCH(QList<QHostAddress>, addresses);
    QFETCH(QHostAddress, chosen);
    QCOMPARE(CTempovikNetworkServer::chooseListenAddress(addresses), chosen);
}

TEMPOVIK_TEST(TestNetworkServer)
#include "tst_networkserver.moc"
