/*
 * Keeps the driver table in step with the lists that show it. Rows that callers pass in count
 * drivers in name order, the order CNameOrderedTableModel and every name-ordered query here share,
 * so a selected row maps to the same driver. Lookups by id or name run their own SELECTs, while
 * lookups, edits and deletes by row go through the table model after it selects afresh. The
 * constructor and removeAll both end in ensureDefaultDriver, so neither leaves the table empty.
 * CSV and JSON imports check each driver with isWithinEditorBounds before addDriver stores it, and
 * the exports write the names back in name order.
 */
#include "CDriverList.h"

#include "CCsvWriter.h"
#include "CDatabase.h"
#include "CNameOrderedTableModel.h"
#include "CsvImport.h"
#include "JsonListFile.h"
#include "SqlStatements.h"

#include <QJsonArray>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <algorithm>

namespace {

const QString driverTable = QStringLiteral("driver");
// The JSON import and export both use this key for the array of drivers, so a file written here
// reads back.
const QString driversListKey = QStringLiteral("driversList");
// The one column of the driver sheet, written in the running language.
const char *const driverSheetHeader = QT_TRANSLATE_NOOP("CDriverList", "Fahrer Name");

// The stored columns of a driver: the database gives the id.
QSqlRecord recordOfDriver(const CDriver &driver)
{
    QSqlRecord record;
    appendField(record, QStringLiteral("name"), driver.getName());
    return record;
}

// A record without these fields (a row that does not exist) gives id 0 and an empty name.
CDriver driverFromRecord(const QSqlRecord &record)
{
    CDriver driver;
    driver.setId(record.value(QStringLiteral("id")).toInt());
    driver.setName(record.value(QStringLiteral("name")).toString());
    return driver;
}

// The drivers whose column holds one of the values.
QList<CDriver> driversOfValues(
    const QString &column, const QVariantList &values, const char *caller)
{
    QList<CDriver> drivers;
    // The column name is joined into the statement text, while the values are handed to
    // forEachRowOfValues separately; each row that comes back becomes one driver.
    forEachRowOfValues(
        QStringLiteral("SELECT id, name FROM driver WHERE ") + column + QStringLiteral(" IN (%1)"),
        values, caller,
        [&drivers](const QSqlRecord &record) { drivers << driverFromRecord(record); });
    return drivers;
}

} // namespace

CDriverList::CDriverList(QObject *parent)
    : QObject(parent)
    , database(CDatabase::getInstance())
    , queryModel(new QSqlQueryModel)
    , tableModel(new CNameOrderedTableModel(driverTable))
{
    ensureDefaultDriver();
}

CDriverList::~CDriverList()
{
    // Both models are created without a parent, so nothing else deletes them; releaseInstance
    // balances the getInstance in the constructor.
    delete queryModel;
    delete tableModel;
    CDatabase::releaseInstance();
}

int CDriverList::count()
{
    return queryValue(QStringLiteral("SELECT COUNT(*) FROM driver"), {}, "CDriverList::count")
        .toInt();
}

void CDriverList::ensureDefaultDriver()
{
    // Only an empty table gets the default-constructed driver, so each call adds at most one row.
    if (count() == 0)
        addDriver(CDriver());
}

int CDriverList::addDriver(const CDriver &driver)
{
    // The record carries only the name, so the driver's own id never reaches the table; the id
    // returned is the one insertRecord reports.
    return insertRecord(driverTable, recordOfDriver(driver), "CDriverList::addDriver");
}

CDriver CDriverList::getDriver(int row)
{
    // Selecting afresh fetches every row in name order, so row matches the row a list view shows.
    // A row at or beyond rowCount gives an empty record, and so id 0 and an empty name.
    tableModel->selectAll();
    return driverFromRecord(tableModel->record(row));
}

CDriver CDriverList::getDriverOfIndex(const QModelIndex &index)
{
    return getDriver(index.row());
}

QList<CDriver> CDriverList::getAllDrivers()
{
    QList<CDriver> all;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (executeStatement(query,
            QStringLiteral("SELECT id, name FROM driver ") + CNameOrderedTableModel::nameOrder(),
            {}, "CDriverList::getAllDrivers")) {
        while (query.next())
            all << driverFromRecord(query.record());
    }
    return all;
}

CDriver CDriverList::getDriverById(int id)
{
    return driverFromRecord(queryRecord(QStringLiteral("SELECT id, name FROM driver WHERE id = ?"),
        { id }, "CDriverList::getDriverById"));
}

bool CDriverList::isWithinEditorBounds(const CDriver &driver)
{
    const QString name = driver.getName();
    // Both bounds count QString::size, that is UTF-16 code units, so a name of exactly LongestName
    // units passes and one unit more is refused.
    return !name.isEmpty() && name.size() <= CDriver::LongestName;
}

QList<CDriver> CDriverList::getDriversOfIds(const QList<int> &ids)
{
    return driversOfValues(QStringLiteral("id"), valuesOfIds(ids), "CDriverList::getDriversOfIds");
}

