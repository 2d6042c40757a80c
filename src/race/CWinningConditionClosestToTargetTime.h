#pragma once

#include "CWinningCondition.h"

#include <QTime>

#include <array>

// The single lap closest to a target time wins; on equal deviation the lap driven earlier in
// the lane's own run.
class CWinningConditionClosestToTargetTime : public CWinningCondition
{
public:
    explicit CWinningConditionClosestToTargetTime(const QTime &targetTime);

    void evaluate() override;
    void update() override;
    QString resultText() const override;
    QString description() const override;

private:
    struct ClosestLap
    {
        int deviation = NoDeviation;
        // Counted from 1; 0 = none yet.
        int lapNumber = 0;
    };

    // Lanes beyond the table are never ranked.
    bool hasEntry(int lane) const { return lane < MaxLanes; }

    QTime targetTime;
    int target;
    int winningLapNumber = 0;
    std::array<ClosestLap, MaxLanes> closestPerLane {};
};
