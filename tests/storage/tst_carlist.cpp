/*
 * Checks the car table of CCarList from inside each test's CTestScope, which init creates and
 * cleanup deletes. Cars go in through addCar and come back through getCar, getCarByRow,
 * getAllCars, the combo and table models, and plain SQL on the same table. The tests rely on one
 * row order shared by all of these: by name, then by id where names are equal. At the start the
 * table holds one car, "Default", with id 1. A list created over an empty table instead stores a
 * car named "---", and the free-field columns of the table model follow the saved
 * CCarEditorConfig.
 */
#include "CCarEditorConfig.h"
#include "CCarList.h"
#include "CDatabaseFixture.h"
#include "CTestScope.h"
#include "CarTestData.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// The car table: storing, reading, changing and deleting cars, the row order shared by the
// table model and the list queries, and the models of the car choosers and the car table.
class TestCarList : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every slot, so each test starts with a new scope; the counts below take the
    // single "Default" car as the starting state.
    void init();
    void cleanup();

    void storesReadsUpdatesAndDeletesACar();
    void storedTankKeepsOnlyItsLevelsAndConsumptions();
    void missingCarReadsEmpty();
    void emptyTableGetsOneDefaultCar();
    void deletingEveryCarLeavesTheDefaultCar_data();
    void deletingEveryCarLeavesTheDefaultCar();
    void updatesTheDistanceDrivenOfStoredCarsOnly();
    void equalNamesKeepOneOrderEverywhere();
    void readsEveryRowOfALongList();
    void chooserAndTableModelsLeaveOutGuestsOnRequest();
    void tableModelShowsTheConfiguredFreeFields_data();
    void tableModelShowsTheConfiguredFreeFields();
    void failingInsertStoresNothing();

private:
    // Owned between init and cleanup and null outside a test, so the delete in cleanup never sees
    // a pointer from an earlier test.
    CTestScope *scope = nullptr;
};

void TestCarList::init()
{
    scope = new CTestScope;
}

void TestCarList::cleanup()
{
    delete scope;
    scope = nullptr;
}

void TestCarList::storesReadsUpdatesAndDeletesACar()
{
    CCarList cars;
    // Only the starting car is stored, so the id of any new car lies above 1.
    QCOMPARE(cars.count(), 1);
    const CCar porsche = sampleCar("Porsche");
    const qint32 id = cars.addCar(porsche);
    QVERIFY(id > 1);
    QCOMPARE(cars.count(), 2);
    // The expected bytes carry the id that addCar returned, so the comparison covers every other
    // field as it was given.
    QCOMPARE(carBytes(cars.getCar(id)), carBytesWithId(porsche, id));

    // "Default" sorts before "Porsche".
    const QModelIndex porscheRow = cars.setupComboModel()->index(1, 0);
    QCOMPARE(carBytes(cars.getCarOfIndex(porscheRow)), carBytesWithId(porsche, id));
    CCar changed = sampleCar("Porsche Cup");
    // updateCar finds its row through the model index, not through the car passed in. The id 4711
    // set here is not stored: the row keeps its id, and reading id 4711 gives the empty car with
    // id 0.
    changed.setId(4711);
    changed.setGuest(false);
    cars.updateCar(porscheRow, changed);
    QCOMPARE(carBytes(cars.getCar(id)), carBytesWithId(changed, id));
    QCOMPARE(cars.getCar(4711).getId(), 0);

    // Deleting also goes by model index. Afterwards only "Default" remains, at row 0.
    cars.deleteCarAtRow(porscheRow);
    QCOMPARE(cars.count(), 1);
    QCOMPARE(cars.getCar(id).getId(), 0);
    QCOMPARE(cars.getCarByRow(0).getName(), QString("Default"));
}

void TestCarList::storedTankKeepsOnlyItsLevelsAndConsumptions()
{
    CCarList cars;
    CCar car = sampleCar("Reserve above capacity");
    CFuelTank tank;
    tank.setMaxConsumption(6.0, 700);
    tank.setMinConsumption(2.0, 7000);
    tank.setLevels(50.0, 10.0);
    tank.setEnabled(false);
    car.setFuelTank(tank);
    const qint32 id = cars.addCar(car);
    // Reserve above capacity can only be stored from outside the tank's own setter.
    QSqlQuery raise;
    QVERIFY(raise.exec(QString("UPDATE cars SET tankReserveLevel = 60 WHERE id = %1").arg(id)));

    // Read back, the tank holds only its levels and consumptions. The reserve of 60 is capped at
    // the tank size of 50, and the lap counts 700 and 7000 come back as 1000 and 10000.
    CFuelTank expected;
    expected.setLevels(50.0, 50.0);
    expected.setMaxConsumption(6.0, 1000);
    expected.setMinConsumption(2.0, 10000);
    QCOMPARE(streamBytes(cars.getCar(id).getFuelTank()), streamBytes(expected));
    // The row in the file still holds the raised reserve of 60, so the capping happens only as the
    // car is read.
    CDatabaseFixture file("tempovik.db");
    QCOMPARE(file.rows(QString("SELECT tankSize, tankReserveLevel, minConsumption, "
                               "maxConsumption FROM cars WHERE id = %1")
                           .arg(id)),
        QStringList { "50|60|2|6" });
}

