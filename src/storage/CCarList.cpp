/*
 * Keeps the cars in the database table "cars" and moves them between that table, the editor's
 * views, JSON files and CSV sheets. recordOfCar and carFromRecord are the two directions between a
 * CCar and a row. Every store, update and bounds check goes through recordOfCar, and every read
 * goes back through carFromRecord. Imports check each entry before addCar stores it: JSON entries
 * by the kinds of their values, CSV rows by the header's layout and each cell's kind, and both
 * against the car editor's bounds. The constructor and every delete call ensureDefaultCar, so once
 * they succeed the table is never left empty.
 */
#include "CCarList.h"

#include "CCarEditorConfig.h"
#include "CCsvWriter.h"
#include "CDatabase.h"
#include "CNameOrderedTableModel.h"
#include "CarBounds.h"
#include "CsvImport.h"
#include "JsonListFile.h"
#include "SqlStatements.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace {

const QString carTable = QStringLiteral("cars");

// The tank of a stored car: only capacity, reserve and the two consumptions are kept, and the
// consumptions always apply to laps of one and of ten seconds.
constexpr quint32 maxConsumptionLapTime = 1000;
// carFromRecord passes the stored maxConsumption with maxConsumptionLapTime and minConsumption
// with this value, so only the two amounts need storing.
constexpr quint32 minConsumptionLapTime = 10000;

using FreeFieldGetter = QString (CCar::*)() const;
using FreeFieldSetter = void (CCar::*)(const QString &);

// Indexed by free-field number, in step with freeFieldColumn: entry 3 reads the column
// "freeField3".
const std::array<FreeFieldGetter, CCar::NumberOfFreeFields> freeFieldGetters
    = { &CCar::getFreeField0, &CCar::getFreeField1, &CCar::getFreeField2, &CCar::getFreeField3,
          &CCar::getFreeField4, &CCar::getFreeField5, &CCar::getFreeField6, &CCar::getFreeField7,
          &CCar::getFreeField8, &CCar::getFreeField9 };
const std::array<FreeFieldSetter, CCar::NumberOfFreeFields> freeFieldSetters
    = { &CCar::setFreeField0, &CCar::setFreeField1, &CCar::setFreeField2, &CCar::setFreeField3,
          &CCar::setFreeField4, &CCar::setFreeField5, &CCar::setFreeField6, &CCar::setFreeField7,
          &CCar::setFreeField8, &CCar::setFreeField9 };

QString freeFieldColumn(int field)
{
    return QStringLiteral("freeField%1").arg(field);
}

// The stored columns of a car, id aside; the reading side is CCarList::carFromRecord.
QSqlRecord recordOfCar(const CCar &car)
{
    const CFuelTank tank = car.getFuelTank();
    QSqlRecord record;
    appendField(record, QStringLiteral("name"), car.getName());
    appendField(record, QStringLiteral("originalManufacturer"), car.getOriginalManufacturer());
    appendField(record, QStringLiteral("originalType"), car.getOriginalType());
    appendField(record, QStringLiteral("startNumber"), car.getStartNumber());
    appendField(record, QStringLiteral("modelManufacturer"), car.getModelManufacturer());
    appendField(record, QStringLiteral("class"), car.getClass());
    appendField(record, QStringLiteral("scale"), car.getScale());
    appendField(record, QStringLiteral("chassis"), car.getChassis());
    appendField(record, QStringLiteral("comment"), car.getComment());
    // Only the tank's size, reserve and two consumptions are stored; the lap times they apply to
    // come back from the constants above.
    appendField(record, QStringLiteral("tankSize"), tank.getMaxLevel());
    appendField(record, QStringLiteral("tankReserveLevel"), tank.getReserveLevel());
    appendField(record, QStringLiteral("minConsumption"), tank.getMinConsumptionPerLap());
    appendField(record, QStringLiteral("maxConsumption"), tank.getMaxConsumptionPerLap());
    appendField(record, QStringLiteral("distanceDriven"), car.getDistanceDriven());
    // The free fields are written in number order, each into its numbered column.
    for (int field = 0; field < CCar::NumberOfFreeFields; ++field)
        appendField(record, freeFieldColumn(field), (car.*freeFieldGetters[field])());
    appendField(record, QStringLiteral("isGuest"), car.isGuest());
    appendField(record, QStringLiteral("pinionTeeth"), car.getPinionTeeth());
    appendField(record, QStringLiteral("spurGearTeeth"), car.getSpurGearTeeth());
    appendField(record, QStringLiteral("tyreDiameter"), car.getTyreDiameter());
    return record;
}

