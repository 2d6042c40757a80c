/*
 * Builds SQLite files in the table layout of a schema version, fills them with sample rows, and
 * reads back what a file holds, all over a named connection of its own. layout() is the one
 * description of each version. create() turns it into CREATE TABLE statements, and insert() uses
 * it to drop sample values that a version has no column for. describe() writes a layout in the
 * same line form that describeFile() reads from the file, so the two lists can be compared
 * directly. Every statement runs on the fixture's connection, so its results are only valid while
 * the fixture is alive.
 */
#include "CDatabaseFixture.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Puts the id column in front, so every table of layout() lists id first; create() relies on that
// position to swap in the primary key.
QStringList withId(const QStringList &columns)
{
    return QStringList { QStringLiteral("id INTEGER") } + columns;
}

// Columns are appended in declared order, because describeFile() lists them in that order and the
// comparison is by joined text. Only versions -1 and 0 get separateFuelSensorsAvailable, so
// version -2 has neither it nor the fuelSensorSetup and numberOfSectors columns of version 1 on.
QStringList racewayColumns(int version)
{
    QStringList columns { "name VARCHAR(255)", "scale INTEGER", "noOfTracks INTEGER",
        "portOpenState INTEGER", "chaosButtonState INTEGER", "chaosButtonAvailable BOOLEAN",
        "chaosPhaseOutputAvailable BOOLEAN" };
    if (version >= 2)
        columns << "raceEndOutputAvailable BOOLEAN";
    columns << "pwrOffFeatureAvailable BOOLEAN"
            << "externalLightsAvailable BOOLEAN";
    if (version == -1 || version == 0)
        columns << "separateFuelSensorsAvailable BOOLEAN";
    if (version >= 1)
        columns << "fuelSensorSetup INTEGER"
                << "numberOfSectors INTEGER";
    // Declared "Text"; SQLite reports declared types in capitals.
    columns << "ioSettings TEXT"
            << "currentRw VARCHAR(255)";
    if (version >= 0)
        columns << "minTime INTEGER";
    if (version >= 1)
        columns << "startAndEndSensorSeparate BOOLEAN";
    if (version >= 3)
        columns << "invertRedLights BOOLEAN"
                << "maxTime INTEGER";
    return columns;
}

QStringList trackColumns(int version)
{
    QStringList columns { "racewayId INTEGER", "noOfTrack INTEGER", "length INTEGER",
        "portClosedState INTEGER" };
    // Only version -2 lacks fuelSensorClosedState; the four further sensor states come with
    // version 1.
    if (version >= -1)
        columns << "fuelSensorClosedState INTEGER";
    if (version >= 1)
        columns << "fuelFinishedSensorClosedState INTEGER"
                << "sector2BeginSensorClosedState INTEGER"
                << "sector3BeginSensorClosedState INTEGER"
                << "endSensorClosedState INTEGER";
    return columns;
}

QStringList carColumns(int version)
{
    const QStringList tank { "tankSize REAL", "tankReserveLevel REAL", "minConsumption REAL",
        "maxConsumption REAL" };
    // Negative versions use the older car table with a single type column, and of them only -1 has
    // the tank columns. From version 0 on, the ten columns freeField0 to freeField9 follow
    // distanceDriven.
    if (version < 0) {
        QStringList columns { "name VARCHAR(255)", "type VARCHAR(255)", "class INTEGER",
            "scale INTEGER", "chassis VARCHAR(255)", "comment VARCHAR(255)" };
        if (version == -1)
            columns << tank;
        return columns;
    }
    QStringList columns { "name VARCHAR(255)", "originalManufacturer VARCHAR(255)",
        "originalType VARCHAR(255)", "startNumber VARCHAR(255)", "modelManufacturer VARCHAR(255)",
        "class INTEGER", "scale INTEGER", "chassis VARCHAR(255)", "comment VARCHAR(255)" };
    columns << tank << "distanceDriven INTEGER";
    for (int field = 0; field < 10; ++field)
        columns << QStringLiteral("freeField%1 VARCHAR(255)").arg(field);
    if (version >= 2)
        columns << "isGuest BOOLEAN";
    if (version >= 3)
        columns << "pinionTeeth INTEGER"
                << "spurGearTeeth INTEGER"
                << "tyreDiameter INTEGER";
    return columns;
}

