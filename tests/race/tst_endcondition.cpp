/*
 * Tests end conditions built from race, training and qualifying settings: that each factory picks
 * the expected class and description, and that lap and time limits emit the final-lap and end
 * signals at the right moments. Before each test, init gives three lanes, each tied to its own
 * race member; setLapCounts moves those members to the counts a check lists. runChecks starts a
 * condition, calls checkAfterLap once per check and compares cumulative signal counts. Time limits
 * read an injected clock that returns m_now, so tests advance time by hand and trigger the expiry
 * by invoking the timer slot by name instead of waiting.
 */
#include "CEndCondition.h"
#include "CEndConditionTimeLimit.h"
#include "CLap.h"
#include "CRaceMember.h"
#include "CRaceMemberLogic.h"
#include "CRaceSettings.h"
#include "TestRegistry.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Every lap-count list in the checks has one entry per lane, so lists of three match the lanes
// that init creates.
constexpr int NumberOfLanes = 3;

// The lap counts of all lanes before a check, and how often each signal has been given
// once the check is done.
struct Check
{
    QList<int> lapCounts;
    // Counts are cumulative: the spies in runChecks live across all checks of one call, so a 1
    // here stays 1 in every later check unless the signal comes again.
    int preFinishes;
    int ends;
};
using Checks = QVector<Check>;

enum class Phase
{
    Training,
    Qualifying,
};

// A race that ends by laps; allLanes and letLapBeFinished go straight to the settings, and their
// effect is traced in the raceLapLimit rows.
CRaceSettings lapLimitSettings(int laps, bool allLanes, bool letLapBeFinished)
{
    CRaceSettings settings;
    settings.setEndType(CRaceSettings::EndByLaps);
    settings.setNumberOfLaps(laps);
    settings.setAllMaxRounds(allLanes);
    settings.setAllowLapToBeFinished(letLapBeFinished);
    return settings;
}

// Only the fields of the given phase are set, so the other phase keeps its default settings.
CRaceSettings phaseSettings(Phase phase, int type, const QTime &time, int laps)
{
    CRaceSettings settings;
    if (phase == Phase::Training) {
        settings.setTrainingType(type);
        settings.setTrainingTime(time);
        settings.setTrainingNumberOfLaps(laps);
    } else {
        settings.setQualifyingType(type);
        settings.setQualifyingTime(time);
        settings.setQualifyingNumberOfLaps(laps);
    }
    return settings;
}

using EndConditionFactory = std::function<CEndCondition *(QList<CRaceMemberLogic *> *)>;

// The settings are captured by value, so one factory can be called again after the caller's
// settings object has changed, as factories_data does while it reuses one settings object.
EndConditionFactory raceFactory(const CRaceSettings &settings)
{
    return [settings](
               QList<CRaceMemberLogic *> *lanes) { return createEndCondition(settings, lanes); };
}

EndConditionFactory phaseFactory(Phase phase, const CRaceSettings &settings)
{
    return [phase, settings](QList<CRaceMemberLogic *> *lanes) {
        return phase == Phase::Training ? createTrainingEndCondition(settings, lanes)
                                        : createQualifyingEndCondition(settings, lanes);
    };
}

} // namespace

// Lets QTest data columns and QFETCH carry these types.
Q_DECLARE_METATYPE(EndConditionFactory)
Q_DECLARE_METATYPE(Checks)
Q_DECLARE_METATYPE(Phase)

class TestEndCondition : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void factories_data();
    void factories();
    void raceLapLimit_data();
    void raceLapLimit();
    void raceLapLimitRecordsAgainAfterStart();
    void lapLimitsWithoutLanes_data();
    void lapLimitsWithoutLanes();
    void phaseLapLimits_data();
    void phaseLapLimits();
    void raceTimeLimitPauseCountsWholeSeconds();
    void raceTimeLimitWithoutFinalLap();
    void raceTimeLimitFinalLap();
    void raceTimeLimitFromSettings_data();
    void raceTimeLimitFromSettings();
    void phaseTimeLimits_data();
    void phaseTimeLimits();