std::array<bool, CCarEditorConfig::kNumberOfFreeFields> shownFreeFields(
    const CCarEditorConfig &config)
{
    // Indexed by free-field number, like freeFieldTitles, so setupTableModel can pair a shown flag
    // with its title.
    return { config.getShowFreeField0(), config.getShowFreeField1(), config.getShowFreeField2(),
        config.getShowFreeField3(), config.getShowFreeField4(), config.getShowFreeField5(),
        config.getShowFreeField6(), config.getShowFreeField7(), config.getShowFreeField8(),
        config.getShowFreeField9() };
}

std::array<QString, CCarEditorConfig::kNumberOfFreeFields> freeFieldTitles(
    const CCarEditorConfig &config)
{
    return { config.getTitleFreeField0(), config.getTitleFreeField1(), config.getTitleFreeField2(),
        config.getTitleFreeField3(), config.getTitleFreeField4(), config.getTitleFreeField5(),
        config.getTitleFreeField6(), config.getTitleFreeField7(), config.getTitleFreeField8(),
        config.getTitleFreeField9() };
}

// One column of a car sheet. header is the untranslated header text, which also serves as the
// translation source; column names the table column; kind decides how a cell is written and read
// back.
struct SheetColumn
{
    const char *header;
    const char *column;
    ListValueKind kind;
};

// The index of "Freifeld 0" in sheetColumns; the ten free-field columns follow it, from 14 to 23.
constexpr int freeFieldSheetColumn = 14;

// The car sheet as the export writes it; its headers are translated.
const SheetColumn sheetColumns[] = {
    { QT_TRANSLATE_NOOP("CCarList", "Fahrzeug Name"), "name", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Hersteller Original"), "originalManufacturer",
        ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Typ Original"), "originalType", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Startnummer"), "startNumber", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Hersteller Model"), "modelManufacturer", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Klassifizierung"), "class", ListValueKind::Integer },
    { QT_TRANSLATE_NOOP("CCarList", "Massstab 1/X"), "scale", ListValueKind::Integer },
    { QT_TRANSLATE_NOOP("CCarList", "Chassis"), "chassis", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Kommentar"), "comment", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Tankgroesse"), "tankSize", ListValueKind::Number },
    { QT_TRANSLATE_NOOP("CCarList", "Reservelevel"), "tankReserveLevel", ListValueKind::Number },
    { QT_TRANSLATE_NOOP("CCarList", "Max. Verbrauch"), "maxConsumption", ListValueKind::Number },
    { QT_TRANSLATE_NOOP("CCarList", "Min. Verbrauch"), "minConsumption", ListValueKind::Number },
    { QT_TRANSLATE_NOOP("CCarList", "gefahrene Strecke (cm)"), "distanceDriven",
        ListValueKind::Integer },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 0"), "freeField0", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 1"), "freeField1", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 2"), "freeField2", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 3"), "freeField3", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 4"), "freeField4", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 5"), "freeField5", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 6"), "freeField6", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 7"), "freeField7", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 8"), "freeField8", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Freifeld 9"), "freeField9", ListValueKind::Text },
    { QT_TRANSLATE_NOOP("CCarList", "Gastfahrzeug"), "isGuest", ListValueKind::Flag },
    { QT_TRANSLATE_NOOP("CCarList", "Ritzel"), "pinionTeeth", ListValueKind::Integer },
    { QT_TRANSLATE_NOOP("CCarList", "Achszahnrad"), "spurGearTeeth", ListValueKind::Integer },
    { QT_TRANSLATE_NOOP("CCarList", "Raddurchmesser"), "tyreDiameter", ListValueKind::Integer },
};
// 28: fourteen car columns, ten free fields, the guest flag and three gear columns.
constexpr int sheetColumnCount = int(sizeof(sheetColumns) / sizeof(sheetColumns[0]));

