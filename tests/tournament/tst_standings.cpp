/*
 * Tests how a tournament turns heat results into standings. tournamentWithRaces builds a
 * tournament whose heats hold given per-lane results under one winning condition. Each test then
 * sets points and extra points, calls calculateStandings and reads the rows back, either as text
 * or through the CParticipantSummary getters. The data-driven slots fill QTest columns in their
 * _data function, and the slot of the same name fetches them. Point-list parsing is tested on its
 * own, including the warnings it logs for rejected entries.
 */
#include "TestRegistry.h"
#include "TournamentTestData.h"

#include <QtTest>

namespace {

// One participant's result in one race, by participant number (1 = P1).
struct Entry
{
    // Participant numbers start at 1; the helper subtracts 1 to get the tournament's participant
    // index.
    int participant;
    RaceResult result;
};
// The participants of one race, on lanes 0, 1, ... in this order.
using Race = QVector<Entry>;
using Races = QVector<Race>;

// Largest quint32 value; the expected rows show it as the result of a participant with no race
// under condition 4.
constexpr quint32 NoneYet = 4294967295u;

// A tournament of that many participants whose heats ran the races.
CTournament tournamentWithRaces(int participants, int winningCondition, const Races &races)
{
    CTournament tournament = tournamentOf(participants, CTournamentHeat::MaxLanes);
    CRaceSettings raceSettings;
    // The same settings go to the tournament and to every heat's race, so both use one winning
    // condition.
    raceSettings.setWinningCondition(winningCondition);
    tournament.setRaceSettings(raceSettings);
    CTournament::Heats heats;
    for (const Race &race : races) {
        auto heat = std::make_unique<CTournamentHeat>();
        for (int lane = 0; lane < race.size(); ++lane) {
            // The lane is the entry's position in the Race, and the participant number becomes a
            // 0-based index.
            heat->setParticipant(race.at(lane).participant - 1, lane);
            heat->setDriver(tournament.getDriver(race.at(lane).participant - 1), lane);
        }
        // The race must exist before the getRace calls below, which set its start time and member
        // results.
        heat->createRace(raceSettings);
        heat->getRace()->setRaceStartTimeAndDate(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        // memberResult turns the compact RaceResult into a member result for this winning
        // condition.
        for (int lane = 0; lane < race.size(); ++lane)
            heat->getRace()->getRaceMemberObject(lane)->setResult(
                memberResult(race.at(lane).result, winningCondition));
        heats.push_back(std::move(heat));
    }
    // The heats are moved in, so the tournament holds the unique_ptrs from here on.
    tournament.setHeats(std::move(heats));
    return tournament;
}

} // namespace

// Registers Races with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Races)

// Standings: results summed per participant by the winning condition, their order, positions,
// points and extra points.
class TestStandings : public QObject
{
    Q_OBJECT

private slots:
    void standings_data();
    void standings();
    void heatWithoutALapAddsNoLapTime_data();
    void heatWithoutALapAddsNoLapTime();
    void sumsEveryFigure();
    void bestLapOfZeroIsNone();
    void membersCountForTheLaneTheyDrove();
    void pointLists_data();
    void pointLists();
    void fixedCarsLeaveTheCarOut();
};

void TestStandings::standings_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("participants");
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("extraAverage");
    QTest::addColumn<int>("extraFastest");
    QTest::addColumn<Races>("races");
    QTest::addColumn<QStringList>("rows");

