/*
 * Tests how CTournamentList keeps tournaments in the database: the rows a store writes, round
 * trips that load back the same JSON, damaged or shortened rows that load with empty lanes or are
 * refused with a notice, writes that fail part-way and leave earlier rows untouched, and look-ups,
 * removals and the list model. init gives each test function a fresh scope, list, stored sample
 * parts and database fixture, and cleanup tears them down in reverse order, so ids start at 1 in
 * every test. Tests read and change rows directly with SQL through the fixture, and the list's
 * missing-car and refusal notices are caught in a counter and a list of texts.
 */
#include "CDatabaseFixture.h"
#include "CTestScope.h"
#include "CTournamentList.h"
#include "EnglishTexts.h"
#include "MissingCarMessage.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"
#include "TournamentStorageData.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

// QTest::addColumn and QFETCH need a registered metatype, so this lets data rows carry a
// tournament-making function as a column value.
Q_DECLARE_METATYPE(std::function<CTournament(CStoredParts &)>)

namespace {

using TournamentMaker = std::function<CTournament(CStoredParts &)>;

// Hex text of six 4-byte entries with every bit set, as the participants column stores lanes three
// to eight when only two lanes are in use.
const QByteArray emptyLanes = QByteArray("FFFFFFFF").repeated(6);
// Hex text of six zero entries, as the driver and car columns store those same unused lanes. This
// differs from emptyLanes, which the participants column uses.
const QByteArray laneOfNobody = QByteArray("00000000").repeated(6);

// A start time with fixed minutes and seconds, so the date text in stored rows and the list model
// can be compared exactly, to the second.
QDateTime march(int day, int hour)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 15, 30));
}

// The first heat run, the second not.
CTournament halfRun(CStoredParts &parts)
{
    // The name holds a quote and a semicolon, so the row comparisons show that such text reaches
    // the table exactly as written.
    CTournament tournament = parts.tournament(QStringLiteral("Lauf 'Nord'; Finale"));
    tournament.setInProgress(true);
    tournament.setTournamentStatus(CTournament::Running);
    tournament.setStartDateAndTime(march(2, 10));
    // Only the first heat gets results. This is why the second heat's raceObject is NULL in
    // firstStoreWritesTheseRows. The first figure of the first entry comes back as member 0's
    // result in failedWriteKeepsThePreviousRows.
    runNextHeat(tournament, { { 12, 12, 60000, 4800, 5000 }, { 11, 11, 61000, 4900, 5200 } });
    return tournament;
}

// "Teile": the sample tournament with a third participant, the default driver with a new car
// "Lola", planned anew.
CTournament withThirdParticipant(CStoredParts &parts)
{
    // The sample tournament starts with two drivers and two cars. Adding one of each gives three
    // participants, and resetHeats then plans a schedule that the tests below assume has at least
    // three heats.
    CTournament tournament = parts.tournament(QStringLiteral("Teile"));
    tournament.addDriver(parts.driver(1));
    tournament.addCar(parts.newCar(QStringLiteral("Lola")));
    tournament.resetHeats();
    return tournament;
}

// "Zwei auf vier": the sample tournament on a raceway of four lanes, planned by rotation: four
// heats, each with two lanes empty.
CTournament onFourLanes(CStoredParts &parts)
{
    // With two participants on four lanes, resetHeats plans four heats.
    // heatsShortOfThePlanRefuseTheTournament relies on that count when one of them is deleted.
    CTournament tournament = parts.tournament(QStringLiteral("Zwei auf vier"));
    tournament.setRaceway(CRaceway(4));
    tournament.resetHeats();
    return tournament;
}

// Hex text of a whole lane column as the tests expect it: a 4-byte count prefix, the entries of
// the first two lanes, then six more. That is 8 + 16 + 48 = 72 hex digits, the 36 bytes the
// length() column checks.
QByteArray storedLanes(const QByteArray &firstLanes, const QByteArray &otherLanes)
{
    return "00000008" + firstLanes + otherLanes;
}

} // namespace

// Tournaments in the database: the rows a tournament takes, the one temporary record, round
// trips of every kind of tournament, damaged rows, writes that fail half-way, look-ups and
// removals.
class TestTournamentList : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function (and each data row), so every row starts from a new, empty
    // set of stored tournaments.
    void init();
    // Releases the members in the reverse of the order init created them: fixture, parts, list,
    // scope.
    void cleanup();

    void firstStoreWritesTheseRows();
    void manyStoresKeepOneTemporaryRecord();
    void roundTrip_data();
    void roundTrip();
    void carsNoLongerStoredKeepTheirPlaces();
    void damagedLaneColumnsLeaveLanesEmpty_data();
    void damagedLaneColumnsLeaveLanesEmpty();
    void readsStoredOddities();
    void eachHeatIsFetchedInAPartOfItsOwn();
    void heatRowGoneWhileReadingRefusesTheTournament_data();
    void heatRowGoneWhileReadingRefusesTheTournament();
    void heatsShortOfThePlanRefuseTheTournament_data();
    void heatsShortOfThePlanRefuseTheTournament();
    void rowsBeyondTheLimitsAreRefusedUnread_data();
    void rowsBeyondTheLimitsAreRefusedUnread();
    void rowWithRaceSettingsBeyondTheBoundsIsRefused_data();
    void rowWithRaceSettingsBeyondTheBoundsIsRefused();
    void refusedRowIsNotWrittenOver_data();
    void refusedRowIsNotWrittenOver();
    void temporaryRowStoredLastIsReadAndRewritten();
    void storeAfterAHeat_data();
    void storeAfterAHeat();
    void heatOfAPermanentRowsTournamentGoesToTheTemporaryRecord();
    void failedWriteKeepsThePreviousRows_data();
    void failedWriteKeepsThePreviousRows();
    void updateRewritesItsOwnRowOnly();
    void findsAndCounts();
    void removesWithParticipantsAndHeats();
    void listModelShowsNamesInOrder();
    void missingCarMessage();

private:
    // Created first and destroyed last, so everything else in a test lives inside it.
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CTournamentList> list;
    std::unique_ptr<CStoredParts> parts;
    std::unique_ptr<CDatabaseFixture> file;
    // How often the list reported a car it could not find; reset to zero by init.
    int notices = 0;
    // Texts the list passed to its refusal notice, in the order they came.
    QStringList refusals;
};

void TestTournamentList::init()
{
    scope = std::make_unique<CTestScope>();
    list = std::make_unique<CTournamentList>();
    notices = 0;
    // Both notices are redirected into members, so tests can count or compare them instead of
    // anything being shown to a user.
    list->setMissingCarNotice([this]() { ++notices; });
    refusals.clear();
    list->setRefusalNotice([this](const QString &text) { refusals << text; });
    // Fails the whole test function if the sample drivers and car cannot be stored, since every
    // test builds on them.
    QVERIFY(storeSampleDriversAndCar());
    parts = std::make_unique<CStoredParts>();
    file = std::make_unique<CDatabaseFixture>(QStringLiteral("tempovik.db"));
}

