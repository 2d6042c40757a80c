/*
 * Tests CRaceMemberLogic, which takes one lane's sensor sets with their ticks, returns flags for
 * lap, sector, record and fuel events, and stores laps on a CRaceMember. init builds a fresh
 * member and logic on lane 2, with the lap sensor as both start and end sensor plus two sector
 * sensors; cleanup deletes both, so every test function and data row starts from no laps. Table
 * rows give passes as sensors, tick and expected flags; drive() feeds them in order and
 * expectedFlags() collects the expected column, so one comparison checks every pass. Private slots
 * and the child timers maxLapTimer and refuelTimer are reached by name.
 */
#include "CFuelSettings.h"
#include "CRaceMember.h"
#include "CRaceMemberLogic.h"
#include "CRacewayIo.h"
#include "RecordFixtures.h"
#include "SensorBits.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Lane 2, so that the signals show they carry the lane and not a default 0.
constexpr int Lane = 2;
// Lane 2's sensor bit numbers, taken from CRacewayIo so they follow its layout.
const int LapBit = CRacewayIo::lapSensorOfTrack(Lane);
const int EndBit = CRacewayIo::endSensorOfTrack(Lane);
const int Sector2Bit = CRacewayIo::sector2SensorOfTrack(Lane);
const int Sector3Bit = CRacewayIo::sector3SensorOfTrack(Lane);
const int RefuelBeginBit = CRacewayIo::refuelBeginSensorOfTrack(Lane);
const int RefuelEndBit = CRacewayIo::refuelEndSensorOfTrack(Lane);
// The car's distance grows by this for each closed lap, even an uncounted one, which the distance
// checks rely on.
constexpr int LaneLength = 1250;

// Start alone opens a lap; Closed alone is what a separate end sensor returns.
constexpr int Start = CRaceMemberLogic::LapStarted;
constexpr int Closed = CRaceMemberLogic::LapCompleted;
// A pass over the one lap sensor that closes a lap and opens the next.
constexpr int Lap = CRaceMemberLogic::LapCompleted | CRaceMemberLogic::LapStarted;
// Record and fuel flags are ORed onto the lap flags of the pass that causes them.
constexpr int Best = CRaceMemberLogic::NewPersonalBest;
constexpr int Beaten = CRaceMemberLogic::LapTimeToBeatBeaten;
constexpr int Reserve = CRaceMemberLogic::FuelReserve;
constexpr int Empty = CRaceMemberLogic::FuelEmpty;

// One sensor set reaching the lane, and the flags it must yield.
struct Pass
{
    // Sensor numbers, turned into a bit set by sensorBits.
    QList<int> sensors;
    // Millisecond tick of the pass; unsigned, so it wraps at 2^32.
    quint32 tick;
    // The flags detectLap must return for this pass, 0 when it changes nothing.
    int flags;
};
using Passes = QVector<Pass>;
using Durations = QVector<quint32>;

struct PitStep
{
    // Sensors handed to handlePitLane in one step.
    QList<int> sensors;
    // Whether refuelTimer must be active after the step.
    bool refuelling;
};
using PitSteps = QVector<PitStep>;

// Feeds the passes in order and collects what detectLap returns for each; the third argument is
// derived from the tick.
QList<int> drive(CRaceMemberLogic &logic, const Passes &passes)
{
    QList<int> flags;
    for (const Pass &pass : passes)
        flags.append(logic.detectLap(sensorBits(pass.sensors), pass.tick, int(pass.tick / 2)));
    return flags;
}

QList<int> expectedFlags(const Passes &passes)
{
    QList<int> flags;
    for (const Pass &pass : passes)
        flags.append(pass.flags);
    return flags;
}

// Durations of the first laps stored on the member, indexed from 0.
Durations lapDurations(const CRaceMember &member, int laps)
{
    Durations durations;
    for (int i = 0; i < laps; ++i)
        durations.append(member.getLap(i).getDuration());
    return durations;
}

// Passes over the lap sensor, one every lapTime ms from the first tick.
Passes steadyLaps(quint32 firstTick, quint32 lapTime, const QList<int> &flags)
{
    Passes passes;
    quint32 tick = firstTick;
    for (int flag : flags) {
        passes.append({ { LapBit }, tick, flag });
        // quint32 addition wraps, so steadyLaps(0u - 17500u, 5000, ...) gives 0u - 2500u and then
        // 2500, crossing zero between the fourth and fifth pass.
        tick += lapTime;
    }
    return passes;
}

// 100 units with a reserve of 30 and 40 units per lap: full, 60, 20 (reserve), 0 (empty).
CFuelTank fortyPerLapTank()
{
    CFuelTank tank;
    tank.setLevels(100.0, 30.0);
    tank.setMaxConsumption(40.0, 1000);
    tank.setMinConsumption(40.0, 5000);
    tank.setLevelPercent(100);
    tank.setEnabled(true);
    return tank;
}

} // namespace

// Lets the pass and pit step lists be QTest data columns.
Q_DECLARE_METATYPE(Passes)
Q_DECLARE_METATYPE(PitSteps)

class TestRaceMemberLogic : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void detection_data();
    void detection();
    void setsWithoutTheLanesSensorsPassItBy_data();
    void setsWithoutTheLanesSensorsPassItBy();
    void minimumLapTimeBoundary_data();
    void minimumLapTimeBoundary();
    void sectors_data();
    void sectors();
    void bestLaps_data();
    void bestLaps();
    void uncountedLapIsNoRecord();
    void penalties_data();
    void penalties();
    void maximumLapTimeTriggersChaos();
    void emptyTankReactions_data();
    void emptyTankReactions();
    void refuellingLiftsEmptyTankReaction_data();
    void refuellingLiftsEmptyTankReaction();
    void refuelZones_data();
    void refuelZones();
    void pauseDropsTheLapUnderWay();
    void resetStartsTheLaneOver();
    void statusIsAnnouncedOnlyOnChange();
    void copyHasItsOwnIdleTimers();

