#pragma once

#include "CWinningCondition.h"

// The lowest average lap time wins; on equal averages the lane with more laps.
class CWinningConditionLowestAvgTime : public CWinningCondition
{
public:
    void evaluate() override;
    void update() override;
    QString resultText() const override;
    QString description() const override;
};