void TestTournamentList::cleanup()
{
    file.reset();
    parts.reset();
    list.reset();
    scope.reset();
}

// The first temporary store finds no temporary row, logs that, and gets id 1. ignoreMessage also
// makes the test fail if that debug line does not come.
void TestTournamentList::firstStoreWritesTheseRows()
{
    const CTournament tournament = halfRun(*parts);
    QTest::ignoreMessage(QtDebugMsg,
        "CTournamentList::storeAsTemporary() - no temporary record found. Added temporary record "
        "with id 1");
    QCOMPARE(list->storeAsTemporary(tournament), 1);

    // The settings column holds compact JSON and the race settings their text form, so the
    // expected row builds both from the tournament itself rather than spelling them out.
    QCOMPARE(file->rows("SELECT * FROM tournaments"),
        QStringList { QStringLiteral("1|Lauf 'Nord'; Finale|%1|%2|1|1|0|-1|1|2024-03-02T10:15:30|1")
                          .arg(QString::fromUtf8(QJsonDocument(tournament.getSettings().toJson())
                                                     .toJson(QJsonDocument::Compact)),
                              tournament.getRaceSettings().toText()) });
    // Rows are id, tournamentId, driverId and carId: the two participants pair driver 2 with car 2
    // and driver 3 with car 1.
    QCOMPARE(
        file->rows("SELECT * FROM tournamentParticipants"), QStringList({ "1|1|2|2", "2|1|3|1" }));
    // The two participants swap lanes between the heats, and the driver and car columns repeat the
    // ids of whoever sits in each lane. Only the first heat has a race object, so raceObject IS
    // NULL is 0 for it and 1 for the second.
    QCOMPARE(
        file->rows("SELECT id, tournamentId, raceId, raceObject IS NULL, hex(heatParticipants), "
                   "hex(heatParticipantsDriver), hex(heatParticipantsCar), "
                   "length(heatParticipants) FROM tournamentHeats"),
        QStringList({ "1|1|-1|0|" + storedLanes("0000000000000001", emptyLanes) + '|'
                + storedLanes("0000000200000003", laneOfNobody) + '|'
                + storedLanes("0000000200000001", laneOfNobody) + "|36",
            "2|1|-1|1|" + storedLanes("0000000100000000", emptyLanes) + '|'
                + storedLanes("0000000300000002", laneOfNobody) + '|'
                + storedLanes("0000000100000002", laneOfNobody) + "|36" }));
    // The run heat's race is stored as the compact JSON of that race.
    QCOMPARE(file->rows("SELECT raceObject FROM tournamentHeats WHERE id = 1"),
        QStringList { QString::fromUtf8(QJsonDocument(tournament.getHeat(0)->getRace()->toJson())
                                            .toJson(QJsonDocument::Compact)) });
}

// Repeated temporary stores rewrite row 1 in place rather than adding rows, while the permanent
// copy added as row 2 stays apart.
void TestTournamentList::manyStoresKeepOneTemporaryRecord()
{
    CTournament tournament = halfRun(*parts);
    QCOMPARE(list->storeAsTemporary(tournament), 1);
    QCOMPARE(list->addTournament(tournament, false), 2);
    // Each pass adds a driver and plans again. After three passes, five participants give five
    // participant rows and a plan of five heats in row 1, while row 2 keeps its two heats.
    for (int heat = 1; heat <= 3; ++heat) {
        tournament.setName(QStringLiteral("Stand nach Lauf %1").arg(heat));
        tournament.addDriver(parts->driver(2));
        tournament.resetHeats();
        QCOMPARE(list->storeAsTemporary(tournament), 1);
    }
    QCOMPARE(list->count(), 2);
    QCOMPARE(file->rows("SELECT id, name, tempRecord FROM tournaments"),
        QStringList({ "1|Stand nach Lauf 3|1", "2|Lauf 'Nord'; Finale|0" }));
    QCOMPARE(file->rows("SELECT COUNT(*) FROM tournamentParticipants WHERE tournamentId = 1"),
        QStringList { "5" });
    QCOMPARE(file->rows("SELECT COUNT(*) FROM tournamentHeats WHERE tournamentId = 1"),
        QStringList { "5" });
    QCOMPARE(file->rows("SELECT COUNT(*) FROM tournamentHeats WHERE tournamentId = 2"),
        QStringList { "2" });
    QCOMPARE(list->loadTemporaryTournament().getName(), QStringLiteral("Stand nach Lauf 3"));
}

void TestTournamentList::roundTrip_data()
{
    // Each row gives a maker, the expected driverId|carId pairs in participant-row order, and the
    // index of a prepared heat.
    QTest::addColumn<TournamentMaker>("make");
    QTest::addColumn<QStringList>("participants");
    // A heat whose race was prepared but not run, which loads without it; -1 for none.
    QTest::addColumn<int>("preparedHeat");

    QTest::newRow("one race run, one not")
        << TournamentMaker(halfRun) << QStringList({ "2|2", "3|1" }) << -1;
    // Paused between heats: the manager took the advance to the next heat back.
    QTest::newRow("paused, next heat prepared") << TournamentMaker([](CStoredParts &parts) {
        CTournament tournament = halfRun(parts);
        tournament.nextHeat();
        tournament.goToPreviousHeat();
        return tournament;
    }) << QStringList({ "2|2", "3|1" }) << 1;
    QTest::newRow("finished, every race run") << TournamentMaker([](CStoredParts &parts) {
        CTournament tournament = halfRun(parts);
        runNextHeat(tournament, { { 13, 13, 59000, 4700, 4900 }, { 10 } });
        tournament.setInProgress(false);
        tournament.setTournamentStatus(CTournament::Finished);
        tournament.setChampionshipId(3);
        return tournament;
    }) << QStringList({ "2|2", "3|1" }) << -1;
    // With fixed cars per slot, two drivers and eight cars store eight participant rows. Rows
    // beyond the drivers carry driverId -1 and only their car.
    QTest::newRow("two drivers with eight fixed cars") << TournamentMaker([](CStoredParts &parts) {
        CTournament tournament = parts.tournament(QStringLiteral("Gleiche Autos"));
        CTournamentSettings settings;
        settings.setFixedCarPerSlot(true);
        tournament.setSettings(settings);
        for (int car = 3; car <= 8; ++car)
            tournament.addCar(parts.newCar(QStringLiteral("Slot %1").arg(car)));
        tournament.resetHeats();
        return tournament;
    }) << QStringList({ "2|2", "3|1", "-1|3", "-1|4", "-1|5", "-1|6", "-1|7", "-1|8" })
                                                       << -1;
    // The rows older versions wrote for participants beyond the car list.
    QTest::newRow("three drivers, one car") << TournamentMaker([](CStoredParts &parts) {
        CTournament tournament;
        tournament.setRaceway(parts.raceway());
        for (int driver : { 2, 3, 1 })
            tournament.addDriver(parts.driver(driver));
        tournament.addCar(parts.car(2));
        tournament.resetHeats();
        return tournament;
    }) << QStringList({ "2|2", "3|-1", "1|-1" })
                                            << -1;
    // The tournament is planned, then handed back as a copy of itself.
    QTest::newRow("configured, not planned") << TournamentMaker([](CStoredParts &parts) {
        CTournament tournament = parts.tournament(QStringLiteral("Neu"));
        tournament.resetHeats();
        tournament.setChampionshipId(5);
        return CTournament(tournament);
    }) << QStringList({ "2|2", "3|1" }) << -1;
}