void TestCarList::missingCarReadsEmpty()
{
    CCarList cars;
    CCar empty;
    // An empty record, as a lookup that finds nothing gives, yields id 0, no name, scale 0 and an
    // empty tank. Every read of a missing car below is compared with these bytes.
    CCarList::carFromRecord(QSqlRecord(), empty);
    QCOMPARE(empty.getId(), 0);
    QVERIFY(empty.getName().isEmpty());
    QCOMPARE(empty.getScale(), 0);
    QCOMPARE(empty.getFuelTank().getMaxLevel(), 0.0);

    QCOMPARE(carBytes(cars.getCar(99)), carBytes(empty));
    // With a single car stored, row 1 lies past the end and -1 lies before the start; both read as
    // the empty car.
    QCOMPARE(carBytes(cars.getCarByRow(1)), carBytes(empty));
    QCOMPARE(carBytes(cars.getCarByRow(-1)), carBytes(empty));
    QCOMPARE(cars.getCarByRow(0).getName(), QString("Default"));

    // An invalid index changes nothing and deletes nothing.
    cars.updateCar(QModelIndex(), sampleCar("Nobody"));
    cars.deleteCarAtRow(QModelIndex());
    QCOMPARE(cars.count(), 1);
    QCOMPARE(cars.getCarByRow(0).getName(), QString("Default"));
}

void TestCarList::emptyTableGetsOneDefaultCar()
{
    {
        // This list is built while the table still holds a row. Once the table is cleared, count
        // reports 0 at once, so count asks the table each time.
        CCarList created;
        QSqlQuery clear;
        QVERIFY(clear.exec("DELETE FROM cars"));
        QCOMPARE(created.count(), 0);
    }
    // The first list built over the empty table stores the "---" car with scale 24. The second
    // list finds that car and adds no other, so count stays at 1.
    CCarList first;
    CCarList second;
    QCOMPARE(second.count(), 1);
    const CCar standard = second.getCarByRow(0);
    QCOMPARE(standard.getName(), QString("---"));
    QCOMPARE(standard.getScale(), 24);
}

void TestCarList::deletingEveryCarLeavesTheDefaultCar_data()
{
    // Three ways of removing every car; each should end with the list refilled by one new default
    // car.
    QTest::addColumn<QString>("chosenBy");
    QTest::newRow("the rows of all cars") << "rows";
    QTest::newRow("the ids of all cars and one not stored") << "ids";
    QTest::newRow("all cars") << "all";
}

void TestCarList::deletingEveryCarLeavesTheDefaultCar()
{
    QFETCH(QString, chosenBy);
    CCarList cars;
    const qint32 first = cars.addCar(sampleCar("A"));
    const qint32 last = cars.addCar(sampleCar("B"));
    if (chosenBy == "all") {
        cars.deleteAllCars();
    } else if (chosenBy == "ids") {
        // Besides the two added ids, the list holds 999, which is not stored, and 1, the starting
        // car. The unknown id is passed over without stopping the others.
        cars.deleteCarsById({ last, 999, 1, first });
    } else {
        // With guests included, the table model holds the starting car and both added cars. The
        // indexes are handed over out of row order.
        QSqlQueryModel *table = cars.setupTableModel(true);
        QCOMPARE(table->rowCount(), 3);
        cars.deleteCars({ table->index(2, 0), table->index(0, 0), table->index(1, 0) });
    }
    QCOMPARE(cars.count(), 1);
    const CCar standard = cars.getCarByRow(0);
    QCOMPARE(standard.getName(), QString("---"));
    // The refill is a new row, so its id lies above every id given before, and its name "---" sets
    // it apart from the starting "Default".
    QVERIFY(standard.getId() > last);
}

void TestCarList::updatesTheDistanceDrivenOfStoredCarsOnly()
{
    CCarList cars;
    CCar car = sampleCar("Porsche");
    // A car with no stored id is refused with false.
    QVERIFY(!cars.updateDistanceDriven(car));
    car.setId(cars.addCar(car));
    car.setDistanceDriven(500);
    QVERIFY(cars.updateDistanceDriven(car));
    QCOMPARE(cars.getCar(car.getId()).getDistanceDriven(), 500);
    // Only the distance changed, so the stored car still equals the local car byte for byte.
    QCOMPARE(carBytes(cars.getCar(car.getId())), carBytes(car));
}

