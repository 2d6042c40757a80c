/*
 * Drives scripted lanes through each winning condition and checks positions, results, winner marks
 * and the German and English result texts. Each case builds a CLaneRuns from LaneRun scripts and
 * creates the condition from a WinningConditionChoice bound to those lanes. It feeds the laps
 * through drive(), then calls update() before reading winner status and texts. Some cases pass
 * drive() a callback that runs after each pass, to check positions or kept-lap deviations as the
 * race unfolds. The kept-lap functions of CWinningConditionMostConstantTimes are also called
 * directly on ascending lap lists.
 */
#include "CLaneRuns.h"
#include "CRaceMember.h"
#include "CWinningConditionMostConstantTimes.h"
#include "EnglishTexts.h"
#include "TestRegistry.h"
#include "WinningConditionChoice.h"

#include <QtTest>

namespace {

// Position a lane reports when no condition placed it: with no winning condition, in training, for
// lanes without a completed lap, or for a lane beyond what a condition holds.
constexpr int Unranked = -1;
// Ranked, at one of the places its tie shares; the order within a tie is not defined.
constexpr int TiedPlace = 0;

// Builds a lane script from lap times in driving order and a count of penalty laps. Each penalty
// lap is an early start that costs one lap, so laps({900, 900}, 3) ends at a lap count of -1.
LaneRun laps(const QVector<int> &lapTimes, int penaltyLaps = 0)
{
    return { lapTimes, penaltyLaps, 0 };
}

QVector<int> repeated(int lapTime, int count)
{
    return QVector<int>(count, lapTime);
}

} // namespace

// Each winning condition ranks real lanes driven lap by lap, marks its winner and tells of it.
class TestRankings : public QObject
{
    Q_OBJECT

private slots:
    void rankAndMarkTheWinner_data();
    void rankAndMarkTheWinner();
    void resultsCarryLapStatistics();
    void qualifyingKeepsOnlyPositionAndBestLap();
    void firstToReachTheLapLimitWins();
    void positionsStayDistinctAfterEveryPass_data();
    void positionsStayDistinctAfterEveryPass();
    void withoutAWinnerThePhaseJustEnds_data();
    void withoutAWinnerThePhaseJustEnds();
    void consistencyRefusesMoreThanEightLanes();
    void keptLaps_data();
    void keptLaps();
    void consistencyFollowsEveryLap_data();
    void consistencyFollowsEveryLap();
};

