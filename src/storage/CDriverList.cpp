#include "CDriverList.h"

#include "CCsvWriter.h"
#include "CDatabase.h"
#include "CNameOrderedTableModel.h"
#include "CsvRecords.h"
#include "JsonListFile.h"
#include "StorageQueries.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

const QString DriversListKey = QStringLiteral("driversList");

// A record without these fields (a row that does not exist) gives id 0 and an empty name.
CDriver driverFromRecord(const QSqlRecord &record)
{
    CDriver driver;
    driver.setId(record.value(QStringLiteral("id")).toInt());
    driver.setName(record.value(QStringLiteral("name")).toString());
    return driver;
}

} // namespace

CDriverList::CDriverList(QObject *parent)
    : QObject(parent)
    , database(CDatabase::getInstance())
    , queryModel(new QSqlQueryModel)
    , tableModel(new CNameOrderedTableModel(QStringLiteral("driver")))
{
    ensureDefaultDriver();
}

CDriverList::~CDriverList()
{
    delete queryModel;
    delete tableModel;
    CDatabase::releaseInstance();
}

int CDriverList::count()
{
    return StorageQueries::countRows("CDriverList::count", QStringLiteral("driver"));
}

void CDriverList::ensureDefaultDriver()
{
    if (count() == 0)
        addDriver(CDriver());
}

int CDriverList::addDriver(const CDriver &driver)
{
    return StorageQueries::insert("CDriverList::addDriver",
        QStringLiteral("INSERT INTO driver (name) VALUES (?)"), { driver.getName() });
}

CDriver CDriverList::getDriver(int row)
{
    StorageQueries::selectAll(*tableModel);
    return driverFromRecord(tableModel->record(row));
}

CDriver CDriverList::getDriverOfIndex(const QModelIndex &index)
{
    return getDriver(index.row());
}

CDriver CDriverList::getDriverById(int id)
{
    QSqlQuery query;
    if (StorageQueries::run(query, "CDriverList::getDriverById",
            QStringLiteral("SELECT id, name FROM driver WHERE id = ?"), { id })
        && query.next())
        return driverFromRecord(query.record());
    return driverFromRecord(QSqlRecord());
}

void CDriverList::updateDriver(const QModelIndex &index, const CDriver &driver)
{
    StorageQueries::selectAll(*tableModel);
    if (index.row() < 0 || index.row() >= tableModel->rowCount())
        return;
    QSqlRecord record = tableModel->record(index.row());
    record.setValue(QStringLiteral("name"), driver.getName());
    tableModel->setRecord(index.row(), record);
    tableModel->submitAll();
}

bool CDriverList::deleteDriverOfIndex(const QModelIndex &index)
{
    return removeRows({ index });
}

bool CDriverList::deleteDrivers(const QModelIndexList &indexes)
{
    return removeRows(indexes);
}

bool CDriverList::removeRows(const QModelIndexList &indexes)
{
    StorageQueries::selectAll(*tableModel);
    for (const QModelIndex &index : indexes)
        tableModel->removeRow(index.row());
    return tableModel->submitAll();
}

void CDriverList::removeAll()
{
    QSqlQuery query;
    StorageQueries::run(query, "CDriverList::removeAll", QStringLiteral("DELETE FROM driver"));
    ensureDefaultDriver();
}

QSqlQueryModel *CDriverList::getNameModel()
{
    StorageQueries::showQuery(*queryModel, "CDriverList::getNameModel",
        QStringLiteral("SELECT name FROM driver ORDER BY ") + CNameOrderedTableModel::nameOrder(),
        {}, { tr("Name") });
    return queryModel;
}

QSqlQueryModel *CDriverList::getIdNameModel()
{
    StorageQueries::showQuery(*queryModel, "CDriverList::getIdNameModel",
        QStringLiteral("SELECT id, name FROM driver ORDER BY ")
            + CNameOrderedTableModel::nameOrder(),
        {}, { tr("Id"), tr("Name") });
    return queryModel;
}

int CDriverList::getDriverIndex(const CDriver &driver)
{
    return StorageQueries::positionOf("CDriverList::getDriverIndex",
        QStringLiteral("SELECT id FROM driver ORDER BY ") + CNameOrderedTableModel::nameOrder(),
        driver.getId());
}

int CDriverList::getDriverNameIndex(const QString &name)
{
    return StorageQueries::positionOf("CDriverList::getDriverNameIndex",
        QStringLiteral("SELECT name FROM driver ORDER BY ") + CNameOrderedTableModel::nameOrder(),
        name);
}

int CDriverList::importDriverListCsv(const QString &fileName)
{
    const auto records = CsvRecords::readFile(fileName);
    if (!records)
        return -1;
    int added = 0;
    // The first line is the header, whatever it holds.
    for (int line = 1; line < records->size(); ++line) {
        CDriver driver;
        driver.setName(records->at(line).value(0));
        if (!driver.getName().isEmpty() && addDriver(driver) != CDriver::NotStoredId)
            ++added;
    }
    return added;
}

int CDriverList::importDriverListJson(const QString &fileName)
{
    const auto list
        = JsonListFile::read("CDriverList::importDriverListJson", fileName, DriversListKey);
    if (!list)
        return -1;
    int added = 0;
    for (const QJsonValue &element : *list) {
        if (element.isObject()
            && addDriver(CDriver::fromJson(element.toObject())) != CDriver::NotStoredId)
            ++added;
    }
    return added;
}

bool CDriverList::exportDriverListJson(const QString &fileName)
{
    QJsonArray list;
    StorageQueries::selectAll(*tableModel);
    for (int row = 0; row < tableModel->rowCount(); ++row)
        list.append(driverFromRecord(tableModel->record(row)).toJson());
    return JsonListFile::write("CDriverList::exportDriverListJson", fileName, DriversListKey, list);
}

bool CDriverList::exportDriverListCsv(const QString &fileName)
{
    CCsvWriter sheet;
    sheet.setCell(0, 0, tr("Fahrer Name"));
    StorageQueries::selectAll(*tableModel);
    for (int row = 0; row < tableModel->rowCount(); ++row)
        sheet.setCell(0, row + 1, tableModel->record(row).value(QStringLiteral("name")).toString());
    return sheet.write(fileName);
}
