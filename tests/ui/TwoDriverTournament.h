#pragma once

#include "CCarList.h"
#include "CDriverList.h"
#include "CRaceLogicHarness.h"
#include "CTournament.h"
#include "CTournamentManager.h"

#include <QLatin1String>

// The manager's tournament gets the stored drivers Anna and Ben and cars Alpha and Capri, and
// heats of one lap; stored as the program's current tournament.
inline void enterAnnaAndBen(CTournamentManager &manager)
{
    CTournament &tournament = *manager.getTournament();
    CDriverList drivers;
    CCarList cars;
    for (const char *name : { "Anna", "Ben" })
        tournament.addDriver(drivers.getDriver(drivers.getDriverNameIndex(QLatin1String(name))));
    for (const char *name : { "Alpha", "Capri" })
        tournament.addCar(cars.getCarByRow(cars.getCarNameIndex(QLatin1String(name))));
    tournament.setRaceSettings(CRaceLogicHarness::lapLimit(1));
    manager.storeTournament(false);
}
