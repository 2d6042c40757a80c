/*
 * Tests CRaceList on the file tempovik.db: storing a race with its members, laps and results,
 * reading it back by id, row or model index, deleting one or all races, and the three Qt models it
 * builds. The helpers in the anonymous namespace assemble laps tick by tick, so every stored
 * duration can be traced from its sector times. fullRace combines members with penalty laps, a
 * lane the raceway lacks and no counted laps. The failure tests damage the file through
 * CDatabaseFixture with dropped tables or aborting triggers and check that a store or delete
 * leaves no partial rows. init stores the sample drivers and car before each test.
 */
#include "CRaceList.h"
#include "CTestScope.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QSqlRelationalTableModel>
#include <QtTest>

#include <memory>

namespace {

// The default database has raceway 1 with the lanes 1 and 2 and the car 1 "Default"; init() adds
// the car "Ferrari" and the drivers "Anna" and "Bernd" (StoredSampleId).

struct LapTimes
{
    // Durations of the three sectors in ticks, not tick marks; closedLap turns them into marks.
    quint32 sector1;
    quint32 sector2;
    quint32 sector3;
};

// A lap closed by the lane logic, with ticks on the way.
CLap closedLap(quint32 startTick, const LapTimes &times)
{
    CLap lap;
    // Marks build up from startTick: sectors of 1500, 1600 and 1700 from 100000 give sector starts
    // 101500 and 103100 and the end 104800, a lap of 4800.
    lap.startLap(startTick);
    lap.setStartTickSector2(startTick + times.sector1);
    lap.setStartTickSector3(startTick + times.sector1 + times.sector2);
    lap.setEndTick(startTick + times.sector1 + times.sector2 + times.sector3);
    return lap;
}

// Builds a member from ids alone; names are only expected from the database after loading.
CRaceMember member(int driverId, int carId, int slotId, const QVector<LapTimes> &laps)
{
    CDriver driver;
    driver.setId(driverId);
    CCar car;
    car.setId(carId);
    CRaceMember member(car, driver);
    CSlot slot;
    slot.setId(slotId);
    slot.setLength(1500);
    member.setSlot(slot);
    // Cumulative race time: Anna's laps of 4800, 4500 and 4800 give 4800, 9300 and 14100, the
    // value later stored as timeWhenLastLapFinished.
    quint32 raceTime = 0;
    for (const LapTimes &times : laps) {
        // Each lap starts where the one before it ended, the first at tick 100000.
        const CLap lap = closedLap(100000 + raceTime, times);
        raceTime += lap.getDuration();
        member.addLap(lap, raceTime);
    }
    return member;
}

CRaceMemberResult result(int position, int value)
{
    CRaceMemberResult result;
    result.setPosition(position);
    result.setResult(value);
    // Winning condition, laps driven, total, fastest and average time are the same for every
    // result; only position and value differ.
    result.setWinningCondition(2);
    result.setLapsDriven(3);
    result.setTotalTimeDriven(14100);
    result.setFastestLap(4500);
    result.setAverageLapTime(4700);
    return result;
}

CRace race(const QString &name, const QDateTime &start)
{
    CRaceSettings settings;
    // 25 laps lies inside the 1 to 9999 range the load warning names; raceway 1 is the one in the
    // default database.
    settings.setNumberOfLaps(25);
    settings.setWinningCondition(2);
    CRaceway raceway;
    raceway.setId(1);
    settings.setRaceway(raceway);
    CRace race(settings);
    race.setName(name);
    race.setRaceStartTimeAndDate(start);
    race.setRaceDuration(QTime(0, 5, 3, 250));
    return race;
}

QDateTime may(int day, int hour)
{
    // Minute 3 and second 7 give stored texts such as 2024-05-01T14:03:07.
    return QDateTime(QDate(2024, 5, day), QTime(hour, 3, 7));
}

} // namespace