void TestCarList::equalNamesKeepOneOrderEverywhere()
{
    CCarList cars;
    QVector<qint32> ids;
    for (const char *name : { "Twin", "Alpha", "Twin", "Twin", "Zeta" }) {
        CCar car = sampleCar(name);
        // Each comment holds the order of adding, so the three "Twin" cars differ in their bytes
        // and the id order among them can be checked.
        car.setComment(QString::number(ids.size()));
        ids << cars.addCar(car);
    }
    // By name, and equal names by id: Alpha, Default, Twin x3, Zeta.
    const QVector<qint32> expected { ids[1], 1, ids[0], ids[2], ids[3], ids[4] };
    QSqlQueryModel *table = cars.setupTableModel(true);
    const QList<CCar> all = cars.getAllCars();
    QCOMPARE(all.size(), expected.size());
    for (int row = 0; row < expected.size(); ++row) {
        QCOMPARE(cars.getCarByRow(row).getId(), expected[row]);
        QCOMPARE(carBytes(all.at(row)), carBytes(cars.getCarByRow(row)));
        // Column 0 of the table model holds the id.
        QCOMPARE(table->index(row, 0).data().toInt(), expected[row]);
        CCar car;
        car.setId(expected[row]);
        // getCarIndex matches on the id alone; every other field of this car is left empty.
        QCOMPARE(cars.getCarIndex(car), row);
    }
    // The combo model shares the order: its row 3 is the second "Twin" that was stored.
    QCOMPARE(cars.setupComboModel()->index(3, 0).data().toInt(), ids[2]);
    // getCarNameIndex gives the first row holding the name, and letter case must match exactly.
    QCOMPARE(cars.getCarNameIndex("Twin"), 2);
    QCOMPARE(cars.getCarNameIndex("twin"), -1);
    CCar unknown;
    unknown.setId(999);
    QCOMPARE(cars.getCarIndex(unknown), -1);
}

void TestCarList::readsEveryRowOfALongList()
{
    CCarList cars;
    QSqlDatabase connection = QSqlDatabase::database();
    // All 300 inserts are committed together before any read.
    QVERIFY(connection.transaction());
    for (int car = 0; car < 300; ++car)
        cars.addCar(sampleCar(QString("Car %1").arg(car, 3, 10, QChar('0'))));
    QVERIFY(connection.commit());

    // 301 rows: the 300 added cars and the starting car. Every reader below has to reach the last
    // row.
    QCOMPARE(cars.count(), 301);
    QCOMPARE(cars.getAllCars().size(), 301);
    QCOMPARE(cars.getCarByRow(299).getName(), QString("Car 299"));
    QCOMPARE(cars.getCarByRow(300).getName(), QString("Default"));
    QCOMPARE(cars.getCarIndex(cars.getCarByRow(300)), 300);
    QCOMPARE(cars.setupComboModel()->rowCount(), 301);
    QCOMPARE(cars.setupFullTableModel()->rowCount(), 301);
    // Row 280 is renamed so that it sorts first; its car moves to row 0 and the rows after it keep
    // their places.
    cars.updateCar(cars.getQueryModel()->index(280, 0), sampleCar("Aaa changed"));
    QCOMPARE(cars.getCarNameIndex("Aaa changed"), 0);
    // Row 300 is still "Default", since the rename only moved a car from row 280 to row 0.
    // Deleting it leaves 300 cars and no car of that name.
    cars.deleteCarAtRow(cars.getQueryModel()->index(300, 0));
    QCOMPARE(cars.count(), 300);
    QCOMPARE(cars.getCarNameIndex("Default"), -1);
}

