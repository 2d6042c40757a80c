#include "CTempovikNetworkClient.h"
#include "CTempovikNetworkServer.h"
#include "CTestScope.h"
#include "NetworkTestPeers.h"
#include "RecordFixtures.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <memory>

// The race PC's server and the display PC's client, both real, on the loopback address.
class TestNetworkDisplay : public QObject
{
    Q_OBJECT

private slots:
    void displayMirrorsTheRacePcAcrossRestarts();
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

TEMPOVIK_TEST(TestNetworkDisplay)
#include "tst_networkdisplay.moc"