// Stored races: the round trip of a race with its members, laps and results, storing and
// deleting all or nothing, the look-ups by row, index and id, and the three models.
class TestRaceList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTripKeepsMembersLapsAndResults();
    void storesCountedLapsOnly();
    void raceWithoutMembersIsOneRow();
    void settingsBeyondTheBoundsAreShownAsStored();
    void failedStoreLeavesNoRows_data();
    void failedStoreLeavesNoRows();
    void loadsByRowIndexAndId();
    void unknownRaceLoadsEmpty();
    void deletesOneRaceOnly();
    void deleteTakesOnlyNumbers_data();
    void deleteTakesOnlyNumbers();
    void failedDeleteLeavesTheRace();
    void deleteAllLeavesParticipantsAndLaps();
    void modelsShowRacesParticipantsAndLaps();
    void readsBeyondTheFirstFetch();

private:
    // A race of four members: Anna with three laps and her best lap stored, Bernd with four
    // laps of which the best is a penalty lap, a driver on a lane the raceway does not have,
    // and one with more penalty laps than laps.
    CRace fullRace();
    int storedRaces(const QString &table);

    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CRaceList> list;
};

void TestRaceList::init()
{
    scope = std::make_unique<CTestScope>();
    list = std::make_unique<CRaceList>();
    // Anna, Bernd and Ferrari exist in every test from here on.
    QVERIFY(storeSampleDriversAndCar());
}

void TestRaceList::cleanup()
{
    // The list is reset before the scope, so it ends while the scope it works in still exists.
    list.reset();
    scope.reset();
}

CRace TestRaceList::fullRace()
{
    // The name holds quotes and a semicolon, which must be stored and read back as plain text.
    CRace full = race("Lauf 'Nord'; Finale", may(1, 14));

    CRaceMember anna = member(
        Anna, DefaultCar, 1, { { 1500, 1600, 1700 }, { 1400, 1500, 1600 }, { 1600, 1600, 1600 } });
    anna.setBestLapIndex(1);
    anna.setResult(result(1, 3));
    full.addRaceMember(anna);

    CRaceMember bernd = member(Bernd, Ferrari, 2,
        { { 1600, 1600, 1600 }, { 1500, 1700, 1600 }, { 1500, 1500, 1500 }, { 1000, 1000, 1000 } });
    // With one penalty lap, Bernd's last lap of 3000 is not stored; storesCountedLapsOnly expects
    // only his laps of 4800, 4800 and 4500.
    bernd.addLapPenalty(1);
    // Index 3 is that unstored lap, so loading has to pick the best stored lap, index 2.
    bernd.setBestLapIndex(3);
    bernd.setResult(result(2, -1));
    full.addRaceMember(bernd);

    // Driver 1 on lane 99, which raceway 1 does not have.
    full.addRaceMember(member(1, DefaultCar, 99, { { 2000, 0, 0 } }));

    CRaceMember penalised = member(Anna, Ferrari, 2, { { 2000, 2000, 2000 } });
    // Two penalty laps against one lap: no lap is stored, and no result is set.
    penalised.addLapPenalty(2);
    full.addRaceMember(penalised);
    return full;
}

int TestRaceList::storedRaces(const QString &table)
{
    CDatabaseFixture file("tempovik.db");
    // COUNT(*) comes back as the first and only row, as text.
    return file.rows("SELECT COUNT(*) FROM " + table).value(0).toInt();
}

