#include "CClickableLabel.h"
#include "CInfoFrame.h"
#include "CTempovikPortSimulator.h"
#include "MainDialogFixture.h"
#include "Screenshot.h"
#include "SimulatorHand.h"
#include "TestRegistry.h"
#include "TrackDisplayFixture.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

namespace {

using Features = CRaceLogicHarness::Feature;

// Screenshots of another platform than offscreen carry its name, so both runs keep theirs.
QString shotName(const QString &name)
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") ? name : name + '_' + platform;
}

QString laneText(const MainDialogFixture &fixture, int lane, const char *label)
{
    return MainDialogFixture::text(fixture.displays().at(2 * lane), label);
}

QString infoLine(const MainDialogFixture &fixture)
{
    return fixture.window->findChild<CClickableLabel *>()->text();
}

QString raceTimeShown(const MainDialogFixture &fixture)
{
    const auto *grid = static_cast<QGridLayout *>(
        fixture.window->findChild<CInfoFrame *>()->findChild<QGroupBox *>()->layout());
    return qobject_cast<QLabel *>(grid->itemAtPosition(4, 1)->widget())->text();
}

const QString firstRaceHint = QStringLiteral("Return startet ein Rennen. Teilnehmer und "
    "Renneinstellungen im Menü \"Einzelrennen\", Grundeinstellungen im Menü \"Programm\".");

} // namespace

class TestRaceScreen : public QObject
{
    Q_OBJECT

private slots:
    void simulatorLapsOnALaneDisplay();
    void quickRaceOnFourLanesInSimulatorMode();
    void untilTheFirstRaceTheInfoLineSaysHowToBegin();
    void anotherRacewayClearsWhatTheLastRaceLeft_data();
    void anotherRacewayClearsWhatTheLastRaceLeft();
};

// The simulator's presses reach a real race engine, whose lane events fill a lane display.
void TestRaceScreen::simulatorLapsOnALaneDisplay()
{
    CRaceLogicHarness harness(CRaceLogicHarness::lapRaceway(2));
    CTempovikPortSimulator simulator;
    simulator.setRaceway(harness.currentRaceway());
    simulator.setEventReceiver(&harness.logic());
    SimulatorHand hand(simulator, harness.logic());
    TrackDisplayFixture lane;
    QObject::connect(&harness.logic(), &CRaceLogic::RaceEventHappened, [&lane](const CRaceEvent &event) {
        if (event.getType() != CRaceEvent::RaceMemberUpdate || event.getTrack() != 0)
            return;
        lane.display->setLaps(event.getLaps());
        lane.display->setLastLapTime(event.getLastLapTime().msecsSinceStartOfDay());
    });

    harness.logic().vStartQuickRace(&harness.race());
    QVERIFY(harness.logic().isRaceRunning());
    simulator.startSimulation();
    QStringList shown;
    for (qint64 pass : { 1000, 5250, 9750 }) {
        hand.lap(1, pass);
        shown << lane.text("lapsLabel") + ' ' + lane.text("lastLapLabel");
    }
    QCOMPARE(shown, QStringList({ "000 00:00:000", "001 00:04:250", "002 00:04:500" }));
    harness.logic().vStop();
}