private:
    void useFuelTank(const CFuelTank &tank);
    // Child timers are found by object name; a misspelt name yields null.
    QTimer *timer(const char *name) const { return m_logic->findChild<QTimer *>(name); }

    // Both are owned by the test: created in init and deleted in cleanup around each test function
    // and data row.
    CRaceMember *m_member = nullptr;
    CRaceMemberLogic *m_logic = nullptr;
};

void TestRaceMemberLogic::init()
{
    m_member = new CRaceMember(
        storedCar(3, QStringLiteral("Capri")), storedDriver(5, QStringLiteral("Anna")));
    CTrack track;
    track.setId(7);
    track.setLength(LaneLength);
    m_member->setSlot(track);
    // The logic gets the same track and lane 2; it writes laps to the member set on the next line.
    m_logic = new CRaceMemberLogic(track, Lane);
    m_logic->setRaceMember(m_member);
    // One sensor opens and closes laps until a test calls setEndSensor(EndBit).
    m_logic->setStartSensor(LapBit);
    m_logic->setEndSensor(LapBit);
    m_logic->setSector2Sensor(Sector2Bit);
    m_logic->setSector3Sensor(Sector3Bit);
}

void TestRaceMemberLogic::cleanup()
{
    // The logic goes first, since it holds a pointer to the member.
    delete m_logic;
    delete m_member;
}

void TestRaceMemberLogic::useFuelTank(const CFuelTank &tank)
{
    // The car is changed as a local copy, so it has to be set back to take effect.
    CCar car = m_member->getCar();
    car.setFuelTank(tank);
    m_member->setCar(car);
}

void TestRaceMemberLogic::detection_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("separateEnd");
    QTest::addColumn<Passes>("passes");
    QTest::addColumn<Durations>("laps");

    // The three maximum lap time modes used below; a mode of 3 is tried as well.
    const int countLap = CRaceMemberLogic::CountLap;
    const int dropLap = CRaceMemberLogic::DoNotCountLap;
    const int chaos = CRaceMemberLogic::TriggerChaos;

    // A first pass only opens the lap and stores nothing.
    QTest::newRow("first pass only starts")
        << 0 << countLap << false << Passes { { { LapBit }, 1000, Start } } << Durations {};
    QTest::newRow("second pass closes and starts")
        << 0 << countLap << false
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 5000, Lap } } << Durations { 4000 };
    // A second pass 150 ms after the first returns 0 and keeps the first start, so the lap still
    // measures 5000 - 1000 = 4000.
    QTest::newRow("bounce 150 ms after the start neither closes nor restarts")
        << 0 << countLap << false
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 1150, 0 },
               { { LapBit }, 5000, Lap } }
        << Durations { 4000 };
    // The same holds right after a lap closes: the pass at 5100 is ignored and the next lap runs
    // from 5000.
    QTest::newRow("bounce after a closed lap")
        << 0 << countLap << false
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 5000, Lap }, { { LapBit }, 5100, 0 },
               { { LapBit }, 9000, Lap } }
        << Durations { 4000, 4000 };
    // An empty set, lane 0's lap sensor and lane 3's end sensor all return 0 without touching the
    // open lap.
    QTest::newRow("other lanes, released sensors and an empty set change nothing")
        << 0 << countLap << false
        << Passes { { { LapBit }, 1000, Start }, { {}, 1500, 0 },
               { { CRacewayIo::lapSensorOfTrack(0) }, 2000, 0 },
               { { CRacewayIo::endSensorOfTrack(Lane + 1) }, 2500, 0 }, { { LapBit }, 5000, Lap } }
        << Durations { 4000 };
    // The end sensor returns 0 before any start and again after a closed lap; closing with it
    // gives Closed alone, and the next lap waits for the start sensor at 6100, so both laps are
    // 4000.
    QTest::newRow("separate end sensor closes, start sensor opens")
        << 0 << countLap << true
        << Passes { { { EndBit }, 500, 0 }, { { LapBit }, 1000, Start },
               { { EndBit }, 5000, Closed }, { { EndBit }, 6000, 0 }, { { LapBit }, 6100, Start },
               { { EndBit }, 10100, Closed } }
        << Durations { 4000, 4000 };
    // Unsigned difference across the wrap: 0x1000 up to 0 plus 0xFA0 after it, 8096 ms.
    QTest::newRow("lap across the wrap of the tick counter")
        << 0 << countLap << false
        << Passes { { { LapBit }, 0xFFFFF000u, Start }, { { LapBit }, 0x00000FA0u, Lap } }
        << Durations { 0x1000 + 0xFA0 };
    // 0x10 lies 0x60 + 0x10 = 112 ms after the start and is ignored; the lap closes at 0x60 +
    // 0xF00 = 0xF60 = 3936 ms.
    QTest::newRow("bounce across the wrap of the tick counter")
        << 0 << countLap << false
        << Passes { { { LapBit }, 0xFFFFFFA0u, Start }, { { LapBit }, 0x00000010u, 0 },
               { { LapBit }, 0x00000F00u, Lap } }
        << Durations { 0xF60 };
    // The sensor events' clock wraps at 2^32 like the ticks, and laps go on being counted.
    const QList<int> elevenLaps = QList<int> { Start } + QVector<int>(11, Lap).toList();
    // Equal laps never add Best, so only Start and Lap flags appear.
    QTest::newRow("5-second laps across the wrap")
        << 0 << countLap << false << steadyLaps(0u - 17500u, 5000, elevenLaps)
        << Durations(11, 5000);
    QList<int> bestAfterTheWrap = elevenLaps;
    bestAfterTheWrap[5] |= Best;
    // From 0u - 20000u the fifth pass lands on tick 0, which counts as 1: the fourth lap measures
    // 5001 and the fifth 4999, a new best, hence Best on pass index 5.
    QTest::newRow("a pass stamped 0 as the clock wraps counts a millisecond later")
        << 0 << countLap << false << steadyLaps(0u - 20000u, 5000, bestAfterTheWrap)
        << Durations { 5000, 5000, 5000, 5001, 4999, 5000, 5000, 5000, 5000, 5000, 5000 };
    // Mode 0 counts a 31000 ms lap despite the 30000 maximum.
    QTest::newRow("mode 0 counts a lap above the maximum")
        << 30000 << countLap << false
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 32000, Lap } }
        << Durations { 31000 };
    // The limit itself is allowed: a lap of exactly 30000 counts in mode 1.
    QTest::newRow("mode 1 counts a lap of exactly the maximum")
        << 30000 << dropLap << false
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 31000, Lap } }
        << Durations { 30000 };
    // In mode 1 the 31000 ms lap is dropped and its pass only starts a new lap, so just the 5000
    // ms lap from 32000 to 37000 is stored.
    QTest::newRow("mode 1 drops a lap above the maximum and starts anew")
        << 30000 << dropLap << false
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 32000, Start },
               { { LapBit }, 37000, Lap } }
        << Durations { 5000 };
    // With a separate end sensor the end pass at 32000 returns 0 and stores nothing; the start at
    // 33000 opens the lap that closes at 38000 with 5000.
    QTest::newRow("mode 1 with a separate end sensor keeps the too long lap open")
        << 30000 << dropLap << true
        << Passes { { { LapBit }, 1000, Start }, { { EndBit }, 32000, 0 },
               { { LapBit }, 33000, Start }, { { EndBit }, 38000, Closed } }
        << Durations { 5000 };
    QTest::newRow("mode 2 counts a lap above the maximum")
        << 30000 << chaos << false
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 32000, Lap } }
        << Durations { 31000 };
    QTest::newRow("an unknown mode counts like mode 0")
        << 30000 << 3 << false << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 32000, Lap } }
        << Durations { 31000 };
    // A maximum of 0 switches the check off, so even mode 1 counts 99000 ms.
    QTest::newRow("no maximum makes every mode count")
        << 0 << dropLap << false
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 100000, Lap } }
        << Durations { 99000 };
}

