/*
 * Qt Test cases that drive a race logic through a harness and check which bits reach the raceway's
 * output data register and which events reach the screen. Each case builds a harness from a
 * raceway with a lane count and a feature set, and sometimes race settings. It attaches a recorder
 * that turns emitted events into strings, then calls logic methods directly or private slots by
 * name through invoke. The register word and the recorded strings are compared against
 * expectations. Helpers build register words from 1-based output numbers, build fuel settings, set
 * tank levels and look up the stutter timer.
 */
#include "CRaceLogicHarness.h"
#include "TestRegistry.h"

#include <QTimer>
#include <QtTest>

namespace {

using H = CRaceLogicHarness;

// The data register with exactly the given logical outputs on.
quint16 outputs(const QList<int> &on)
{
    // Output n maps to bit n-1, so { 1, 2, 14 } gives 1 + 2 + 8192 = 0x2003, and an empty list
    // gives 0.
    quint16 word = 0;
    for (int output : on)
        word |= quint16(1u << (output - 1));
    return word;
}

// The five red start lights and the green light occupy outputs 9 to 14, directly above the
// per-lane power outputs.
const QList<int> RedLights { 9, 10, 11, 12, 13 };
constexpr int GreenLightOutput = 14;

// Gives each car its own tank, so an empty tank is a per-lane event handled with the given
// reaction; the stutter frequency defaults to 5 Hz.
CRaceSettings emptyTankSettings(int reaction, int stutterFrequency = 5)
{
    CFuelSettings fuel;
    fuel.setFuelFunction(CFuelSettings::OwnTankOfEachCar);
    fuel.setEmptyFuelReaction(reaction);
    fuel.setEmptyFuelStutterFrequency(stutterFrequency);
    CRaceSettings settings;
    settings.setFuelSettings(fuel);
    return settings;
}

// Zero percent counts as an empty tank and 100 as full; lane is the index of the race member.
void setTankEmpty(CRaceLogicHarness &harness, int lane, bool empty)
{
    harness.race().getRaceMemberObject(lane)->setFuelPercent(empty ? 0 : 100);
}

// Found by object name among the logic's children; findChild returns null if no child has that
// name.
QTimer *stutterTimer(CRaceLogicHarness &harness)
{
    return harness.logic().findChild<QTimer *>(QStringLiteral("stutterTimer"));
}

} // namespace

// QtTest runs the private slots in declaration order, feeding the rows of each _data slot to the
// test of the same name.
class TestRaceOutputs : public QObject
{
    Q_OBJECT

private slots:
    void startLights_data();
    void startLights();
    void absentFeaturesSwitchNothing();
    void quickRaceOnTheTrack_data();
    void quickRaceOnTheTrack();
    void trackPowerToggle();
    void stutteringPower_data();
    void stutteringPower();
    void powerOffOnEmptyTank_data();
    void powerOffOnEmptyTank();
};

void TestRaceOutputs::startLights_data()
{
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QList<int>>("redOrder");

    QTest::newRow("first to fifth") << false << RedLights;
    QTest::newRow("reversed: fifth to first") << true << QList<int> { 13, 12, 11, 10, 9 };
}

