#include "CCarreraCuStatusEvent.h"
#include "CEndCondition.h"
#include "CRaceLogicHarness.h"
#include "CRaceMemberLogic.h"
#include "RecordFixtures.h"
#include "TestRegistry.h"
#include "WinningConditionChoice.h"

#include <QtTest>

#include <memory>
#include <vector>

namespace {

using H = CRaceLogicHarness;
using Flag = CRaceMemberLogic::DetectionFlag;
using Recorder = CRaceLogicRecorder;

// A sensor set with the lap sensors of the given lanes.
QList<int> lapSensors(const QList<int> &lanes)
{
    QList<int> sensors;
    for (int lane : lanes)
        sensors << CRacewayIo::lapSensorOfTrack(lane);
    return sensors;
}

QString lane(int index, int type, int laps, const char *last, const char *best, const char *average,
    int position, int status)
{
    return QStringLiteral("lane %1 type %2 laps %3 last %4 best %5 avg %6 pos %7 status %8")
        .arg(index)
        .arg(type)
        .arg(laps)
        .arg(QLatin1String(last), QLatin1String(best), QLatin1String(average))
        .arg(position)
        .arg(status);
}

// A lane that has not driven a lap yet.
QString idle(int index, int position, int status)
{
    return lane(index, 0, 0, "0.000", "0.000", "0.000", position, status);
}

CRaceSettings timedStart(int earlyStartPenalty)
{
    CRaceSettings settings;
    settings.setStartType(CRaceSettings::TimedStart);
    settings.setStartDelay(QTime(0, 0, 5));
    settings.setEarlyStartPenaltyType(earlyStartPenalty);
    settings.setEarlyStartPitPenaltyTime(QTime(0, 0, 3));
    return settings;
}

constexpr QLatin1String TimeUp("time up");
constexpr QLatin1String NextPhase("next phase");

// A step of a race script: "0 5000" is a pass of lane 0 at 5 s, "time up" the time limit's
// timer running out, "next phase" the answer to go on after a phase's end.
bool take(H &harness, const QString &step)
{
    if (step == TimeUp)
        return QMetaObject::invokeMethod(
            harness.logic().findChild<CEndCondition *>(), "endTimerEventOccured");
    if (step == NextPhase) {
        harness.logic().handleRaceManagementCommand(
            CRaceManagementCommand(CRaceManagementCommand::Continue));
        return true;
    }
    const QStringList pass = step.split(' ');
    harness.sensorSet(lapSensors({ pass.at(0).toInt() }), pass.at(1).toUInt());
    return true;
}

// A member's result as the race's lists and a tournament's standings read it.
QString memberResultText(const CRaceMember &member)
{
    const CRaceMemberResult result = member.getResult();
    return QStringLiteral("place %1 value %2 laps %3 time %4 fastest %5 average %6")
        .arg(result.getPosition())
        .arg(result.getResult())
        .arg(result.getLapsDriven())
        .arg(result.getTotalTimeDriven())
        .arg(result.getFastestLap())
        .arg(result.getAverageLapTime());
}

// The results a winning condition built afresh gives the race's members as they stand now,
// ranked on copies so that the race keeps its own.
QStringList resultsAfresh(const WinningConditionChoice &choice, const CRace &race, int lanes)
{
    std::vector<CRaceMember> members;
    members.reserve(std::size_t(lanes));
    std::vector<std::unique_ptr<CRaceMemberLogic>> logics;
    CWinningCondition::RaceMemberLogics lanesToRank;
    for (int lane = 0; lane < lanes; ++lane) {
        members.push_back(race.getRaceMember(lane));
        logics.push_back(std::make_unique<CRaceMemberLogic>());
        logics.back()->setRaceMember(&members.back());
        lanesToRank << logics.back().get();
    }
    choice.create(&lanesToRank)->evaluate();
    QStringList results;
    for (const CRaceMember &member : members)
        results << memberResultText(member);
    return results;
}

QStringList resultsInRace(const CRace &race, int lanes)
{
    QStringList results;
    for (int lane = 0; lane < lanes; ++lane)
        results << memberResultText(race.getRaceMember(lane));
    return results;
}

QList<int> placesInRace(const CRace &race, int lanes)
{
    QList<int> places;
    for (int lane = 0; lane < lanes; ++lane)
        places << race.getRaceMember(lane).getPosition();
    return places;
}

} // namespace

Q_DECLARE_METATYPE(CRaceSettings)

// The road of a lap inside the race engine: sensor sets to every lane, early starts, finished
// lanes, the race events of the lanes, and the Control Unit's status events.
class TestSensorEvents : public QObject
{
    Q_OBJECT

private slots:
    void lapLimitRace();
    void lanesShowWhatTheRaceHolds();
    void updateTypeFromFlags_data();
    void updateTypeFromFlags();
    void maximumLapTimeModes_data();
    void maximumLapTimeModes();
    void lapsCountingDown_data();
    void lapsCountingDown();
    void earlyStartPenalties_data();
    void earlyStartPenalties();
    void earlyStartersKeepTheirStatus();
    void earlyStartStopsTheRaceAndTheNextStartsAtOnce();
    void finalLap_data();
    void finalLap();
    void emptyLanesAreNotAwaited_data();
    void emptyLanesAreNotAwaited();
    void finishedLaneStaysOffTheTrack();
    void controlUnitStatus_data();
    void controlUnitStatus();
    void resultsFollowEveryLap_data();
    void resultsFollowEveryLap();
    void nextPhaseIsRankedAtItsFirstSet();
};

