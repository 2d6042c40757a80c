/*
 * Exercises CRace, which holds race settings, an ordered list of race members, a duration, a start
 * time, an id and a name. Most tests start from finishedRace. It adds two members through
 * addRaceMember, fills their laps through the pointer from getRaceMemberObject and stores their
 * results. The tests then check copying, assignment, reset and the JSON form. getRaceMember hands
 * out a member by value, while getRaceMemberObject reaches the race's own member, so changes meant
 * to stick must go through the pointer. The JSON reader cases fix which start and duration strings
 * are accepted and which read as null.
 */
#include "CRace.h"
#include "RecordFixtures.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

class TestRace : public QObject
{
    Q_OBJECT

private slots:
    void newRace();
    void membersDriveTheLanesInOrder();
    void memberIndexesOutsideTheList();
    void resetKeepsMembersAndZeroesTheTime();
    void copiesAreDeep();
    void assignmentReplacesTheMembers();
    void jsonRoundTrip();
    void jsonReaderEdges_data();
    void jsonReaderEdges();
};

namespace {

// Builds a closed lap whose sector 2 starts halfway: start 1000 and duration 4000 give a split at
// 3000 and an end at 5000. The halving truncates, so an odd duration puts the split half a tick
// early.
CLap lapWithSplitOf(quint32 start, quint32 duration)
{
    CLap lap;
    lap.startLap(start);
    lap.setStartTickSector2(start + duration / 2);
    lap.setEndTick(start + duration);
    return lap;
}

// Two members with laps and results, a duration and a start, as a finished race holds them.
CRace finishedRace()
{
    CRaceSettings settings;
    settings.setEndType(2);
    settings.setNumberOfLaps(3);
    settings.setDriverOfSlot(storedDriver(1, "Ilse"), 0);
    settings.setDriverOfSlot(storedDriver(2, "Otto"), 1);

    CRace race(settings);
    race.addRaceMember(storedDriver(1, "Ilse"), storedCar(11, "Capri"));
    race.addRaceMember(storedDriver(2, "Otto"), storedCar(12, "Escort"));
    // Lane 0 drives 4000, 4100 and 4200 ms, and lane 1 is 50 ms slower on each lap, so lane 0 ends
    // at race time 12300 and lane 1 at 12450. Each lap starts at tick 1000 plus the race time
    // before it.
    for (int lane = 0; lane < race.getNumberOfRaceMembers(); ++lane) {
        CRaceMember *member = race.getRaceMemberObject(lane);
        quint32 raceTime = 0;
        for (quint32 lap = 0; lap < 3; ++lap) {
            const quint32 duration = 4000 + 100 * lap + 50 * quint32(lane);
            raceTime += duration;
            member->addLap(lapWithSplitOf(1000 + raceTime - duration, duration), raceTime);
        }
        // The result takes its totals from the member's own statistics: for lane 1 the total is
        // 12450, the fastest lap 4050 and the average 12450 / 3 = 4150.
        CRaceMemberResult result;
        result.setPosition(lane + 1);
        result.setResult(3);
        result.setWinningCondition(1);
        result.setLapsDriven(member->getLapCount());
        result.setTotalTimeDriven(int(member->getRaceTimeOfLastLap()));
        result.setFastestLap(int(member->getBestLapDuration()));
        result.setAverageLapTime(int(member->getAverageLapDuration()));
        member->setResult(result);
        // Lane 0 becomes the winner and lane 1 only finishes, matching positions 1 and 2.
        member->setStatus(lane == 0 ? CRaceMember::Winner : CRaceMember::Finished);
    }
    race.setRaceDuration(QTime(0, 5, 3, 250));
    race.setRaceStartTimeAndDate(QDateTime(QDate(2024, 5, 1), QTime(14, 3, 7)));
    race.setId(12);
    race.setName("Sunday final");
    return race;
}

} // namespace

void TestRace::newRace()
{
    // A default race has id -1, unlike a race read from an empty JSON object, which gets 0.
    const CRace race;
    QCOMPARE(race.getId(), -1);
    QCOMPARE(race.getName(), QString());
    QCOMPARE(race.getNumberOfRaceMembers(), 0);
    QVERIFY(race.getRaceDuration().isNull());
    QVERIFY(race.getRaceStartTimeAndDate().isNull());

    const QJsonObject object = race.toJson();
    // Null times are written as empty strings rather than left out, and the settings object equals
    // that of default settings.
    QCOMPARE(object.value("raceDuration").toString(), QString(""));
    QCOMPARE(object.value("raceStartTimeAndDate").toString(), QString(""));
    QCOMPARE(object.value("rmRaceMember").toArray(), QJsonArray());
    QCOMPARE(object.value("raceSettings").toObject(), CRaceSettings().toJson());
}