void TestRaceList::roundTripKeepsMembersLapsAndResults()
{
    const CRace stored = fullRace();
    const int id = list->storeRace(&stored);
    QVERIFY(id > 0);

    // Loaded through the id storeRace returned.
    const CRace loaded = list->loadRaceById(id);
    QCOMPARE(loaded.getId(), id);
    QCOMPARE(loaded.getName(), stored.getName());
    QCOMPARE(loaded.getRaceStartTimeAndDate(), stored.getRaceStartTimeAndDate());
    QCOMPARE(loaded.getRaceDuration(), QTime(0, 5, 3, 250));
    // Settings are compared through their text form.
    QCOMPARE(loaded.getRaceSettings().toText(), stored.getRaceSettings().toText());
    const CRaceway raceway = loaded.getRaceSettings().getRaceway();
    QCOMPARE(raceway.getId(), 1);
    QCOMPARE(raceway.getNumberOfTracks(), 2);
    QCOMPARE(loaded.getNumberOfRaceMembers(), 4);

    const CRaceMember anna = loaded.getRaceMember(0);
    QCOMPARE(anna.getDriver().getName(), QString("Anna"));
    QCOMPARE(anna.getCar().getName(), QString("Default"));
    QCOMPARE(anna.getSlotId(), 1);
    QCOMPARE(anna.getLapCount(), 3);
    QCOMPARE(anna.getBestLapIndex(), 1);
    // Index 1 is the lap of 1400 + 1500 + 1600 = 4500 ticks.
    QCOMPARE(anna.getBestLapDuration(), 4500u);
    QCOMPARE(anna.getRaceTimeOfLastLap(), 14100u);
    // 4800 + 4500 + 4800 = 14100.
    QCOMPARE(anna.getAverageDurationSum(), 14100u);
    const CLap secondLap = anna.getLap(1);
    QCOMPARE(secondLap.getDuration(), 4500u);
    QCOMPARE(secondLap.getDurationSector1(), 1400u);
    QCOMPARE(secondLap.getDurationSector2(), 1500u);
    QCOMPARE(secondLap.getDurationSector3(), 1600u);
    // Only durations are stored, so every tick mark reads back as zero.
    QCOMPARE(secondLap.getStartTick(), 0u);
    QCOMPARE(secondLap.getEndTick(), 0u);
    QCOMPARE(secondLap.getStartTickSector2(), 0u);
    const CRaceMemberResult annasResult = anna.getResult();
    QCOMPARE(annasResult.getPosition(), 1);
    QCOMPARE(annasResult.getResult(), 3);
    QCOMPARE(annasResult.getWinningCondition(), 2);
    QCOMPARE(annasResult.getLapsDriven(), 3);
    QCOMPARE(annasResult.getTotalTimeDriven(), 14100);
    QCOMPARE(annasResult.getFastestLap(), 4500);
    QCOMPARE(annasResult.getAverageLapTime(), 4700);

    // The penalty lap was Bernd's best: the best of his stored laps takes its place.
    const CRaceMember bernd = loaded.getRaceMember(1);
    QCOMPARE(bernd.getDriver().getName(), QString("Bernd"));
    QCOMPARE(bernd.getCar().getName(), QString("Ferrari"));
    QCOMPARE(bernd.getSlotId(), 2);
    // Three laps, not four: the penalised lap never reached the file.
    QCOMPARE(bernd.getLapCount(), 3);
    QCOMPARE(bernd.getBestLapIndex(), 2);
    QCOMPARE(bernd.getBestLapDuration(), 4500u);
    QCOMPARE(bernd.getRaceTimeOfLastLap(), stored.getRaceMember(1).getRaceTimeOfLastLap());
    // The sum covers the stored laps only; the file row below still holds 17100 with the unstored
    // 3000-tick lap.
    QCOMPARE(bernd.getAverageDurationSum(), 4800u + 4800u + 4500u);
    QCOMPARE(bernd.getResult().getResult(), -1);
    // A loaded member is expected with the status New.
    QCOMPARE(bernd.getStatus(), int(CRaceMember::New));

    const CRaceMember elsewhere = loaded.getRaceMember(2);
    QCOMPARE(elsewhere.getDriver().getName(), QString("---"));
    // Lane 99 has no lane row, so the loaded member gets the slot -1 while its lap is kept.
    QCOMPARE(elsewhere.getSlotId(), -1);
    QCOMPARE(elsewhere.getLap(0).getDurationSector1(), 2000u);

    const CRaceMember penalised = loaded.getRaceMember(3);
    QCOMPARE(penalised.getLapCount(), 0);
    QCOMPARE(penalised.getBestLapIndex(), 0);
    // A member stored without a result reads back with position -1.
    QCOMPARE(penalised.getResult().getPosition(), -1);
}

