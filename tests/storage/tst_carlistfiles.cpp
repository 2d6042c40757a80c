/*
 * Writes car lists to JSON and to semicolon-separated sheets through CCarList, reads them back,
 * and checks what each import stores, refuses and reports in a ListImport. Files are either built
 * by hand with sheet and spreadsheetLine, or exported from a list and then altered. Imports add
 * new cars next to those already stored, so each test compares only the cars above the last id it
 * stored itself, through carsStoredAfter. That helper drops ids and sorts, which makes the order
 * of storing irrelevant. The ListImport collects refused lines with the header or key at fault,
 * the lines where encodings were recognised, and the size of a file too large to read.
 */
#include "CCarList.h"
#include "CTestScope.h"
#include "CarBounds.h"
#include "CarTestData.h"
#include "EnglishTexts.h"
#include "ListImport.h"
#include "SheetRecords.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>

namespace {

// The headers of the car sheet as a German program writes them.
const QStringList sheetHeaders { "Fahrzeug Name", "Hersteller Original", "Typ Original",
    "Startnummer", "Hersteller Model", "Klassifizierung", "Massstab 1/X", "Chassis", "Kommentar",
    "Tankgroesse", "Reservelevel", "Max. Verbrauch", "Min. Verbrauch", "gefahrene Strecke (cm)",
    "Freifeld 0", "Freifeld 1", "Freifeld 2", "Freifeld 3", "Freifeld 4", "Freifeld 5",
    "Freifeld 6", "Freifeld 7", "Freifeld 8", "Freifeld 9", "Gastfahrzeug", "Ritzel", "Achszahnrad",
    "Raddurchmesser" };

// sampleCar("Porsche") in the 28 columns of the sheet.
const QStringList porscheFields { "Porsche", "Porsche", "911 RSR", "92", "Carrera", "2", "32",
    "Plafit", "Sieger 2023", "80.5", "12.25", "4.5", "1.5", "123456", "Rot", "Slicks",
    "Magnet raus", "3", "4", "5", "6", "7", "8", "9", "1", "11", "33", "2050" };

// Joins cells with ";" without any quoting and converts them to Latin-1, so callers must quote
// cells themselves where needed. An empty cell list gives an empty line.
QByteArray sheet(const QVector<QStringList> &lines)
{
    QByteArray bytes;
    for (const QStringList &line : lines)
        bytes += line.join(';').toLatin1() + '\n';
    return bytes;
}

// A line as a spreadsheet program saves it with its default options and the separator given: a
// cell in quotes, its quotes doubled, where it holds the separator, a quote or a line break, and
// with "quote all text cells" each one that is text, neither empty nor a number.
QByteArray spreadsheetLine(const QStringList &cells, QChar separator, bool quoteAllText)
{
    QStringList written;
    for (const QString &cell : cells) {
        bool number = false;
        cell.toDouble(&number);
        const bool quoted = cell.contains(separator) || cell.contains('"') || cell.contains('\n')
            || (quoteAllText && !cell.isEmpty() && !number);
        // For example, the cell Sieger; "Le Mans" is written as "Sieger; ""Le Mans""".
        written << (quoted ? '"' + QString(cell).replace("\"", "\"\"") + '"' : cell);
    }
    return written.join(separator).toLatin1() + '\n';
}

// Every car stored after the given id, alike when their bytes are equal whatever their ids.
QList<QByteArray> carsStoredAfter(CCarList &cars, qint32 id)
{
    // Each car's bytes are taken with id 0 and the list is sorted, so an imported copy equals its
    // source whatever its new id and position.
    QList<QByteArray> stored;
    for (int row = 0; row < cars.count(); ++row) {
        const CCar car = cars.getCarByRow(row);
        if (car.getId() > id)
            stored << carBytesWithId(car, 0);
    }
    std::sort(stored.begin(), stored.end());
    return stored;
}

QList<QByteArray> allCarsWithoutIds(CCarList &cars)
{
    // -1 lies below every id, the 0 of an empty car included, so every row is returned.
    return carsStoredAfter(cars, -1);
}

} // namespace

// Car lists in files: the JSON list, the CSV sheet and the earlier sheet layouts it still reads.
class TestCarListFiles : public QObject
{
    Q_OBJECT

private slots:
    // Each slot gets a new scope, with the starting "Default" car as the only stored car.
    void init();
    void cleanup();

    void jsonExportThenImportStoresEveryCarAgain();
    void jsonImportTakesOnlyACarList_data();
    void jsonImportTakesOnlyACarList();
    void jsonImportRefusesCarsTheEditorRefuses_data();
    void jsonImportRefusesCarsTheEditorRefuses();
    void jsonImportRefusesAFileLargerThanAnyList();
    void csvExportWritesTheSheet();
    void csvExportThenImportGivesBackEveryCar();
    void csvExportWritesEveryCarWhole();
    void csvImportReadsEachLayout_data();
    void csvImportReadsEachLayout();
    void csvImportSetsTheGuestFlagOnlyForOne_data();
    void csvImportSetsTheGuestFlagOnlyForOne();
    void csvImportSkipsLinesItCannotUse();
    void csvImportRefusesCellsTheEditorRefuses_data();
    void csvImportRefusesCellsTheEditorRefuses();
    void csvDecimalsReadAlikeInEitherLanguage_data();
    void csvDecimalsReadAlikeInEitherLanguage();
    void csvImportRefusesAFileLargerThanAnyList();
    void csvImportNeedsAKnownHeader_data();
    void csvImportNeedsAKnownHeader();
    void csvImportReadsListsAsSpreadsheetsSaveThem_data();
    void csvImportReadsListsAsSpreadsheetsSaveThem();
    void csvSheetOfEitherLanguageImports();
    void csvImportReadsUtf8AndLatin1_data();
    void csvImportReadsUtf8AndLatin1();
    void csvListInWindows1252ImportsWhole_data();
    void csvListInWindows1252ImportsWhole();
    void exportsReportFilesTheyCannotWrite();
    void importsCountOnlyStoredCars();

private:
    CTestScope *scope = nullptr;
};