// Each row gives the condition, the lane scripts, and for each lane the expected position, result
// and winner mark. Then come the winner index, the code stored in each ranked lane's result, and
// the result text in German and in English.
void TestRankings::rankAndMarkTheWinner_data()
{
    QTest::addColumn<WinningConditionChoice>("choice");
    QTest::addColumn<LaneRuns>("runs");
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<QVector<int>>("results");
    QTest::addColumn<QVector<bool>>("winners");
    QTest::addColumn<int>("winnerIndex");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");

    // Twelve laps of 1000 ms finish at 12000 ms, before twelve laps of 1010 ms finish at 12120 ms,
    // so equal lap counts are settled by who got there first.
    const QVector<int> twelveLaps = repeated(1000, 12);
    // Lane C never drives, and lane D drives two laps but loses three, ending at -1. Both show a
    // result of 0 and follow the lanes with laps in lane order.
    QTest::newRow("most laps: earlier finish first, no laps and penalty laps after, in lane order")
        << raceCondition(1)
        << LaneRuns { laps(twelveLaps), laps(repeated(1010, 12)), laps({}), laps({ 900, 900 }, 3) }
        << QVector<int> { 1, 2, 3, 4 } << QVector<int> { 12, 12, 0, 0 }
        << QVector<bool> { true, false, false, false } << 0 << 1
        << "Die meisten Runden gefahren hat Fahrer A."
        << "Fahrer A drove the most laps.";

    // Lane B has the faster laps, so it reaches 12 laps first and places ahead of lane A despite
    // the lane order.
    QTest::newRow("most laps: a tie in laps goes to the lane that completed them first")
        << raceCondition(1) << LaneRuns { laps(repeated(1010, 12)), laps(twelveLaps) }
        << QVector<int> { 2, 1 } << QVector<int> { 12, 12 } << QVector<bool> { false, true } << 1
        << 1 << "Die meisten Runden gefahren hat Fahrer B."
        << "Fahrer B drove the most laps.";

    // Lanes A and C both best at 1000 ms, but C set it on its lap 1 and A on its lap 2, so C wins.
    // Lane B, with no laps, comes last with result 0.
    QTest::newRow("fastest lap: equal times, the earlier lap of its own first")
        << raceCondition(2)
        << LaneRuns { laps({ 1200, 1000, 1100 }), laps({}), laps({ 1000, 1300 }) }
        << QVector<int> { 2, 3, 1 } << QVector<int> { 1000, 0, 1000 }
        << QVector<bool> { false, false, true } << 2 << 2
        << "Die schnellste Runde war die 1. Runde von Fahrer C mit einer Zeit von 00:01:000."
        << "The fastest lap was lap 1 by Fahrer C with a time of 00:01:000.";

    // Lanes A and B both set 1000 ms on their own lap 1, so both are marked winners at places
    // whose order is left open. The winner index and the text name lane B.
    QTest::newRow("fastest lap: equal in time and lap, every such lane wins")
        << raceCondition(2) << LaneRuns { laps({ 1000, 1500 }), laps({ 1000 }), laps({ 1400 }) }
        << QVector<int> { TiedPlace, TiedPlace, 3 } << QVector<int> { 1000, 1000, 1400 }
        << QVector<bool> { true, true, false } << 1 << 2
        << "Die schnellste Runde war die 1. Runde von Fahrer B mit einer Zeit von 00:01:000."
        << "The fastest lap was lap 1 by Fahrer B with a time of 00:01:000.";

    // Lane A averages (1000 + 1200) / 2 = 1100 over two laps and lane B averages 1100 over three,
    // so B ranks first on its greater lap count.
    QTest::newRow("lowest average: equal averages, more laps first")
        << raceCondition(3)
        << LaneRuns { laps({ 1000, 1200 }), laps({ 1100, 1100, 1100 }), laps({}) }
        << QVector<int> { 2, 1, 3 } << QVector<int> { 1100, 1100, 0 }
        << QVector<bool> { false, true, false } << 1 << 3
        << "Die beste Durchschnittszeit hatte Fahrer B mit einer Zeit von 00:01:100."
        << "Fahrer B had the best average lap time with a time of 00:01:100.";

    // Against the 1000 ms target, A's average of 1100 and B's of 900 both lie 100 away, and C's
    // 1300 lies 300 away. B wins on three laps to two. The result holds the distance, and this
    // text names the lane by number rather than by driver.
    QTest::newRow("average closest to target: equal distance, more laps first")
        << raceCondition(5, 1000)
        << LaneRuns { laps({ 1000, 1200 }), laps({ 900, 900, 900 }), laps({ 1300 }) }
        << QVector<int> { 2, 1, 3 } << QVector<int> { 100, 100, 300 }
        << QVector<bool> { false, true, false } << 1 << 5
        << "Fahrer 2 lag mit einer Durchschnittszeit von 00:00:900 am nächsten an der Zielzeit "
           "00:01:000."
        << "Driver 2 came closest to the target time 00:01:000 with an average lap time of "
           "00:00:900.";

    // An early start costs a lap before the lane has driven: its count is below zero, yet it has
    // no lap, no best lap and no average to win with.
    const QVector<int> tenLaps { 5000, 5100, 4900, 5050, 4950, 5000, 5100, 4900, 5050, 4950 };
    const LaneRun penaltyOnly = laps({}, 1);
    // Ten laps totalling 50000 ms give lane A 10 laps, a fastest lap of 4900 on its lap 3, and an
    // average of 5000. The lane at -1 laps still shows 0.
    QTest::newRow("most laps: a penalty lap and no lap driven")
        << raceCondition(1) << LaneRuns { laps(tenLaps), penaltyOnly } << QVector<int> { 1, 2 }
        << QVector<int> { 10, 0 } << QVector<bool> { true, false } << 0 << 1
        << "Die meisten Runden gefahren hat Fahrer A."
        << "Fahrer A drove the most laps.";
    // With a limit of 0 laps, no lane is marked winner and the text falls back to the plain race
    // end. The lanes are still ranked by laps.
    QTest::newRow("most laps: a limit of 0 laps is reached by no lane")
        << lapLimitCondition(0) << LaneRuns { laps({ 1000 }), penaltyOnly } << QVector<int> { 1, 2 }
        << QVector<int> { 1, 0 } << QVector<bool> { false, false } << 0 << 1 << "Rennen beendet"
        << "Race finished";
    // Lane A's fastest lap is 4900 ms, its third. The penalty lane has no lap to rank and shows 0.
    QTest::newRow("fastest lap: a penalty lap and no lap driven")
        << raceCondition(2) << LaneRuns { laps(tenLaps), penaltyOnly } << QVector<int> { 1, 2 }
        << QVector<int> { 4900, 0 } << QVector<bool> { true, false } << 0 << 2
        << "Die schnellste Runde war die 3. Runde von Fahrer A mit einer Zeit von 00:04:900."
        << "The fastest lap was lap 3 by Fahrer A with a time of 00:04:900.";
    QTest::newRow("lowest average: a penalty lap and no lap driven")
        << raceCondition(3) << LaneRuns { laps(tenLaps), penaltyOnly } << QVector<int> { 1, 2 }
        << QVector<int> { 5000, 0 } << QVector<bool> { true, false } << 0 << 3
        << "Die beste Durchschnittszeit hatte Fahrer A mit einer Zeit von 00:05:000."
        << "Fahrer A had the best average lap time with a time of 00:05:000.";
    // After its first lap the early starter's count is 0; it must not keep the place it was
    // wrongly given while its count was below zero.
    QTest::newRow("lowest average: an early starter's one lap gives no place ahead")
        << raceCondition(3) << LaneRuns { laps(tenLaps), laps({ 4000 }, 1) }
        << QVector<int> { 1, 2 } << QVector<int> { 5000, 0 } << QVector<bool> { true, false } << 0
        << 3 << "Die beste Durchschnittszeit hatte Fahrer A mit einer Zeit von 00:05:000."
        << "Fahrer A had the best average lap time with a time of 00:05:000.";
    // A lane without laps reads an average of 0, which lies closer to a short target.
    QTest::newRow("average closest to target: a penalty lap and no lap driven")
        << raceCondition(5, 1000) << LaneRuns { laps(tenLaps), penaltyOnly }
        << QVector<int> { 1, 2 } << QVector<int> { 4000, 0 } << QVector<bool> { true, false } << 0
        << 5
        << "Fahrer 1 lag mit einer Durchschnittszeit von 00:05:000 am nächsten an der Zielzeit "
           "00:01:000."
        << "Driver 1 came closest to the target time 00:01:000 with an average lap time of "
           "00:05:000.";

    // Lap 2 at 9900 and lap 3 at 10100 both lie 100 ms from the 10000 ms target. The text names
    // lap 2, so a later lap of equal deviation does not replace it.
    QTest::newRow("lap closest to target: the best lap stays once found")
        << raceCondition(4, 10000) << LaneRuns { laps({ 10200, 9900, 10100 }) }
        << QVector<int> { 1 } << QVector<int> { 100 } << QVector<bool> { true } << 0 << 4
        << "Die siegreiche Runde war die 2. Runde mit einer Zeit von 00:09:900."
        << "The winning lap was lap 2 with a time of 00:09:900.";

    // Both lanes' best laps are 10100 ms, 100 ms off target. Lane B set it on its lap 1 and lane A
    // on its lap 2, so B wins.
    QTest::newRow("lap closest to target: equal deviation, the earlier lap of its own wins")
        << raceCondition(4, 10000) << LaneRuns { laps({ 10500, 10100 }), laps({ 10100, 10600 }) }
        << QVector<int> { 2, 1 } << QVector<int> { 100, 100 } << QVector<bool> { false, true } << 1
        << 4 << "Die siegreiche Runde war die 1. Runde mit einer Zeit von 00:10:100."
        << "The winning lap was lap 1 with a time of 00:10:100.";

    // Sorted, these are 10000, 10100, 10500, 11000 and 12000.
    const QVector<int> fiveLaps { 10000, 10500, 10100, 12000, 11000 };
    // Leaving out 11000 and 12000 keeps 10000 to 10500, a deviation of 500 ms. The lane with no
    // laps ranks second with 0.
    QTest::newRow("most constant: the two worst laps left out")
        << raceCondition(6, 0, 2) << LaneRuns { laps(fiveLaps), laps({}) } << QVector<int> { 1, 2 }
        << QVector<int> { 500, 0 } << QVector<bool> { true, false } << 0 << 6
        << "Fahrer 1 hat mit einer max. Abweichung von 00:00:500 gewonnen. Die schnellste "
           "Rundenzeit war 00:10:000, die langsamste 00:10:500."
        << "Driver 1 won with a max. deviation of 00:00:500. The fastest lap time was 00:10:000, "
           "the slowest 00:10:500.";

    // With three left out, lane A keeps 10000 and 10100 for a deviation of 100. Lane B's three
    // laps leave only its fastest, 10000, for 0, so B wins.
    QTest::newRow("most constant: no more laps than left out keeps only the fastest")
        << raceCondition(6, 0, 3) << LaneRuns { laps(fiveLaps), laps({ 10000, 11000, 12000 }) }
        << QVector<int> { 2, 1 } << QVector<int> { 100, 0 } << QVector<bool> { false, true } << 1
        << 6
        << "Fahrer 2 hat mit einer max. Abweichung von 00:00:000 gewonnen. Die schnellste "
           "Rundenzeit war 00:10:000, die langsamste 00:10:000."
        << "Driver 2 won with a max. deviation of 00:00:000. The fastest lap time was 00:10:000, "
           "the slowest 00:10:000.";

    // Lane A drops 9000, 1000 from the target, and keeps 10200 and 10400 for a deviation of 400.
    // Lane B's 9500 and 10500 tie at 500; the slower goes, and 9500 stays at 500. This variant
    // stores code 7 in the results.
    QTest::newRow("most constant with target: the farther end is left out, the slower on a tie")
        << raceCondition(6, 10000, 1, true)
        << LaneRuns { laps({ 9000, 10200, 10400 }), laps({ 9500, 10500 }) } << QVector<int> { 1, 2 }
        << QVector<int> { 400, 500 } << QVector<bool> { true, false } << 0 << 7
        << "Fahrer 1 hat mit einer max. Abweichung von 00:00:400 gewonnen. Die schnellste "
           "Rundenzeit war 00:10:200, die langsamste 00:10:400."
        << "Driver 1 won with a max. deviation of 00:00:400. The fastest lap time was 00:10:200, "
           "the slowest 00:10:400.";

    // Qualifying stores the fastest-lap code 2, and lane B's 1000 beats lane A's best of 1050.
    QTest::newRow("qualifying ranks by fastest lap")
        << phaseCondition(WinningConditionChoice::Qualifying)
        << LaneRuns { laps({ 1100, 1050 }), laps({ 1000 }) } << QVector<int> { 2, 1 }
        << QVector<int> { 1050, 1000 } << QVector<bool> { false, true } << 1 << 2
        << "Die schnellste Runde war die 1. Runde von Fahrer B mit einer Zeit von 00:01:000."
        << "The fastest lap was lap 1 by Fahrer B with a time of 00:01:000.";

    // Code 0 leaves every lane Unranked, with result 0 and a stored code of 0.
    QTest::newRow("no winning condition ranks nobody")
        << raceCondition(0) << LaneRuns { laps({ 1000 }), laps({ 900 }) }
        << QVector<int> { Unranked, Unranked } << QVector<int> { 0, 0 }
        << QVector<bool> { false, false } << 0 << 0 << "Rennen beendet"
        << "Race finished";

    // Training gives its own end text instead of the race end text.
    QTest::newRow("training ranks nobody")
        << phaseCondition(WinningConditionChoice::Training) << LaneRuns { laps({ 1000 }) }
        << QVector<int> { Unranked } << QVector<int> { 0 } << QVector<bool> { false } << 0 << 0
        << "Training beendet"
        << "Training finished";
}