void TestSensorEvents::lapLimitRace()
{
    H harness(H::lapRaceway(2), H::lapLimit(3));
    Recorder recorder(harness, Recorder::LaneEvents::Recorded);
    harness.logic().vStartQuickRace(&harness.race());
    recorder.take();

    // The race clock runs with the sensors' clock, which gave go at 0.
    quint32 lastTick = 0;
    const auto set = [&](const QList<int> &lanes, quint32 tick) {
        harness.advance(tick - lastTick);
        lastTick = tick;
        harness.sensorSet(lapSensors(lanes), tick);
        return recorder.take();
    };

    // The field crosses the line: each lane starts its first lap and runs.
    QCOMPARE(set({ 0, 1 }, 1000),
        (QStringList { idle(0, -1, 4), idle(1, -1, 4), idle(0, -1, 4), idle(1, -1, 4) }));
    // A released sensor is a set too: it shows the positions the last set gave the lanes.
    // Lanes without a lap take no part in the ranking: they are placed in lane order.
    QCOMPARE(set({}, 1040), (QStringList { idle(0, 1, 4), idle(1, 2, 4) }));
    // A set shows only the lanes it changed.
    QCOMPARE(set({ 0 }, 5000), QStringList { lane(0, 1, 1, "4.000", "4.000", "4.000", 1, 4) });
    // A bounce below the minimum lap time counts nothing, and shows nothing.
    QCOMPARE(set({ 0 }, 5150), QStringList {});
    QCOMPARE(set({ 1 }, 5500), QStringList { lane(1, 1, 1, "4.500", "4.500", "4.500", 2, 4) });
    QCOMPARE(set({ 0 }, 8800), QStringList { lane(0, 2, 2, "3.800", "3.800", "3.900", 1, 4) });
    QCOMPARE(set({ 1 }, 10000), QStringList { lane(1, 1, 2, "4.500", "4.500", "4.500", 2, 4) });
    // The third lap of lane 0 ends the race: every lane finished, the winner marked, one race
    // end, and a last event of each lane with the race stopped.
    QCOMPARE(set({ 0 }, 12900),
        (QStringList { lane(0, 1, 3, "4.100", "3.800", "3.966", 1, 4),
            lane(0, 0, 3, "4.100", "3.800", "3.966", 1, 6),
            lane(1, 0, 2, "4.500", "4.500", "4.500", 2, 6), "info Rennen wurde abgeschlossen",
            lane(0, 0, 3, "4.100", "3.800", "3.966", 1, 7),
            "info Die meisten Runden gefahren hat ---.", "raceEnd", "lights 7",
            lane(0, 0, 3, "4.100", "3.800", "3.966", 1, 7) + " stopped",
            lane(1, 0, 2, "4.500", "4.500", "4.500", 2, 6) + " stopped", "RaceStopped 7,6" }));
    // No more laps once the race is over, and the screens keep the last lane events they had.
    QCOMPARE(set({ 1 }, 14500), QStringList {});
    const CRace &race = harness.race();
    QCOMPARE(race.getRaceMember(1).getLapCount(), 2);
    // Each lap keeps the race time at its end.
    QCOMPARE(race.getRaceMember(0).getRaceTimeOfLastLap(), 12900u);
    QCOMPARE(race.getRaceMember(1).getRaceTimeOfLastLap(), 10000u);
}

