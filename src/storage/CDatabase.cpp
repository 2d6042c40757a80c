/*
 * Opens the program's one SQLite file on the default Qt connection and brings it to the current
 * layout before anything else uses it. A missing or empty file gets the current layout and default
 * rows in one transaction; an older one is copied to a backup and migrated step by step; a file
 * that is newer, unreadable or not writable is reopened read-only with a status that getStatusText
 * turns into a message. One instance is shared and counted through getInstance and
 * releaseInstance. Every statement passes through run, where an optional statement gate can refuse
 * a statement by its number.
 */
#include "CDatabase.h"

#include "DetailLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

// Shared by every getInstance caller until the last releaseInstance deletes it.
CDatabase *CDatabase::instance = nullptr;
qint32 CDatabase::referenceCount = 0;
// Static, so it applies to every instance and stays set until replaced; an empty gate lets every
// statement run.
CDatabase::StatementGate CDatabase::statementGate;
// Numbers the statements for the gate since the last openDatabase.
int CDatabase::statementCount = 0;

namespace {

// The version getUnnumberedVersion gives the oldest layout; migrateDatabaseToCurrent indexes its
// steps from it.
constexpr qint32 oldestVersion = -2;

// Logs as "CDatabase::<method>: <statement> failed: <error>", so every failed statement names the
// method it came from.
void logFailure(const char *method, const QString &statement, const QSqlError &error)
{
    qCCritical(detailLog).noquote() << QStringLiteral("CDatabase::%1:").arg(QLatin1String(method))
                                    << statement << "failed:" << error.text();
}

// Cuts each column definition down to its name, the text before the first space: "tankSize REAL"
// gives "tankSize".
QStringList columnNames(const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names << column.section(QLatin1Char(' '), 0, 0);
    return names;
}

// The raceway columns that every layout has, in three groups between which later layouts insert
// their own.
QStringList racewayLeadingColumns()
{
    return { "name VARCHAR(255)", "scale INTEGER", "noOfTracks INTEGER", "portOpenState INTEGER",
        "chaosButtonState INTEGER", "chaosButtonAvailable BOOLEAN",
        "chaosPhaseOutputAvailable BOOLEAN" };
}

QStringList racewayPowerAndLightColumns()
{
    return { "pwrOffFeatureAvailable BOOLEAN", "externalLightsAvailable BOOLEAN" };
}

// From version 1 on these sit behind the fuel-sensor and sector columns, inside
// racewayVersion1TrailingColumns.
QStringList racewayConfigurationColumns()
{
    return { "ioSettings Text", "currentRw VARCHAR(255)" };
}

QStringList racewayOldestColumns()
{
    return racewayLeadingColumns() + racewayPowerAndLightColumns() + racewayConfigurationColumns();
}

// Shared by versions 1 and 2, which differ only in a column placed before the power and light
// columns.
QStringList racewayVersion1TrailingColumns()
{
    return QStringList { "fuelSensorSetup INTEGER", "numberOfSectors INTEGER" }
    + racewayConfigurationColumns()
        + QStringList { "minTime INTEGER", "startAndEndSensorSeparate BOOLEAN" };
}

QStringList racewayVersion1Columns()
{
    return racewayLeadingColumns() + racewayPowerAndLightColumns()
        + racewayVersion1TrailingColumns();
}

// Added to cars by migrateFromVersionMinus2; getUnnumberedVersion probes one of them to tell
// version -1 from -2.
QStringList carTankColumns()
{
    return { "tankSize REAL", "tankReserveLevel REAL", "minConsumption REAL",
        "maxConsumption REAL" };
}

QStringList carVersion0Columns()
{
    QStringList columns { "name VARCHAR(255)", "originalManufacturer VARCHAR(255)",
        "originalType VARCHAR(255)", "startNumber VARCHAR(255)", "modelManufacturer VARCHAR(255)",
        "class INTEGER", "scale INTEGER", "chassis VARCHAR(255)", "comment VARCHAR(255)" };
    columns << carTankColumns() << QStringLiteral("distanceDriven INTEGER");
    // Ten free fields, freeField0 to freeField9; insertDefaultData fills the same ten.
    for (int field = 0; field < 10; ++field)
        columns << QStringLiteral("freeField%1 VARCHAR(255)").arg(field);
    return columns;
}

// Version 2 puts raceEndOutputAvailable right after the leading columns, a place ALTER TABLE
// cannot reach, which is why migrateFromVersion1 rebuilds raceways instead of adding the column.
QStringList racewayVersion2Columns()
{
    return racewayLeadingColumns() + QStringList { "raceEndOutputAvailable BOOLEAN" }
    + racewayPowerAndLightColumns() + racewayVersion1TrailingColumns();
}

// These come last, so migrateFromVersion2 can append them with ALTER TABLE and still match a new
// file.
QStringList racewayVersion3Columns()
{
    return { "invertRedLights BOOLEAN", "maxTime INTEGER" };
}

QStringList trackOldestColumns()
{
    return { "racewayId INTEGER", "noOfTrack INTEGER", "length INTEGER",
        "portClosedState INTEGER" };
}

QStringList trackFuelSensorColumns()
{
    return { "fuelSensorClosedState INTEGER" };
}

QStringList trackVersion1Columns()
{
    return { "fuelFinishedSensorClosedState INTEGER", "sector2BeginSensorClosedState INTEGER",
        "sector3BeginSensorClosedState INTEGER", "endSensorClosedState INTEGER" };
}

QStringList carGuestColumns()
{
    return { "isGuest BOOLEAN" };
}

// Added by migrateFromVersion2 with 0 in every existing car; insertDefaultData does not set them,
// so the default car of a new file holds NULL there.
QStringList carGearColumns()
{
    return { "pinionTeeth INTEGER", "spurGearTeeth INTEGER", "tyreDiameter INTEGER" };
}

QStringList driverColumns()
{
    return { "name VARCHAR(255)" };
}

QStringList raceOldestColumns()
{
    return { "date TEXT", "name VARCHAR(255)", "settings TEXT" };
}

QStringList raceDurationColumns()
{
    return { "duration TEXT" };
}

QStringList raceRacewayColumns()
{
    return { "racewayId INTEGER" };
}

QStringList participantOldestColumns()
{
    return { "raceId INTEGER", "driverId INTEGER", "trackId INTEGER", "carId INTEGER" };
}

QStringList participantResultColumns()
{
    QStringList columns;
    // Ten result columns, all INTEGER, appended in this order.
    for (const char *column : { "bestLapIndex", "averageDurationSum", "timeWhenLastLapFinished",
             "resultPosition", "resultValue", "resultWinningCondition", "resultLapsDriven",
             "resultTotalTimeDriven", "resultFastestLapTime", "resultAverageLapTime" })
        columns << QLatin1String(column) + QStringLiteral(" INTEGER");
    return columns;
}

QStringList lapOldestColumns()
{
    return { "participantId INTEGER", "lapNumber INTEGER", "time INTEGER" };
}

QStringList lapSectorColumns()
{
    return { "sector1Time INTEGER", "sector2Time INTEGER", "sector3Time INTEGER" };
}

QStringList fastestLapColumns()
{
    return { "carId INTEGER", "driverId INTEGER", "racewayId INTEGER", "trackId INTEGER",
        "time INTEGER" };
}

QStringList tournamentColumns()
{
    return { "name VARCHAR(255)", "tournamentSettings TEXT", "tournamentRaceSettings TEXT",
        "racewayId INTEGER", "inProgress BOOLEAN", "currentHeatCounter INTEGER",
        "championshipId INTEGER", "tournamentStatus INTEGER", "date TEXT", "tempRecord BOOLEAN" };
}

QStringList tournamentParticipantColumns()
{
    return { "tournamentId INTEGER", "driverId INTEGER", "carId INTEGER" };
}

QStringList tournamentHeatColumns()
{
    return { "tournamentId INTEGER", "raceId INTEGER", "raceObject BLOB", "heatParticipants BLOB",
        "heatParticipantsDriver BLOB", "heatParticipantsCar BLOB" };
}

QStringList championshipColumns()
{
    return { "name VARCHAR(255)", "tournamentData BLOB", "comment TEXT" };
}

// The tables and columns of the oldest layout, the one every file before the version number
// started from.
QVector<QPair<QString, QStringList>> oldestLayout()
{
    // Its cars still have a single "type" column, which migrateFromVersionMinus1 copies into
    // originalType.
    return { { QStringLiteral("raceways"), racewayOldestColumns() },
        { QStringLiteral("tracks"), trackOldestColumns() },
        { QStringLiteral("cars"),
            { "name VARCHAR(255)", "type VARCHAR(255)", "class INTEGER", "scale INTEGER",
                "chassis VARCHAR(255)", "comment VARCHAR(255)" } },
        { QStringLiteral("driver"), driverColumns() },
        { QStringLiteral("races"), raceOldestColumns() },
        { QStringLiteral("raceParticipants"), participantOldestColumns() },
        { QStringLiteral("laps"), lapOldestColumns() } };
}

// What the oldest layout became through every migration step: a new file gets it at once.
QVector<QPair<QString, QStringList>> currentLayout()
{
    // A column that a new migration step adds has to appear here too, in the same place, or new
    // and migrated files would differ.
    return { { QStringLiteral("raceways"), racewayVersion2Columns() + racewayVersion3Columns() },
        { QStringLiteral("tracks"),
            trackOldestColumns() + trackFuelSensorColumns() + trackVersion1Columns() },
        { QStringLiteral("cars"), carVersion0Columns() + carGuestColumns() + carGearColumns() },
        { QStringLiteral("driver"), driverColumns() },
        { QStringLiteral("races"),
            raceOldestColumns() + raceDurationColumns() + raceRacewayColumns() },
        { QStringLiteral("raceParticipants"),
            participantOldestColumns() + participantResultColumns() },
        { QStringLiteral("laps"), lapOldestColumns() + lapSectorColumns() },
        { QStringLiteral("fastestLapTimes"), fastestLapColumns() },
        { QStringLiteral("tournaments"), tournamentColumns() },
        { QStringLiteral("tournamentParticipants"), tournamentParticipantColumns() },
        { QStringLiteral("tournamentHeats"), tournamentHeatColumns() },
        { QStringLiteral("championships"), championshipColumns() } };
}

// Read by isUnfinishedCreation: a file whose tables all appear here, all empty, counts as a
// creation cut short.
QStringList oldestTableNames()
{
    QStringList names;
    for (const auto &table : oldestLayout())
        names << table.first;
    return names;
}

// One index definition; the columns are listed in index order.
struct Index
{
    QString name;
    QString table;
    QStringList columns;
};

// Loading or deleting a race, a raceway's lanes or a tournament, and looking up a best lap,
// pick a few rows out of tables that grow with every race; without an index each of them
// reads its whole table. The fastest-lap indexes end in the time, so that the shortest lap
// comes first without sorting.
QVector<Index> currentIndexes()
{
    const QString fastestLaps = QStringLiteral("fastestLapTimes");
    return { { "lapsOfParticipant", "laps", { "participantId" } },
        { "participantsOfRace", "raceParticipants", { "raceId" } },
        { "racesByDate", "races", { "date" } }, { "lanesOfRaceway", "tracks", { "racewayId" } },
        { "fastestLapsByLane", fastestLaps,
            { "racewayId", "trackId", "carId", "driverId", "time" } },
        { "fastestLapsByRaceway", fastestLaps, { "racewayId", "time" } },
        { "fastestLapsByCar", fastestLaps, { "carId", "racewayId", "time" } },
        { "fastestLapsByDriver", fastestLaps, { "driverId", "racewayId", "time" } },
        { "participantsOfTournament", "tournamentParticipants", { "tournamentId" } },
        { "heatsOfTournament", "tournamentHeats", { "tournamentId" } } };
}

} // namespace