// Every row stores into an empty database, so the new row's id is 1 and the list position to load
// is 0.
void TestTournamentList::roundTrip()
{
    QFETCH(TournamentMaker, make);
    QFETCH(QStringList, participants);
    QFETCH(int, preparedHeat);

    CTournament tournament = make(*parts);
    // Standings are calculated on both the original and the loaded tournament, so their standings
    // texts can be compared and both JSONs hold standings.
    tournament.calculateStandings();
    const int id = list->addTournament(tournament, false);
    QCOMPARE(id, 1);
    QCOMPARE(
        file->rows("SELECT driverId, carId FROM tournamentParticipants ORDER BY id"), participants);
    // addTournament leaves the passed tournament's id as it was, while the loaded one carries the
    // row id. Setting the id here makes the JSON comparison fair.
    tournament.setId(id);
    CTournament loaded = list->loadTournament(0);
    loaded.calculateStandings();
    QCOMPARE(standingsText(loaded, true), standingsText(tournament, true));
    // A prepared but unrun race does not survive the round trip. The original drops it too before
    // the whole JSON is compared.
    if (preparedHeat >= 0) {
        QVERIFY(!loaded.getHeat(preparedHeat)->getRace());
        tournament.getHeat(preparedHeat)->setRace(nullptr);
    }
    QCOMPARE(loaded.toJson(), tournament.toJson());
    QCOMPARE(list->loadTournamentById(id).toJson(), tournament.toJson());
    // A round trip of cars that are all still stored must not raise the missing-car notice.
    QCOMPARE(notices, 0);
}

// The car list holds the car with id 2, the car with id 1 and the new car. Deleting ids 1 and the
// new car's id leaves indexes 1 and 2 as default cars, but the list still has three places.
void TestTournamentList::carsNoLongerStoredKeepTheirPlaces()
{
    CTournament tournament = parts->tournament(QStringLiteral("Schwund"));
    tournament.addDriver(parts->driver(1));
    const CCar third = parts->newCar(QStringLiteral("Lola"));
    tournament.addCar(third);
    tournament.resetHeats();
    QCOMPARE(list->addTournament(tournament, false), 1);
    QVERIFY(
        file->execute(QStringLiteral("DELETE FROM cars WHERE id IN (1, %1)").arg(third.getId())));

    const CTournament loaded = list->loadTournament(0);
    QCOMPARE(notices, 1);
    QCOMPARE(loaded.getCarCount(), 3);
    QCOMPARE(loaded.getCar(0).getName(), QStringLiteral("Ferrari"));
    QCOMPARE(loaded.getCar(1).toJson(), CCar().toJson());
    QCOMPARE(loaded.getCar(2).toJson(), CCar().toJson());
    QCOMPARE(loaded.getHeat(0)->getCar(1).toJson(), CCar().toJson());
    QCOMPARE(loaded.getHeat(0)->getCar(0).getName(), QStringLiteral("Ferrari"));
    // The notice comes again on each load that meets a missing car, so the count reaches two.
    list->loadTournament(0);
    QCOMPARE(notices, 2);
}

void TestTournamentList::damagedLaneColumnsLeaveLanesEmpty_data()
{
    // The column to overwrite, the SQL literal written into it, the lanes shown afterwards ("-"
    // for an empty lane, P1 for participant index 0 and so on), and the first lane's driver name.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("lanes");
    QTest::addColumn<QString>("firstDriver");

    const QString participants = "heatParticipants";
    // Lane counts that do not match the entries present, or a NULL column, leave all eight lanes
    // empty rather than reading past the data.
    QTest::newRow("2^31 lanes") << participants << "X'80000000" + QString(emptyLanes) + "FFFFFFFF'"
                                << "- - - - - - - -"
                                << "Anna";
    QTest::newRow("nine lanes in eight")
        << participants << "X'00000009" + QString("00000001").repeated(8) + "'"
        << "- - - - - - - -"
        << "Anna";
    QTest::newRow("NULL") << participants << "NULL"
                          << "- - - - - - - -"
                          << "Anna";
    // Ten zero entries fill all eight lanes with the first participant; entries past the eighth
    // are not used.
    QTest::newRow("ten lanes") << participants
                               << "X'0000000A" + QString("00000000").repeated(10) + "'"
                               << "P1 P1 P1 P1 P1 P1 P1 P1"
                               << "Anna";
    // Three entries give three lanes in the stored order and leave the rest empty.
    QTest::newRow("three lanes") << participants << "X'00000003000000010000000000000001'"
                                 << "P2 P1 P2 - - - - -"
                                 << "Anna";
    // The driver column only changes the heat's driver record. Lane assignment comes from the
    // participants column, so it stays P1 P2 whatever the driver column holds.
    QTest::newRow("drivers announcing 2^32-1") << "heatParticipantsDriver"
                                               << "X'FFFFFFFF00000002'"
                                               << "P1 P2 - - - - - -"
                                               << "---";
    QTest::newRow("drivers, one lane") << "heatParticipantsDriver"
                                       << "X'0000000100000003'"
                                       << "P1 P2 - - - - - -"
                                       << "Bernd";
}

void TestTournamentList::damagedLaneColumnsLeaveLanesEmpty()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, lanes);
    QFETCH(QString, firstDriver);

    CTournament tournament = parts->tournament(QStringLiteral("Defekt"));
    // A copy of the raceway with six extra tracks, so heatText shows all eight lanes once it is
    // set on the loaded tournament.
    CRaceway eightLanes = tournament.getRaceway();
    for (int lane = 2; lane < 8; ++lane)
        eightLanes.addTrack(CTrack());
    QCOMPARE(list->addTournament(tournament, false), 1);
    QVERIFY(file->execute(
        QStringLiteral("UPDATE tournamentHeats SET %1 = %2 WHERE id = 1").arg(column, value)));

    CTournament loaded = list->loadTournament(0);
    const CTournamentHeat *heat = loaded.getHeat(0);
    loaded.setRaceway(eightLanes);
    QCOMPARE(heatText(loaded, *heat), lanes);
    // A lane index past the last one reads as -1.
    QCOMPARE(heat->getParticipant(8), -1);
    // However damaged the driver column is, the heat's JSON still lists eight driver entries.
    QCOMPARE(heat->toJson().value("heatParticipantsDriver").toArray().size(), 8);
    QCOMPARE(heat->getDriver(0).getName(), firstDriver);
    // Only heat row 1 was changed; the second heat still reads its two swapped lanes.
    QCOMPARE(heatText(loaded, *loaded.getHeat(1)), QStringLiteral("P2 P1 - - - - - -"));
}

