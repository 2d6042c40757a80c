/*
 * Stores best lap times per raceway, lane, car and driver in one table and serves three kinds of
 * request. Lookups pick the shortest time that matches a condition. Access by row counts entries
 * in id order. Display models join in the driver, car and lane names. The display methods all
 * reload the one owned queryModel, so the pointer they return always shows the latest query. The
 * CSV export builds its own model through the same loadFilteredLaps, so the shared one is left
 * untouched.
 */
#include "CFastestLapList.h"

#include "CCsvWriter.h"
#include "CDatabase.h"
#include "SqlStatements.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTime>

namespace {

const QString lapTable = QStringLiteral("fastestLapTimes");
const QString selectEntries
    = QStringLiteral("SELECT id, carId, driverId, racewayId, trackId, time FROM fastestLapTimes ");
// Equal times come in the order they were stored.
const QString shortestFirst = QStringLiteral("ORDER BY time ASC, id ASC");

// The stored columns of an entry, id aside.
QSqlRecord recordOfLap(const CFastestLap &lap)
{
    QSqlRecord record;
    appendField(record, QStringLiteral("carId"), lap.getCarId());
    appendField(record, QStringLiteral("driverId"), lap.getDriverId());
    appendField(record, QStringLiteral("racewayId"), lap.getRacewayId());
    appendField(record, QStringLiteral("trackId"), lap.getTrackId());
    appendField(record, QStringLiteral("time"), lap.getTime());
    return record;
}

// A record without these fields (a row that does not exist) gives 0 in every field.
CFastestLap lapFromRecord(const QSqlRecord &record)
{
    CFastestLap lap;
    lap.setId(record.value(QStringLiteral("id")).toInt());
    lap.setCarId(record.value(QStringLiteral("carId")).toInt());
    lap.setDriverId(record.value(QStringLiteral("driverId")).toInt());
    lap.setRacewayId(record.value(QStringLiteral("racewayId")).toInt());
    lap.setTrackId(record.value(QStringLiteral("trackId")).toInt());
    lap.setTime(quint32(record.value(QStringLiteral("time")).toLongLong()));
    return lap;
}

// The entry in that row of the id order; no fields for a row that does not exist.
QSqlRecord recordOfRow(int row, const char *caller)
{
    // SQLite would take a negative offset for the first row.
    if (row < 0)
        return QSqlRecord();
    // OFFSET counts entries in id order: with ids 3, 7 and 9, row 2 reads id 9, and row 3 reads
    // nothing and gives an empty record.
    return queryRecord(
        selectEntries + QStringLiteral("ORDER BY id ASC LIMIT 1 OFFSET ?"), { row }, caller);
}

} // namespace

CFastestLapList::CFastestLapList(QObject *parent)
    : QObject(parent), database(CDatabase::getInstance()), queryModel(new QSqlQueryModel)
{ }

CFastestLapList::~CFastestLapList()
{
    delete queryModel;
    CDatabase::releaseInstance();
}

void CFastestLapList::addFastestLap(const CFastestLap &lap)
{
    insertRecord(lapTable, recordOfLap(lap), "CFastestLapList::addFastestLap");
}

bool CFastestLapList::updateFastestLap(const CFastestLap &lap)
{
    QSqlQuery query;
    // The id and all four key columns must match, and only exactly one affected row counts as
    // success; an existing id stored with another car, for example, changes nothing and returns
    // false.
    return executeStatement(query,
               QStringLiteral("UPDATE fastestLapTimes SET time = ? WHERE id = ? AND carId = ? AND "
                              "driverId = ? AND racewayId = ? AND trackId = ?"),
               { lap.getTime(), lap.getId(), lap.getCarId(), lap.getDriverId(), lap.getRacewayId(),
                   lap.getTrackId() },
               "CFastestLapList::updateFastestLap")
        && query.numRowsAffected() == 1;
}

void CFastestLapList::updateFastestLapOfIndex(const QModelIndex &index, const CFastestLap &lap)
{
    const char *caller = "CFastestLapList::updateFastestLapOfIndex";
    // The row is first resolved to its stored id; id 0 means no entry sits at that row, so nothing
    // is written.
    const CFastestLap stored = lapFromRecord(recordOfRow(index.row(), caller));
    if (stored.getId() == 0)
        return;
    QSqlRecord values = recordOfLap(lap);
    // The id goes into the SET list too, so the row takes lap's id, while the WHERE clause still
    // finds the row by its stored id.
    appendField(values, QStringLiteral("id"), lap.getId());
    updateRecord(lapTable, values, QStringLiteral("id = ?"), { stored.getId() }, caller);
}