// currentVersion 4 is the number that the last step, migrateFromVersion3, writes. The file name is
// relative, so the file lies in the working directory.
CDatabase::CDatabase() : fileName(QStringLiteral("tempovik.db")), currentVersion(4)
{
    openDatabase(fileName);
}

// Clearing instance lets the next getInstance build a new object and open the file again.
CDatabase::~CDatabase()
{
    database.close();
    instance = nullptr;
}

// Each call has to be paired with one releaseInstance; the first one creates the object and opens
// the file.
CDatabase *CDatabase::getInstance()
{
    if (!instance)
        instance = new CDatabase;
    ++referenceCount;
    return instance;
}

void CDatabase::releaseInstance()
{
    // An unpaired release would leave the count below zero and the file open for good.
    if (referenceCount <= 0) {
        qCWarning(detailLog, "CDatabase::releaseInstance: no reference is held");
        return;
    }
    // The last release deletes the instance, whose destructor closes the file and clears instance.
    if (--referenceCount == 0)
        delete instance;
}

// Seconds resolution: the timestamp comes first, then the fixed name part and ".db", relative like
// the database file, so the backup lands in the same working directory.
QString CDatabase::backupFileName(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral("tempovik_backup_")
        + QStringLiteral(".db");
}

QString CDatabase::getFilePath() const
{
    return QFileInfo(fileName).absoluteFilePath();
}

