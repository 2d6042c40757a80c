#pragma once

#include "CEndCondition.h"

// Ends the race after a number of laps: when the first lane reaches it, or when all awaited
// lanes have. When the first lane decides and a begun lap may still be finished, reaching the
// limit announces the final lap, and the race ends once every awaited lane below the limit
// has changed its lap count.
class CEndConditionLapLimit : public CEndCondition
{
    Q_OBJECT

public:
    // A final lap only makes sense when the first lane decides.
    CEndConditionLapLimit(int lapLimit, bool allLanes, bool letLapBeFinished);

public slots:
    void start() override;
    void checkAfterLap() override;
    QString description() const override;

private:
    bool isFinalLapOver() const;

    int m_lapLimit;
    bool m_allLanes;
    bool m_letLapBeFinished;
    // Every lane's lap count when the first lane reached the limit; empty until then.
    QList<int> m_recordedLapCounts;
};

// Training ends when every awaited lane has driven its laps.
class CTrainingEndConditionLapLimit : public CEndCondition
{
    Q_OBJECT

public:
    explicit CTrainingEndConditionLapLimit(int lapLimit) : m_lapLimit(lapLimit) { }

public slots:
    void checkAfterLap() override;
    QString description() const override;

private:
    int m_lapLimit;
};

// Qualifying ends when every awaited lane has driven its laps.
class CQualifyingEndConditionLapLimit : public CEndCondition
{
    Q_OBJECT

public:
    explicit CQualifyingEndConditionLapLimit(int lapLimit) : m_lapLimit(lapLimit) { }

public slots:
    void checkAfterLap() override;
    QString description() const override;

private:
    int m_lapLimit;
};