// Status 7 falls back to New, an empty date to an invalid time, and empty settings to the
// defaults. A raceway id with no stored raceway gives zero tracks and race-settings raceway id 0,
// while the stored lap count is still read.
void TestTournamentList::readsStoredOddities()
{
    CTournament tournament = halfRun(*parts);
    QCOMPARE(list->addTournament(tournament, false), 1);
    QVERIFY(file->execute("UPDATE tournaments SET tournamentStatus = 7, date = '', "
                          "tournamentSettings = X'', currentHeatCounter = 1, racewayId = 42"));
    const CTournament loaded = list->loadTournament(0);
    QCOMPARE(loaded.getTournamentStatus(), CTournament::New);
    QVERIFY(!loaded.getStartDateAndTime().isValid());
    QCOMPARE(loaded.getSettings().toJson(), CTournamentSettings().toJson());
    QCOMPARE(loaded.getCurrentHeatIndex(), 1);
    QCOMPARE(loaded.getRaceway().getNumberOfTracks(), 0);
    QCOMPARE(loaded.getRaceSettings().getRaceway().getId(), 0);
    QCOMPARE(loaded.getRaceSettings().getNumberOfLaps(), 12);

    // A date with milliseconds is not accepted, so the stored format must match to the second. A
    // negative heat counter reads as -1, and text that is not JSON leaves the settings without a
    // point distribution.
    QVERIFY(file->execute("UPDATE tournaments SET date = '2024-03-02T10:15:30.250', "
                          "currentHeatCounter = -4, tournamentSettings = 'kein JSON'"));
    const CTournament second = list->loadTournament(0);
    QVERIFY(!second.getStartDateAndTime().isValid());
    QCOMPARE(second.getCurrentHeatIndex(), -1);
    QCOMPARE(second.getSettings().getPointDistribution(), QString());
}

// The race texts of a tournament's heats take megabytes: fetched together, they held the
// program's user waiting in one part of the reading. Before each part, every heat's row is
// given a race named after that part, so each heat's race tells the part that fetched it.
void TestTournamentList::eachHeatIsFetchedInAPartOfItsOwn()
{
    const CTournament tournament = withThirdParticipant(*parts);
    QVERIFY(tournament.getHeatCount() >= 3);
    QCOMPARE(list->addTournament(tournament, true), 1);

    const std::unique_ptr<CTournamentList::Reading> reading = list->startReading(0);
    // Parts are numbered from 1, and isDone is checked before each readNext, so no part is read
    // after the reading ends.
    for (int part = 1; !reading->isDone(); ++part) {
        CRace race;
        race.setName(QStringLiteral("Teil %1").arg(part));
        QSqlQuery rewrite;
        // Every heat row is rewritten, not just one, so whichever heat the next part fetches
        // carries that part's name.
        QVERIFY(rewrite.prepare(QStringLiteral("UPDATE tournamentHeats SET raceObject = ?")));
        rewrite.addBindValue(QJsonDocument(race.toJson()).toJson(QJsonDocument::Compact));
        QVERIFY(rewrite.exec());
        reading->readNext();
    }
    const CTournament loaded = reading->takeTournament();
    QCOMPARE(loaded.getHeatCount(), tournament.getHeatCount());
    QSet<QString> fetchedIn;
    for (int heat = 0; heat < loaded.getHeatCount(); ++heat)
        fetchedIn << loaded.getHeat(heat)->getRace()->getName();
    // If two heats had come in the same part they would share a name, and the set would hold fewer
    // names than there are heats.
    QCOMPARE(fetchedIn.size(), loaded.getHeatCount());
}

void TestTournamentList::heatRowGoneWhileReadingRefusesTheTournament_data()
{
    // -1: the row goes after the tournament's own part, before the heats' ids are read; else
    // after the ids' part and that many heats' parts.
    QTest::addColumn<int>("heatsReadBefore");
    // Only the tournament's own part has been read when the row is deleted.
    QTest::newRow("before the heats' ids are read") << -1;
    // The heats' ids are read, but no heat's own part yet.
    QTest::newRow("after the heats' ids are read") << 0;
    QTest::newRow("right before its own part") << 1;
}

// Another program on the same database file removes the second heat's row while the reading is
// between two parts. Loaded with the heats left, the tournament would stand at another heat and
// its next store would write the shorter plan over the whole one: it is refused, and the user
// is told which tournament.
void TestTournamentList::heatRowGoneWhileReadingRefusesTheTournament()
{
    QFETCH(int, heatsReadBefore);
    const CTournament tournament = withThirdParticipant(*parts);
    QVERIFY(tournament.getHeatCount() >= 3);
    QCOMPARE(list->addTournament(tournament, true), 1);

    const std::unique_ptr<CTournamentList::Reading> reading = list->startReading(0);
    // The tournament's own part, then one part per participant row and one for the heats' ids.
    const int participantParts = qMax(tournament.getDriverCount(), tournament.getCarCount());
    const int partsBefore = heatsReadBefore < 0 ? 1 : 1 + participantParts + 1 + heatsReadBefore;
    for (int part = 0; part < partsBefore; ++part) {
        QVERIFY(!reading->isDone());
        reading->readNext();
    }
    // Deletes the second heat row in id order, while the reading is paused between parts.
    QVERIFY(file->execute("DELETE FROM tournamentHeats WHERE id = (SELECT id FROM "
                          "tournamentHeats ORDER BY id ASC LIMIT 1 OFFSET 1)"));
    // Snapshot after the deletion, so the last comparison shows the refusal wrote nothing of its
    // own.
    const QStringList stored = tournamentRows(*file);
    while (!reading->isDone())
        reading->readNext();
    const CTournament loaded = reading->takeTournament();

    QCOMPARE(refusals,
        QStringList { "Der gespeicherte Wettkampf \"Teile\" wird nicht geladen: Nicht alle seine "
                      "Läufe ließen sich lesen." });
    // A refused tournament comes back as a default tournament with no stored id.
    QCOMPARE(loaded.getId(), int(CTournament::NotStoredId));
    QCOMPARE(loaded.toJson(), CTournament().toJson());
    QCOMPARE(tournamentRows(*file), stored);
}