// Drives every lap of the row, then calls update() before checking each lane's position, result,
// stored code and Winner status, followed by the winner index and the result text.
void TestRankings::rankAndMarkTheWinner()
{
    QFETCH(WinningConditionChoice, choice);
    QFETCH(LaneRuns, runs);
    QFETCH(QVector<int>, positions);
    QFETCH(QVector<int>, results);
    QFETCH(QVector<bool>, winners);
    QFETCH(int, winnerIndex);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, english);

    CLaneRuns lanes(runs);
    // lanes.lanes() hands the condition the race members that drive() then feeds lap by lap.
    const auto condition = choice.create(lanes.lanes());
    lanes.drive(*condition);
    // update() comes after the last lap, and winner status and the result text are read only after
    // it.
    condition->update();

    for (int lane = 0; lane < runs.size(); ++lane) {
        const CRaceMemberResult result = lanes.member(lane).getResult();
        // For a tied row, only a positive place is required, since the order within the tie is not
        // defined.
        if (positions.at(lane) == TiedPlace)
            QVERIFY(result.getPosition() > 0);
        else
            QCOMPARE(result.getPosition(), positions.at(lane));
        QCOMPARE(result.getResult(), results.at(lane));
        // Unranked lanes carry a stored code of 0; ranked lanes carry the row's code.
        QCOMPARE(result.getWinningCondition(), positions.at(lane) == Unranked ? 0 : code);
        QCOMPARE(lanes.member(lane).getStatus() == CRaceMember::Winner, winners.at(lane));
    }
    QCOMPARE(condition->getWinnerIndex(), winnerIndex);
    QCOMPARE(condition->resultText(), text);

    // While inEnglish exists, the same condition is expected to give its English text. isLoaded()
    // first confirms that the English texts are there, so a mismatch points at the condition.
    EnglishTexts inEnglish;
    QVERIFY(inEnglish.isLoaded());
    QCOMPARE(condition->resultText(), english);
}