// A failure gives the fault, the remedy and the note that nothing is stored until then; Ready
// falls through to an empty text.
QString CDatabase::getStatusText() const
{
    const QString file = QDir::toNativeSeparators(getFilePath());
    const QString folder = QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
    const auto sentences = [](const QString &fault, const QString &remedy) {
        return fault + QLatin1Char(' ') + remedy + QLatin1Char(' ')
            + tr("Bis dahin wird nichts gespeichert.");
    };
    const QString freeSpace
        = tr("Bitte sorgen Sie für freien Platz im Ordner %1 und starten Sie das Programm neu.")
              .arg(folder);
    const QString writable = tr("Bitte geben Sie die Datei und den Ordner %1 zum Schreiben frei "
                                "und starten Sie das Programm neu.")
                                 .arg(folder);
    switch (status) {
    case Status::Ready:
        break;
    case Status::OpenFailed:
        return sentences(tr("Die Datenbank %1 konnte nicht geöffnet werden.").arg(file), writable);
    case Status::VersionUnreadable:
        return sentences(
            tr("Die Version der Datenbank %1 ist nicht lesbar. Die Datei bleibt unverändert.")
                .arg(file),
            tr("Sie ist beschädigt oder keine Datenbank dieses Programms. Bitte verschieben Sie "
               "sie aus dem Ordner %1 oder ersetzen Sie sie durch eine Sicherungskopie und starten "
               "Sie das Programm neu.")
                .arg(folder));
    case Status::BackupFailed:
        return sentences(tr("Die Sicherungskopie der Datenbank %1 konnte nicht angelegt werden. "
                            "Die Datenbank wurde nicht aktualisiert.")
                             .arg(file),
            freeSpace);
    case Status::MigrationFailed:
        return sentences(
            tr("Die Datenbank %1 konnte nicht auf den aktuellen Stand gebracht werden.").arg(file),
            freeSpace);
    case Status::CreationFailed:
        return sentences(tr("Die Datenbank %1 konnte nicht angelegt werden.").arg(file), freeSpace);
    case Status::NotWritable:
        return sentences(tr("Die Datenbank %1 ist schreibgeschützt.").arg(file), writable);
    case Status::NoSpace:
        return sentences(
            tr("Auf dem Datenträger der Datenbank %1 ist kein Platz frei.").arg(file), freeSpace);
    case Status::NewerVersion:
        return sentences(tr("Die Datenbank %1 stammt von einer neueren Version des Programms. "
                            "Diese Version kann sie nur lesen; die Datei bleibt unverändert.")
                             .arg(file),
            tr("Bitte verwenden Sie die neuere Version des Programms."));
    }
    return QString();
}