void TestCarListFiles::init()
{
    scope = new CTestScope;
}

void TestCarListFiles::cleanup()
{
    delete scope;
    scope = nullptr;
}

void TestCarListFiles::jsonExportThenImportStoresEveryCarAgain()
{
    CCarList cars;
    cars.addCar(sampleCar("Zakspeed"));
    cars.addCar(sampleCar("Bäcker; Söhne"));
    const QList<QByteArray> before = allCarsWithoutIds(cars);
    // The export writes one object whose "carList" array holds the cars in list order, each with
    // its id.
    QVERIFY(cars.exportCarListJson("cars.json"));

    const QJsonArray list
        = QJsonDocument::fromJson(fileBytes("cars.json")).object().value("carList").toArray();
    QCOMPARE(list.size(), 3);
    // "Bäcker; Söhne" sorts first and keeps id 3, since it was the second car added after the
    // starting one.
    QCOMPARE(list.at(0).toObject().value("name").toString(), QString("Bäcker; Söhne"));
    QCOMPARE(list.at(0).toObject().value("id").toInt(), 3);
    QCOMPARE(list.at(1).toObject().value("name").toString(), QString("Default"));
    QCOMPARE(list.at(2).toObject().value("name").toString(), QString("Zakspeed"));

    // Importing adds three new cars instead of matching the stored ones, so the list grows to six,
    // and the new cars, with ids above 3, equal the cars before.
    QCOMPARE(cars.importCarListJson("cars.json"), 3);
    QCOMPARE(cars.count(), 6);
    QCOMPARE(carsStoredAfter(cars, 3), before);
}

void TestCarListFiles::jsonImportTakesOnlyACarList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");

    // Only an object holding a "carList" array is read; -1 marks a file that is not taken. An
    // entry that is not an object is passed over while the cars beside it are stored.
    QTest::newRow("empty list") << QByteArray(R"({"carList": []})") << 0;
    QTest::newRow("a number refused, a car taken")
        << QByteArray(R"({"carList": [7, {"name": "Lola", "scale": 32}]})") << 1;
    QTest::newRow("list is an object") << QByteArray(R"({"carList": {}})") << -1;
    QTest::newRow("no list") << QByteArray(R"({"cars": []})") << -1;
    QTest::newRow("top level is an array") << QByteArray(R"([{"name": "Lola"}])") << -1;
    QTest::newRow("not JSON") << QByteArray("Fahrzeug Name;Chassis") << -1;
}

void TestCarListFiles::jsonImportTakesOnlyACarList()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    CCarList cars;
    QVERIFY(writeFile("cars.json", content));
    // The parse error is expected only where the text is not JSON at all; well-formed JSON of the
    // wrong shape returns -1 without that message.
    if (!content.startsWith('{') && !content.startsWith('['))
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression("^CCarList::importCarListJson Json Error: "));
    QCOMPARE(cars.importCarListJson("cars.json"), result);
    // A refused file stores nothing; otherwise count grows by the number of cars taken.
    QCOMPARE(cars.count(), 1 + qMax(result, 0));
    if (result == 1)
        QCOMPARE(cars.getCarByRow(1).getName(), QString("Lola"));
}

void TestCarListFiles::jsonImportRefusesCarsTheEditorRefuses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("refusedKey");

    // Each row sets one key of the middle car. refusedKey is the key named in the refusal, and it
    // is empty where the car is taken.
    QTest::newRow("name of 10,000 characters")
        << "name" << QJsonValue(QString(10000, QLatin1Char('N'))) << "name";
    QTest::newRow("name as long as the editor takes")
        << "name" << QJsonValue(QString(CarBounds::LongestName, QLatin1Char('N'))) << "";
    QTest::newRow("no name, no maker") << "name" << QJsonValue("") << "name";
    QTest::newRow("class 99") << "class" << QJsonValue(99) << "class";
    QTest::newRow("scale -5") << "scale" << QJsonValue(-5) << "scale";
    QTest::newRow("distance -1") << "distanceDriven" << QJsonValue(-1) << "distanceDriven";
    QTest::newRow("pinion too small") << "pinionTeeth" << QJsonValue(4) << "pinionTeeth";
    QTest::newRow("tyre of 100 mm") << "tyreDiameter" << QJsonValue(10000) << "tyreDiameter";
    // Keys not found at the car's top level belong to its fuel tank, and their refusals are named
    // under "fueltank.".
    QTest::newRow("tank above the largest")
        << "maxLevel" << QJsonValue(1000) << "fueltank.maxLevel";
    QTest::newRow("reserve below 0") << "reserveLevel" << QJsonValue(-1) << "fueltank.reserveLevel";
    QTest::newRow("consumption the largest") << "minConsumptionPerLap" << QJsonValue(999.99) << "";
    // Values the export never writes, which would be read as 0, false or empty.
    QTest::newRow("class 2.5") << "class" << QJsonValue(2.5) << "class";
    QTest::newRow("class as text") << "class" << QJsonValue("3") << "class";
    QTest::newRow("scale 1e12") << "scale" << QJsonValue(1e12) << "scale";
    QTest::newRow("distance 1e12") << "distanceDriven" << QJsonValue(1e12) << "distanceDriven";
    QTest::newRow("distance 2^31")
        << "distanceDriven" << QJsonValue(2147483648.0) << "distanceDriven";
    // 2147483647 is the largest qint32 and is taken, while 2^31, one above it, is refused.
    QTest::newRow("distance the largest int") << "distanceDriven" << QJsonValue(2147483647) << "";
    QTest::newRow("pinion 11.5") << "pinionTeeth" << QJsonValue(11.5) << "pinionTeeth";
    QTest::newRow("chassis as a number") << "chassis" << QJsonValue(5) << "chassis";
    QTest::newRow("free field as a list")
        << "freeField3" << QJsonValue(QJsonArray { "3" }) << "freeField3";
    QTest::newRow("guest flag as 1") << "isGuest" << QJsonValue(1) << "isGuest";
    QTest::newRow("tank size as text") << "maxLevel" << QJsonValue("50") << "fueltank.maxLevel";
    QTest::newRow("reserve null") << "reserveLevel" << QJsonValue(QJsonValue::Null)
                                  << "fueltank.reserveLevel";
    QTest::newRow("tank as a number") << "fueltank" << QJsonValue(7) << "fueltank";
}