private:
    void setLapCounts(const QList<int> &counts);
    void runChecks(CEndCondition *condition, const Checks &checks);
    // The clock returns m_now, read in milliseconds by the time limits: two minutes become a
    // 120000 interval.
    MonotonicClock testClock()
    {
        return [this] { return m_now; };
    }

    QList<CRaceMember *> m_members;
    QList<CRaceMemberLogic *> m_lanes;
    qint64 m_now = 1000000;
};

void TestEndCondition::init()
{
    for (int lane = 0; lane < NumberOfLanes; ++lane) {
        m_members.append(new CRaceMember);
        m_lanes.append(new CRaceMemberLogic(CTrack(), lane));
        m_lanes.last()->setRaceMember(m_members.last());
    }
}

// Lane logics are deleted before the members that init tied them to.
void TestEndCondition::cleanup()
{
    qDeleteAll(m_lanes);
    m_lanes.clear();
    qDeleteAll(m_members);
    m_members.clear();
}

// More laps are driven laps, fewer are penalty laps.
void TestEndCondition::setLapCounts(const QList<int> &counts)
{
    for (int lane = 0; lane < counts.size(); ++lane) {
        CRaceMember *member = m_members.at(lane);
        while (member->getLapCount() < counts.at(lane))
            member->addLap(CLap(), 0);
        // After the loop the count is at least the target, so the penalty is never negative. With
        // 10 laps and a target of 7 the penalty is 3; with 8 laps and a target of 10, two laps are
        // added and the penalty is 0.
        member->addLapPenalty(member->getLapCount() - counts.at(lane));
    }
}

void TestEndCondition::runChecks(CEndCondition *condition, const Checks &checks)
{
    // The spies are attached before start, so signals emitted by start itself are counted too.
    QSignalSpy preFinishes(condition, &CEndCondition::endConditionPreFinish);
    QSignalSpy ends(condition, &CEndCondition::endConditionReached);
    condition->start();
    for (const Check &check : checks) {
        setLapCounts(check.lapCounts);
        condition->checkAfterLap();
        // For example, "after the check at 10,8,9", so a failure names the check that failed.
        const QString where
            = QStringLiteral("after the check at %1")
                  .arg(QVariant::fromValue(check.lapCounts).toStringList().join(QLatin1Char(',')));
        QVERIFY2(preFinishes.count() == check.preFinishes,
            qPrintable(
                where + QStringLiteral(": final laps ") + QString::number(preFinishes.count())));
        QVERIFY2(ends.count() == check.ends,
            qPrintable(where + QStringLiteral(": ends ") + QString::number(ends.count())));
    }
}

