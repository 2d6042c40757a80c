/*
 * Exercises CChampionshipList on a fresh database for each test. Each test gets a new CTestScope,
 * fresh lists, a stored sample driver set and car, CStoredParts, and a CDatabaseFixture that reads
 * rows back as "|"-joined strings with NULL spelled out. Finished tournaments stored as their own
 * rows join a loaded championship through their championshipId. Imported ones travel as JSON in
 * the championship's tournamentData. Loading merges both kinds in order of their start and leaves
 * out temporary records and refused tournaments. The tests also cover updates, deletion together
 * with the championship's tournaments, and the positions and list model.
 */
#include "CChampionshipList.h"
#include "CDatabaseFixture.h"
#include "CModalDriver.h"
#include "CTestScope.h"
#include "CTournamentList.h"
#include "EnglishTexts.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"
#include "TournamentStorageData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

// Championships in the database: tournaments run here stay in their own table, imported ones
// go into the championship's row; loading puts both together in order of their start.
class TestChampionshipList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addsNameAndEmptyList();
    void keepsOwnAndImportedTournaments();
    void refusedTournamentDoesNotJoin_data();
    void refusedTournamentDoesNotJoin();
    void updateNeedsItsRow();
    void unknownChampionshipLoadsEmpty();
    void deleteTakesItsFinishedTournaments();
    void positionsCountByIdListByName();

private:
    // A finished tournament of the championship, stored as its own row, or its temporary one.
    int storeRunTournament(int championshipId, const QDateTime &start, bool temporary);
    // A finished tournament as a file would give it: unknown id, drivers of another database.
    CTournament importedTournament(int championshipId, const QDateTime &start);

    // These are built in init and released in cleanup in reverse order, so the scope outlives
    // every object that reaches the database.
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CChampionshipList> list;
    std::unique_ptr<CTournamentList> tournaments;
    std::unique_ptr<CStoredParts> parts;
    std::unique_ptr<CDatabaseFixture> file;
};

// If storing the sample drivers and car fails, QVERIFY returns early and parts and file stay
// unset.
void TestChampionshipList::init()
{
    scope = std::make_unique<CTestScope>();
    list = std::make_unique<CChampionshipList>();
    tournaments = std::make_unique<CTournamentList>();
    QVERIFY(storeSampleDriversAndCar());
    parts = std::make_unique<CStoredParts>();
    file = std::make_unique<CDatabaseFixture>(QStringLiteral("tempovik.db"));
}

void TestChampionshipList::cleanup()
{
    file.reset();
    parts.reset();
    tournaments.reset();
    list.reset();
    scope.reset();
}

// Names the tournament after its start date, so 4 May gives "Lauf 4.5.", and runs one heat in
// which the first member gets 20 laps and result and the second gets 19. Returns the id that the
// chosen store gives.
int TestChampionshipList::storeRunTournament(
    int championshipId, const QDateTime &start, bool temporary)
{
    CTournament tournament = parts->tournament(start.toString(QStringLiteral("'Lauf' d.M.")));
    tournament.setChampionshipId(championshipId);
    tournament.setStartDateAndTime(start);
    tournament.setTournamentStatus(CTournament::Finished);
    runNextHeat(tournament, { { 20, 20, 60000, 4000, 4100 }, { 19, 19, 60000, 4050, 4150 } });
    // addTournament with false stores a regular row, while storeAsTemporary writes the temporary
    // record; the tests below expect a championship's list to leave that record out and a deletion
    // to keep it.
    return temporary ? tournaments->storeAsTemporary(tournament)
                     : tournaments->addTournament(tournament, false);
}

CTournament TestChampionshipList::importedTournament(int championshipId, const QDateTime &start)
{
    CTournament tournament = tournamentOf(2, 2);
    tournament.setName(QStringLiteral("Import"));
    CRaceSettings raceSettings;
    raceSettings.setWinningCondition(1);
    tournament.setRaceSettings(raceSettings);
    tournament.setStartDateAndTime(start);
    tournament.setChampionshipId(championshipId);
    // NotStoredId means the tournament has no row in the tournaments table, so the championship
    // has to carry it inside its own tournamentData.
    tournament.setId(CTournament::NotStoredId);
    tournament.resetHeats();
    runNextHeat(tournament, { { 15, 15, 60000, 4200, 4300 }, { 16, 16, 60000, 4250, 4350 } });
    return tournament;
}