void CDatabase::openDatabase(const QString &fileName)
{
    // Objects that outlived an earlier close may still hold the default connection; adding it
    // again would remove the connection they hold.
    database = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
        ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // An empty option list clears the read-only option that an earlier keepReadOnly left on the
    // shared connection.
    database.setDatabaseName(fileName);
    database.setConnectOptions();
    // The gate numbering starts again at each opening.
    statementCount = 0;

    // Opening a missing file creates it; when open fails it has already set OpenFailed and nothing
    // else is tried.
    if (!QFile::exists(fileName)) {
        if (open() && !setUpNewFile())
            keepReadOnly(Status::CreationFailed);
        return;
    }
    if (!open())
        return;
    // Each read feeds the next: a failed user_version read leaves read false, skips the version
    // lookup and ends in VersionUnreadable.
    bool read = false;
    const qint64 userVersion = queryNumber(QStringLiteral("PRAGMA user_version"), {}, &read);
    const qint32 version = read ? getDatabaseVersion(&read) : 0;
    // An empty file, or what a creation cut short left, holds nothing that a backup or a
    // migration could keep.
    QStringList leftoverTables;
    // Only a file with user_version 0 can be an unfinished creation; the check sets read to false
    // when one of its own queries fails.
    const bool unfinished
        = read && userVersion == 0 && isUnfinishedCreation(&leftoverTables, &read);
    if (!read) {
        qCCritical(detailLog).noquote() << "CDatabase::openDatabase: the version of" << fileName
                                        << "cannot be read; the file is left as it is";
        keepReadOnly(Status::VersionUnreadable);
        return;
    }
    if (version > currentVersion) {
        qCCritical(detailLog).noquote() << "CDatabase::openDatabase:" << fileName << "has version"
                                        << version << "of a newer program; it is only read";
        keepReadOnly(Status::NewerVersion);
        return;
    }
    // The write probe runs before any change, so a file that is locked, read-only or on a full
    // disk stops here with nothing written; the probe writes back the user_version read above.
    const Status writing = probeWriting(qint32(userVersion));
    if (writing != Status::Ready) {
        keepReadOnly(writing);
        return;
    }
    // The leftover empty tables are dropped and the current layout built within one transaction.
    if (unfinished) {
        if (!setUpNewFile(leftoverTables))
            keepReadOnly(Status::CreationFailed);
        return;
    }
    // An up-to-date file only needs its identity.
    if (version == currentVersion) {
        takeIdentity();
        return;
    }

    // The connection is closed while the file is copied and opened again afterwards, whatever the
    // copy gave.
    database.close();
    const bool backedUp = makeBackup(fileName);
    // A failed reopening has set OpenFailed in open, and nothing more is tried.
    if (!open())
        return;
    // Without a backup the file stays read-only at its old version and nothing is migrated.
    if (!backedUp)
        keepReadOnly(Status::BackupFailed);
    else if (!migrateDatabaseToCurrent(version))
        keepReadOnly(Status::MigrationFailed);
    else
        takeIdentity();
}

// Sets OpenFailed on failure; whether to go on is left to the caller.
bool CDatabase::open()
{
    if (database.open())
        return true;
    qCCritical(detailLog).noquote() << "CDatabase::open: cannot open" << database.databaseName()
                                    << ":" << database.lastError().text();
    status = Status::OpenFailed;
    return false;
}

// The status keeps the cause it is given: a failed read-only reopening is only logged and does not
// overwrite it.
void CDatabase::keepReadOnly(Status failure)
{
    status = failure;
    database.close();
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!database.open())
        qCCritical(detailLog).noquote() << "CDatabase::keepReadOnly: cannot open" << fileName
                                        << "to read it:" << database.lastError().text();
}

bool CDatabase::makeBackup(const QString &fileName) const
{
    // The name depends only on the current second.
    const QString backup = backupFileName(QDateTime::currentDateTime());
    // A backup made earlier in the same second is replaced.
    if (QFile::exists(backup))
        QFile::remove(backup);
    if (QFile::copy(fileName, backup))
        return true;
    // Without a way back the file must not be migrated.
    qCCritical(detailLog).noquote() << "CDatabase::makeBackup: cannot copy" << fileName << "to"
                                    << backup << "; the database is not migrated";
    return false;
}

// A change of the version number to the same number, rolled back before it reaches the file:
// it needs the write lock on the file and a journal beside it, as every store does.
CDatabase::Status CDatabase::probeWriting(qint32 userVersion)
{
    QSqlError failure;
    // BEGIN IMMEDIATE takes the write lock at once, so a file another connection is writing, or
    // one opened read-only, fails here already.
    const bool writable = execute(QStringLiteral("BEGIN IMMEDIATE"), {}, &failure)
        && execute(QStringLiteral("PRAGMA user_version = %1").arg(userVersion), {}, &failure);
    // The rollback runs in every case, also when BEGIN failed, so no transaction stays open; a
    // failed rollback is only logged by execute.
    execute(QStringLiteral("ROLLBACK"));
    if (writable)
        return Status::Ready;
    qCCritical(detailLog).noquote()
        << "CDatabase::probeWriting:" << fileName << "cannot be written; it is only read";
    // A disk that takes no more (SQLITE_FULL, in the low byte of an extended code too): a
    // remedy of permissions would send the user the wrong way.
    constexpr int SqliteFull = 13;
    // Example: a native code of 13, or of 13 + 256 = 269, whose low byte is 13, gives NoSpace; a
    // code that is empty or no number reads as 0 and gives NotWritable.
    const int primaryCode = failure.nativeErrorCode().toInt() & 0xFF;
    return primaryCode == SqliteFull ? Status::NoSpace : Status::NotWritable;
}

// Of a file without a version number: it only holds tables of the oldest layout, given in
// *tables, and none of them has a row. An empty file, or a creation that an older build cut
// short (it made each table on its own).
bool CDatabase::isUnfinishedCreation(QStringList *tables, bool *ok) const
{
    {
        // The query lives in its own scope and ends before the row counts below run on the same
        // connection.
        QSqlQuery query(database);
        query.setForwardOnly(true);
        const QString statement = QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        *ok = run(query, statement);
        if (!*ok) {
            logFailure("isUnfinishedCreation", statement, query.lastError());
            return false;
        }
        // The names land in *tables even when the check then returns false; the caller only uses
        // them when it returns true.
        while (query.next())
            *tables << query.value(0).toString();
    }
    const QStringList created = oldestTableNames();
    // A table outside the oldest layout, or a single row anywhere, means real data and gives
    // false; a file with no tables at all passes as an empty file.
    for (const QString &table : qAsConst(*tables)) {
        if (!created.contains(table))
            return false;
        const qint64 rows
            = queryNumber(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table), {}, ok);
        if (!*ok || rows > 0)
            return false;
    }
    return true;
}