void TestTournamentList::heatsShortOfThePlanRefuseTheTournament_data()
{
    QTest::addColumn<TournamentMaker>("stored");
    // Run on the stored rows before they are read.
    QTest::addColumn<QString>("change");
    // What the refusal tells after the tournament's name; empty when it is loaded.
    QTest::addColumn<QString>("refusal");

    // Removes the heat row with the highest id, the last heat of the only stored tournament.
    const QString lastGone
        = "DELETE FROM tournamentHeats WHERE id = (SELECT MAX(id) FROM tournamentHeats)";
    // "Lauf 'Nord'; Finale": two heats, standing at the first. "Teile": three heats, none run.
    QTest::newRow("standing at its last heat")
        << TournamentMaker(halfRun) << "UPDATE tournaments SET currentHeatCounter = 1" << QString();
    QTest::newRow("standing beyond its last heat")
        << TournamentMaker(halfRun) << "UPDATE tournaments SET currentHeatCounter = 2"
        << "Er steht beim 3. Lauf, gespeichert sind aber 2 Läufe.";
    // Even with no heat rows, a counter standing at the first heat is refused, while a tournament
    // not yet planned loads (the last row).
    QTest::newRow("standing at a heat, none stored")
        << TournamentMaker(halfRun) << "DELETE FROM tournamentHeats"
        << "Er steht beim 1. Lauf, gespeichert sind aber 0 Läufe.";
    QTest::newRow("standing at the heat gone, one stored")
        << TournamentMaker([](CStoredParts &parts) {
               CTournament tournament = halfRun(parts);
               tournament.setCurrentHeatIndex(1);
               return tournament;
           })
        << lastGone << "Er steht beim 2. Lauf, gespeichert ist aber 1 Lauf.";
    QTest::newRow("a heat ahead gone")
        << TournamentMaker(withThirdParticipant) << lastGone
        << "Gespeichert sind 2 Läufe, sein Modus plant für 3 Teilnehmer aber mindestens 3.";
    QTest::newRow("the heat ahead gone, one stored")
        << TournamentMaker(halfRun) << lastGone
        << "Gespeichert ist 1 Lauf, sein Modus plant für 2 Teilnehmer aber mindestens 2.";
    // Fewer participants than lanes: the plan is as long as the lanes are many.
    QTest::newRow("two on four lanes, a heat gone")
        << TournamentMaker(onFourLanes) << lastGone
        << "Gespeichert sind 3 Läufe, sein Modus plant für 2 Teilnehmer aber mindestens 4.";
    QTest::newRow("not planned yet")
        << TournamentMaker(withThirdParticipant) << "DELETE FROM tournamentHeats" << QString();
}

// A heat row gone before the program reads the tournament (a damaged file, an interrupted copy)
// leaves no count disagreeing: loaded, the tournament would name its heats anew and its next
// store would keep the shorter plan. It is refused, telling the heats it holds, and its rows
// stay as they are while the tournament set up in its place is stored apart.
void TestTournamentList::heatsShortOfThePlanRefuseTheTournament()
{
    QFETCH(TournamentMaker, stored);
    QFETCH(QString, change);
    QFETCH(QString, refusal);

    // Stored as temporary row 1; the change is applied to the rows after the store and before
    // anything is read.
    const CTournament tournament = stored(*parts);
    QCOMPARE(list->addTournament(tournament, true), 1);
    QVERIFY(file->execute(change));
    const QStringList rows = tournamentRows(*file);

    const CTournament loaded = list->loadTemporaryTournament();
    if (refusal.isEmpty()) {
        QCOMPARE(refusals, QStringList());
        QCOMPARE(loaded.getName(), tournament.getName());
        return;
    }
    QCOMPARE(refusals,
        QStringList { QStringLiteral("Der gespeicherte Wettkampf \"%1\" wird nicht geladen: ")
                          .arg(tournament.getName())
            + refusal });
    QCOMPARE(loaded.toJson(), CTournament().toJson());
    // After a refusal, the next temporary store goes to a new row 2, and the refused row 1
    // compares equal to its snapshot.
    QCOMPARE(list->storeAsTemporary(halfRun(*parts)), 2);
    QCOMPARE(tournamentRows(*file, 1), rows);
}

void TestTournamentList::rowsBeyondTheLimitsAreRefusedUnread_data()
{
    QTest::addColumn<int>("heats");
    QTest::addColumn<int>("drivers");
    QTest::addColumn<QString>("refusal");

    const QString notLoaded
        = QStringLiteral("Der gespeicherte Wettkampf \"Zu viele\" mit %1 Teilnehmern und %2 "
                         "Läufen wird nicht geladen. ");
    // Two participants can have a plan of at most nine heats, so nine rows load and ten are
    // refused.
    QTest::newRow("as many heats as a plan of two can have") << 9 << 2 << QString();
    QTest::newRow("one heat more")
        << 10 << 2
        << notLoaded.arg(2).arg(10) + "Ein Wettkampf mit 2 Teilnehmern hat höchstens 9 Läufe.";
    QTest::newRow("beyond the participant limit")
        << 2 << 1001
        << notLoaded.arg(1001).arg(2) + "Ein Wettkampf kann höchstens 1000 Teilnehmer haben.";
}

// A stored tournament of more heats than any plan of its participants has is refused before
// a heat is read: read whole, a row of millions of heats took gigabytes at every start.
void TestTournamentList::rowsBeyondTheLimitsAreRefusedUnread()
{
    QFETCH(int, heats);
    QFETCH(int, drivers);
    QFETCH(QString, refusal);

    // The sample tournament stores two heat rows and two participant rows, which the copies below
    // add to.
    const CTournament tournament = parts->tournament(QStringLiteral("Zu viele"));
    QCOMPARE(tournament.getHeatCount(), 2);
    QCOMPARE(list->addTournament(tournament, true), 1);
    // The recursive counter always yields n = 1, even when the limit is 0. The n <= %1 filter
    // stops any copy then, so a limit of zero inserts nothing.
    const QString copies = QStringLiteral(
        "WITH RECURSIVE copies(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copies WHERE n < %1) "
        "INSERT INTO %2 (%3) SELECT %3 FROM copies, %2 WHERE %2.id = 1 AND n <= %1");
    // QString::arg fills %1 with the number first, then %2 and %3 with table and columns. Worked:
    // 10 heats insert 8 copies of heat row 1, making 10 rows.
    QVERIFY(file->execute(copies.arg(heats - 2).arg("tournamentHeats",
        "tournamentId, raceId, raceObject, heatParticipants, heatParticipantsDriver, "
        "heatParticipantsCar")));
    // 1001 drivers insert 999 copies of participant row 1, making 1001 participant rows.
    QVERIFY(file->execute(
        copies.arg(drivers - 2).arg("tournamentParticipants", "tournamentId, driverId, carId")));

    const CTournament loaded = list->loadTemporaryTournament();
    QCOMPARE(refusals, refusal.isEmpty() ? QStringList() : QStringList { refusal });
    if (refusal.isEmpty()) {
        QCOMPARE(loaded.getHeatCount(), heats);
        QCOMPARE(loaded.getDriverCount(), drivers);
    } else {
        QCOMPARE(loaded.toJson(), CTournament().toJson());
    }
}

void TestTournamentList::rowWithRaceSettingsBeyondTheBoundsIsRefused_data()
{
    QTest::addColumn<int>("laps");
    QTest::addColumn<QString>("refusal");

    const QString notLoaded = QStringLiteral(
        "Der gespeicherte Wettkampf \"Endlos\" wird nicht geladen: Seine Renneinstellungen "
        "enthalten für numberOfLaps einen Wert außerhalb von 1 bis 9999.");
    // 9999 laps is the upper bound and loads; 0 and the largest 32-bit value are refused.
    QTest::newRow("the largest lap limit") << 9999 << QString();
    QTest::newRow("no lap") << 0 << notLoaded;
    QTest::newRow("2^31 - 1 laps") << std::numeric_limits<qint32>::max() << notLoaded;
}

