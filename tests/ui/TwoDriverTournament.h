#pragma once

#include "CCarList.h"
#include "CDriverList.h"
#include "CRaceLogicHarness.h"
#include "CRacewayList.h"
#include "CTournament.h"
#include "CTournamentList.h"
#include "CTournamentManager.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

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

// Anna and Ben's tournament, planned on the current raceway, stored under each of the names in
// turn: under the first as the program's current tournament, under each other in a temporary row
// of its own after the rows before. Whether each was stored.
inline bool storeTemporaryTournaments(const QStringList &names)
{
    CTournamentManager stored;
    enterAnnaAndBen(stored);
    CTournament &tournament = *stored.getTournament();
    tournament.setRaceway(CRacewayList().getCurrentRaceway());
    tournament.resetHeats();
    bool allStored = true;
    for (int index = 0; index < names.size(); ++index) {
        tournament.setName(names.at(index));
        if (index == 0)
            stored.storeTournament(false);
        else
            allStored = CTournamentList().addTournament(tournament, true) > 0 && allStored;
    }
    return allStored;
}