// What a lane display keeps of a lane's race events, against what the race holds for the lane
// once a set is handled: the same, although a lane is only sent what changed.
void TestSensorEvents::lanesShowWhatTheRaceHolds()
{
    constexpr int Lanes = 4;
    H harness(H::lapRaceway(Lanes), H::lapLimit(6));
    QVector<QString> shown(Lanes);
    const auto seconds = [](const QTime &time) { return time.msecsSinceStartOfDay(); };
    const auto display = [&](int laps, const QTime &last, const QTime &best, const QTime &average,
                             int position, int status, int fuel) {
        return QStringList { QString::number(laps), QString::number(seconds(last)),
            QString::number(seconds(best)), QString::number(seconds(average)),
            QString::number(position), QString::number(status), QString::number(fuel) }
            .join(' ');
    };
    QObject::connect(&harness.logic(), &CRaceLogic::RaceEventHappened, [&](const CRaceEvent &e) {
        if (e.getType() == CRaceEvent::RaceMemberUpdate)
            shown[e.getTrack()] = display(e.getLaps(), e.getLastLapTime(), e.getBestLapTime(),
                e.getAverageLapTime(), e.getPosition(), e.getStatus(), e.getFuelLevel());
    });
    harness.logic().vStartQuickRace(&harness.race());

    // Lanes overtake each other, bounce and pass together; every pass is followed by the
    // release of its sensors, the set that shows the positions the pass gave.
    const QList<QPair<QList<int>, quint32>> passes { { { 0, 1, 2, 3 }, 1000 }, { { 2 }, 4200 },
        { { 0 }, 4400 }, { { 0 }, 4500 }, { { 1, 3 }, 5000 }, { { 3 }, 8000 }, { { 0 }, 8100 },
        { { 2 }, 8300 }, { { 1 }, 9900 }, { { 3 }, 11000 }, { { 2 }, 12000 }, { { 0 }, 12400 },
        { { 1 }, 14800 }, { { 2 }, 15500 }, { { 3 }, 15600 } };
    for (const auto &[lanes, tick] : passes) {
        harness.sensorSet(lapSensors(lanes), tick);
        harness.sensorSet({}, tick + 50);
        for (int lane = 0; lane < Lanes; ++lane) {
            const CRaceMember member = harness.race().getRaceMember(lane);
            QCOMPARE(shown.at(lane),
                display(member.getLapCount(), member.getLastLapTime(), member.getBestLapTime(),
                    member.getAverageLapTime(), member.getPosition(), member.getStatus(),
                    member.getFuelPercent()));
        }
    }
    QVERIFY(harness.logic().isRaceRunning());
}

void TestSensorEvents::updateTypeFromFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("updateType");

    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("lap started alone") << int(Flag::LapStarted) << 0;
    QTest::newRow("lap completed and the next started")
        << (Flag::LapCompleted | Flag::LapStarted) << 1;
    QTest::newRow("personal best") << (Flag::LapCompleted | Flag::NewPersonalBest) << 2;
    QTest::newRow("record before personal best and fuel") << (Flag::LapCompleted
        | Flag::NewPersonalBest | Flag::FuelReserve | Flag::LapTimeToBeatBeaten)
                                                          << 7;
    QTest::newRow("personal best before fuel reserve")
        << (Flag::LapCompleted | Flag::NewPersonalBest | Flag::FuelReserve) << 2;
    QTest::newRow("fuel reserve before empty")
        << (Flag::LapCompleted | Flag::FuelReserve | Flag::FuelEmpty) << 3;
    QTest::newRow("fuel empty") << (Flag::LapCompleted | Flag::FuelEmpty) << 6;
    QTest::newRow("sector 1") << int(Flag::Sector1Completed) << 4;
    QTest::newRow("sector 2") << int(Flag::Sector2Completed) << 5;
    QTest::newRow("a completed lap outweighs a sector")
        << (Flag::LapCompleted | Flag::Sector1Completed) << 1;
    QTest::newRow("sector 1 outweighs sector 2")
        << (Flag::Sector1Completed | Flag::Sector2Completed) << 4;
    QTest::newRow("fuel flags without a lap") << (Flag::FuelReserve | Flag::NewPersonalBest) << 0;
}

void TestSensorEvents::updateTypeFromFlags()
{
    QFETCH(int, flags);
    QFETCH(int, updateType);

    QCOMPARE(CRaceLogic::updateTypeOf(flags), updateType);
}

void TestSensorEvents::maximumLapTimeModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("laps");
    QTest::addColumn<bool>("chaos");

    // Passes at 1, 32 and 36 s against a maximum of 30 s.
    QTest::newRow("0: the long lap counts") << 0 << 2 << false;
    QTest::newRow("1: the long lap is dropped, the next counts") << 1 << 1 << false;
    QTest::newRow("2: laps count, the lane's timer pauses the race") << 2 << 2 << true;
}

void TestSensorEvents::maximumLapTimeModes()
{
    QFETCH(int, mode);
    QFETCH(int, laps);
    QFETCH(bool, chaos);

    CRaceway raceway = H::lapRaceway(1);
    raceway.setMaxLapTime(30000);
    CRaceSettings settings;
    settings.setMaxTimeExceedingBehaviour(mode);
    H harness(raceway, settings);
    QSignalSpy paused(&harness.logic(), &CRaceLogic::RacePaused);
    harness.logic().vStartQuickRace(&harness.race());
    for (quint32 tick : { 1000u, 32000u, 36000u })
        harness.sensorSet(lapSensors({ 0 }), tick);
    QCOMPARE(harness.race().getRaceMember(0).getLapCount(), laps);

    auto *timer = harness.logic().findChild<QTimer *>(QStringLiteral("maxLapTimer"));
    QCOMPARE(timer->isActive(), chaos);
    if (chaos) {
        QCOMPARE(timer->interval(), 30000);
        QVERIFY(QMetaObject::invokeMethod(timer->parent(), "maxLapTimeExceeded"));
    }
    QCOMPARE(paused.count(), chaos ? 1 : 0);
    QCOMPARE(harness.statuses(), chaos ? QStringLiteral("8") : QStringLiteral("4"));
}