// Its heats would end as they start or never: the row is refused before its participants and
// heats are read, and nothing of it is loaded.
void TestTournamentList::rowWithRaceSettingsBeyondTheBoundsIsRefused()
{
    QFETCH(int, laps);
    QFETCH(QString, refusal);

    const CTournament tournament = withLapLimit(parts->tournament(QStringLiteral("Endlos")), laps);
    QCOMPARE(list->addTournament(tournament, true), 1);
    const CTournament loaded = list->loadTemporaryTournament();
    QCOMPARE(refusals, refusal.isEmpty() ? QStringList() : QStringList { refusal });
    if (refusal.isEmpty())
        QCOMPARE(loaded.getRaceSettings().getNumberOfLaps(), laps);
    else
        QCOMPARE(loaded.toJson(), CTournament().toJson());
}

void TestTournamentList::refusedRowIsNotWrittenOver_data()
{
    QTest::addColumn<TournamentMaker>("stored");
    // Run once the tournament's own row is read.
    QTest::addColumn<QString>("goneWhileRead");

    QTest::newRow("a heat's row gone while read")
        << TournamentMaker(withThirdParticipant)
        << "DELETE FROM tournamentHeats WHERE id = (SELECT MAX(id) FROM tournamentHeats)";
    // Adds the same stored driver again and again until the tournament reports too many
    // participants, so the row is just beyond the limit.
    QTest::newRow("beyond the participant limit") << TournamentMaker([](CStoredParts &parts) {
        CTournament tournament = parts.tournament(QStringLiteral("Zu viele"));
        while (!tournament.hasTooManyParticipants())
            tournament.addDriver(parts.driver(2));
        return tournament;
    }) << QString();
    QTest::newRow("race settings beyond the bounds") << TournamentMaker([](CStoredParts &parts) {
        return withLapLimit(parts.tournament(QStringLiteral("Endlos")), 0);
    }) << QString();
}

// The default tournament loaded in place of a refused row, and whatever the user makes of it,
// is stored in a temporary row of its own: the refused one stays as it was, to be read once
// its cause is mended.
void TestTournamentList::refusedRowIsNotWrittenOver()
{
    QFETCH(TournamentMaker, stored);
    QFETCH(QString, goneWhileRead);

    // Each maker's tournament is stored as temporary row 1. The first readNext below reads only
    // the tournament's own row, before the deletion.
    QCOMPARE(list->addTournament(stored(*parts), true), 1);
    const std::unique_ptr<CTournamentList::Reading> reading = list->startReading(0);
    reading->readNext();
    if (!goneWhileRead.isEmpty())
        QVERIFY(file->execute(goneWhileRead));
    while (!reading->isDone())
        reading->readNext();
    CTournament shown = reading->takeTournament();
    QCOMPARE(refusals.size(), 1);
    const QStringList refused = tournamentRows(*file, 1);

    // The default tournament shown in place of the refused one is stored in a new temporary row 2,
    // not over row 1.
    shown.setId(list->storeAsTemporary(shown));
    QCOMPARE(shown.getId(), 2);
    shown = halfRun(*parts);
    shown.setId(2);
    // Storing again under id 2, and storing a heat after it, keeps to row 2. In the end two rows
    // are marked temporary and row 1 is unchanged.
    QCOMPARE(list->storeAsTemporary(shown), 2);
    runNextHeat(shown, { { 13, 13, 59000, 4700, 4900 }, { 10, 10, 60000, 5000, 5200 } });
    QCOMPARE(list->storeHeatAsTemporary(shown, shown.getCurrentHeatIndex()), 2);
    QCOMPARE(tournamentRows(*file, 1), refused);
    QCOMPARE(
        file->rows("SELECT COUNT(*) FROM tournaments WHERE tempRecord = 1"), QStringList { "2" });
}

// Of the temporary rows, the one stored last is read and rewritten, whatever its id: the newer
// row refused, the user went on with the older one, which the next start reads, while the
// newer one, mended by then, stays apart.
void TestTournamentList::temporaryRowStoredLastIsReadAndRewritten()
{
    CTournament autumn = halfRun(*parts);
    autumn.setName(QStringLiteral("Herbstpokal"));
    // Both rows are temporary; the second has zero laps and will be refused.
    QCOMPARE(list->addTournament(autumn, true), 1);
    QCOMPARE(list->addTournament(
                 withLapLimit(parts->tournament(QStringLiteral("Winterpokal")), 0), true),
        2);
    // Positions follow id order, so the temporary record is the one at position 1, row 2.
    QCOMPARE(list->getPositionOfTemporaryRecord(), 1);
    // The first load refuses row 2. The second load falls back to the older temporary row 1, and
    // with row 2 refused no other temporary records are listed.
    QCOMPARE(list->loadTemporaryTournament().toJson(), CTournament().toJson());
    QCOMPARE(refusals.size(), 1);
    CTournament shown = list->loadTemporaryTournament();
    QCOMPARE(shown.getName(), QStringLiteral("Herbstpokal"));
    QVERIFY(list->getOtherTemporaryRecords().isEmpty());
    runNextHeat(shown, { { 13, 13, 59000, 4700, 4900 }, { 10, 10, 60000, 5000, 5200 } });
    QCOMPARE(list->storeAsTemporary(shown), 1);
    // Copies the valid race settings of row 1 into row 2, so row 2 loads again.
    QVERIFY(file->execute("UPDATE tournaments SET tournamentRaceSettings = (SELECT "
                          "tournamentRaceSettings FROM tournaments WHERE id = 1) WHERE id = 2"));

    // A new list stands for the next start: it reads row 1, the temporary row written last, and
    // lists row 2 apart as another temporary record that can now be loaded with its two heats.
    CTournamentList next;
    next.setRefusalNotice([this](const QString &text) { refusals << text; });
    QCOMPARE(next.loadTemporaryTournament().toJson(), shown.toJson());
    const QList<CTournamentList::TemporaryRecord> others = next.getOtherTemporaryRecords();
    QCOMPARE(others.size(), 1);
    QCOMPARE(others.at(0).id, 2);
    QCOMPARE(others.at(0).name, QStringLiteral("Winterpokal"));
    QCOMPARE(next.loadTournamentById(2).getHeatCount(), 2);
    shown.setName(QStringLiteral("Herbstpokal, Finale"));
    // Storing as temporary rewrites row 1, and no new refusal is raised.
    QCOMPARE(next.storeAsTemporary(shown), 1);
    QCOMPARE(refusals.size(), 1);
}