void TestRaceList::storesCountedLapsOnly()
{
    const CRace stored = fullRace();
    const int id = list->storeRace(&stored);
    QVERIFY(id > 0);

    CDatabaseFixture file("tempovik.db");
    // Participant ids follow the storing order; member 4, with more penalty laps than laps, has no
    // lap rows at all.
    QCOMPARE(file.rows(QStringLiteral("SELECT p.id, l.lapNumber, l.time, l.sector1Time, "
                                      "l.sector2Time, l.sector3Time FROM raceParticipants p "
                                      "JOIN laps l ON l.participantId = p.id ORDER BY l.id")),
        (QStringList { "1|1|4800|1500|1600|1700", "1|2|4500|1400|1500|1600",
            "1|3|4800|1600|1600|1600", "2|1|4800|1600|1600|1600", "2|2|4800|1500|1700|1600",
            "2|3|4500|1500|1500|1500", "3|1|2000|2000|0|0" }));
    // Bernd's -1 result is read from the file as 4294967295, and the round trip above gives -1
    // again; his 17100 is 4800 + 4800 + 4500 + 3000.
    QCOMPARE(
        file.rows("SELECT raceId, driverId, trackId, carId, bestLapIndex, averageDurationSum, "
                  "timeWhenLastLapFinished, resultPosition, resultValue FROM raceParticipants"),
        (QStringList { QString("%1|2|1|1|1|14100|14100|1|3").arg(id),
            QString("%1|3|2|2|3|17100|17100|2|4294967295").arg(id),
            QString("%1|1|99|1|0|2000|2000|-1|0").arg(id),
            QString("%1|2|2|2|0|6000|6000|-1|0").arg(id) }));
    // The date is stored as text without a zone, the duration as hh:mm:ss.zzz.
    QCOMPARE(file.rows("SELECT date, name, duration, racewayId FROM races"),
        QStringList { "2024-05-01T14:03:07|Lauf 'Nord'; Finale|00:05:03.250|1" });
}

void TestRaceList::raceWithoutMembersIsOneRow()
{
    const CRace empty = race("Leer", may(2, 9));
    const int id = list->storeRace(&empty);
    QVERIFY(id > 0);
    QCOMPARE(list->count(), 1);
    QCOMPARE(storedRaces("raceParticipants"), 0);
    QCOMPARE(list->loadRaceById(id).getName(), QString("Leer"));
    // A null race stores nothing and returns 0, the value a failed store returns too.
    QCOMPARE(list->storeRace(nullptr), 0);
}

// A race is shown as it was run, even with a lap limit the race settings dialog would refuse:
// reading it back names the value outside the bounds and keeps it.
void TestRaceList::settingsBeyondTheBoundsAreShownAsStored()
{
    CRace endless = race("Endlos", may(3, 9));
    CRaceSettings settings = endless.getRaceSettings();
    // Below the 1 to 9999 range that the warning names.
    settings.setNumberOfLaps(-5);
    endless.setRaceSettings(settings);
    const int id = list->storeRace(&endless);
    QVERIFY(id > 0);
    QTest::ignoreMessage(QtWarningMsg,
        "CRaceList::loadRace: a stored race was run with a value of numberOfLaps outside 1 to "
        "9999; it is shown as stored");
    QCOMPARE(list->loadRaceById(id).getRaceSettings().getNumberOfLaps(), -5);
}