void TestSensorEvents::lapsCountingDown_data()
{
    QTest::addColumn<int>("trainingType");
    QTest::addColumn<int>("qualifyingType");
    QTest::addColumn<int>("endType");
    QTest::addColumn<int>("raceLaps");
    QTest::addColumn<bool>("countDown");
    QTest::addColumn<int>("shown");

    // Lane 0 drives two laps; training of 10 laps, qualifying of 5. A race of one lap runs
    // until every lane has driven it.
    QTest::newRow("race of 25 laps") << 0 << 0 << 2 << 25 << true << 23;
    QTest::newRow("race of 1 lap: below zero") << 0 << 0 << 2 << 1 << true << -1;
    QTest::newRow("race by time counts up") << 0 << 0 << 1 << 25 << true << 2;
    QTest::newRow("no count-down") << 0 << 0 << 2 << 25 << false << 2;
    QTest::newRow("training of 10 laps") << 2 << 0 << 2 << 25 << true << 8;
    QTest::newRow("training by time counts up, whatever the race")
        << 1 << 0 << 2 << 25 << true << 2;
    QTest::newRow("qualifying of 5 laps") << 0 << 2 << 2 << 25 << true << 3;
}

void TestSensorEvents::lapsCountingDown()
{
    QFETCH(int, trainingType);
    QFETCH(int, qualifyingType);
    QFETCH(int, endType);
    QFETCH(int, raceLaps);
    QFETCH(bool, countDown);
    QFETCH(int, shown);

    CRaceSettings settings;
    settings.setTrainingType(trainingType);
    settings.setTrainingNumberOfLaps(10);
    settings.setQualifyingType(qualifyingType);
    settings.setQualifyingNumberOfLaps(5);
    settings.setEndType(endType);
    settings.setNumberOfLaps(raceLaps);
    settings.setAllMaxRounds(true);
    settings.setLapsCountDown(countDown);
    H harness(H::lapRaceway(2), settings);
    QSignalSpy events(&harness.logic(), &CRaceLogic::RaceEventHappened);
    harness.logic().vStartQuickRace(&harness.race());
    for (quint32 tick : { 1000u, 5000u, 9000u })
        harness.sensorSet(lapSensors({ 0 }), tick);
    QVERIFY(harness.logic().isRaceRunning());

    // The last set was lane 0's, whatever lane 1 showed after it.
    CRaceEvent laneZero;
    for (const QList<QVariant> &arguments : qAsConst(events)) {
        const CRaceEvent event = arguments.at(0).value<CRaceEvent>();
        if (event.getType() == CRaceEvent::RaceMemberUpdate && event.getTrack() == 0)
            laneZero = event;
    }
    QCOMPARE(laneZero.getLaps(), shown);
}

void TestSensorEvents::earlyStartPenalties_data()
{
    QTest::addColumn<int>("penalty");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<int>("laps");
    QTest::addColumn<int>("firstLap");

    // Lane 0 passes before go, then at 5 and 9 s.
    QTest::newRow("0: none") << 0 << false << 2 << 4000;
    QTest::newRow("1: the race is stopped") << 1 << true << 0 << 0;
    QTest::newRow("2: one penalty lap") << 2 << false << 1 << 4000;
    QTest::newRow("3: the first lap takes 3 s longer") << 3 << false << 2 << 7000;
    QTest::newRow("4: the first lap is not counted") << 4 << false << 1 << 4000;
    QTest::newRow("a type a settings file may hold stops") << 7 << true << 0 << 0;
}

void TestSensorEvents::earlyStartPenalties()
{
    QFETCH(int, penalty);
    QFETCH(bool, stopped);
    QFETCH(int, laps);
    QFETCH(int, firstLap);

    H harness(H::lapRaceway(2), timedStart(penalty));
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    recorder.take();

    harness.sensorSet(lapSensors({ 0 }), 1000);
    const QStringList stop { "info Rennen wurde abgebrochen", "raceEnd",
        "info Rennen wurde beendet", "lights 7", "RaceCancelled 5,6" };
    QCOMPARE(recorder.take(), stopped ? stop : QStringList {});
    QCOMPARE(harness.logic().isRaceRunning(), !stopped);
    if (!stopped) {
        QCOMPARE(harness.statuses(), QStringLiteral("5,2"));
        QVERIFY(harness.countDownToGo());
        QCOMPARE(harness.statuses(), QStringLiteral("3,3"));
    }
    harness.sensorSet(lapSensors({ 0 }), 5000);
    harness.sensorSet(lapSensors({ 0 }), 9000);
    const CRaceMember member = harness.race().getRaceMember(0);
    QCOMPARE(member.getLapCount(), laps);
    QCOMPARE(int(member.getLap(0).getDuration()), firstLap);
}

