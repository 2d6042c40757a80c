#include "CWinningConditionNumOfLaps.h"

#include "CDriver.h"
#include "CRaceMember.h"

void CWinningConditionNumOfLaps::evaluate()
{
    rankLanes(CodeMostLaps, [](int, const CRaceMember &member) -> std::optional<Standing> {
        const int laps = member.getLapCount();
        return Standing { { -laps, member.getRaceTimeOfLastLap(), 0 }, tookPart(member), laps };
    });
    if (!hasLapLimit() || firstFinisher >= 0)
        return;
    // A limit of 0 laps is reached by no lane: a lane without a lap cannot finish first.
    for (int lane = 0; lane < laneCount(); ++lane) {
        const CRaceMember &member = laneMember(lane);
        if (tookPart(member) && member.getLapCount() == lapLimit) {
            firstFinisher = lane;
            return;
        }
    }
}

void CWinningConditionNumOfLaps::update()
{
    if (hasLapLimit()) {
        if (isLane(firstFinisher) && tookPart(laneMember(firstFinisher)))
            markWinner(firstFinisher);
        return;
    }
    // On equal laps the lane that completed them first wins, as it is ranked first: marking
    // the first lane in lane order would crown the driver the standings show second.
    const std::vector<int> mostLaps
        = bestLanes([](int, const CRaceMember &member) -> std::optional<WinnerKey> {
              if (!tookPart(member))
                  return std::nullopt;
              return WinnerKey { -member.getLapCount(), member.getRaceTimeOfLastLap() };
          });
    if (!mostLaps.empty())
        markWinner(mostLaps.front());
}

QString CWinningConditionNumOfLaps::resultText() const
{
    // With a lap limit only a lane that reached it is the winner.
    if (!hasWinner() || (hasLapLimit() && winnerIndex != firstFinisher))
        return raceFinishedText();
    return tr("Die meisten Runden gefahren hat %1.").arg(winner().getDriver().getName());
}

QString CWinningConditionNumOfLaps::description() const
{
    return tr("Die meisten gefahrenen Runden bzw. Rundenlimit als erster erreicht");
}