// The oldest sheets: their "Fahrzeug Typ" held the maker of the full-size car.
const SheetColumn oldestSheetColumns[] = {
    { "Fahrzeug Name", "name", ListValueKind::Text },
    { "Fahrzeug Typ", "originalManufacturer", ListValueKind::Text },
    { "Klassifizierung", "class", ListValueKind::Integer },
    { "Massstab 1/X", "scale", ListValueKind::Integer },
    { "Chassis", "chassis", ListValueKind::Text },
    { "Kommentar", "comment", ListValueKind::Text },
    { "Tankgroesse", "tankSize", ListValueKind::Number },
    { "Reservelevel", "tankReserveLevel", ListValueKind::Number },
    { "Max. Verbrauch", "maxConsumption", ListValueKind::Number },
    { "Min. Verbrauch", "minConsumption", ListValueKind::Number },
};

struct SheetLayout
{
    QVector<SheetColumn> columns;
    // Sheets of the current layout carry the headers in the language of the program that wrote
    // them, German or English; earlier layouts were always German.
    bool translatedHeaders;
};

// Prefixes of today's columns: 24 ends with "Freifeld 9" and 25 ends with "Gastfahrzeug".
QVector<SheetColumn> firstSheetColumns(int count)
{
    return QVector<SheetColumn>(sheetColumns, sheetColumns + count);
}

// Every layout a car sheet has had: before the guest flag, before the gear data, and today's.
QVector<SheetLayout> sheetLayouts()
{
    // The layouts run oldest first, with 10, 24, 25 and 28 columns. importCarsCsv takes the first
    // one whose header matches.
    return { { QVector<SheetColumn>(std::begin(oldestSheetColumns), std::end(oldestSheetColumns)),
                 false },
        { firstSheetColumns(24), false }, { firstSheetColumns(25), false },
        { firstSheetColumns(sheetColumnCount), true } };
}

bool isHeaderOf(const SheetLayout &layout, const QStringList &header)
{
    // The raw texts go to the translated-header check, while the Latin-1 copies are compared
    // exactly, in order and case, for the German-only layouts.
    std::vector<const char *> texts;
    QStringList german;
    for (const SheetColumn &column : layout.columns) {
        texts.push_back(column.header);
        german << QString::fromLatin1(column.header);
    }
    if (layout.translatedHeaders)
        return CsvImportSteps::isExportedHeader(header, "CCarList", texts);
    return header == german;
}

// The first stored column of a car whose value the car editor would not take, the name
// included; empty when it would take them all. The tank values are read before the tank cuts
// its reserve to its size.
QString columnOutsideEditorBounds(const QSqlRecord &values)
{
    // A column the record lacks reads as 0.
    const auto number = [&values](const char *column) {
        return values.value(QLatin1String(column)).toDouble();
    };
    const auto within = [&number](const char *column, double lowest, double highest) {
        const double value = number(column);
        // A NaN or infinite value is refused even when the range is wide.
        return std::isfinite(value) && value >= lowest && value <= highest;
    };
    const auto notGivenOrWithin = [&](const char *column, double lowest, double highest) {
        // The gear teeth may be 0, meaning not given, although 0 is below the fewest teeth
        // allowed.
        return number(column) == 0 || within(column, lowest, highest);
    };
    const QString name = values.value(QStringLiteral("name")).toString();
    // A car of the oldest sheets may be known by its maker alone.
    if ((name.isEmpty()
            && values.value(QStringLiteral("originalManufacturer")).toString().isEmpty())
        || name.size() > CarBounds::LongestName)
        return QStringLiteral("name");
    // Every check is computed up front, but the array order decides which one is reported: if both
    // class and scale are outside their bounds, "class" comes back.
    const std::pair<const char *, bool> checks[] = {
        { "class", within("class", 0, CarBounds::HighestClass) },
        { "scale", within("scale", 0, CarBounds::HighestScale) },
        { "tankSize", within("tankSize", 0, CarBounds::LargestTankAmount) },
        { "tankReserveLevel", within("tankReserveLevel", 0, CarBounds::LargestTankAmount) },
        { "maxConsumption", within("maxConsumption", 0, CarBounds::LargestTankAmount) },
        { "minConsumption", within("minConsumption", 0, CarBounds::LargestTankAmount) },
        { "distanceDriven", within("distanceDriven", 0, std::numeric_limits<qint32>::max()) },
        { "pinionTeeth",
            notGivenOrWithin("pinionTeeth", CarBounds::FewestTeeth, CarBounds::MostPinionTeeth) },
        { "spurGearTeeth",
            notGivenOrWithin(
                "spurGearTeeth", CarBounds::FewestTeeth, CarBounds::MostSpurGearTeeth) },
        { "tyreDiameter", within("tyreDiameter", 0, CarBounds::LargestTyreDiameter) },
    };
    for (const auto &check : checks) {
        if (!check.second)
            return QLatin1String(check.first);
    }
    return QString();
}