void TestSensorEvents::earlyStartersKeepTheirStatus()
{
    H harness(H::lapRaceway(3), timedStart(CRaceSettings::DeductOneLap));
    harness.logic().vStartQuickRace(&harness.race());
    harness.sensorSet(lapSensors({ 2 }), 1000);
    harness.sensorSet(lapSensors({ 0 }), 1100);
    QCOMPARE(harness.statuses(), QStringLiteral("5,2,5"));
    // A second early start of the same lane costs another lap; the lap it drove before go
    // counts.
    harness.sensorSet(lapSensors({ 0 }), 4000);
    QCOMPARE(harness.race().getRaceMember(0).getLapCount(), -1);

    Recorder recorder(harness);
    harness.logic().vStop();
    // Only the first early starter keeps its mark.
    QCOMPARE(recorder.take().constLast(), QStringLiteral("RaceCancelled 6,6,5"));
}

void TestSensorEvents::earlyStartStopsTheRaceAndTheNextStartsAtOnce()
{
    H harness(H::lapRaceway(2), timedStart(CRaceSettings::AbortStart));
    CRaceLogic &logic = harness.logic();
    int cancelled = 0;
    connect(&logic, &CRaceLogic::RaceCancelled, [&] {
        if (++cancelled == 1)
            logic.vStartQuickRace(&harness.race());
    });
    logic.vStartQuickRace(&harness.race());
    const QList<CRaceMemberLogic *> firstLanes = logic.findChildren<CRaceMemberLogic *>();

    // Both lanes jump the start in one set: the first stops the race, whose receiver starts
    // the next, and the rest of the set is not handed to the new race's lanes.
    harness.sensorSet(lapSensors({ 0, 1 }), 1000);
    QCOMPARE(cancelled, 1);
    QVERIFY(logic.isRaceRunning());
    QCOMPARE(harness.statuses(), QStringLiteral("2,2"));
    QCOMPARE(harness.race().getRaceMember(1).currentLap().getStartTick(), 0u);
    H::releaseRetired();
    const QList<CRaceMemberLogic *> lanes = logic.findChildren<CRaceMemberLogic *>();
    QCOMPARE(lanes.size(), 2);
    for (CRaceMemberLogic *lane : lanes)
        QVERIFY(!firstLanes.contains(lane));
}

void TestSensorEvents::finalLap_data()
{
    QTest::addColumn<int>("endType");
    QTest::addColumn<bool>("allMaxRounds");
    QTest::addColumn<bool>("redLights");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    // Both lanes start at 1 s. Each step (as take() reads it) shows the statuses and the
    // lights it set, the last the race's end with lane 0 the winner.
    QTest::newRow("time limit: each lane finishes its lap")
        << 1 << false << false << QStringList { "0 5000", "time up", "0 9000", "1 9500" }
        << QStringList { "4,4", "9,9 lights 7", "6,9", "7,6 stopped" };
    QTest::newRow("time limit, red lights, all max rounds: nobody finishes early")
        << 1 << true << true << QStringList { "0 5000", "time up", "0 9000", "1 9500" }
        << QStringList { "4,4", "9,9 lights 10", "4,9", "7,6 stopped" };
    QTest::newRow("lap limit of 2: the first lane announces the final lap")
        << 2 << false << false << QStringList { "0 5000", "1 5500", "0 9000", "1 9800" }
        << QStringList { "4,4", "4,4", "9,9 lights 7", "7,6 stopped" };
    QTest::newRow("lap limit of 2: the leader may drive its final lap")
        << 2 << false << false << QStringList { "0 5000", "0 9000", "0 13000", "1 13500" }
        << QStringList { "4,4", "9,9 lights 7", "6,9", "7,6 stopped" };
}

void TestSensorEvents::finalLap()
{
    QFETCH(int, endType);
    QFETCH(bool, allMaxRounds);
    QFETCH(bool, redLights);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    CRaceSettings settings = H::lapLimit(2);
    settings.setEndType(endType);
    settings.setEndTime(QTime(0, 1));
    settings.setAllowLapToBeFinished(true);
    settings.setAllMaxRounds(allMaxRounds);
    settings.setRedLightsOnRaceStopped(redLights);
    H harness(H::lapRaceway(2), settings);
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    harness.sensorSet(lapSensors({ 0, 1 }), 1000);
    recorder.take();

    QStringList seen;
    for (const QString &step : qAsConst(steps)) {
        QVERIFY(take(harness, step));
        const QStringList lines = recorder.take();
        QString shown = harness.statuses();
        if (!lines.filter(QStringLiteral("RaceStopped")).isEmpty())
            shown += QStringLiteral(" stopped");
        else if (!lines.filter(QStringLiteral("lights")).isEmpty())
            shown += ' ' + lines.filter(QStringLiteral("lights")).join(' ');
        seen << shown;
    }
    QCOMPARE(seen, expected);
}