void TestRaceOutputs::startLights()
{
    QFETCH(bool, reversed);
    QFETCH(QList<int>, redOrder);

    H harness(H::raceway(2, H::StartLights | (reversed ? H::ReversedRedLights : H::NoFeatures)));
    // The spy is attached after adapting, so takeFirst sees only the updates sent through light.
    harness.logic().adaptToRaceway();
    QSignalSpy shown(&harness.logic(), &CRaceLogic::UpdateLights);
    // Calls the private slot by name and checks that the same state was forwarded as the first
    // UpdateLights argument.
    const auto light = [&](int state) {
        QVERIFY(harness.invoke("vStartLightsUpdate", state));
        QCOMPARE(shown.takeFirst().at(0).toInt(), state);
    };

    QList<int> lit;
    // Each NextLightOn adds the next red in the configured order, so after five steps all of 9 to
    // 13 are on in either direction.
    for (int red : redOrder) {
        light(CRaceEvent::NextLightOn);
        lit << red;
        QCOMPARE(harness.dataRegister(), outputs(lit));
    }
    // A sixth NextLightOn with all reds already lit must leave the register unwritten.
    const int writes = harness.dataRegisterWrites();
    light(CRaceEvent::NextLightOn);
    QCOMPARE(harness.dataRegisterWrites(), writes);

    // Green clears every red and leaves output 14 alone.
    light(CRaceEvent::greenLights);
    QCOMPARE(harness.dataRegister(), outputs({ GreenLightOutput }));
    // Green starts the count of red lights over.
    light(CRaceEvent::NextLightOn);
    QCOMPARE(harness.dataRegister(), outputs({ GreenLightOutput, redOrder.first() }));

    // redLights lights all five reds and clears green; afterwards NextLightOn and yellowLights
    // cause no write.
    light(CRaceEvent::redLights);
    QCOMPARE(harness.dataRegister(), outputs(RedLights));
    const int writesWithAllRed = harness.dataRegisterWrites();
    light(CRaceEvent::NextLightOn);
    light(CRaceEvent::yellowLights);
    QCOMPARE(harness.dataRegisterWrites(), writesWithAllRed);

    // AllLightsOff also restarts the count, so the next step lights the first red of the order
    // again.
    light(CRaceEvent::AllLightsOff);
    QCOMPARE(harness.dataRegister(), quint16(0));
    light(CRaceEvent::NextLightOn);
    QCOMPARE(harness.dataRegister(), outputs({ redOrder.first() }));
}

void TestRaceOutputs::absentFeaturesSwitchNothing()
{
    CRaceSettings settings;
    settings.setRaceEndSignalAlsoOnChaos(true);
    settings.setSwitchTrackPowerOffDuringChaos(true);
    // The chaos-related settings are on, but the raceway has no features, so no call below may
    // write the register.
    H harness(H::raceway(2, H::NoFeatures), settings);
    CRaceLogicRecorder recorder(harness);

    harness.logic().vStartQuickRace(&harness.race());
    // The recorded lights list holds two entries from the quick race start, these six states, and
    // one more after them.
    for (int state : { 8, 8, 9, 10, 11, 7 })
        QVERIFY(harness.invoke("vStartLightsUpdate", state));
    harness.logic().allTracksPower(false);
    harness.logic().trackPowerToggle(0);
    harness.logic().trackPower(1, true);
    harness.logic().vStop();

    QCOMPARE(harness.dataRegisterWrites(), 0);
    // The screen still follows the lights.
    QCOMPARE(recorder.take().filter(QStringLiteral("lights")),
        (QStringList { "lights 7", "lights 9 CRaceStartNoCondition", "lights 8", "lights 8",
            "lights 9 CRaceStartNoCondition", "lights 10", "lights 11", "lights 7", "lights 7" }));
}

void TestRaceOutputs::quickRaceOnTheTrack_data()
{
    QTest::addColumn<bool>("restingPowerAndRed");
    QTest::addColumn<bool>("powerOffDuringChaos");
    QTest::addColumn<QStringList>("atStop");
    QTest::addColumn<QList<int>>("outputsAtStop");

    // Expected events when stopping with the power switched off; the lane indices count from 0.
    const QStringList stoppedPowerOff { "info Rennen wurde abgebrochen", "raceEnd",
        "info Rennen wurde beendet", "power 0 off", "power 1 off", "lights 7",
        "RaceCancelled 6,6" };
    // With power and lights off at stop, only the race end signal stays on the register.
    QTest::newRow("power off, lights off")
        << false << false << stoppedPowerOff << QList<int> { H::RaceEndSignal };
    QTest::newRow("power left on, red lights")
        << true << false
        << QStringList { "info Rennen wurde abgebrochen", "raceEnd", "info Rennen wurde beendet",
               "power 0 on", "power 1 on", "lights 10", "RaceCancelled 6,6" }
        << QList<int> { 1, 2, 9, 10, 11, 12, 13, H::RaceEndSignal };
    // Start and finish end a chaos phase that is not there: the power is not switched for it.
    QTest::newRow("power off during chaos phases, none held")
        << false << true << stoppedPowerOff << QList<int> { H::RaceEndSignal };
}

