/*
 * Runs raceways made or edited in the wizard through the race logic, against fake hardware. The
 * first test drives a parallel-port raceway through every capture page. It stores the raceway in
 * the database and reloads it by name, then checks that an interface built from the reloaded copy
 * reports each captured sensor word and drives each chosen output pin. The second test types an
 * emulated control unit's port into the wizard and makes the race logic adopt that raceway and
 * count a lap from queued poll replies. The data-driven third test checks that the wizard's own
 * interface holds the box link until a race start hands it back to the race logic.
 */
#include "CCarreraCuThread.h"
#include "CEmulatedDevice.h"
#include "CEventTap.h"
#include "CFakeParallelPort.h"
#include "CFakeRaceControlLibrary.h"
#include "CRaceLogicHarness.h"
#include "CRacewayList.h"
#include "CRwWizardAvailableFeaturesPage.h"
#include "CRwWizardIoInterfacePage.h"
#include "CTestScope.h"
#include "CarreraCuAnswers.h"
#include "RacewayWizardSteps.h"
#include "TestRegistry.h"
#include "WizardFixtures.h"

#include <QSqlQueryModel>
#include <QtTest>

using namespace RacewayWizardSteps;
using namespace WizardFixtures;

// Raceways the wizard made or passed, in the hands of the race logic.
class TestWizardAndRace : public QObject
{
    Q_OBJECT

private slots:
    void parallelPortRacewayReportsWhatWasCaptured();
    void controlUnitRacewayOnATypedPortCountsLaps();
    void raceStartTakesTheBoxLinkBack_data();
    void raceStartTakesTheBoxLinkBack();
};