void TestChampionshipList::addsNameAndEmptyList()
{
    CChampionship championship;
    championship.setName(QStringLiteral("Saison '24"));
    // addChampionship returns the new row's id, 1 in an empty table, but leaves the object passed
    // in at NotStoredId; the row starts with an empty tournamentList and a NULL comment.
    QCOMPARE(list->addChampionship(championship), 1);
    QCOMPARE(championship.getId(), CChampionship::NotStoredId);
    QCOMPARE(file->rows("SELECT id, name, tournamentData, comment FROM championships"),
        QStringList { "1|Saison '24|{\"tournamentList\":[]}|NULL" });
    QCOMPARE(list->count(), 1);
}

void TestChampionshipList::keepsOwnAndImportedTournaments()
{
    CChampionship championship;
    championship.setName(QStringLiteral("Meisterschaft"));
    const int id = list->addChampionship(championship);
    championship.setId(id);
    // The start dates differ from the order of adding: the temporary record is in January, the
    // import in April and the own row in May.
    const int own = storeRunTournament(id, QDateTime(QDate(2024, 5, 4), QTime(10, 0)), false);
    // The tournament being run belongs to no championship's list.
    storeRunTournament(id, QDateTime(QDate(2024, 1, 1), QTime(8, 0)), true);
    const CTournament imported = importedTournament(id, QDateTime(QDate(2024, 4, 6), QTime(9, 0)));
    championship.addTournament(tournaments->loadTournamentById(own));
    championship.addTournament(imported);
    // update writes only the imported tournament into tournamentData, because the own one already
    // lives in the tournaments table through its championshipId.
    QVERIFY(list->update(championship));

    const QJsonObject stored = QJsonDocument::fromJson(
        file->rows("SELECT tournamentData FROM championships").value(0).toUtf8())
                                   .object();
    QCOMPARE(stored, QJsonObject({ { "tournamentList", QJsonArray { imported.toJson() } } }));
    QCOMPARE(list->tournamentListToJson(championship), stored);

    CChampionship loaded = list->getChampionshipById(id);
    QCOMPARE(loaded.getId(), id);
    QCOMPARE(loaded.getName(), QStringLiteral("Meisterschaft"));
    QCOMPARE(loaded.getTournamentCount(), 2);
    // Loading sorts by start, so the April import comes before the May tournament although it was
    // added second, and the January temporary record is not one of the two.
    QCOMPARE(loaded.getTournament(0).toJson(), imported.toJson());
    QCOMPARE(loaded.getTournament(1).getId(), own);
    QCOMPARE(
        loaded.getTournament(1).getHeat(0)->getRace()->getRaceMember(0).getResult().getResult(),
        20);
    loaded.calculateStandings();
    // There are four rows because the sample drivers and the import's drivers share no name, so no
    // points are summed and the top row holds a winner's 25.
    QCOMPARE(loaded.getStandingsCount(), 4);
    QCOMPARE(loaded.getStandingsRow(0).getPoints(), 25u);
}

void TestChampionshipList::refusedTournamentDoesNotJoin_data()
{
    QTest::addColumn<std::function<void(CTournament &)>>("change");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("more heats than any plan of its participants")
        << std::function<void(CTournament &)>([](CTournament &tournament) {
               CTournament::Heats heats;
               // Heats are added until there is one more than maxHeats allows for the driver
               // count; for the two participants here, the expected message names 10 heats.
               while (int(heats.size()) <= CTournament::maxHeats(tournament.getDriverCount()))
                   heats.push_back(std::make_unique<CTournamentHeat>());
               tournament.setHeats(std::move(heats));
           })
        << "mit 2 Teilnehmern und 10 Läufen wird nicht geladen.";
    QTest::newRow("race settings whose heats never end")
        << std::function<void(CTournament &)>([](CTournament &tournament) {
               // A lap limit of qint32's maximum lies outside the 1 to 9999 named in the expected
               // refusal.
               tournament = withLapLimit(tournament, std::numeric_limits<qint32>::max());
           })
        << "Seine Renneinstellungen enthalten für numberOfLaps einen Wert außerhalb von 1 bis "
           "9999.";
}