    // A default RaceResult stands for a heat without a lap.
    const RaceResult none;
    // Laps add up per participant: P1 20+22+21=63 and P2 21×3=63 tie. P2's shorter time, 59000 per
    // heat against 60000, puts it first.
    QTest::newRow("most laps sum, ties by shorter time")
        << 1 << 3 << "10,8,6" << 0 << 0
        << Races { { { 1, { 20, 20, 60000 } }, { 2, { 21, 21, 59000 } }, { 3, { 20, 20, 60000 } } },
               { { 1, { 22, 22, 60000 } }, { 2, { 21, 21, 59000 } }, { 3, { 20, 20, 60000 } } },
               { { 1, { 21, 21, 60000 } }, { 2, { 21, 21, 59000 } }, { 3, { 20, 20, 60000 } } } }
        << QStringList { "P2 63 10", "P1 63 8", "P3 60 6" };
    // Mean results are P3 (510+500)/2=505, P2 505 and P1 510. P3 beats P2 on its lower average of
    // 510 against 520.
    QTest::newRow("fastest lap by mean, ties by average")
        << 2 << 3 << "10,8,6" << 0 << 0
        << Races { { { 1, { 500, 5, 0, 500, 530 } }, { 2, { 505, 5, 0, 505, 520 } },
                       { 3, { 510, 5, 0, 505, 510 } } },
               { { 1, { 520, 5, 0, 520, 530 } }, { 2, { 505, 5, 0, 505, 520 } },
                   { 3, { 500, 5, 0, 500, 510 } } } }
        << QStringList { "P3 505 10", "P2 505 8", "P1 510 6" };
    // The best single race counts and the lower result wins: P1 min(300,120,450)=120 and P2
    // min(200,150)=150. P3 never raced, shows NoneYet and comes last.
    QTest::newRow("closest lap by best race, no race last")
        << 4 << 3 << "10,8,6" << 0 << 0
        << Races { { { 1, { 300, 1 } }, { 2, { 200, 1 } } },
               { { 1, { 120, 1 } }, { 2, { 150, 1 } } }, { { 1, { 450, 1 } } } }
        << QStringList { "P1 120 10", "P2 150 8", QStringLiteral("P3 %1 6").arg(NoneYet) };
    // P1's mean is 250 and P2's is 350, so P1 wins 10. P1's best lap of 2800 adds the fastest-lap
    // 3, making 13. P2's average of 3000 adds the 2 for lowest average, making 10.
    for (int condition : { 3, 5, 6 })
        QTest::addRow("mean of condition %d, no race last", condition)
            << condition << 3 << "10,8,6" << 2 << 3
            << Races { { { 2, { 400, 3, 9000, 2900, 3000 } }, { 1, { 300, 3, 9000, 2800, 3100 } } },
                   { { 2, { 300, 3, 9000, 2900, 3000 } }, { 1, { 200, 3, 9000, 2950, 3100 } } } }
            << QStringList { "P1 250 13", "P2 350 10", "P3 0 6" };
    // P2's second heat and both of P3's have no lap: the race's 0 is no result.
    for (int condition : { 2, 3, 4, 5, 6 })
        QTest::addRow("condition %d, heats without a lap give no result", condition)
            << condition << 3 << "10,8,6" << 2 << 3
            << Races { { { 1, { 300, 3, 9000, 2900, 3000 } }, { 2, { 400, 3, 9000, 2950, 3100 } },
                           { 3, none } },
                   { { 1, { 200, 3, 9000, 2900, 3000 } }, { 2, none }, { 3, none } } }
            << (condition == 4 ? QStringList { "P1 200 15", "P2 400 8",
                    QStringLiteral("P3 %1 6").arg(NoneYet) }
                               : QStringList { "P1 250 15", "P2 400 8", "P3 0 6" });
    // P1 and P2 both average 4000, so each gets the 3 extra. P3 averages 5000 and gets only its 6.
    QTest::newRow("tied lowest averages both get the extra")
        << 1 << 3 << "10,8,6" << 3 << 0
        << Races { { { 1, { 10, 10, 40000, 3800, 4000 } }, { 2, { 9, 9, 36000, 3900, 4000 } },
               { 3, { 8, 8, 40000, 4100, 5000 } } } }
        << QStringList { "P1 10 13", "P2 9 11", "P3 8 6" };
    // P1 has no laps and so no averages or lap times; neither extra can go to it. P2 gets
    // 10+5+3=18.
    QTest::newRow("races without laps earn no extra")
        << 1 << 2 << "10,8" << 5 << 3
        << Races { { { 1, none }, { 2, { 10, 10, 42000, 4000, 4200 } } },
               { { 1, none }, { 2, { 11, 11, 46000, 3900, 4180 } } } }
        << QStringList { "P2 21 18", "P1 0 8" };
    // With no heats, positions follow the participant list and the extras of 5 go to nobody.
    QTest::newRow("nobody raced: list order, no extra")
        << 2 << 3 << "10,8,6" << 5 << 5 << Races() << QStringList { "P1 0 10", "P2 0 8", "P3 0 6" };
    QTest::newRow("no participants") << 1 << 0 << "10" << 5 << 5 << Races() << QStringList();
}

void TestStandings::standings()
{
    QFETCH(int, condition);
    QFETCH(int, participants);
    QFETCH(QString, points);
    QFETCH(int, extraAverage);
    QFETCH(int, extraFastest);
    QFETCH(Races, races);
    QFETCH(QStringList, rows);

    CTournament tournament = tournamentWithRaces(participants, condition, races);
    CTournamentSettings settings = tournament.getSettings();
    settings.setPointDistribution(points);
    settings.setExtraPointsLowestAverage(extraAverage);
    settings.setExtraPointsFastestLapTime(extraFastest);
    // No expected row includes this 50, so none of these races earns the consistency extra.
    settings.setExtraPointsMostConsistentLapTimes(50);
    tournament.setSettings(settings);
    tournament.calculateStandings();
    QCOMPARE(standingsText(tournament), rows);
    // A second calculation starts afresh.
    tournament.calculateStandings();
    QCOMPARE(standingsText(tournament), rows);
}