// Every sensor word is captured from the status register during the wizard and read back later
// through the same fake port, so the reloaded raceway must reproduce what each scan saw.
void TestWizardAndRace::parallelPortRacewayReportsWhatWasCaptured()
{
    constexpr quint16 statusRegister = 0x379;
    constexpr quint16 dataRegister = 0x378;
    constexpr qint16 idle = 0x7F;
    // The words read while the chaos key, lane 1's and lane 2's sensor are active.
    const QList<QPair<int, qint16>> sensorWords { { 9, 0x77 }, { 1, 0x7E }, { 2, 0x7D } };
    CTestScope scope;
    CFakeParallelPort port;
    // The status register rests at idle outside a scan, so each "Ermitteln" click sees only the
    // one word set just before it.
    port.setRegister(statusRegister, idle);

    CRacewayWizard wizard;
    CRaceway raceway;
    // The word is present only while "Ermitteln" is clicked and is back to idle before Next, so
    // what the page keeps is what it read at the click.
    const auto scan = [&](qint16 word) {
        port.setRegister(statusRegister, word);
        QVERIFY(CModalDriver::click(&wizard, "Ermitteln"));
        port.setRegister(statusRegister, idle);
        QVERIFY(next(wizard));
    };
    // The first lambda opens the wizard on the raceway to create, the second drives its pages, and
    // the returned dialog code must be Accepted.
    const int result = runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Kellerbahn");
            QVERIFY(next(wizard));
            QVERIFY(next(wizard));
            // The three ticked features decide the pages that follow, checked below in order:
            // Open, ChaosButton, PowerOffFeature, Lights, then one page per slot.
            tick(wizard, { "chaosButton", "powerOff", "externalLights" });
            QVERIFY(next(wizard));
            QCOMPARE(currentPageName(wizard), QStringLiteral("Open"));
            // The Open page is scanned with the idle word itself, the state with no sensor active.
            scan(idle);
            QCOMPARE(currentPageName(wizard), QStringLiteral("ChaosButton"));
            scan(sensorWords.at(0).second);
            QCOMPARE(currentPageName(wizard), QStringLiteral("PowerOffFeature"));
            // The entries marked "!" are the inverted outputs the switching steps at the end rely
            // on.
            chooseOutputs(wizard, { "1=Pin2 (D0)", "2=Pin3 (D1)!" });
            QVERIFY(next(wizard));
            QCOMPARE(currentPageName(wizard), QStringLiteral("Lights"));
            chooseOutputs(wizard, { "14=Pin9 (D7)!" });
            QVERIFY(next(wizard));
            QCOMPARE(currentPageName(wizard), QStringLiteral("Slot 1"));
            scan(sensorWords.at(1).second);
            QCOMPARE(currentPageName(wizard), QStringLiteral("Slot 2"));
            scan(sensorWords.at(2).second);
            QVERIFY(walkTo(wizard, "Finish"));
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));

    // The raceway is stored and read back, so the checks below test what the database keeps, not
    // the wizard's object.
    CRacewayList raceways;
    QVERIFY(raceways.storeRaceway(raceway));
    QSqlQueryModel *stored = raceways.setupShortModel();
    // Column 1 holds the name, and exactly one stored raceway may carry it.
    const QModelIndexList named = stored->match(stored->index(0, 1), Qt::DisplayRole, "Kellerbahn");
    QCOMPARE(named.size(), 1);
    const CRaceway reloaded = raceways.getRacewayOfRow(named.first().row());
    QVERIFY(reloaded.isChaosButtonAvailable());

    // Built as the race logic builds it, reporting to a recording receiver.
    const std::unique_ptr<CRacewayIo> io(reloaded.createRacewayIo());
    CEventTap receiver;
    io->setReceiver(&receiver);
    io->start();
    // Bits 9, 1 and 2 stand for the chaos key and lanes 1 and 2. QTRY_VERIFY polls until the
    // interface has reported the new word, and returning to idle must clear the bit again before
    // the next word.
    for (const auto &sensor : sensorWords) {
        port.setRegister(statusRegister, sensor.second);
        QTRY_VERIFY(!receiver.sensorSets.isEmpty()
            && receiver.sensorSets.last().sensors.testBit(sensor.first));
        for (const auto &other : sensorWords)
            QCOMPARE(receiver.sensorSets.last().sensors.testBit(other.first), other == sensor);
        port.setRegister(statusRegister, idle);
        QTRY_VERIFY(!receiver.sensorSets.last().sensors.testBit(sensor.first));
    }
    io->stop();

    // Each output on its pin, the inverted ones low while on.
    const QList<QPair<QPair<int, bool>, qint16>> switched { { { 1, true }, 0x01 },
        { { 2, true }, 0x01 }, { { 2, false }, 0x03 }, { { 14, false }, 0x83 },
        { { 14, true }, 0x03 }, { { 1, false }, 0x02 } };
    // Traced on the data register: output 1 on sets D0 (0x01). Inverted output 2 on leaves D1 low
    // (0x01), and off raises it (0x03). Inverted output 14 off raises D7 (0x83) and on drops it
    // (0x03). Output 1 off clears D0 (0x02).
    for (const auto &step : switched) {
        io->setOutput(step.first.first, step.first.second);
        QCOMPARE(port.writes().constLast(), qMakePair(dataRegister, step.second));
    }
}