QList<CDriver> CDriverList::getDriversNamed(const QStringList &names)
{
    return driversOfValues(
        QStringLiteral("name"), QVariant(names).toList(), "CDriverList::getDriversNamed");
}

void CDriverList::updateDriver(const QModelIndex &index, const CDriver &driver)
{
    const qint32 id = tableModel->idOfRow(index.row());
    if (id == CDriver::NotStoredId)
        return;
    updateRecord(driverTable, recordOfDriver(driver), QStringLiteral("id = ?"), { id },
        "CDriverList::updateDriver");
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
    // Under the OnManualSubmit strategy that CNameOrderedTableModel sets, removeRow only marks a
    // row, so the rows of later indexes do not shift during the loop; submitAll then deletes them
    // all, and its result is what the caller gets.
    tableModel->selectAll();
    for (const QModelIndex &index : indexes)
        tableModel->removeRow(index.row());
    return tableModel->submitAll();
}

void CDriverList::removeAll()
{
    executeStatement(QStringLiteral("DELETE FROM driver"), {}, "CDriverList::removeAll");
    ensureDefaultDriver();
}

QSqlQueryModel *CDriverList::getIdNameModel()
{
    // The shared queryModel is reloaded in place, so a view that already holds the pointer shows
    // the new rows as well.
    loadQueryModel(*queryModel,
        QStringLiteral("SELECT id, name FROM driver ") + CNameOrderedTableModel::nameOrder(),
        { tr("Id"), tr("Name") }, "CDriverList::getIdNameModel");
    return queryModel;
}

int CDriverList::getDriverIndex(const CDriver &driver)
{
    return CNameOrderedTableModel::positionInNameOrder(
        driverTable, QStringLiteral("id"), driver.getId());
}

int CDriverList::getDriverNameIndex(const QString &name)
{
    return CNameOrderedTableModel::positionInNameOrder(driverTable, QStringLiteral("name"), name);
}

int CDriverList::importDriverListCsv(const QString &fileName, ListImport *import)
{
    // The header check writes it and each line check reads it, so a refused line is reported under
    // the column name as the file's own header spells it.
    QString nameColumn;
    return importCsvList<CDriver>(
        fileName, import,
        // Only a sheet that the export wrote, in either language, is a driver list.
        [&nameColumn](const QStringList &header) {
            nameColumn = header.value(0);
            return CsvImportSteps::isExportedHeader(header, "CDriverList", { driverSheetHeader });
        },
        [&nameColumn](const QStringList &fields) {
            // The list has one column: text beyond it is the rest of a name cut at a ";" that a
            // list saved with another separator left unquoted, and part of a name is no name.
            const bool cut = std::any_of(fields.cbegin() + 1, fields.cend(),
                [](const QString &field) { return !field.isEmpty(); });
            CDriver driver;
            driver.setName(fields.first());
            // Example: fields {"Anna", ""} are taken, because only a non-empty field after the
            // name counts as cut, while {"Anna", "Maria"} are refused.
            return !cut && isWithinEditorBounds(driver)
                ? CheckedRecord<CDriver>::taken(driver)
                : CheckedRecord<CDriver>::refused(nameColumn);
        },
        [this](const CDriver &driver) { return addDriver(driver) != CDriver::NotStoredId; },
        "CDriverList::importDriverListCsv");
}

int CDriverList::importDriverListJson(const QString &fileName, ListImport *import)
{
    return importJsonList<CDriver>(
        fileName, driversListKey, import,
        [](const QJsonObject &entry) {
            const CDriver driver = CDriver::fromJson(entry);
            return isWithinEditorBounds(driver)
                ? CheckedRecord<CDriver>::taken(driver)
                : CheckedRecord<CDriver>::refused(QStringLiteral("name"));
        },
        [this](const CDriver &driver) { return addDriver(driver) != CDriver::NotStoredId; },
        "CDriverList::importDriverListJson");
}

bool CDriverList::exportDriverListJson(const QString &fileName, FileWriteFailure *failure)
{
    QJsonArray list;
    for (const CDriver &driver : getAllDrivers())
        list.append(driver.toJson());
    return writeJsonList(
        fileName, driversListKey, list, "CDriverList::exportDriverListJson", failure);
}

bool CDriverList::exportDriverListCsv(
    const QString &fileName, QStringList *namesNotWrittenWhole, FileWriteFailure *failure)
{
    CCsvWriter sheet;
    sheet.setCell(0, 0, tr(driverSheetHeader));
    // selectAll fetches every row, so rowCount covers the whole table and not just the first
    // batch; row + 1 keeps row 0 for the header.
    tableModel->selectAll();
    for (int row = 0; row < tableModel->rowCount(); ++row)
        sheet.setCell(0, row + 1, tableModel->record(row).value(QStringLiteral("name")).toString());
    if (namesNotWrittenWhole)
        *namesNotWrittenWhole = sheet.cellsOfRowsNotWrittenWhole(0);
    return sheet.write(fileName, failure);
}
