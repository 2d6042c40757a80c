/*
 * Ranks lanes by how evenly they drive after their worst laps are dropped, either by the spread
 * between kept laps or by the largest distance of a kept lap from a target time. While the phase
 * runs, evaluate adds each lane's newest lap into a sorted per-lane table and ranks through a
 * Window function. update instead rebuilds every lane from all of its laps through the virtual
 * calculateDeviations, so the target subclass changes both paths only by supplying its own Window.
 * The kept laps of the winner are stored for the result text.
 */
#include "CWinningConditionMostConstantTimes.h"

#include "CLap.h"
#include "CRaceMember.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Lap durations are cast to int, since every spread and distance here is computed in signed ms.
int lapTime(const CRaceMember &member, int index)
{
    return int(member.getLap(index).getDuration());
}

// The list is built fresh from laps 0 to laps-1, so any lap that the incremental table missed is
// counted here.
QVector<int> sortedLapTimes(const CRaceMember &member, int laps)
{
    QVector<int> lapTimes;
    for (int index = 0; index < laps; ++index)
        lapTimes.append(lapTime(member, index));
    std::sort(lapTimes.begin(), lapTimes.end());
    return lapTimes;
}

} // namespace

CWinningConditionMostConstantTimes::CWinningConditionMostConstantTimes(int lapsToIgnore)
    : lapsToIgnore(lapsToIgnore)
{
    // Lanes that never get a lap keep this entry, so they can never beat a lane with a real
    // deviation.
    deviations.fill({ NoDeviation, 0, 0 });
}

CWinningConditionMostConstantTimes::KeptLaps CWinningConditionMostConstantTimes::keptLapsBySpread(
    const QVector<int> &lapTimes, int lapsToIgnore)
{
    const int count = lapTimes.size();
    // A negative number from a settings file leaves no lap out, as it does around a target.
    const int ignored = qMax(0, lapsToIgnore);
    // The list is sorted, so the slowest kept lap sits ignored places from the end. For example,
    // with times {10, 12, 15, 30} and ignored 1: count 4 gives index 2 and a spread of 15 - 10 =
    // 5. With ignored 5 it gives index 0, and the spread is 0.
    const int slowestKept = ignored < count ? count - ignored - 1 : 0;
    return { lapTimes.at(slowestKept) - lapTimes.at(0), lapTimes.at(0), lapTimes.at(slowestKept) };
}

CWinningConditionMostConstantTimes::KeptLaps
CWinningConditionMostConstantTimes::keptLapsAroundTarget(
    const QVector<int> &lapTimes, int lapsToIgnore, int target)
{
    const auto distance
        = [&lapTimes, target](int index) { return std::abs(lapTimes.at(index) - target); };
    int fast = 0;
    // When there are no more laps than to ignore, slow starts at 0 as well, and the loop then
    // keeps only the fastest lap.
    int slow = lapTimes.size() - 1 < lapsToIgnore ? 0 : lapTimes.size() - 1;
    // Each step drops one end and stops once only one lap is left. For example, with times {900,
    // 1000, 1100, 1500}, target 1000 and 1 to ignore, the end 1500 is 500 away and 900 is 100
    // away, so slow moves to 1100, and the result is 100 with laps 900 and 1100.
    for (int left = 0; left < lapsToIgnore && fast < slow; ++left) {
        if (distance(slow) >= distance(fast))
            --slow;
        else
            ++fast;
    }
    return { std::max(distance(fast), distance(slow)), lapTimes.at(fast), lapTimes.at(slow) };
}

CWinningConditionMostConstantTimes::Window CWinningConditionMostConstantTimes::spreadWindow() const
{
    // The lambda captures this, so lapsToIgnore is read each time the window is applied.
    return
        [this](const QVector<int> &lapTimes) { return keptLapsBySpread(lapTimes, lapsToIgnore); };
}

void CWinningConditionMostConstantTimes::evaluate()
{
    rankByKeptLaps(CodeMostConstant, spreadWindow());
}