// The keys of a car's JSON form where they differ from its stored columns: the tank's values
// sit in its own object.
QString jsonKeyOfColumn(const QString &column)
{
    // Built once. A column outside this table maps to itself, so "class" stays "class", "tankSize"
    // becomes "fueltank.maxLevel", and an empty column stays empty.
    static const QHash<QString, QString> tankKeys {
        { QStringLiteral("tankSize"), QStringLiteral("fueltank.maxLevel") },
        { QStringLiteral("tankReserveLevel"), QStringLiteral("fueltank.reserveLevel") },
        { QStringLiteral("maxConsumption"), QStringLiteral("fueltank.maxConsumptionPerLap") },
        { QStringLiteral("minConsumption"), QStringLiteral("fueltank.minConsumptionPerLap") },
    };
    return tankKeys.value(column, column);
}

// The first key of a car's JSON entry whose value is not of the kind the export writes for its
// column; empty when there is none. A key left out reads as 0, false or empty, as it always has.
QString jsonKeyOfValueOfOtherKind(const QJsonObject &entry)
{
    const QString tankKey = QStringLiteral("fueltank");
    const QJsonValue tank = entry.value(tankKey);
    // A missing "fueltank" is allowed; one that is present but not an object is refused under the
    // key "fueltank".
    if (!tank.isUndefined() && !tank.isObject())
        return tankKey;
    std::vector<std::pair<QString, ListValueKind>> keys;
    // The expected kinds come from sheetColumns, so the JSON and CSV imports hold each column to
    // the same kind.
    for (const SheetColumn &column : sheetColumns)
        keys.emplace_back(jsonKeyOfColumn(QLatin1String(column.column)), column.kind);
    return keyOfValueOfOtherKind(entry, keys);
}

// A decimal as sheets write it, with a point or, as German spreadsheets do, a comma, whatever
// language the program runs in; nothing for any other text. An empty cell is 0, not given.
std::optional<double> decimalOfCell(const QString &field)
{
    if (field.isEmpty())
        return 0.0;
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    if (!decimal.match(field).hasMatch())
        return std::nullopt;
    return QString(field).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The value a cell stands for; nothing for a number cell that holds no number: an integer
// cell takes only a whole decimal number an int takes. An empty number cell is 0, the value
// not given.
std::optional<QVariant> cellValue(const QString &field, ListValueKind kind)
{
    switch (kind) {
    case ListValueKind::Integer: {
        if (field.isEmpty())
            return QVariant(0);
        bool whole = false;
        // Only base 10 is accepted: "0x10" and "3.0" are refused, while "-4" gives -4.
        const int value = field.toInt(&whole, 10);
        return whole ? std::optional<QVariant>(value) : std::nullopt;
    }
    case ListValueKind::Number: {
        const std::optional<double> value = decimalOfCell(field);
        return value ? std::optional<QVariant>(*value) : std::nullopt;
    }
    case ListValueKind::Flag:
        // Only the integer 1 reads back as set.
        return QVariant(field.toInt() == 1);
    case ListValueKind::Text:
        break;
    }
    // Text cells are taken exactly as written.
    return QVariant(field);
}

void setSheetCell(CCsvWriter &sheet, int column, int row, const QVariant &value, ListValueKind kind)
{
    switch (kind) {
    case ListValueKind::Integer:
        sheet.setCell(column, row, value.toInt());
        return;
    case ListValueKind::Number:
        sheet.setCell(column, row, value.toDouble());
        return;
    case ListValueKind::Flag:
        // Flags are written as 1 or 0 so that cellValue reads them back the same.
        sheet.setCell(column, row, value.toBool() ? 1 : 0);
        return;
    case ListValueKind::Text:
        break;
    }
    sheet.setCell(column, row, value.toString());
}

} // namespace

// Takes a reference to the shared database, which the destructor releases. Both models are owned
// by this list, and the query model is reused by every setup method.
CCarList::CCarList(QObject *parent)
    : QObject(parent)
    , database(CDatabase::getInstance())
    , queryModel(new QSqlQueryModel)
    , tableModel(new CNameOrderedTableModel(carTable))
{
    // A new list on an empty table adds a default car right away.
    ensureDefaultCar();
}

