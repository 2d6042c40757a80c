/*
 * Supplies the lane queries that every end condition shares, plus the three factories that pick a
 * condition for the race, training and qualifying from the race settings. The queries read each
 * lane's race member through the lane logic list the factory hands over. A lane whose logic has no
 * member counts zero laps and no participant. Each factory builds the chosen condition, gives it
 * the lane list and returns it without a parent, so the caller owns it.
 */
#include "CEndCondition.h"

#include "CEndConditionLapLimit.h"
#include "CEndConditionNone.h"
#include "CEndConditionTimeLimit.h"
#include "CRaceMember.h"
#include "CRaceMemberLogic.h"
#include "CRaceSettings.h"

#include <QDeadlineTimer>

MonotonicClock systemMonotonicClock()
{
    // Each call of the returned function reads the clock anew: QDeadlineTimer::current gives the
    // present moment as its deadline, in milliseconds.
    return [] { return QDeadlineTimer::current(Qt::PreciseTimer).deadline(); };
}

int CEndCondition::numberOfLanes() const
{
    // Without a lane list every loop over the lanes runs zero times, so allLanesReached is true
    // and lapCounts is empty.
    return m_lanes ? m_lanes->size() : 0;
}

int CEndCondition::lapCount(int lane) const
{
    const CRaceMember *member = m_lanes->at(lane)->raceMember();
    return member ? member->getLapCount() : 0;
}

QList<int> CEndCondition::lapCounts() const
{
    QList<int> counts;
    for (int lane = 0; lane < numberOfLanes(); ++lane)
        counts.append(lapCount(lane));
    return counts;
}

bool CEndCondition::hasParticipant(int lane) const
{
    const CRaceMember *member = m_lanes->at(lane)->raceMember();
    return member && !member->isEmptyLane();
}

// A guest who was not entered drives with the default driver and car: once the lane has
// counted a pass it is raced like any other. A race without any participant is driven with the
// default pair on every lane: nothing tells the driven lanes from the others then.
bool CEndCondition::isAwaited(int lane) const
{
    // A participant or a begun lap makes a lane awaited at once. Example: lanes 0 and 1 are
    // entered and lane 2 is empty and unused, so lane 2 is not awaited. If all three are empty,
    // the loop finds no participant and all three are awaited.
    if (hasParticipant(lane) || m_lanes->at(lane)->hasStartedALap())
        return true;
    for (int other = 0; other < numberOfLanes(); ++other) {
        if (hasParticipant(other))
            return false;
    }
    return true;
}

bool CEndCondition::allLanesReached(int lapLimit) const
{
    for (int lane = 0; lane < numberOfLanes(); ++lane) {
        // Example with limit 10: awaited counts 10 and 9 give false because of the 9, whatever an
        // unawaited third lane counts. Once the second lane reaches 10 the result is true.
        if (isAwaited(lane) && lapCount(lane) < lapLimit)
            return false;
    }
    return true;
}

namespace {

CEndCondition *withLanes(CEndCondition *condition, QList<CRaceMemberLogic *> *lanes)
{
    // Only the pointer is stored, so the lane list must outlive the condition.
    condition->setRaceMemberLogics(lanes);
    return condition;
}

} // namespace

CEndCondition *createEndCondition(
    const CRaceSettings &settings, QList<CRaceMemberLogic *> *lanes, const MonotonicClock &clock)
{
    // Any end type other than time or laps falls to CEndConditionNone. It keeps the base class's
    // empty checkAfterLap and so never signals an end.
    switch (settings.getEndType()) {
    case CRaceSettings::EndByTime:
        return withLanes(new CEndConditionTimeLimit(
                             settings.getEndTime(), settings.getAllowLapToBeFinished(), clock),
            lanes);
    case CRaceSettings::EndByLaps:
        return withLanes(new CEndConditionLapLimit(settings.getNumberOfLaps(),
                             settings.getAllMaxRounds(), settings.getAllowLapToBeFinished()),
            lanes);
    default:
        return withLanes(new CEndConditionNone, lanes);
    }
}

CEndCondition *createTrainingEndCondition(
    const CRaceSettings &settings, QList<CRaceMemberLogic *> *lanes, const MonotonicClock &clock)
{
    switch (settings.getTrainingType()) {
    case CRaceSettings::PhaseByTime:
        return withLanes(
            new CTrainingEndConditionTimeLimit(settings.getTrainingTime(), clock), lanes);
    case CRaceSettings::PhaseByLaps:
        return withLanes(
            new CTrainingEndConditionLapLimit(settings.getTrainingNumberOfLaps()), lanes);
    default:
        return withLanes(new CTrainingEndConditionNone, lanes);
    }
}

CEndCondition *createQualifyingEndCondition(
    const CRaceSettings &settings, QList<CRaceMemberLogic *> *lanes, const MonotonicClock &clock)
{
    switch (settings.getQualifyingType()) {
    case CRaceSettings::PhaseByTime:
        return withLanes(
            new CQualifyingEndConditionTimeLimit(settings.getQualifyingTime(), clock), lanes);
    case CRaceSettings::PhaseByLaps:
        return withLanes(
            new CQualifyingEndConditionLapLimit(settings.getQualifyingNumberOfLaps()), lanes);
    default:
        return withLanes(new CQualifyingEndConditionNone, lanes);
    }
}
