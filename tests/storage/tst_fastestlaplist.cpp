/*
 * Tests the fastest-lap list against a fresh test database that init() builds for each test,
 * adding the sample car and drivers before any laps. Most tests store six laps through
 * storeSampleLaps() and then check one area: the five shortest-lap look-ups, the filtered display
 * model, updates by record, reads and changes by row and model index, and the semicolon-separated
 * sheet export. Look-ups and the display model rank laps by time and break ties by the lower id.
 * cleanup() destroys the list before the scope, and every test starts from an empty lap table.
 */
#include "CCarList.h"
#include "CDriverList.h"
#include "CFastestLapList.h"
#include "CProgramSettings.h"
#include "CTestScope.h"
#include "RecordFixtures.h"
#include "SheetRecords.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QtTest>

#include <memory>

namespace {

// The default database has raceway 1 with lanes 1 (number 1) and 2 (number 2) and car 1
// "Default"; init() adds the car "Ferrari" and the drivers "Anna" and "Bernd" (StoredSampleId).
enum : int
{
    LaneOne = 1,
    LaneTwo = 2,
    // Track 3 is not a lane of the default database; lap 5 puts it on raceway 2, so the display
    // shows an empty lane for it.
    Elsewhere = 3
};

} // namespace

// The fastest-lap table: the five look-ups, the filtered display model, changes by record and by
// row, and the sheet.
class TestFastestLapList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyTableFindsNothing();
    void looksUpTheShortestLap_data();
    void looksUpTheShortestLap();
    void filtersTheDisplayModel_data();
    void filtersTheDisplayModel();
    void displayKeepsLapsOfDeletedDrivers();
    void updatesOnlyTheMatchingRow();
    void changesAndReadsByRow();
    void exportsTheSheet_data();
    void exportsTheSheet();
    void sheetShowsEachCellAsStored();
    void readsBeyondTheFirstFetch();

private:
    // Ids 1 to 6 in this order.
    void storeSampleLaps();
    // Reads column 0, the lap id, of every row the model reports, in the order shown.
    static QList<int> shownIds(const QSqlQueryModel *model);

    // Holds the test database for one test; init() replaces it, so no laps carry over between
    // tests.
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CFastestLapList> list;
};

void TestFastestLapList::init()
{
    scope = std::make_unique<CTestScope>();
    list = std::make_unique<CFastestLapList>();
    QVERIFY(storeSampleDriversAndCar());
}

void TestFastestLapList::cleanup()
{
    // The list is released first, while the scope it was created under still exists.
    list.reset();
    scope.reset();
}

void TestFastestLapList::storeSampleLaps()
{
    // Laps 1 and 2 share every key and differ only in time. Laps 4 and 6 tie at 3900 on lane two,
    // which tests the tie-break by id.
    list->addFastestLap(fastestLapEntry(1, LaneOne, DefaultCar, Anna, 5000));
    list->addFastestLap(fastestLapEntry(1, LaneOne, DefaultCar, Anna, 4500));
    list->addFastestLap(fastestLapEntry(1, LaneOne, DefaultCar, Bernd, 4000));
    list->addFastestLap(fastestLapEntry(1, LaneTwo, Ferrari, Anna, 3900));
    list->addFastestLap(fastestLapEntry(2, Elsewhere, DefaultCar, Bernd, 3000));
    list->addFastestLap(fastestLapEntry(1, LaneTwo, Ferrari, Bernd, 3900));
    QCOMPARE(list->count(), 6);
}

QList<int> TestFastestLapList::shownIds(const QSqlQueryModel *model)
{
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, 0).data().toInt();
    return ids;
}