void TestRaceMemberLogic::detection()
{
    QFETCH(int, maximum);
    QFETCH(int, mode);
    QFETCH(bool, separateEnd);
    QFETCH(Passes, passes);
    QFETCH(Durations, laps);

    m_logic->setMaximumLapTime(maximum);
    m_logic->setMaximumLapTimeMode(mode);
    if (separateEnd)
        m_logic->setEndSensor(EndBit);

    QCOMPARE(drive(*m_logic, passes), expectedFlags(passes));
    // Lap count, each duration and the distance, one LaneLength per stored lap here, must all
    // match the row.
    QCOMPARE(m_member->getLapCount(), laps.size());
    QCOMPARE(lapDurations(*m_member, laps.size()), laps);
    QCOMPARE(m_member->getCar().getDistanceDriven(), LaneLength * laps.size());
}

void TestRaceMemberLogic::setsWithoutTheLanesSensorsPassItBy_data()
{
    QTest::addColumn<int>("startSensor");
    QTest::addColumn<int>("endSensor");
    QTest::addColumn<QList<int>>("sensors");
    QTest::addColumn<bool>("read");

    const int otherLap = CRacewayIo::lapSensorOfTrack(0);
    QTest::newRow("empty set") << LapBit << LapBit << QList<int> {} << false;
    QTest::newRow("other lanes and the chaos key")
        << LapBit << LapBit << QList<int> { otherLap, 9, CRacewayIo::sector2SensorOfTrack(7) }
        << false;
    QTest::newRow("the lane's refuel sensors belong to the pit lane")
        << LapBit << LapBit << QList<int> { RefuelBeginBit, RefuelEndBit } << false;
    QTest::newRow("an end sensor the lane does not use") << LapBit << LapBit << QList<int> { EndBit }
                                                         << false;
    QTest::newRow("lap sensor") << LapBit << LapBit << QList<int> { otherLap, LapBit } << true;
    QTest::newRow("separate end sensor") << LapBit << EndBit << QList<int> { EndBit } << true;
    QTest::newRow("sector 2") << LapBit << LapBit << QList<int> { Sector2Bit } << true;
    QTest::newRow("sector 3, the highest sensor")
        << LapBit << LapBit << QList<int> { Sector3Bit, CDriveThroughEvent::NumberOfSensors - 1 }
        << true;
    // Sensor 70 lies past the 64 bits of the word, so readsAnyOf has to answer true even for an
    // empty word.
    QTest::newRow("a sensor beyond the word is always read") << 70 << LapBit << QList<int> {}
                                                             << true;
}

