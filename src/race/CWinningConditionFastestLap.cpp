/*
 * Ranks lanes by their single fastest lap and names the lane whose best lap is fastest overall.
 * Both the race and the qualifying variant go through rankByFastestLap, and they differ only in
 * which lap statistics the ranking writes and which closing text is shown without a winner. update
 * picks the winners with the same key that the ranking sorts by, so the named winner matches the
 * top of the standings.
 */
#include "CWinningConditionFastestLap.h"

#include "CDriver.h"
#include "CRaceMember.h"

void CWinningConditionFastestLap::evaluate()
{
    // The race keeps full lap statistics in its results; the qualifying overrides this with
    // Omitted.
    rankByFastestLap(LapStatistics::Written);
}

void CWinningConditionFastestLap::rankByFastestLap(LapStatistics statistics)
{
    rankLanes(
        CodeFastestLap,
        [](int, const CRaceMember &member) -> std::optional<Standing> {
            // The sort key is duration first, then lap index, so two lanes with an equal best time
            // are ordered by which of them drove it in an earlier lap of its own run.
            const quint32 bestLap = member.getBestLapDuration();
            return Standing { { bestLap, member.getBestLapIndex(), 0 }, hasBestLap(member),
                qint32(bestLap) };
        },
        statistics);
}

void CWinningConditionFastestLap::update()
{
    // Lanes equal in time and lap number share the win; the last of them is named.
    const std::vector<int> fastest
        = bestLanes([](int, const CRaceMember &member) -> std::optional<WinnerKey> {
              // A lane without a real best lap is left out entirely, rather than winning with the
              // 0 ms it reads.
              if (!hasBestLap(member))
                  return std::nullopt;
              return WinnerKey { member.getBestLapDuration(), member.getBestLapIndex() };
          });
    for (int lane : fastest)
        markWinner(lane);
}

bool CWinningConditionFastestLap::hasBestLap(const CRaceMember &member)
{
    // A best lap of 0 ms is what a lane without laps reads; it must not beat every real lap.
    return tookPart(member) && member.getBestLapDuration() != 0;
}

QString CWinningConditionFastestLap::resultText() const
{
    return fastestLapText(raceFinishedText());
}

QString CWinningConditionFastestLap::fastestLapText(const QString &withoutWinner) const
{
    // Without a winner, the caller's closing text is used: the race text or the qualifying text.
    if (!hasWinner())
        return withoutWinner;
    const CRaceMember &member = winner();
    // The lap index is shown plus one, so index 0 reads as the 1st lap.
    return tr("Die schnellste Runde war die %1. Runde von %2 mit einer Zeit von %3.")
        .arg(member.getBestLapIndex() + 1)
        .arg(member.getDriver().getName(), timeText(member.getBestLapTime()));
}

QString CWinningConditionFastestLap::description() const
{
    return tr("schnellste Runde");
}

void CQualifyingWinningConditionFastestLap::evaluate()
{
    rankByFastestLap(LapStatistics::Omitted);
}

QString CQualifyingWinningConditionFastestLap::resultText() const
{
    return fastestLapText(qualifyingFinishedText());
}