// The same bounds as the sheets: only the car that holds the value is refused, named by its
// place in the list and the key.
void TestCarListFiles::jsonImportRefusesCarsTheEditorRefuses()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(QString, refusedKey);
    const QJsonObject porsche = sampleCar("Porsche").toJson();
    QJsonObject changed = porsche;
    // A name is checked together with the maker. Emptying the maker in every name row means an
    // empty name leaves nothing else to name the car.
    if (key == "name")
        changed.insert("originalManufacturer", "");
    // A key missing at the top level goes into the tank object, which is then written back whole.
    if (changed.contains(key)) {
        changed.insert(key, value);
    } else {
        QJsonObject tank = changed.value("fueltank").toObject();
        tank.insert(key, value);
        changed.insert("fueltank", tank);
    }
    CCarList cars;
    // The changed car is the second of three copies, so its refusal names place 2 and the two
    // unchanged copies are stored.
    QVERIFY(writeFile("cars.json",
        QJsonDocument(QJsonObject { { "carList", QJsonArray { porsche, changed, porsche } } })
            .toJson()));
    ListImport followed;
    const bool taken = refusedKey.isEmpty();
    QCOMPARE(cars.importCarListJson("cars.json", &followed), taken ? 3 : 2);
    const QVector<ListImport::Refusal> refused = taken
        ? QVector<ListImport::Refusal> {}
        : QVector<ListImport::Refusal> { { 2, refusedKey } };
    QCOMPARE(followed.refused, refused);
    // Counts include the starting car.
    QCOMPARE(cars.count(), taken ? 4 : 3);
}

// Refused before a byte is read, as the sheets are.
void TestCarListFiles::jsonImportRefusesAFileLargerThanAnyList()
{
    // The file holds 1024^3 = 1073741824 bytes and opens like a list. The size alone refuses it:
    // the warning and oversizedFileBytes both carry that figure, and nothing is stored.
    QVERIFY(writeSparseFile("cars.json", R"({"carList": [)", qint64(1024) * 1024 * 1024));
    CCarList cars;
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^CCarList::importCarListJson: .*cars.json holds 1073741824 bytes"));
    ListImport followed;
    QCOMPARE(cars.importCarListJson("cars.json", &followed), -1);
    QCOMPARE(followed.oversizedFileBytes, qint64(1024) * 1024 * 1024);
    QCOMPARE(cars.count(), 1);
}

void TestCarListFiles::csvExportWritesTheSheet()
{
    CCarList cars;
    CCar porsche = sampleCar("Porsche");
    // The comment holds the separator and quotes, the chassis a comma, and free field 0 quotes, to
    // show which cells the writer quotes.
    porsche.setComment("Nr. 1; \"Le Mans\"");
    porsche.setChassis("Plafit, Alu");
    porsche.setFreeField0("\"Rot\" matt");
    cars.addCar(porsche);
    QVERIFY(cars.exportCarsCsv("cars.csv"));

    // The stored default car has no gear values (NULL), the sheet writes them as 0.
    const QStringList defaultFields { "Default", "", "", "", "", "0", "24", "", "", "100", "15",
        "3", "1.5", "0", "", "", "", "", "", "", "", "", "", "", "0", "0", "0", "0" };
    // porscheCells holds the cells as they read back; porscheLine holds the same cells as written,
    // quoted and with inner quotes doubled.
    QStringList porscheCells = porscheFields;
    porscheCells[7] = porsche.getChassis();
    porscheCells[8] = porsche.getComment();
    porscheCells[14] = porsche.getFreeField0();
    QStringList porscheLine = porscheCells;
    // The comma alone is enough to get this cell quoted, though the separator is ";".
    porscheLine[7] = "\"Plafit, Alu\"";
    porscheLine[8] = "\"Nr. 1; \"\"Le Mans\"\"\"";
    porscheLine[14] = "\"\"\"Rot\"\" matt\"";
    QCOMPARE(fileBytes("cars.csv"), sheet({ sheetHeaders, defaultFields, porscheLine }));
    // sheetCells parses the written file back into cells, so writing and parsing must agree cell
    // for cell.
    QCOMPARE(sheetCells("cars.csv"),
        std::make_optional(QVector<QStringList> { sheetHeaders, defaultFields, porscheCells }));
}