// The current layout and the default rows in one transaction: an interruption leaves the
// file as it was, and the next start completes it. The empty tables that an older build's
// creation left give way to it within the same transaction.
bool CDatabase::setUpNewFile(const QStringList &leftoverTables)
{
    if (!database.transaction()) {
        logFailure("setUpNewFile", QStringLiteral("BEGIN TRANSACTION"), database.lastError());
        return false;
    }
    bool done = true;
    // Once one drop fails, done stays false and && skips every later statement.
    for (const QString &table : leftoverTables)
        done = done && execute(QStringLiteral("DROP TABLE \"%1\"").arg(table));
    // giveFreshIdentity runs inside the transaction, so a rolled-back creation also leaves no
    // application id; identity is reset to 0 below to match.
    done = done && createCurrentLayout() && insertDefaultData() && giveFreshIdentity();
    if (done && !database.commit()) {
        logFailure("setUpNewFile", QStringLiteral("COMMIT"), database.lastError());
        done = false;
    }
    if (!done) {
        qCCritical(detailLog, "CDatabase::setUpNewFile: the creation is rolled back");
        database.rollback();
        identity = 0;
    }
    return done;
}

bool CDatabase::giveFreshIdentity()
{
    // 0 is excluded because takeIdentity reads 0 as a file without identity; the random 32-bit
    // value is cast to qint32 and may be negative.
    qint32 fresh = 0;
    while (fresh == 0)
        fresh = qint32(QRandomGenerator::system()->generate());
    if (!execute(QStringLiteral("PRAGMA application_id = %1").arg(fresh)))
        return false;
    identity = fresh;
    return true;
}

// The file of an older program, or of one before the identity, gets its identity at its first
// opening here; one that cannot take it works on without, as a file only read does.
void CDatabase::takeIdentity()
{
    bool read = false;
    identity = qint32(queryNumber(QStringLiteral("PRAGMA application_id"), {}, &read));
    // A failed read leaves identity at 0 and no new one is given; a failed giveFreshIdentity
    // leaves it at 0 as well.
    if (read && identity == 0)
        giveFreshIdentity();
}

// A closed database or a failed read gives 0 with *ok false; callers check ok rather than the
// value.
qint32 CDatabase::getDatabaseVersion(bool *ok) const
{
    bool read = false;
    qint32 version = 0;
    if (database.isOpen()) {
        version = qint32(queryNumber(QStringLiteral("PRAGMA user_version"), {}, &read));
        // user_version 0 holds both for version 0 and for files from before the number, since the
        // steps up to version 0 write none, so the tables decide among 0, -1 and -2.
        if (read && version == 0)
            version = getUnnumberedVersion(&read);
    }
    if (ok)
        *ok = read;
    return read ? version : 0;
}

// Files from before the version number are told apart by their tables.
qint32 CDatabase::getUnnumberedVersion(bool *ok) const
{
    // fastestLapTimes first appears in version 0 (migrateFromVersionMinus1 creates it); a failed
    // lookup returns with *ok false.
    if (tableExists(QStringLiteral("fastestLapTimes"), ok))
        return 0;
    if (!*ok)
        return 0;
    // SQLite matches column names without regard to case, so "tanksize" finds the tankSize column
    // that version -1 added.
    const QString probe = QStringLiteral("SELECT tanksize FROM cars");
    QSqlQuery query(database);
    if (run(query, probe))
        return -1;
    // Only a missing column or table marks the oldest layout; any other failure says nothing.
    const QString answer = query.lastError().databaseText();
    *ok = answer.startsWith(QLatin1String("no such column"))
        || answer.startsWith(QLatin1String("no such table"));
    if (!*ok)
        logFailure("getDatabaseVersion", probe, query.lastError());
    return -2;
}

bool CDatabase::tableExists(const QString &tableName, bool *ok) const
{
    bool read = false;
    // Counts the entries of that name in sqlite_master; exactly one means the table exists.
    const bool exists = database.isOpen()
        && queryNumber(QStringLiteral(
                           "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"),
               { tableName }, &read)
            == 1;
    if (ok)
        *ok = read;
    return exists;
}

bool CDatabase::migrateDatabaseToCurrent(int baseVersion)
{
    if (!database.isOpen()) {
        qDebug("migrateDatabaseToCurrent: database not open");
        return false;
    }
    using Step = bool (CDatabase::*)();
    // Step i carries a file from version oldestVersion + i to the next one.
    const QVector<Step> steps { &CDatabase::migrateFromVersionMinus2,
        &CDatabase::migrateFromVersionMinus1, &CDatabase::migrateFromVersion0,
        &CDatabase::migrateFromVersion1, &CDatabase::migrateFromVersion2,
        &CDatabase::migrateFromVersion3 };
    // Example: base version -1 runs steps 1 to 5, for versions -1 up to 3, and ends at version 4.
    if (baseVersion < oldestVersion || baseVersion > currentVersion) {
        qDebug("migrateDatabaseToCurrent: database migration failed: Unknown base version");
        return false;
    }
    // Each step commits on its own, so the loop stops at the first failure with every earlier step
    // kept in the file.
    for (int version = baseVersion; version < currentVersion; ++version) {
        if (!(this->*steps.at(version - oldestVersion))())
            return false;
    }
    return true;
}

bool CDatabase::createCurrentLayout()
{
    for (const auto &table : currentLayout()) {
        // Creation::Always makes an existing table fail, and setUpNewFile then rolls back the
        // whole creation.
        if (!createTable(table.first, table.second, Creation::Always))
            return false;
    }
    // The version is written last, within the same transaction as the tables.
    return createIndexes()
        && execute(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion));
}