void TestStandings::heatWithoutALapAddsNoLapTime_data()
{
    QTest::addColumn<Races>("races");
    QTest::addColumn<QStringList>("rows");

    // P2 drives every heat; P1 drives its laps in the heats marked "lap".
    const RaceResult none;
    const RaceResult everyHeat { 10, 10, 56000, 5400, 5500 };
    const RaceResult lap { 8, 8, 44344, 5450, 5543 };
    // Builds one heat per entry, with P1 on lane 0 and P2 on lane 1 driving everyHeat.
    const auto heats = [&](const QVector<RaceResult> &ofP1) {
        Races races;
        for (const RaceResult &result : ofP1)
            races << Race { { 1, result }, { 2, everyHeat } };
        return races;
    };
    // Driver, laps, best lap, average and points: 10 or 8 by laps, 5 for the lowest average,
    // 3 for the fastest lap.
    QTest::newRow("a heat without a lap in the middle")
        << heats({ lap, none, lap })
        << QStringList { "P2 30 laps, best 5400, average 5500, 18 points",
               "P1 16 laps, best 5450, average 5543, 8 points" };
    QTest::newRow("a heat without a lap at the end")
        << heats({ lap, lap, none })
        << QStringList { "P2 30 laps, best 5400, average 5500, 18 points",
               "P1 16 laps, best 5450, average 5543, 8 points" };
    QTest::newRow("one lap, then a heat stopped before the next")
        << heats({ { 1, 1, 5543, 5543, 5543 }, none })
        << QStringList { "P2 20 laps, best 5400, average 5500, 18 points",
               "P1 1 laps, best 5543, average 5543, 8 points" };
    QTest::newRow("every heat driven")
        << heats({ lap, lap, lap })
        << QStringList { "P2 30 laps, best 5400, average 5500, 18 points",
               "P1 24 laps, best 5450, average 5543, 8 points" };
    // No lap at all: no lap time, and none of the extra points.
    QTest::newRow("no lap in any heat")
        << heats({ none, none, none })
        << QStringList { "P2 30 laps, best 5400, average 5500, 18 points",
               "P1 0 laps, best 0, average 0, 8 points" };
}

// Under "most laps" a heat without a lap counts with its laps, but adds no lap time: the
// average stays the mean of the heats driven, never below the best lap, and the lowest average
// is found among those.
void TestStandings::heatWithoutALapAddsNoLapTime()
{
    QFETCH(Races, races);
    QFETCH(QStringList, rows);

    // Two participants under winning condition 1, most laps.
    CTournament tournament = tournamentWithRaces(2, 1, races);
    CTournamentSettings settings = tournament.getSettings();
    settings.setPointDistribution("10,8");
    settings.setExtraPointsLowestAverage(5);
    settings.setExtraPointsFastestLapTime(3);
    tournament.setSettings(settings);
    tournament.calculateStandings();
    QStringList shown;
    for (int row = 0; row < tournament.getStandingsCount(); ++row) {
        const CParticipantSummary summary = tournament.getStandingsRow(row);
        shown << QStringLiteral("%1 %2 laps, best %3, average %4, %5 points")
                     .arg(summary.getDriver().getName())
                     .arg(summary.getLaps())
                     .arg(summary.getBestLapTime())
                     .arg(summary.getAverageTime())
                     .arg(summary.getPoints());
    }
    QCOMPARE(shown, rows);
}

// Result sum 300+200=500 over 2 races gives 250. Laps are 10+12=22 and driving time is
// 40000+41000+5000=86000. The average sum is 4000+3417=7417, and integer division by 2 gives 3708.
// The default summary returns an average of 0 with no races.
void TestStandings::sumsEveryFigure()
{
    // The third heat, without a lap, adds only its driving time.
    CTournament tournament = tournamentWithRaces(1, 3,
        { { { 1, { 300, 10, 40000, 3900, 4000 } } }, { { 1, { 200, 12, 41000, 3800, 3417 } } },
            { { 1, { 0, 0, 5000 } } } });
    tournament.calculateStandings();
    const CParticipantSummary row = tournament.getStandingsRow(0);
    QCOMPARE(row.getResultSum(), 500u);
    QCOMPARE(row.getRaceCount(), 2u);
    QCOMPARE(row.getResult(), 250u);
    QCOMPARE(row.getLaps(), 22u);
    QCOMPARE(row.getDrivingTime(), 86000u);
    QCOMPARE(row.getBestLapTime(), 3800u);
    QCOMPARE(row.getAverageTimeSum(), 7417u);
    QCOMPARE(row.getAverageTime(), 3708u);
    QCOMPARE(row.getCar().getName(), QStringLiteral("Car 1"));
    QCOMPARE(CParticipantSummary().getAverageTime(), 0u);
}