void TestCarListFiles::csvExportThenImportGivesBackEveryCar()
{
    CCarList cars;
    // The name holds the separator and letters beyond ASCII; the comment holds quotes and a line
    // break within a single cell.
    CCar special = sampleCar("Bäcker; Söhne");
    special.setComment("sagte \"schnell\"\nzweite Zeile");
    special.setFreeField5("\"in Anführungszeichen\"");
    cars.addCar(special);
    CCar plain = sampleCar("Alfa");
    plain.setGuest(false);
    cars.addCar(plain);
    // Its name would open a quoted field that its maker closes, were it written as it stands.
    CCar gulf = sampleCar("\"Gulf");
    gulf.setOriginalManufacturer("Porsche\"");
    cars.addCar(gulf);
    CCar blitz = sampleCar("\"Blitz\" Porsche");
    blitz.setOriginalManufacturer("Meier, Hans");
    blitz.setOriginalType("BMW \"M1\"");
    cars.addCar(blitz);
    const QList<QByteArray> before = allCarsWithoutIds(cars);

    QVERIFY(cars.exportCarsCsv("cars.csv"));
    // The name is written quoted, as one byte per letter rather than in UTF-8.
    QVERIFY(fileBytes("cars.csv")
                .contains("\"B\xe4"
                          "cker; S\xf6hne\""));
    // The five exported rows, the starting car among them, are stored again as new cars above id
    // 5, and they equal the cars as they were before.
    QCOMPARE(cars.importCarsCsv("cars.csv"), 5);
    QCOMPARE(carsStoredAfter(cars, 5), before);
}

// Any cell of a car may hold a letter beyond Windows-1252: the sheet is then written whole in
// UTF-8, and every car comes back letter for letter.
void TestCarListFiles::csvExportWritesEveryCarWhole()
{
    CCarList cars;
    cars.addCar(sampleCar("Škoda 130 RS"));
    CCar coupe = sampleCar("Coupé");
    coupe.setComment("Fahrer: Łukasz");
    cars.addCar(coupe);
    CCar gulf = sampleCar("Gulf");
    gulf.setFreeField9("Straße 東京 😀");
    cars.addCar(gulf);
    const QList<QByteArray> before = allCarsWithoutIds(cars);
    // notWhole starts filled so the test sees the export clear it; an empty list means no cell
    // lost a letter.
    QStringList notWhole { "left over" };
    QVERIFY(cars.exportCarsCsv("cars.csv", &notWhole));
    QCOMPARE(notWhole, QStringList());
    const QByteArray written = fileBytes("cars.csv");
    // The file opens with the UTF-8 byte order mark.
    QVERIFY(written.startsWith("\xef\xbb\xbf"));
    QVERIFY(written.contains(QString("\nCoupé;").toUtf8())
        && written.contains(QString(";Fahrer: Łukasz;").toUtf8())
        && written.contains(QString("\nŠkoda 130 RS;").toUtf8())
        && written.contains(QString(";Straße 東京 😀;").toUtf8()));

    // Four rows come back: the starting car and the three added.
    QCOMPARE(cars.importCarsCsv("cars.csv"), 4);
    QCOMPARE(carsStoredAfter(cars, 4), before);
}

void TestCarListFiles::csvImportReadsEachLayout_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("expected");

    // The expected car is built field by field. In this oldest layout the cell under "Fahrzeug
    // Typ" becomes the original maker, and the tank takes the lap counts 1000 and 10000.
    CCar oldest;
    oldest.setName("Ferrari 312");
    oldest.setOriginalManufacturer("Ferrari");
    oldest.setClass(3);
    oldest.setScale(32);
    oldest.setChassis("Slot.it");
    oldest.setComment("alt");
    CFuelTank tank;
    tank.setLevels(70.5, 10);
    tank.setMaxConsumption(4.5, 1000);
    tank.setMinConsumption(1.25, 10000);
    oldest.setFuelTank(tank);
    QTest::newRow("10 columns") << sheet(
        { { "Fahrzeug Name", "Fahrzeug Typ", "Klassifizierung", "Massstab 1/X", "Chassis",
              "Kommentar", "Tankgroesse", "Reservelevel", "Max. Verbrauch", "Min. Verbrauch" },
            { "Ferrari 312", "Ferrari", "3", "32", "Slot.it", "alt", "70.5", "10", "4.5",
                "1.25" } }) << carBytes(oldest);

    // 24 columns end before the guest flag and the gears, so the car is no guest and its gear
    // values are 0.
    CCar withoutGuest = sampleCar("Porsche");
    withoutGuest.setGuest(false);
    withoutGuest.setPinionTeeth(0);
    withoutGuest.setSpurGearTeeth(0);
    withoutGuest.setTyreDiameter(0);
    QTest::newRow("24 columns") << sheet({ sheetHeaders.mid(0, 24), porscheFields.mid(0, 24) })
                                << carBytes(withoutGuest);
    // 25 columns add the guest cell "1", but still no gears.
    CCar withoutGears = withoutGuest;
    withoutGears.setGuest(true);
    QTest::newRow("25 columns") << sheet({ sheetHeaders.mid(0, 25), porscheFields.mid(0, 25) })
                                << carBytes(withoutGears);
    QTest::newRow("28 columns") << sheet({ sheetHeaders, porscheFields })
                                << carBytes(sampleCar("Porsche"));
}