bool CDatabase::insertDefaultData()
{
    if (!database.isOpen())
        return false;
    // A non-null empty string, bound as empty text in every text column of the default car.
    const QString noText = QStringLiteral("");
    const bool racewayStored = insertRow(QStringLiteral("raceways"),
        { { "name", "DEFAULT" }, { "scale", 24 }, { "noOfTracks", 2 }, { "portOpenState", 127 },
            { "chaosButtonState", 0 }, { "chaosButtonAvailable", 0 },
            { "chaosPhaseOutputAvailable", 0 }, { "raceEndOutputAvailable", 0 },
            { "pwrOffFeatureAvailable", 0 }, { "externalLightsAvailable", 0 },
            { "fuelSensorSetup", 0 }, { "numberOfSectors", 1 }, { "ioSettings", "Test" },
            { "currentRw", "X" }, { "minTime", 200 }, { "startAndEndSensorSeparate", 0 } });
    bool read = false;
    // The table is new here, so its only row is the raceway just stored; the lanes refer to its
    // id.
    const qint64 racewayId
        = racewayStored ? queryNumber(QStringLiteral("SELECT id FROM raceways"), {}, &read) : 0;
    // Both lanes use 255 for every sensor column except the closed state of the lap sensor, which
    // the call passes in.
    const auto storeLane = [&](int number, int lapSensorMask) {
        return insertRow(QStringLiteral("tracks"),
            { { "racewayId", racewayId }, { "noOfTrack", number }, { "length", 0 },
                { "portClosedState", lapSensorMask }, { "fuelSensorClosedState", 255 },
                { "fuelFinishedSensorClosedState", 255 }, { "sector2BeginSensorClosedState", 255 },
                { "sector3BeginSensorClosedState", 255 }, { "endSensorClosedState", 255 } });
    };
    QVector<QPair<QString, QVariant>> car { { "name", "Default" },
        { "originalManufacturer", noText }, { "originalType", noText }, { "startNumber", noText },
        { "modelManufacturer", noText }, { "class", 0 }, { "scale", 24 }, { "chassis", noText },
        { "comment", noText }, { "tankSize", 100.0 }, { "tankReserveLevel", 15.0 },
        { "minConsumption", 1.5 }, { "maxConsumption", 3.0 }, { "distanceDriven", 0 } };
    for (int field = 0; field < 10; ++field)
        car.append({ QStringLiteral("freeField%1").arg(field), noText });
    car.append({ QStringLiteral("isGuest"), 0 });
    // read is false when the raceway was not stored or its id not read, so no lane or car is
    // inserted; && stops at the first failed insert, and setUpNewFile rolls back the whole
    // creation.
    return read && storeLane(1, 255) && storeLane(2, 63) && insertRow(QStringLiteral("cars"), car);
}

// Writes no version number: the file it leaves is told apart as version -1 by the tankSize column
// of cars.
bool CDatabase::migrateFromVersionMinus2()
{
    return runStep("migrateFromVersionMinus2", std::nullopt, [this] {
        const QStringList copied = columnNames(racewayOldestColumns());
        // separateFuelSensorsAvailable goes between the power and light and the configuration
        // columns, a place ALTER TABLE cannot reach; it takes no value in the copy and stays NULL.
        const TableRebuild raceways { QStringLiteral("raceways"),
            racewayLeadingColumns() + racewayPowerAndLightColumns()
                + QStringList { "separateFuelSensorsAvailable BOOLEAN" }
                + racewayConfigurationColumns(),
            copied, copied, { { "tracks", "racewayId" } } };
        return addColumns(QStringLiteral("tracks"), trackFuelSensorColumns())
            && rebuildTable(raceways) && addColumns(QStringLiteral("cars"), carTankColumns());
    });
}

bool CDatabase::migrateFromVersionMinus1()
{
    return runStep("migrateFromVersionMinus1", std::nullopt, [this] {
        const QStringList tank = columnNames(carTankColumns());
        // The rebuild copies cars.type into originalType; the tank columns keep their names, and
        // the other new columns of version 0 stay NULL.
        const TableRebuild cars { QStringLiteral("cars"), carVersion0Columns(),
            QStringList { "name", "type", "class", "scale", "chassis", "comment" } + tank,
            QStringList { "name", "originalType", "class", "scale", "chassis", "comment" } + tank,
            { { "raceParticipants", "carId" } } };
        // Creating fastestLapTimes is what later marks the file as version 0, as this step writes
        // no number either.
        return addColumns(QStringLiteral("raceways"), { "minTime INTEGER" })
            && createTable(QStringLiteral("fastestLapTimes"), fastestLapColumns(), Creation::Always)
            && rebuildTable(cars);
    });
}

bool CDatabase::migrateFromVersion0()
{
    // The first step that writes a number, 1.
    return runStep("migrateFromVersion0", 1, [this] {
        // minTime was appended at the end of raceways by migrateFromVersionMinus1, so it is copied
        // along with the oldest columns.
        const QStringList copied = columnNames(racewayOldestColumns()) << QStringLiteral("minTime");
        // The old separateFuelSensorsAvailable value moves into fuelSensorSetup;
        // fastestLapTimes.racewayId is renumbered along with the lanes.
        const TableRebuild raceways { QStringLiteral("raceways"), racewayVersion1Columns(),
            copied + QStringList { "separateFuelSensorsAvailable" },
            copied + QStringList { "fuelSensorSetup" },
            { { "tracks", "racewayId" }, { "fastestLapTimes", "racewayId" } } };
        // The two new raceway columns are then set for every raceway; the sector times of the laps
        // stay NULL.
        return addColumns(QStringLiteral("tracks"), trackVersion1Columns())
            && rebuildTable(raceways)
            && setColumn(QStringLiteral("raceways"), QStringLiteral("numberOfSectors"), 1)
            && setColumn(QStringLiteral("raceways"), QStringLiteral("startAndEndSensorSeparate"), 0)
            && addColumns(QStringLiteral("laps"), lapSectorColumns());
    });
}

