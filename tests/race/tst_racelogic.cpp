/*
 * Drives CRaceLogic through a CRaceLogicHarness and compares the signals a CRaceLogicRecorder logs
 * against expected lists built from the fragments below. A data row names script steps, and run()
 * turns each step into the call the main window, the tournament or the end condition would make.
 * Before each step phases() notes a "> name" marker, so the expected list shows which signals each
 * step caused. The other tests cover the three start entry points, a stop during a timed
 * countdown, program settings changed while a race runs, the English texts, cleared lanes between
 * phases, and a new meeting started from inside the end signal.
 */
#include "CEndCondition.h"
#include "CRaceLogicHarness.h"
#include "CRaceStartTimer.h"
#include "EnglishTexts.h"
#include "TestRegistry.h"

#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Every phase start logs the same four lines: a zero time, an empty info text, lights 7, and
// lights 9 followed by the start condition's name, so the three fragments below differ only in
// that name.
QStringList phaseStarted(const char *startCondition)
{
    return { "time 00:00:00.000", "info ", "lights 7",
        QStringLiteral("lights 9 ") + QLatin1String(startCondition) };
}

const QStringList TrainingStarted = phaseStarted("CTrainingStartNoCondition");
const QStringList QualifyingStarted = phaseStarted("CQualifyingStartNoCondition");
const QStringList RaceGo = phaseStarted("CRaceStartNoCondition");
// A training or qualifying end logs its info text and a progress line, 1 after training and 2
// after qualifying; the logic then waits for a race management command instead of going on by
// itself.
const QStringList TrainingOver { "info Training wurde beendet", "progress 1" };
const QStringList QualifyingOver { "info Qualifying wurde beendet", "progress 2" };
// A completed race logs raceEnd after both info texts and an aborted one logs it between them;
// both close with lights 7 and a final signal carrying the two lanes' statuses.
const QStringList RaceCompleted { "info Rennen wurde abgeschlossen", "info Rennen beendet",
    "raceEnd", "lights 7", "RaceStopped 6,6" };
const QStringList RaceAborted { "info Rennen wurde abgebrochen", "raceEnd",
    "info Rennen wurde beendet", "lights 7", "RaceCancelled 6,6" };
// Stopping or aborting in training or qualifying, running or finished, logs no raceEnd and ends
// with RaceCancelled.
const QStringList MeetingStopped { "info Rennen wurde beendet", "lights 7", "RaceCancelled 6,6" };

// Matches the marker phases() notes before each step, so a step that causes nothing leaves only
// its marker in the expected list.
QStringList step(const char *name)
{
    return { QStringLiteral("> ") + QLatin1String(name) };
}

// In the rows below a type of 0 leaves that phase out and a nonzero type runs it; both 1 and 2 are
// used.
CRaceSettings phaseSettings(int trainingType, int qualifyingType)
{
    CRaceSettings settings;
    settings.setTrainingType(trainingType);
    settings.setQualifyingType(qualifyingType);
    return settings;
}

// One step of a script as the main window, the tournament or the end condition would take it.
void run(CRaceLogicHarness &harness, const QString &name)
{
    // Maps the step names of the data rows to calls: race management commands 1, 2 and 3 serve
    // continue, repeat and abort, and command 4 is expected to change nothing. The end step calls
    // the slot endConditionIsMet by name, as the end condition's signal would.
    CRaceLogic &logic = harness.logic();
    const QMap<QString, std::function<void()>> steps {
        { "start", [&] { logic.vStartQuickRace(&harness.race()); } },
        { "end", [&] { QVERIFY(harness.invoke("endConditionIsMet")); } },
        { "stop", [&] { logic.vStop(); } },
        { "continue",
            [&] { logic.handleRaceManagementCommand(CRaceManagementCommand(1)); } },
        { "repeat", [&] { logic.handleRaceManagementCommand(CRaceManagementCommand(2)); } },
        { "abort", [&] { logic.handleRaceManagementCommand(CRaceManagementCommand(3)); } },
        { "command 4", [&] { logic.handleRaceManagementCommand(CRaceManagementCommand(4)); } },
    };
    // An unknown step name fails here with the name as its message, instead of showing up later as
    // a log mismatch.
    QVERIFY2(steps.contains(name), qPrintable(name));
    steps.value(name)();
}

} // namespace