CCarList::~CCarList()
{
    delete queryModel;
    delete tableModel;
    // The models are deleted before the database reference taken in the constructor is dropped.
    CDatabase::releaseInstance();
}

int CCarList::count()
{
    // A failed query gives an invalid value, which reads as 0 cars.
    return queryValue(QStringLiteral("SELECT COUNT(*) FROM cars"), {}, "CCarList::count").toInt();
}

void CCarList::ensureDefaultCar()
{
    // Since a failed count reads as 0, ensureDefaultCar may also add a car when the count query
    // fails.
    if (count() == 0)
        addCar(CCar());
}

qint32 CCarList::addCar(const CCar &car)
{
    // Returns insertRecord's result; callers treat CCar::NotStoredId as a failed store.
    return insertRecord(carTable, recordOfCar(car), "CCarList::addCar");
}

CCar CCarList::getCar(int id)
{
    CCar car;
    QSqlQuery query;
    // found needs both a successful statement and a row. Otherwise an empty record is read, which
    // leaves every field empty, 0 or false.
    const bool found = executeStatement(query, QStringLiteral("SELECT * FROM cars WHERE id = ?"),
                           { id }, "CCarList::getCar")
        && query.next();
    carFromRecord(found ? query.record() : QSqlRecord(), car);
    return car;
}

CCar CCarList::getCarByRow(int row)
{
    CCar car;
    // The model is reloaded first so the row refers to the current name order. A row out of range
    // gives the empty-record car.
    tableModel->selectAll();
    carFromRecord(
        row >= 0 && row < tableModel->rowCount() ? tableModel->record(row) : QSqlRecord(), car);
    return car;
}

QList<CCar> CCarList::getAllCars()
{
    QList<CCar> all;
    QSqlQuery query;
    // The rows are read once, in order, so the query needs no backward scrolling.
    query.setForwardOnly(true);
    if (executeStatement(query,
            QStringLiteral("SELECT * FROM cars ") + CNameOrderedTableModel::nameOrder(), {},
            "CCarList::getAllCars")) {
        while (query.next()) {
            CCar car;
            carFromRecord(query.record(), car);
            all << car;
        }
    }
    return all;
}

namespace {

// The cars whose column holds one of the values.
QList<CCar> carsOfValues(const QString &column, const QVariantList &values, const char *caller)
{
    QList<CCar> cars;
    // The column name is pasted into the statement, while the values are handed over for the IN
    // list. The callers here pass only "id" and "name".
    forEachRowOfValues(
        QStringLiteral("SELECT * FROM cars WHERE ") + column + QStringLiteral(" IN (%1)"), values,
        caller, [&cars](const QSqlRecord &record) {
            CCar car;
            CCarList::carFromRecord(record, car);
            cars << car;
        });
    return cars;
}

} // namespace

bool CCarList::isWithinEditorBounds(const CCar &car)
{
    // The car is checked as it would be stored, by the same rules the imports apply.
    return columnOutsideEditorBounds(recordOfCar(car)).isEmpty();
}

QList<CCar> CCarList::getCarsOfIds(const QList<int> &ids)
{
    return carsOfValues(QStringLiteral("id"), valuesOfIds(ids), "CCarList::getCarsOfIds");
}

QList<CCar> CCarList::getCarsNamed(const QStringList &names)
{
    // The conversion turns the names into a QVariantList of strings for the IN list.
    return carsOfValues(QStringLiteral("name"), QVariant(names).toList(), "CCarList::getCarsNamed");
}

CCar CCarList::getCarOfIndex(const QModelIndex &index)
{
    return getCarByRow(index.row());
}

