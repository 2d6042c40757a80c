#pragma once

#include "CCar.h"

#include <QModelIndex>
#include <QModelIndexList>
#include <QObject>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

struct FileWriteFailure;

class CDatabase;
struct ListImport;
class CNameOrderedTableModel;

// The stored cars, table "cars". Rows and model indexes handed in are rows of all cars in name
// order (equal names by id), as the table views and the chooser with guest cars show them.
// Every read goes to the database, so several lists see each other's changes.
class CCarList : public QObject
{
    Q_OBJECT

public:
    explicit CCarList(QObject *parent = nullptr);
    ~CCarList() override;

    int count();
    void ensureDefaultCar();

    // The id the database gave the new row, or CCar::NotStoredId when it could not be stored.
    // The car's own id is not used.
    qint32 addCar(const CCar &car);
    // A car that is not stored reads with id 0 and empty fields.
    CCar getCar(int id);
    CCar getCarByRow(int row);
    // Every car in name order, read at once: a lookup by row reads the whole table for one car.
    QList<CCar> getAllCars();
    // The stored cars of these ids, or of these names letter for letter, in no order; only
    // their rows are read.
    QList<CCar> getCarsOfIds(const QList<int> &ids);
    QList<CCar> getCarsNamed(const QStringList &names);
    CCar getCarOfIndex(const QModelIndex &index);
    // Fills every field from the record's columns; a column the record lacks reads as empty.
    static void carFromRecord(const QSqlRecord &record, CCar &car);
    // Whether the car editor would take every value of the car, as a list import asks.
    static bool isWithinEditorBounds(const CCar &car);

    // The row decides which car changes; the car's id is ignored.
    void updateCar(const QModelIndex &index, const CCar &car);
    // False when no stored car has the car's id.
    bool updateDistanceDriven(const CCar &car);

    void deleteCarAtRow(const QModelIndex &index);
    void deleteCars(const QModelIndexList &indexes);
    // Ids that are not stored are passed over.
    void deleteCarsById(const QList<int> &ids);
    void deleteAllCars();

    // The model getters share one query model, owned by the list: each holder sees the query
    // of the latest call.
    QSqlQueryModel *setupComboModelWithoutGuests();
    QSqlQueryModel *setupComboModel();
    // The free-field columns follow the car editor's configuration.
    QSqlQueryModel *setupTableModel(bool showGuests);
    QSqlQueryModel *setupFullTableModel();
    QSqlQueryModel *getQueryModel() const { return queryModel; }

    // Positions in name order; -1 when there is none.
    int getCarIndex(const CCar &car);
    int getCarNameIndex(const QString &name);
    // The index, among the rows handed in, of the stored car with that id; invalid when no car
    // has it. A view that leaves guest cars out addresses its cars through their ids this way.
    QModelIndex getIndexOfCarId(int id);

    // The exports return false, and log, when the file cannot be written; the failure goes to
    // `failure` where given. The CSV list is written as CCsvWriter writes it; the names of the
    // cars it cannot write whole, each half of a UTF-16 pair written as "?", go to
    // `namesNotWrittenWhole` where given.
    bool exportCarListJson(const QString &fileName, FileWriteFailure *failure = nullptr);
    bool exportCarsCsv(const QString &fileName, QStringList *namesNotWrittenWhole = nullptr,
        FileWriteFailure *failure = nullptr);
    // The number of cars stored, or -1 for a file that cannot be read, is larger than any list
    // or is no car list, a CSV list also one in no one encoding (ListImport::unreadableLine) or
    // one left to the user while no encoding is chosen (ListImport::twoReadingsLine). A car is
    // refused when it names no car or a name longer than the car editor takes, or when a number
    // lies outside what the editor takes; a CSV line also when its fields do not fit the header
    // or a number cell holds no number (a decimal may have a point or a comma, whatever language
    // runs).
    int importCarListJson(const QString &fileName, ListImport *import = nullptr);
    int importCarsCsv(const QString &fileName, ListImport *import = nullptr);

private:
    void deleteCarsOfRows(const QList<int> &rows);

    CDatabase *database;
    QSqlQueryModel *queryModel;
    CNameOrderedTableModel *tableModel;
};
