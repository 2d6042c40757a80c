/*
 * Checks how CChampionship builds standings from its tournaments: each driver name has one row,
 * each tournament's points and figures are added to that row, and calculateStandings then sorts
 * and numbers the rows. tournamentPlacing builds the finished one-heat tournaments the tests add,
 * and pointsOf turns the standings into "position. name points" strings for comparison. Until
 * calculateStandings runs again, getStandingsCount still follows the names in the tournament list
 * while rows keep position 0. toJson and fromJson carry only the id, the name and the tournaments.
 */
#include "CChampionship.h"
#include "TestRegistry.h"
#include "TournamentTestData.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// A finished most-laps tournament of one race in which the named drivers placed in this order,
// each with the default point list.
CTournament tournamentPlacing(const QStringList &drivers, const QVector<quint32> &bestLaps = {})
{
    // Drivers and cars get ids 1, 2, … in place order, and each car is named after its driver,
    // which the standings' car check relies on.
    CTournament tournament = tournamentOf(0, int(drivers.size()));
    for (int place = 0; place < drivers.size(); ++place) {
        tournament.addDriver(storedDriver(place + 1, drivers.at(place)));
        tournament.addCar(storedCar(place + 1, drivers.at(place) + QStringLiteral("'s car")));
    }
    CRaceSettings raceSettings;
    raceSettings.setWinningCondition(1);
    tournament.setRaceSettings(raceSettings);
    tournament.setTournamentStatus(CTournament::Finished);
    tournament.resetHeats();
    QVector<RaceResult> results;
    // Place i gets 30 - i laps and result, so drivers finish in list order; each has 60000 ms of
    // driving time, a 4100 average lap, and a best lap taken from bestLaps where given, else 4000.
    for (int place = 0; place < drivers.size(); ++place)
        results << RaceResult { quint32(30 - place), quint32(30 - place), 60000,
            place < bestLaps.size() ? bestLaps.at(place) : 4000, 4100 };
    runNextHeat(tournament, results);
    return tournament;
}

// Reads the rows as they stand, so a missing calculateStandings shows up as position 0.
QStringList pointsOf(const CChampionship &championship)
{
    QStringList rows;
    for (int row = 0; row < championship.getStandingsCount(); ++row) {
        const CParticipantSummary summary = championship.getStandingsRow(row);
        rows << QStringLiteral("%1. %2 %3")
                    .arg(summary.getPosition())
                    .arg(summary.getDriver().getName())
                    .arg(summary.getPoints());
    }
    return rows;
}

} // namespace

// Championship standings summed over tournaments by driver name, and the championship's
// tournament list and JSON form.
class TestChampionship : public QObject
{
    Q_OBJECT

private slots:
    void sumsPointsByDriverName();
    void rowsSumEveryFigure();
    void bestLapOfZeroIsNone();
    void averageLeavesOutHeatsWithoutALap();
    void countsNamesUntilCalculated();
    void listChangesOutsideTheListChangeNothing();
    void jsonKeepsTheTournaments();
};

void TestChampionship::sumsPointsByDriverName()
{
    CChampionship championship;
    QCOMPARE(championship.getId(), -1);
    championship.calculateStandings();
    QCOMPARE(championship.getStandingsCount(), 0);

    // A wins the first for 25; B is second there for 18 and wins the second for 25, so B has 43, A
    // 25 and C 18.
    championship.addTournament(tournamentPlacing({ "A", "B" }));
    championship.addTournament(tournamentPlacing({ "B", "C" }));
    championship.calculateStandings();
    QCOMPARE(pointsOf(championship), QStringList({ "1. B 43", "2. A 25", "3. C 18" }));
    QCOMPARE(championship.getStandingsRow(0).getResult(), 43u);
    // The car is the one of the participant's first tournament.
    QCOMPARE(championship.getStandingsRow(0).getCar().getName(), QStringLiteral("B's car"));
    // Rows are matched by driver name alone, case-sensitively: a driver with id 99 named C finds
    // row 2, while one named c finds none.
    QCOMPARE(championship.findStandingsRow(storedDriver(99, "C")), 2);
    QCOMPARE(championship.findStandingsRow(storedDriver(2, "c")), -1);

    // Equal points take consecutive places in the order they were met.
    championship.addTournament(tournamentPlacing({ "C", "A" }));
    // After C beats A, A has 25 + 18, B 18 + 25 and C 18 + 25, all 43, ranked A, B, C.
    championship.calculateStandings();
    QCOMPARE(pointsOf(championship), QStringList({ "1. A 43", "2. B 43", "3. C 43" }));

    const CChampionship copy = championship;
    QCOMPARE(pointsOf(copy), pointsOf(championship));
    // The championship's tournaments keep no standings of their own.
    QCOMPARE(championship.getTournament(0).getStandingsCount(), 0);
}

void TestChampionship::rowsSumEveryFigure()
{
    CChampionship championship;
    // A's figures: first with 30 laps and a 4200 best lap, then second with 29 laps and 3950,
    // giving 43 points, 59 laps, 2 races, 120000 ms and the lower best lap.
    championship.addTournament(tournamentPlacing({ "A", "B" }, { 4200, 4000 }));
    championship.addTournament(tournamentPlacing({ "X", "A" }, { 3900, 3950 }));
    championship.calculateStandings();
    const CParticipantSummary a = championship.getStandingsRow(0);
    QCOMPARE(a.getDriver().getName(), QStringLiteral("A"));
    QCOMPARE(a.getPoints(), 43u);
    QCOMPARE(a.getLaps(), 59u);
    QCOMPARE(a.getResultSum(), 59u);
    QCOMPARE(a.getRaceCount(), 2u);
    QCOMPARE(a.getDrivingTime(), 120000u);
    QCOMPARE(a.getAverageTime(), 4100u);
    QCOMPARE(a.getBestLapTime(), 3950u);

    CParticipantSummary extra;
    extra.setPoints(7);
    // Rows 5 and -1 do not exist and are ignored; only row 0 gets the 7 points, 43 + 7 = 50, and
    // its result follows.
    championship.addResultToRow(5, extra);
    championship.addResultToRow(-1, extra);
    championship.addResultToRow(0, extra);
    QCOMPARE(championship.getStandingsRow(0).getPoints(), 50u);
    QCOMPARE(championship.getStandingsRow(0).getResult(), 50u);
    // Row 3 lies past the three rows A, B and X, so a default summary with position 0 comes back.
    QCOMPARE(championship.getStandingsRow(3).getPosition(), 0);
}