void TestCarListFiles::csvImportReadsEachLayout()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);
    CCarList cars;
    QVERIFY(writeFile("cars.csv", content));
    QCOMPARE(cars.importCarsCsv("cars.csv"), 1);
    // The one imported car is the only car above id 1.
    QCOMPARE(carsStoredAfter(cars, 1), QList<QByteArray> { expected });
}

void TestCarListFiles::csvImportSetsTheGuestFlagOnlyForOne_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("guest");
    // Only the exact text "1" sets the guest flag; yes and no words, other numbers and an empty
    // cell all leave it off.
    QTest::newRow("1") << "1" << true;
    QTest::newRow("yes of the sheet writer") << "ja" << false;
    QTest::newRow("no of the sheet writer") << "nein" << false;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCarListFiles::csvImportSetsTheGuestFlagOnlyForOne()
{
    QFETCH(QString, field);
    QFETCH(bool, guest);
    QStringList fields = porscheFields.mid(0, 25);
    fields[24] = field;
    CCarList cars;
    QVERIFY(writeFile("cars.csv", sheet({ sheetHeaders.mid(0, 25), fields })));
    QCOMPARE(cars.importCarsCsv("cars.csv"), 1);
    QCOMPARE(cars.getCarByRow(1).isGuest(), guest);
}

void TestCarListFiles::csvImportSkipsLinesItCannotUse()
{
    QStringList noName = porscheFields;
    noName[0] = "";
    QStringList nothingToNameIt = noName;
    nothingToNameIt[1] = "";
    CCarList cars;
    QVERIFY(writeFile("cars.csv",
        sheet({ sheetHeaders, porscheFields.mid(0, 27), {}, nothingToNameIt, noName })));
    ListImport followed;
    // Sheet lines count from the header as 1. The line of 27 cells is 2 and is refused without a
    // column name, and the line with neither name nor maker is 4 and is refused under the name
    // column.
    QCOMPARE(cars.importCarsCsv("cars.csv", &followed), 1);
    // The empty line is no line of the list.
    QCOMPARE(
        followed.refused, (QVector<ListImport::Refusal> { { 2, "" }, { 4, "Fahrzeug Name" } }));
    // Only the car with a maker but no name is stored, beside the starting car.
    QCOMPARE(cars.count(), 2);
    // The car without a name sorts first.
    QCOMPARE(cars.getCarByRow(0).getName(), QString());
    QCOMPARE(cars.getCarByRow(0).getOriginalManufacturer(), QString("Porsche"));
}

void TestCarListFiles::csvImportRefusesCellsTheEditorRefuses_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("taken");

    // column indexes the 28 sheet cells; taken tells whether the changed line is stored.
    QTest::newRow("tank Inf") << 9 << "inf" << false;
    QTest::newRow("tank NaN") << 9 << "nan" << false;
    QTest::newRow("tank above the largest") << 9 << "1000" << false;
    QTest::newRow("tank the largest") << 9 << "999.99" << true;
    // A decimal comma reads as a point, but a thousands separator, a second point or a trailing
    // separator gets the line refused.
    QTest::newRow("tank with a decimal comma") << 9 << "80,5" << true;
    QTest::newRow("tank abc") << 9 << "abc" << false;
    QTest::newRow("tank 0x10") << 9 << "0x10" << false;
    QTest::newRow("tank 12.5.3") << 9 << "12.5.3" << false;
    QTest::newRow("tank 1,000.5") << 9 << "1,000.5" << false;
    // An empty number cell, like 0 for scale and pinion, counts as not given rather than as out of
    // range.
    QTest::newRow("tank empty, not given") << 9 << "" << true;
    QTest::newRow("reserve below 0") << 10 << "-1" << false;
    QTest::newRow("reserve 12,5.") << 10 << "12,5." << false;
    QTest::newRow("consumption Inf") << 11 << "-inf" << false;
    QTest::newRow("consumption 1e2") << 11 << "1e2" << false;
    QTest::newRow("consumption ,5") << 12 << ",5" << true;
    QTest::newRow("scale -5") << 6 << "-5" << false;
    QTest::newRow("scale 101") << 6 << "101" << false;
    QTest::newRow("scale not given") << 6 << "0" << true;
    QTest::newRow("scale 24.9") << 6 << "24.9" << false;
    QTest::newRow("scale 0x18") << 6 << "0x18" << false;
    QTest::newRow("class 6") << 5 << "6" << false;
    QTest::newRow("class abc") << 5 << "abc" << false;
    QTest::newRow("class empty, not given") << 5 << "" << true;
    QTest::newRow("distance below 0") << 13 << "-1" << false;
    QTest::newRow("distance beyond an int") << 13 << "99999999999" << false;
    QTest::newRow("pinion -3") << 25 << "-3" << false;
    QTest::newRow("pinion too small") << 25 << "4" << false;
    QTest::newRow("pinion not given") << 25 << "0" << true;
    QTest::newRow("spur gear too large") << 26 << "100" << false;
    QTest::newRow("tyre of 100 mm") << 27 << "10000" << false;
    QTest::newRow("tyre beyond an int") << 27 << "99999999999" << false;
    // CarBounds::LongestName characters are taken; one more is refused.
    QTest::newRow("name as long as the editor takes")
        << 0 << QString(CarBounds::LongestName, QLatin1Char('N')) << true;
    QTest::newRow("name one character longer")
        << 0 << QString(CarBounds::LongestName + 1, QLatin1Char('N')) << false;
}