// The race engine hands a set only to the lanes that read one of its sensors: every other lane
// would answer it with 0 and stay as it was.
void TestRaceMemberLogic::setsWithoutTheLanesSensorsPassItBy()
{
    QFETCH(int, startSensor);
    QFETCH(int, endSensor);
    QFETCH(QList<int>, sensors);
    QFETCH(bool, read);

    const QBitArray set = sensorBits(sensors);
    // Bit n of the expected word is sensor n; sensorWord must build the same 64-bit word from the
    // bit set.
    quint64 word = 0;
    for (int sensor : sensors)
        word |= quint64(1) << sensor;
    QCOMPARE(CRaceMemberLogic::sensorWord(set), word);

    // A lap under way, with its first sector timed.
    QCOMPARE(m_logic->detectLap(sensorBits({ LapBit }), 1000, 0), Start);
    // Opens a lap and times its first sector, so there is state for an unread set to disturb.
    QCOMPARE(m_logic->detectLap(sensorBits({ Sector2Bit }), 2000, 0),
        int(CRaceMemberLogic::Sector1Completed));
    // The lane's sensors change only now, after the lap was opened with the lap sensor.
    m_logic->setStartSensor(startSensor);
    m_logic->setEndSensor(endSensor);
    QCOMPARE(m_logic->readsAnyOf(word), read);
    // A set the lane reads may change its state, so only unread sets are fed below.
    if (read)
        return;
    const CLap before = m_member->currentLap();
    // At 6000 the set returns 0 and leaves the lap's start ticks and the stored laps as they were,
    // which is what lets the engine skip such a lane.
    QCOMPARE(m_logic->detectLap(set, 6000, 0), 0);
    QCOMPARE(m_member->currentLap().getStartTick(), before.getStartTick());
    QCOMPARE(m_member->currentLap().getStartTickSector2(), before.getStartTickSector2());
    QCOMPARE(m_member->currentLap().getStartTickSector3(), before.getStartTickSector3());
    QCOMPARE(m_member->getNumberOfStoredLaps(), 0);
}

void TestRaceMemberLogic::minimumLapTimeBoundary_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<quint32>("startTick");
    QTest::addColumn<int>("lapTime");
    QTest::addColumn<bool>("separateEnd");

    // 3 minima x 2 start ticks x 3 lap times x 2 sensor layouts give 36 rows; the second start
    // tick sits half a minimum before the wrap, so the closing pass lies after it.
    for (int minimum : { 200, 1500, 4000 }) {
        for (quint32 startTick : { 1000u, 0xFFFFFFFFu - quint32(minimum) / 2 }) {
            for (int lapTime : { minimum - 1, minimum, minimum + 1 }) {
                for (bool separateEnd : { false, true }) {
                    QTest::addRow("minimum %d, start %u, lap %d%s", minimum, startTick, lapTime,
                        separateEnd ? ", end sensor" : "")
                        << minimum << startTick << lapTime << separateEnd;
                }
            }
        }
    }
}

void TestRaceMemberLogic::minimumLapTimeBoundary()
{
    QFETCH(int, minimum);
    QFETCH(quint32, startTick);
    QFETCH(int, lapTime);
    QFETCH(bool, separateEnd);

    m_logic->setMinimumLapTime(minimum);
    const int endBit = separateEnd ? EndBit : LapBit;
    m_logic->setEndSensor(endBit);
    // A lap of exactly the minimum counts; one ms less returns 0 and stores nothing.
    const bool counts = lapTime >= minimum;

    const Passes passes {
        { { LapBit }, startTick, Start },
        { { endBit }, startTick + quint32(lapTime), counts ? (separateEnd ? Closed : Lap) : 0 },
    };
    QCOMPARE(drive(*m_logic, passes), expectedFlags(passes));
    QCOMPARE(m_member->getLapCount(), counts ? 1 : 0);
    if (counts)
        QCOMPARE(m_member->getLap(0).getDuration(), quint32(lapTime));
}

void TestRaceMemberLogic::sectors_data()
{
    QTest::addColumn<Passes>("passes");
    QTest::addColumn<Durations>("sectorsOfFirstLap");

    // Sector 1 runs from the start to sector 2, sector 2 to sector 3, and sector 3 to the lap end:
    // 1000, 1500 and 1500.
    QTest::newRow("three sectors") << Passes { { { LapBit }, 1000, Start },
        { { Sector2Bit }, 2000, CRaceMemberLogic::Sector1Completed },
        { { Sector3Bit }, 3500, CRaceMemberLogic::Sector2Completed }, { { LapBit }, 5000, Lap } }
                                   << Durations { 1000, 1500, 1500 };
    // Without a sector 3 pass, sector 2 runs to the lap end, 5000 - 2000 = 3000, and sector 3
    // stays 0.
    QTest::newRow("two sectors") << Passes { { { LapBit }, 1000, Start },
        { { Sector2Bit }, 2000, CRaceMemberLogic::Sector1Completed }, { { LapBit }, 5000, Lap } }
                                 << Durations { 1000, 3000, 0 };
    QTest::newRow("sector passes before the first start are ignored")
        << Passes { { { Sector2Bit }, 500, 0 }, { { Sector3Bit }, 700, 0 },
               { { LapBit }, 1000, Start }, { { LapBit }, 5000, Lap } }
        << Durations { 4000, 0, 0 };
    // A set holding the lap bit 100 ms after the start is a bounce, and its sector bit does not
    // count either.
    QTest::newRow("sector bits together with the lap bit are no sector pass") << Passes {
        { { LapBit }, 1000, Start }, { { LapBit, Sector2Bit }, 1100, 0 }, { { LapBit }, 5000, Lap }
    } << Durations { 4000, 0, 0 };
    // 0xFFFFFC18 is 1000 ms before the wrap, so the sectors are 1000 + 500, 1500 - 500 and 3000 -
    // 1500 ms.
    QTest::newRow("sectors across the wrap of the tick counter")
        << Passes { { { LapBit }, 0xFFFFFC18u, Start },
               { { Sector2Bit }, 0x000001F4u, CRaceMemberLogic::Sector1Completed },
               { { Sector3Bit }, 0x000005DCu, CRaceMemberLogic::Sector2Completed },
               { { LapBit }, 0x00000BB8u, Lap } }
        << Durations { 1500, 1000, 1500 };
}

void TestRaceMemberLogic::sectors()
{
    QFETCH(Passes, passes);
    QFETCH(Durations, sectorsOfFirstLap);

    QCOMPARE(drive(*m_logic, passes), expectedFlags(passes));
    const CLap lap = m_member->getLap(0);
    const Durations sectors { lap.getDurationSector1(), lap.getDurationSector2(),
        lap.getDurationSector3() };
    QCOMPARE(sectors, sectorsOfFirstLap);
}

