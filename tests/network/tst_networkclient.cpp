/*
 * Qt Test cases for CTempovikNetworkClient, the display side of the race network. Most tests
 * connect a client to a CRacePcStub on the loopback address and write framed records into the
 * stub's end of the socket. They then compare what CClientRecorder wrote down: one line per client
 * signal, plus the information-line messages. init() and cleanup() give every test its own
 * CTestScope, stub and default settings, and connectDisplay() must run before send(). Further
 * cases cover address parsing, frames split across reads or sharing one, the largest frame, a
 * frame cut short by a lost connection, and the wording of the line while not connected.
 */
#include "CNetworkRecord.h"
#include "CTempovikNetworkClient.h"
#include "CTestScope.h"
#include "DataStreamBytes.h"
#include "EnglishTexts.h"
#include "LogCapture.h"
#include "NetworkTestPeers.h"
#include "RecordFixtures.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <memory>

namespace {

using Record = CNetworkRecord;

// A race-member update that sets only the lane, the driver and the car.
CRaceEvent eventOf(int lane, const QString &driver, const QString &car)
{
    CRaceEvent event(CRaceEvent::RaceMemberUpdate);
    event.setTrack(lane);
    event.setDriverName(driver);
    event.setCarName(car);
    return event;
}

// The raceway gets `lanes` lanes and slot 0 a driver with the given name; settingsLiveInMemoryOnly
// reads that name back.
CRaceSettings raceSettingsOnLanes(const QString &name, int lanes = 4)
{
    CRaceSettings settings;
    settings.setRaceway(CRaceway(lanes));
    settings.setDriverOfSlot(storedDriver(3, name), 0);
    return settings;
}

QByteArray raceStarted()
{
    return framed(Record::writeRaceStarted);
}

// A frame whose record lacks its last byte.
template<class Writer, class... Values>
QByteArray framedShort(Writer writer, const Values &...values)
{
    // The frame's length matches the shortened record, so the framing stays intact and only the
    // reader of that record can notice the lost byte.
    return Record::frame(recordOf(writer, values...).chopped(1));
}

} // namespace

class TestNetworkClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addressGivesHostAndPort_data();
    void addressGivesHostAndPort();
    void recordsBecomeSignals_data();
    void recordsBecomeSignals();
    void unusableRecordsAreSkipped_data();
    void unusableRecordsAreSkipped();
    void settingsLiveInMemoryOnly();
    void frameInPiecesIsHandledOnce();
    void framesInOneWriteAreHandledInOnePass();
    void largestFrameArrives();
    void lostConnectionDropsTheHalfFrame();
    void lineNamesTheRacePcAndWhyNot();
    void lineShowsTheAddressAsTyped_data();
    void lineShowsTheAddressAsTyped();
    void unansweredAttemptIsGivenUp();

private:
    bool connectDisplay();
    void send(const QByteArray &bytes);
    QTcpSocket *clientSocket() const;

    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CRacePcStub> racePc;
    CProgramSettings programSettings;
    CRaceSettings raceSettings;
    std::unique_ptr<CTempovikNetworkClient> client;
    std::unique_ptr<CClientRecorder> recorder;
    // A QPointer, so it reads null if the socket it points to is deleted.
    QPointer<QTcpSocket> display;
};

void TestNetworkClient::init()
{
    scope = std::make_unique<CTestScope>();
    racePc = std::make_unique<CRacePcStub>();
    programSettings = CProgramSettings();
    raceSettings = CRaceSettings();
}

void TestNetworkClient::cleanup()
{
    // The scope is reset last, so every object made during the test is gone before it.
    recorder.reset();
    client.reset();
    racePc.reset();
    scope.reset();
}

bool TestNetworkClient::connectDisplay()
{
    client = std::make_unique<CTempovikNetworkClient>(
        QStringLiteral("127.0.0.1:%1").arg(racePc->port()), &programSettings, &raceSettings);
    // A short retry delay lets the client reconnect soon after a lost or refused connection, which
    // keeps the tests quick.
    client->setRetryDelay(10);
    // The recorder connects right after the client is made and before the event loop runs again,
    // so the client's first signals are caught.
    recorder = std::make_unique<CClientRecorder>(client.get());
    // Null when no display connected; the calling test then fails at its QVERIFY.
    display = racePc->nextDisplay();
    return display != nullptr;
}

