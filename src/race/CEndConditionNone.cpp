/*
 * Gives the descriptions of the conditions that never end a phase. They keep the base class's
 * empty slots, so they never emit anything.
 */
#include "CEndConditionNone.h"

QString CEndConditionNone::description() const
{
    return tr("Keine Endebedingung");
}

QString CTrainingEndConditionNone::description() const
{
    return tr("Kein Training");
}

QString CQualifyingEndConditionNone::description() const
{
    return tr("Kein Qualifying");
}