void TestRaceMemberLogic::bestLaps_data()
{
    QTest::addColumn<quint32>("timeToBeat");
    QTest::addColumn<Passes>("passes");
    QTest::addColumn<int>("bestLapIndex");
    QTest::addColumn<quint32>("timeToBeatAfter");

    // The first lap becomes best lap 0 without a Best flag, and a time to beat of 0 stays 0.
    QTest::newRow("a first lap is compared with itself")
        << 0u << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 6000, Lap } } << 0 << 0u;
    // Laps of 5000, 4000, 4500 and 3000: the second and fourth are faster than all before them, so
    // the best lap ends at index 3.
    QTest::newRow("faster laps move the best lap")
        << 0u
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 6000, Lap },
               { { LapBit }, 10000, Lap | Best }, { { LapBit }, 14500, Lap },
               { { LapBit }, 17500, Lap | Best } }
        << 3 << 0u;
    QTest::newRow("an equal lap is no new best")
        << 0u
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 6000, Lap },
               { { LapBit }, 11000, Lap } }
        << 0 << 0u;
    // With 4200 to beat, the 4100 ms lap beats it and becomes the new time, the 4150 ms lap beats
    // neither, and the 4000 ms lap sets both flags again, leaving 4000.
    QTest::newRow("a stored best of the car on this lane is the time to beat")
        << 4200u
        << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 6000, Lap },
               { { LapBit }, 10100, Lap | Best | Beaten }, { { LapBit }, 14250, Lap },
               { { LapBit }, 18250, Lap | Best | Beaten } }
        << 3 << 4000u;
    // A 5000 ms lap equal to the time to beat neither sets Beaten nor changes the time.
    QTest::newRow("a lap equal to the time to beat is no record")
        << 5000u << Passes { { { LapBit }, 1000, Start }, { { LapBit }, 6000, Lap } } << 0 << 5000u;
}

void TestRaceMemberLogic::bestLaps()
{
    QFETCH(quint32, timeToBeat);
    QFETCH(Passes, passes);
    QFETCH(int, bestLapIndex);
    QFETCH(quint32, timeToBeatAfter);

    m_member->setBestLapTimeToBeat(timeToBeat);
    QCOMPARE(drive(*m_logic, passes), expectedFlags(passes));
    QCOMPARE(m_member->getBestLapIndex(), bestLapIndex);
    QCOMPARE(m_member->getBestLapTimeToBeat(), timeToBeatAfter);
}

// A lap marked with setDontCountNextLap still closes and restarts timing, but never becomes the
// best lap or the time to beat.
void TestRaceMemberLogic::uncountedLapIsNoRecord()
{
    m_member->setBestLapTimeToBeat(4200);
    const Passes storedLap { { { LapBit }, 1000, Start }, { { LapBit }, 6000, Lap } };
    QCOMPARE(drive(*m_logic, storedLap), expectedFlags(storedLap));

    // Faster than the member's best and than the time to beat, but not counted.
    m_logic->setDontCountNextLap();
    // 3000 ms after the last pass; the pass still returns Lap, but nothing is stored.
    const Passes uncounted { { { LapBit }, 9000, Lap } };
    QCOMPARE(drive(*m_logic, uncounted), expectedFlags(uncounted));
    QCOMPARE(m_member->getLapCount(), 1);
    QCOMPARE(m_member->getBestLapIndex(), 0);
    QCOMPARE(m_member->getBestLapTimeToBeat(), 4200u);
    // The dropped lap still adds to the distance.
    QCOMPARE(m_member->getCar().getDistanceDriven(), 2 * LaneLength);

    // Timing restarted at 9000, so this lap is 4000 and beats 4200.
    const Passes counted { { { LapBit }, 13000, Lap | Best | Beaten } };
    QCOMPARE(drive(*m_logic, counted), expectedFlags(counted));
    QCOMPARE(m_member->getBestLapIndex(), 1);
    QCOMPARE(m_member->getBestLapTimeToBeat(), 4000u);
}

void TestRaceMemberLogic::penalties_data()
{
    QTest::addColumn<int>("pitPenalty");
    QTest::addColumn<bool>("dontCountNextLap");
    QTest::addColumn<int>("penaltyLaps");
    QTest::addColumn<int>("secondLapFlags");
    QTest::addColumn<Durations>("laps");
    QTest::addColumn<int>("lapCount");

    // 5000 of pit penalty make the first lap 4000 + 5000 = 9000; the second stays at 4000 and is
    // the new best.
    QTest::newRow("pit penalty lengthens only the next lap")
        << 5000 << false << 0 << (Lap | Best) << Durations { 9000, 4000 } << 2;
    QTest::newRow("the first lap is not counted")
        << 0 << true << 0 << Lap << Durations { 4000 } << 1;
    // Both laps are stored, but one penalty lap brings the count from 2 to 1.
    QTest::newRow("penalty lap") << 0 << false << 1 << Lap << Durations { 4000, 4000 } << 1;
    // Three penalty laps against two laps give a count of -1.
    QTest::newRow("more penalty laps than laps")
        << 0 << false << 3 << Lap << Durations { 4000, 4000 } << -1;
    // The penalty goes with the dropped first lap, so the one stored lap is a plain 4000.
    QTest::newRow("the pit penalty is spent on the uncounted lap")
        << 5000 << true << 0 << Lap << Durations { 4000 } << 1;
}