using StartEntryPoint = std::function<void(CRaceLogic &, CRace *)>;
// Registers the start callback type so that it can be a QTest data column.
Q_DECLARE_METATYPE(StartEntryPoint)

class TestRaceStateMachine : public QObject
{
    Q_OBJECT

private slots:
    void phases_data();
    void phases();
    void startEntryPoints_data();
    void startEntryPoints();
    void stopDuringTimedCountdown();
    void programSettingsChangeOnlyBetweenRaces();
    void englishTexts();
    void nextPhaseStartsWithoutPenaltiesOrResults_data();
    void nextPhaseStartsWithoutPenaltiesOrResults();
    void nextRaceStartedFromTheEndSignal_data();
    void nextRaceStartedFromTheEndSignal();
};

void TestRaceStateMachine::phases_data()
{
    QTest::addColumn<int>("trainingType");
    QTest::addColumn<int>("qualifyingType");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    // Statuses are still those of new members when the start is announced: the lanes wait
    // (status 2) only once the first phase is prepared.
    const QStringList started { "RaceStarted 1,1" };

    // A race-only meeting goes straight from RaceStarted to the race start.
    QTest::newRow("race only, completed")
        << 0 << 0 << QStringList { "start", "end" }
        << step("start") + started + RaceGo + step("end") + RaceCompleted;
    QTest::newRow("race only, stopped") << 0 << 0 << QStringList { "start", "stop" }
                                        << step("start") + started + RaceGo + step("stop")
            + RaceAborted;
    QTest::newRow("training, then race")
        << 2 << 0 << QStringList { "start", "end", "continue", "end" }
        << step("start") + started + TrainingStarted + step("end") + TrainingOver
            + step("continue") + RaceGo + step("end") + RaceCompleted;
    // Repeat starts the same training again with the same four lines; only continue moves on to
    // the race.
    QTest::newRow("training repeated")
        << 1 << 0 << QStringList { "start", "end", "repeat", "end", "continue", "stop" }
        << step("start") + started + TrainingStarted + step("end") + TrainingOver + step("repeat")
            + TrainingStarted + step("end") + TrainingOver + step("continue") + RaceGo
            + step("stop") + RaceAborted;
    QTest::newRow("training aborted") << 1 << 0 << QStringList { "start", "end", "abort" }
                                      << step("start") + started + TrainingStarted + step("end")
            + TrainingOver + step("abort") + MeetingStopped;
    QTest::newRow("training stopped while running")
        << 2 << 0 << QStringList { "start", "stop" }
        << step("start") + started + TrainingStarted + step("stop") + MeetingStopped;
    QTest::newRow("all three phases")
        << 1 << 2 << QStringList { "start", "end", "continue", "end", "continue", "end" }
        << step("start") + started + TrainingStarted + step("end") + TrainingOver
            + step("continue") + QualifyingStarted + step("end") + QualifyingOver
            + step("continue") + RaceGo + step("end") + RaceCompleted;
    QTest::newRow("qualifying repeated, then aborted")
        << 0 << 1 << QStringList { "start", "end", "repeat", "end", "abort" }
        << step("start") + started + QualifyingStarted + step("end") + QualifyingOver
            + step("repeat") + QualifyingStarted + step("end") + QualifyingOver + step("abort")
            + MeetingStopped;
    QTest::newRow("qualifying stopped while running")
        << 0 << 2 << QStringList { "start", "stop" }
        << step("start") + started + QualifyingStarted + step("stop") + MeetingStopped;
    // An end before the start, after a finished phase or after the finished race logs nothing but
    // its marker.
    QTest::newRow("end events outside a running phase are ignored")
        << 1 << 0 << QStringList { "end", "start", "end", "end", "continue", "end", "end" }
        << step("end") + step("start") + started + TrainingStarted + step("end") + TrainingOver
            + step("end") + step("continue") + RaceGo + step("end") + RaceCompleted
            + step("end");
    QTest::newRow("command 4 changes nothing in any state")
        << 1 << 1
        << QStringList { "command 4", "start", "command 4", "end", "command 4", "continue",
               "command 4", "end", "command 4", "continue", "command 4", "stop", "command 4" }
        << step("command 4") + step("start") + started + TrainingStarted + step("command 4")
            + step("end") + TrainingOver + step("command 4") + step("continue")
            + QualifyingStarted + step("command 4") + step("end") + QualifyingOver
            + step("command 4") + step("continue") + RaceGo + step("command 4") + step("stop")
            + RaceAborted + step("command 4");
    // Commands and a stop while idle do nothing; repeat while the race runs leaves it running
    // until the stop aborts it.
    QTest::newRow("commands while idle or running, and a stop while idle")
        << 0 << 0 << QStringList { "stop", "continue", "repeat", "abort", "start", "repeat", "stop" }
        << step("stop") + step("continue") + step("repeat") + step("abort") + step("start")
            + started + RaceGo + step("repeat") + step("stop") + RaceAborted;
}

