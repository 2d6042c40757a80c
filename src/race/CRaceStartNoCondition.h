#pragma once

#include "CRaceStart.h"

// The flying start of a race: go at once, inside setup.
class CRaceStartNoCondition : public CRaceStart
{
    Q_OBJECT

public slots:
    void setup() override { giveGo(); }
    void stop() override { setStarted(false); }
    QString description() const override;
};

// Training always starts flying.
class CTrainingStartNoCondition : public CRaceStart
{
    Q_OBJECT

public slots:
    void setup() override { giveGo(); }
    void stop() override { setStarted(false); }
    QString description() const override;
};

// Qualifying always starts flying.
class CQualifyingStartNoCondition : public CRaceStart
{
    Q_OBJECT

public slots:
    void setup() override { giveGo(); }
    void stop() override { setStarted(false); }
    QString description() const override;
};