void TestFastestLapList::emptyTableFindsNothing()
{
    const QList<CFastestLap> found { list->getFastestLap(1, LaneOne, DefaultCar, Anna),
        list->getFastestLapOfCar(1, LaneOne, DefaultCar),
        list->getFastestLapOfCarOnRaceway(DefaultCar, 1),
        list->getFastestLapOfDriverOnRaceway(Anna, 1), list->getFastestLapOnRaceway(1) };
    // Every look-up reports a miss as id -1 with time 0. Reads by row report a miss as id 0
    // instead, as changesAndReadsByRow shows.
    for (const CFastestLap &lap : found) {
        QCOMPARE(lap.getId(), -1);
        QCOMPARE(lap.getTime(), 0u);
    }
    QCOMPARE(list->count(), 0);
    // Passing -1 for all four filters means no filter, so this is the whole table shown as a
    // model.
    QCOMPARE(list->setupFilteredModel(-1, -1, -1, -1)->rowCount(), 0);
    QCOMPARE(list->getModel()->rowCount(), 0);
}

void TestFastestLapList::looksUpTheShortestLap_data()
{
    QTest::addColumn<QString>("lookUp");
    QTest::addColumn<QVector<int>>("arguments");
    QTest::addColumn<int>("id");

    QTest::newRow("driver: shorter of two")
        << "driver" << QVector<int> { 1, LaneOne, DefaultCar, Anna } << 2;
    QTest::newRow("driver: other driver")
        << "driver" << QVector<int> { 1, LaneOne, DefaultCar, Bernd } << 3;
    QTest::newRow("driver: other lane")
        << "driver" << QVector<int> { 1, LaneTwo, DefaultCar, Anna } << -1;
    QTest::newRow("car: whoever drove it") << "car" << QVector<int> { 1, LaneOne, DefaultCar } << 3;
    // Laps 4 and 6 both take 3900 ms, and the lower id, 4, wins.
    QTest::newRow("car: equal times by id") << "car" << QVector<int> { 1, LaneTwo, Ferrari } << 4;
    QTest::newRow("car: other raceway") << "car" << QVector<int> { 2, LaneOne, DefaultCar } << -1;
    QTest::newRow("car on raceway: any lane")
        << "carOnRaceway" << QVector<int> { DefaultCar, 1 } << 3;
    QTest::newRow("car on raceway: other raceway")
        << "carOnRaceway" << QVector<int> { DefaultCar, 2 } << 5;
    QTest::newRow("driver on raceway: any car")
        << "driverOnRaceway" << QVector<int> { Bernd, 1 } << 6;
    QTest::newRow("driver on raceway: none") << "driverOnRaceway" << QVector<int> { Anna, 2 } << -1;
    QTest::newRow("raceway") << "raceway" << QVector<int> { 1 } << 4;
    QTest::newRow("raceway: other") << "raceway" << QVector<int> { 2 } << 5;
    QTest::newRow("raceway: none") << "raceway" << QVector<int> { 7 } << -1;
}

void TestFastestLapList::looksUpTheShortestLap()
{
    QFETCH(QString, lookUp);
    QFETCH(QVector<int>, arguments);
    QFETCH(int, id);
    storeSampleLaps();

    const QVector<int> &a = arguments;
    CFastestLap found;
    if (lookUp == "driver")
        found = list->getFastestLap(a[0], a[1], a[2], a[3]);
    else if (lookUp == "car")
        found = list->getFastestLapOfCar(a[0], a[1], a[2]);
    else if (lookUp == "carOnRaceway")
        found = list->getFastestLapOfCarOnRaceway(a[0], a[1]);
    else if (lookUp == "driverOnRaceway")
        found = list->getFastestLapOfDriverOnRaceway(a[0], a[1]);
    else
        found = list->getFastestLapOnRaceway(a[0]);

    QCOMPARE(found.getId(), id);
    if (id != -1) {
        // Row id - 1 holds the lap with that id, because the six sample laps get ids 1 to 6 in
        // insertion order.
        const CFastestLap stored = list->getFastestLapOfRow(id - 1);
        QCOMPARE(found.getCarId(), stored.getCarId());
        QCOMPARE(found.getDriverId(), stored.getDriverId());
        QCOMPARE(found.getRacewayId(), stored.getRacewayId());
        QCOMPARE(found.getTrackId(), stored.getTrackId());
        QCOMPARE(found.getTime(), stored.getTime());
    }
}