// Every row must end with no race running, however its script ends.
void TestRaceStateMachine::phases()
{
    QFETCH(int, trainingType);
    QFETCH(int, qualifyingType);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    // Two lanes, hence the two statuses in each RaceStarted, RaceStopped and RaceCancelled line.
    CRaceLogicHarness harness(
        CRaceLogicHarness::raceway(2, CRaceLogicHarness::NoFeatures),
        phaseSettings(trainingType, qualifyingType));
    CRaceLogicRecorder recorder(harness);
    for (const QString &name : qAsConst(steps)) {
        recorder.note(QStringLiteral("> ") + name);
        run(harness, name);
    }
    QCOMPARE(recorder.take(), expected);
    QVERIFY(!harness.logic().isRaceRunning());
}

// Each entry point announces the start with its own signal and then runs the same race; only the
// tournament heat adds a line at the end.
void TestRaceStateMachine::startEntryPoints_data()
{
    QTest::addColumn<StartEntryPoint>("start");
    QTest::addColumn<QStringList>("expected");

    using Start = StartEntryPoint;
    QTest::newRow("quick race")
        << Start([](CRaceLogic &logic, CRace *race) { logic.vStartQuickRace(race); })
        << QStringList { "RaceStarted 1,1" } + RaceGo + RaceCompleted;
    QTest::newRow("recorded race")
        << Start([](CRaceLogic &logic, CRace *race) {
               logic.vStartRecordedRace(race, QStringLiteral("Clubrennen"));
           })
        << QStringList { "RecordedRaceStarted 1,1" } + RaceGo + RaceCompleted;
    QStringList tournamentEnd = RaceCompleted;
    // Inserting at size() - 1 puts tournamentRaceFinished just before the final RaceStopped line.
    tournamentEnd.insert(tournamentEnd.size() - 1, QStringLiteral("tournamentRaceFinished 6,6"));
    QTest::newRow("tournament heat")
        << Start([](CRaceLogic &logic, CRace *race) { logic.startTournamentRace(race); })
        << QStringList { "tournamentRaceStarted 1,1" } + RaceGo + tournamentEnd;
}

void TestRaceStateMachine::startEntryPoints()
{
    QFETCH(StartEntryPoint, start);
    QFETCH(QStringList, expected);

    CRaceLogicHarness harness(CRaceLogicHarness::raceway(2, CRaceLogicHarness::NoFeatures));
    CRaceLogicRecorder recorder(harness);
    start(harness.logic(), &harness.race());
    QVERIFY(harness.logic().isRaceRunning());
    // Every entry point has to set the race's start time and date.
    QVERIFY(harness.race().getRaceStartTimeAndDate().isValid());
    // The flying start's go finds every lane waiting and sets it starting.
    for (int lane = 0; lane < 2; ++lane)
        QCOMPARE(harness.race().getRaceMember(lane).getStatus(), int(CRaceMember::Starting));
    // Ending through the slot yields each entry point's full end log.
    QVERIFY(harness.invoke("endConditionIsMet"));
    QCOMPARE(recorder.take(), expected);
    QVERIFY(!harness.logic().isRaceRunning());
}

