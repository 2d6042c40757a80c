/*
 * Tests CRaceMember, which keeps a driver's laps, current lap, statistics, status, slot and
 * result. The helpers build members by adding closed laps with their race times, so lap count,
 * averages, best lap, speed, sector times and intermediate times can be checked against worked
 * numbers. A lap penalty lowers the lap count but not the set of laps the statistics come from. A
 * stored best lap index outside the laps is repaired to the first shortest lap. The JSON tests fix
 * the key set, the round trip of unsigned sums beyond the signed range, the zeros read for missing
 * keys and the bounds put on a penalty read from outside.
 */
#include "CRaceMember.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <limits>

class TestRaceMember : public QObject
{
    Q_OBJECT

private slots:
    void newMember();
    void statistics_data();
    void statistics();
    void raceTimeAtLap_data();
    void raceTimeAtLap();
    void sectorAndIntermediateTimes_data();
    void sectorAndIntermediateTimes();
    void lapBookkeeping();
    void copiesCarryDataButNoParent();
    void jsonRoundTrip();
    void jsonWithMissingKeysReadsZero();
    void lapPenaltyFromOutsideIsBounded_data();
    void lapPenaltyFromOutsideIsBounded();
    void bestLapIndexOutsideTheLapsIsRepaired_data();
    void bestLapIndexOutsideTheLapsIsRepaired();
};

namespace {

// QTime::addMSecs wraps past midnight, so ms(86401500) equals ms(1500); the over-a-day row relies
// on this.
QTime ms(int milliseconds)
{
    return QTime(0, 0).addMSecs(milliseconds);
}

// A closed lap without sector splits.
CLap lapOf(quint32 start, quint32 duration)
{
    CLap lap;
    lap.startLap(start);
    lap.setEndTick(start + duration);
    return lap;
}

// Laps back to back from tick 1000, each ending at the race time of its end.
CRaceMember memberWithLaps(const QList<int> &durations)
{
    // For {1000, 1200, 1100} the laps run over ticks 1000–2000, 2000–3200 and 3200–4300, with race
    // times 1000, 2200 and 3300.
    CRaceMember member;
    quint32 tick = 1000;
    quint32 raceTime = 0;
    for (int duration : durations) {
        raceTime += quint32(duration);
        member.addLap(lapOf(tick, quint32(duration)), raceTime);
        tick += quint32(duration);
    }
    return member;
}

// Sectors of 1400, 1300 and 1200 ms.
CLap lapWithThreeSectors()
{
    // Ticks 100, 1500, 2800 and 4000 give a lap of 3900 ms.
    CLap lap;
    lap.startLap(100);
    lap.setStartTickSector2(1500);
    lap.setStartTickSector3(2800);
    lap.setEndTick(4000);
    return lap;
}

CRaceMember memberWithEveryFieldSet()
{
    CCar car;
    car.setId(4);
    car.setName("Porsche 917");
    car.setDistanceDriven(12345);
    CDriver driver;
    driver.setId(9);
    driver.setName("Ilse");
    CRaceMember member(car, driver);

    // Laps of 3900, 3700 and 3800 ms end at race times 3900, 7600 and 11400; lap 1 is the shortest
    // and is set as the best.
    member.addLap(lapWithThreeSectors(), 3900);
    member.addLap(lapOf(4000, 3700), 7600);
    member.addLap(lapOf(7700, 3800), 11400);
    member.setBestLapIndex(1);
    // A lap under way, with sector 1 done in 12900 - 11500 = 1400 ms.
    member.currentLap().startLap(11500);
    member.currentLap().setStartTickSector2(12900);
    member.setStatus(CRaceMember::Winner);
    member.setBestLapTimeToBeat(3650);
    member.setId(77);
    CSlot slot;
    slot.setId(3);
    slot.setLength(1450);
    member.setSlot(slot);
    CRaceMemberResult result;
    result.setPosition(1);
    result.setResult(3);
    result.setWinningCondition(1);
    result.setLapsDriven(2);
    result.setTotalTimeDriven(11400);
    result.setFastestLap(3700);
    result.setAverageLapTime(3800);
    member.setResult(result);
    // One penalty lap makes the lap count 3 - 1 = 2.
    member.addLapPenalty(1);
    return member;
}

} // namespace