// The lap statistics are already in the result after drive() alone, with no update() call.
void TestRankings::resultsCarryLapStatistics()
{
    LaneRun late = laps({ 1000, 1200, 1100 });
    late.startDelay = 500;
    CLaneRuns lanes({ late });
    const auto condition = raceCondition(1).create(lanes.lanes());
    lanes.drive(*condition);

    const CRaceMemberResult result = lanes.member(0).getResult();
    QCOMPARE(result.getPosition(), 1);
    QCOMPARE(result.getLapsDriven(), 3);
    // Total time adds the 500 ms start delay to the 3300 ms of laps. The average divides only the
    // laps: 3300 / 3 = 1100.
    QCOMPARE(result.getTotalTimeDriven(), 500 + 3300);
    QCOMPARE(result.getFastestLap(), 1000);
    QCOMPARE(result.getAverageLapTime(), 1100);
}

// Qualifying fills only position, result and code. Laps, total, fastest and average lap remain 0
// even after three laps.
void TestRankings::qualifyingKeepsOnlyPositionAndBestLap()
{
    CLaneRuns lanes({ laps({ 1000, 1200, 1100 }) });
    const auto condition = phaseCondition(WinningConditionChoice::Qualifying).create(lanes.lanes());
    lanes.drive(*condition);

    const CRaceMemberResult result = lanes.member(0).getResult();
    QCOMPARE(result.getWinningCondition(), 2);
    QCOMPARE(result.getPosition(), 1);
    QCOMPARE(result.getResult(), 1000);
    QCOMPARE(result.getLapsDriven(), 0);
    QCOMPARE(result.getTotalTimeDriven(), 0);
    QCOMPARE(result.getFastestLap(), 0);
    QCOMPARE(result.getAverageLapTime(), 0);
}