void TestRace::membersDriveTheLanesInOrder()
{
    CRaceSettings settings;
    settings.setNumberOfLaps(12);
    CRace race(settings);
    // The constructor keeps the settings it is given, but the member list still starts empty.
    QCOMPARE(race.getRaceSettings().getNumberOfLaps(), 12);
    QCOMPARE(race.getNumberOfRaceMembers(), 0);

    race.addRaceMember(storedDriver(1, "Ilse"), storedCar(11, "Capri"));
    race.addRaceMember(storedDriver(2, "Otto"), storedCar(12, "Escort"));
    QCOMPARE(race.getNumberOfRaceMembers(), 2);
    // getRaceMember returns a copy, so reading through it works, but changes made to it would not
    // reach the race.
    QCOMPARE(race.getRaceMember(0).getDriver().getName(), QString("Ilse"));
    QCOMPARE(race.getRaceMember(1).getCar().getName(), QString("Escort"));

    // The race engine works on the race's own member of a lane.
    race.getRaceMemberObject(1)->addLap(lapWithSplitOf(0, 3000), 3000);
    QCOMPARE(race.getRaceMember(1).getLapCount(), 1);

    // Both members take the same status in one call.
    race.setStatusOfAllRaceMembers(CRaceMember::Waiting);
    QCOMPARE(race.getRaceMember(0).getStatus(), int(CRaceMember::Waiting));
    QCOMPARE(race.getRaceMember(1).getStatus(), int(CRaceMember::Waiting));

    race.clearRaceMembers();
    QCOMPARE(race.getNumberOfRaceMembers(), 0);
}

void TestRace::memberIndexesOutsideTheList()
{
    // The race has two members, so -1 and 2 lie just outside each end of the list.
    CRace race = finishedRace();
    for (int index : { -1, 2 }) {
        // Outside the list the pointer accessor gives null, while the value accessor gives a
        // default member whose status 1, lap count 0 and position -1 match a new member.
        QCOMPARE(race.getRaceMemberObject(index), nullptr);
        const CRaceMember member = race.getRaceMember(index);
        QCOMPARE(member.getStatus(), 1);
        QCOMPARE(member.getLapCount(), 0);
        QCOMPARE(member.getPosition(), -1);
    }
}

void TestRace::resetKeepsMembersAndZeroesTheTime()
{
    // Even with no members, a reset sets the duration to a valid zero time rather than leaving it
    // null.
    CRace empty;
    empty.resetRace();
    QCOMPARE(empty.getRaceDuration(), QTime(0, 0));

    CRace race = finishedRace();
    race.resetRace();
    QCOMPARE(race.getRaceDuration(), QTime(0, 0));
    QCOMPARE(race.getNumberOfRaceMembers(), 2);
    // Laps are cleared but each member keeps its result, so positions 1 and 2 survive the reset.
    for (int lane = 0; lane < 2; ++lane) {
        const CRaceMember member = race.getRaceMember(lane);
        QCOMPARE(member.getLapCount(), 0);
        QCOMPARE(member.getPosition(), lane + 1);
    }
}

void TestRace::copiesAreDeep()
{
    // The original lives on the heap so it can be deleted while the copy is still in use, showing
    // the copy owns its members.
    CRace *original = new CRace(finishedRace());
    const QJsonObject originalJson = original->toJson();

    CRace copy(*original);
    QCOMPARE(copy.toJson(), originalJson);
    // Distinct member pointers show the copy made its own member objects instead of sharing them.
    QVERIFY(copy.getRaceMemberObject(0) != original->getRaceMemberObject(0));

    // Changes go to the copy's members, settings and duration; the original's JSON must stay as
    // captured before.
    copy.getRaceMemberObject(0)->addLap(lapWithSplitOf(0, 9000), 99000);
    copy.getRaceMemberObject(1)->setStatus(CRaceMember::Paused);
    CRaceSettings changed = copy.getRaceSettings();
    changed.setNumberOfLaps(99);
    copy.setRaceSettings(changed);
    copy.setRaceDuration(QTime(1, 0));
    QCOMPARE(original->toJson(), originalJson);

    delete original;
    // The three laps from finishedRace plus the one added to the copy make 4.
    QCOMPARE(copy.getRaceMember(0).getLapCount(), 4);
    QCOMPARE(copy.getRaceMember(1).getDriver().getName(), QString("Otto"));
}