void TestStandings::bestLapOfZeroIsNone()
{
    // The middle heat's best lap of 0 is skipped, so the best lap is min(5000,6000)=5000.
    CTournament tournament = tournamentWithRaces(1, 1,
        { { { 1, { 1, 1, 0, 5000 } } }, { { 1, { 1, 0, 0, 0 } } }, { { 1, { 1, 1, 0, 6000 } } } });
    tournament.calculateStandings();
    QCOMPARE(tournament.getStandingsRow(0).getBestLapTime(), 5000u);
}

void TestStandings::membersCountForTheLaneTheyDrove()
{
    // P1 and P2 share a driver: each keeps the results of its own lanes. A third member that
    // the race engine added beyond the occupied lanes counts for nobody.
    CTournament tournament = tournamentOf(0, 4);
    tournament.addDriver(storedDriver(5, "Anna"));
    tournament.addDriver(storedDriver(5, "Anna"));
    tournament.addDriver(storedDriver(6, "Bernd"));
    auto heat = std::make_unique<CTournamentHeat>();
    // Bernd (index 2) drives lane 1 and the first Anna (index 0) drives lane 3.
    heat->setParticipant(2, 1);
    heat->setParticipant(0, 3);
    heat->createRace(CRaceSettings());
    heat->getRace()->setRaceStartTimeAndDate(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    heat->getRace()->addRaceMember(storedDriver(6, "Bernd"), CCar());
    // Members are set in lane order: member 0 is Bernd on lane 1 with 7 laps, and member 1 is Anna
    // on lane 3 with 9. Member 2, with 40 laps, is the extra one.
    const QVector<quint32> laps { 7, 9, 40 };
    for (int member = 0; member < 3; ++member)
        heat->getRace()->getRaceMemberObject(member)->setResult(
            memberResult({ laps.at(member), laps.at(member) }, 1));
    CTournament::Heats heats;
    heats.push_back(std::move(heat));
    tournament.setHeats(std::move(heats));
    // The race settings are set after the heats, and calculateStandings still uses condition 1.
    CRaceSettings mostLaps;
    mostLaps.setWinningCondition(1);
    tournament.setRaceSettings(mostLaps);
    tournament.calculateStandings();

    QStringList rows;
    for (int row = 0; row < tournament.getStandingsCount(); ++row) {
        const CParticipantSummary summary = tournament.getStandingsRow(row);
        rows << QStringLiteral("%1 %2 %3")
                    .arg(summary.getDriver().getName())
                    .arg(summary.getLaps())
                    .arg(summary.getRaceCount());
    }
    // The second Anna drove no lane, so she has 0 laps and 0 races.
    QCOMPARE(rows, QStringList({ "Anna 9 1", "Bernd 7 1", "Anna 0 0" }));
}

void TestStandings::pointLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QList<int>>("points");

    QTest::newRow("plain") << "10,8,6" << QStringList() << QList<int> { 10, 8, 6 };
    // Blanks are trimmed, empty parts are skipped and repeated values are kept.
    QTest::newRow("blanks, empty parts, repeats")
        << " 5 ,, 5,1" << QStringList() << QList<int> { 5, 5, 1 };
    // Non-numbers and values outside 1..100 (0, 101, -3) are dropped with one warning each. 100 is
    // kept.
    QTest::newRow("invalid second entry")
        << "10,x,6,0,101,-3,100" << QStringList { "x", "0", "101", "-3" }
        << QList<int> { 10, 6, 100 };
    QTest::newRow("empty") << "" << QStringList() << QList<int>();
}

void TestStandings::pointLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, warnings);
    QFETCH(QList<int>, points);

    // Expected warnings must be registered before the call; QTest fails the test if one is not
    // emitted.
    for (const QString &entry : warnings)
        QTest::ignoreMessage(QtWarningMsg,
            QStringLiteral("Invalid entry in points list: \"%1\"").arg(entry).toUtf8().constData());
    QCOMPARE(CTournament::parsePointDistribution(text), points);
}

void TestStandings::fixedCarsLeaveTheCarOut()
{
    // With a fixed car per slot, every row carries a default CCar; the test compares them as JSON.
    CTournament tournament = tournamentWithRaces(2, 1, { { { 1, { 5 } }, { 2, { 6 } } } });
    CTournamentSettings settings = tournament.getSettings();
    settings.setFixedCarPerSlot(true);
    tournament.setSettings(settings);
    tournament.calculateStandings();
    for (int row = 0; row < 2; ++row)
        QCOMPARE(tournament.getStandingsRow(row).getCar().toJson(), CCar().toJson());
}

TEMPOVIK_TEST(TestStandings)
#include "tst_standings.moc"
