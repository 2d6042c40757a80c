/*
 * Checks the race clock of the race logic: how pauses (chaos phases), resumes and phase changes
 * affect the one-second timer, the time-limit timer and the lap times. The harness moves its clock
 * forward with advance, feeds sensor passes at given ticks and invokes slots by name. The recorder
 * collects the logic's outputs and signals as text. Each test starts a quick race and then drives
 * time and input. It takes the recorder's lines between steps, so every comparison sees only what
 * the last step produced.
 */
#include "CCarreraCuIo.h"
#include "CCarreraCuThread.h"
#include "CEmulatedDevice.h"
#include "CEndCondition.h"
#include "CRaceLogicHarness.h"
#include "TestRegistry.h"

#include <QtTest>

namespace {

using H = CRaceLogicHarness;
using Recorder = CRaceLogicRecorder;

QTimer *oneSecondTimer(H &harness)
{
    // The lookup needs the timer to carry this object name; if it is absent the result is null,
    // and callers use it without a check.
    return harness.logic().findChild<QTimer *>(QStringLiteral("oneSecondTimer"));
}

QTimer *timeLimitTimer(H &harness)
{
    // Takes the first end-condition child of the logic and then that object's first timer child.
    return harness.logic().findChild<CEndCondition *>()->findChild<QTimer *>();
}

QString tick(H &harness, Recorder &recorder)
{
    // Drops what was recorded before, so the returned text holds only this tick's output.
    recorder.take();
    // Invoking by name fails when no such slot exists, and the message then shows up in the
    // comparison instead of an empty string.
    if (!harness.invoke("vOneSecondEvent"))
        return QStringLiteral("no such slot");
    return recorder.take().join(' ');
}

QByteArray controlUnitConfig(const QString &portName)
{
    // The port name is set on a control-unit I/O object only so that getConfig yields settings
    // bytes naming that port; they become the raceway's I/O settings.
    CCarreraCuIo controlUnit;
    controlUnit.setPortName(portName);
    return controlUnit.getConfig();
}

QList<int> lap(int lane)
{
    // A one-element list with the lane's lap sensor, the form sensorSet takes.
    return { CRacewayIo::lapSensorOfTrack(lane) };
}

} // namespace

// The race clock of the race engine, pauses, resumes and chaos phases.
class TestRaceClock : public QObject
{
    Q_OBJECT

private slots:
    void pauseKeepsWholeSeconds();
    void timeLimitRunsOnAfterThePause();
    void nextPhaseStartsTheClockAnew();
    void chaosKey_data();
    void chaosKey();
    void resumeThroughTheStartCondition();
    void outputsDuringChaos_data();
    void outputsDuringChaos();
    void controlUnitKeyPresses_data();
    void controlUnitKeyPresses();
};

void TestRaceClock::pauseKeepsWholeSeconds()
{
    H harness(H::lapRaceway(2));
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    // The first pass of lane 0 at tick 1000 starts the race clock, so one second later the clock
    // reads 1 s.
    harness.sensorSet(lap(0), 1000);
    QVERIFY(oneSecondTimer(harness)->isActive());
    QCOMPARE(oneSecondTimer(harness)->interval(), 1000);
    harness.advance(1000);
    QCOMPARE(tick(harness, recorder), QStringLiteral("time 00:00:01.000"));

    // The clock now stands at 12.7 s.
    harness.advance(11700);
    recorder.take();
    harness.logic().vPause();
    QCOMPARE(recorder.take(), (QStringList { "lights 11", "RacePaused 8,8" }));
    QVERIFY(!oneSecondTimer(harness)->isActive());
    // A car on the sensor during the chaos phase counts nothing.
    harness.sensorSet(lap(0), 14000);
    // A start tick of 0 shows that the pass at 14000 was not taken as the start of a lap.
    QCOMPARE(harness.race().getRaceMember(0).currentLap().getStartTick(), 0u);
    QCOMPARE(harness.statuses(), QStringLiteral("8,8"));

    harness.advance(20000);
    harness.logic().resumeTriggered();
    QCOMPARE(recorder.take(), (QStringList { "lights 9 CRaceStartNoCondition", "RaceResumed 2,2" }));
    QVERIFY(oneSecondTimer(harness)->isActive());
    // The 0.7 s run before the pause are never counted.
    harness.advance(1000);
    // Worked through: 12 whole seconds were kept at the pause, and one more second after the
    // resume gives 13 s.
    QCOMPARE(tick(harness, recorder), QStringLiteral("time 00:00:13.000"));
    QCOMPARE(harness.race().getRaceDuration(), QTime(0, 0, 13));

    // The first pass after the resume starts a fresh lap and runs again; the lap keeps the
    // whole race time at its end, the seconds before the pause included.
    harness.advance(500);
    // The statuses move from 2,2 to 4,2 with this pass.
    harness.sensorSet(lap(0), 40000);
    QCOMPARE(harness.statuses(), QStringLiteral("4,2"));
    harness.advance(4000);
    harness.sensorSet(lap(0), 44000);
    const CRaceMember member = harness.race().getRaceMember(0);
    QCOMPARE(member.getLapCount(), 1);
    QCOMPARE(member.getLap(0).getDuration(), 4000u);
    // 13 s at the tick, plus 0.5 s before the pass, plus the 4 s lap, gives 17500 ms.
    QCOMPARE(member.getRaceTimeOfLastLap(), 17500u);
}