void TestEndCondition::factories_data()
{
    QTest::addColumn<EndConditionFactory>("factory");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("description");

    CRaceSettings settings;
    settings.setEndType(CRaceSettings::NoEnd);
    QTest::newRow("race without end") << raceFactory(settings) << "CEndConditionNone"
                                      << "Keine Endebedingung";
    // 9 is not a known end type; like NoEnd, it falls back to the condition without an end.
    settings.setEndType(9);
    QTest::newRow("race, unknown end type") << raceFactory(settings) << "CEndConditionNone"
                                            << "Keine Endebedingung";
    settings.setEndType(CRaceSettings::EndByTime);
    // The milliseconds are dropped: 1 h 0 min 30 s gives 3600 + 30 = 3630 seconds, not 3631.
    settings.setEndTime(QTime(1, 0, 30, 999));
    QTest::newRow("race time limit") << raceFactory(settings) << "CEndConditionTimeLimit"
                                     << "Ende nach 3630 Sekunden";
    settings.setEndTime(QTime(0, 0, 1));
    QTest::newRow("race time limit of a second")
        << raceFactory(settings) << "CEndConditionTimeLimit"
        << "Ende nach 1 Sekunde";
    QTest::newRow("race lap limit")
        << raceFactory(lapLimitSettings(25, false, true)) << "CEndConditionLapLimit"
        << "Ende nach 25 Runden";
    QTest::newRow("race lap limit of a lap")
        << raceFactory(lapLimitSettings(1, false, true)) << "CEndConditionLapLimit"
        << "Ende nach 1 Runde";
    QTest::newRow("race lap limit on all lanes")
        << raceFactory(lapLimitSettings(25, true, false)) << "CEndConditionLapLimit"
        << "Ende nach 25 Runden auf allen Spuren";

    // Phase type 0 gives no training, 1 a time limit and 2 a lap limit; the rows expect the same
    // mapping for qualifying, where 3 gives none.
    QTest::newRow("no training") << phaseFactory(
        Phase::Training, phaseSettings(Phase::Training, 0, QTime(0, 1), 5))
                                 << "CTrainingEndConditionNone"
                                 << "Kein Training";
    QTest::newRow("training time limit")
        << phaseFactory(Phase::Training, phaseSettings(Phase::Training, 1, QTime(0, 1, 5), 5))
        << "CTrainingEndConditionTimeLimit"
        << "Training endet nach 65 Sekunden";
    // Training is not given allMaxRounds here, yet its description still names all lanes.
    QTest::newRow("training lap limit")
        << phaseFactory(Phase::Training, phaseSettings(Phase::Training, 2, QTime(0, 1), 7))
        << "CTrainingEndConditionLapLimit"
        << "Training endet nach 7 Runden auf allen Spuren";
    QTest::newRow("training lap limit of a lap")
        << phaseFactory(Phase::Training, phaseSettings(Phase::Training, 2, QTime(0, 1), 1))
        << "CTrainingEndConditionLapLimit"
        << "Training endet nach 1 Runde auf allen Spuren";
    QTest::newRow("no qualifying")
        << phaseFactory(Phase::Qualifying, phaseSettings(Phase::Qualifying, 3, QTime(0, 1), 5))
        << "CQualifyingEndConditionNone"
        << "Kein Qualifying";
    QTest::newRow("qualifying time limit")
        << phaseFactory(Phase::Qualifying, phaseSettings(Phase::Qualifying, 1, QTime(0, 2), 5))
        << "CQualifyingEndConditionTimeLimit"
        << "Qualifying endet nach 120 Sekunden";
    QTest::newRow("qualifying time limit of a second")
        << phaseFactory(Phase::Qualifying, phaseSettings(Phase::Qualifying, 1, QTime(0, 0, 1), 5))
        << "CQualifyingEndConditionTimeLimit"
        << "Qualifying endet nach 1 Sekunde";
    QTest::newRow("qualifying lap limit")
        << phaseFactory(Phase::Qualifying, phaseSettings(Phase::Qualifying, 2, QTime(0, 1), 3))
        << "CQualifyingEndConditionLapLimit"
        << "Qualifying endet nach 3 Runden auf allen Spuren";
}

void TestEndCondition::factories()
{
    QFETCH(EndConditionFactory, factory);
    QFETCH(QString, className);
    QFETCH(QString, description);

    // The result sheet asks for descriptions without any lanes.
    std::unique_ptr<CEndCondition> condition(factory(nullptr));
    // The class name shows which condition was built, since the factories return the common base
    // type.
    QCOMPARE(condition->metaObject()->className(), className);
    QCOMPARE(condition->description(), description);
}