void TestRaceMember::newMember()
{
    const CRaceMember member;
    // A new member has status 1 and position and slot id -1, unlike the zeros read from an empty
    // JSON object.
    QCOMPARE(member.getStatus(), 1);
    QCOMPARE(member.getLapCount(), 0);
    QCOMPARE(member.getPosition(), -1);
    QCOMPARE(member.getSlotId(), -1);
    QCOMPARE(member.getBestLapIndex(), 0);
    QCOMPARE(member.getBestLapTimeToBeat(), 0u);
    QCOMPARE(member.getRaceTimeOfLastLap(), 0u);
    QVERIFY(!member.isValid());
    QCOMPARE(member.getCar().getName(), CCar().getName());
    QCOMPARE(member.getDriver().getName(), CDriver().getName());
    // getLap outside the laps, here index 0 when there are none, gives a default lap.
    QCOMPARE(member.getLap(0).toJson(), CLap().toJson());
    QCOMPARE(member.currentLap().toJson(), CLap().toJson());
    // With no laps, every time is a valid zero time rather than a null one.
    for (const QTime &time : { member.getAverageLapTime(), member.getBestLapTime(),
             member.getLastLapTime(), member.getSector1Time(), member.getSector2Time(),
             member.getSector3Time(), member.getIntermediateTime1(), member.getIntermediateTime2(),
             member.getIntermediateTime3() })
        QCOMPARE(time, QTime(0, 0));
    QCOMPARE(member.getSpeed(), 0.0);
}

void TestRaceMember::statistics_data()
{
    QTest::addColumn<QList<int>>("durations");
    QTest::addColumn<int>("penalty");
    QTest::addColumn<int>("laneLength");
    QTest::addColumn<int>("bestLapIndex");
    QTest::addColumn<int>("lapCount");
    QTest::addColumn<int>("average");
    QTest::addColumn<int>("best");
    QTest::addColumn<int>("last");
    QTest::addColumn<double>("speed");

    // The average is (1000 + 1200 + 1100) / 3 = 1100, the best 1000 and the last 1100; the speed
    // is the lane length 1500 times 10 over 1100 ms.
    QTest::newRow("three laps") << QList<int> { 1000, 1200, 1100 } << 0 << 1500 << 0 << 3 << 1100
                                << 1000 << 1100 << 15000.0 / 1100;
    // 2001 / 2 truncates to 1000; a lane length of 0 gives speed 0.
    QTest::newRow("average truncates")
        << QList<int> { 1000, 1001 } << 0 << 0 << 0 << 2 << 1000 << 1000 << 1001 << 0.0;
    // Two penalty laps on one lap give lap count -1, yet the average, best and last still come
    // from the single lap.
    QTest::newRow("penalty beyond the laps")
        << QList<int> { 1000 } << 2 << 0 << 0 << -1 << 1000 << 1000 << 1000 << 0.0;
    // 1500 × 10 / 3000 = 5.0.
    QTest::newRow("5 m/s") << QList<int> { 3000 } << 0 << 1500 << 0 << 1 << 3000 << 3000 << 3000
                           << 5.0;
    // The best index points at the 0 ms lap, so the best time is 0, and the 0 ms last lap gives
    // speed 0.
    QTest::newRow("lap of 0 ms") << QList<int> { 2000, 0 } << 0 << 1500 << 1 << 2 << 1000 << 0 << 0
                                 << 0.0;
    // setBestLapIndex does not repair the index, so an index past the laps reads a default lap and
    // the best time is 0.
    QTest::newRow("best index past the laps")
        << QList<int> { 1000, 900 } << 0 << 0 << 2 << 2 << 950 << 0 << 900 << 0.0;
    QTest::newRow("negative best index")
        << QList<int> { 1000, 900 } << 0 << 0 << -1 << 2 << 950 << 0 << 900 << 0.0;
    // One day plus 1500 ms: the durations are compared modulo one day because the QTime values
    // wrap there.
    QTest::newRow("over a day") << QList<int> { 86400000 + 1500 } << 0 << 0 << 0 << 1 << 1500
                                << 1500 << 1500 << 0.0;
}