void TestTournamentList::storeAfterAHeat_data()
{
    QTest::addColumn<std::function<void(CTournament &)>>("change");
    // Statements that reached the rows, per kind and table, in the order they first came.
    QTest::addColumn<QStringList>("writes");

    const QStringList wholeTournament { "UPDATE tournaments|1", "DELETE tournamentParticipants|2",
        "INSERT tournamentParticipants|2", "DELETE tournamentHeats|2", "INSERT tournamentHeats|2" };
    // With the same id and heat count, a stored heat updates the tournament row and that one heat
    // row only.
    QTest::newRow("the heat's row alone") << std::function<void(CTournament &)>(
        [](CTournament &) {}) << QStringList { "UPDATE tournaments|1", "UPDATE tournamentHeats|1" };
    QTest::newRow("another tournament's id: stored whole")
        << std::function<void(CTournament &)>([](CTournament &tournament) { tournament.setId(7); })
        << wholeTournament;
    // A third driver plans three heats: the two old participant and heat rows are deleted and
    // three of each inserted.
    QTest::newRow("another number of heats: stored whole")
        << std::function<void(CTournament &)>([](CTournament &tournament) {
               tournament.addDriver(tournament.getDriver(0));
               tournament.resetHeats();
           })
        << QStringList { "UPDATE tournaments|1", "DELETE tournamentParticipants|2",
               "INSERT tournamentParticipants|3", "DELETE tournamentHeats|2",
               "INSERT tournamentHeats|3" };
}

void TestTournamentList::storeAfterAHeat()
{
    QFETCH(std::function<void(CTournament &)>, change);
    QFETCH(QStringList, writes);

    CTournament tournament = halfRun(*parts);
    // The first store comes before logging starts, so the log holds only what the heat store
    // writes.
    tournament.setId(list->storeAsTemporary(tournament));
    QVERIFY(logTournamentWrites());
    // The change is made before the heat is run, so the heat store sees a different id or heat
    // count than the rows hold.
    change(tournament);
    runNextHeat(tournament, { { 13, 13, 59000, 4700, 4900 }, { 10, 10, 60000, 5000, 5200 } });

    const int id = list->storeHeatAsTemporary(tournament, tournament.getCurrentHeatIndex());
    // Even under id 7 the tournament goes to temporary row 1.
    QCOMPARE(id, 1);
    QCOMPARE(loggedTournamentWrites(), writes);
    tournament.setId(id);
    QCOMPARE(list->loadTemporaryTournament().toJson(), tournament.toJson());
}

// A championship's tournament carries the id of its permanent copy after it finished, a row of
// the same heats; a heat stored then goes with the whole tournament into the temporary record
// and leaves the permanent copy as it was.
void TestTournamentList::heatOfAPermanentRowsTournamentGoesToTheTemporaryRecord()
{
    // Temporary row 1 and permanent row 2 hold the same heats. The tournament then takes id 2,
    // like one that belongs to the permanent row.
    CTournament tournament = halfRun(*parts);
    QCOMPARE(list->storeAsTemporary(tournament), 1);
    QCOMPARE(list->addTournament(tournament, false), 2);
    const auto permanentRows = [this] {
        return file->rows("SELECT * FROM tournaments WHERE id = 2")
            + file->rows("SELECT hex(raceObject) FROM tournamentHeats WHERE tournamentId = 2");
    };
    const QStringList permanent = permanentRows();
    tournament.setId(2);
    runNextHeat(tournament, { { 13, 13, 59000, 4700, 4900 }, { 10, 10, 60000, 5000, 5200 } });

    // The heat store returns 1: the whole tournament goes into the temporary row, and the
    // permanent row and its race objects stay as snapshot.
    QCOMPARE(list->storeHeatAsTemporary(tournament, tournament.getCurrentHeatIndex()), 1);
    QCOMPARE(permanentRows(), permanent);
    tournament.setId(1);
    QCOMPARE(list->loadTemporaryTournament().toJson(), tournament.toJson());
}

void TestTournamentList::failedWriteKeepsThePreviousRows_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("store as temporary") << 0;
    QTest::newRow("add") << 1;
    QTest::newRow("update") << 2;
    QTest::newRow("store after a heat") << 3;
}

void TestTournamentList::failedWriteKeepsThePreviousRows()
{
    QFETCH(int, operation);

    CTournament first = halfRun(*parts);
    QCOMPARE(list->storeAsTemporary(first), 1);
    const QStringList before = tournamentRows(*file);
    // The heat rows of one tournament stop at two, and stored heats stay as they are.
    QVERIFY(file->execute(
        "CREATE TRIGGER twoHeats BEFORE INSERT ON tournamentHeats WHEN (SELECT COUNT(*) FROM "
        "tournamentHeats WHERE tournamentId = NEW.tournamentId) >= 2 BEGIN "
        "SELECT RAISE(ABORT, 'heat rows refused'); END"));
    // Aborts every heat row update, so storing a heat into the existing rows fails too.
    QVERIFY(file->execute("CREATE TRIGGER keptHeats BEFORE UPDATE ON tournamentHeats BEGIN "
                          "SELECT RAISE(ABORT, 'heat rows refused'); END"));
    // Three drivers give three heats, one more than the trigger lets any tournament hold.
    CTournament longer = parts->tournament(QStringLiteral("Drei Läufe"));
    longer.addDriver(parts->driver(1));
    longer.addCar(parts->car(1));
    longer.resetHeats();
    longer.setId(1);
    QCOMPARE(longer.getHeatCount(), 3);

    first.setId(1);
    runNextHeat(first, { { 13, 13, 59000, 4700, 4900 } });

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("heat rows refused"));
    // Operations 0 to 2 fail at the third heat row of the longer tournament. Operation 3 fails at
    // the heat row update. Each returns -1.
    const int result = operation == 0 ? list->storeAsTemporary(longer)
        : operation == 1              ? list->addTournament(longer, true)
        : operation == 2              ? list->update(longer)
                                      : list->storeHeatAsTemporary(first, 1);
    QCOMPARE(result, -1);
    // All rows match the snapshot: partial deletes and inserts from the failed write are not left
    // behind.
    QCOMPARE(tournamentRows(*file), before);
    QCOMPARE(list->loadTemporaryTournament().toJson(), list->loadTournamentById(1).toJson());
    QCOMPARE(list->loadTournament(0).getName(), QStringLiteral("Lauf 'Nord'; Finale"));
    // The first heat still holds the first result written by halfRun.
    QCOMPARE(
        list->loadTournament(0).getHeat(0)->getRace()->getRaceMember(0).getResult().getResult(),
        12);
}

void TestTournamentList::updateRewritesItsOwnRowOnly()
{
    CTournament tournament = halfRun(*parts);
    QCOMPARE(list->storeAsTemporary(tournament), 1);
    QCOMPARE(list->addTournament(tournament, false), 2);
    tournament.setId(2);
    tournament.setName(QStringLiteral("Geändert"));
    tournament.addDriver(parts->driver(1));
    tournament.resetHeats();
    // Updating id 2 rewrites only row 2: the name, three participants and three heats, while row 1
    // keeps its name and two heats.
    QCOMPARE(list->update(tournament), 2);
    QCOMPARE(file->rows("SELECT id, name, tempRecord FROM tournaments"),
        QStringList({ "1|Lauf 'Nord'; Finale|1", "2|Geändert|0" }));
    QCOMPARE(file->rows("SELECT tournamentId, COUNT(*) FROM tournamentHeats GROUP BY tournamentId"),
        QStringList({ "1|2", "2|3" }));
    QCOMPARE(list->loadTournamentById(2).getDriverCount(), 3);

    tournament.setId(CTournament::NotStoredId);
    QTest::ignoreMessage(
        QtDebugMsg, "CTournamentList::update() - no record with this id found in database: -1");
    // A tournament with no stored id finds no row: update logs it, returns -1 and adds no row.
    QCOMPARE(list->update(tournament), -1);
    QCOMPARE(list->count(), 2);
}

