#pragma once

#include "CEndCondition.h"

// The race runs until it is stopped.
class CEndConditionNone : public CEndCondition
{
    Q_OBJECT

public slots:
    QString description() const override;
};

// There is no training phase.
class CTrainingEndConditionNone : public CEndCondition
{
    Q_OBJECT

public slots:
    QString description() const override;
};

// There is no qualifying phase.
class CQualifyingEndConditionNone : public CEndCondition
{
    Q_OBJECT

public slots:
    QString description() const override;
};