void TestRaceMember::statistics()
{
    QFETCH(QList<int>, durations);
    QFETCH(int, penalty);
    QFETCH(int, laneLength);
    QFETCH(int, bestLapIndex);
    QFETCH(int, average);
    QFETCH(int, best);
    QFETCH(int, last);

    CRaceMember member = memberWithLaps(durations);
    // Rows with a penalty of 0 leave the count unchanged.
    member.addLapPenalty(penalty);
    CSlot slot;
    slot.setLength(laneLength);
    member.setSlot(slot);
    member.setBestLapIndex(bestLapIndex);

    QTEST(member.getLapCount(), "lapCount");
    // Raw durations are reduced to one day so they match the wrapped QTime values.
    QCOMPARE(member.getAverageLapDuration() % 86400000u, quint32(average));
    QCOMPARE(member.getAverageLapTime(), ms(average));
    QCOMPARE(member.getBestLapDuration() % 86400000u, quint32(best));
    QCOMPARE(member.getBestLapTime(), ms(best));
    QCOMPARE(member.getLastLapTime(), ms(last));
    QTEST(member.getSpeed(), "speed");
}

void TestRaceMember::raceTimeAtLap_data()
{
    QTest::addColumn<int>("lap");
    QTest::addColumn<QTime>("expected");
    // Lap 0 gives a zero time, and lap n gives the race time at the end of lap n, for example 1000
    // + 1200 = 2200 for lap 2.
    QTest::newRow("none") << 0 << QTime(0, 0);
    QTest::newRow("two") << 2 << ms(2200);
    QTest::newRow("all") << 3 << ms(3300);
    // Beyond the driven laps, or below zero, the result is an invalid QTime.
    QTest::newRow("one more than driven") << 4 << QTime();
    QTest::newRow("negative") << -1 << QTime();
}

void TestRaceMember::raceTimeAtLap()
{
    QFETCH(int, lap);
    const CRaceMember member = memberWithLaps({ 1000, 1200, 1100 });
    // The duration sum equals the race time of the last lap here because the laps run back to back
    // from race time 0.
    QCOMPARE(member.getAverageDurationSum(), 3300u);
    QCOMPARE(member.getRaceTimeOfLastLap(), 3300u);
    QTEST(member.getRaceTimeAtLap(lap), "expected");
}

void TestRaceMember::sectorAndIntermediateTimes_data()
{
    QTest::addColumn<int>("currentSectorsDone");
    QTest::addColumn<QList<int>>("sectors");
    QTest::addColumn<QList<int>>("intermediates");

    // The last lap had sectors of 1400, 1300 and 1200 ms.
    QTest::newRow("no lap under way")
        << 0 << QList<int> { 1400, 1300, 1200 } << QList<int> { 1400, 2700, 3900 };
    // Once the lap under way finishes sector 1 in 6500 - 5000 = 1500 ms, sector 1 and intermediate
    // 1 come from it. The later values still come from the last lap, so intermediate 2 stays 2700
    // rather than 1500 + 1300.
    QTest::newRow("sector 1 done in 1500")
        << 1 << QList<int> { 1500, 1300, 1200 } << QList<int> { 1500, 2700, 3900 };
    // Sector 2 ends after 7850 - 6500 = 1350 ms, so intermediate 2 becomes 1500 + 1350 = 2850.
    QTest::newRow("sector 2 done in 1350")
        << 2 << QList<int> { 1500, 1350, 1200 } << QList<int> { 1500, 2850, 3900 };
}