void TestRaceMemberLogic::penalties()
{
    QFETCH(int, pitPenalty);
    QFETCH(bool, dontCountNextLap);
    QFETCH(int, penaltyLaps);
    QFETCH(int, secondLapFlags);
    QFETCH(Durations, laps);
    QFETCH(int, lapCount);

    m_logic->setPitPenaltyTime(pitPenalty);
    if (dontCountNextLap)
        m_logic->setDontCountNextLap();
    m_logic->addLapPenalty(penaltyLaps);

    // Three passes 4000 apart make two closed laps, whose distance counts in every row.
    const Passes passes = steadyLaps(1000, 4000, { Start, Lap, secondLapFlags });
    QCOMPARE(drive(*m_logic, passes), expectedFlags(passes));
    QCOMPARE(m_member->getLapCount(), lapCount);
    QCOMPARE(lapDurations(*m_member, laps.size()), laps);
    QCOMPARE(m_member->getCar().getDistanceDriven(), 2 * LaneLength);
}

void TestRaceMemberLogic::maximumLapTimeTriggersChaos()
{
    // In TriggerChaos mode a lap start arms maxLapTimer with the maximum as its interval; its
    // timeout slot, called here by name, sends triggerChaos with the lane and stops the timer.
    QSignalSpy chaos(m_logic, &CRaceMemberLogic::triggerChaos);
    m_logic->setMaximumLapTime(30000);
    m_logic->setMaximumLapTimeMode(CRaceMemberLogic::TriggerChaos);

    QCOMPARE(m_logic->detectLap(sensorBits({ LapBit }), 1000, 0), Start);
    QVERIFY(timer("maxLapTimer")->isActive());
    QCOMPARE(timer("maxLapTimer")->interval(), 30000);

    QVERIFY(QMetaObject::invokeMethod(m_logic, "maxLapTimeExceeded"));
    QCOMPARE(chaos.count(), 1);
    QCOMPARE(chaos.takeFirst().at(0).toInt(), Lane);
    QVERIFY(!timer("maxLapTimer")->isActive());

    // The lap still counts when it finally closes, and the watch starts again.
    QCOMPARE(m_logic->detectLap(sensorBits({ LapBit }), 45000, 0), Lap);
    QCOMPARE(m_member->getLapCount(), 1);
    QVERIFY(timer("maxLapTimer")->isActive());

    // A timer left over from another mode raises no chaos phase.
    m_logic->setMaximumLapTimeMode(CRaceMemberLogic::CountLap);
    QVERIFY(QMetaObject::invokeMethod(m_logic, "maxLapTimeExceeded"));
    QCOMPARE(chaos.count(), 0);
}

void TestRaceMemberLogic::emptyTankReactions_data()
{
    QTest::addColumn<bool>("refuelEnabled");
    QTest::addColumn<int>("reaction");
    QTest::addColumn<Passes>("afterEmpty");
    QTest::addColumn<Durations>("lapsAfterEmpty");

    // Counted laps after the tank ran dry, each still flagged Empty.
    const Passes counted { { { LapBit }, 17000, Lap | Empty }, { { LapBit }, 21000, Lap | Empty } };
    // With refuelling on, LapsNotCounted turns each pass into a fresh start and stores nothing.
    QTest::newRow("laps not counted")
        << true << int(CFuelSettings::LapsNotCounted)
        << Passes { { { LapBit }, 17000, Start }, { { LapBit }, 21000, Start } } << Durations {};
    // Without refuelling this reaction does not apply and the laps count.
    QTest::newRow("laps not counted, without refuelling")
        << false << int(CFuelSettings::LapsNotCounted) << counted << Durations { 4000, 4000 };
    // Power off, like stuttering power below, leaves the counted laps at 4000.
    QTest::newRow("track power off")
        << true << int(CFuelSettings::TrackPowerOff) << counted << Durations { 4000, 4000 };
    // 2500 ms of penalty on each lap: 4000 + 2500 = 6500.
    QTest::newRow("time penalty") << true << int(CFuelSettings::TimePenaltyPerLap) << counted
                                  << Durations { 6500, 6500 };
    QTest::newRow("time penalty, without refuelling")
        << false << int(CFuelSettings::TimePenaltyPerLap) << counted << Durations { 4000, 4000 };
    QTest::newRow("stuttering power")
        << true << int(CFuelSettings::StutteringTrackPower) << counted << Durations { 4000, 4000 };
}

void TestRaceMemberLogic::emptyTankReactions()
{
    QFETCH(bool, refuelEnabled);
    QFETCH(int, reaction);
    QFETCH(Passes, afterEmpty);
    QFETCH(Durations, lapsAfterEmpty);

    useFuelTank(fortyPerLapTank());
    m_logic->setRefuelEnabled(refuelEnabled);
    m_logic->setEmptyFuelReaction(reaction);
    m_logic->setEmptyFuelPenaltyTime(2500);

    // At 40 units per lap the tank holds 60 after the first lap, 20 with Reserve after the second,
    // and 0 with Empty after the third.
    const Passes untilEmpty = steadyLaps(1000, 4000, { Start, Lap, Lap | Reserve, Lap | Empty });
    QCOMPARE(drive(*m_logic, untilEmpty), expectedFlags(untilEmpty));
    QVERIFY(m_logic->isTankEmpty());
    QCOMPARE(drive(*m_logic, afterEmpty), expectedFlags(afterEmpty));

    Durations laps { 4000, 4000, 4000 };
    laps += lapsAfterEmpty;
    QCOMPARE(m_member->getLapCount(), laps.size());
    QCOMPARE(lapDurations(*m_member, laps.size()), laps);
}

void TestRaceMemberLogic::refuellingLiftsEmptyTankReaction_data()
{
    QTest::addColumn<int>("reaction");
    QTest::addColumn<double>("refuelAmount");
    QTest::addColumn<int>("refuelledLap");

    // Two refuel ticks bring the empty tank to a lap's 40 units or beyond; one does not.
    QTest::newRow("laps not counted")
        << int(CFuelSettings::LapsNotCounted) << 25.0 << (Lap | Reserve);
    // With 25 the tank reaches 50 and keeps 10 after the lap, within the reserve of 30.
    QTest::newRow("time penalty") << int(CFuelSettings::TimePenaltyPerLap) << 25.0
                                  << (Lap | Reserve);
    // With 20 two ticks give exactly 40, enough for the signal, and the lap after refuelling
    // empties the tank again.
    QTest::newRow("exactly one lap's worth is enough")
        << int(CFuelSettings::LapsNotCounted) << 20.0 << (Lap | Empty);
}