void TestFastestLapList::filtersTheDisplayModel_data()
{
    QTest::addColumn<QVector<int>>("filters");
    QTest::addColumn<QList<int>>("ids");

    // Filter order is raceway, lane, car, driver. Rows sort by time and then by id: 5 (3000), 4
    // and 6 (3900), 3 (4000), 2, 1.
    QTest::newRow("any") << QVector<int> { -1, -1, -1, -1 } << QList<int> { 5, 4, 6, 3, 2, 1 };
    QTest::newRow("car alone") << QVector<int> { -1, -1, Ferrari, -1 } << QList<int> { 4, 6 };
    QTest::newRow("raceway and driver") << QVector<int> { 1, -1, -1, Bernd } << QList<int> { 6, 3 };
    // Lap 5 is not shown because it lies on track 3, not lane one.
    QTest::newRow("lane alone") << QVector<int> { -1, LaneOne, -1, -1 } << QList<int> { 3, 2, 1 };
    QTest::newRow("all four") << QVector<int> { 1, LaneOne, DefaultCar, Anna }
                              << QList<int> { 2, 1 };
    QTest::newRow("nothing matches") << QVector<int> { 2, LaneOne, -1, -1 } << QList<int> {};
}

void TestFastestLapList::filtersTheDisplayModel()
{
    QFETCH(QVector<int>, filters);
    QFETCH(QList<int>, ids);
    storeSampleLaps();

    const QSqlQueryModel *shown
        = list->setupFilteredModel(filters[0], filters[1], filters[2], filters[3]);
    QCOMPARE(shownIds(shown), ids);
    // The display model has translated headers, while getModel() keeps the raw column names, such
    // as "time".
    QCOMPARE(modelHeaders(*shown), (QStringList { "Id", "Fahrer", "Fahrzeug", "Spur", "Zeit" }));
}

void TestFastestLapList::displayKeepsLapsOfDeletedDrivers()
{
    storeSampleLaps();
    // Opens the test database directly, so the driver row is removed without going through the
    // list.
    CDatabaseFixture file("tempovik.db");
    QVERIFY(file.execute("DELETE FROM driver WHERE id = 2"));

    const QSqlQueryModel *shown = list->setupFilteredModel(-1, -1, -1, -1);
    QCOMPARE(shown->rowCount(), 6);
    // Deleting driver 2 blanks Anna's name on laps 1, 2 and 4, but the laps stay. Lap 5 keeps an
    // empty lane cell, because track 3 has no lane number.
    QCOMPARE(modelRows(*shown),
        (QStringList { "5|Bernd|Default||3000", "4||Ferrari|2|3900", "6|Bernd|Ferrari|2|3900",
            "3|Bernd|Default|1|4000", "2||Default|1|4500", "1||Default|1|5000" }));
}

void TestFastestLapList::updatesOnlyTheMatchingRow()
{
    storeSampleLaps();
    CFastestLap record = list->getFastestLap(1, LaneOne, DefaultCar, Bernd);
    record.setTime(3800);
    // The update finds lap 3 and changes only its time. At 3800 ms it is still the fastest lap for
    // the Default car on lane one.
    QVERIFY(list->updateFastestLap(record));
    QCOMPARE(list->getFastestLapOfRow(2).getTime(), 3800u);
    QCOMPARE(list->getFastestLapOfCar(1, LaneOne, DefaultCar).getId(), 3);

    CFastestLap otherCar = record;
    otherCar.setCarId(Ferrari);
    otherCar.setTime(100);
    // The update fails if the car differs while the id stays the same. It also fails for a new
    // entry with lap 3's keys that was never read back from the table.
    QVERIFY(!list->updateFastestLap(otherCar));
    QVERIFY(!list->updateFastestLap(fastestLapEntry(1, LaneOne, DefaultCar, Bernd, 100)));

    // Only lap 3's time has changed; the other five rows keep their stored times.
    const QList<int> times { 5000, 4500, 3800, 3900, 3000, 3900 };
    for (int row = 0; row < times.size(); ++row)
        QCOMPARE(int(list->getFastestLapOfRow(row).getTime()), times.at(row));
}