void TestRaceList::failedStoreLeavesNoRows_data()
{
    QTest::addColumn<QString>("sabotage");
    QTest::addColumn<QString>("repair");

    QTest::newRow("laps table dropped") << "DROP TABLE laps"
                                        << "CREATE TABLE laps (id INTEGER PRIMARY KEY "
                                           "AUTOINCREMENT, participantId INTEGER, lapNumber "
                                           "INTEGER, time INTEGER, sector1Time INTEGER, "
                                           "sector2Time INTEGER, sector3Time INTEGER)";
    // Driver 3 is Bernd, the second member, so Anna's participant row and laps are already written
    // when the insert aborts.
    QTest::newRow("second participant refused")
        << "CREATE TRIGGER refuse BEFORE INSERT ON raceParticipants WHEN NEW.driverId = 3 "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END"
        << "DROP TRIGGER refuse";
    // Lap 2 while two participant rows exist is Bernd's second lap, after Anna's three laps and
    // his first are in.
    QTest::newRow("lap of the second participant refused")
        << "CREATE TRIGGER refuse BEFORE INSERT ON laps WHEN NEW.lapNumber = 2 AND "
           "(SELECT COUNT(*) FROM raceParticipants) = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END"
        << "DROP TRIGGER refuse";
}

void TestRaceList::failedStoreLeavesNoRows()
{
    QFETCH(QString, sabotage);
    QFETCH(QString, repair);
    const CRace earlier = race("Vorlauf", may(1, 9));
    // Stored before the damage, so the count after the failure shows whether older races were
    // touched.
    QVERIFY(list->storeRace(&earlier) > 0);
    {
        CDatabaseFixture file("tempovik.db");
        QVERIFY(file.execute(sabotage));
    }

    const CRace full = fullRace();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CRaceList::storeRace: .*failed"));
    QCOMPARE(list->storeRace(&full), 0);
    // Only the earlier race stays; the failed store kept no race, participant or lap row.
    QCOMPARE(list->count(), 1);
    QCOMPARE(storedRaces("raceParticipants"), 0);

    {
        CDatabaseFixture file("tempovik.db");
        QVERIFY(file.execute(repair));
    }
    // Checked after the repair, because the first case drops the laps table altogether.
    QCOMPARE(storedRaces("laps"), 0);
    // Nothing of the failed attempt stays open: the next race is stored as usual.
    const int id = list->storeRace(&full);
    QVERIFY(id > 0);
    QCOMPARE(list->loadRaceById(id).getRaceMember(1).getLapCount(), 3);
    QCOMPARE(storedRaces("laps"), 7);
}

void TestRaceList::loadsByRowIndexAndId()
{
    // Stored out of date order; the two races of the same second keep the order of storing.
    const QList<CRace> races { race("Mitte", may(3, 10)), race("Erster", may(1, 10)),
        race("Letzter A", may(5, 10)), race("Letzter B", may(5, 10)) };
    QList<int> ids;
    for (const CRace &stored : races)
        ids << list->storeRace(&stored);
    QCOMPARE(list->count(), 4);

    const QStringList byDate { "Erster", "Mitte", "Letzter A", "Letzter B" };
    // Model column 0 holds the name, column 1 the date; its row order is the one loadRace(row)
    // uses.
    QSqlQueryModel *shown = list->setupRaceListModel();
    QCOMPARE(shown->rowCount(), 4);
    for (int row = 0; row < byDate.size(); ++row) {
        QCOMPARE(shown->index(row, 0).data().toString(), byDate.at(row));
        QCOMPARE(list->loadRace(row).getName(), byDate.at(row));
        QCOMPARE(list->loadRace(shown->index(row, 1)).getName(), byDate.at(row));
    }
    // The first race stored, Mitte, is row 1 in date order.
    QCOMPARE(list->loadRaceById(ids.at(0)).getName(), QString("Mitte"));
    QCOMPARE(list->loadRace(1).getId(), ids.at(0));
}

