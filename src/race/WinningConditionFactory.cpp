/*
 * Builds the winning condition for each phase from the race settings and hands it the lanes before
 * returning it to the caller, who owns it. The race maps the settings' condition code to one
 * concrete class. The training and the qualifying ignore the settings: the training always gets a
 * condition without a winner, and the qualifying always gets the fastest-lap variant.
 */
#include "WinningConditionFactory.h"

#include "CRaceSettings.h"
#include "CWinningConditionAverageClosestToTargetTime.h"
#include "CWinningConditionClosestToTargetTime.h"
#include "CWinningConditionFastestLap.h"
#include "CWinningConditionLowestAvgTime.h"
#include "CWinningConditionMostConstantTimes.h"
#include "CWinningConditionNone.h"
#include "CWinningConditionNumOfLaps.h"

namespace {

// End type of a race that ends at a lap limit.
constexpr int LapLimitEnd = 2;

CWinningCondition *raceCondition(const CRaceSettings &settings)
{
    switch (settings.getWinningCondition()) {
    case CWinningCondition::CodeMostLaps:
        // Any end type other than the lap limit passes -1, which the condition reads as having no
        // lap limit.
        return new CWinningConditionNumOfLaps(
            settings.getEndType() == LapLimitEnd ? settings.getNumberOfLaps() : -1);
    case CWinningCondition::CodeFastestLap:
        return new CWinningConditionFastestLap;
    case CWinningCondition::CodeLowestAverage:
        return new CWinningConditionLowestAvgTime;
    case CWinningCondition::CodeLapClosestToTarget:
        return new CWinningConditionClosestToTargetTime(settings.getWinningTargetTime());
    case CWinningCondition::CodeAverageClosestToTarget:
        return new CWinningConditionAverageClosestToTargetTime(settings.getWinningTargetTime());
    case CWinningCondition::CodeMostConstant:
        // The target-time setting only changes the most-constant condition. The two
        // closest-to-target conditions always read the target time.
        if (settings.getUseTargetTime()) {
            return new CWinningConditionMostConstantTimesWithTarget(
                settings.getNumOfWorstLapsToIgnore(), settings.getWinningTargetTime());
        }
        return new CWinningConditionMostConstantTimes(settings.getNumOfWorstLapsToIgnore());
    // An unknown code falls back to a condition without a winner, so no branch returns null.
    default:
        return new CWinningConditionNone;
    }
}

CWinningCondition *withLanes(
    CWinningCondition *condition, CWinningCondition::RaceMemberLogics *lanes)
{
    // The lanes are set before the condition is returned, so the caller receives it ready to use.
    // The lanes may be null when only the description is wanted.
    condition->setRaceMemberLogics(lanes);
    return condition;
}

} // namespace

CWinningCondition *createWinningCondition(
    const CRaceSettings &settings, CWinningCondition::RaceMemberLogics *lanes)
{
    return withLanes(raceCondition(settings), lanes);
}

CWinningCondition *createTrainingWinningCondition(
    const CRaceSettings &, CWinningCondition::RaceMemberLogics *lanes)
{
    return withLanes(new CTrainingWinningConditionNone, lanes);
}

CWinningCondition *createQualifyingWinningCondition(
    const CRaceSettings &, CWinningCondition::RaceMemberLogics *lanes)
{
    return withLanes(new CQualifyingWinningConditionFastestLap, lanes);
}
