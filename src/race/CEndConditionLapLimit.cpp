/*
 * Carries out the lap limits for the race, training and qualifying phases. The race condition ends
 * either at the first lane to reach the limit or once every awaited lane has. The training and
 * qualifying conditions only use the second rule. checkAfterLap runs after each sensor set, and
 * start clears the counts recorded at the limit so a new race does not inherit them.
 */
#include "CEndConditionLapLimit.h"

CEndConditionLapLimit::CEndConditionLapLimit(int lapLimit, bool allLanes, bool letLapBeFinished)
    : m_lapLimit(lapLimit), m_allLanes(allLanes), m_letLapBeFinished(letLapBeFinished && !allLanes)
{ }

void CEndConditionLapLimit::start()
{
    m_recordedLapCounts.clear();
}

void CEndConditionLapLimit::checkAfterLap()
{
    if (m_allLanes) {
        if (allLanesReached(m_lapLimit))
            emit endConditionReached();
        return;
    }
    bool anyReached = false;
    for (int lane = 0; lane < numberOfLanes(); ++lane) {
        if (lapCount(lane) < m_lapLimit)
            continue;
        anyReached = true;
        // The counts are recorded, and the final lap announced, only at the first lane found at
        // the limit. Later calls keep those counts, so endConditionPreFinish goes out once per
        // start.
        if (m_recordedLapCounts.isEmpty()) {
            m_recordedLapCounts = lapCounts();
            if (m_letLapBeFinished)
                emit endConditionPreFinish();
        }
    }
    // Example with limit 10 and a final lap: the counts 10 and 8 are recorded. The race ends at a
    // later check once lane 1 has moved off 8. Without a final lap, the first lane at 10 ends the
    // race in the same call.
    if (anyReached && (!m_letLapBeFinished || isFinalLapOver()))
        emit endConditionReached();
}

bool CEndConditionLapLimit::isFinalLapOver() const
{
    // Any change counts, so a penalty lap that lowers a count does not hold the race up.
    for (int lane = 0; lane < m_recordedLapCounts.size() && lane < numberOfLanes(); ++lane) {
        const int count = lapCount(lane);
        // A lane blocks the end only while it is awaited, still shows its recorded count, and is
        // below the limit. A lane that is not awaited is never waited for.
        if (isAwaited(lane) && count == m_recordedLapCounts.at(lane) && count < m_lapLimit)
            return false;
    }
    return true;
}

QString CEndConditionLapLimit::description() const
{
    // tr fills %n with the lap limit and picks the plural form from it.
    QString text = tr("Ende nach %n Runden", nullptr, m_lapLimit);
    if (m_allLanes)
        text += tr(" auf allen Spuren");
    return text;
}

void CTrainingEndConditionLapLimit::checkAfterLap()
{
    if (allLanesReached(m_lapLimit))
        emit endConditionReached();
}

QString CTrainingEndConditionLapLimit::description() const
{
    return tr("Training endet nach %n Runden", nullptr, m_lapLimit) + tr(" auf allen Spuren");
}

void CQualifyingEndConditionLapLimit::checkAfterLap()
{
    if (allLanesReached(m_lapLimit))
        emit endConditionReached();
}

QString CQualifyingEndConditionLapLimit::description() const
{
    return tr("Qualifying endet nach %n Runden", nullptr, m_lapLimit) + tr(" auf allen Spuren");
}
