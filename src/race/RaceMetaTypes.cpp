/*
 * Makes progress and command values known to Qt's meta-type system, which queued signals need in
 * order to copy them.
 */
#include "RaceMetaTypes.h"

#include "CRaceManagementCommand.h"
#include "CRaceManagementProgress.h"

#include <QMetaType>

void registerRaceMetaTypes()
{
    qRegisterMetaType<CRaceManagementProgress>();
    qRegisterMetaType<CRaceManagementCommand>();
}