QStringList participantColumns(int version)
{
    QStringList columns { "raceId INTEGER", "driverId INTEGER", "trackId INTEGER",
        "carId INTEGER" };
    if (version >= 3)
        columns << "bestLapIndex INTEGER"
                << "averageDurationSum INTEGER"
                << "timeWhenLastLapFinished INTEGER"
                << "resultPosition INTEGER"
                << "resultValue INTEGER"
                << "resultWinningCondition INTEGER"
                << "resultLapsDriven INTEGER"
                << "resultTotalTimeDriven INTEGER"
                << "resultFastestLapTime INTEGER"
                << "resultAverageLapTime INTEGER";
    return columns;
}

// Numbers the connections so that two fixtures alive at once never share a name; it is incremented
// before use, so the first connection is fixture1.
int nextConnection = 0;

} // namespace

CDatabaseFixture::CDatabaseFixture(const QString &fileName)
    : connectionName(QStringLiteral("fixture%1").arg(++nextConnection))
{
    // A failed open only warns; the statements after it then fail with their own warnings, and
    // create() returns false.
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    connection.setDatabaseName(fileName);
    if (!connection.open())
        qWarning() << "CDatabaseFixture: cannot open" << fileName << connection.lastError().text();
}

CDatabaseFixture::~CDatabaseFixture()
{
    // database(name, false) fetches the connection without opening it again; that temporary handle
    // ends with this statement, before removeDatabase() runs.
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

// Example: version -2 has only raceways, tracks, cars, driver, races, raceParticipants and laps.
// fastestLapTimes comes with version 0 and tournamentParticipants with 2, and tournaments has one
// column set at version 2 and another from 3.
QMap<QString, QStringList> CDatabaseFixture::layout(int version)
{
    QMap<QString, QStringList> tables;
    tables["raceways"] = racewayColumns(version);
    tables["tracks"] = trackColumns(version);
    tables["cars"] = carColumns(version);
    tables["driver"] = QStringList { "name VARCHAR(255)" };
    tables["races"] = QStringList { "date TEXT", "name VARCHAR(255)", "settings TEXT" };
    if (version >= 3)
        tables["races"] << "duration TEXT"
                        << "racewayId INTEGER";
    tables["raceParticipants"] = participantColumns(version);
    tables["laps"] = QStringList { "participantId INTEGER", "lapNumber INTEGER", "time INTEGER" };
    if (version >= 1)
        tables["laps"] << "sector1Time INTEGER"
                       << "sector2Time INTEGER"
                       << "sector3Time INTEGER";
    if (version >= 0)
        tables["fastestLapTimes"] = QStringList { "carId INTEGER", "driverId INTEGER",
            "racewayId INTEGER", "trackId INTEGER", "time INTEGER" };
    if (version == 2)
        tables["tournaments"] = QStringList { "name VARCHAR(255)", "tournamentMode INTEGER",
            "trainingMode INTEGER", "trainingNumberOfLaps INTEGER", "trainingDuration TEXT",
            "tournamentRaceSettings TEXT", "racewayId INTEGER", "inProgress BOOLEAN" };
    if (version >= 3) {
        tables["tournaments"] = QStringList { "name VARCHAR(255)", "tournamentSettings TEXT",
            "tournamentRaceSettings TEXT", "racewayId INTEGER", "inProgress BOOLEAN",
            "currentHeatCounter INTEGER", "championshipId INTEGER", "tournamentStatus INTEGER",
            "date TEXT", "tempRecord BOOLEAN" };
        tables["tournamentHeats"] = QStringList { "tournamentId INTEGER", "raceId INTEGER",
            "raceObject BLOB", "heatParticipants BLOB", "heatParticipantsDriver BLOB",
            "heatParticipantsCar BLOB" };
        tables["championships"]
            = QStringList { "name VARCHAR(255)", "tournamentData BLOB", "comment TEXT" };
    }
    if (version >= 2)
        tables["tournamentParticipants"]
            = QStringList { "tournamentId INTEGER", "driverId INTEGER", "carId INTEGER" };
    // Runs after every table is filled, so each one, whichever branch built it, gets id first.
    for (QStringList &columns : tables)
        columns = withId(columns);
    return tables;
}

QStringList CDatabaseFixture::indexes(int version)
{
    if (version < 4)
        return {};
    QStringList indexes { "fastestLapTimes(carId, racewayId, time)",
        "fastestLapTimes(driverId, racewayId, time)", "fastestLapTimes(racewayId, time)",
        "fastestLapTimes(racewayId, trackId, carId, driverId, time)", "laps(participantId)",
        "raceParticipants(raceId)", "races(date)", "tournamentHeats(tournamentId)",
        "tournamentParticipants(tournamentId)", "tracks(racewayId)" };
    // Sorted because describeIndexes() sorts its list too, which makes the two comparable line by
    // line.
    indexes.sort();
    return indexes;
}

QStringList CDatabaseFixture::describe(const QMap<QString, QStringList> &layout)
{
    QStringList lines;
    // QMap iterates in key order, so the lines come out sorted by table name; e.g. the driver
    // table gives "driver(id INTEGER, name VARCHAR(255))".
    for (auto table = layout.cbegin(); table != layout.cend(); ++table)
        lines << table.key() + '(' + table.value().join(", ") + ')';
    return lines;
}

bool CDatabaseFixture::create(int version)
{
    const QMap<QString, QStringList> tables = layout(version);
    for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
        QStringList columns = table.value();
        // The layout keeps "id INTEGER", and table_info still reports the type INTEGER, so
        // describeFile() matches describe(layout(version)). AUTOINCREMENT makes SQLite add
        // sqlite_sequence, which describeFile() leaves out.
        columns.first() = QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
        if (!execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(table.key(), columns.join(", "))))
            return false;
    }
    // Versions 0 and below keep SQLite's default user_version of 0.
    if (version > 0 && !execute(QStringLiteral("PRAGMA user_version = %1").arg(version)))
        return false;

    // Every insert is chained with &&, so after the first failure the rest are skipped and
    // create() returns false.
    bool stored = true;
    // Values for columns the version lacks, such as numberOfSectors before version 1, are dropped
    // by insert().
    const auto raceway = [&](int id, const char *name, int fuelSensors) {
        stored = stored
            && insert("raceways", version,
                { { "id", id }, { "name", name }, { "scale", 32 }, { "noOfTracks", 2 },
                    { "portOpenState", 127 }, { "ioSettings", "|end_stream|" },
                    { "currentRw", id == 4 ? "x" : "" },
                    { "separateFuelSensorsAvailable", fuelSensors }, { "numberOfSectors", 3 } });
    };
    raceway(1, "Gamma", 0);
    raceway(4, "Alpha", 1);
    raceway(7, "Beta", 0);
    // The fifth lane names raceway 5, which has no row; the lanes take ids 1 to 5 in this order.
    const int laneRaceways[] = { 1, 4, 4, 7, 5 };
    const int laneNumbers[] = { 1, 1, 2, 1, 1 };
    // portClosedState clears one bit per lane: lane 0 gives 254 and lane 4 gives 239, so no two
    // lanes share a value.
    for (int lane = 0; lane < 5; ++lane)
        stored = stored
            && insert("tracks", version,
                { { "racewayId", laneRaceways[lane] }, { "noOfTrack", laneNumbers[lane] },
                    { "length", 1200 }, { "portClosedState", 255 - (1 << lane) } });
    // type is a column only in negative versions and originalType only from version 0 on, so each
    // car keeps its type in whichever one the version has.
    const auto car = [&](int id, const char *name, const char *type) {
        stored = stored
            && insert("cars", version,
                { { "id", id }, { "name", name }, { "type", type }, { "originalType", type },
                    { "class", 1 }, { "scale", 32 }, { "chassis", "Plafit" }, { "comment", "fast" },
                    { "tankSize", 55.5 }, { "tankReserveLevel", 10.0 }, { "minConsumption", 1.25 },
                    { "maxConsumption", 2.5 }, { "isGuest", 1 } });
    };
    car(2, "Porsche", "RSR");
    car(5, "Ferrari", "312");
    stored = stored && insert("driver", version, { { "id", 1 }, { "name", "Anna" } })
        && insert("driver", version, { { "id", 2 }, { "name", "Ben" } })
        && insert("races", version,
            { { "id", 1 }, { "date", "2023-05-01T10:00:00" }, { "name", "Cup" },
                { "settings", "" } });
    // Participant 3 drives car 3, which has no row; the drivers run 1, 2, 1 through participant %
    // 2 + 1.
    const int participantCars[] = { 5, 2, 3 };
    const int participantTracks[] = { 2, 4, 1 };
    for (int participant = 0; participant < 3; ++participant)
        stored = stored
            && insert("raceParticipants", version,
                { { "id", participant + 1 }, { "raceId", 1 }, { "driverId", participant % 2 + 1 },
                    { "trackId", participantTracks[participant] },
                    { "carId", participantCars[participant] } });
    stored = stored
        && insert("laps", version, { { "participantId", 1 }, { "lapNumber", 1 }, { "time", 5100 } })
        && insert(
            "laps", version, { { "participantId", 1 }, { "lapNumber", 2 }, { "time", 5050 } });
    if (version >= 0) {
        // Raceway 5 has no row; the three entries take trackId 1 to 3 and times 5000 to 5002.
        const int fastestRaceways[] = { 7, 4, 5 };
        for (int entry = 0; entry < 3; ++entry)
            stored = stored
                && insert("fastestLapTimes", version,
                    { { "carId", 2 }, { "driverId", 1 }, { "racewayId", fastestRaceways[entry] },
                        { "trackId", entry + 1 }, { "time", 5000 + entry } });
    }
    // Only version 2 gets a tournament row, and it is the first row of its new table; the
    // participant row refers to it as tournament 1.
    if (version == 2)
        stored = stored
            && insert("tournaments", version, { { "name", "Winter" }, { "racewayId", 4 } })
            && insert("tournamentParticipants", version,
                { { "tournamentId", 1 }, { "driverId", 1 }, { "carId", 2 } });
    return stored;
}