void TestSensorEvents::emptyLanesAreNotAwaited_data()
{
    QTest::addColumn<CRaceSettings>("settings");
    QTest::addColumn<bool>("tournamentHeat");
    QTest::addColumn<QString>("participants");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("ends");

    // Four lanes, one letter each in `participants`: "P" a stored driver with a stored car, "d"
    // a stored driver with the default car, "-" nobody. The race screen puts the default driver
    // with the default car on the lanes of nobody, the engine does so for a heat's unplanned
    // lanes. Every lane that drives starts at 1 s; steps as take() reads them.
    const auto endType = [](int type, bool allLanes) {
        CRaceSettings settings = H::lapLimit(2);
        settings.setEndType(type);
        settings.setEndTime(QTime(0, 1));
        settings.setAllowLapToBeFinished(true);
        settings.setAllMaxRounds(allLanes);
        return settings;
    };
    CRaceSettings training = endType(CRaceSettings::NoEnd, false);
    training.setTrainingType(CRaceSettings::PhaseByLaps);
    training.setTrainingNumberOfLaps(2);
    CRaceSettings qualifying = endType(CRaceSettings::NoEnd, false);
    qualifying.setQualifyingType(CRaceSettings::PhaseByLaps);
    qualifying.setQualifyingNumberOfLaps(2);

    const CRaceSettings timeLimit = endType(CRaceSettings::EndByTime, false);
    const CRaceSettings lapLimit = endType(CRaceSettings::EndByLaps, false);
    const CRaceSettings lapLimitOnAllLanes = endType(CRaceSettings::EndByLaps, true);
    const QString firstTwo = QStringLiteral("PP--");
    const QStringList twoLaps { "0 5000", "1 5500", "0 9000", "1 9800" };
    const QStringList completed { "RaceStopped 7,6,6,6" };
    QTest::newRow("time limit with a final lap")
        << timeLimit << false << firstTwo
        << QStringList { "0 5000", "1 5500", "time up", "0 9000", "1 9800" } << completed;
    QTest::newRow("lap limit with a final lap")
        << lapLimit << false << firstTwo << twoLaps << completed;
    QTest::newRow("lap limit on all lanes")
        << lapLimitOnAllLanes << false << firstTwo << twoLaps << completed;
    QTest::newRow("training by laps")
        << training << false << firstTwo << twoLaps << QStringList { "progress 1" };
    QTest::newRow("qualifying by laps")
        << qualifying << false << firstTwo << twoLaps << QStringList { "progress 2" };
    QTest::newRow("tournament heat on lanes 0 and 2")
        << lapLimitOnAllLanes << true << QStringLiteral("P-P-")
        << QStringList { "0 5000", "2 5500", "0 9000", "2 9800" }
        << QStringList { "tournamentRaceFinished 7,6,6,6", "RaceStopped 7,6,6,6" };
    // Without any participant there is no telling which lanes are driven: all are awaited.
    QTest::newRow("nobody chosen: every lane is awaited")
        << lapLimitOnAllLanes << false << QStringLiteral("----") << twoLaps << QStringList {};
    // A driver entered without a car is a participant: awaited before he has driven a lap.
    QTest::newRow("lap limit on all lanes: a driver without a car is awaited")
        << lapLimitOnAllLanes << false << QStringLiteral("Pd--")
        << QStringList { "0 5000", "0 9000" } << QStringList {};
    // A guest who was not entered drives lane 1 with the default pair: once the lane has
    // counted a pass it is awaited like any other.
    const QString firstOnly = QStringLiteral("P---");
    QTest::newRow("time limit: a guest's final lap is awaited")
        << timeLimit << false << firstOnly
        << QStringList { "0 4000", "1 5000", "0 7000", "time up", "0 10000", "1 11000" }
        << completed;
    QTest::newRow("lap limit on all lanes: a guest's laps are awaited")
        << lapLimitOnAllLanes << false << firstOnly << twoLaps << completed;
    QTest::newRow("training by laps: a guest's laps are awaited")
        << training << false << firstOnly << twoLaps << QStringList { "progress 1" };
    // Each phase starts its lanes anew: a guest who drove only in training is not awaited in
    // the race.
    CRaceSettings trainingThenRace = lapLimitOnAllLanes;
    trainingThenRace.setTrainingType(CRaceSettings::PhaseByLaps);
    trainingThenRace.setTrainingNumberOfLaps(2);
    QTest::newRow("a guest of the training alone is not awaited in the race")
        << trainingThenRace << false << firstOnly
        << QStringList { "0 5000", "1 5500", "0 9000", "1 9800", NextPhase, "0 12000", "0 16000",
               "0 20000" }
        << completed;
}