// Ranking and the winner mark differ here. Lane B ends with 21 laps and ranks first, but lane A,
// first to reach 20, is the Winner named in the text.
void TestRankings::firstToReachTheLapLimitWins()
{
    // Lane A reaches 20 laps first; lane B goes on to 21 before the race ends.
    CLaneRuns lanes({ laps(repeated(1000, 20)), laps(repeated(1040, 21)) });
    const auto condition = lapLimitCondition(20).create(lanes.lanes());
    lanes.drive(*condition);
    condition->update();

    QCOMPARE(lanes.member(1).getResult().getPosition(), 1);
    QCOMPARE(lanes.member(0).getResult().getPosition(), 2);
    QCOMPARE(lanes.member(0).getStatus(), int(CRaceMember::Winner));
    QVERIFY(lanes.member(1).getStatus() != CRaceMember::Winner);
    QCOMPARE(condition->resultText(), QStringLiteral("Die meisten Runden gefahren hat Fahrer A."));

    // Starting over forgets the finisher: now lane B reaches the limit first.
    CLaneRuns again({ laps(repeated(1040, 20)), laps(repeated(1000, 20)) });
    // Calling reset() before setRaceMemberLogics() lets the same condition run a new race. The
    // first race's finisher must not carry over, so lane B, now at 1000 ms, wins.
    condition->reset();
    condition->setRaceMemberLogics(again.lanes());
    again.drive(*condition);
    condition->update();
    QCOMPARE(again.member(1).getStatus(), int(CRaceMember::Winner));
    QCOMPARE(condition->getWinnerIndex(), 1);
}