void TestFastestLapList::changesAndReadsByRow()
{
    storeSampleLaps();
    QSqlQueryModel *shown = list->getModel();
    QCOMPARE(shown->rowCount(), 6);
    // Column 5 of the unfiltered model is the time column, and its header is the raw column name.
    QCOMPARE(shown->headerData(5, Qt::Horizontal).toString(), QString("time"));

    // Indexes count rows of the table in id order, whichever view they come from.
    CFastestLap replacement = fastestLapEntry(3, LaneTwo, Ferrari, Anna, 2500);
    replacement.setId(2);
    // Index row 1 is the second lap by id, lap 2, even though this model shows lap 4 in row 1.
    list->updateFastestLapOfIndex(shown->index(1, 0), replacement);
    const CFastestLap second = list->getFastestLapOfRow(1);
    QCOMPARE(second.getId(), 2);
    QCOMPARE(second.getRacewayId(), 3);
    QCOMPARE(second.getTime(), 2500u);
    // The replacement moved lap 2 to raceway 3, so it is the only lap on that raceway.
    QCOMPARE(shownIds(list->getRacewayModel(3)), QList<int> { 2 });

    QCOMPARE(list->getFastestLapIndex(list->getFastestLapOfRow(0)), 0);
    QCOMPARE(list->getFastestLapIndex(list->getFastestLapOfRow(5)), 5);
    // An entry that matches no stored lap has no row and gives -1.
    QCOMPARE(list->getFastestLapIndex(fastestLapEntry(1, 1, 1, 1, 1)), -1);

    list->deleteFastestLap(list->getFastestLapOfRow(0));
    // After lap 1 is deleted, index row 0 points to lap 2, which is deleted here, leaving laps 3
    // to 6.
    QVERIFY(list->deleteFastestLapOfIndex(list->getModel()->index(0, 0)));
    QCOMPARE(shownIds(list->getModel()), (QList<int> { 5, 4, 6, 3 }));
    // The view lists lap 5 first, by time, but index row 0 still reads lap 3, the first remaining
    // lap by id.
    QCOMPARE(list->getFastestLapOfIndex(list->getModel()->index(0, 0)).getId(), 3);

    // With four laps left, row 4 is past the end and -1 is before the start. Both give an empty
    // lap with every field 0.
    for (int row : { 4, -1 }) {
        const CFastestLap missing = list->getFastestLapOfRow(row);
        QCOMPARE(missing.getId(), 0);
        QCOMPARE(missing.getCarId(), 0);
        QCOMPARE(missing.getTrackId(), 0);
        QCOMPARE(missing.getTime(), 0u);
    }

    list->removeAll();
    QCOMPARE(list->count(), 0);
}

void TestFastestLapList::exportsTheSheet_data()
{
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QVector<int>>("filters");
    QTest::addColumn<QByteArray>("bytes");

    // The sheet uses ';' between cells and ends each line with '\n', and it has German column
    // titles.
    const QByteArray header("Rennstrecke;Fahrer;Fahrzeug;Spur;Bestzeit\n");
    QTest::newRow("minutes, seconds, milliseconds")
        << "mm:ss,zzz" << QVector<int> { 1, LaneOne, -1, -1 }
        << header
            + "Hauptbahn;Bernd;Default;1;\"01:23,456\"\nHauptbahn;Anna;Default;1;\"01:30,000\"\n";
    QTest::newRow("milliseconds only") << "millisecOnly" << QVector<int> { 1, LaneOne, -1, Bernd }
                                       << header + "Hauptbahn;Bernd;Default;1;83456\n";
    // A filter that matches no lap still writes the header line.
    QTest::newRow("no laps") << "mm:ss,zzz" << QVector<int> { 2, -1, -1, -1 } << header;
}