// A finished tournament of the championship whose row is refused is told of, and the
// championship goes on without it: it does not stand among its tournaments as an empty one.
void TestChampionshipList::refusedTournamentDoesNotJoin()
{
    QFETCH(std::function<void(CTournament &)>, change);
    QFETCH(QString, refusal);

    CChampionship championship;
    championship.setName(QStringLiteral("Meisterschaft"));
    const int id = list->addChampionship(championship);
    const int kept = storeRunTournament(id, QDateTime(QDate(2024, 5, 4), QTime(10, 0)), false);
    CTournament refused = parts->tournament(QStringLiteral("Zu gross"));
    refused.setChampionshipId(id);
    refused.setTournamentStatus(CTournament::Finished);
    change(refused);
    // Storing accepts the changed tournament and gives it an id after kept; the refusal comes only
    // when the championship is loaded.
    QVERIFY(tournaments->addTournament(refused, false) > kept);

    CModalDriver user;
    // The answer is queued before loading because the refusal appears as a modal message that
    // would otherwise wait; titles and texts then record what was shown.
    user.clickButton(ButtonText::ok);
    const CChampionship loaded = list->getChampionshipById(id);
    QCOMPARE(user.titles(), QStringList { "Wettkampf laden" });
    QVERIFY2(user.texts().value(0).contains(refusal), qPrintable(user.texts().value(0)));
    // Only the kept tournament remains, because the refused row is dropped instead of being loaded
    // as an empty tournament.
    QCOMPARE(loaded.getTournamentCount(), 1);
    QCOMPARE(loaded.getTournament(0).getId(), kept);
}

void TestChampionshipList::updateNeedsItsRow()
{
    CChampionship championship;
    championship.setName(QStringLiteral("Nie gespeichert"));
    // A championship never added keeps its unstored id, so the id lookup finds 0 rows, update
    // returns false and nothing is inserted.
    QTest::ignoreMessage(QtDebugMsg, "CChampionshipList::update() id not unique, found 0");
    QVERIFY(!list->update(championship));
    QCOMPARE(list->count(), 0);
}

void TestChampionshipList::unknownChampionshipLoadsEmpty()
{
    QTest::ignoreMessage(QtDebugMsg,
        "The championship Record was not found in the database. Requested position was -1");
    // An unknown id yields a championship whose JSON equals that of a newly constructed one, after
    // the not-found message is logged.
    const CChampionship loaded = list->getChampionshipById(7);
    QCOMPARE(loaded.toJson(), CChampionship().toJson());
    // The value 'x' is not JSON, so this row gives no imported tournaments, yet the tournament
    // stored with championshipId 1, this row's id, still joins and makes one.
    QVERIFY(
        file->execute("INSERT INTO championships (name, tournamentData) VALUES ('Kaputt', 'x')"));
    storeRunTournament(1, QDateTime(QDate(2024, 2, 3), QTime(11, 0)), false);
    const CChampionship damaged = list->getChampionship(0);
    QCOMPARE(damaged.getName(), QStringLiteral("Kaputt"));
    QCOMPARE(damaged.getTournamentCount(), 1);
    QTest::ignoreMessage(QtDebugMsg,
        "The championship Record was not found in the database. Requested position was 1");
    // Position 1 lies past the only row, so the default id -1 comes back.
    QCOMPARE(list->getChampionship(1).getId(), -1);
}