bool CDatabase::migrateFromVersion1()
{
    return runStep("migrateFromVersion1", 2, [this] {
        const QStringList copied = columnNames(racewayVersion1Columns());
        // The same names on both sides: the rebuild only inserts raceEndOutputAvailable after the
        // leading columns.
        const TableRebuild raceways { QStringLiteral("raceways"), racewayVersion2Columns(), copied,
            copied, { { "tracks", "racewayId" }, { "fastestLapTimes", "racewayId" } } };
        // Every existing car becomes a non-guest; the tournament tables are made in their version
        // 2 shape and only where missing.
        return rebuildTable(raceways)
            && setColumn(QStringLiteral("raceways"), QStringLiteral("raceEndOutputAvailable"), 0)
            && addColumnsWithValue(QStringLiteral("cars"), carGuestColumns(), 0)
            && createTable(QStringLiteral("tournaments"),
                { "name VARCHAR(255)", "tournamentMode INTEGER", "trainingMode INTEGER",
                    "trainingNumberOfLaps INTEGER", "trainingDuration TEXT",
                    "tournamentRaceSettings TEXT", "racewayId INTEGER", "inProgress BOOLEAN" },
                Creation::OnlyIfMissing)
            && createTable(QStringLiteral("tournamentParticipants"), tournamentParticipantColumns(),
                Creation::OnlyIfMissing);
    });
}

bool CDatabase::migrateFromVersion2()
{
    // Dropping first means the OnlyIfMissing creations below always build the version 3 shape.
    // Every added column is filled for all existing rows: races get a zero duration and racewayId
    // -1, every other new column 0.
    return runStep("migrateFromVersion2", 3, [this] {
        // The tournaments of version 2 are given up; a file that lost them is no reason to stop.
        return addColumnsWithValue(QStringLiteral("cars"), carGearColumns(), 0)
            && execute(QStringLiteral("DROP TABLE IF EXISTS tournaments"))
            && execute(QStringLiteral("DROP TABLE IF EXISTS tournamentParticipants"))
            && createTable(
                QStringLiteral("tournaments"), tournamentColumns(), Creation::OnlyIfMissing)
            && createTable(QStringLiteral("tournamentParticipants"), tournamentParticipantColumns(),
                Creation::OnlyIfMissing)
            && createTable(
                QStringLiteral("tournamentHeats"), tournamentHeatColumns(), Creation::OnlyIfMissing)
            && createTable(
                QStringLiteral("championships"), championshipColumns(), Creation::OnlyIfMissing)
            && addColumnsWithValue(
                QStringLiteral("races"), raceDurationColumns(), QStringLiteral("00:00:00.000"))
            && addColumnsWithValue(QStringLiteral("races"), raceRacewayColumns(), -1)
            && addColumnsWithValue(
                QStringLiteral("raceParticipants"), participantResultColumns(), 0)
            && addColumnsWithValue(QStringLiteral("raceways"), racewayVersion3Columns(), 0);
    });
}

bool CDatabase::migrateFromVersion3()
{
    // Only indexes are added; no row changes.
    return runStep("migrateFromVersion3", 4, [this] { return createIndexes(); });
}

bool CDatabase::createIndexes()
{
    for (const Index &index : currentIndexes()) {
        if (!createIndex(index.name, index.table, index.columns))
            return false;
    }
    return true;
}

// One transaction per step, with the new version written inside it: a step that fails leaves
// the file at the last version it fully reached.
bool CDatabase::runStep(const char *stepName, std::optional<qint32> versionAfter,
    const std::function<bool()> &statements)
{
    if (!database.isOpen())
        return false;
    if (!database.transaction()) {
        logFailure(stepName, QStringLiteral("BEGIN TRANSACTION"), database.lastError());
        return false;
    }
    // With no versionAfter only the statements run, and the file keeps user_version 0, its tables
    // telling its version.
    bool done = statements()
        && (!versionAfter
            || execute(QStringLiteral("PRAGMA user_version = %1").arg(*versionAfter)));
    if (done && !database.commit()) {
        logFailure(stepName, QStringLiteral("COMMIT"), database.lastError());
        done = false;
    }
    if (!done) {
        qCCritical(detailLog,
            "CDatabase::%s: step rolled back, the database stays at its previous version",
            stepName);
        // The rollback also undoes a version number written inside the step.
        database.rollback();
    }
    return done;
}

void CDatabase::setStatementGate(StatementGate gate)
{
    statementGate = std::move(gate);
}

bool CDatabase::passesGate() const
{
    // The count only grows while a gate is set. Example: a gate that refuses 3 makes the third
    // statement since openDatabase fail.
    return !statementGate || statementGate(++statementCount);
}