void TestNetworkClient::send(const QByteArray &bytes)
{
    display->write(bytes);
    // flush() puts the bytes on the socket at once instead of waiting for the event loop.
    display->flush();
}

QTcpSocket *TestNetworkClient::clientSocket() const
{
    return client->findChild<QTcpSocket *>();
}

void TestNetworkClient::addressGivesHostAndPort_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    // With no port given, the client uses 47624.
    QTest::newRow("host alone") << "127.0.0.1"
                                << "127.0.0.1" << 47624;
    QTest::newRow("host and port") << "127.0.0.1:5000"
                                   << "127.0.0.1" << 5000;
    // An empty, non-numeric or out-of-range port (65536 exceeds a quint16) gives 0; with two
    // colons, only the part between them is the port.
    QTest::newRow("colon without port") << "127.0.0.1:"
                                        << "127.0.0.1" << 0;
    QTest::newRow("two colons") << "127.0.0.1:1:2"
                                << "127.0.0.1" << 1;
    QTest::newRow("port not a number") << "127.0.0.1:abc"
                                       << "127.0.0.1" << 0;
    QTest::newRow("port too large") << "127.0.0.1:65536"
                                    << "127.0.0.1" << 0;
}

void TestNetworkClient::addressGivesHostAndPort()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    QFETCH(int, port);
    const CTempovikNetworkClient parsed(address, &programSettings, &raceSettings);
    QCOMPARE(parsed.getServerHost(), host);
    QCOMPARE(int(parsed.getServerPort()), port);
}

void TestNetworkClient::recordsBecomeSignals_data()
{
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QStringList>("lines");

    // Rows are named by the record id each frame carries.
    QTest::newRow("100") << framed(Record::writeInfoText, QStringLiteral("Start frei"))
                         << QStringList { "raceInfoText Start frei" };
    QTest::newRow("101") << framed(Record::writeRaceEvent, eventOf(2, "Al", "X"))
                         << QStringList { "RaceEventHappened 2 Al 1" };
    QTest::newRow("102") << framed(Record::writeLights, 9) << QStringList { "UpdateLights 9" };
    QTest::newRow("103") << framed(Record::writeRaceTime, QTime(0, 1, 2, 3))
                         << QStringList { "UpdateRaceTime 00:01:02.003" };
    QTest::newRow("104") << framed(Record::writeTrackPower, 2, true)
                         << QStringList { "trackPowerStateChanged 2 1" };
    // Several frames in one write must come out as signals in the order they were sent.
    QTest::newRow("105 to 109") << raceStarted() + framed(Record::writeRecordedRaceStarted)
            + framed(Record::writeRaceStopped) + framed(Record::writeRacePaused)
            + framed(Record::writeRaceResumed)
                                << QStringList { "RaceStarted", "RecordedRaceStarted",
                                       "RaceStopped", "RacePaused", "RaceResumed" };
    QTest::newRow("110, 111") << framed(Record::writeSettings, programSettingsWithPort(4711))
            + framed(Record::writeRaceSettings, raceSettingsOnLanes("Uwe"))
                              << QStringList { "settingsChanged", "raceSettingsChanged" };
    // The largest raceway has eight lanes.
    QTest::newRow("111, eight lanes")
        << framed(Record::writeRaceSettings, raceSettingsOnLanes("Uwe", 8))
        << QStringList { "raceSettingsChanged" };
    QTest::newRow("112, eight lanes")
        << framed(Record::writeRaceStartSettings, raceSettingsOnLanes("Uwe", 8))
        << QStringList { "updateDriversAndCars" };
    QTest::newRow("112 then 105") << framed(Record::writeRaceStartSettings,
                                         raceSettingsOnLanes("Uwe"))
            + raceStarted() << QStringList { "updateDriversAndCars", "RaceStarted" };
    QTest::newRow("113") << framed(Record::writeShutdown, 15)
                         << QStringList { "triggerShutdown 15" };
    // The record carries four bytes after its value; they are ignored, and the lights value 9
    // still comes through.
    QTest::newRow("trailing bytes ignored") << Record::frame(QByteArray::fromHex("0066"
                                                                                 "00000009"
                                                                                 "DEADBEEF"))
                                            << QStringList { "UpdateLights 9" };
}