void TestRace::assignmentReplacesTheMembers()
{
    const CRace source = finishedRace();
    CRace target;
    // Four old members, more than the source has, so any leftover member would show as a count
    // above 2.
    for (int i = 0; i < 4; ++i)
        target.addRaceMember(storedDriver(50 + i, "Old"), storedCar(60 + i, "Old"));

    target = source;
    QCOMPARE(target.getNumberOfRaceMembers(), 2);
    QCOMPARE(target.toJson(), source.toJson());

    // Self-assignment through a reference must leave the members and the JSON intact.
    CRace &alias = target;
    target = alias;
    QCOMPARE(target.toJson(), source.toJson());

    // Assigning a default race must carry over its null duration and empty member list, not keep
    // the old values.
    CRace nullDuration;
    target = nullDuration;
    QVERIFY(target.getRaceDuration().isNull());
    QCOMPARE(target.getNumberOfRaceMembers(), 0);
}

void TestRace::jsonRoundTrip()
{
    const CRace race = finishedRace();
    const QJsonObject object = race.toJson();
    QCOMPARE(object.value("id").toInt(), 12);
    QCOMPARE(object.value("name").toString(), QString("Sunday final"));
    // QTime(0, 5, 3, 250) is written with hours, minutes, seconds and milliseconds.
    QCOMPARE(object.value("raceDuration").toString(), QString("00:05:03.250"));
    // The start is written without a zone or fraction, the one form the reader accepts, as
    // jsonReaderEdges shows.
    QCOMPARE(object.value("raceStartTimeAndDate").toString(), QString("2024-05-01T14:03:07"));
    QCOMPARE(object.value("rmRaceMember").toArray().size(), 2);
    QCOMPARE(object.value("raceSettings").toObject(), race.getRaceSettings().toJson());

    const CRace read = CRace::fromJson(object);
    // Writing the read race again gives the same object, so every key survives the round trip.
    QCOMPARE(read.toJson(), object);
    QCOMPARE(read.getRaceDuration(), QTime(0, 5, 3, 250));
    QCOMPARE(read.getRaceStartTimeAndDate(), QDateTime(QDate(2024, 5, 1), QTime(14, 3, 7)));
    const CRaceMember second = read.getRaceMember(1);
    QCOMPARE(second.getLapCount(), 3);
    QCOMPARE(second.getPosition(), 2);
    // Lane 1 drove 4050, 4150 and 4250 ms, so its average is 12450 / 3 = 4150 and its best lap
    // 4050 ms.
    QCOMPARE(second.getResult().getAverageLapTime(), 4150);
    QCOMPARE(second.getBestLapTime(), QTime(0, 0, 4, 50));
    // Its third lap of 4250 ms splits at 2125, leaving 4250 - 2125 = 2125 ms for sector 2.
    QCOMPARE(second.getLap(2).getDurationSector2(), 2125u);
}

void TestRace::jsonReaderEdges_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("startIsNull");
    QTest::addColumn<bool>("durationIsNull");

    // A missing id reads as 0 and missing times read as null.
    QTest::newRow("empty object") << QJsonObject() << 0 << true << true;
    // A start with a zone suffix is rejected and reads as null, while a duration with milliseconds
    // is accepted.
    QTest::newRow("start with zone") << QJsonObject { { "id", 4 },
        { "raceStartTimeAndDate", "2024-05-01T14:03:07Z" }, { "raceDuration", "00:00:01.000" } }
                                     << 4 << true << false;
    // A start with a fraction is rejected, and a duration given in words reads as null.
    QTest::newRow("start with fraction") << QJsonObject {
        { "raceStartTimeAndDate", "2024-05-01T14:03:07.500" }, { "raceDuration", "5 minutes" }
    } << 0 << true << true;
    // Only the plain whole-second form of the start is accepted.
    QTest::newRow("exact start") << QJsonObject {
        { "raceStartTimeAndDate", "2024-05-01T14:03:07" }
    } << 0 << false << true;
}

void TestRace::jsonReaderEdges()
{
    QFETCH(QJsonObject, object);
    const CRace read = CRace::fromJson(object);
    QTEST(read.getId(), "id");
    QTEST(read.getRaceStartTimeAndDate().isNull(), "startIsNull");
    QTEST(read.getRaceDuration().isNull(), "durationIsNull");
    // None of these objects carries members, so each race read has an empty list.
    QCOMPARE(read.getNumberOfRaceMembers(), 0);
}

TEMPOVIK_TEST(TestRace)
#include "tst_race.moc"