void TestRaceMemberLogic::refuellingLiftsEmptyTankReaction()
{
    QFETCH(int, reaction);
    QFETCH(double, refuelAmount);
    QFETCH(int, refuelledLap);

    useFuelTank(fortyPerLapTank());
    m_logic->setRefuelEnabled(true);
    m_logic->setRefuelAmount(refuelAmount);
    m_logic->setEmptyFuelReaction(reaction);
    m_logic->setEmptyFuelPenaltyTime(2500);
    const Passes untilEmpty = steadyLaps(1000, 4000, { Start, Lap, Lap | Reserve, Lap | Empty });
    QCOMPARE(drive(*m_logic, untilEmpty), expectedFlags(untilEmpty));

    QSignalSpy enough(m_logic, &CRaceMemberLogic::refuelEnoughForAtLeastOneLap);
    QSignalSpy update(m_logic, &CRaceMemberLogic::update);
    QVERIFY(QMetaObject::invokeMethod(m_logic, "refuel"));
    QCOMPARE(enough.count(), 0);
    // One tick adds refuelAmount percent to the empty tank, too little for a lap.
    QCOMPARE(m_member->getFuelPercent(), int(refuelAmount));
    // The second tick reaches 50 or 40, at least a lap's 40 units, and sends
    // refuelEnoughForAtLeastOneLap once with the lane.
    QVERIFY(QMetaObject::invokeMethod(m_logic, "refuel"));
    QCOMPARE(enough.count(), 1);
    QCOMPARE(enough.at(0).at(0).toInt(), Lane);
    QCOMPARE(update.count(), 2);
    // Each refuel tick sends update with the lane and 0.
    QCOMPARE(update.at(1), (QList<QVariant> { Lane, 0 }));

    // The lap counts again, without the penalty time; it takes its 40 units.
    const Passes refuelled { { { LapBit }, 17000, refuelledLap } };
    QCOMPARE(drive(*m_logic, refuelled), expectedFlags(refuelled));
    // getLapCount() - 1 picks the lap just stored, 13000 to 17000.
    QCOMPARE(m_member->getLap(m_member->getLapCount() - 1).getDuration(), 4000u);
}

void TestRaceMemberLogic::refuelZones_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("beginSensor");
    QTest::addColumn<int>("endSensor");
    QTest::addColumn<PitSteps>("steps");

    // A begin sensor alone refuels while its set is present; an empty set or another sensor stops
    // it.
    QTest::newRow("refuelling on the lap sensor")
        << true << LapBit << 0
        << PitSteps { { { LapBit }, true }, { {}, false }, { { LapBit }, true } };
    QTest::newRow("one refuel sensor")
        << true << RefuelBeginBit << 0
        << PitSteps { { { RefuelBeginBit }, true }, { { RefuelBeginBit }, true },
               { { LapBit }, false }, { { RefuelBeginBit }, true }, { {}, false } };
    // With an end sensor the zone stays active through empty sets until that sensor is passed.
    QTest::newRow("from the lap sensor to an end sensor")
        << true << LapBit << RefuelEndBit
        << PitSteps { { { LapBit }, true }, { {}, true }, { { RefuelEndBit }, false },
               { {}, false } };
    QTest::newRow("from a begin sensor to the lap sensor")
        << true << RefuelBeginBit << LapBit
        << PitSteps { { { RefuelBeginBit }, true }, { {}, true }, { { LapBit }, false } };
    // Inside a zone from begin to end sensor, even the lap sensor keeps refuelling.
    QTest::newRow("from a begin sensor to an end sensor")
        << true << RefuelBeginBit << RefuelEndBit
        << PitSteps { { { RefuelBeginBit }, true }, { {}, true }, { { LapBit }, true },
               { { RefuelEndBit }, false } };
    // With refuelling off the begin sensor starts nothing.
    QTest::newRow("refuelling off")
        << false << RefuelBeginBit << 0 << PitSteps { { { RefuelBeginBit }, false } };
}

void TestRaceMemberLogic::refuelZones()
{
    QFETCH(bool, enabled);
    QFETCH(int, beginSensor);
    QFETCH(int, endSensor);
    QFETCH(PitSteps, steps);

    m_logic->setRefuelEnabled(enabled);
    m_logic->setRefuelInterval(500);
    m_logic->setRefuelBeginSensor(beginSensor);
    m_logic->setRefuelEndSensor(endSensor);

    quint32 tick = 1000;
    for (const PitStep &step : steps) {
        // Steps come 100 ms apart, starting at 1100.
        m_logic->handlePitLane(sensorBits(step.sensors), tick += 100);
        QCOMPARE(timer("refuelTimer")->isActive(), step.refuelling);
    }
    // The timer runs at the interval given by setRefuelInterval.
    if (enabled)
        QCOMPARE(timer("refuelTimer")->interval(), 500);
}