void TestNetworkClient::recordsBecomeSignals()
{
    QFETCH(QByteArray, frames);
    QFETCH(QStringList, lines);
    QVERIFY(connectDisplay());
    send(frames);
    QVERIFY(recorder->waitForLines(lines.size()));
    QCOMPARE(recorder->lines, lines);
}

void TestNetworkClient::unusableRecordsAreSkipped_data()
{
    QTest::addColumn<QByteArray>("frames");

    // A frame whose length is zero, so it holds no record id at all.
    QTest::newRow("empty record") << QByteArray::fromHex("0000");
    QTest::newRow("id 99") << Record::frame(QByteArray::fromHex("0063"));
    QTest::newRow("id 114") << Record::frame(QByteArray::fromHex("0072"
                                                                 "00000001"));
    QTest::newRow("id 0xFFFF") << Record::frame(QByteArray::fromHex("FFFF"));
    QTest::newRow("100 short") << framedShort(Record::writeInfoText, QStringLiteral("Al"));
    QTest::newRow("101 short") << framedShort(Record::writeRaceEvent, eventOf(1, "Al", "X"));
    QTest::newRow("102 id alone") << Record::frame(QByteArray::fromHex("0066"));
    QTest::newRow("102 short") << framedShort(Record::writeLights, 9);
    QTest::newRow("103 short") << framedShort(Record::writeRaceTime, QTime(0, 0, 1));
    QTest::newRow("104 short") << framedShort(Record::writeTrackPower, 2, true);
    QTest::newRow("110 short") << framedShort(Record::writeSettings, programSettingsWithPort(1));
    QTest::newRow("111 short") << framedShort(
        Record::writeRaceSettings, raceSettingsOnLanes("Uwe"));
    QTest::newRow("112 short") << framedShort(
        Record::writeRaceStartSettings, raceSettingsOnLanes("Uwe"));
    // Nine lanes is one more than the largest raceway, so these settings are refused.
    QTest::newRow("111 nine lanes")
        << framed(Record::writeRaceSettings, raceSettingsOnLanes("Uwe", 9));
    QTest::newRow("112 nine lanes")
        << framed(Record::writeRaceStartSettings, raceSettingsOnLanes("Uwe", 9));
    QTest::newRow("113 short") << framedShort(Record::writeShutdown, 15);
}

void TestNetworkClient::unusableRecordsAreSkipped()
{
    QFETCH(QByteArray, frames);
    // The settings are captured before connecting, so the test can show afterwards that a skipped
    // record changed neither of them.
    const QByteArray programBefore = streamBytes(programSettings);
    const QByteArray raceBefore = streamBytes(raceSettings);
    QVERIFY(connectDisplay());

    // The next record is read normally, so the skipped one left no trace but its log line.
    send(frames + raceStarted());
    QVERIFY(recorder->waitForLines(1));
    QCOMPARE(recorder->lines, QStringList { "RaceStarted" });
    // Comparing the streamed bytes checks every field at once, so settings applied only in part
    // would also fail.
    QCOMPARE(streamBytes(programSettings), programBefore);
    QCOMPARE(streamBytes(raceSettings), raceBefore);
}

void TestNetworkClient::settingsLiveInMemoryOnly()
{
    QVERIFY(connectDisplay());
    send(framed(Record::writeSettings, programSettingsWithPort(4711))
        + framed(Record::writeRaceSettings, raceSettingsOnLanes("Uwe")));
    QVERIFY(recorder->waitForLines(2));
    // The received settings land in the objects the client was given.
    QCOMPARE(programSettings.getPort(), quint16(4711));
    QCOMPARE(raceSettings.getDriverOfSlot(0).getName(), QStringLiteral("Uwe"));

    // No settings file is written, and a freshly loaded CProgramSettings still has the default
    // port.
    QVERIFY(!QFile::exists(scope->settingsFilePath()));
    CProgramSettings stored;
    stored.load();
    QCOMPARE(stored.getPort(), CProgramSettings::kDefaultPort);
}

