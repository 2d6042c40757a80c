/*
 * Gives the flying starts of race, training and qualifying their description; all three use the
 * same translated text.
 */
#include "CRaceStartNoCondition.h"

QString CRaceStartNoCondition::description() const
{
    return tr("fliegender Start");
}

QString CTrainingStartNoCondition::description() const
{
    return tr("fliegender Start");
}

QString CQualifyingStartNoCondition::description() const
{
    return tr("fliegender Start");
}