void TestSensorEvents::emptyLanesAreNotAwaited()
{
    QFETCH(CRaceSettings, settings);
    QFETCH(bool, tournamentHeat);
    QFETCH(QString, participants);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, ends);

    constexpr int Lanes = 4;
    H harness(H::lapRaceway(Lanes), settings);
    CRace &race = harness.race();
    const QStringList names { "Anna", "Ben", "Carla", "Dirk" };
    for (int lane = 0; lane < Lanes; ++lane) {
        const QChar taken = participants.at(lane);
        if (tournamentHeat && taken == QLatin1Char('-'))
            continue;
        CRaceMember member;
        if (taken != QLatin1Char('-'))
            member.setDriver(storedDriver(lane + 1, names.at(lane)));
        if (taken == QLatin1Char('P'))
            member.setCar(storedCar(lane + 1, names.at(lane)));
        if (tournamentHeat)
            member.setPlannedLane(lane);
        race.addRaceMember(member);
    }
    Recorder recorder(harness);
    if (tournamentHeat)
        harness.logic().startTournamentRace(&race);
    else
        harness.logic().vStartQuickRace(&race);
    QList<int> driven;
    for (const QString &step : qAsConst(steps)) {
        if (step != TimeUp && step != NextPhase
            && !driven.contains(step.section(' ', 0, 0).toInt()))
            driven << step.section(' ', 0, 0).toInt();
    }
    harness.sensorSet(lapSensors(driven), 1000);

    // The phase ends with the last step, not before it; a phase the script goes on from ends
    // with the step before.
    const QRegularExpression end(
        QStringLiteral("^(RaceStopped|RaceCancelled|tournamentRaceFinished|progress)"));
    for (int at = 0; at + 1 < steps.size(); ++at) {
        QVERIFY(take(harness, steps.at(at)));
        QCOMPARE(recorder.take().filter(end).size(), steps.at(at + 1) == NextPhase ? 1 : 0);
    }
    QVERIFY(take(harness, steps.constLast()));
    QCOMPARE(recorder.take().filter(end), ends);
}

void TestSensorEvents::finishedLaneStaysOffTheTrack()
{
    CRaceSettings settings = H::lapLimit(2);
    settings.setAllMaxRounds(true);
    settings.setMaxRoundsStopCounting(true);
    H harness(H::lapRaceway(2, H::PowerSwitching), settings);
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    harness.sensorSet(lapSensors({ 0, 1 }), 1000);
    harness.sensorSet(lapSensors({ 0 }), 5000);
    recorder.take();

    // The pass that completes lap 2 finishes the lane and switches its power off.
    harness.sensorSet(lapSensors({ 0 }), 9000);
    QCOMPARE(harness.statuses(), QStringLiteral("6,4"));
    QCOMPARE(recorder.take().filter(QStringLiteral("power")), QStringList { "power 0 off" });
    QVERIFY(!H::isOn(harness.dataRegister(), 1));

    // Later passes count nothing on it, and every set switches its power off again.
    harness.sensorSet(lapSensors({ 0, 1 }), 13000);
    QCOMPARE(harness.race().getRaceMember(0).getLapCount(), 2);
    QCOMPARE(harness.race().getRaceMember(1).getLapCount(), 1);
    QCOMPARE(recorder.take().filter(QStringLiteral("power")), QStringList { "power 0 off" });
}

void TestSensorEvents::controlUnitStatus_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("light");
    QTest::addColumn<QList<int>>("fuel");
    QTest::addColumn<QStringList>("lights");

    // Controllers 1 to 6 report 15, 7, 8, 0, 3 and 1 of 15; lanes 7 and 8 keep a full tank.
    const QList<int> levels { 100, 46, 53, 0, 20, 6, 100, 100 };
    const QList<int> full { 100, 100, 100, 100, 100, 100, 100, 100 };
    QTest::newRow("first red light") << true << 2 << levels << QStringList { "lights 8" };
    QTest::newRow("fifth red light") << true << 6 << levels << QStringList { "lights 8" };
    QTest::newRow("lights out") << true << 7 << levels << QStringList { "lights 7" };
    QTest::newRow("another light state") << true << 1 << levels << QStringList {};
    QTest::newRow("light 8 and above") << true << 8 << levels << QStringList {};
    QTest::newRow("no race: the lights only") << false << 3 << full << QStringList { "lights 8" };
}

void TestSensorEvents::controlUnitStatus()
{
    QFETCH(bool, running);
    QFETCH(int, light);
    QFETCH(QList<int>, fuel);
    QFETCH(QStringList, lights);

    H harness(H::lapRaceway(8));
    harness.logic().adaptToRaceway();
    if (running)
        harness.logic().vStartQuickRace(&harness.race());
    Recorder recorder(harness);

    auto *status = new CCarreraCuStatusEvent;
    const quint8 reported[] = { 15, 7, 8, 0, 3, 1 };
    std::copy(std::begin(reported), std::end(reported), status->fuel);
    status->light = quint8(light);
    QCoreApplication::postEvent(&harness.logic(), status);
    QCoreApplication::sendPostedEvents(&harness.logic(), CCarreraCuStatusEvent::EventType);

    QCOMPARE(recorder.take(), lights);
    QList<int> levels;
    for (int lane = 0; lane < 8; ++lane)
        levels << harness.race().getRaceMember(lane).getFuelPercent();
    QCOMPARE(levels, fuel);
}

