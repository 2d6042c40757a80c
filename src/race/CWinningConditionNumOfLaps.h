#pragma once

#include "CWinningCondition.h"

// Most laps wins; with a lap limit the first lane to reach it wins, whatever the others drive
// afterwards.
class CWinningConditionNumOfLaps : public CWinningCondition
{
public:
    // A negative limit: the race has no lap limit.
    explicit CWinningConditionNumOfLaps(int lapLimit) : lapLimit(lapLimit) { }

    void evaluate() override;
    void update() override;
    void reset() override { firstFinisher = -1; }
    QString resultText() const override;
    QString description() const override;

private:
    bool hasLapLimit() const { return lapLimit >= 0; }

    int lapLimit;
    // Lane index; -1 until a lane reaches the lap limit.
    int firstFinisher = -1;
};