void TestNetworkClient::frameInPiecesIsHandledOnce()
{
    QVERIFY(connectDisplay());
    // The spy watches the client's own socket, so each wait below ends once that piece has reached
    // the client.
    QSignalSpy arrivals(clientSocket(), &QIODevice::readyRead);
    const QByteArray frame = framed(Record::writeTrackPower, 2, true);
    // Nine bytes, sent below as pieces of 1, 3 and 5 bytes.
    QCOMPARE(frame.size(), 9);

    send(frame.left(1));
    QVERIFY(waitForSignals(arrivals, 1));
    send(frame.mid(1, 3));
    QVERIFY(waitForSignals(arrivals, 2));
    // The first four bytes do not complete the frame, so no signal has come yet.
    QVERIFY(recorder->lines.isEmpty());
    send(frame.mid(4));
    QVERIFY(waitForSignals(arrivals, 3));
    // Exactly one line: the three pieces make one frame, which is handled once.
    QCOMPARE(recorder->lines, QStringList { "trackPowerStateChanged 2 1" });
}

void TestNetworkClient::framesInOneWriteAreHandledInOnePass()
{
    QVERIFY(connectDisplay());
    QSignalSpy arrivals(clientSocket(), &QIODevice::readyRead);
    send(framed(Record::writeLights, 8) + framed(Record::writeLights, 8)
        + framed(Record::writeLights, 9));
    // One readyRead is enough: all three frames, including the two that are alike, must be handled
    // in the pass it triggers, with none merged or dropped.
    QVERIFY(waitForSignals(arrivals, 1));
    QCOMPARE(
        recorder->lines, QStringList({ "UpdateLights 8", "UpdateLights 8", "UpdateLights 9" }));
}

void TestNetworkClient::largestFrameArrives()
{
    QVERIFY(connectDisplay());
    // Names of 32,724 characters in all make the record exactly 65,535 bytes long.
    const CRaceEvent event = eventOf(1, QString(32700, QLatin1Char('D')), QString(24, 'C'));
    const QByteArray frame = framed(Record::writeRaceEvent, event);
    // The length prefix 0xFFFF is the largest value two bytes can hold.
    QCOMPARE(frame.left(2), QByteArray::fromHex("FFFF"));
    // The frame sent after it checks that the client consumed exactly 65,535 bytes of record, no
    // more and no less.
    send(frame + raceStarted());
    QVERIFY(recorder->waitForLines(2));
    QCOMPARE(recorder->lines, QStringList({ "RaceEventHappened 1 DDDDDDDD 24", "RaceStarted" }));
}

void TestNetworkClient::lostConnectionDropsTheHalfFrame()
{
    QVERIFY(connectDisplay());
    send(framed(Record::writeSettings, programSettingsWithPort(1))
        + framed(Record::writeRaceSettings, raceSettingsOnLanes("Uwe"))
        + framed(Record::writeLights, 9).left(5));
    QVERIFY(recorder->waitForLines(2));
    display->disconnectFromHost();

    // The client reconnects on its own, and the stub hands over the new socket.
    display = racePc->nextDisplay();
    QVERIFY(display);
    send(framed(Record::writeSettings, programSettingsWithPort(2)));
    QVERIFY(recorder->waitForLines(3));
    // No UpdateLights line: the five bytes left from the old connection were dropped, not joined
    // to the new bytes.
    QCOMPARE(recorder->lines,
        QStringList({ "settingsChanged", "raceSettingsChanged", "settingsChanged" }));
    QCOMPARE(programSettings.getPort(), quint16(2));
}