// Every condition that ranks is checked against lanes with negative, zero and stale results.
void TestRankings::positionsStayDistinctAfterEveryPass_data()
{
    QTest::addColumn<WinningConditionChoice>("choice");

    QTest::newRow("most laps") << raceCondition(1);
    QTest::newRow("fastest lap") << raceCondition(2);
    QTest::newRow("lowest average") << raceCondition(3);
    QTest::newRow("lap closest to target") << raceCondition(4, 5000);
    QTest::newRow("average closest to target") << raceCondition(5, 1000);
    QTest::newRow("most constant") << raceCondition(6, 0, 1);
    QTest::newRow("most constant with target") << raceCondition(6, 5000, 1, true);
    QTest::newRow("qualifying") << phaseCondition(WinningConditionChoice::Qualifying);
}

// After each pass of drive(), the four positions, once sorted, must be exactly 1 to 4, so no lane
// is left unplaced and no two share a place.
void TestRankings::positionsStayDistinctAfterEveryPass()
{
    QFETCH(WinningConditionChoice, choice);

    // A drives; B starts early and drives one lap, so its count goes from -1 to 0; C never
    // drives but holds the first place of an earlier ranking; D starts early twice.
    CLaneRuns lanes({ laps({ 5000, 5100, 4900, 5050 }), laps({ 4000 }, 1), laps({}), laps({}, 2) });
    // Besides its place, this stale result's 77 must also give way to 0.
    CRaceMemberResult earlier;
    earlier.setPosition(1);
    earlier.setResult(77);
    lanes.member(2).setResult(earlier);

    const auto positions = [&lanes]() {
        QVector<int> places;
        for (int lane = 0; lane < 4; ++lane)
            places << lanes.member(lane).getResult().getPosition();
        return places;
    };
    const auto condition = choice.create(lanes.lanes());
    int passes = 0;
    lanes.drive(*condition, [&positions, &passes]() {
        // After a failure, later passes return at once, so the fault is reported once. A failing
        // QCOMPARE inside the lambda only leaves the lambda.
        if (QTest::currentTestFailed())
            return;
        ++passes;
        QVector<int> places = positions();
        std::sort(places.begin(), places.end());
        QCOMPARE(places, (QVector<int> { 1, 2, 3, 4 }));
    });
    // Makes sure the callback ran at all, so the check inside it was not skipped.
    QVERIFY(passes > 0);

    // Only A takes part; the others follow in lane order with nothing to show.
    QCOMPARE(positions(), (QVector<int> { 1, 2, 3, 4 }));
    for (int lane = 1; lane < 4; ++lane)
        QCOMPARE(lanes.member(lane).getResult().getResult(), 0);
    // update() must not mark any lane that has no lap result.
    condition->update();
    for (int lane = 1; lane < 4; ++lane)
        QVERIFY(lanes.member(lane).getStatus() != CRaceMember::Winner);
}

// Race conditions share the race end text; qualifying ends with its own.
void TestRankings::withoutAWinnerThePhaseJustEnds_data()
{
    QTest::addColumn<WinningConditionChoice>("choice");
    QTest::addColumn<QString>("text");

    QTest::newRow("most laps") << raceCondition(1) << "Rennen beendet";
    QTest::newRow("fastest lap") << raceCondition(2) << "Rennen beendet";
    QTest::newRow("lowest average") << raceCondition(3) << "Rennen beendet";
    QTest::newRow("lap closest to target") << raceCondition(4, 10000) << "Rennen beendet";
    QTest::newRow("average closest to target") << raceCondition(5, 10000) << "Rennen beendet";
    QTest::newRow("most constant") << raceCondition(6, 0, 1) << "Rennen beendet";
    QTest::newRow("most constant with target")
        << raceCondition(6, 10000, 1, true) << "Rennen beendet";
    QTest::newRow("qualifying") << phaseCondition(WinningConditionChoice::Qualifying)
                                << "Qualifying beendet";
}