void TestRaceList::unknownRaceLoadsEmpty()
{
    const CRace stored = fullRace();
    QVERIFY(list->storeRace(&stored) > 0);

    CRaceSettings fromEmptyText;
    fromEmptyText.fromText(QString());
    // Id 4711 is not stored, row 1 is past the only race, and -1 lies before it.
    for (const CRace &loaded :
        { list->loadRaceById(4711), list->loadRace(1), list->loadRace(-1) }) {
        QCOMPARE(loaded.getId(), 0);
        QCOMPARE(loaded.getName(), QString());
        QVERIFY(!loaded.getRaceStartTimeAndDate().isValid());
        QVERIFY(!loaded.getRaceDuration().isValid());
        // An empty race must carry the same settings as settings parsed from empty text.
        QCOMPARE(loaded.getRaceSettings().toText(), fromEmptyText.toText());
        QCOMPARE(loaded.getNumberOfRaceMembers(), 0);
    }
}

void TestRaceList::deletesOneRaceOnly()
{
    const CRace full = fullRace();
    const int first = list->storeRace(&full);
    const int second = list->storeRace(&full);
    const CRace third = race("Dritter", may(9, 10));
    const int last = list->storeRace(&third);

    // Deleting the second copy of fullRace must leave the first copy's 4 participants and 7 laps.
    list->deleteRace(second);
    QCOMPARE(list->count(), 2);
    QCOMPARE(storedRaces("raceParticipants"), 4);
    QCOMPARE(storedRaces("laps"), 7);
    QCOMPARE(list->loadRaceById(first).getRaceMember(1).getLapCount(), 3);

    // Deleting by id text takes the race's participants and laps with it.
    list->deleteRace(QString::number(first));
    QCOMPARE(storedRaces("raceParticipants"), 0);
    QCOMPARE(storedRaces("laps"), 0);

    // Row 0, column 0 of the model now names the only race left, Dritter.
    list->deleteRace(list->setupRaceListModel()->index(0, 0));
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->loadRaceById(last).getId(), 0);
}

void TestRaceList::deleteTakesOnlyNumbers_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("injection") << "1 OR 1=1";
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("number not stored") << "4711";
}

void TestRaceList::deleteTakesOnlyNumbers()
{
    QFETCH(QString, id);
    const CRace full = fullRace();
    QVERIFY(list->storeRace(&full) > 0);
    // None of these texts is a stored id, so the race, its participants and its laps stay.
    list->deleteRace(id);
    // Row 5 lies past the model's single row.
    list->deleteRace(list->setupRaceListModel()->index(5, 0));
    QCOMPARE(list->count(), 1);
    QCOMPARE(storedRaces("laps"), 7);
}

