#include "CFastestLapList.h"

#include "CCsvWriter.h"
#include "CDatabase.h"
#include "StorageQueries.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTime>

namespace {

const QString SelectEntries
    = QStringLiteral("SELECT id, carId, driverId, racewayId, trackId, time FROM fastestLapTimes ");
// Equal times come in the order they were stored.
const QString ShortestFirst = QStringLiteral("ORDER BY time ASC, id ASC");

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

void setRecordValues(QSqlRecord &record, const CFastestLap &lap)
{
    record.setValue(QStringLiteral("carId"), lap.getCarId());
    record.setValue(QStringLiteral("driverId"), lap.getDriverId());
    record.setValue(QStringLiteral("racewayId"), lap.getRacewayId());
    record.setValue(QStringLiteral("trackId"), lap.getTrackId());
    record.setValue(QStringLiteral("time"), lap.getTime());
}

} // namespace

CFastestLapList::CFastestLapList(QObject *parent)
    : QObject(parent)
    , database(CDatabase::getInstance())
    , queryModel(new QSqlQueryModel)
    , tableModel(new QSqlTableModel)
{
    tableModel->setTable(QStringLiteral("fastestLapTimes"));
    tableModel->setEditStrategy(QSqlTableModel::OnManualSubmit);
    tableModel->setSort(tableModel->fieldIndex(QStringLiteral("id")), Qt::AscendingOrder);
}

CFastestLapList::~CFastestLapList()
{
    delete tableModel;
    delete queryModel;
    CDatabase::releaseInstance();
}

void CFastestLapList::addFastestLap(const CFastestLap &lap)
{
    StorageQueries::insert("CFastestLapList::addFastestLap",
        QStringLiteral("INSERT INTO fastestLapTimes (carId, driverId, racewayId, trackId, time) "
                       "VALUES (?, ?, ?, ?, ?)"),
        { lap.getCarId(), lap.getDriverId(), lap.getRacewayId(), lap.getTrackId(), lap.getTime() });
}

bool CFastestLapList::updateFastestLap(const CFastestLap &lap)
{
    QSqlQuery query;
    return StorageQueries::run(query, "CFastestLapList::updateFastestLap",
               QStringLiteral("UPDATE fastestLapTimes SET time = ? WHERE id = ? AND carId = ? AND "
                              "driverId = ? AND racewayId = ? AND trackId = ?"),
               { lap.getTime(), lap.getId(), lap.getCarId(), lap.getDriverId(), lap.getRacewayId(),
                   lap.getTrackId() })
        && query.numRowsAffected() == 1;
}

void CFastestLapList::updateFastestLapOfIndex(const QModelIndex &index, const CFastestLap &lap)
{
    StorageQueries::selectAll(*tableModel);
    if (index.row() < 0 || index.row() >= tableModel->rowCount())
        return;
    QSqlRecord record = tableModel->record(index.row());
    record.setValue(QStringLiteral("id"), lap.getId());
    setRecordValues(record, lap);
    tableModel->setRecord(index.row(), record);
    tableModel->submitAll();
}

void CFastestLapList::deleteFastestLap(const CFastestLap &lap)
{
    QSqlQuery query;
    StorageQueries::run(query, "CFastestLapList::deleteFastestLap",
        QStringLiteral("DELETE FROM fastestLapTimes WHERE id = ?"), { lap.getId() });
}

bool CFastestLapList::deleteFastestLapOfIndex(const QModelIndex &index)
{
    StorageQueries::selectAll(*tableModel);
    tableModel->removeRow(index.row());
    return tableModel->submitAll();
}

void CFastestLapList::removeAll()
{
    QSqlQuery query;
    StorageQueries::run(
        query, "CFastestLapList::removeAll", QStringLiteral("DELETE FROM fastestLapTimes"));
}

int CFastestLapList::count()
{
    return StorageQueries::countRows("CFastestLapList::count", QStringLiteral("fastestLapTimes"));
}

CFastestLap CFastestLapList::getFastestLapOfRow(int row)
{
    StorageQueries::selectAll(*tableModel);
    return lapFromRecord(tableModel->record(row));
}

CFastestLap CFastestLapList::getFastestLapOfIndex(const QModelIndex &index)
{
    return getFastestLapOfRow(index.row());
}

int CFastestLapList::getFastestLapIndex(const CFastestLap &lap)
{
    return StorageQueries::positionOf("CFastestLapList::getFastestLapIndex",
        QStringLiteral("SELECT id FROM fastestLapTimes ORDER BY id ASC"), lap.getId());
}

CFastestLap CFastestLapList::getFastestLap(int racewayId, int trackId, int carId, int driverId)
{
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
    QSqlQuery query;
    if (StorageQueries::run(query, caller, SelectEntries + condition + ShortestFirst, values)
        && query.next())
        return lapFromRecord(query.record());
    return CFastestLap();
}

QSqlQueryModel *CFastestLapList::setupFilteredModel(
    int racewayId, int trackId, int carId, int driverId)
{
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
    QString statement = QStringLiteral("SELECT f.id, d.name, c.name, t.noOfTrack, f.time "
                                       "FROM fastestLapTimes f "
                                       "LEFT OUTER JOIN cars c ON c.id = f.carId "
                                       "LEFT OUTER JOIN driver d ON d.id = f.driverId "
                                       "LEFT OUTER JOIN tracks t ON t.id = f.trackId ");
    if (!conditions.isEmpty())
        statement += QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND ")) + ' ';
    statement += QStringLiteral("ORDER BY f.time ASC, f.id ASC");
    StorageQueries::showQuery(*queryModel, "CFastestLapList::setupFilteredModel", statement, values,
        { tr("Id"), tr("Fahrer"), tr("Fahrzeug"), tr("Spur"), tr("Zeit") });
    return queryModel;
}

QSqlQueryModel *CFastestLapList::getRacewayModel(int racewayId)
{
    return showEntries(
        "CFastestLapList::getRacewayModel", QStringLiteral("WHERE racewayId = ? "), { racewayId });
}

QSqlQueryModel *CFastestLapList::getModel()
{
    return showEntries("CFastestLapList::getModel", QString(), {});
}

QSqlQueryModel *CFastestLapList::showEntries(
    const char *caller, const QString &condition, const QVariantList &values)
{
    StorageQueries::showQuery(*queryModel, caller, SelectEntries + condition + ShortestFirst,
        values,
        { tr("id"), tr("carId"), tr("driverId"), tr("racewayId"), tr("trackId"), tr("time") });
    return queryModel;
}

bool CFastestLapList::exportFastestLapsCsv(const QString &fileName, const QString &racewayName,
    const QString &timeFormat, int racewayId, int trackId, int carId, int driverId)
{
    const QSqlQueryModel *laps = setupFilteredModel(racewayId, trackId, carId, driverId);
    CCsvWriter sheet;
    const QStringList headers
        = { tr("Rennstrecke"), tr("Fahrer"), tr("Fahrzeug"), tr("Spur"), tr("Bestzeit") };
    for (int column = 0; column < headers.size(); ++column)
        sheet.setCell(column, 0, headers.at(column));
    for (int row = 0; row < laps->rowCount(); ++row) {
        const QSqlRecord lap = laps->record(row);
        sheet.setCell(0, row + 1, racewayName);
        sheet.setCell(1, row + 1, lap.value(1).toString());
        sheet.setCell(2, row + 1, lap.value(2).toString());
        sheet.setCell(3, row + 1, lap.value(3).toString());
        sheet.setCell(4, row + 1, QTime(0, 0).addMSecs(lap.value(4).toInt()), timeFormat);
    }
    return sheet.write(fileName);
}