// Only the line that holds the cell is refused, and the refusal names the cell's column.
void TestCarListFiles::csvImportRefusesCellsTheEditorRefuses()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(bool, taken);
    QStringList changed = porscheFields;
    changed[column] = value;
    // A changed line gets its own name so getCarNameIndex can tell whether it was stored. Name
    // rows change the name itself.
    if (column != 0)
        changed[0] = "Geaendert";
    CCarList cars;
    QVERIFY(writeFile("cars.csv", sheet({ sheetHeaders, porscheFields, changed, porscheFields })));
    ListImport followed;
    // Both plain copies are always stored. The changed line is the third line of the sheet,
    // counting the header, and is the only one that can be refused.
    QCOMPARE(cars.importCarsCsv("cars.csv", &followed), taken ? 3 : 2);
    const QVector<ListImport::Refusal> refused = taken
        ? QVector<ListImport::Refusal> {}
        : QVector<ListImport::Refusal> { { 3, sheetHeaders[column] } };
    QCOMPARE(followed.refused, refused);
    QCOMPARE(cars.getCarNameIndex(changed[0]) >= 0, taken);
}

// "12,5" from a German spreadsheet and "12.5" read as 12.5, whatever language runs, the
// reserve with them.
void TestCarListFiles::csvDecimalsReadAlikeInEitherLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE";
    QTest::newRow("English") << "en_GB";
}

void TestCarListFiles::csvDecimalsReadAlikeInEitherLanguage()
{
    QFETCH(QString, language);
    // The running default locale is kept and restored straight after the import, before any check
    // that could end the test early.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    QStringList comma = porscheFields;
    comma[0] = "Komma";
    for (const int column : { 9, 10, 11, 12 })
        comma[column] = "12,5";
    QStringList point = comma;
    point[0] = "Punkt";
    // The second line differs from the first only in its name and its decimal points.
    point.replaceInStrings(",", ".");
    CCarList cars;
    QVERIFY(writeFile("cars.csv", sheet({ sheetHeaders, comma, point })));
    const int imported = cars.importCarsCsv("cars.csv");
    QLocale::setDefault(before);
    QCOMPARE(imported, 2);
    for (const char *name : { "Komma", "Punkt" }) {
        const CFuelTank tank = cars.getCarByRow(cars.getCarNameIndex(name)).getFuelTank();
        QCOMPARE(tank.getMaxLevel(), 12.5);
        QCOMPARE(tank.getReserveLevel(), 12.5);
        QCOMPARE(tank.getMaxConsumptionPerLap(), 12.5);
        QCOMPARE(tank.getMinConsumptionPerLap(), 12.5);
    }
}

// The limit the driver lists have, checked before a byte is read.
void TestCarListFiles::csvImportRefusesAFileLargerThanAnyList()
{
    // One byte more than ListImportSteps::LargestListFileBytes. The warning names 16777217, so the
    // limit is 16777216 bytes.
    QVERIFY(writeSparseFile("cars.csv", sheet({ sheetHeaders, porscheFields }),
        ListImportSteps::LargestListFileBytes + 1));
    CCarList cars;
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^CCarList::importCarsCsv: .*cars.csv holds 16777217 bytes"));
    ListImport followed;
    QCOMPARE(cars.importCarsCsv("cars.csv", &followed), -1);
    QCOMPARE(followed.oversizedFileBytes, ListImportSteps::LargestListFileBytes + 1);
    QCOMPARE(cars.count(), 1);
}

void TestCarListFiles::csvImportNeedsAKnownHeader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");

    // A header alone gives 0 cars; an empty file has no header and gives -1. A header must match
    // exactly: letter case, column count and blanks all count.
    QTest::newRow("header only") << sheet({ sheetHeaders }) << 0;
    QTest::newRow("empty file") << QByteArray() << -1;
    QTest::newRow("header in other letter case") << sheet(
        { QStringList(sheetHeaders).replaceInStrings("Fahrzeug", "fahrzeug"), porscheFields })
                                                 << -1;
    QTest::newRow("header with one column more")
        << sheet({ sheetHeaders + QStringList { "Farbe" }, porscheFields + QStringList { "rot" } })
        << -1;
    QTest::newRow("header with blanks") << sheet(
        { QStringList(sheetHeaders).replaceInStrings("Chassis", " Chassis"), porscheFields })
                                        << -1;
}

void TestCarListFiles::csvImportNeedsAKnownHeader()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    CCarList cars;
    QVERIFY(writeFile("cars.csv", content));
    QCOMPARE(cars.importCarsCsv("cars.csv"), result);
    // Whatever the result, only the starting car remains stored.
    QCOMPARE(cars.count(), 1);
}

void TestCarListFiles::csvImportReadsListsAsSpreadsheetsSaveThem_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("quoteAllText");
    QTest::addColumn<int>("result");

    QTest::newRow("\";\"") << QChar(';') << false << 1;
    QTest::newRow("\";\", quoting all text cells") << QChar(';') << true << 1;
    // The import takes ";" alone: saved with ",", the list has no header it knows.
    QTest::newRow("\",\"") << QChar(',') << false << -1;
}

