#pragma once

#include "CEndCondition.h"
#include "CTimeLimitCountdown.h"

// Ends the race after a time. When a begun lap may still be finished, the end of the time
// announces the final lap, and the race ends once every awaited lane has completed one more
// lap.
class CEndConditionTimeLimit : public CEndCondition
{
    Q_OBJECT

public:
    CEndConditionTimeLimit(
        const QTime &limit, bool letLapBeFinished, MonotonicClock clock = systemMonotonicClock());

public slots:
    void start() override;
    void pause() override;
    // Once the time is up the final lap runs without a clock.
    void resume() override;
    void stop() override;
    void checkAfterLap() override;
    // Counts the seconds still to run.
    QString description() const override;

private slots:
    void endTimerEventOccured();

private:
    CTimeLimitCountdown m_countdown;
    bool m_letLapBeFinished;
    // Every lane's lap count when the time ran out.
    QList<int> m_recordedLapCounts;
    bool m_timeIsUp = false;
};

// Ends training or qualifying after a time, without a final lap; the two differ only in
// their description.
class CPhaseEndConditionTimeLimit : public CEndCondition
{
    Q_OBJECT

public slots:
    void start() override;
    void pause() override;
    void resume() override;
    void stop() override;

protected:
    CPhaseEndConditionTimeLimit(const QTime &limit, MonotonicClock clock);
    int secondsToRun() const { return m_countdown.secondsToRun(); }

private slots:
    void endTimerEventOccured();

private:
    CTimeLimitCountdown m_countdown;
};

class CTrainingEndConditionTimeLimit : public CPhaseEndConditionTimeLimit
{
    Q_OBJECT

public:
    explicit CTrainingEndConditionTimeLimit(
        const QTime &limit, MonotonicClock clock = systemMonotonicClock())
        : CPhaseEndConditionTimeLimit(limit, std::move(clock))
    { }

public slots:
    QString description() const override;
};

class CQualifyingEndConditionTimeLimit : public CPhaseEndConditionTimeLimit
{
    Q_OBJECT

public:
    explicit CQualifyingEndConditionTimeLimit(
        const QTime &limit, MonotonicClock clock = systemMonotonicClock())
        : CPhaseEndConditionTimeLimit(limit, std::move(clock))
    { }

public slots:
    QString description() const override;
};