// A condition created for an empty lane list and one created for a null list must both evaluate
// and update, and give only the end text.
void TestRankings::withoutAWinnerThePhaseJustEnds()
{
    QFETCH(WinningConditionChoice, choice);
    QFETCH(QString, text);

    // No lanes at all: nothing to rank, no lane to name.
    CWinningCondition::RaceMemberLogics emptyLanes;
    // nullptr is passed to create() as well as the empty list.
    const QVector<CWinningCondition::RaceMemberLogics *> noLanesAtAll { &emptyLanes, nullptr };
    for (CWinningCondition::RaceMemberLogics *noLanes : noLanesAtAll) {
        const auto condition = choice.create(noLanes);
        condition->evaluate();
        condition->update();
        QCOMPARE(condition->resultText(), text);
    }

    // Lanes that never completed a lap: nobody is marked, nobody is named.
    CLaneRuns lanes({ laps({}), laps({}) });
    const auto condition = choice.create(lanes.lanes());
    lanes.drive(*condition);
    condition->update();
    QCOMPARE(condition->resultText(), text);
    for (int lane = 0; lane < 2; ++lane) {
        QVERIFY(lanes.member(lane).getStatus() != CRaceMember::Winner);
        // Lanes without a completed lap get no position, unlike the cases above where every lane
        // with laps places.
        QCOMPARE(lanes.member(lane).getResult().getPosition(), Unranked);
    }
}

// Nine lanes of two laps each. Code 6 conditions must report the error text. Code 4 is only
// checked for ranking the first lane and leaving lane 8 Unranked.
void TestRankings::consistencyRefusesMoreThanEightLanes()
{
    const LaneRuns nineLanes(9, laps({ 1000, 1100 }));
    for (const WinningConditionChoice &choice :
        { raceCondition(6, 0, 1), raceCondition(6, 1000, 1, true), raceCondition(4, 1000) }) {
        CLaneRuns lanes(nineLanes);
        const auto condition = choice.create(lanes.lanes());
        lanes.drive(*condition);
        condition->update();
        // The lanes the tables hold are ranked; the ninth is left out.
        QCOMPARE(lanes.member(0).getResult().getPosition() > 0, true);
        QCOMPARE(lanes.member(8).getResult().getPosition(), Unranked);
        if (choice.code == 6) {
            QCOMPARE(condition->resultText(),
                QStringLiteral("Fehler: Diese Siegbedingung kann nicht auf mehr als 8 "
                               "Rennteilnehmer angewendet werden."));
            // inEnglish covers only the comparison that follows and ends with the if block.
            EnglishTexts inEnglish;
            QCOMPARE(condition->resultText(),
                QStringLiteral("Error: This winning condition cannot be applied to more "
                               "than 8 race participants."));
        }
    }
}

// Rows hold ascending lap times. Each names the number of laps left out, a target or -1 for
// spread, and the expected deviation with the fastest and slowest kept lap.
void TestRankings::keptLaps_data()
{
    QTest::addColumn<QVector<int>>("lapTimes");
    QTest::addColumn<int>("lapsToIgnore");
    // Negative: measured by spread, without a target.
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("deviation");
    QTest::addColumn<int>("fastest");
    QTest::addColumn<int>("slowest");

    // Spread drops the slowest laps: 11000 and 12000 go, leaving 10000 to 10500, a deviation of
    // 500.
    QTest::newRow("spread, two left out")
        << QVector<int> { 10000, 10100, 10500, 11000, 12000 } << 2 << -1 << 500 << 10000 << 10500;
    QTest::newRow("spread, none left out")
        << QVector<int> { 10000, 10100, 10500 } << 0 << -1 << 500 << 10000 << 10500;
    // Dropping as many laps as there are still keeps the fastest lap, so the deviation is 0.
    QTest::newRow("spread, as many left out as laps")
        << QVector<int> { 10000, 11000, 12000 } << 3 << -1 << 0 << 10000 << 10000;
    // A settings file can carry a negative number; no lap is then left out.
    QTest::newRow("spread, a negative number left out")
        << QVector<int> { 10000, 10100, 10500 } << -2 << -1 << 500 << 10000 << 10500;
    // Around 10000 the laps lie 1000, 200 and 400 away. 9000 goes, and the deviation is the
    // largest remaining distance, 400.
    QTest::newRow("target, the far fast lap goes")
        << QVector<int> { 9000, 10200, 10400 } << 1 << 10000 << 400 << 10200 << 10400;
    // 9500 and 10500 both lie 500 away. The slower one is dropped, leaving 9500 as both fastest
    // and slowest.
    QTest::newRow("target, equal distance drops the slower")
        << QVector<int> { 9500, 10500 } << 1 << 10000 << 500 << 9500 << 9500;
    // At least one lap is kept even when five are to be left out of two.
    QTest::newRow("target, more left out than laps")
        << QVector<int> { 9500, 10500 } << 5 << 10000 << 500 << 9500 << 9500;
    QTest::newRow("target, a negative number left out")
        << QVector<int> { 9000, 10200, 10400 } << -1 << 10000 << 1000 << 9000 << 10400;
    // Drops 8000, 2000 off, and then 11000, 1000 off, one from each end. 9900, 10050 and 10300
    // remain, the farthest 300 off.
    QTest::newRow("target, both ends in turn")
        << QVector<int> { 8000, 9900, 10050, 10300, 11000 } << 2 << 10000 << 300 << 9900 << 10300;
}