void TestRaceOutputs::quickRaceOnTheTrack()
{
    QFETCH(bool, restingPowerAndRed);
    QFETCH(bool, powerOffDuringChaos);
    QFETCH(QStringList, atStop);
    QFETCH(QList<int>, outputsAtStop);

    CRaceSettings settings;
    settings.setLeavePowerOnWhenRaceStopped(restingPowerAndRed);
    settings.setRedLightsOnRaceStopped(restingPowerAndRed);
    settings.setSwitchTrackPowerOffDuringChaos(powerOffDuringChaos);
    H harness(H::raceway(2, H::AllOutputs), settings);
    CRaceLogicRecorder recorder(harness);

    harness.logic().vStartQuickRace(&harness.race());
    QCOMPARE(recorder.take(),
        (QStringList { "power 0 on", "power 1 on", "RaceStarted 1,1", "time 00:00:00.000",
            "info ", "lights 7", "lights 9 CRaceStartNoCondition" }));
    // After a quick race start, lanes 0 and 1 are powered on outputs 1 and 2, and green is on.
    QCOMPARE(harness.dataRegister(), outputs({ 1, 2, GreenLightOutput }));
    QVERIFY(harness.logic().isRaceRunning());
    QVERIFY(harness.racewayIo()->isRunning());

    harness.logic().vStop();
    QCOMPARE(recorder.take(), atStop);
    QCOMPARE(harness.dataRegister(), outputs(outputsAtStop));
    QVERIFY(!harness.logic().isRaceRunning());
    // No chaos phase ever started, so the chaos signal must stay off through start and stop.
    QVERIFY(!H::isOn(harness.dataRegister(), H::ChaosSignal));
}

void TestRaceOutputs::trackPowerToggle()
{
    // Lanes 0 to 3 drive outputs 1 to 4, so lane 3 is output 4.
    H harness(H::raceway(4, H::PowerSwitching));
    CRaceLogicRecorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    QCOMPARE(harness.dataRegister(), outputs({ 1, 2, 3, 4 }));
    recorder.take();

    harness.logic().trackPowerToggle(3);
    QCOMPARE(harness.dataRegister(), outputs({ 1, 2, 3 }));
    QVERIFY(!harness.logic().getRaceMemberLogic(3).getPowerState());
    harness.logic().trackPowerToggle(3);
    QCOMPARE(harness.dataRegister(), outputs({ 1, 2, 3, 4 }));
    QVERIFY(harness.logic().getRaceMemberLogic(3).getPowerState());
    // Lane 4 and lane -1 fall outside four lanes; these calls must neither write the register nor
    // record power events.
    const int writes = harness.dataRegisterWrites();
    harness.logic().trackPowerToggle(4);
    harness.logic().trackPowerToggle(-1);
    harness.logic().trackPower(4, false);
    QCOMPARE(recorder.take(), (QStringList { "power 3 off", "power 3 on" }));
    QCOMPARE(harness.dataRegisterWrites(), writes);
}

void TestRaceOutputs::stutteringPower_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("period");

    // The timer period is 1000 divided by the frequency in whole milliseconds, for example 1000 /
    // 3 = 333.
    QTest::newRow("5 Hz") << 5 << 200;
    QTest::newRow("3 Hz, whole ms") << 3 << 333;
    QTest::newRow("10 Hz") << 10 << 100;
    // Stored or imported settings may hold what the dialog never offers.
    QTest::newRow("0 Hz reads as 1 Hz") << 0 << 1000;
    QTest::newRow("negative reads as 1 Hz") << -4 << 1000;
    QTest::newRow("11 Hz reads as 10 Hz") << 11 << 100;
}

