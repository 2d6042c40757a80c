/*
 * Implements the ranking shared by all winning conditions and the factories that pick one per
 * phase. A full ranking sorts the lanes' standings stably by insertion and writes every lane's
 * result. A changed-lane ranking, which evaluateChangedLanes sets up around evaluate, moves only
 * the changed lanes within the last ranking by neighbour swaps. It then rewrites just the places
 * that moved. bestLanes and markWinner serve update in choosing the winner, and the static helpers
 * format the texts.
 */
#include "CWinningCondition.h"

#include "CRaceMember.h"
#include "CRaceMemberLogic.h"
#include "CRaceMemberResult.h"
#include "CRaceSettings.h"
#include "CWinningConditionAverageClosestToTargetTime.h"
#include "CWinningConditionClosestToTargetTime.h"
#include "CWinningConditionFastestLap.h"
#include "CWinningConditionLowestAvgTime.h"
#include "CWinningConditionMostConstantTimes.h"
#include "CWinningConditionNone.h"
#include "CWinningConditionNumOfLaps.h"
#include "DurationText.h"
#include "TimeFormats.h"

#include <algorithm>

namespace {

CWinningCondition *raceCondition(const CRaceSettings &settings)
{
    switch (settings.getWinningCondition()) {
    case CWinningCondition::CodeMostLaps:
        return new CWinningConditionNumOfLaps(
            settings.getEndType() == CRaceSettings::EndByLaps ? settings.getNumberOfLaps() : -1);
    case CWinningCondition::CodeFastestLap:
        return new CWinningConditionFastestLap;
    case CWinningCondition::CodeLowestAverage:
        return new CWinningConditionLowestAvgTime;
    case CWinningCondition::CodeLapClosestToTarget:
        return new CWinningConditionClosestToTargetTime(settings.getWinningTargetTime());
    case CWinningCondition::CodeAverageClosestToTarget:
        return new CWinningConditionAverageClosestToTargetTime(settings.getWinningTargetTime());
    case CWinningCondition::CodeMostConstant:
        if (settings.getUseTargetTime()) {
            return new CWinningConditionMostConstantTimesWithTarget(
                settings.getNumOfWorstLapsToIgnore(), settings.getWinningTargetTime());
        }
        return new CWinningConditionMostConstantTimes(settings.getNumOfWorstLapsToIgnore());
    // Code 7 has no case of its own, since the target variant is reached through code 6 with the
    // target time in use. Code 7, code 0 and unknown codes all land here.
    default:
        return new CWinningConditionNone;
    }
}

CWinningCondition *withLanes(
    CWinningCondition *condition, CWinningCondition::RaceMemberLogics *lanes)
{
    condition->setRaceMemberLogics(lanes);
    return condition;
}

} // namespace

void CWinningCondition::evaluateChangedLanes(quint32 changedLanes)
{
    // AllLanes is restored after evaluate so that any later evaluate call ranks every lane again.
    lanesToRank = changedLanes;
    evaluate();
    lanesToRank = AllLanes;
}

// Equal lanes keep their lane order, so a tie ranks the same way after every lap; the lanes
// that take no part all compare equal and follow in lane order.
bool CWinningCondition::precedes(const Standing &a, const Standing &b)
{
    // Lanes that take part come before every lane that does not.
    if (a.takesPart != b.takesPart)
        return a.takesPart;
    // Two lanes that take no part compare equal, which leaves their order to the insertion.
    if (!a.takesPart)
        return false;
    // The first differing key decides: keys {120, -7, 0} precede {120, -5, 0} because -7 < -5.
    for (std::size_t key = 0; key < a.keys.size(); ++key) {
        if (a.keys[key] != b.keys[key])
            return a.keys[key] < b.keys[key];
    }
    // Equal keys precede neither way, so the insertion below keeps such lanes in their existing
    // order.
    return false;
}

void CWinningCondition::placeLanes(int code, RankedLanes &ranked, LapStatistics statistics) const
{
    // Inserting each lane after the ones it does not precede keeps that order; for the few
    // lanes of a race a search from the back costs less than halving the range.
    for (auto next = ranked.begin(); next != ranked.end(); ++next) {
        auto place = next;
        // The walk back stops at the first lane that next does not precede, so ties stay in the
        // order they were appended, which is lane order.
        while (place != ranked.begin() && precedes(next->standing, (place - 1)->standing))
            --place;
        // After the rotate, the lanes up to next are sorted, so the loop continues with the first
        // unsorted lane.
        std::rotate(place, next, next + 1);
    }
    // Places are counted from 1.
    for (int index = 0; index < ranked.size(); ++index)
        storeResult(code, ranked.at(index), index + 1, statistics);
}

void CWinningCondition::placeChangedLanes(
    int code, const RankedLanes &ranked, Places moved, LapStatistics statistics) const
{
    // An empty Places, with first at MaxLanes and last at -1, writes nothing; the size check cuts
    // a range that runs past the list after a removal.
    for (int index = moved.first; index <= moved.last && index < ranked.size(); ++index) {
        const RankedLane &entry = ranked.at(index);
        // A changed lane gets a full new result. A lane that was only shifted keeps its stored
        // result, and only its position is rewritten.
        if (lanesToRank & (1u << entry.lane)) {
            storeResult(code, entry, index + 1, statistics);
        } else {
            CRaceMember &member = laneMember(entry.lane);
            CRaceMemberResult result = member.getResult();
            result.setPosition(index + 1);
            member.setResult(result);
        }
    }
}