void TestRaceMember::sectorAndIntermediateTimes()
{
    QFETCH(int, currentSectorsDone);
    QFETCH(QList<int>, sectors);
    QFETCH(QList<int>, intermediates);

    CRaceMember member;
    member.addLap(lapWithThreeSectors(), 3900);
    // A reference to the member's own current lap, so ticks set on it change the member.
    CLap &current = member.currentLap();
    current.startLap(5000);
    if (currentSectorsDone >= 1)
        current.setStartTickSector2(6500);
    if (currentSectorsDone >= 2)
        current.setStartTickSector3(7850);

    QCOMPARE(member.getSector1Time(), ms(sectors[0]));
    QCOMPARE(member.getSector2Time(), ms(sectors[1]));
    QCOMPARE(member.getSector3Time(), ms(sectors[2]));
    QCOMPARE(member.getIntermediateTime1(), ms(intermediates[0]));
    QCOMPARE(member.getIntermediateTime2(), ms(intermediates[1]));
    QCOMPARE(member.getIntermediateTime3(), ms(intermediates[2]));
}

void TestRaceMember::lapBookkeeping()
{
    CRaceMember member = memberWithEveryFieldSet();
    // Lap 1 ran from 4000 to 7700; indexes 3 and -1 lie outside the three laps and give a default
    // lap.
    QCOMPARE(member.getLap(1).getDuration(), 3700u);
    QCOMPARE(member.getLap(3).toJson(), CLap().toJson());
    QCOMPARE(member.getLap(-1).toJson(), CLap().toJson());
    QCOMPARE(member.getRaceTimeOfLastLap(), 11400u);

    member.addDistanceDriven(250);
    // 12345 + 250 = 12595, added to the member's car.
    QCOMPARE(member.getCar().getDistanceDriven(), 12595);

    // A lap given up: nothing under way, the last closed lap's end and duration stay.
    CLap &current = member.currentLap();
    // The lap under way started at 11500, so ending it at 14000 gives 2500 ms. Starting again at
    // 14000 and clearing the ticks both leave that end and duration in place.
    current.setEndTick(14000);
    current.startLap(14000);
    current.setStartTickSector2(15000);
    member.clearCurrentLapTicks();
    QCOMPARE(current.getStartTick(), 0u);
    QCOMPARE(current.getStartTickSector2(), 0u);
    QCOMPARE(current.getDurationSector1(), 0u);
    QCOMPARE(current.getEndTick(), 14000u);
    QCOMPARE(current.getDuration(), 2500u);

    member.resetLaps();
    // The laps are gone but the penalty lap stays, so the count is 0 - 1 = -1.
    QCOMPARE(member.getLapCount(), -1);
    QCOMPARE(member.getBestLapIndex(), 0);
    QCOMPARE(member.getAverageDurationSum(), 0u);
    QCOMPARE(member.currentLap().toJson(), CLap().toJson());
    // A lap reset leaves the status, the result position, the time to beat, the race time of the
    // last lap and the slot untouched.
    QCOMPARE(member.getStatus(), int(CRaceMember::Winner));
    QCOMPARE(member.getPosition(), 1);
    QCOMPARE(member.getBestLapTimeToBeat(), 3650u);
    QCOMPARE(member.getRaceTimeOfLastLap(), 11400u);
    QCOMPARE(member.getSlotId(), 3);
}

