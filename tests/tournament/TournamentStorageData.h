#pragma once

#include "CCarList.h"
#include "CDatabaseFixture.h"
#include "CDriverList.h"
#include "CRacewayList.h"
#include "CTournament.h"
#include "TournamentTestData.h"

#include <QMetaType>
#include <QSqlQuery>
#include <QStringList>

#include <functional>
#include <optional>

// A change to a tournament, as a column of a test's table; declared once for every file of the
// suite that uses it.
Q_DECLARE_METATYPE(std::function<void(CTournament &)>)

// Tournaments made of what the database holds, so that what a list loads can be compared
// with what it was given: the stored raceway 1, the drivers 2 "Anna" and 3 "Bernd" and the
// cars 1 "Default" and 2 "Ferrari" (storeSampleDriversAndCar), and further cars as asked.
class CStoredParts
{
public:
    CRaceway raceway() { return raceways.getRaceway(1); }
    CDriver driver(int id) { return drivers.getDriverById(id); }
    CCar car(int id) { return cars.getCar(id); }
    // A new stored car of that name.
    CCar newCar(const QString &name)
    {
        CCar car;
        car.setName(name);
        return cars.getCar(cars.addCar(car));
    }

    // Anna with the Ferrari and Bernd with the default car on the stored raceway, planned by
    // rotation; the winning condition is most laps.
    CTournament tournament(const QString &name)
    {
        CTournament tournament;
        tournament.setName(name);
        CRaceSettings raceSettings;
        raceSettings.setWinningCondition(1);
        raceSettings.setNumberOfLaps(12);
        tournament.setRaceSettings(raceSettings);
        tournament.setRaceway(raceway());
        tournament.addDriver(driver(2));
        tournament.addDriver(driver(3));
        tournament.addCar(car(2));
        tournament.addCar(car(1));
        tournament.resetHeats();
        return tournament;
    }

private:
    CRacewayList raceways;
    CDriverList drivers;
    CCarList cars;
};

// The rows of the three tournament tables, of the tournament id alone when one is given, for
// comparing what a write left.
inline QStringList tournamentRows(CDatabaseFixture &file, std::optional<int> id = std::nullopt)
{
    const auto of = [&id](const char *column) {
        return id ? QStringLiteral(" WHERE %1 = %2").arg(QLatin1String(column)).arg(*id)
                  : QString();
    };
    return file.rows("SELECT * FROM tournaments" + of("id") + " ORDER BY id")
        + file.rows("SELECT id, tournamentId, driverId, carId FROM tournamentParticipants"
            + of("tournamentId") + " ORDER BY id")
        + file.rows("SELECT id, tournamentId, raceId, hex(raceObject), hex(heatParticipants), "
                    "hex(heatParticipantsDriver), hex(heatParticipantsCar) FROM tournamentHeats"
            + of("tournamentId") + " ORDER BY id");
}

// From now on every insert, update and delete on the three tournament tables is noted in the
// table "writes"; false when the notes could not be set up.
inline bool logTournamentWrites()
{
    QSqlQuery statement;
    if (!statement.exec(QStringLiteral("CREATE TABLE writes (kind TEXT)")))
        return false;
    for (const char *table : { "tournaments", "tournamentParticipants", "tournamentHeats" }) {
        for (const char *kind : { "INSERT", "UPDATE", "DELETE" }) {
            if (!statement.exec(QStringLiteral("CREATE TRIGGER %1%2 AFTER %1 ON %2 BEGIN "
                                               "INSERT INTO writes VALUES ('%1 %2'); END")
                                    .arg(kind, table)))
                return false;
        }
    }
    return true;
}

// The rows written since, per kind and table, in the order they first came: "UPDATE
// tournaments|1".
inline QStringList loggedTournamentWrites()
{
    QSqlQuery statement(
        QStringLiteral("SELECT kind, COUNT(*) FROM writes GROUP BY kind ORDER BY MIN(rowid)"));
    QStringList writes;
    while (statement.next())
        writes << statement.value(0).toString() + '|' + statement.value(1).toString();
    return writes;
}