void TestCarList::chooserAndTableModelsLeaveOutGuestsOnRequest()
{
    CCarList cars;
    CCar regular = sampleCar("Regular");
    regular.setGuest(false);
    cars.addCar(regular);
    cars.addCar(sampleCar("Guest"));

    // Column 1 of each model holds the name.
    const auto names = [](QSqlQueryModel *model) {
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, 1).data().toString();
        return shown;
    };
    // Guests are left out only by the combo model without guests and by the table model given
    // false. The sample car is stored as a guest; "Regular" is not.
    QCOMPARE(names(cars.setupComboModelWithoutGuests()), (QStringList { "Default", "Regular" }));
    QCOMPARE(names(cars.setupTableModel(false)), (QStringList { "Default", "Regular" }));
    QCOMPARE(names(cars.setupComboModel()), (QStringList { "Default", "Guest", "Regular" }));
    QCOMPARE(names(cars.setupTableModel(true)), (QStringList { "Default", "Guest", "Regular" }));
    QCOMPARE(cars.count(), 3);

    QSqlQueryModel *combo = cars.setupComboModel();
    QCOMPARE(combo->headerData(0, Qt::Horizontal).toString(), QString("id"));
    QCOMPARE(combo->headerData(1, Qt::Horizontal).toString(), QString("Name"));
    QSqlQueryModel *full = cars.setupFullTableModel();
    // The full model shows 28 columns. For "Guest" at row 1, column 11 holds the minimum
    // consumption of 1.5 and column 12 the maximum of 4.5.
    QCOMPARE(full->columnCount(), 28);
    QCOMPARE(full->headerData(11, Qt::Horizontal).toString(), QString("Min. Verbrauch"));
    QCOMPARE(full->headerData(14, Qt::Horizontal).toString(), QString("Freifeld 0"));
    QCOMPARE(full->headerData(27, Qt::Horizontal).toString(), QString("Raddurchmesser"));
    QCOMPARE(full->index(1, 11).data().toDouble(), 1.5);
    QCOMPARE(full->index(1, 12).data().toDouble(), 4.5);
}

void TestCarList::tableModelShowsTheConfiguredFreeFields_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QStringList>("freeColumns");
    QTest::addColumn<QStringList>("freeHeaders");

    // With no configuration saved, the editor's defaults show free fields 0 to 2 under their own
    // titles.
    QTest::newRow("nothing stored: the editor's three fields")
        << false << QStringList { "freeField0", "freeField1", "freeField2" }
        << QStringList { "Farbe", "Reifen", "Modifikationen" };
    QTest::newRow("none shown") << true << QStringList {} << QStringList {};
    QTest::newRow("fields 0 and 2")
        << true << QStringList { "freeField0", "freeField2" } << QStringList { "Lack", "Motor" };
    QTest::newRow("field 9 alone")
        << true << QStringList { "freeField9" } << QStringList { "Besitzer" };
}

void TestCarList::tableModelShowsTheConfiguredFreeFields()
{
    QFETCH(bool, configured);
    QFETCH(QStringList, freeColumns);
    QFETCH(QStringList, freeHeaders);
    if (configured) {
        CCarEditorConfig config;
        config.setShowFreeField0(freeColumns.contains("freeField0"));
        // Field 1 stays hidden in every configured row, so its title "Reifen" must not show up as
        // a header.
        config.setShowFreeField1(false);
        config.setShowFreeField2(freeColumns.contains("freeField2"));
        config.setShowFreeField9(freeColumns.contains("freeField9"));
        config.setTitleFreeField0("Lack");
        config.setTitleFreeField1("Reifen");
        config.setTitleFreeField2("Motor");
        config.setTitleFreeField9("Besitzer");
        // Saved before the list and its table model are set up, so the model shows these choices.
        config.save();
    }

    CCarList cars;
    cars.addCar(sampleCar("Porsche"));
    QSqlQueryModel *table = cars.setupTableModel(true);
    // 15 fixed columns, ending with distanceDriven at 14, then one column for each shown free
    // field in field order.
    QCOMPARE(table->columnCount(), 15 + freeColumns.size());
    QCOMPARE(table->headerData(0, Qt::Horizontal).toString(), QString("Id"));
    QCOMPARE(table->headerData(14, Qt::Horizontal).toString(), QString("gefahrene Strecke (m)"));
    QCOMPARE(table->record().fieldName(14), QString("distanceDriven"));
    // Row 1 holds the Porsche, which sorts after "Default". 123456 is the sample's distance.
    QCOMPARE(table->index(1, 14).data().toInt(), 123456);
    for (int field = 0; field < freeColumns.size(); ++field) {
        QCOMPARE(table->record().fieldName(15 + field), freeColumns[field]);
        QCOMPARE(table->headerData(15 + field, Qt::Horizontal).toString(), freeHeaders[field]);
    }
}

void TestCarList::failingInsertStoresNothing()
{
    CCarList cars;
    QSqlQuery drop;
    // With the table dropped, the insert fails. addCar logs a warning that begins with its name
    // and the statement, and returns CCar::NotStoredId.
    QVERIFY(drop.exec("DROP TABLE cars"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CCarList::addCar: INSERT INTO cars"));
    QCOMPARE(cars.addCar(sampleCar("Lost")), CCar::NotStoredId);
}

TEMPOVIK_TEST(TestCarList)
#include "tst_carlist.moc"