// The display's information line names the race PC it tries and why it is not connected,
// and keeps saying so while the attempts fail alike, rather than flickering every second.
void TestNetworkClient::lineNamesTheRacePcAndWhyNot()
{
    // The English texts are loaded so that the messages below come out in English.
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    const quint16 port = racePc->port();
    // Destroying the stub stops its listener, so every attempt on that port is refused.
    racePc.reset();
    LogCapture log;

    client = std::make_unique<CTempovikNetworkClient>(
        QStringLiteral("127.0.0.1:%1").arg(port), &programSettings, &raceSettings);
    client->setRetryDelay(10);
    recorder = std::make_unique<CClientRecorder>(client.get());
    const QString racePcName = QStringLiteral("127.0.0.1:%1").arg(port);
    const QString connecting = QStringLiteral("Connecting to %1 ...").arg(racePcName);
    const QString refused = QStringLiteral("Not connected to %1. The connection was refused: is "
                                           "Tempovik running there, on this port?")
                                .arg(racePcName);
    // At least four attempts are logged while the messages hold only two lines: repeated refusals
    // add nothing.
    QTRY_VERIFY(log.count(QStringLiteral("Connection attempt to:")) >= 4);
    QCOMPARE(recorder->messages, QStringList({ connecting, refused }));

    QTcpServer restarted;
    // Listening again on the same port lets the client's next retry succeed.
    QVERIFY(restarted.listen(QHostAddress::LocalHost, port));
    QSignalSpy accepted(&restarted, &QTcpServer::newConnection);
    QVERIFY(waitForSignals(accepted));
    QTcpSocket *connection = restarted.nextPendingConnection();
    const QString connected = QStringLiteral("Connected to %1").arg(racePcName);
    QTRY_COMPARE(recorder->messages.last(), connected);

    // The race PC program ends: the line says so, then that it is not there.
    restarted.close();
    connection->disconnectFromHost();
    const QString ended
        = QStringLiteral("Not connected to %1. The race PC ended the connection.").arg(racePcName);
    // After the "ended" message, the next refused attempt adds one line and the later ones add
    // none.
    QTRY_COMPARE(recorder->messages,
        QStringList({ connecting, refused, connected, ended, refused }));
}

void TestNetworkClient::lineShowsTheAddressAsTyped_data()
{
    QTest::addColumn<QString>("address");

    // Each address holds a QString::arg placeholder; the expected lines show it unchanged, so
    // nothing may be substituted into it.
    QTest::newRow("%1") << "100%1:5000";
    QTest::newRow("%2") << "Team%2:5000";
    QTest::newRow("%L1") << "%L1:5000";
}

// No host name holds a "%": the name is refused before any lookup, and the line still shows it
// as it was typed.
void TestNetworkClient::lineShowsTheAddressAsTyped()
{
    QFETCH(QString, address);
    client = std::make_unique<CTempovikNetworkClient>(address, &programSettings, &raceSettings);
    recorder = std::make_unique<CClientRecorder>(client.get());
    // No EnglishTexts is made here, so the lines are expected in German.
    const QStringList lines { QStringLiteral("Verbinde mit %1 ...").arg(address),
        QStringLiteral("Nicht verbunden mit %1. Diese Adresse ist unbekannt: Bitte prüfen Sie den "
                       "Namen oder die IP-Adresse.")
            .arg(address) };
    QTRY_COMPARE(recorder->messages, lines);
}

// A race PC that is switched off or behind a firewall never answers: the attempt is given up
// as timed out, long before the system would give it up.
void TestNetworkClient::unansweredAttemptIsGivenUp()
{
    const EnglishTexts english;
    QVERIFY(english.isLoaded());
    const CUnansweringRacePc silent;
    // The test stops here when the queue could not be filled, since attempts would then be
    // answered.
    QVERIFY(silent.isSilent());

    client = std::make_unique<CTempovikNetworkClient>(
        QStringLiteral("127.0.0.1:%1").arg(silent.port()), &programSettings, &raceSettings);
    client->setRetryDelay(10);
    // A 200 connect timeout lets the timed-out message arrive within QTRY_COMPARE's wait.
    client->setConnectTimeout(200);
    recorder = std::make_unique<CClientRecorder>(client.get());
    const QString racePcName = QStringLiteral("127.0.0.1:%1").arg(silent.port());
    QTRY_COMPARE(recorder->messages,
        QStringList({ QStringLiteral("Connecting to %1 ...").arg(racePcName),
            QStringLiteral("Not connected to %1. No answer (timed out): is the computer switched "
                           "on and on the same network, does its firewall let the port through?")
                .arg(racePcName) }));
}

TEMPOVIK_TEST(TestNetworkClient)
#include "tst_networkclient.moc"
