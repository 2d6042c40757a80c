#include "CRaceLogicHarness.h"
#include "CRaceMember.h"
#include "CTempovikNetworkClient.h"
#include "CTempovikNetworkServer.h"
#include "CTestScope.h"
#include "NetworkTestPeers.h"
#include "RecordFixtures.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using LaneStatuses = QMap<int, int>;

// Keeps the status of each lane's last race event: what the lane's display shows.
std::function<void(const CRaceEvent &)> keepStatuses(LaneStatuses &statuses)
{
    return [&statuses](const CRaceEvent &event) {
        if (event.getType() == CRaceEvent::RaceMemberUpdate)
            statuses.insert(event.getTrack(), event.getStatus());
    };
}

} // namespace

// The race PC's server and the display PC's client, both real, on the loopback address.
class TestNetworkDisplay : public QObject
{
    Q_OBJECT

private slots:
    void displayMirrorsTheRacePcAcrossRestarts();
    void displayJoiningAfterARaceWithoutLapsShowsItsLanes();
};

void TestNetworkDisplay::displayMirrorsTheRacePcAcrossRestarts()
{
    const CTestScope scope;
    CProgramSettings racePcSettings;
    racePcSettings.setPort(0);
    racePcSettings.setDisplayType(1);
    CRaceSettings racePcRace;
    racePcRace.setDriverOfSlot(storedDriver(1, QStringLiteral("Uwe")), 0);
    const QHostAddress loopback(QHostAddress::LocalHost);
    auto server
        = std::make_unique<CTempovikNetworkServer>(&racePcSettings, &racePcRace, 0, loopback);
    const quint16 port = server->serverPort();

    CProgramSettings displaySettings;
    CRaceSettings displayRace;
    CTempovikNetworkClient client(
        QStringLiteral("127.0.0.1:%1").arg(port), &displaySettings, &displayRace);
    client.setRetryDelay(10);
    CClientRecorder recorder(&client);

    QVERIFY(recorder.waitForLines(2));
    QCOMPARE(displaySettings.getDisplayType(), 1);
    QCOMPARE(displayRace.getDriverOfSlot(0).getName(), QStringLiteral("Uwe"));

    CRaceEvent lap(CRaceEvent::RaceMemberUpdate);
    lap.setTrack(1);
    lap.setDriverName(QStringLiteral("Uwe"));
    server->vSetUiRaceStarted();
    server->HandleEventRace(lap);
    server->updateLightsDisplay(9);
    QVERIFY(recorder.waitForLines(6));
    QCOMPARE(recorder.lines.mid(2),
        QStringList({ "updateDriversAndCars", "RaceStarted", "RaceEventHappened 1 Uwe 0",
            "UpdateLights 9" }));

    // The race program restarts with other settings; the display finds it again.
    server.reset();
    racePcSettings.setDisplayType(0);
    server = std::make_unique<CTempovikNetworkServer>(&racePcSettings, &racePcRace, port, loopback);
    QVERIFY(server->isServerRunning());
    QVERIFY(recorder.waitForLines(8));
    QCOMPARE(recorder.lines.mid(6), QStringList({ "settingsChanged", "raceSettingsChanged" }));
    QCOMPARE(displaySettings.getDisplayType(), 0);
}

// A race stopped before any lap leaves every lane finished on the race PC; a display PC that
// joins afterwards shows them so too, not as lanes that never raced.
void TestNetworkDisplay::displayJoiningAfterARaceWithoutLapsShowsItsLanes()
{
    CRaceLogicHarness harness(CRaceLogicHarness::lapRaceway(2));
    CProgramSettings racePcSettings;
    racePcSettings.setPort(0);
    CRaceSettings racePcRace = harness.race().getRaceSettings();
    CTempovikNetworkServer server(
        &racePcSettings, &racePcRace, 0, QHostAddress(QHostAddress::LocalHost));
    // The engine reaches the server as on the race PC.
    CRaceLogic &engine = harness.logic();
    using Server = CTempovikNetworkServer;
    connect(&engine, &CRaceLogic::RaceEventHappened, &server, &Server::HandleEventRace);
    connect(&engine, &CRaceLogic::RaceStarted, &server, &Server::vSetUiRaceStarted);
    connect(&engine, &CRaceLogic::RaceStopped, &server, &Server::vSetUiRaceStopped);
    connect(&engine, &CRaceLogic::RaceCancelled, &server, &Server::vSetUiRaceStopped);
    connect(&engine, &CRaceLogic::UpdateLights, &server, &Server::updateLightsDisplay);
    connect(&engine, &CRaceLogic::UpdateRaceTime, &server, &Server::setRaceTime);
    connect(&engine, &CRaceLogic::raceInfoText, &server, &Server::setAdditionalInfo);
    LaneStatuses racePcShows;
    connect(&engine, &CRaceLogic::RaceEventHappened, this, keepStatuses(racePcShows));

    engine.vStartQuickRace(&harness.race());
    engine.vStop();
    QCOMPARE(
        racePcShows, LaneStatuses({ { 0, CRaceMember::Finished }, { 1, CRaceMember::Finished } }));

    CProgramSettings displaySettings;
    CRaceSettings displayRace;
    CTempovikNetworkClient client(
        QStringLiteral("127.0.0.1:%1").arg(server.serverPort()), &displaySettings, &displayRace);
    LaneStatuses displayShows;
    connect(&client, &CTempovikNetworkClient::RaceEventHappened, this, keepStatuses(displayShows));
    // The end of the race comes last among what a joining display is sent.
    QSignalSpy stopped(&client, &CTempovikNetworkClient::RaceStopped);
    QVERIFY(waitForSignals(stopped));
    QCOMPARE(displayShows, racePcShows);
}

TEMPOVIK_TEST(TestNetworkDisplay)
#include "tst_networkdisplay.moc"