void CFastestLapList::deleteFastestLap(const CFastestLap &lap)
{
    // Deletes by id alone, without comparing the other columns of lap, and the statement's result
    // is not passed back.
    executeStatement(QStringLiteral("DELETE FROM fastestLapTimes WHERE id = ?"), { lap.getId() },
        "CFastestLapList::deleteFastestLap");
}

bool CFastestLapList::deleteFastestLapOfIndex(const QModelIndex &index)
{
    const char *caller = "CFastestLapList::deleteFastestLapOfIndex";
    const CFastestLap stored = lapFromRecord(recordOfRow(index.row(), caller));
    // A row that does not exist leaves nothing to delete.
    return stored.getId() == 0
        || executeStatement(
            QStringLiteral("DELETE FROM fastestLapTimes WHERE id = ?"), { stored.getId() }, caller);
}

void CFastestLapList::removeAll()
{
    executeStatement(
        QStringLiteral("DELETE FROM fastestLapTimes"), {}, "CFastestLapList::removeAll");
}

int CFastestLapList::count()
{
    return queryValue(
        QStringLiteral("SELECT COUNT(*) FROM fastestLapTimes"), {}, "CFastestLapList::count")
        .toInt();
}

CFastestLap CFastestLapList::getFastestLapOfRow(int row)
{
    return lapFromRecord(recordOfRow(row, "CFastestLapList::getFastestLapOfRow"));
}

CFastestLap CFastestLapList::getFastestLapOfIndex(const QModelIndex &index)
{
    return getFastestLapOfRow(index.row());
}

int CFastestLapList::getFastestLapIndex(const CFastestLap &lap)
{
    // No row, and so no value, when the id is not stored.
    const QVariant position
        = queryValue(QStringLiteral("SELECT (SELECT COUNT(*) FROM fastestLapTimes WHERE id < ?) "
                                    "FROM fastestLapTimes WHERE id = ?"),
            { lap.getId(), lap.getId() }, "CFastestLapList::getFastestLapIndex");
    // Counting the smaller ids gives the same row that recordOfRow's OFFSET reads: with ids 3, 7
    // and 9, id 9 yields 2.
    return position.isValid() ? position.toInt() : -1;
}

CFastestLap CFastestLapList::getFastestLap(int racewayId, int trackId, int carId, int driverId)
{
    // Each WHERE fragment ends in a space, so lookUp can append the ORDER BY clause directly.
    return lookUp("CFastestLapList::getFastestLap",
        QStringLiteral("WHERE racewayId = ? AND trackId = ? AND carId = ? AND driverId = ? "),
        { racewayId, trackId, carId, driverId });
}

CFastestLap CFastestLapList::getFastestLapOfCar(int racewayId, int trackId, int carId)
{
    return lookUp("CFastestLapList::getFastestLapOfCar",
        QStringLiteral("WHERE racewayId = ? AND trackId = ? AND carId = ? "),
        { racewayId, trackId, carId });
}

CFastestLap CFastestLapList::getFastestLapOfCarOnRaceway(int carId, int racewayId)
{
    return lookUp("CFastestLapList::getFastestLapOfCarOnRaceway",
        QStringLiteral("WHERE carId = ? AND racewayId = ? "), { carId, racewayId });
}

CFastestLap CFastestLapList::getFastestLapOfDriverOnRaceway(int driverId, int racewayId)
{
    return lookUp("CFastestLapList::getFastestLapOfDriverOnRaceway",
        QStringLiteral("WHERE driverId = ? AND racewayId = ? "), { driverId, racewayId });
}

CFastestLap CFastestLapList::getFastestLapOnRaceway(int racewayId)
{
    return lookUp("CFastestLapList::getFastestLapOnRaceway", QStringLiteral("WHERE racewayId = ? "),
        { racewayId });
}

CFastestLap CFastestLapList::lookUp(
    const char *caller, const QString &condition, const QVariantList &values)
{
    const QSqlRecord shortest
        = queryRecord(selectEntries + condition + shortestFirst, values, caller);
    // With time and then id ascending, the first record is the shortest lap, and among equal times
    // the one stored first; an empty record means no match.
    return shortest.isEmpty() ? CFastestLap() : lapFromRecord(shortest);
}

QSqlQueryModel *CFastestLapList::setupFilteredModel(
    int racewayId, int trackId, int carId, int driverId)
{
    loadFilteredLaps(*queryModel, racewayId, trackId, carId, driverId);
    return queryModel;
}