// Each cell reads as the text the spreadsheet showed, its quotes and separators included.
void TestCarListFiles::csvImportReadsListsAsSpreadsheetsSaveThem()
{
    QFETCH(QChar, separator);
    QFETCH(bool, quoteAllText);
    QFETCH(int, result);

    // Name, type and comment hold quotes, a comma or the separator, so the spreadsheet quotes them
    // even when not quoting all text.
    CCar bmw = sampleCar("BMW \"M1\"");
    bmw.setOriginalType("M1, Procar");
    bmw.setComment("Sieger; \"Le Mans\"");
    QStringList fields = porscheFields;
    fields[0] = bmw.getName();
    fields[2] = bmw.getOriginalType();
    fields[8] = bmw.getComment();
    QVERIFY(writeFile("cars.csv",
        spreadsheetLine(sheetHeaders, separator, quoteAllText)
            + spreadsheetLine(fields, separator, quoteAllText)));
    CCarList cars;
    QCOMPARE(cars.importCarsCsv("cars.csv"), result);
    // A refused file leaves nothing above id 1.
    QCOMPARE(carsStoredAfter(cars, 1),
        result > 0 ? QList<QByteArray> { carBytesWithId(bmw, 0) } : QList<QByteArray> {});
}

// The export writes the running language's headers; the sheet reads back after a switch of
// language, either way.
void TestCarListFiles::csvSheetOfEitherLanguageImports()
{
    CCarList cars;
    cars.addCar(sampleCar("Porsche"));
    // Exported before English is loaded, so this file carries the German headers.
    QVERIFY(cars.exportCarsCsv("german.csv"));
    const QList<QByteArray> exportedCars = allCarsWithoutIds(cars);

    bool exported = false;
    int germanInEnglish = 0;
    {
        // English texts apply only while this object lives; the export and import inside the block
        // run in English.
        EnglishTexts inEnglish;
        QVERIFY(inEnglish.isLoaded());
        exported = cars.exportCarsCsv("english.csv");
        germanInEnglish = cars.importCarsCsv("german.csv");
    }
    // Each import reads two rows, the starting car and the Porsche, so the list ends with three
    // copies of each car that was exported.
    const int englishInGerman = cars.importCarsCsv("english.csv");

    // The checks come after the block, so a failing one cannot leave English texts loaded.
    QVERIFY(exported);
    QVERIFY(fileBytes("german.csv").startsWith("Fahrzeug Name;Hersteller Original;"));
    QVERIFY(fileBytes("english.csv").startsWith("Slotcar name;Manufacturer original;"));
    QCOMPARE(germanInEnglish, 2);
    QCOMPARE(englishInGerman, 2);
    QList<QByteArray> thrice = exportedCars + exportedCars + exportedCars;
    std::sort(thrice.begin(), thrice.end());
    QCOMPARE(allCarsWithoutIds(cars), thrice);
}

void TestCarListFiles::csvImportReadsUtf8AndLatin1_data()
{
    // addCsvListEncodingRows supplies the encoding column fetched below.
    addCsvListEncodingRows();
}

// The program's own sheet, and the same sheet as a spreadsheet program saves it in UTF-8: each
// gives back every car with its letters whole.
void TestCarListFiles::csvImportReadsUtf8AndLatin1()
{
    QFETCH(QString, encoding);
    CCarList cars;
    CCar coupe = sampleCar("Coupé");
    coupe.setComment("Gräfin am Steuer");
    coupe.setFreeField3("Straße");
    cars.addCar(coupe);
    cars.addCar(sampleCar("Ærø"));
    const QList<QByteArray> before = allCarsWithoutIds(cars);
    QVERIFY(cars.exportCarsCsv("exported.csv"));
    // The export is read as Latin-1 text and written again in the row's encoding by encodedList.
    QVERIFY(writeFile(
        "cars.csv", encodedList(QString::fromLatin1(fileBytes("exported.csv")), encoding)));

    // Three rows come back: the starting car and the two added.
    QCOMPARE(cars.importCarsCsv("cars.csv"), 3);
    QCOMPARE(carsStoredAfter(cars, 3), before);
}

void TestCarListFiles::csvListInWindows1252ImportsWhole_data()
{
    QTest::addColumn<QByteArray>("addedLine");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("utf8Line");
    QTest::addColumn<int>("unreadableLine");
    // For an added line read as the rest of the list, whose one field fits no car.
    QTest::addColumn<int>("refusedLine");
    // Where that line makes no sense in Windows-1252 either, the list is left to the user, who
    // is offered Windows-1252 alone.
    QTest::addColumn<bool>("asked");

    const QString cars = QStringLiteral("cars.csv");
    // utf8Line and unreadableLine are the sheet lines reported when encodings mix, 0 where they do
    // not. An unchanged export imports both cars with nothing refused.
    QTest::newRow("as exported") << QByteArray() << cars << 0 << 0 << 0 << false;
    // The export's "Š", on line 3 after the default car, is no UTF-8.
    const QByteArray utf8Line("Gr\xc3\xa4"
                              "fin");
    // The added line is the sheet's fourth, after the header, the default car and the exported
    // car.
    QTest::newRow("with a line in UTF-8") << utf8Line << cars << 4 << 3 << 0 << false;
    // The refusal is logged with the file's name as it is written.
    QTest::newRow("with a line in UTF-8, named with %1")
        << utf8Line << "100%1 Racing.csv" << 4 << 3 << 0 << false;
    // The file name is written with arg, so a name holding %1, %2 or %L1 must show up in the log
    // as it is.
    QTest::newRow("with a line in UTF-8, named with %2")
        << utf8Line << "Team %2.csv" << 4 << 3 << 0 << false;
    QTest::newRow("with a line in UTF-8, named with %L1")
        << utf8Line << "%L1 Speed.csv" << 4 << 3 << 0 << false;
    // Windows-1252 alone reads the export's line, and the added line makes sense in it.
    QTest::newRow("with a line that reads both ways")
        << QByteArray("K\xc4\x92S Racing") << cars << 0 << 0 << 4 << false;
    QTest::newRow("with a capital of Czech in capitals, or a capital and a no-break space")
        << QByteArray("PA\xc5\xa0\x45K") << cars << 0 << 0 << 4 << false;
    QTest::newRow("with a line that reads sensibly in neither, named with %1")
        << QByteArray("\xc2\x80") << "100%1 Racing.csv" << 0 << 0 << 4 << true;
}