void TestEndCondition::raceLapLimit_data()
{
    QTest::addColumn<bool>("allLanes");
    QTest::addColumn<bool>("letLapBeFinished");
    QTest::addColumn<Checks>("checks");

    // Without a final lap, the first lane to reach 10 ends the race on that check, with no
    // pre-finish.
    QTest::newRow("the first lane ends the race")
        << false << false << Checks { { { 9, 8, 9 }, 0, 0 }, { { 10, 8, 9 }, 0, 1 } };
    // Once lane 0 reaches 10, every other lane must change once more. Lane 1 changes at 11,9,9,
    // and the end comes at 12,9,10 when lane 2 changes; lane 0's later laps do not matter.
    QTest::newRow("every lane finishes its lap")
        << false << true
        << Checks { { { 9, 8, 9 }, 0, 0 }, { { 10, 8, 9 }, 1, 0 }, { { 11, 9, 9 }, 1, 0 },
               { { 12, 9, 9 }, 1, 0 }, { { 12, 9, 10 }, 1, 1 } };
    // Lane 0 counts as done at the check where it reached the limit: the end comes once lanes 1
    // and 2 have each changed, with lane 0 still at 10.
    QTest::newRow("a lane reaching the limit in its final lap is done")
        << false << true
        << Checks { { { 10, 8, 9 }, 1, 0 }, { { 10, 9, 9 }, 1, 0 }, { { 10, 9, 10 }, 1, 1 } };
    // Lanes 1 and 2 lose a lap here, and each loss counts as finishing the final lap just as a
    // gain does.
    QTest::newRow("a penalty lap is a change as well")
        << false << true
        << Checks { { { 10, 8, 9 }, 1, 0 }, { { 10, 7, 9 }, 1, 0 }, { { 10, 7, 8 }, 1, 1 } };
    // With all lanes, lanes above the limit wait until the last lane reaches 10 at 12,10,10.
    QTest::newRow("all lanes must reach the limit")
        << true << false
        << Checks { { { 10, 8, 9 }, 0, 0 }, { { 12, 10, 9 }, 0, 0 }, { { 12, 10, 10 }, 0, 1 } };
    // Requiring all lanes overrides letting the lap be finished: no pre-finish, and the race ends
    // when every lane is at 10.
    QTest::newRow("on all lanes there is no final lap")
        << true << true
        << Checks { { { 10, 8, 9 }, 0, 0 }, { { 11, 9, 10 }, 0, 0 }, { { 11, 10, 10 }, 0, 1 } };
}

void TestEndCondition::raceLapLimit()
{
    QFETCH(bool, allLanes);
    QFETCH(bool, letLapBeFinished);
    QFETCH(Checks, checks);

    std::unique_ptr<CEndCondition> condition(
        createEndCondition(lapLimitSettings(10, allLanes, letLapBeFinished), &m_lanes));
    runChecks(condition.get(), checks);
}

void TestEndCondition::raceLapLimitRecordsAgainAfterStart()
{
    std::unique_ptr<CEndCondition> condition(
        createEndCondition(lapLimitSettings(10, false, true), &m_lanes));
    // After this call one pre-finish has been recorded.
    runChecks(condition.get(), { { { 10, 8, 9 }, 1, 0 } });
    // The next phase starts with lower counts; its first lane at the limit announces again.
    m_members.at(0)->addLapPenalty(5);
    // New spies start from zero and start is called again; lane 1 reaching 10 gives a fresh
    // pre-finish, so start clears whatever recorded the first one.
    runChecks(condition.get(), { { { 5, 8, 9 }, 0, 0 }, { { 5, 10, 9 }, 1, 0 } });
}

void TestEndCondition::lapLimitsWithoutLanes_data()
{
    QTest::addColumn<EndConditionFactory>("factory");
    QTest::addColumn<int>("ends");

    // With no lanes, a race that ends on its first lane never ends, while the limits on all lanes
    // end at the first check, as no lane is left below the limit.
    QTest::newRow("race, first lane") << raceFactory(lapLimitSettings(10, false, true)) << 0;
    QTest::newRow("race, all lanes") << raceFactory(lapLimitSettings(10, true, false)) << 1;
    QTest::newRow("training") << phaseFactory(
        Phase::Training, phaseSettings(Phase::Training, 2, QTime(), 5))
                              << 1;
    QTest::newRow("qualifying") << phaseFactory(
        Phase::Qualifying, phaseSettings(Phase::Qualifying, 2, QTime(), 5))
                                << 1;
}

void TestEndCondition::lapLimitsWithoutLanes()
{
    QFETCH(EndConditionFactory, factory);
    QFETCH(int, ends);

    QList<CRaceMemberLogic *> noLanes;
    std::unique_ptr<CEndCondition> withEmptyList(factory(&noLanes));
    // An empty count list leaves setLapCounts with nothing to change, so only the lane list given
    // to the factory matters.
    runChecks(withEmptyList.get(), { { {}, 0, ends } });
    std::unique_ptr<CEndCondition> withoutList(factory(nullptr));
    runChecks(withoutList.get(), { { {}, 0, ends } });
}