void CCarList::carFromRecord(const QSqlRecord &record, CCar &car)
{
    const auto text
        = [&record](const char *column) { return record.value(QLatin1String(column)).toString(); };
    const auto number
        = [&record](const char *column) { return record.value(QLatin1String(column)).toInt(); };
    const auto amount
        = [&record](const char *column) { return record.value(QLatin1String(column)).toDouble(); };
    // A column the record lacks reads as empty, 0 or false, so a missing id gives 0.
    car.setId(number("id"));
    car.setName(text("name"));
    car.setOriginalManufacturer(text("originalManufacturer"));
    car.setOriginalType(text("originalType"));
    car.setStartNumber(text("startNumber"));
    car.setModelManufacturer(text("modelManufacturer"));
    car.setClass(number("class"));
    car.setScale(number("scale"));
    car.setChassis(text("chassis"));
    car.setComment(text("comment"));
    CFuelTank tank;
    // The levels are set together before the consumptions, and each consumption gets its fixed lap
    // time.
    tank.setLevels(amount("tankSize"), amount("tankReserveLevel"));
    tank.setMaxConsumption(amount("maxConsumption"), maxConsumptionLapTime);
    tank.setMinConsumption(amount("minConsumption"), minConsumptionLapTime);
    car.setFuelTank(tank);
    car.setDistanceDriven(number("distanceDriven"));
    for (int field = 0; field < CCar::NumberOfFreeFields; ++field)
        (car.*freeFieldSetters[field])(record.value(freeFieldColumn(field)).toString());
    car.setGuest(record.value(QStringLiteral("isGuest")).toBool());
    car.setPinionTeeth(number("pinionTeeth"));
    car.setSpurGearTeeth(number("spurGearTeeth"));
    car.setTyreDiameter(number("tyreDiameter"));
}

void CCarList::updateCar(const QModelIndex &index, const CCar &car)
{
    // The row is taken in the table model's name order; a row without a stored id changes nothing.
    const qint32 id = tableModel->idOfRow(index.row());
    if (id != CCar::NotStoredId)
        updateRecord(
            carTable, recordOfCar(car), QStringLiteral("id = ?"), { id }, "CCarList::updateCar");
}

bool CCarList::updateDistanceDriven(const CCar &car)
{
    QSqlQuery query;
    // This is true only when exactly one row changed, so a car whose id is not in the table gives
    // false.
    return executeStatement(query,
               QStringLiteral("UPDATE cars SET distanceDriven = ? WHERE id = ?"),
               { car.getDistanceDriven(), car.getId() }, "CCarList::updateDistanceDriven")
        && query.numRowsAffected() == 1;
}

void CCarList::deleteCarAtRow(const QModelIndex &index)
{
    deleteCarsOfRows({ index.row() });
}

void CCarList::deleteCars(const QModelIndexList &indexes)
{
    QList<int> rows;
    for (const QModelIndex &index : indexes)
        rows << index.row();
    deleteCarsOfRows(rows);
}

void CCarList::deleteCarsOfRows(const QList<int> &rows)
{
    // All rows are turned into ids before anything is deleted, so removing one car cannot shift
    // the rows of the others. Rows out of range are skipped.
    tableModel->selectAll();
    QList<int> ids;
    for (int row : rows) {
        if (row >= 0 && row < tableModel->rowCount())
            ids << tableModel->record(row).value(QStringLiteral("id")).toInt();
    }
    deleteCarsById(ids);
}

void CCarList::deleteCarsById(const QList<int> &ids)
{
    // All or none of the chosen cars go, as the user confirmed them together.
    runInTransaction(
        [&ids] {
            for (int id : ids) {
                // Returning false at the first failed delete leaves the transaction to undo the
                // deletes already made.
                if (!executeStatement(QStringLiteral("DELETE FROM cars WHERE id = ?"), { id },
                        "CCarList::deleteCars"))
                    return false;
            }
            return true;
        },
        "CCarList::deleteCars");
    // Deleting every car leaves a single new default car.
    ensureDefaultCar();
}

void CCarList::deleteAllCars()
{
    // The statement's result is not checked; ensureDefaultCar then counts again and adds a car if
    // the table is empty.
    executeStatement(QStringLiteral("DELETE FROM cars"), {}, "CCarList::deleteAllCars");
    ensureDefaultCar();
}

QSqlQueryModel *CCarList::setupComboModelWithoutGuests()
{
    // Every setup method reloads the same query model, so a pointer returned earlier shows
    // whatever the latest setup loaded.
    loadQueryModel(*queryModel,
        QStringLiteral("SELECT id, name FROM cars WHERE NOT(isGuest) ")
            + CNameOrderedTableModel::nameOrder(),
        { tr("id"), tr("Name") }, "CCarList::setupComboModelWithoutGuests");
    return queryModel;
}

QSqlQueryModel *CCarList::setupComboModel()
{
    loadQueryModel(*queryModel,
        QStringLiteral("SELECT id, name FROM cars ") + CNameOrderedTableModel::nameOrder(),
        { tr("id"), tr("Name") }, "CCarList::setupComboModel");
    return queryModel;
}