void TestRaceClock::timeLimitRunsOnAfterThePause()
{
    CRaceSettings settings;
    settings.setEndType(CRaceSettings::EndByTime);
    settings.setEndTime(QTime(0, 2));
    settings.setAllowLapToBeFinished(false);
    H harness(H::lapRaceway(2), settings);
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    // The end time of 2 minutes becomes a single-shot interval of 120000 ms.
    QCOMPARE(timeLimitTimer(harness)->interval(), 120000);

    harness.advance(30700);
    harness.logic().vPause();
    QVERIFY(!timeLimitTimer(harness)->isActive());
    harness.advance(60000);
    harness.logic().vResume();
    QVERIFY(timeLimitTimer(harness)->isActive());
    // After 30.7 s of racing the timer restarts with 120000 minus 30000 ms, so the 0.7 s fraction
    // is dropped here as on the race clock.
    QCOMPARE(timeLimitTimer(harness)->interval(), 90000);

    harness.advance(90000);
    QCOMPARE(tick(harness, recorder), QStringLiteral("time 00:02:00.000"));
    // The end-timer slot is called directly rather than waiting for the timer to fire.
    QVERIFY(QMetaObject::invokeMethod(
        harness.logic().findChild<CEndCondition *>(), "endTimerEventOccured"));
    QCOMPARE(recorder.take().filter(QRegularExpression(QStringLiteral("^Race"))),
        QStringList { "RaceStopped 6,6" });
    // Stopping the race also stops the one-second timer.
    QVERIFY(!oneSecondTimer(harness)->isActive());
}

void TestRaceClock::nextPhaseStartsTheClockAnew()
{
    CRaceSettings settings;
    settings.setTrainingType(CRaceSettings::PhaseByTime);
    settings.setStartType(CRaceSettings::TimedStart);
    H harness(H::lapRaceway(2), settings);
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    harness.advance(3000);
    QVERIFY(harness.invoke("endConditionIsMet"));
    // Between the phases the clock runs on.
    QVERIFY(oneSecondTimer(harness)->isActive());
    harness.advance(1000);
    QCOMPARE(tick(harness, recorder), QStringLiteral("time 00:00:04.000"));

    // The race's start sequence shows a race time of 0, which stays until go.
    harness.logic().handleRaceManagementCommand(CRaceManagementCommand(1));
    QVERIFY(!oneSecondTimer(harness)->isActive());
    QCOMPARE(recorder.take().filter(QStringLiteral("time")), QStringList { "time 00:00:00.000" });
    // The 7 s of countdown are not counted: one second after go the clock reads 1 s.
    harness.advance(7000);
    QVERIFY(harness.countDownToGo());
    harness.advance(1000);
    QCOMPARE(tick(harness, recorder), QStringLiteral("time 00:00:01.000"));
}

void TestRaceClock::chaosKey_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<QList<quint32>>("presses");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<int>("resumes");

    // Presses closer together than the repeat gap are ignored, while 200 ms apart counts as a new
    // press.
    QTest::newRow("twice within 150 ms: one pause")
        << true << QList<quint32> { 1000, 1150 } << 1 << 0;
    QTest::newRow("200 ms apart: pause and resume")
        << true << QList<quint32> { 1000, 1200 } << 1 << 1;
    QTest::newRow("held down: a press each 200 ms")
        << true << QList<quint32> { 1000, 1050, 1199, 1200, 1300, 1400 } << 2 << 1;
    QTest::newRow("a raceway without the key") << false << QList<quint32> { 1000, 1500 } << 0 << 0;
}

void TestRaceClock::chaosKey()
{
    QFETCH(bool, available);
    QFETCH(QList<quint32>, presses);
    QFETCH(int, pauses);
    QFETCH(int, resumes);

    CRaceway raceway = H::lapRaceway(2);
    // Without the key on the raceway, no press changes the race state.
    raceway.setChaosButtonAvailable(available);
    H harness(raceway);
    QSignalSpy paused(&harness.logic(), &CRaceLogic::RacePaused);
    QSignalSpy resumed(&harness.logic(), &CRaceLogic::RaceResumed);
    harness.logic().vStartQuickRace(&harness.race());
    for (quint32 press : qAsConst(presses))
        harness.sensorSet({ H::ChaosKey }, press);
    QCOMPARE(paused.count(), pauses);
    QCOMPARE(resumed.count(), resumes);
}