// Return starts a quick race, simulator presses show laps on their lanes, Space pauses and
// Return stops; the screen is saved mid-race for a person to look at.
void TestRaceScreen::quickRaceOnFourLanesInSimulatorMode()
{
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(4, Features::StartLights));
    fixture.connectRaceLogic();
    CTempovikMainDialog *window = fixture.window.get();
    CTempovikPortSimulator *simulator = window->getPortSimulator();
    SimulatorHand hand(*simulator, fixture.harness.logic());
    fixture.action(QStringLiteral("simulatorMode"))->setChecked(true);
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(fixture.harness.logic().isRaceRunning());
    QVERIFY(simulator->isVisible());
    QCOMPARE(simulator->windowTitle(), QStringLiteral("Simulator"));
    const struct
    {
        int lane;
        qint64 at;
    } passes[] = { { 1, 1000 }, { 2, 1200 }, { 4, 1100 }, { 3, 1500 }, { 1, 5000 }, { 4, 4900 },
        { 2, 5500 }, { 4, 8700 }, { 1, 9100 }, { 4, 12400 } };
    for (const auto &pass : passes)
        hand.lap(pass.lane, pass.at);
    fixture.harness.advance(15000);
    for (int second = 0; second < 15; ++second)
        fixture.harness.invoke("vOneSecondEvent");

    QStringList laps;
    for (int lane = 0; lane < 4; ++lane)
        laps << laneText(fixture, lane, "lapsLabel") + ' ' + laneText(fixture, lane, "lastLapLabel");
    QCOMPARE(laps,
        QStringList({ "002 00:04:100", "001 00:04:300", "000 00:00:000", "003 00:03:700" }));
    QVERIFY(saveScreenshot(*window, shotName(QStringLiteral("maindialog_race_four_lanes"))));
    QVERIFY(saveScreenshot(*simulator, shotName(QStringLiteral("maindialog_race_simulator"))));

    fixture.sound.takeLog();
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(fixture.action(QStringLiteral("pauseRace"))->text(),
        QStringLiteral("&Pausiertes Rennen fortsetzen"));
    QVERIFY(fixture.sound.takeLog().contains(QStringLiteral("play yellow.wav")));
    QVERIFY(saveScreenshot(*window, shotName(QStringLiteral("maindialog_race_paused"))));

    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(!fixture.harness.logic().isRaceRunning());
    QVERIFY(!simulator->isVisible());
    QCOMPARE(fixture.action(QStringLiteral("startStopRace"))->text(), QStringLiteral("Rennen &starten"));
}

// A newcomer's first screen tells how to start a race and where the settings are, beside any
// other news of the line, until a race has started; a display client starts none.
void TestRaceScreen::untilTheFirstRaceTheInfoLineSaysHowToBegin()
{
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2));
    fixture.connectRaceLogic();
    QCOMPARE(infoLine(fixture), firstRaceHint);
    fixture.window->setAdditionalInfo(QStringLiteral("Kein Parallelport gefunden"));
    QCOMPARE(infoLine(fixture), QStringLiteral("Kein Parallelport gefunden\n") + firstRaceHint);

    fixture.window->quickRaceTrigger();
    QVERIFY(fixture.harness.logic().isRaceRunning());
    QCOMPARE(infoLine(fixture), QString());
    fixture.window->quickRaceTrigger();
    QVERIFY(!infoLine(fixture).contains(QStringLiteral("Return")));

    MainDialogFixture client(CRaceLogicHarness::lapRaceway(2));
    client.window->enableClientMode();
    QCOMPARE(infoLine(client), QString());
}

// The race time and the closing words of a race belong to the raceway it ran on; taking the
// same raceway again (as accepting the settings does) keeps them.
void TestRaceScreen::anotherRacewayClearsWhatTheLastRaceLeft_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("line");

    QTest::newRow("another raceway") << 4 << "00:00:00" << QString();
    QTest::newRow("the same raceway") << 2 << "00:00:05" << "Rennen wurde beendet";
}

void TestRaceScreen::anotherRacewayClearsWhatTheLastRaceLeft()
{
    QFETCH(int, lanes);
    QFETCH(QString, time);
    QFETCH(QString, line);

    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(2));
    fixture.connectRaceLogic();
    fixture.window->quickRaceTrigger();
    QVERIFY(fixture.harness.logic().isRaceRunning());
    fixture.harness.advance(5000);
    for (int second = 0; second < 5; ++second)
        fixture.harness.invoke("vOneSecondEvent");
    fixture.window->quickRaceTrigger();
    QCOMPARE(raceTimeShown(fixture), QStringLiteral("00:00:05"));
    QCOMPARE(infoLine(fixture), QStringLiteral("Rennen wurde beendet"));

    fixture.adopt(CRaceLogicHarness::lapRaceway(lanes));

    QCOMPARE(raceTimeShown(fixture), time);
    QCOMPARE(infoLine(fixture), line);
}

TEMPOVIK_TEST(TestRaceScreen)

#include "tst_racescreen.moc"
