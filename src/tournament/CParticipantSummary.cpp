/*
 * Keeps a standings row's best lap as its lowest nonzero lap time, and orders rows by result,
 * breaking ties by average or driving time.
 */
#include "CParticipantSummary.h"

void CParticipantSummary::takeBestLapTime(quint32 lapTime)
{
    // Example: with best 0, a lap of 41230 becomes the best; a later 40100 replaces it, while a
    // later 0 leaves it.
    if (lapTime != 0 && (bestLapTime == 0 || lapTime < bestLapTime))
        bestLapTime = lapTime;
}

bool compareSummaryAscending(const CParticipantSummary &a, const CParticipantSummary &b)
{
    return a.getResult() < b.getResult();
}

bool compareSummaryDescending(const CParticipantSummary &a, const CParticipantSummary &b)
{
    return a.getResult() > b.getResult();
}

bool compareSummaryAscendingThenAverage(const CParticipantSummary &a, const CParticipantSummary &b)
{
    if (a.getResult() != b.getResult())
        return a.getResult() < b.getResult();
    // A row without a lapped race averages 0, so it sorts first among equal results.
    return a.getAverageTime() < b.getAverageTime();
}

bool compareSummaryDescendingThenAscending(
    const CParticipantSummary &a, const CParticipantSummary &b)
{
    if (a.getResult() != b.getResult())
        return a.getResult() > b.getResult();
    return a.getDrivingTime() < b.getDrivingTime();
}