void TestRaceClock::resumeThroughTheStartCondition()
{
    CRaceSettings settings;
    settings.setStartType(CRaceSettings::TimedStart);
    settings.setUseStartConditionToResume(true);
    H harness(H::lapRaceway(2), settings);
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    QVERIFY(harness.countDownToGo());
    harness.logic().vPause();
    recorder.take();

    // The lights run their sequence again; the race stays paused until go.
    harness.logic().resumeTriggered();
    // Resuming shows the lights at 7 and then 8 and keeps both statuses at 8,8; the race does not
    // resume yet.
    QCOMPARE(recorder.take(), (QStringList { "lights 7", "lights 8" }));
    QCOMPARE(harness.statuses(), QStringLiteral("8,8"));
    QVERIFY(harness.countDownToGo());
    QCOMPARE(recorder.take(),
        (QStringList { "lights 8", "lights 8", "lights 8", "lights 8", "lights 7",
            "lights 9 CRaceStartTimer", "RaceResumed 2,2", "lights 9 CRaceStartTimer" }));
    QVERIFY(oneSecondTimer(harness)->isActive());
}

void TestRaceClock::outputsDuringChaos_data()
{
    QTest::addColumn<bool>("powerOff");
    QTest::addColumn<bool>("raceEndToo");
    QTest::addColumn<QStringList>("atPause");
    QTest::addColumn<QStringList>("atResume");

    QTest::newRow("power off, race-end signal too")
        << true << true << QStringList { "power 0 off", "power 1 off", "lights 11" }
        << QStringList { "power 0 on", "power 1 on", "lights 9 CRaceStartNoCondition" };
    QTest::newRow("power stays on") << false << false << QStringList { "lights 11" }
                                    << QStringList { "lights 9 CRaceStartNoCondition" };
}

void TestRaceClock::outputsDuringChaos()
{
    QFETCH(bool, powerOff);
    QFETCH(bool, raceEndToo);
    QFETCH(QStringList, atPause);
    QFETCH(QStringList, atResume);

    CRaceSettings settings;
    settings.setSwitchTrackPowerOffDuringChaos(powerOff);
    settings.setRaceEndSignalAlsoOnChaos(raceEndToo);
    // AllOutputs gives the raceway power, light and signal outputs, so both kinds show up in the
    // recorded lines.
    H harness(H::lapRaceway(2, H::AllOutputs), settings);
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    recorder.take();
    const QRegularExpression outputs(QStringLiteral("^(power|lights)"));

    harness.logic().vPause();
    QCOMPARE(recorder.take().filter(outputs), atPause);
    // The chaos signal turns on at every pause, whatever the settings are.
    QVERIFY(H::isOn(harness.dataRegister(), H::ChaosSignal));
    QCOMPARE(H::isOn(harness.dataRegister(), H::RaceEndSignal), raceEndToo);
    QCOMPARE(H::isOn(harness.dataRegister(), 1), !powerOff);

    harness.logic().vResume();
    QCOMPARE(recorder.take().filter(outputs), atResume);
    // After the resume both signals are off, whatever the row's settings were.
    QVERIFY(!H::isOn(harness.dataRegister(), H::ChaosSignal));
    QVERIFY(!H::isOn(harness.dataRegister(), H::RaceEndSignal));
    QVERIFY(H::isOn(harness.dataRegister(), 1));
}

void TestRaceClock::controlUnitKeyPresses_data()
{
    QTest::addColumn<bool>("keyPresses");

    QTest::newRow("pressed") << true;
    QTest::newRow("not pressed") << false;
}

void TestRaceClock::controlUnitKeyPresses()
{
    QFETCH(bool, keyPresses);

    const QByteArray poll = CCarreraCuThread::pollCommand().toLatin1();
    const QByteArray pause = CCarreraCuThread::pauseCommand().toLatin1();
    const QByteArray resume = CCarreraCuThread::resumeCommand().toLatin1();
    CEmulatedDevice unit;
    QVERIFY(unit.open());
    // Each command gets an empty reply, so the emulated unit answers every request the thread
    // sends.
    for (const QByteArray &request : { poll, pause, resume })
        unit.addReply(request, QByteArray());

    CRaceway raceway = H::lapRaceway(2);
    raceway.setIoSettings(controlUnitConfig(unit.portName()));
    CRaceSettings settings;
    settings.setCuKeyPressesOnPauseAndResume(keyPresses);
    H harness(raceway, settings);
    harness.logic().vStartQuickRace(&harness.race());
    // Waiting for the first poll makes sure the thread is talking to the unit before the pause is
    // sent.
    QVERIFY(unit.waitForWritten(poll));

    harness.logic().vPause();
    harness.logic().vResume();
    // Commands take the place of polls: once two more polls went out, they would have too.
    const int polls = unit.written().count(poll);
    QVERIFY(unit.waitForWritten(poll, polls + 2));
    QCOMPARE(unit.requests().contains(pause), keyPresses);
    QCOMPARE(unit.requests().contains(resume), keyPresses);
    if (keyPresses)
        QVERIFY(unit.requests().indexOf(pause) < unit.requests().indexOf(resume));
    harness.logic().vStop();
    // Stopping the race also ends the raceway I/O thread.
    QVERIFY(!harness.racewayIo()->isRunning());
}

TEMPOVIK_TEST(TestRaceClock)
#include "tst_raceclock.moc"