void TestRaceOutputs::stutteringPower()
{
    QFETCH(int, frequency);
    QFETCH(int, period);

    H harness(H::raceway(3, H::PowerSwitching),
        emptyTankSettings(CFuelSettings::StutteringTrackPower, frequency));
    CRaceLogicRecorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    QTimer *timer = stutterTimer(harness);
    recorder.take();

    // A lap with fuel left changes nothing.
    QVERIFY(harness.invoke("handleEmptyTankPower", 1));
    QVERIFY(!timer->isActive());

    setTankEmpty(harness, 1, true);
    setTankEmpty(harness, 2, true);
    QVERIFY(harness.invoke("handleEmptyTankPower", 1));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), period);
    // Only the timer period uses the clamped value; the stored setting keeps the raw frequency.
    QCOMPARE(harness.logic().getRaceSettings().getFuelSettings().getEmptyFuelStutterFrequency(),
        frequency);
    // A second empty lane joins the running timer.
    QVERIFY(harness.invoke("handleEmptyTankPower", 2));
    QCOMPARE(recorder.take(), QStringList {});

    // Every empty lane stutters in step, the first tick on.
    for (int tick = 0; tick < 3; ++tick)
        QVERIFY(harness.invoke("stutterFrequencyTimerTimeout"));
    QCOMPARE(recorder.take(),
        (QStringList { "power 1 on", "power 2 on", "power 1 off", "power 2 off", "power 1 on",
            "power 2 on" }));

    // Refuelled lane 2 leaves the stutter set with its power on, while lane 1 is switched off at
    // this tick; that leaves outputs 1 and 3 set.
    setTankEmpty(harness, 2, false);
    QVERIFY(harness.invoke("stutterFrequencyTimerTimeout"));
    QCOMPARE(recorder.take(), (QStringList { "power 1 off" }));
    QCOMPARE(harness.dataRegister(), outputs({ 1, 3 }));

    // With no empty lane left, the tick stops the timer and switches nothing.
    setTankEmpty(harness, 1, false);
    QVERIFY(harness.invoke("stutterFrequencyTimerTimeout"));
    QVERIFY(!timer->isActive());
    QCOMPARE(recorder.take(), QStringList {});
    // The next empty tank starts over with the power going on at the first tick.
    setTankEmpty(harness, 0, true);
    QVERIFY(harness.invoke("handleEmptyTankPower", 0));
    QVERIFY(harness.invoke("stutterFrequencyTimerTimeout"));
    QCOMPARE(recorder.take(), (QStringList { "power 0 on" }));

    // Stopping the race also stops a running stutter timer.
    harness.logic().vStop();
    QVERIFY(!timer->isActive());
}

void TestRaceOutputs::powerOffOnEmptyTank_data()
{
    // Features are carried as int so that combined flag values fit in a single column.
    QTest::addColumn<int>("features");
    QTest::addColumn<QByteArray>("whileEmpty");
    QTest::addColumn<QStringList>("expected");

    const QStringList offAndOn { "power 0 off", "power 0 on" };
    QTest::newRow("power switching") << int(H::PowerSwitching) << QByteArray() << offAndOn;
    // Without power switching the register is never written, so no power events are expected.
    QTest::newRow("no power switching") << int(H::NoFeatures) << QByteArray() << QStringList {};
    // The race runs with power off during chaos phases: a resume without a pause ends none.
    QTest::newRow("a resume while running leaves the empty lane off")
        << int(H::PowerSwitching) << QByteArray("vResume") << offAndOn;
}

void TestRaceOutputs::powerOffOnEmptyTank()
{
    QFETCH(int, features);
    QFETCH(QByteArray, whileEmpty);
    QFETCH(QStringList, expected);

    // With the TrackPowerOff reaction an empty lane is cut once, with no stutter timer.
    CRaceSettings settings = emptyTankSettings(CFuelSettings::TrackPowerOff);
    settings.setSwitchTrackPowerOffDuringChaos(true);
    H harness(H::raceway(2, features), settings);
    CRaceLogicRecorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    recorder.take();

    setTankEmpty(harness, 0, true);
    QVERIFY(harness.invoke("handleEmptyTankPower", 0));
    QVERIFY(!stutterTimer(harness)->isActive());
    // A row may name a slot to invoke while the tank is empty, such as vResume, to check that it
    // does not bring the power back.
    if (!whileEmpty.isEmpty())
        QVERIFY(harness.invoke(whileEmpty.constData()));
    // Output 1 is lane 0 and must be off, whether cut by the logic or never written.
    QCOMPARE(H::isOn(harness.dataRegister(), 1), false);
    // Refuelling a lap's worth brings the power back.
    setTankEmpty(harness, 0, false);
    // The refuel slot restores the power of lane 0, but only a raceway with power switching shows
    // it on the register.
    QVERIFY(harness.invoke("raceMemberRefuelHappened", 0));
    QCOMPARE(recorder.take().filter(QStringLiteral("power")), expected);
    QCOMPARE(H::isOn(harness.dataRegister(), 1), features == H::PowerSwitching);
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
TEMPOVIK_TEST(TestRaceOutputs)
#include "tst_raceoutputs.moc"