void TestEndCondition::phaseLapLimits_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::newRow("training") << Phase::Training;
    QTest::newRow("qualifying") << Phase::Qualifying;
}

void TestEndCondition::phaseLapLimits()
{
    QFETCH(Phase, phase);

    // The phase limit of 5 must hold on every lane: 6,4,8 does not end it, 6,5,8 does, and no
    // final lap is announced.
    std::unique_ptr<CEndCondition> condition(phaseFactory(
        phase, phaseSettings(phase, CRaceSettings::PhaseByLaps, QTime(), 5))(&m_lanes));
    runChecks(
        condition.get(), { { { 5, 4, 7 }, 0, 0 }, { { 6, 4, 8 }, 0, 0 }, { { 6, 5, 8 }, 0, 1 } });
}

void TestEndCondition::raceTimeLimitPauseCountsWholeSeconds()
{
    CEndConditionTimeLimit condition(QTime(0, 2, 0), false, testClock());
    condition.setRaceMemberLogics(&m_lanes);
    QTimer *timer = condition.findChild<QTimer *>();

    condition.start();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 120000);
    // After 30.7 s only 30 whole seconds count as used: 120 − 30 = 90 seconds remain, not 89.3.
    m_now += 30700;
    condition.pause();
    QVERIFY(!timer->isActive());
    QCOMPARE(condition.description(), QStringLiteral("Ende nach 90 Sekunden"));

    // A second pause while paused takes nothing more.
    m_now += 5000;
    condition.pause();
    condition.resume();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 90000);

    // 89.999 s counts as 89 s, leaving 1 s of the 90, so the restarted timer runs 1000 ms.
    m_now += 89999;
    condition.pause();
    condition.resume();
    QCOMPARE(timer->interval(), 1000);
    // Five more seconds against one left would leave −4; the remainder shown is 0.
    m_now += 5000;
    condition.pause();
    QCOMPARE(condition.description(), QStringLiteral("Ende nach 0 Sekunden"));
}

void TestEndCondition::raceTimeLimitWithoutFinalLap()
{
    CEndConditionTimeLimit condition(QTime(0, 1, 0), false, testClock());
    condition.setRaceMemberLogics(&m_lanes);
    QSignalSpy preFinishes(&condition, &CEndCondition::endConditionPreFinish);
    QSignalSpy ends(&condition, &CEndCondition::endConditionReached);

    condition.start();
    // Laps alone never end a time limit.
    condition.checkAfterLap();
    QCOMPARE(ends.count(), 0);
    // Invoking the slot by name stands for the timer expiring, without waiting the minute.
    QVERIFY(QMetaObject::invokeMethod(&condition, "endTimerEventOccured"));
    QCOMPARE(ends.count(), 1);
    QCOMPARE(preFinishes.count(), 0);
    QVERIFY(!condition.findChild<QTimer *>()->isActive());
}

void TestEndCondition::raceTimeLimitFinalLap()
{
    CEndConditionTimeLimit condition(QTime(0, 1, 0), true, testClock());
    condition.setRaceMemberLogics(&m_lanes);
    QTimer *timer = condition.findChild<QTimer *>();
    QSignalSpy preFinishes(&condition, &CEndCondition::endConditionPreFinish);
    QSignalSpy ends(&condition, &CEndCondition::endConditionReached);

    // Lane 0 is ahead before the time runs out; the final lap then runs until each lane has
    // changed once more.
    setLapCounts({ 3, 2, 2 });
    condition.start();
    // With the final lap allowed, expiry gives a pre-finish and stops the timer instead of ending
    // the race.
    QVERIFY(QMetaObject::invokeMethod(&condition, "endTimerEventOccured"));
    QCOMPARE(preFinishes.count(), 1);
    QCOMPARE(ends.count(), 0);
    QVERIFY(!timer->isActive());

    // Lane 0 finishes its final lap; lanes 1 and 2 still have theirs to run.
    setLapCounts({ 4, 2, 2 });
    condition.checkAfterLap();
    // The final lap is run without a clock, also after a chaos phase.
    condition.pause();
    condition.resume();
    QVERIFY(!timer->isActive());
    setLapCounts({ 4, 3, 2 });
    condition.checkAfterLap();
    QCOMPARE(ends.count(), 0);
    // Lane 2 was the last lane without a change since the pre-finish; its lap ends the race.
    setLapCounts({ 4, 3, 3 });
    condition.checkAfterLap();
    QCOMPARE(ends.count(), 1);
    QCOMPARE(preFinishes.count(), 1);

    // A new start forgets the final lap.
    condition.start();
    condition.checkAfterLap();
    QCOMPARE(ends.count(), 1);
    QVERIFY(timer->isActive());
}