void TestRaceMember::copiesCarryDataButNoParent()
{
    QObject owner;
    CRaceMember *original = new CRaceMember(memberWithEveryFieldSet());
    // The original has a parent. Copies must not take that parent, or the owner would delete them
    // too.
    original->setParent(&owner);
    const QJsonObject originalJson = original->toJson();

    CRaceMember copy(*original);
    QCOMPARE(copy.parent(), nullptr);
    QCOMPARE(copy.toJson(), originalJson);

    CRaceMember assigned;
    assigned = *original;
    QCOMPARE(assigned.parent(), nullptr);
    QCOMPARE(assigned.toJson(), originalJson);

    // Changes on the copy, including its current lap, must not reach the original.
    copy.addLap(lapOf(20000, 4000), 15400);
    copy.currentLap().startLap(99);
    copy.setStatus(CRaceMember::Paused);
    QCOMPARE(original->toJson(), originalJson);

    // Self-assignment must leave the member as it was.
    CRaceMember &alias = assigned;
    assigned = alias;
    QCOMPARE(assigned.toJson(), originalJson);
}

void TestRaceMember::jsonRoundTrip()
{
    CRaceMember member = memberWithEveryFieldSet();
    // Unsigned sums beyond 2^31 travel as negative numbers and come back whole.
    member.setRaceTimeOfLastLap(3000000000u);
    member.setBestLapTimeToBeat(4000000000u);
    const QJsonObject object = member.toJson();

    QStringList keys = object.keys();
    keys.sort();
    // Exactly these 13 keys, sorted, so a key added, renamed or dropped fails here.
    QCOMPARE(keys,
        QStringList(
            { "AverageDurationSum", "BestLapIndex", "Car", "CurrentLap", "Driver", "Laps", "Status",
                "bestLapTimeToBeat", "id", "lapPenalty", "raceTimeOfLastLap", "result", "slot" }));
    QCOMPARE(object.value("id").toInt(), 77);
    // The Winner status is written as 7.
    QCOMPARE(object.value("Status").toInt(), 7);
    // 3900 + 3700 + 3800 = 11400.
    QCOMPARE(object.value("AverageDurationSum").toInt(), 11400);
    // 3000000000 does not fit a signed 32-bit int, so it is written as that int's negative value
    // with the same bits.
    QCOMPARE(object.value("raceTimeOfLastLap").toInt(), int(3000000000u));
    QCOMPARE(object.value("slot").toObject(), QJsonObject({ { "id", 3 }, { "Length", 1450 } }));
    QCOMPARE(object.value("Laps").toArray().size(), 3);
    QCOMPARE(object.value("Laps").toArray().at(0).toObject(), lapWithThreeSectors().toJson());

    const CRaceMember read = CRaceMember::fromJson(object);
    QCOMPARE(read.toJson(), object);
    QCOMPARE(read.getRaceTimeOfLastLap(), 3000000000u);
    QCOMPARE(read.getBestLapTimeToBeat(), 4000000000u);
    // Best index 1 survives the read and still points at the 3700 ms lap.
    QCOMPARE(read.getBestLapDuration(), 3700u);
    // Three laps less one penalty lap.
    QCOMPARE(read.getLapCount(), 2);
    QCOMPARE(read.getSector1Time(), ms(1400));
    QVERIFY(read.isValid());
}

void TestRaceMember::jsonWithMissingKeysReadsZero()
{
    // Missing keys read as zero, not as the constructor's defaults of status 1 and position and
    // slot id -1.
    const CRaceMember empty = CRaceMember::fromJson(QJsonObject());
    QCOMPARE(empty.getStatus(), 0);
    QCOMPARE(empty.getLapCount(), 0);
    QCOMPARE(empty.getPosition(), 0);
    QCOMPARE(empty.getSlotId(), 0);
    QCOMPARE(empty.getCar().getName(), QString());
    QCOMPARE(empty.getDriver().getName(), QString());

    // The lap sum is taken as it stands, not rebuilt from the laps.
    QJsonObject object = memberWithEveryFieldSet().toJson();
    object.remove("Status");
    // 5 / 3 truncates to an average of 1; the division uses the three stored laps, not the lap
    // count of 2.
    object.insert("AverageDurationSum", 5);
    const CRaceMember read = CRaceMember::fromJson(object);
    QCOMPARE(read.getStatus(), 0);
    QCOMPARE(read.getAverageDurationSum(), 5u);
    QCOMPARE(read.getAverageLapDuration(), 1u);

    object.remove("Laps");
    // With no laps left, only the penalty counts, giving 0 - 1 = -1.
    QCOMPARE(CRaceMember::fromJson(object).getLapCount(), -1);
}