void CWinningCondition::storeResult(
    int code, const RankedLane &entry, int place, LapStatistics statistics) const
{
    CRaceMember &member = laneMember(entry.lane);
    // The result is built fresh, so when statistics are omitted the lap fields stay at their
    // defaults rather than keeping earlier values.
    CRaceMemberResult result;
    result.setWinningCondition(code);
    result.setPosition(place);
    // A lane placed only by lane order has nothing to show for the condition.
    result.setResult(entry.standing.takesPart ? entry.standing.resultValue : 0);
    if (statistics == LapStatistics::Written) {
        result.setLapsDriven(member.getLapCount());
        result.setTotalTimeDriven(qint32(member.getRaceTimeOfLastLap()));
        result.setFastestLap(qint32(member.getBestLapDuration()));
        result.setAverageLapTime(qint32(member.getAverageLapDuration()));
    }
    member.setResult(result);
}

bool CWinningCondition::goesBefore(const RankedLane &a, const RankedLane &b)
{
    // Equal standings fall back to the lane index, which makes the order total and matches the tie
    // order that placeLanes produces.
    return precedes(a.standing, b.standing)
        || (!precedes(b.standing, a.standing) && a.lane < b.lane);
}

// A lane that changed usually keeps its place or moves by a few: it is moved from where it
// stood, one place at a time.
CWinningCondition::Places CWinningCondition::placeAnew(
    RankedLanes &ranked, int lane, const std::optional<Standing> &standing)
{
    // index equal to size means the lane is not in the ranking yet.
    int index = 0;
    while (index < ranked.size() && ranked.at(index).lane != lane)
        ++index;
    // A lane that leaves the ranking shifts everything after it up one place. Removing index 1 of
    // four lanes therefore gives moved {1, 2}.
    if (!standing) {
        if (index == ranked.size())
            return {};
        ranked.remove(index);
        return { index, int(ranked.size()) - 1 };
    }
    // A newly ranked lane is appended at the end and then bubbles up to its place.
    if (index == ranked.size())
        ranked.append({ lane, *standing });
    else
        ranked[index].standing = *standing;
    Places moved { index, index };
    // moved spans the lane's old place to its new one. For example, a lane at index 3 that now
    // beats the lanes at 2 and 1 ends at 1 with moved {1, 3}.
    while (index > 0 && goesBefore(ranked.at(index), ranked.at(index - 1))) {
        std::swap(ranked[index], ranked[index - 1]);
        moved.first = --index;
    }
    while (index + 1 < ranked.size() && goesBefore(ranked.at(index + 1), ranked.at(index))) {
        std::swap(ranked[index], ranked[index + 1]);
        moved.last = ++index;
    }
    return moved;
}

std::vector<int> CWinningCondition::bestLanes(const WinnerKeyOfLane &keyOf) const
{
    std::vector<int> best;
    std::optional<WinnerKey> bestKey;
    // Lanes whose key function returns none are skipped entirely.
    for (int lane = 0; lane < laneCount(); ++lane) {
        const std::optional<WinnerKey> key = keyOf(lane, laneMember(lane));
        if (!key)
            continue;
        // A strictly smaller key starts a new set, and the equality check then adds the lane. For
        // example, keys {40, -6}, {25, -9}, {25, -9} give lanes 1 and 2.
        if (!bestKey || *key < *bestKey) {
            bestKey = key;
            best.clear();
        }
        if (*key == *bestKey)
            best.push_back(lane);
    }
    return best;
}

void CWinningCondition::markWinner(int lane)
{
    // Both callers pass the front of bestLanes, so the lanes are set and the index is in range.
    winnerIndex = lane;
    raceMemberLogics->at(lane)->setStatus(CRaceMember::Winner);
}

bool CWinningCondition::hasWinner() const
{
    // winnerIndex starts at 0, so without the tookPart check lane 0 would read as the winner
    // before any update has chosen one.
    return isLane(winnerIndex) && tookPart(winner());
}

QString CWinningCondition::noConditionText()
{
    return tr("Keine Siegbedingung");
}

QString CWinningCondition::raceFinishedText()
{
    return tr("Rennen beendet");
}

QString CWinningCondition::qualifyingFinishedText()
{
    return tr("Qualifying beendet");
}

QString CWinningCondition::timeText(const QTime &time)
{
    // Measuring from midnight keeps the hours in the milliseconds handed on.
    return durationText(QTime(0, 0).msecsTo(time));
}

QString CWinningCondition::durationText(qint64 milliseconds)
{
    return DurationText::format(milliseconds, TimeFormats::LapTime);
}

int CWinningCondition::millisecondsWithoutHours(const QTime &time)
{
    // For example, 01:02:03.456 gives 2 * 60000 + 3 * 1000 + 456 = 123456; the hour is dropped.
    return time.minute() * 60000 + time.second() * 1000 + time.msec();
}

CWinningCondition *createWinningCondition(
    const CRaceSettings &settings, CWinningCondition::RaceMemberLogics *lanes)
{
    // The condition gets its lanes before it is returned; they are null when only its description
    // is wanted.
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
