#pragma once

#include "CWinningCondition.h"

// Phases that rank nobody and name no winner; they differ only in their closing words.

class CWinningConditionNone : public CWinningCondition
{
public:
    void update() override { }
    QString resultText() override { return raceFinishedText(); }
    QString description() override { return noConditionText(); }
};

class CTrainingWinningConditionNone : public CWinningCondition
{
public:
    void update() override { }
    QString resultText() override;
    QString description() override { return noConditionText(); }
};

class CQualifyingWinningConditionNone : public CWinningCondition
{
public:
    void update() override { }
    QString resultText() override { return qualifyingFinishedText(); }
    QString description() override { return noConditionText(); }
};
