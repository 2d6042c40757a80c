/*
 * Ranks each lane by the distance of its average lap time from the target time, with more laps
 * breaking ties. update names as winner the closest lane that drove, provided its distance is
 * below NoDeviation.
 */
#include "CWinningConditionAverageClosestToTargetTime.h"

#include "CRaceMember.h"

#include <cstdlib>

int CWinningConditionAverageClosestToTargetTime::distanceToTarget(const CRaceMember &member) const
{
    return std::abs(
        member.getAverageLapTime().msecsSinceStartOfDay() - targetTime.msecsSinceStartOfDay());
}

void CWinningConditionAverageClosestToTargetTime::evaluate()
{
    rankLanes(CodeAverageClosestToTarget,
        [this](int, const CRaceMember &member) -> std::optional<Standing> {
            const int distance = distanceToTarget(member);
            // With keys {distance, -laps}, 200 ms off with 7 laps ranks before 200 ms off with 5
            // laps because -7 < -5. A lane without a counted lap is still ranked, but after all
            // the others.
            return Standing { { distance, -member.getLapCount(), 0 }, tookPart(member), distance };
        });
}

void CWinningConditionAverageClosestToTargetTime::update()
{
    const std::vector<int> closest
        = bestLanes([this](int, const CRaceMember &member) -> std::optional<WinnerKey> {
              const int distance = distanceToTarget(member);
              if (!tookPart(member) || distance >= NoDeviation)
                  return std::nullopt;
              return WinnerKey { distance, -member.getLapCount() };
          });
    // When no lane qualifies, the winner index keeps its previous value.
    if (!closest.empty())
        markWinner(closest.front());
}

QString CWinningConditionAverageClosestToTargetTime::resultText() const
{
    if (!hasWinner())
        return raceFinishedText();
    return tr("Fahrer %1 lag mit einer Durchschnittszeit von %2 am nächsten an der Zielzeit %3.")
        .arg(QString::number(winnerIndex + 1), timeText(winner().getAverageLapTime()),
            timeText(targetTime));
}

QString CWinningConditionAverageClosestToTargetTime::description() const
{
    return tr("Durchschnittszeit am nächsten an Zielzeit %1").arg(timeText(targetTime));
}