void TestEndCondition::raceTimeLimitFromSettings_data()
{
    QTest::addColumn<bool>("letLapBeFinished");
    QTest::newRow("the end of the time ends the race") << false;
    QTest::newRow("the end of the time announces the final lap") << true;
}

void TestEndCondition::raceTimeLimitFromSettings()
{
    QFETCH(bool, letLapBeFinished);

    CRaceSettings settings;
    settings.setEndType(CRaceSettings::EndByTime);
    settings.setEndTime(QTime(0, 1, 0));
    settings.setAllowLapToBeFinished(letLapBeFinished);
    std::unique_ptr<CEndCondition> condition(createEndCondition(settings, &m_lanes));
    QSignalSpy preFinishes(condition.get(), &CEndCondition::endConditionPreFinish);
    QSignalSpy ends(condition.get(), &CEndCondition::endConditionReached);

    setLapCounts({ 3, 2, 2 });
    condition->start();
    // The settings path converts the one-minute end time to the same 60000 ms interval as direct
    // construction.
    QCOMPARE(condition->findChild<QTimer *>()->interval(), 60000);
    QVERIFY(QMetaObject::invokeMethod(condition.get(), "endTimerEventOccured"));
    // letLapBeFinished decides which of the two signals expiry emits.
    QCOMPARE(preFinishes.count(), letLapBeFinished ? 1 : 0);
    QCOMPARE(ends.count(), letLapBeFinished ? 0 : 1);

    // The final lap is read from the race's own lanes.
    if (letLapBeFinished) {
        // Every lane has changed since 3,2,2, so the final lap is over.
        setLapCounts({ 4, 3, 3 });
        condition->checkAfterLap();
        QCOMPARE(ends.count(), 1);
    }
}

void TestEndCondition::phaseTimeLimits_data()
{
    QTest::addColumn<Phase>("phase");
    QTest::newRow("training") << Phase::Training;
    QTest::newRow("qualifying") << Phase::Qualifying;
}

void TestEndCondition::phaseTimeLimits()
{
    QFETCH(Phase, phase);

    std::unique_ptr<CEndCondition> condition;
    if (phase == Phase::Training)
        condition.reset(new CTrainingEndConditionTimeLimit(QTime(0, 1, 0), testClock()));
    else
        condition.reset(new CQualifyingEndConditionTimeLimit(QTime(0, 1, 0), testClock()));
    condition->setRaceMemberLogics(&m_lanes);
    QTimer *timer = condition->findChild<QTimer *>();
    QSignalSpy ends(condition.get(), &CEndCondition::endConditionReached);

    condition->start();
    QCOMPARE(timer->interval(), 60000);
    // 20.4 s counts as 20 whole seconds, so 40000 ms remain.
    m_now += 20400;
    condition->pause();
    QVERIFY(!timer->isActive());
    condition->resume();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 40000);

    // Laps never end a phase by time.
    setLapCounts({ 50, 50, 50 });
    condition->checkAfterLap();
    QCOMPARE(ends.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(condition.get(), "endTimerEventOccured"));
    QCOMPARE(ends.count(), 1);

    // Without a final lap, resuming always runs the time that is left.
    condition->stop();
    QVERIFY(!timer->isActive());
    condition->resume();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 40000);
}

TEMPOVIK_TEST(TestEndCondition)
#include "tst_endcondition.moc"
