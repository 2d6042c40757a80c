#pragma once

#include "CFastestLap.h"

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct FileWriteFailure;

class CDatabase;
class QSqlQueryModel;

// The stored best laps (table "fastestLapTimes"): one row per driver, car, lane and raceway.
// Rows handed in and out count the entries in id order. Look-ups that find nothing return the
// default entry, whose id -1 is what callers test.
class CFastestLapList : public QObject
{
    Q_OBJECT

public:
    // For the filters of the display model and the sheet.
    static constexpr int AnyId = -1;

    explicit CFastestLapList(QObject *parent = nullptr);
    ~CFastestLapList() override;

    // The entry's id is not used; the database gives the row its own.
    void addFastestLap(const CFastestLap &lap);
    // Sets the time of the stored row with the entry's id, car, driver, raceway and lane; false
    // when no such row is stored.
    bool updateFastestLap(const CFastestLap &lap);
    // Overwrites all six columns of the row, the id included.
    void updateFastestLapOfIndex(const QModelIndex &index, const CFastestLap &lap);
    void deleteFastestLap(const CFastestLap &lap);
    bool deleteFastestLapOfIndex(const QModelIndex &index);
    void removeAll();

    int count();
    // A row that does not exist reads as 0 in every field.
    CFastestLap getFastestLapOfRow(int row);
    CFastestLap getFastestLapOfIndex(const QModelIndex &index);
    int getFastestLapIndex(const CFastestLap &lap);

    CFastestLap getFastestLap(int racewayId, int trackId, int carId, int driverId);
    CFastestLap getFastestLapOfCar(int racewayId, int trackId, int carId);
    CFastestLap getFastestLapOfCarOnRaceway(int carId, int racewayId);
    CFastestLap getFastestLapOfDriverOnRaceway(int driverId, int racewayId);
    CFastestLap getFastestLapOnRaceway(int racewayId);

    // All three share one model owned by the list: each call points it at its own query.
    // Columns: id, driver name, car name, lane number, time in ms; shortest first. AnyId lifts a
    // filter. Laps whose car, driver or lane is no longer stored show that column empty.
    QSqlQueryModel *setupFilteredModel(int racewayId, int trackId, int carId, int driverId);
    QSqlQueryModel *getRacewayModel(int racewayId);
    QSqlQueryModel *getModel();

    // The display model of these filters as a sheet, with the raceway name on every row and the
    // time in the given QTime format (or "millisecOnly"); the shared model stays as it was. False,
    // and logged, when the file cannot be written, the failure given to `failure` where asked
    // for. The names it could not write whole go to `namesNotWrittenWhole` where given.
    bool exportFastestLapsCsv(const QString &fileName, const QString &racewayName,
        const QString &timeFormat, int racewayId, int trackId, int carId, int driverId,
        QStringList *namesNotWrittenWhole = nullptr, FileWriteFailure *failure = nullptr);

private:
    // The laps of these filters, in the display model's columns and order.
    void loadFilteredLaps(
        QSqlQueryModel &laps, int racewayId, int trackId, int carId, int driverId);
    CFastestLap lookUp(const char *caller, const QString &condition, const QVariantList &values);
    QSqlQueryModel *showEntries(
        const char *caller, const QString &condition, const QVariantList &values);

    CDatabase *database;
    QSqlQueryModel *queryModel;
};
