/*
 * Ranks lanes by average lap time and names the lowest. The ranking and the winner choice use the
 * same two-part key, so the winner is the lane the standings show first.
 */
#include "CWinningConditionLowestAvgTime.h"

#include "CDriver.h"
#include "CRaceMember.h"

void CWinningConditionLowestAvgTime::evaluate()
{
    rankLanes(CodeLowestAverage, [](int, const CRaceMember &member) -> std::optional<Standing> {
        const QTime average = member.getAverageLapTime();
        // The lap count is negated so that more laps sort first on an equal average. For example,
        // two lanes at 12000 ms with 10 and 8 laps get keys -10 and -8, and the 10-lap lane ranks
        // ahead.
        return Standing { { average.msecsSinceStartOfDay(), -member.getLapCount(), 0 },
            tookPart(member), millisecondsWithoutHours(average) };
    });
}

void CWinningConditionLowestAvgTime::update()
{
    // Lanes equal in average and laps share the win; the last of them is named.
    const std::vector<int> lowest
        = bestLanes([](int, const CRaceMember &member) -> std::optional<WinnerKey> {
              if (!tookPart(member))
                  return std::nullopt;
              // This is the same key as the ranking, so shared winners are exactly the lanes tied
              // at the top.
              return WinnerKey { member.getAverageLapTime().msecsSinceStartOfDay(),
                  -member.getLapCount() };
          });
    for (int lane : lowest)
        markWinner(lane);
}

QString CWinningConditionLowestAvgTime::resultText() const
{
    if (!hasWinner())
        return raceFinishedText();
    const CRaceMember &member = winner();
    return tr("Die beste Durchschnittszeit hatte %1 mit einer Zeit von %2.")
        .arg(member.getDriver().getName(), timeText(member.getAverageLapTime()));
}

QString CWinningConditionLowestAvgTime::description() const
{
    return tr("geringste Durchschnittszeit");
}
