#pragma once

#include "CDriver.h"

#include <QModelIndexList>
#include <QObject>
#include <QString>
#include <QStringList>

struct FileWriteFailure;

class CDatabase;
struct ListImport;
class CNameOrderedTableModel;
class QSqlQueryModel;

// The stored drivers (table "driver"). Rows handed in and out count the drivers in name order,
// the order of the shown lists, so a row selected in such a list is the row of the same driver
// here. The table always gets one driver back when a list finds it empty.
class CDriverList : public QObject
{
    Q_OBJECT

public:
    explicit CDriverList(QObject *parent = nullptr);
    ~CDriverList() override;

    int count();
    void ensureDefaultDriver();

    // The id the database gave the new row (the driver's own id is not used); 0 when it was not
    // stored.
    int addDriver(const CDriver &driver);
    // A row or id that is not stored reads as id 0 and an empty name.
    CDriver getDriver(int row);
    CDriver getDriverOfIndex(const QModelIndex &index);
    // Every driver in name order, read at once: a lookup by row reads the whole table for one
    // driver.
    QList<CDriver> getAllDrivers();
    CDriver getDriverById(int id);
    // The stored drivers of these ids, or of these names letter for letter, in no order; only
    // their rows are read.
    QList<CDriver> getDriversOfIds(const QList<int> &ids);
    QList<CDriver> getDriversNamed(const QStringList &names);
    // Whether the driver editor would take the driver's name, as a list import asks.
    static bool isWithinEditorBounds(const CDriver &driver);
    // The row decides which driver changes; the driver's id is ignored.
    void updateDriver(const QModelIndex &index, const CDriver &driver);
    bool deleteDriverOfIndex(const QModelIndex &index);
    bool deleteDrivers(const QModelIndexList &indexes);
    void removeAll();

    // A model owned by the list, queried afresh by each call.
    QSqlQueryModel *getIdNameModel();

    int getDriverIndex(const CDriver &driver);
    int getDriverNameIndex(const QString &name);

    // The number of drivers stored, or -1 for a file that cannot be read, is larger than any
    // list or is not a driver list; a CSV list also without the export's header, in no one
    // encoding (ListImport::unreadableLine) or left to the user while no encoding is chosen
    // (ListImport::twoReadingsLine). A driver whose name is empty or longer than the driver
    // editor takes is refused, and so is a CSV line with text beyond its name.
    int importDriverListCsv(const QString &fileName, ListImport *import = nullptr);
    int importDriverListJson(const QString &fileName, ListImport *import = nullptr);
    // False, and logged, when the file cannot be written; the failure goes to `failure` where
    // given. The CSV list is written as CCsvWriter writes it; the names it cannot write whole,
    // each half of a UTF-16 pair written as "?", go to `namesNotWrittenWhole` where given.
    bool exportDriverListJson(const QString &fileName, FileWriteFailure *failure = nullptr);
    bool exportDriverListCsv(const QString &fileName, QStringList *namesNotWrittenWhole = nullptr,
        FileWriteFailure *failure = nullptr);

private:
    bool removeRows(const QModelIndexList &indexes);

    CDatabase *database;
    QSqlQueryModel *queryModel;
    CNameOrderedTableModel *tableModel;
};