void CWinningConditionMostConstantTimes::rankByKeptLaps(int code, const Window &keptLapsOf)
{
    rankLanes(
        code, [this, &keptLapsOf](int lane, const CRaceMember &member) -> std::optional<Standing> {
            // Lanes beyond the fixed-size tables have no table entry and are not ranked.
            if (lane >= MaxLanes)
                return std::nullopt;
            QVector<int> &lapTimes = lapTimesPerLane[std::size_t(lane)];
            const int laps = member.getLapCount();
            // One lap per call: a lap that slips through between two calls is only counted when
            // the winner is chosen, which rebuilds from every lap. Inserted in its place, so
            // that a lap costs the same late in a long race as early on.
            if (laps > 0 && lapTimes.size() < laps) {
                const int newLap = lapTime(member, laps - 1);
                // upper_bound keeps the table sorted, which both window functions require, and
                // places equal times after the existing ones.
                lapTimes.insert(std::upper_bound(lapTimes.begin(), lapTimes.end(), newLap), newLap);
            }
            if (!tookPart(member) || lapTimes.isEmpty())
                return noPart();
            const KeptLaps kept = keptLapsOf(lapTimes);
            // On equal deviation, the lane whose slowest kept lap is faster ranks first.
            return Standing { { kept.deviation, kept.slowest, 0 }, true, kept.deviation };
        });
}

void CWinningConditionMostConstantTimes::calculateDeviations()
{
    calculateDeviationsWith(spreadWindow());
}

void CWinningConditionMostConstantTimes::calculateDeviationsWith(const Window &keptLapsOf)
{
    // Lanes beyond the tables would index past the deviations array, so nothing is computed at all
    // in that case.
    if (laneCount() == 0 || !fitsTables())
        return;
    for (int lane = 0; lane < laneCount(); ++lane) {
        const int laps = laneMember(lane).getLapCount();
        // A lane without laps keeps its earlier entry, which at the start is NoDeviation.
        if (laps > 0)
            deviations[std::size_t(lane)] = keptLapsOf(sortedLapTimes(laneMember(lane), laps));
    }
}

void CWinningConditionMostConstantTimes::update()
{
    // This is a virtual call, so the target subclass rebuilds with its own window without
    // overriding update.
    calculateDeviations();
    // Beyond the tables the condition cannot rank; the result text says so.
    if (!fitsTables())
        return;
    const std::vector<int> mostConstant
        = bestLanes([this](int lane, const CRaceMember &member) -> std::optional<WinnerKey> {
              if (!tookPart(member))
                  return std::nullopt;
              const KeptLaps &kept = deviations[std::size_t(lane)];
              return WinnerKey { kept.deviation, kept.slowest };
          });
    if (mostConstant.empty())
        return;
    // Only the first of the tied lanes is marked, and its kept laps are kept for resultText.
    winnersLaps = deviations[std::size_t(mostConstant.front())];
    markWinner(mostConstant.front());
}

QString CWinningConditionMostConstantTimes::resultText() const
{
    if (!fitsTables()) {
        return tr("Fehler: Diese Siegbedingung kann nicht auf mehr als %1 Rennteilnehmer "
                  "angewendet werden.")
            .arg(MaxLanes);
    }
    // A missing winner or a winner index outside the lanes falls back to the plain closing text.
    if (!winnersLaps || !isLane(winnerIndex))
        return raceFinishedText();
    return tr("Fahrer %1 hat mit einer max. Abweichung von %2 gewonnen. Die schnellste "
              "Rundenzeit war %3, die langsamste %4.")
        .arg(QString::number(winnerIndex + 1), durationText(winnersLaps->deviation),
            durationText(winnersLaps->fastest), durationText(winnersLaps->slowest));
}

QString CWinningConditionMostConstantTimes::description() const
{
    const QString name = tr("Konstanteste Rundenzeit");
    if (lapsToIgnore == 0)
        return name;
    // %n selects the plural form from lapsToIgnore.
    return name + tr(", die schlechtesten %n Runden ignorieren", nullptr, lapsToIgnore);
}

CWinningConditionMostConstantTimesWithTarget::CWinningConditionMostConstantTimesWithTarget(
    int lapsToIgnore, const QTime &targetTime)
    : CWinningConditionMostConstantTimes(lapsToIgnore)
    , targetTime(targetTime)
    , target(millisecondsWithoutHours(targetTime))
{ }

CWinningConditionMostConstantTimes::Window
CWinningConditionMostConstantTimesWithTarget::targetWindow() const
{
    return [this](const QVector<int> &lapTimes) {
        return keptLapsAroundTarget(lapTimes, lapsToIgnore, target);
    };
}

void CWinningConditionMostConstantTimesWithTarget::evaluate()
{
    rankByKeptLaps(CodeMostConstantWithTarget, targetWindow());
}

void CWinningConditionMostConstantTimesWithTarget::calculateDeviations()
{
    calculateDeviationsWith(targetWindow());
}

QString CWinningConditionMostConstantTimesWithTarget::description() const
{
    return tr("Rundenzeit möglichst nahe an der Zielzeit %1").arg(timeText(targetTime));
}