void TestChampionshipList::deleteTakesItsFinishedTournaments()
{
    CChampionship first;
    first.setName(QStringLiteral("Erste"));
    const int firstId = list->addChampionship(first);
    CChampionship second;
    second.setName(QStringLiteral("Zweite"));
    const int secondId = list->addChampionship(second);
    // Ids follow the order of storing: tournaments 1 and 4 are the first championship's finished
    // rows, 2 belongs to the second, and 3 is the first championship's temporary record.
    storeRunTournament(firstId, QDateTime(QDate(2024, 3, 1), QTime(9, 0)), false);
    storeRunTournament(secondId, QDateTime(QDate(2024, 3, 2), QTime(9, 0)), false);
    storeRunTournament(firstId, QDateTime(QDate(2024, 3, 3), QTime(9, 0)), true);
    storeRunTournament(firstId, QDateTime(QDate(2024, 3, 4), QTime(9, 0)), false);

    QVERIFY(list->deleteChampionship(firstId));
    QCOMPARE(list->count(), 1);
    // Deleting the first championship removes tournaments 1 and 4 with their participants and
    // heats, and keeps the temporary record 3 and the other championship's 2.
    QCOMPARE(file->rows("SELECT id, championshipId, tempRecord FROM tournaments ORDER BY id"),
        QStringList({ "2|2|0", "3|1|1" }));
    QCOMPARE(file->rows("SELECT DISTINCT tournamentId FROM tournamentParticipants ORDER BY 1"),
        QStringList({ "2", "3" }));
    QCOMPARE(file->rows("SELECT DISTINCT tournamentId FROM tournamentHeats ORDER BY 1"),
        QStringList({ "2", "3" }));
    QCOMPARE(list->getChampionshipById(secondId).getTournamentCount(), 1);

    // A failing statement keeps everything.
    QVERIFY(file->execute("CREATE TRIGGER keepChampionships BEFORE DELETE ON championships "
                          "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    // The trigger's abort text shows up as a warning, and deleteChampionship returns false; the
    // tournament ids and the count confirm that nothing was taken.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept"));
    QVERIFY(!list->deleteChampionship(secondId));
    QCOMPARE(file->rows("SELECT id FROM tournaments ORDER BY id"), QStringList({ "2", "3" }));
    QCOMPARE(list->count(), 1);
}

void TestChampionshipList::positionsCountByIdListByName()
{
    // The headers are compared under EnglishTexts.
    EnglishTexts english;
    for (const char *name : { "B", "A", "B" }) {
        CChampionship championship;
        championship.setName(QString::fromLatin1(name));
        list->addChampionship(championship);
    }
    const QSqlQueryModel *model = list->setupListModel();
    QCOMPARE(modelHeaders(*model), QStringList({ "Id", "Name" }));
    // Ids 1, 2 and 3 go to B, A and B, and the model lists them by name and then by id.
    QCOMPARE(modelRows(*model), QStringList({ "2|A", "1|B", "3|B" }));
    // Positions count in id order, unlike the model: position 0 is id 1 (B), id 3 is at position
    // 2, and an id with no row gives -1.
    QCOMPARE(list->getChampionship(0).getName(), QStringLiteral("B"));
    QCOMPARE(list->getPositionOfId(3), 2);
    QCOMPARE(list->getPositionOfId(4), -1);
    CChampionship second;
    second.setId(2);
    QCOMPARE(list->getPositionOfChampionship(second), 1);
    // A name shared by two rows gives the position of the first of them, id 1.
    QCOMPARE(list->getPositionOfName(QStringLiteral("B")), 0);
    QCOMPARE(list->getPositionOfName(QStringLiteral("C")), -1);

    // removeAt takes a position: removing position 1 drops id 2, after which only positions 0 and
    // 1 exist, so 2 and -1 are refused.
    QVERIFY(list->removeAt(1));
    QVERIFY(!list->removeAt(2));
    QVERIFY(!list->removeAt(-1));
    QCOMPARE(file->rows("SELECT id FROM championships"), QStringList({ "1", "3" }));
}

TEMPOVIK_TEST(TestChampionshipList)
#include "tst_championshiplist.moc"