// A target below zero chooses keptLapsBySpread; otherwise keptLapsAroundTarget is used.
void TestRankings::keptLaps()
{
    QFETCH(QVector<int>, lapTimes);
    QFETCH(int, lapsToIgnore);
    QFETCH(int, target);
    QFETCH(int, deviation);
    QFETCH(int, fastest);
    QFETCH(int, slowest);

    const CWinningConditionMostConstantTimes::KeptLaps kept = target < 0
        ? CWinningConditionMostConstantTimes::keptLapsBySpread(lapTimes, lapsToIgnore)
        : CWinningConditionMostConstantTimes::keptLapsAroundTarget(lapTimes, lapsToIgnore, target);
    QCOMPARE(kept.deviation, deviation);
    QCOMPARE(kept.fastest, fastest);
    QCOMPARE(kept.slowest, slowest);
}

void TestRankings::consistencyFollowsEveryLap_data()
{
    QTest::addColumn<WinningConditionChoice>("choice");

    // Covers a spread case with no laps left out, one with five left out, and one around a 5000 ms
    // target.
    QTest::newRow("most constant") << raceCondition(6, 0, 0);
    QTest::newRow("most constant, worst laps left out") << raceCondition(6, 0, 5);
    QTest::newRow("most constant with target") << raceCondition(6, 5000, 5, true);
}

// The kept laps a lane shows after each pass are those of all its laps sorted afresh, however
// the condition keeps them between laps.
void TestRankings::consistencyFollowsEveryLap()
{
    QFETCH(WinningConditionChoice, choice);

    // The fixed seed gives the same 60 laps per lane on every run, each between 4000 and 5999 ms.
    QRandomGenerator random(36);
    LaneRuns runs;
    // Creates one lane for each of CWinningCondition::MaxLanes, so every lane the condition can
    // hold is exercised.
    for (int lane = 0; lane < CWinningCondition::MaxLanes; ++lane) {
        QVector<int> lapTimes;
        for (int lap = 0; lap < 60; ++lap)
            lapTimes << random.bounded(4000, 6000);
        runs << laps(lapTimes);
    }
    CLaneRuns lanes(runs);
    const auto condition = choice.create(lanes.lanes());
    QStringList differing;
    // After each pass, each lane's laps so far are read back from the race member, and its stored
    // result is compared with a fresh computation.
    lanes.drive(*condition, [&]() {
        for (int lane = 0; lane < runs.size(); ++lane) {
            const CRaceMember &member = lanes.member(lane);
            QVector<int> lapTimes;
            for (int lap = 0; lap < member.getLapCount(); ++lap)
                lapTimes << int(member.getLap(lap).getDuration());
            if (lapTimes.isEmpty())
                continue;
            // Sorted ascending before the kept-lap functions are called, as every keptLaps_data
            // row already is.
            std::sort(lapTimes.begin(), lapTimes.end());
            const int deviation = choice.useTarget
                ? CWinningConditionMostConstantTimes::keptLapsAroundTarget(
                    lapTimes, choice.lapsToIgnore, choice.targetMs)
                      .deviation
                : CWinningConditionMostConstantTimes::keptLapsBySpread(
                    lapTimes, choice.lapsToIgnore)
                      .deviation;
            // Mismatches are gathered rather than compared at once, so the final compare lists
            // every lane and lap count that differed.
            if (member.getResult().getResult() != deviation)
                differing << QStringLiteral("lane %1 after %2 laps: %3 instead of %4")
                                 .arg(lane)
                                 .arg(lapTimes.size())
                                 .arg(member.getResult().getResult())
                                 .arg(deviation);
        }
    });
    QCOMPARE(differing, QStringList());
}

TEMPOVIK_TEST(TestRankings)
#include "tst_rankings.moc"