// A timed start with a 10 second delay leaves a countdown running in a QTimer child of the
// CRaceStartTimer found under the logic.
void TestRaceStateMachine::stopDuringTimedCountdown()
{
    CRaceSettings settings;
    settings.setStartType(CRaceSettings::TimedStart);
    settings.setStartDelay(QTime(0, 0, 10));
    CRaceLogicHarness harness(CRaceLogicHarness::raceway(2, CRaceLogicHarness::NoFeatures), settings);
    CRaceLogicRecorder recorder(harness);

    harness.logic().vStartQuickRace(&harness.race());
    auto *start = harness.logic().findChild<CRaceStartTimer *>();
    QVERIFY(start);
    QTimer *countdown = start->findChild<QTimer *>();
    QVERIFY(countdown->isActive());
    // The log stops at lights 7: no lights 9 while the countdown is active.
    QCOMPARE(recorder.take(),
        (QStringList { "RaceStarted 1,1", "time 00:00:00.000", "info ", "lights 7" }));

    // The race phase is already running while the lights count down: a stop aborts it.
    harness.logic().vStop();
    QCOMPARE(recorder.take(), RaceAborted);
    // The stop ends both the countdown and the start timer.
    QVERIFY(!countdown->isActive());
    QVERIFY(!start->isStarted());
}

// Format 3 differs from the default here, so the first comparison shows that a change during a
// race is dropped and the second that it is taken once the race is stopped.
void TestRaceStateMachine::programSettingsChangeOnlyBetweenRaces()
{
    CRaceLogicHarness harness(CRaceLogicHarness::raceway(1, CRaceLogicHarness::NoFeatures));
    CRaceLogic &logic = harness.logic();
    CProgramSettings changed;
    changed.setStorageCsvTimeFormat(3);
    logic.vStartQuickRace(&harness.race());
    logic.setProgramSettings(changed);
    QCOMPARE(logic.getProgramSettings().getStorageCsvTimeFormat(),
        CProgramSettings().getStorageCsvTimeFormat());
    logic.vStop();
    logic.setProgramSettings(changed);
    QCOMPARE(logic.getProgramSettings().getStorageCsvTimeFormat(), 3);
}

void TestRaceStateMachine::englishTexts()
{
    // The expected texts are English, so the test fails early if they could not be loaded.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    CRaceLogicHarness harness(
        CRaceLogicHarness::raceway(1, CRaceLogicHarness::NoFeatures), phaseSettings(1, 1));
    // Records every info text, including the empty one each phase start sends.
    QSignalSpy texts(&harness.logic(), &CRaceLogic::raceInfoText);
    // Two meetings with training and qualifying: the first is stopped during its race, the second
    // runs to its end.
    for (const char *name : { "start", "end", "continue", "end", "continue", "stop", "start",
             "end", "continue", "end", "continue", "end" })
        run(harness, QLatin1String(name));
    QStringList shown;
    for (const QList<QVariant> &text : qAsConst(texts)) {
        // Skipping empty texts leaves only the phase-end and race-end texts, in order.
        if (!text.at(0).toString().isEmpty())
            shown << text.at(0).toString();
    }
    // The last line is the winning condition's own text.
    QCOMPARE(shown.mid(0, shown.size() - 1),
        (QStringList { "Training ended", "Qualifying ended", "Race was aborted",
            "Race is finished", "Training ended", "Qualifying ended", "Race is completed" }));
}

void TestRaceStateMachine::nextPhaseStartsWithoutPenaltiesOrResults_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("race after training") << "continue" << RaceGo;
    QTest::newRow("training repeated") << "repeat" << TrainingStarted;
}

// Fills each lane during the training with what a finished phase leaves, then checks that continue
// and repeat both start their phase on cleared lanes.
void TestRaceStateMachine::nextPhaseStartsWithoutPenaltiesOrResults()
{
    QFETCH(QString, command);
    QFETCH(QStringList, expected);

    CRaceLogicHarness harness(
        CRaceLogicHarness::raceway(2, CRaceLogicHarness::NoFeatures), phaseSettings(2, 0));
    CRaceLogicRecorder recorder(harness);
    run(harness, "start");
    // What the training left on the lanes: an early start's penalty lap, a ranking and the
    // race time of a last lap.
    for (int lane = 0; lane < 2; ++lane) {
        CRaceMember *member = harness.race().getRaceMemberObject(lane);
        member->addLapPenalty(1);
        CRaceMemberResult result;
        result.setPosition(lane + 1);
        result.setLapsDriven(3);
        result.setWinningCondition(2);
        member->setResult(result);
        member->setRaceTimeOfLastLap(15300);
    }
    run(harness, "end");
    // Drops the log up to the training end, so the comparison covers only the command's own
    // signals.
    recorder.take();

    run(harness, command);
    QCOMPARE(recorder.take(), expected);
    for (int lane = 0; lane < 2; ++lane) {
        const CRaceMember member = harness.race().getRaceMember(lane);
        QCOMPARE(member.getLapCount(), 0);
        // -1 is what the cleared lanes report, against positions 1 and 2 set above.
        QCOMPARE(member.getPosition(), -1);
        QCOMPARE(member.getResult().toJson(), CRaceMemberResult().toJson());
        // The 15300 of the training's last lap must not carry over.
        QCOMPARE(member.getRaceTimeOfLastLap(), 0u);
    }
}