void TestSensorEvents::resultsFollowEveryLap_data()
{
    QTest::addColumn<WinningConditionChoice>("choice");
    QTest::addColumn<CRaceSettings>("settings");
    QTest::addColumn<QStringList>("steps");

    // Steps as take() reads them, "go" the timed start giving go; each set is followed by the
    // release of its sensor. Lane 3 never drives. Passes closer than the minimum lap time are
    // bounces that change nothing.
    const QStringList overtaking { "0 1000", "1 1100", "2 1200", "1 4500", "1 4600", "0 5200",
        "2 5300", "2 8400", "1 8700", "0 9100", "2 11500", "0 12900", "1 13000", "2 14600",
        "1 16800" };
    // An hour's race, far longer than the steps.
    const auto hourOf = [](const WinningConditionChoice &choice) {
        CRaceSettings settings = choice.settings();
        settings.setEndTime(QTime(1, 0));
        return settings;
    };
    for (const WinningConditionChoice &choice :
        { raceCondition(1), raceCondition(2), raceCondition(3), raceCondition(5, 3600) })
        QTest::addRow("winning condition %d", choice.code)
            << choice << hourOf(choice) << overtaking;

    CRaceSettings qualifying = hourOf(raceCondition(1));
    qualifying.setQualifyingType(CRaceSettings::PhaseByTime);
    qualifying.setQualifyingTime(QTime(1, 0));
    QTest::newRow("qualifying by fastest lap")
        << phaseCondition(WinningConditionChoice::Qualifying) << qualifying << overtaking;

    // Lane 0 starts early: its lap from the early start does not count in the end, and it takes
    // the lead only later, with faster laps. Lane 3 jumps the start too, in a set of its own,
    // and never completes a lap: a lap deducted leaves it at -1 from its start on.
    const QStringList earlyStart { "0 1000", "3 2000", "go", "1 6000", "2 6200", "0 6300", "1 9900",
        "0 10300", "2 10400", "1 13800", "0 13900", "2 14600", "0 17400", "1 17700", "2 18800",
        "0 20800", "1 21600", "0 24100" };
    for (const int penalty :
        { int(CRaceSettings::DeductOneLap), int(CRaceSettings::FirstLapNotCounted) }) {
        CRaceSettings settings = timedStart(penalty);
        settings.setWinningCondition(CWinningCondition::CodeMostLaps);
        settings.setEndType(CRaceSettings::NoEnd);
        QTest::addRow("early start, penalty %d", penalty)
            << raceCondition(1) << settings << earlyStart;
    }
}

// The race ranks only after a set that changed a lane: whatever the sets hold, every member's
// result, its place and its laps among them, is the one a ranking of the race as it stands
// gives.
void TestSensorEvents::resultsFollowEveryLap()
{
    QFETCH(WinningConditionChoice, choice);
    QFETCH(CRaceSettings, settings);
    QFETCH(QStringList, steps);

    constexpr int Lanes = 4;
    H harness(H::lapRaceway(Lanes), settings);
    harness.logic().vStartQuickRace(&harness.race());
    const CRace &race = harness.race();
    // A phase's first set ranks every lane, though it holds nothing.
    harness.sensorSet({}, 500);
    QCOMPARE(resultsInRace(race, Lanes), resultsAfresh(choice, race, Lanes));
    QList<int> lastPlaces = placesInRace(race, Lanes);
    int changesOfPlace = 0;
    quint32 lastTick = 0;
    for (const QString &step : qAsConst(steps)) {
        if (step == QLatin1String("go")) {
            QVERIFY(harness.countDownToGo());
            continue;
        }
        const quint32 tick = step.section(' ', 1).toUInt();
        harness.advance(tick - lastTick);
        lastTick = tick;
        QVERIFY(take(harness, step));
        QCOMPARE(resultsInRace(race, Lanes), resultsAfresh(choice, race, Lanes));
        harness.sensorSet({}, tick + 50);
        QCOMPARE(resultsInRace(race, Lanes), resultsAfresh(choice, race, Lanes));
        if (placesInRace(race, Lanes) != lastPlaces)
            ++changesOfPlace;
        lastPlaces = placesInRace(race, Lanes);
    }
    QVERIFY(harness.logic().isRaceRunning());
    // The lanes overtook each other on the way.
    QVERIFY2(changesOfPlace >= 2, qPrintable(QString::number(changesOfPlace)));
}

// A phase ranks its lanes at its first set, whatever the set holds: after the training no lane
// goes without a place until it drives.
void TestSensorEvents::nextPhaseIsRankedAtItsFirstSet()
{
    CRaceSettings settings = H::lapLimit(3);
    settings.setTrainingType(CRaceSettings::PhaseByLaps);
    settings.setTrainingNumberOfLaps(1);
    H harness(H::lapRaceway(2), settings);
    Recorder recorder(harness);
    harness.logic().vStartQuickRace(&harness.race());
    harness.sensorSet(lapSensors({ 0, 1 }), 1000);
    harness.sensorSet(lapSensors({ 0 }), 5000);
    harness.sensorSet(lapSensors({ 1 }), 5500);
    QVERIFY(recorder.take().contains(QStringLiteral("progress 1")));

    harness.logic().handleRaceManagementCommand(CRaceManagementCommand(1));
    QCOMPARE(placesInRace(harness.race(), 2), (QList<int> { -1, -1 }));
    harness.sensorSet({}, 6000);
    QCOMPARE(placesInRace(harness.race(), 2), (QList<int> { 1, 2 }));
}

TEMPOVIK_TEST(TestSensorEvents)
#include "tst_racesensorevents.moc"
