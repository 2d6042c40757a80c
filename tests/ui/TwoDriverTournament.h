#pragma once

#include "CCarList.h"
#include "CDriverList.h"
#include "CRaceLogicHarness.h"
#include "CTournament.h"
#include "CTournamentManager.h"

#include <QLatin1String>
#include <QString>

// The manager's tournament gets the two stored drivers of these names and the stored cars Alpha
// and Capri, and heats of one lap; stored as the program's current tournament.
inline void enterTwoDrivers(
    CTournamentManager &manager, const QString &first, const QString &second)
{
    CTournament &tournament = *manager.getTournament();
    CDriverList drivers;
    CCarList cars;
    for (const QString &name : { first, second })
        tournament.addDriver(drivers.getDriver(drivers.getDriverNameIndex(name)));
    for (const char *name : { "Alpha", "Capri" })
        tournament.addCar(cars.getCarByRow(cars.getCarNameIndex(QLatin1String(name))));
    tournament.setRaceSettings(CRaceLogicHarness::lapLimit(1));
    manager.storeTournament(false);
}

// The stored drivers Anna and Ben.
inline void enterAnnaAndBen(CTournamentManager &manager)
{
    enterTwoDrivers(manager, QStringLiteral("Anna"), QStringLiteral("Ben"));
}