// Pausing drops the open lap, leaving start tick 0, stops maxLapTimer, ignores lap and pit passes
// and blocks refuel ticks; after resume the lap sensor has to open a new lap first.
void TestRaceMemberLogic::pauseDropsTheLapUnderWay()
{
    useFuelTank(fortyPerLapTank());
    m_logic->setRefuelEnabled(true);
    m_logic->setRefuelAmount(10.0);
    m_logic->setRefuelBeginSensor(RefuelBeginBit);
    m_logic->setMaximumLapTime(30000);
    m_logic->setMaximumLapTimeMode(CRaceMemberLogic::TriggerChaos);
    QCOMPARE(m_logic->detectLap(sensorBits({ LapBit }), 1000, 0), Start);
    QCOMPARE(m_logic->detectLap(sensorBits({ Sector2Bit }), 2000, 0),
        int(CRaceMemberLogic::Sector1Completed));

    m_logic->pause();
    QCOMPARE(m_member->currentLap().getStartTick(), 0u);
    QVERIFY(!timer("maxLapTimer")->isActive());
    QCOMPARE(m_logic->detectLap(sensorBits({ LapBit }), 5000, 0), 0);
    m_logic->handlePitLane(sensorBits({ RefuelBeginBit }), 5500);
    QVERIFY(!timer("refuelTimer")->isActive());
    CCar car = m_member->getCar();
    // 90 percent is set by hand; a refuel tick during the pause must leave it there.
    car.setFuelPercent(90);
    m_member->setCar(car);
    QVERIFY(QMetaObject::invokeMethod(m_logic, "refuel"));
    QCOMPARE(m_member->getFuelPercent(), 90);

    m_logic->resume();
    // No sector can be timed from the start the pause dropped.
    QCOMPARE(m_logic->detectLap(sensorBits({ Sector2Bit }), 6000, 0), 0);
    // The lap from 7000 to 11000 is 4000; with no sector pass, its first sector spans the whole
    // lap.
    const Passes afterResume = steadyLaps(7000, 4000, { Start, Lap });
    QCOMPARE(drive(*m_logic, afterResume), expectedFlags(afterResume));
    QCOMPARE(m_member->getLapCount(), 1);
    QCOMPARE(m_member->getLap(0).getDuration(), 4000u);
    QCOMPARE(m_member->getLap(0).getDurationSector1(), 4000u);
}

// Leaves the lane empty and refuelling, with a pit penalty and an uncounted lap pending, then
// resets member and tank before reset().
void TestRaceMemberLogic::resetStartsTheLaneOver()
{
    useFuelTank(fortyPerLapTank());
    m_logic->setRefuelEnabled(true);
    m_logic->setRefuelBeginSensor(RefuelBeginBit);
    m_logic->setEmptyFuelReaction(CFuelSettings::LapsNotCounted);
    const Passes untilEmpty = steadyLaps(1000, 4000, { Start, Lap, Lap | Reserve, Lap | Empty });
    QCOMPARE(drive(*m_logic, untilEmpty), expectedFlags(untilEmpty));
    m_logic->handlePitLane(sensorBits({ RefuelBeginBit }), 13500);
    m_logic->setPitPenaltyTime(5000);
    m_logic->setDontCountNextLap();

    QSignalSpy update(m_logic, &CRaceMemberLogic::update);
    m_member->resetLaps();
    useFuelTank(fortyPerLapTank());
    m_logic->reset();
    // reset() sends one update with the lane and 0 and stops refuelling.
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0), (QList<QVariant> { Lane, 0 }));
    QVERIFY(!timer("refuelTimer")->isActive());

    // No blocked end sensor, no penalty and no uncounted lap are left over.
    const Passes fresh = steadyLaps(13100, 4000, { Start, Lap });
    QCOMPARE(drive(*m_logic, fresh), expectedFlags(fresh));
    QCOMPARE(m_member->getLapCount(), 1);
    QCOMPARE(m_member->getLap(0).getDuration(), 4000u);
}

// Setting the same status twice sends update only for the change.
void TestRaceMemberLogic::statusIsAnnouncedOnlyOnChange()
{
    QSignalSpy update(m_logic, &CRaceMemberLogic::update);
    m_logic->setStatus(CRaceMember::Running);
    m_logic->setStatus(CRaceMember::Running);
    QCOMPARE(m_member->getStatus(), int(CRaceMember::Running));
    QCOMPARE(update.count(), 1);
    QCOMPARE(update.at(0), (QList<QVariant> { Lane, 0 }));
}

// Sets the logic up with both timers running, then copies it.
void TestRaceMemberLogic::copyHasItsOwnIdleTimers()
{
    m_logic->setMinimumLapTime(1500);
    m_logic->setMaximumLapTime(30000);
    m_logic->setMaximumLapTimeMode(CRaceMemberLogic::TriggerChaos);
    m_logic->setRefuelEnabled(true);
    m_logic->setRefuelBeginSensor(RefuelBeginBit);
    QCOMPARE(m_logic->detectLap(sensorBits({ LapBit }), 1000, 0), Start);
    m_logic->handlePitLane(sensorBits({ RefuelBeginBit }), 1100);

    // The copy keeps the settings, the member pointer and the track, but gets timers of its own
    // that are idle although the original's were started.
    CRaceMemberLogic copy(*m_logic);
    QCOMPARE(copy.minimumLapTime(), 1500);
    QCOMPARE(copy.maximumLapTime(), 30000);
    QCOMPARE(copy.refuelBeginSensor(), RefuelBeginBit);
    QCOMPARE(copy.raceMember(), m_member);
    QCOMPARE(copy.track().getId(), 7);
    auto *copiedMaxLapTimer = copy.findChild<QTimer *>(QStringLiteral("maxLapTimer"));
    QVERIFY(copiedMaxLapTimer != timer("maxLapTimer"));
    QVERIFY(!copiedMaxLapTimer->isActive());
    QVERIFY(!copy.findChild<QTimer *>(QStringLiteral("refuelTimer"))->isActive());

    QSignalSpy originalChaos(m_logic, &CRaceMemberLogic::triggerChaos);
    QSignalSpy copiedChaos(&copy, &CRaceMemberLogic::triggerChaos);
    // Firing the copy's timer at once sends triggerChaos from the copy only.
    copiedMaxLapTimer->start(0);
    QVERIFY(waitForSignals(copiedChaos));
    QCOMPARE(originalChaos.count(), 0);
}

TEMPOVIK_TEST(TestRaceMemberLogic)
#include "tst_racememberlogic.moc"