void TestChampionship::bestLapOfZeroIsNone()
{
    CChampionship championship;
    championship.addTournament(tournamentPlacing({ "A" }, { 4100 }));
    // A best lap of 0 counts as none: the minimum stays 4100 instead of dropping to 0.
    championship.addTournament(tournamentPlacing({ "A" }, { 0 }));
    championship.addTournament(tournamentPlacing({ "A" }, { 4300 }));
    championship.calculateStandings();
    QCOMPARE(championship.getStandingsRow(0).getBestLapTime(), 4100u);
}

// A heat without a lap adds no lap time to a championship's average, as it adds none to its
// tournament's: the average is the mean of the heats driven.
void TestChampionship::averageLeavesOutHeatsWithoutALap()
{
    CTournament stopped = tournamentPlacing({ "A", "B" });
    // The second heat runs with default results, so A has a heat with no lap time, and the average
    // stays 4100 instead of being mixed with 0.
    runNextHeat(stopped, { RaceResult(), RaceResult() });
    CChampionship championship;
    championship.addTournament(stopped);
    championship.calculateStandings();
    QCOMPARE(championship.getStandingsRow(0).getAverageTime(), 4100u);

    championship.addTournament(tournamentPlacing({ "X", "A" }));
    championship.calculateStandings();
    const CParticipantSummary a = championship.getStandingsRow(0);
    QCOMPARE(a.getDriver().getName(), QStringLiteral("A"));
    // The stopped tournament's two heats and this one make three races, still averaging 4100.
    QCOMPARE(a.getRaceCount(), 3u);
    QCOMPARE(a.getAverageTime(), 4100u);
}

void TestChampionship::countsNamesUntilCalculated()
{
    CChampionship championship;
    championship.addTournament(tournamentPlacing({ "A", "B" }));
    championship.addTournament(tournamentPlacing({ "B", "C", "A" }));
    // Before any calculation, the count follows the distinct names A, B and C, while rows carry
    // position 0.
    QCOMPARE(championship.getStandingsCount(), 3);
    QCOMPARE(championship.getStandingsRow(0).getPosition(), 0);
    championship.calculateStandings();
    QCOMPARE(championship.getStandingsCount(), 3);
    championship.addTournament(tournamentPlacing({ "D" }));
    // The count changes with the tournaments alone, without a recalculation; removing D's
    // tournament below takes its name out again.
    QCOMPARE(championship.getStandingsCount(), 4);
    QCOMPARE(pointsOf(championship).size(), 4);
    championship.calculateStandings();
    championship.removeTournament(2);
    QCOMPARE(championship.getStandingsCount(), 3);
}

void TestChampionship::listChangesOutsideTheListChangeNothing()
{
    CChampionship championship;
    championship.addTournament(tournamentPlacing({ "A" }));
    championship.calculateStandings();
    // Index 3 lies outside the one-tournament list and -1 is not an index; neither call changes
    // the list.
    championship.setTournament(3, tournamentPlacing({ "B" }));
    championship.removeTournament(-1);
    QCOMPARE(championship.getTournamentCount(), 1);
    QCOMPARE(championship.getTournament(0).getDriver(0).getName(), QStringLiteral("A"));
    // An index past the end of the list gives a default tournament with NotStoredId.
    QCOMPARE(championship.getTournament(1).getId(), CTournament::NotStoredId);
    // Both left the standings stale all the same.
    championship.setTournament(0, tournamentPlacing({ "B", "C" }));
    // The count follows the two names of the replacement tournament, and an emptied list gives 0.
    QCOMPARE(championship.getStandingsCount(), 2);
    championship.setTournaments({});
    QCOMPARE(championship.getStandingsCount(), 0);
}

void TestChampionship::jsonKeepsTheTournaments()
{
    CChampionship championship;
    championship.setId(3);
    championship.setName(QStringLiteral("Saison 2024"));
    championship.addTournament(tournamentPlacing({ "A", "B" }));
    championship.addTournament(tournamentPlacing({ "C" }));
    championship.calculateStandings();
    const QJsonObject object = championship.toJson();
    // Only id, name and tournamentList are written; the standings are not.
    QCOMPARE(object.keys(), QStringList({ "id", "name", "tournamentList" }));
    QCOMPARE(object.value("tournamentList").toArray().at(1).toObject(),
        championship.getTournament(1).toJson());

    const CChampionship read = CChampionship::fromJson(object);
    QCOMPARE(read.toJson(), object);
    // The championship read back has not been calculated, so positions are 0 while the count still
    // follows its three names.
    QCOMPARE(read.getStandingsRow(0).getPosition(), 0);
    QCOMPARE(read.getStandingsCount(), 3);
    // With no id in the object, the id reads 0, unlike the -1 of a default-constructed
    // championship.
    QCOMPARE(CChampionship::fromJson({ { "name", "x" } }).getId(), 0);
}

TEMPOVIK_TEST(TestChampionship)
#include "tst_championship.moc"