void TestTournamentList::findsAndCounts()
{
    QCOMPARE(list->count(), 0);
    QTest::ignoreMessage(QtDebugMsg,
        "The tournament Record was not found in the database. Requested position was -1");
    // On an empty table, the temporary load finds no row at position -1 and returns a tournament
    // with no stored id.
    QCOMPARE(list->loadTemporaryTournament().getId(), CTournament::NotStoredId);
    for (const char *name : { "B", "A", "B" })
        list->addTournament(parts->tournament(QString::fromLatin1(name)), false);
    // Ids 1 to 3 are B, A and B. Deleting id 2 and adding C as id 4 leaves a gap, so positions (0,
    // 1, 2) and ids (1, 3, 4) differ.
    QVERIFY(file->execute("DELETE FROM tournaments WHERE id = 2"));
    list->addTournament(parts->tournament(QStringLiteral("C")), false);

    QCOMPARE(list->count(), 3);
    QCOMPARE(list->getPositionOfId(1), 0);
    QCOMPARE(list->getPositionOfId(4), 2);
    QCOMPARE(list->getPositionOfId(2), -1);
    CTournament third;
    third.setId(3);
    QCOMPARE(list->getPositionOfTournament(third), 1);
    // The duplicate name B resolves to its first position. The lowercase look-up fails, so name
    // matching is case-sensitive.
    QCOMPARE(list->getPositionOfName(QStringLiteral("B")), 0);
    QCOMPARE(list->getPositionOfName(QStringLiteral("C")), 2);
    QCOMPARE(list->getPositionOfName(QStringLiteral("b")), -1);
    QVERIFY(list->tournamentExists(3));
    QVERIFY(!list->tournamentExists(2));
    QCOMPARE(list->loadTournament(2).getName(), QStringLiteral("C"));
    QTest::ignoreMessage(QtDebugMsg,
        "The tournament Record was not found in the database. Requested position was 3");
    // A position past the last row logs the miss and loads a default tournament.
    QCOMPARE(list->loadTournament(3).toJson(), CTournament().toJson());
    QTest::ignoreMessage(QtDebugMsg,
        "The tournament Record was not found in the database. Requested position was -1");
    // A deleted id maps to position -1, which is logged and gives a tournament with no stored id.
    QCOMPARE(list->loadTournamentById(2).getId(), CTournament::NotStoredId);
}

void TestTournamentList::removesWithParticipantsAndHeats()
{
    for (const char *name : { "A", "B", "C", "D" })
        list->addTournament(parts->tournament(QString::fromLatin1(name)), false);
    // Indexes name rows of the table in id order.
    QStandardItemModel rows(6, 1);
    // Removes the row at index 1 in id order, B, along with its participant and heat rows.
    QVERIFY(list->remove(rows.index(1, 0)));
    QCOMPARE(
        file->rows("SELECT name FROM tournaments ORDER BY id"), QStringList({ "A", "C", "D" }));
    QCOMPARE(file->rows("SELECT DISTINCT tournamentId FROM tournamentParticipants ORDER BY 1"),
        QStringList({ "1", "3", "4" }));
    QCOMPARE(file->rows("SELECT DISTINCT tournamentId FROM tournamentHeats ORDER BY 1"),
        QStringList({ "1", "3", "4" }));

    QTest::ignoreMessage(QtDebugMsg, "CTournamentList::remove, failed to delete row index 5");
    // Index 5 has no row and is logged, but the call still succeeds. A and D go and only C is
    // left, so each index names a row as the table stood before the call.
    QVERIFY(list->removeIndexes({ rows.index(0, 0), rows.index(5, 0), rows.index(2, 0) }));
    QCOMPARE(file->rows("SELECT name FROM tournaments ORDER BY id"), QStringList({ "C" }));
    QTest::ignoreMessage(QtDebugMsg, "CTournamentList::remove, failed to delete row index 1");
    // With only one row left, index 1 has nothing to remove, and the call returns false.
    QVERIFY(!list->remove(rows.index(1, 0)));

    // deleteTournament takes an id, not a position: 3 is C.
    QVERIFY(list->deleteTournament(3));
    QCOMPARE(list->count(), 0);
    QCOMPARE(file->rows("SELECT COUNT(*) FROM tournamentParticipants"), QStringList { "0" });
    QCOMPARE(file->rows("SELECT COUNT(*) FROM tournamentHeats"), QStringList { "0" });

    list->storeAsTemporary(halfRun(*parts));
    list->addTournament(halfRun(*parts), false);
    QVERIFY(list->deleteAllTournaments());
    QCOMPARE(tournamentRows(*file), QStringList());
    // Ids go on counting after every row is deleted: four tournaments and two stores used 1 to 6,
    // so the next store gets 7.
    QCOMPARE(list->storeAsTemporary(halfRun(*parts)), 7);
    QCOMPARE(file->rows("SELECT tempRecord FROM tournaments"), QStringList { "1" });
}

void TestTournamentList::listModelShowsNamesInOrder()
{
    // English texts are loaded so the model's headers compare against English strings.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    CTournament running = halfRun(*parts);
    running.setName(QStringLiteral("Zeitfahren"));
    list->addTournament(running, true);
    list->addTournament(parts->tournament(QStringLiteral("Abend")), false);
    const QSqlQueryModel *model = list->setupListModel();
    QCOMPARE(modelHeaders(*model), QStringList({ "Id", "Name", "Start date", "Ongoing", "State" }));
    // Rows are ordered by name, not id: the later-added row 2 comes first. The unstarted
    // tournament shows an empty start date.
    QCOMPARE(
        modelRows(*model), QStringList({ "2|Abend||0|0", "1|Zeitfahren|2024-03-02T10:15:30|1|1" }));
}

void TestTournamentList::missingCarMessage()
{
    EnglishTexts english;
    QString title;
    QString text;
    // The zero-delay timer fires inside the message box's own event loop. It reads the active
    // modal box, saves a picture of it and accepts it, so showMissingCarMessage returns. A failed
    // QVERIFY here only leaves the lambda, and the empty title then fails the comparisons below.
    QTimer::singleShot(0, this, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        box->grab().save(QStringLiteral(TEMPOVIK_BUILD_DIR "/missing_car_message.png"));
        box->accept();
    });
    showMissingCarMessage();
    QCOMPARE(title, QStringLiteral("Car not in database"));
    QCOMPARE(text,
        QStringLiteral("The car selected in the tournament configuration was not found in the "
                       "database. Please check your tournament configuration."));
}

TEMPOVIK_TEST(TestTournamentList)
#include "tst_tournamentlist.moc"
