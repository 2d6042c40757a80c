/*
 * Registers CRaceEvent with Qt's meta-type system for queued signals.
 */
#include "ModelMetaTypes.h"

#include "CRaceEvent.h"

#include <QMetaType>

void registerModelMetaTypes()
{
    qRegisterMetaType<CRaceEvent>();
}