void TestFastestLapList::exportsTheSheet()
{
    QFETCH(QString, timeFormat);
    QFETCH(QVector<int>, filters);
    QFETCH(QByteArray, bytes);
    list->addFastestLap(fastestLapEntry(1, LaneOne, DefaultCar, Anna, 90000));
    list->addFastestLap(fastestLapEntry(1, LaneOne, DefaultCar, Bernd, 83456));

    QVERIFY(list->exportFastestLapsCsv(
        "laps.csv", "Hauptbahn", timeFormat, filters[0], filters[1], filters[2], filters[3]));
    QCOMPARE(fileBytes("laps.csv"), bytes);

    // Writing into a folder that does not exist makes the writer log this warning and the export
    // return false.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CCsvWriter::write: cannot open"));
    QVERIFY(!list->exportFastestLapsCsv(scope->filePath("no such folder/laps.csv"), "Hauptbahn",
        timeFormat, filters[0], filters[1], filters[2], filters[3]));
}

// Names a spreadsheet program would split or run on into the next cells, were they written as
// they stand; the time in the default format is quoted text.
void TestFastestLapList::sheetShowsEachCellAsStored()
{
    CDriverList drivers;
    CDriver blitz;
    // Quotes and commas in names must survive the round trip through the file unchanged.
    blitz.setName(QStringLiteral("\"Blitz\" Schulz"));
    const int blitzId = drivers.addDriver(blitz);
    CCarList cars;
    CCar bmw;
    bmw.setName(QStringLiteral("BMW \"M1\", Gruppe 4"));
    const qint32 bmwId = cars.addCar(bmw);
    list->addFastestLap(fastestLapEntry(1, LaneOne, bmwId, blitzId, 83456));

    QVERIFY(list->exportFastestLapsCsv("laps.csv", "Halle 2, Hauptbahn",
        CProgramSettings::csvTimeFormatString(0), 1, LaneOne, -1, -1));
    QCOMPARE(sheetCells("laps.csv"),
        std::make_optional(
            QVector<QStringList> { { "Rennstrecke", "Fahrer", "Fahrzeug", "Spur", "Bestzeit" },
                { "Halle 2, Hauptbahn", "\"Blitz\" Schulz", "BMW \"M1\", Gruppe 4", "1",
                    "01:23:456\t" } }));
}

void TestFastestLapList::readsBeyondTheFirstFetch()
{
    // Times grow with the ids, so the shown rows and the table rows come in the same order.
    for (int lap = 0; lap < 300; ++lap)
        list->addFastestLap(fastestLapEntry(1, LaneOne, DefaultCar, Anna, 10000 + lap));

    const CFastestLap last = list->getFastestLapOfRow(299);
    QCOMPARE(last.getId(), 300);
    QCOMPARE(last.getTime(), 10299u);
    QCOMPARE(list->getFastestLapIndex(last), 299);
    QCOMPARE(list->setupFilteredModel(-1, -1, -1, -1)->rowCount(), 300);

    CFastestLap fastest = last;
    fastest.setTime(1);
    // Lowering lap 300 to 1 ms makes it the shortest lap for this key, even though it is the last
    // row.
    list->updateFastestLapOfIndex(list->getModel()->index(299, 0), fastest);
    QCOMPARE(list->getFastestLapOfRow(299).getTime(), 1u);
    QCOMPARE(list->getFastestLap(1, LaneOne, DefaultCar, Anna).getId(), 300);

    QVERIFY(list->exportFastestLapsCsv("laps.csv", "Hauptbahn", "millisecOnly", -1, -1, -1, -1));
    // The file has 301 lines: one header line plus one line for each of the 300 laps.
    QCOMPARE(fileBytes("laps.csv").count('\n'), 301);
}

TEMPOVIK_TEST(TestFastestLapList)
#include "tst_fastestlaplist.moc"