bool CDatabase::run(QSqlQuery &query, const QString &statement, const QVariantList &values) const
{
    // A refused statement is neither prepared nor run, so the query's lastError holds no error of
    // it.
    if (!passesGate())
        return false;
    if (!query.prepare(statement))
        return false;
    // Values are bound by position, in the order the placeholders appear.
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

bool CDatabase::execute(
    const QString &statement, const QVariantList &values, QSqlError *error) const
{
    // The error goes to the log and, when asked for, to *error as well.
    QSqlQuery query(database);
    if (run(query, statement, values))
        return true;
    logFailure("execute", statement, query.lastError());
    if (error)
        *error = query.lastError();
    return false;
}

// The first column of the first row, 0 when there is no row.
qint64 CDatabase::queryNumber(const QString &statement, const QVariantList &values, bool *ok) const
{
    // *ok must point somewhere, unlike the optional ok of getDatabaseVersion and tableExists.
    QSqlQuery query(database);
    query.setForwardOnly(true);
    *ok = run(query, statement, values);
    if (!*ok) {
        logFailure("queryNumber", statement, query.lastError());
        return 0;
    }
    return query.next() ? query.value(0).toLongLong() : 0;
}

bool CDatabase::createTable(const QString &table, const QStringList &columns, Creation creation)
{
    // Every table starts with an id column; AUTOINCREMENT keeps SQLite from handing out an id
    // again after its row was deleted.
    return execute(
        QStringLiteral("CREATE TABLE %1%2 (id INTEGER PRIMARY KEY AUTOINCREMENT, %3)")
            .arg(creation == Creation::OnlyIfMissing ? QStringLiteral("IF NOT EXISTS ") : QString(),
                table, columns.join(QStringLiteral(", "))));
}

bool CDatabase::addColumns(const QString &table, const QStringList &columns)
{
    // Columns are added one by one; a failure partway leaves the earlier ones to the rollback of
    // the step.
    for (const QString &column : columns) {
        const QString statement = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, column);
        QSqlQuery query(database);
        // A column that is already there is what the step wants.
        if (!run(query, statement)
            && !query.lastError().databaseText().startsWith(
                QLatin1String("duplicate column name"))) {
            logFailure("addColumns", statement, query.lastError());
            return false;
        }
    }
    return true;
}

bool CDatabase::createIndex(const QString &index, const QString &table, const QStringList &columns)
{
    // IF NOT EXISTS lets a new file and migrateFromVersion3 both call it, and lets it run again on
    // a file that has the indexes.
    return execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                       .arg(index, table, columns.join(QStringLiteral(", "))));
}

bool CDatabase::setColumn(const QString &table, const QString &column, const QVariant &value)
{
    // No WHERE clause: every row of the table gets the value.
    return execute(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, column), { value });
}

bool CDatabase::addColumnsWithValue(
    const QString &table, const QStringList &columns, const QVariant &value)
{
    if (!addColumns(table, columns))
        return false;
    // Only the names go to setColumn: "isGuest BOOLEAN" sets isGuest. A column that already
    // existed is overwritten with the value too.
    for (const QString &column : columnNames(columns)) {
        if (!setColumn(table, column, value))
            return false;
    }
    return true;
}

bool CDatabase::insertRow(const QString &table, const QVector<QPair<QString, QVariant>> &values)
{
    QStringList columns;
    QStringList placeholders;
    QVariantList bound;
    for (const auto &value : values) {
        columns << value.first;
        placeholders << QStringLiteral("?");
        bound << value.second;
    }
    // Column names go into the statement text; the values are bound in the same order as the
    // placeholders.
    return execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, columns.join(QStringLiteral(", ")),
                           placeholders.join(QStringLiteral(", "))),
        bound);
}

bool CDatabase::rebuildTable(const TableRebuild &rebuild)
{
    // Builds <table>Temp, copies the rows in id order, renumbers the references to them, drops the
    // old table and renames the new one; all of it inside the caller's step transaction.
    const QString rebuilt = rebuild.table + QStringLiteral("Temp");
    // Example: raceways with ids 2 and 5 become ids 1 and 2, since the copy leaves out id and the
    // new table numbers from 1; a lane with racewayId 5 then holds 2.
    return createTable(rebuilt, rebuild.columns, Creation::OnlyIfMissing)
        && execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY id")
                       .arg(rebuilt, rebuild.copiedTo.join(QStringLiteral(", ")),
                           rebuild.copiedFrom.join(QStringLiteral(", ")), rebuild.table))
        && renumberReferences(rebuild.table, rebuild.references)
        && execute(QStringLiteral("DROP TABLE %1").arg(rebuild.table))
        && execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(rebuilt, rebuild.table));
}

// The k-th row in ascending old id becomes row k of the rebuilt table; every column that holds
// its id follows with the same mapping.
bool CDatabase::renumberReferences(const QString &table, const QVector<IdReference> &references)
{
    QVector<qint64> oldIds;
    {
        // Read from the old table, which still exists at this point, in the same order the copy
        // above used.
        const QString select = QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(table);
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!run(query, select)) {
            logFailure("renumberReferences", select, query.lastError());
            return false;
        }
        while (query.next())
            oldIds << query.value(0).toLongLong();
    }
    // Each reference column is fixed up on its own, first clearing dangling ids, then mapping
    // every old id to its new one.
    for (const IdReference &reference : references) {
        // A reference to a row deleted long ago would otherwise take over the new id of another
        // row; 0 refers to no row.
        if (!execute(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 NOT IN (SELECT id FROM %3)")
                         .arg(reference.table, reference.column, table)))
            return false;
        // Prepared once per reference and run once per old id.
        const QString statement = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                      .arg(reference.table, reference.column);
        QSqlQuery update(database);
        if (!update.prepare(statement)) {
            logFailure("renumberReferences", statement, update.lastError());
            return false;
        }
        // Ascending old ids are never below their new ones, so no row is renumbered twice.
        qint64 newId = 0;
        for (const qint64 oldId : qAsConst(oldIds)) {
            update.bindValue(0, ++newId);
            update.bindValue(1, oldId);
            // Each update passes through the gate like every other statement.
            if (!passesGate() || !update.exec()) {
                logFailure("renumberReferences", statement, update.lastError());
                return false;
            }
        }
    }
    return true;
}
