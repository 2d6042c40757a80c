/*
 * Ranks each lane by its one lap closest to the target time, remembered per lane, with the earlier
 * lap winning at equal deviation. Each evaluate compares only the lap just driven against the
 * lane's record, and the record persists across calls. update names the lane whose best lap
 * deviates least and stores its lap number, which resultText uses to report that lap.
 */
#include "CWinningConditionClosestToTargetTime.h"

#include "CLap.h"
#include "CRaceMember.h"

#include <cstdlib>

// The hours of the target are ignored: 00:01:05.250 gives a target of 65250 ms.
CWinningConditionClosestToTargetTime::CWinningConditionClosestToTargetTime(const QTime &targetTime)
    : targetTime(targetTime), target(millisecondsWithoutHours(targetTime))
{ }

void CWinningConditionClosestToTargetTime::evaluate()
{
    rankLanes(CodeLapClosestToTarget,
        [this](int lane, const CRaceMember &member) -> std::optional<Standing> {
            if (!hasEntry(lane))
                return std::nullopt;
            ClosestLap &closest = closestPerLane[std::size_t(lane)];
            if (!tookPart(member))
                return noPart();
            const int laps = member.getLapCount();
            // Without penalty laps this is the lap just driven.
            const int lapTime = int(member.getLap(laps - 1).getDuration());
            // A lap of 64800 ms against that target gives a deviation of 450.
            const int deviation = std::abs(lapTime - target);
            // An equal deviation later on does not displace the earlier lap.
            if (deviation < closest.deviation)
                closest = { deviation, laps };
            // Keys {deviation, lap number} put 120 ms on lap 3 before 120 ms on lap 8.
            return Standing { { closest.deviation, closest.lapNumber, 0 }, true,
                closest.deviation };
        });
}

void CWinningConditionClosestToTargetTime::update()
{
    const std::vector<int> closest
        = bestLanes([this](int lane, const CRaceMember &member) -> std::optional<WinnerKey> {
              if (!hasEntry(lane) || !tookPart(member)
                  || closestPerLane[std::size_t(lane)].deviation >= NoDeviation)
                  return std::nullopt;
              const ClosestLap &lap = closestPerLane[std::size_t(lane)];
              return WinnerKey { lap.deviation, lap.lapNumber };
          });
    if (closest.empty())
        return;
    // The lap number is counted from 1 and is stored before markWinner; resultText treats 0 as no
    // winning lap.
    winningLapNumber = closestPerLane[std::size_t(closest.front())].lapNumber;
    markWinner(closest.front());
}

QString CWinningConditionClosestToTargetTime::resultText() const
{
    if (!isLane(winnerIndex) || winningLapNumber == 0)
        return raceFinishedText();
    // getLap counts from 0, so the stored lap number is reduced by one to fetch the lap.
    const CLap lap = winner().getLap(winningLapNumber - 1);
    return tr("Die siegreiche Runde war die %1. Runde mit einer Zeit von %2.")
        .arg(QString::number(winningLapNumber), durationText(lap.getDuration()));
}

QString CWinningConditionClosestToTargetTime::description() const
{
    return tr("am nächsten an Zielzeit %1").arg(timeText(targetTime));
}