void CFastestLapList::loadFilteredLaps(
    QSqlQueryModel &laps, int racewayId, int trackId, int carId, int driverId)
{
    // Each condition is paired with its value, so the conditions and the bound values stay in the
    // same order; a filter equal to AnyId adds neither.
    const QPair<QString, int> filters[] = { { QStringLiteral("f.racewayId = ?"), racewayId },
        { QStringLiteral("f.trackId = ?"), trackId }, { QStringLiteral("f.carId = ?"), carId },
        { QStringLiteral("f.driverId = ?"), driverId } };
    QStringList conditions;
    QVariantList values;
    for (const auto &filter : filters) {
        if (filter.second != AnyId) {
            conditions << filter.first;
            values << filter.second;
        }
    }
    // The LEFT OUTER JOINs keep a lap whose car, driver or lane row is gone, with that name column
    // NULL.
    QString statement = QStringLiteral("SELECT f.id, d.name, c.name, t.noOfTrack, f.time "
                                       "FROM fastestLapTimes f "
                                       "LEFT OUTER JOIN cars c ON c.id = f.carId "
                                       "LEFT OUTER JOIN driver d ON d.id = f.driverId "
                                       "LEFT OUTER JOIN tracks t ON t.id = f.trackId ");
    // Example: raceway 4 with the other three filters AnyId gives "WHERE f.racewayId = ? " bound
    // to {4}; all four AnyId give no WHERE clause at all.
    if (!conditions.isEmpty())
        statement += QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND ")) + ' ';
    statement += QStringLiteral("ORDER BY f.time ASC, f.id ASC");
    loadQueryModel(laps, statement, values,
        { tr("Id"), tr("Fahrer"), tr("Fahrzeug"), tr("Spur"), tr("Zeit") },
        "CFastestLapList::setupFilteredModel");
}

QSqlQueryModel *CFastestLapList::getRacewayModel(int racewayId)
{
    return showEntries(
        "CFastestLapList::getRacewayModel", QStringLiteral("WHERE racewayId = ? "), { racewayId });
}

QSqlQueryModel *CFastestLapList::getModel()
{
    // An empty condition leaves selectEntries followed directly by the order clause, so every
    // entry is listed.
    return showEntries("CFastestLapList::getModel", QString(), {});
}

QSqlQueryModel *CFastestLapList::showEntries(
    const char *caller, const QString &condition, const QVariantList &values)
{
    loadQueryModel(*queryModel, selectEntries + condition + shortestFirst, values,
        { tr("id"), tr("carId"), tr("driverId"), tr("racewayId"), tr("trackId"), tr("time") },
        caller);
    return queryModel;
}

bool CFastestLapList::exportFastestLapsCsv(const QString &fileName, const QString &racewayName,
    const QString &timeFormat, int racewayId, int trackId, int carId, int driverId,
    QStringList *namesNotWrittenWhole, FileWriteFailure *failure)
{
    // A model of its own: the shared one may be what a window shows, which a reset would leave
    // with its columns as the model has them.
    QSqlQueryModel laps;
    loadFilteredLaps(laps, racewayId, trackId, carId, driverId);
    CCsvWriter sheet;
    const QStringList headers
        = { tr("Rennstrecke"), tr("Fahrer"), tr("Fahrzeug"), tr("Spur"), tr("Bestzeit") };
    for (int column = 0; column < headers.size(); ++column)
        sheet.setCell(column, 0, headers.at(column));
    // The query's columns are 0 id, 1 driver name, 2 car name, 3 lane number and 4 time in ms; the
    // id is not written, and the raceway name fills the sheet's first column instead.
    for (int row = 0; row < laps.rowCount(); ++row) {
        const QSqlRecord lap = laps.record(row);
        sheet.setCell(0, row + 1, racewayName);
        sheet.setCell(1, row + 1, lap.value(1).toString());
        sheet.setCell(2, row + 1, lap.value(2).toString());
        sheet.setCell(3, row + 1, lap.value(3).toString());
        // The milliseconds are added to midnight so that timeFormat can lay them out: 83456 ms
        // becomes 00:01:23.456, and a NULL time reads as 0.
        sheet.setCell(4, row + 1, QTime(0, 0).addMSecs(lap.value(4).toInt()), timeFormat);
    }
    if (namesNotWrittenWhole)
        *namesNotWrittenWhole = sheet.cellsNotWrittenWhole();
    return sheet.write(fileName, failure);
}