QSqlQueryModel *CCarList::setupTableModel(bool showGuests)
{
    CCarEditorConfig config;
    config.load();
    const auto shown = shownFreeFields(config);
    const auto titles = freeFieldTitles(config);

    // The columns and headers grow in step, so header n always names selected column n.
    QString statement = QStringLiteral(
        "SELECT id, name, scale, startNumber, originalManufacturer, originalType, "
        "modelManufacturer, class, chassis, comment, tankSize, tankReserveLevel, minConsumption, "
        "maxConsumption, distanceDriven");
    QStringList headers { tr("Id"), tr("Name"), tr("Maßstab (1/X)"), tr("Startnummer"),
        tr("Hersteller Original"), tr("Typ Original"), tr("Hersteller Model"), tr("Klasse"),
        tr("Chassis"), tr("Kommentar"), tr("Tankgröße"), tr("Reserveanzeige"), tr("Min. Verbrauch"),
        tr("Max. Verbrauch"), tr("gefahrene Strecke (m)") };
    for (int field = 0; field < CCarEditorConfig::kNumberOfFreeFields; ++field) {
        if (!shown[field])
            continue;
        // Only free fields the editor shows are selected, each under the title the editor gives
        // it.
        statement += QStringLiteral(", ") + freeFieldColumn(field);
        headers << titles[field];
    }
    statement += QStringLiteral(" FROM cars ");
    if (!showGuests)
        statement += QStringLiteral("WHERE NOT(isGuest) ");
    loadQueryModel(*queryModel, statement + CNameOrderedTableModel::nameOrder(), headers,
        "CCarList::setupTableModel");
    return queryModel;
}

QSqlQueryModel *CCarList::setupFullTableModel()
{
    QStringList headers { tr("Name"), tr("Hersteller Original"), tr("Typ Original"),
        tr("Startnummer"), tr("Hersteller Model"), tr("Klasse"), tr("Maßstab (1/X)"), tr("Chassis"),
        tr("Kommentar"), tr("Tankgröße"), tr("Reserveanzeige"), tr("Min. Verbrauch"),
        tr("Max. Verbrauch"), tr("gefahrene Strecke (cm)") };
    QStringList columns { "name", "originalManufacturer", "originalType", "startNumber",
        "modelManufacturer", "class", "scale", "chassis", "comment", "tankSize", "tankReserveLevel",
        "minConsumption", "maxConsumption", "distanceDriven" };
    for (int field = 0; field < CCar::NumberOfFreeFields; ++field) {
        // Here the free fields get the translated sheet headers "Freifeld 0" to "Freifeld 9", not
        // the editor's titles, and every field is listed whether shown or not.
        headers << tr(sheetColumns[freeFieldSheetColumn + field].header);
        columns << freeFieldColumn(field);
    }
    headers << tr("Gastfahrzeug") << tr("Ritzel") << tr("Achszahnrad") << tr("Raddurchmesser");
    columns << "isGuest"
            << "pinionTeeth"
            << "spurGearTeeth"
            << "tyreDiameter";
    // The id is not selected, so column 0 of this model is the name.
    loadQueryModel(*queryModel,
        QStringLiteral("SELECT %1 FROM cars ").arg(columns.join(QStringLiteral(", ")))
            + CNameOrderedTableModel::nameOrder(),
        headers, "CCarList::setupFullTableModel");
    return queryModel;
}

int CCarList::getCarIndex(const CCar &car)
{
    // The car's position in name order is found by its id.
    return CNameOrderedTableModel::positionInNameOrder(carTable, QStringLiteral("id"), car.getId());
}

int CCarList::getCarNameIndex(const QString &name)
{
    return CNameOrderedTableModel::positionInNameOrder(carTable, QStringLiteral("name"), name);
}

QModelIndex CCarList::getIndexOfCarId(int id)
{
    const int row
        = CNameOrderedTableModel::positionInNameOrder(carTable, QStringLiteral("id"), id);
    // The model is reloaded before the index is made so the row is valid in it.
    tableModel->selectAll();
    return tableModel->index(row, 0);
}

bool CCarList::exportCarListJson(const QString &fileName, FileWriteFailure *failure)
{
    QJsonArray list;
    // getAllCars returns the cars in name order, so the file lists them in that order.
    for (const CCar &car : getAllCars())
        list.append(car.toJson());
    return writeJsonList(
        fileName, QStringLiteral("carList"), list, "CCarList::exportCarListJson", failure);
}