void TestRaceMember::lapPenaltyFromOutsideIsBounded_data()
{
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<int>("lapCount");

    // Three laps minus 2 leaves 1.
    QTest::newRow("ordinary") << qint64(2) << 1;
    // A negative penalty reads as none, leaving all 3 laps.
    QTest::newRow("negative") << qint64(-5) << 3;
    QTest::newRow("lowest integer") << qint64(std::numeric_limits<qint32>::min()) << 3;
    // The largest penalty is capped at 1000000, so the count becomes 3 - 1000000.
    QTest::newRow("highest integer") << qint64(std::numeric_limits<qint32>::max()) << 3 - 1000000;
}

void TestRaceMember::lapPenaltyFromOutsideIsBounded()
{
    QFETCH(qint64, stored);
    QFETCH(int, lapCount);
    // memberWithLaps gives three laps and no penalty, so only the inserted penalty changes the
    // count.
    QJsonObject object = memberWithLaps({ 1000, 1200, 1100 }).toJson();
    object.insert("lapPenalty", stored);
    CRaceMember read = CRaceMember::fromJson(object);
    QCOMPARE(read.getLapCount(), lapCount);
    // Further penalties add up from there.
    read.addLapPenalty(1);
    QCOMPARE(read.getLapCount(), lapCount - 1);
}

void TestRaceMember::bestLapIndexOutsideTheLapsIsRepaired_data()
{
    QTest::addColumn<QList<int>>("durations");
    QTest::addColumn<int>("storedIndex");
    QTest::addColumn<int>("repairedIndex");

    // Stored index 7 lies past the four laps; the repair picks the first of the two 900 ms laps,
    // index 1.
    QTest::newRow("past the laps: first shortest") << QList<int> { 1200, 900, 900, 1000 } << 7 << 1;
    // -2 is repaired to the 800 ms lap, index 2.
    QTest::newRow("negative") << QList<int> { 1200, 900, 800 } << -2 << 2;
    // An index inside the laps is kept even when it does not point at the shortest lap.
    QTest::newRow("within the laps stays") << QList<int> { 1200, 900, 800 } << 0 << 0;
    // With no laps, the index becomes 0.
    QTest::newRow("no laps") << QList<int>() << 3 << 0;
}

void TestRaceMember::bestLapIndexOutsideTheLapsIsRepaired()
{
    QFETCH(QList<int>, durations);
    QFETCH(int, storedIndex);
    QFETCH(int, repairedIndex);

    // As the stored races load a member: laps and index set from outside, then repaired.
    CRaceMember member = memberWithLaps(durations);
    member.setBestLapIndex(storedIndex);
    // The JSON is taken before the repair, so it still holds the stored index.
    QJsonObject object = member.toJson();
    member.repairBestLapIndex();
    QCOMPARE(member.getBestLapIndex(), repairedIndex);

    QCOMPARE(object.value("BestLapIndex").toInt(), storedIndex);
    const CRaceMember read = CRaceMember::fromJson(object);
    // fromJson repairs the index the same way repairBestLapIndex does, and the best lap duration
    // follows the repaired index.
    QCOMPARE(read.getBestLapIndex(), repairedIndex);
    QCOMPARE(read.getBestLapDuration(), member.getLap(repairedIndex).getDuration());
}

TEMPOVIK_TEST(TestRaceMember)
#include "tst_racemember.moc"