void TestRaceList::failedDeleteLeavesTheRace()
{
    const CRace full = fullRace();
    const int id = list->storeRace(&full);
    {
        CDatabaseFixture file("tempovik.db");
        QVERIFY(file.execute("CREATE TRIGGER keep BEFORE DELETE ON races "
                             "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CRaceList::deleteRace: .*kept"));
    // The trigger aborts the delete of the race row; participants and laps must survive as well,
    // so the delete is all or nothing.
    list->deleteRace(id);
    QCOMPARE(list->count(), 1);
    QCOMPARE(storedRaces("raceParticipants"), 4);
    QCOMPARE(storedRaces("laps"), 7);
}

void TestRaceList::deleteAllLeavesParticipantsAndLaps()
{
    const CRace full = fullRace();
    list->storeRace(&full);
    list->storeRace(&full);
    // deleteAllRaces removes the race rows only: both races' 4 participants and 7 laps stay, 8 and
    // 14 in all.
    list->deleteAllRaces();
    QCOMPARE(list->count(), 0);
    QCOMPARE(storedRaces("raceParticipants"), 8);
    QCOMPARE(storedRaces("laps"), 14);
}

void TestRaceList::modelsShowRacesParticipantsAndLaps()
{
    const CRace full = fullRace();
    const int id = list->storeRace(&full);
    const CRace other = race("Anderer", may(2, 10));
    list->storeRace(&other);

    QSqlQueryModel *races = list->setupRaceListModel();
    QCOMPARE(races->columnCount(), 3);
    QCOMPARE(races->headerData(1, Qt::Horizontal).toString(), QString("date"));
    QCOMPARE(races->index(0, 1).data().toString(), QString("2024-05-01T14:03:07"));
    // Column 2 shows the settings in their text form.
    QCOMPARE(races->index(0, 2).data().toString(), full.getRaceSettings().toText());

    // The member on lane 99 has no lane row and is left out by the join.
    QSqlRelationalTableModel *participants = list->setupParticipantsModel(id);
    // Rows for Anna, Bernd and the penalised member; row 1 is Bernd.
    QCOMPARE(participants->rowCount(), 3);
    const int driverColumn = 2;
    const int trackColumn = 3;
    const int carColumn = 4;
    QCOMPARE(participants->headerData(driverColumn, Qt::Horizontal).toString(), QString("Fahrer"));
    QCOMPARE(participants->headerData(trackColumn, Qt::Horizontal).toString(), QString("Spur"));
    QCOMPARE(participants->headerData(carColumn, Qt::Horizontal).toString(), QString("Fahrzeug"));
    QCOMPARE(participants->index(1, driverColumn).data().toString(), QString("Bernd"));
    QCOMPARE(participants->index(1, trackColumn).data().toInt(), 2);
    QCOMPARE(participants->index(1, carColumn).data().toString(), QString("Ferrari"));

    {
        CDatabaseFixture file("tempovik.db");
        QVERIFY(file.execute("DELETE FROM driver WHERE name = 'Bernd'"));
    }
    // With Bernd's driver row gone, the relational model drops his participant, leaving 2.
    QCOMPARE(list->setupParticipantsModel(id)->rowCount(), 2);
    // Race id + 1 is Anderer, which has no members.
    QCOMPARE(list->setupParticipantsModel(id + 1)->rowCount(), 0);

    // Participant 2 is Bernd; the model lists his three stored laps.
    QSqlQueryModel *laps = list->setupLapsModel(2);
    QCOMPARE(
        modelHeaders(*laps), (QStringList { "Runde", "Zeit", "Sektor 1", "Sektor 2", "Sektor 3" }));
    QCOMPARE(modelRows(*laps),
        (QStringList {
            "1|4800|1600|1600|1600", "2|4800|1500|1700|1600", "3|4500|1500|1500|1500" }));
}

void TestRaceList::readsBeyondTheFirstFetch()
{
    CRace endurance = race("Langstrecke", may(1, 8));
    // 300 laps, and later 258 races, are more than a model reads in its first fetch, so rowCount
    // and the last row prove the rest is read.
    QVector<LapTimes> laps(300, LapTimes { 1000, 1000, 1000 });
    endurance.addRaceMember(member(Anna, DefaultCar, 1, laps));
    const int id = list->storeRace(&endurance);
    QVERIFY(id > 0);
    QCOMPARE(list->loadRaceById(id).getRaceMember(0).getLapCount(), 300);
    QSqlQueryModel *shownLaps = list->setupLapsModel(1);
    QCOMPARE(shownLaps->rowCount(), 300);
    QCOMPARE(shownLaps->index(299, 0).data().toInt(), 300);

    // Days 2 to 258 add 257 races, each later than the one before, so Lauf 258 ends up in the last
    // row, 257.
    for (int day = 2; day <= 258; ++day) {
        const CRace later = race(QStringLiteral("Lauf %1").arg(day), may(1, 8).addDays(day));
        QVERIFY(list->storeRace(&later) > 0);
    }
    // Anna's race plus the 257 later ones.
    QCOMPARE(list->count(), 258);
    QCOMPARE(list->setupRaceListModel()->rowCount(), 258);
    QCOMPARE(list->loadRace(257).getName(), QString("Lauf 258"));
    // Deleting the last row through its model index leaves Lauf 257 as the new last row, 256.
    list->deleteRace(list->setupRaceListModel()->index(257, 0));
    QCOMPARE(list->count(), 257);
    QCOMPARE(list->loadRace(256).getName(), QString("Lauf 257"));
}

TEMPOVIK_TEST(TestRaceList)
#include "tst_racelist.moc"
