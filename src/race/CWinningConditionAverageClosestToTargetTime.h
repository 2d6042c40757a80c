#pragma once

#include "CWinningCondition.h"

#include <QTime>

// The average lap time closest to a target wins; on equal distance the lane with more laps.
class CWinningConditionAverageClosestToTargetTime : public CWinningCondition
{
public:
    explicit CWinningConditionAverageClosestToTargetTime(const QTime &targetTime)
        : targetTime(targetTime)
    { }

    void evaluate() override;
    void update() override;
    QString resultText() const override;
    QString description() const override;

private:
    int distanceToTarget(const CRaceMember &member) const;

    QTime targetTime;
};