int CCarList::importCarListJson(const QString &fileName, ListImport *import)
{
    return importJsonList<CCar>(
        fileName, QStringLiteral("carList"), import,
        [](const QJsonObject &entry) {
            // A value of another kind would be read as 0, false or empty, which may well fit.
            QString refusing = jsonKeyOfValueOfOtherKind(entry);
            const CCar car = CCar::fromJson(entry);
            if (refusing.isEmpty())
                refusing = jsonKeyOfColumn(columnOutsideEditorBounds(recordOfCar(car)));
            return refusing.isEmpty() ? CheckedRecord<CCar>::taken(car)
                                      : CheckedRecord<CCar>::refused(refusing);
        },
        [this](const CCar &car) { return addCar(car) != CCar::NotStoredId; },
        "CCarList::importCarListJson");
}

bool CCarList::exportCarsCsv(
    const QString &fileName, QStringList *namesNotWrittenWhole, FileWriteFailure *failure)
{
    CCsvWriter sheet;
    // Row 0 holds the translated headers, and car n goes into row n + 1.
    for (int column = 0; column < sheetColumnCount; ++column)
        sheet.setCell(column, 0, tr(sheetColumns[column].header));
    tableModel->selectAll();
    // The rows follow the table model, so the sheet is in name order and includes guest cars.
    for (int row = 0; row < tableModel->rowCount(); ++row) {
        const QSqlRecord record = tableModel->record(row);
        // Each cell is written by its column's kind, so flags come out as 1 or 0 and integers as
        // whole numbers.
        for (int column = 0; column < sheetColumnCount; ++column)
            setSheetCell(sheet, column, row + 1,
                record.value(QLatin1String(sheetColumns[column].column)),
                sheetColumns[column].kind);
    }
    if (namesNotWrittenWhole)
        *namesNotWrittenWhole = sheet.cellsOfRowsNotWrittenWhole(0);
    return sheet.write(fileName, failure);
}

int CCarList::importCarsCsv(const QString &fileName, ListImport *import)
{
    const QVector<SheetLayout> layouts = sheetLayouts();
    // The header callback sets this. The row callback dereferences it and so relies on a header
    // having been accepted first.
    auto layout = layouts.cend();
    QStringList headerOfFile;
    return importCsvList<CCar>(
        fileName, import,
        [&](const QStringList &header) {
            // The first matching layout wins, oldest first.
            layout = std::find_if(
                layouts.cbegin(), layouts.cend(), [&header](const SheetLayout &candidate) {
                    return isHeaderOf(candidate, header);
                });
            headerOfFile = header;
            return layout != layouts.cend();
        },
        [&](const QStringList &fields) {
            // A row with a different field count is refused without naming a column.
            if (fields.size() != layout->columns.size())
                return CheckedRecord<CCar>::refused();
            // A column is named as the file's header names it.
            const auto headerOf = [&](const QString &column) {
                // A column is found by its position in the layout. A column the layout lacks, such
                // as "pinionTeeth" in the oldest sheets, falls back to its own name.
                for (int index = 0; index < layout->columns.size(); ++index) {
                    if (QLatin1String(layout->columns[index].column) == column)
                        return headerOfFile.at(index);
                }
                return column;
            };
            // Columns a layout lacks keep the values of a new car.
            QSqlRecord values = recordOfCar(CCar());
            for (int column = 0; column < fields.size(); ++column) {
                const std::optional<QVariant> value
                    = cellValue(fields[column], layout->columns[column].kind);
                // A cell that does not read as its kind refuses the row under that column's header
                // in the file.
                if (!value)
                    return CheckedRecord<CCar>::refused(headerOfFile.at(column));
                values.setValue(QLatin1String(layout->columns[column].column), *value);
            }
            // The bounds are checked on the cell values before carFromRecord builds the car, so a
            // reserve larger than the tank is refused rather than cut.
            const QString outside = columnOutsideEditorBounds(values);
            if (!outside.isEmpty())
                return CheckedRecord<CCar>::refused(headerOf(outside));
            CCar car;
            carFromRecord(values, car);
            return CheckedRecord<CCar>::taken(car);
        },
        [this](const CCar &car) { return addCar(car) != CCar::NotStoredId; },
        "CCarList::importCarsCsv");
}