// Its letters beyond ISO 8859-1 go out whole and come back whole, in every cell, also beside a
// line that reads both ways; a list that mixes them with UTF-8 stores nothing and names the lines
// that show it, and one with a line that makes sense in neither encoding stores nothing until
// Windows-1252, which alone reads the export's lines, is chosen.
void TestCarListFiles::csvListInWindows1252ImportsWhole()
{
    QFETCH(QByteArray, addedLine);
    QFETCH(QString, file);
    QFETCH(int, utf8Line);
    QFETCH(int, unreadableLine);
    QFETCH(int, refusedLine);
    QFETCH(bool, asked);
    CCarList cars;
    CCar skoda = sampleCar("Škoda Fan");
    skoda.setComment("„Sieger“ – 100 €");
    skoda.setFreeField3("Œuvre");
    cars.addCar(skoda);
    const QList<QByteArray> before = allCarsWithoutIds(cars);
    QStringList notWhole { "left over" };
    QVERIFY(cars.exportCarsCsv(file, &notWhole));
    QCOMPARE(notWhole, QStringList());
    QByteArray list = fileBytes(file);
    // The export writes these letters as single bytes rather than in UTF-8.
    QVERIFY(list.contains("\n\x8akoda Fan;") && list.contains(";\x84Sieger\x93 \x96 100 \x80;")
        && list.contains(";\x8cuvre;"));
    // The added line has no line break at its end and holds a single field.
    QVERIFY(writeFile(file, list + addedLine));

    if (unreadableLine > 0) {
        // The warning names the file and both lines, and it is expected only where the encodings
        // mix.
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(QStringLiteral("CCarList::importCarsCsv: %1 mixes UTF-8, first on line %2, "
                                      "with Windows-1252, first on line %3; it is not read")
                           .arg(file, QString::number(utf8Line), QString::number(unreadableLine))));
    }
    if (asked) {
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(QStringLiteral("CCarList::importCarsCsv: %1 reads whole only as "
                                      "Windows-1252, which makes no sense of line %2 (\"\u0080\" "
                                      "or \"Â€\"), and no encoding is chosen; it is not read")
                           .arg(file, QString::number(refusedLine))));
    }
    ListImport followed;
    const bool refused = unreadableLine > 0 || asked;
    // A refused list returns -1 and stores nothing. Otherwise the starting car and the exported
    // car are stored, and the added line is refused on its own.
    QCOMPARE(cars.importCarsCsv(file, &followed), refused ? -1 : 2);
    QCOMPARE(followed.utf8Line, utf8Line);
    QCOMPARE(followed.unreadableLine, unreadableLine);
    QCOMPARE(followed.twoReadingsLine, asked ? refusedLine : 0);
    // UTF-8 is never offered for these lists.
    QCOMPARE(followed.utf8Offered, false);
    QCOMPARE(carsStoredAfter(cars, 2), refused ? QList<QByteArray>() : before);
    if (asked) {
        // Chosen, Windows-1252 takes the list as the rest of it.
        followed = ListImport();
        // Importing again with Windows-1252 chosen stores both cars, and the added line is refused
        // as in the other rows.
        followed.chosenEncoding = CsvRecords::Encoding::Windows1252;
        QCOMPARE(cars.importCarsCsv(file, &followed), 2);
        QCOMPARE(carsStoredAfter(cars, 2), before);
    }
    // Rows without a refused line expect no refusal at all.
    const QVector<ListImport::Refusal> refusals { { refusedLine, QString() } };
    QCOMPARE(followed.refused, refusedLine > 0 ? refusals : QVector<ListImport::Refusal>());
}

void TestCarListFiles::exportsReportFilesTheyCannotWrite()
{
    CCarList cars;
    // The folder does not exist. Each export warns and fails, and neither of them creates the
    // folder.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("^CCarList::exportCarListJson: cannot open .*missing/cars.json"));
    QVERIFY(!cars.exportCarListJson("missing/cars.json"));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^CCsvWriter::write: cannot open .*missing/cars.csv"));
    QVERIFY(!cars.exportCarsCsv("missing/cars.csv"));
    QVERIFY(!QFile::exists("missing"));
}

void TestCarListFiles::importsCountOnlyStoredCars()
{
    CCarList cars;
    cars.addCar(sampleCar("Porsche"));
    QVERIFY(cars.exportCarListJson("cars.json"));
    QVERIFY(cars.exportCarsCsv("cars.csv"));
    QSqlQuery drop;
    // The table is dropped after both files are written, so each import reads its file, but no
    // insert can succeed.
    QVERIFY(drop.exec("DROP TABLE cars"));

    // Either list stops at its first car.
    for (int attempt = 0; attempt < 2; ++attempt)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CCarList::addCar: "));
    // 0 rather than -1: the file was read, yet no car was stored.
    QCOMPARE(cars.importCarListJson("cars.json"), 0);
    QCOMPARE(cars.importCarsCsv("cars.csv"), 0);
}

TEMPOVIK_TEST(TestCarListFiles)
#include "tst_carlistfiles.moc"