bool CDatabaseFixture::insert(
    const QString &table, int version, const QVector<QPair<QString, QVariant>> &values)
{
    QStringList existing;
    // Column names are the part before the first space, e.g. "scale" from "scale INTEGER"; a table
    // the version lacks yields no names, so all of its values are dropped.
    for (const QString &column : layout(version).value(table))
        existing << column.section(' ', 0, 0);
    QStringList columns;
    QStringList placeholders;
    QVariantList bound;
    for (const auto &value : values) {
        if (!existing.contains(value.first))
            continue;
        columns << value.first;
        placeholders << QStringLiteral("?");
        bound << value.second;
    }
    QSqlQuery query(QSqlDatabase::database(connectionName));
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(", "), placeholders.join(", ")));
    // Bound by position, in the order the columns were listed.
    for (const QVariant &value : bound)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning() << "CDatabaseFixture::insert:" << table << query.lastError().text();
    return false;
}

bool CDatabaseFixture::execute(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(connectionName));
    if (query.exec(statement))
        return true;
    qWarning() << "CDatabaseFixture::execute:" << statement << query.lastError().text();
    return false;
}

QStringList CDatabaseFixture::columns(const QString &table)
{
    QStringList result;
    // table_info rows read cid|name|type|notnull|dflt_value|pk, e.g. "0|id|INTEGER|0|NULL|1", so
    // fields 1 and 2 give "id INTEGER".
    for (const QString &row : rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        const QStringList fields = row.split('|');
        result << fields.at(1) + ' ' + fields.at(2);
    }
    return result;
}