void TestRaceStateMachine::nextRaceStartedFromTheEndSignal_data()
{
    // A training type of 0 gives a race-only meeting ending on RaceStopped; 2 gives a training
    // that is aborted after its end.
    QTest::addColumn<int>("trainingType");
    QTest::addColumn<QStringList>("expected");

    // The end condition announces the end from inside its own check, the receiver of the
    // final signal starts the next meeting at once, and that meeting replaces the very
    // condition whose check is still under way.
    QTest::newRow("race completed, next race from RaceStopped")
        << 0
        << RaceCompleted + QStringList { "RaceStarted 6,6" } + RaceGo;
    // The training's zero laps end it at the first check; the abort sent in answer to its progress
    // event cancels the meeting, and RaceCancelled starts one that begins with training again. The
    // new RaceStarted carries 6,6, the statuses the stopped meeting left.
    QTest::newRow("training aborted from the phase-end message, next race from RaceCancelled")
        << 2 << TrainingOver + MeetingStopped + QStringList { "RaceStarted 6,6" } + TrainingStarted;
}

void TestRaceStateMachine::nextRaceStartedFromTheEndSignal()
{
    QFETCH(int, trainingType);
    QFETCH(QStringList, expected);

    // With zero laps everywhere and an end by laps, the first checkAfterLap already meets the end
    // condition.
    CRaceSettings settings = phaseSettings(trainingType, 0);
    settings.setTrainingNumberOfLaps(0);
    settings.setEndType(CRaceSettings::EndByLaps);
    settings.setNumberOfLaps(0);
    settings.setAllMaxRounds(true);
    CRaceLogicHarness harness(CRaceLogicHarness::raceway(2, CRaceLogicHarness::NoFeatures), settings);
    CRaceLogic &logic = harness.logic();
    CRaceLogicRecorder recorder(harness);
    // The flag lets the handler start only one follow-on meeting, whichever end signal comes
    // first.
    bool nextStarted = false;
    const auto startNext = [&] {
        if (nextStarted)
            return;
        nextStarted = true;
        logic.vStartQuickRace(&harness.race());
    };
    connect(&logic, &CRaceLogic::RaceStopped, startNext);
    connect(&logic, &CRaceLogic::RaceCancelled, startNext);
    // Every phase-end event is answered at once with command 3, abort, from inside the emitting
    // call.
    connect(&logic, &CRaceLogic::emitRaceManagementEvent,
        [&] { logic.handleRaceManagementCommand(CRaceManagementCommand(3)); });

    logic.vStartQuickRace(&harness.race());
    // Releases objects retired during setup, so the count below sees only the live end condition.
    CRaceLogicHarness::releaseRetired();
    const QList<CEndCondition *> conditions = logic.findChildren<CEndCondition *>();
    QCOMPARE(conditions.size(), 1);
    recorder.take();
    // Calling the check directly runs the whole chain from end to new start inside it, replacing
    // this very condition while its check is under way.
    conditions.first()->checkAfterLap();
    QCOMPARE(recorder.take(), expected);
    QVERIFY(nextStarted);
    QVERIFY(logic.isRaceRunning());

    // The replaced conditions are gone once the event loop had its turn; the new ones stay.
    CRaceLogicHarness::releaseRetired();
    // One of each per meeting, and one member logic for each of the two lanes.
    QCOMPARE(logic.findChildren<CEndCondition *>().size(), 1);
    QCOMPARE(logic.findChildren<CRaceStart *>().size(), 1);
    QCOMPARE(logic.findChildren<CWinningCondition *>().size(), 1);
    QCOMPARE(logic.findChildren<CRaceMemberLogic *>().size(), 2);
}

TEMPOVIK_TEST(TestRaceStateMachine)
#include "tst_racelogic.moc"