// A control-unit raceway made in the wizard must be picked up by the race logic and turn two line
// crossings into one counted lap.
void TestWizardAndRace::controlUnitRacewayOnATypedPortCountsLaps()
{
    CEmulatedDevice unit;
    QVERIFY(unit.open());
    // The harness starts on a two-lane raceway with a limit of 3 laps; the wizard's raceway
    // replaces it below.
    CRaceLogicHarness harness(CRaceway(2), CRaceLogicHarness::lapLimit(3));

    // The unit's path is typed in: a pseudo-terminal is never listed.
    CRacewayWizard wizard;
    CRaceway raceway;
    const int result = runWizard(
        wizard, [&] { return wizard.createRaceway(&raceway); },
        [&] {
            typeInto(wizard, "racewayName", "Control Unit");
            QVERIFY(next(wizard));
            chooseInterface(wizard, CRacewayIo::CarreraCuType, unit.portName());
            QVERIFY(next(wizard));
            // The two passes queued below lie 4000 ms apart, more than the 2000 typed here.
            typeInto(wizard, "minTime", "2000");
            QVERIFY(next(wizard));
            QVERIFY(finish(wizard));
        });
    QCOMPARE(result, int(QDialog::Accepted));

    CRacewayList raceways;
    raceways.storeRaceway(raceway);
    QSqlQueryModel *stored = raceways.setupShortModel();
    const QModelIndexList named
        = stored->match(stored->index(0, 1), Qt::DisplayRole, raceway.getName());
    QCOMPARE(named.size(), 1);
    // The stored row becomes the current raceway before adaptToRaceway, and the type check shows
    // the logic now uses the control unit.
    raceways.setCurrentRaceway(named.first().row());
    harness.logic().adaptToRaceway();
    QCOMPARE(harness.racewayIo()->getType(), int(CRacewayIo::CarreraCuType));

    // Controller 1 crosses the line twice, 4 s apart: lane 1 has driven its first lap.
    QList<CRaceEvent> laneEvents;
    // Controller 1 reports on track 0, and only events with a counted lap are kept.
    connect(&harness.logic(), &CRaceLogic::RaceEventHappened, this, [&](const CRaceEvent &event) {
        if (event.getTrack() == 0 && event.getLaps() > 0)
            laneEvents << event;
    });
    const QByteArray poll = CCarreraCuThread::pollCommand().toLatin1();
    // Each poll is answered in turn. The passes at 1000 and 5000 give one lap of 5000 − 1000 =
    // 4000 ms, which is QTime(0, 0, 4) below.
    for (quint32 time : { 1000, 5000 })
        unit.addReply(poll, CarreraCuAnswers::controllerPass(1, time, 0));
    unit.addReply(poll, QByteArray());
    harness.logic().vStartQuickRace(&harness.race());
    QTRY_VERIFY(!laneEvents.isEmpty());
    QCOMPARE(laneEvents.first().getLaps(), 1);
    QCOMPARE(laneEvents.first().getLastLapTime(), QTime(0, 0, 4));
    QCOMPARE(harness.race().getRaceMember(0).getLapCount(), 1);
    harness.logic().vStop();
}

// Each row pairs an interface type with the bytes its box sends when a car passes.
void TestWizardAndRace::raceStartTakesTheBoxLinkBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("detection"); // what the box sends for a car passing

    // The RaceControl detection is built by the fake library's packet helpers rather than written
    // out.
    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560Type) << QByteArray(":S3,950;\r\n");
    QTest::newRow("RaceControl") << int(CRacewayIo::RaceControlType)
                                 << CFakeRaceControlLibrary::packet(
                                        CFakeRaceControlLibrary::eventWord(2, 0, false, false),
                                        4800);
}

void TestWizardAndRace::raceStartTakesTheBoxLinkBack()
{
    QFETCH(int, type);
    QFETCH(QByteArray, detection);

    CFakeRaceControlLibrary library;
    CEmulatedDevice box;
    QVERIFY(box.open());
    CRaceway raceway(2);
    raceway.setIoSettings(ioSettings(type, box.portName()));
    raceway.setMinLapTime(1000);
    CRaceLogicHarness harness(raceway);
    // The race logic adopts the raceway first and so holds the link before the wizard opens it.
    harness.logic().adaptToRaceway();

    // Passing the interface page connects and starts the wizard's own interface on the same
    // link, which then reports to it, also after the wizard has closed.
    CRacewayWizard wizard;
    // The wizard edits a copy of the harness's current raceway and is walked to its end without
    // changes.
    CRaceway edited = harness.currentRaceway();
    runWizard(
        wizard, [&] { return wizard.editRaceway(&edited); },
        [&] {
            walkToFinish(wizard);
            QVERIFY(finish(wizard));
        });
    CEventTap wizardSide;
    // The interface page's interface outlives the closed wizard and is the one watched here.
    CRacewayIo *wizardIo = *wizard.ioInterfacePage->racewayIoPointer();
    QCOMPARE(wizardIo->getType(), type);
    wizardIo->installEventFilter(&wizardSide);
    box.send(detection);
    QTRY_COMPARE(wizardSide.rawInputs.size(), 1);

    // The race start adopts the raceway again, which gives the link back to the race logic's
    // own interface.
    harness.logic().vStartQuickRace(&harness.race());
    CEventTap raceSide;
    harness.racewayIo()->installEventFilter(&raceSide);
    box.send(detection);
    QTRY_COMPARE(raceSide.rawInputs.size(), 1);
    // The second detection reached only the race side; the wizard side still counts its first.
    QCOMPARE(wizardSide.rawInputs.size(), 1);
    harness.logic().vStop();
}

TEMPOVIK_TEST(TestWizardAndRace)
#include "tst_wizardandrace.moc"