QStringList CDatabaseFixture::describeFile()
{
    QMap<QString, QStringList> layout;
    // The QMap sorts the tables by name, so the order in which sqlite_master returns them does not
    // matter.
    for (const QString &table : rows(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'")))
        layout[table] = columns(table);
    return describe(layout);
}

QStringList CDatabaseFixture::describeIndexes()
{
    QStringList indexes;
    // Indexes that SQLite makes itself for constraints have no sql text, so the IS NOT NULL test
    // leaves them out.
    for (const QString &row :
        rows(QStringLiteral(
            "SELECT tbl_name, name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"))) {
        QStringList columns;
        // row reads "tbl_name|name", so the section from field 1 on is the index name; index_info
        // rows read seqno|cid|name in key order, and field 2 is the column name.
        for (const QString &column :
            rows(QStringLiteral("PRAGMA index_info(%1)").arg(row.section('|', 1))))
            columns << column.section('|', 2);
        indexes << row.section('|', 0, 0) + '(' + columns.join(", ") + ')';
    }
    indexes.sort();
    return indexes;
}

int CDatabaseFixture::userVersion()
{
    const QStringList version = rows(QStringLiteral("PRAGMA user_version"));
    // -1000 stands for no row at all, as when the statement failed, and lies outside the versions
    // that layout() covers.
    return version.isEmpty() ? -1000 : version.first().toInt();
}

QStringList CDatabaseFixture::rows(const QString &statement)
{
    QSqlQuery query(QSqlDatabase::database(connectionName));
    // A failed statement only warns; next() then finds no row, so the result is empty.
    if (!query.exec(statement))
        qWarning() << "CDatabaseFixture::rows:" << statement << query.lastError().text();
    QStringList result;
    while (query.next()) {
        QStringList values;
        for (int column = 0; column < query.record().count(); ++column) {
            const QVariant value = query.value(column);
            // NULL gets its own text so that the joined line tells it apart from an empty string.
            values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
        }
        result << values.join('|');
    }
    return result;
}
