#pragma once

#include "CWinningCondition.h"

// The fastest single lap wins; on equal times the lap driven earlier in the lane's own run.
class CWinningConditionFastestLap : public CWinningCondition
{
public:
    void evaluate() override;
    void update() override;
    QString resultText() const override;
    QString description() const override;

protected:
    void rankByFastestLap(LapStatistics statistics);
    QString fastestLapText(const QString &withoutWinner) const;

private:
    static bool hasBestLap(const CRaceMember &member);
};

// The qualifying ranks the same way but keeps only position and best lap in the results.
class CQualifyingWinningConditionFastestLap : public CWinningConditionFastestLap
{
public:
    void evaluate() override;
    QString resultText() const override;
};
