/*
 * Carries out the time limits with a countdown object whose timer timeout marks the end of the
 * time. The race condition then either ends at once or records every lane's lap count and
 * announces a final lap. After that, checkAfterLap ends the race once each awaited lane has passed
 * its recorded count. The phase condition for training and qualifying always ends at once on the
 * timeout.
 */
#include "CEndConditionTimeLimit.h"

#include <QTimer>

CEndConditionTimeLimit::CEndConditionTimeLimit(
    const QTime &limit, bool letLapBeFinished, MonotonicClock clock)
    : m_countdown(limit, this, std::move(clock)), m_letLapBeFinished(letLapBeFinished)
{
    connect(
        m_countdown.timer(), &QTimer::timeout, this, &CEndConditionTimeLimit::endTimerEventOccured);
}

void CEndConditionTimeLimit::start()
{
    m_recordedLapCounts.clear();
    // Resetting here lets a condition that has already run begin afresh without a leftover final
    // lap.
    m_timeIsUp = false;
    m_countdown.start();
}

void CEndConditionTimeLimit::pause()
{
    m_countdown.pause();
}

void CEndConditionTimeLimit::resume()
{
    // Restarting after the time is up would clear the recorded counts and reset m_timeIsUp, and
    // the final lap would be lost.
    if (!m_timeIsUp)
        start();
}

void CEndConditionTimeLimit::stop()
{
    m_countdown.stop();
}

void CEndConditionTimeLimit::endTimerEventOccured()
{
    // The countdown is stopped before m_timeIsUp is set, so a pause or resume during the final lap
    // finds the clock idle.
    stop();
    m_timeIsUp = true;
    if (!m_letLapBeFinished) {
        emit endConditionReached();
        return;
    }
    m_recordedLapCounts += lapCounts();
    emit endConditionPreFinish();
}

void CEndConditionTimeLimit::checkAfterLap()
{
    if (!m_timeIsUp)
        return;
    for (int lane = 0; lane < m_recordedLapCounts.size() && lane < numberOfLanes(); ++lane) {
        // Example with recorded counts 5 and 7: a check with counts 6 and 7 returns, since lane 1
        // has not passed 7. With 6 and 8 the race ends. Before the time is up, nothing is checked
        // at all.
        if (isAwaited(lane) && lapCount(lane) <= m_recordedLapCounts.at(lane))
            return;
    }
    emit endConditionReached();
}

QString CEndConditionTimeLimit::description() const
{
    // The description shows the countdown's seconds still to run, with the plural form chosen by
    // tr.
    return tr("Ende nach %n Sekunden", nullptr, m_countdown.secondsToRun());
}

CPhaseEndConditionTimeLimit::CPhaseEndConditionTimeLimit(const QTime &limit, MonotonicClock clock)
    : m_countdown(limit, this, std::move(clock))
{
    connect(m_countdown.timer(), &QTimer::timeout, this,
        &CPhaseEndConditionTimeLimit::endTimerEventOccured);
}

void CPhaseEndConditionTimeLimit::start()
{
    m_countdown.start();
}

void CPhaseEndConditionTimeLimit::pause()
{
    m_countdown.pause();
}

void CPhaseEndConditionTimeLimit::resume()
{
    start();
}

void CPhaseEndConditionTimeLimit::stop()
{
    m_countdown.stop();
}

// The race logic ends the phase on the first report and ignores the ones after it.
void CPhaseEndConditionTimeLimit::endTimerEventOccured()
{
    emit endConditionReached();
}

QString CTrainingEndConditionTimeLimit::description() const
{
    return tr("Training endet nach %n Sekunden", nullptr, secondsToRun());
}

QString CQualifyingEndConditionTimeLimit::description() const
{
    return tr("Qualifying endet nach %n Sekunden", nullptr, secondsToRun());
}
