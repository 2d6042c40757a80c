#pragma once

#include "CWinningCondition.h"

// Phases that rank nobody and name no winner; they differ only in their closing words.

class CWinningConditionNone : public CWinningCondition
{
public:
    void update() override { }
    QString resultText() const override { return raceFinishedText(); }
    QString description() const override { return noConditionText(); }
};

class CTrainingWinningConditionNone : public CWinningCondition
{
public:
    void update() override { }
    QString resultText() const override;
    QString description() const override { return noConditionText(); }
};

class CQualifyingWinningConditionNone : public CWinningCondition
{
public:
    void update() override { }
    QString resultText() const override { return qualifyingFinishedText(); }
    QString description() const override { return noConditionText(); }
};
