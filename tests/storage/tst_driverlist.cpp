#include "CDatabaseFixture.h"
#include "CDriverList.h"
#include "CFileSizeLimit.h"
#include "CTestScope.h"
#include "CsvImport.h"
#include "SheetRecords.h"
#include "SqlStatements.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

// The driver table, in a test scope of its own for each test function.
class DriverListInItsScope : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CDriverList> list;
    // Names added by the tests, in the order they were added.
    void addDrivers(const QStringList &names);
    QStringList storedNames();
};

// The driver table: its default driver, one name order for rows, lists and look-ups, and the
// driver lists in JSON and CSV.
class TestDriverList : public DriverListInItsScope
{
    Q_OBJECT

private slots:
    void keepsOneDefaultDriver();
    void equalNamesShareOneOrderEverywhere();
    void looksUpByIdNameAndRow();
    void looksUpOnlyTheIdsAndNamesAskedFor();
    void updatesAndDeletesByRow();
    void readsBeyondTheFirstFetch();
    void importsCsv_data();
    void importsCsv();
    void stoppedImportStoresNothing_data();
    void stoppedImportStoresNothing();
    void csvImportReportsTheBytesItRead();
    void csvImportReadsUtf8AndLatin1_data();
    void csvImportReadsUtf8AndLatin1();
    void csvImportReadsWindows1252OrRefusesAListInNoEncoding_data();
    void csvImportReadsWindows1252OrRefusesAListInNoEncoding();
    void jsonImportReportsTheEntriesItChecked();
    void listWhoseReadFailsIsNotTaken_data();
    void listWhoseReadFailsIsNotTaken();
    void csvExportWritesQuotedNamesAndReadsThemBack();
    void csvExportWritesEveryNameWhole();
    void csvExportThenImportGivesBackEveryName_data();
    void csvExportThenImportGivesBackEveryName();
    void importsJson_data();
    void importsJson();
    void jsonExportListsByName();
    void importsCountOnlyStoredDrivers();
    void exportsReportAFileTheyCannotWrite();
    void exportNotTakenWholeLeavesTheOlderList_data();
    void exportNotTakenWholeLeavesTheOlderList();
};

// Driver lists up to the largest size a list may have, and beyond, from files, devices and pipes.
class TestDriverListsOfTheLargestSize : public DriverListInItsScope
{
    Q_OBJECT

private slots:
    void importRefusesAFileLargerThanAnyList_data();
    void importRefusesAFileLargerThanAnyList();
    void importReadsADeviceOrPipeNoFurtherThanTheLargestList_data();
    void importReadsADeviceOrPipeNoFurtherThanTheLargestList();
};

void DriverListInItsScope::init()
{
    scope = std::make_unique<CTestScope>();
    list = std::make_unique<CDriverList>();
}

void DriverListInItsScope::cleanup()
{
    list.reset();
    scope.reset();
}

void DriverListInItsScope::addDrivers(const QStringList &names)
{
    for (const QString &name : names) {
        CDriver driver;
        driver.setName(name);
        QVERIFY(list->addDriver(driver) > 0);
    }
}

// Every stored name in the order of the table's rows.
QStringList DriverListInItsScope::storedNames()
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->getDriver(row).getName();
    return names;
}

void TestDriverList::keepsOneDefaultDriver()
{
    QCOMPARE(storedNames(), QStringList { "---" });
    CDriverList second;
    QCOMPARE(list->count(), 1);

    addDrivers({ "Anna", "Bernd" });
    list->removeAll();
    QCOMPARE(storedNames(), QStringList { "---" });

    QVERIFY(list->deleteDriverOfIndex(list->getIdNameModel()->index(0, 0)));
    QCOMPARE(list->count(), 0);
    CDriverList third;
    QCOMPARE(storedNames(), QStringList { "---" });
}

void TestDriverList::equalNamesShareOneOrderEverywhere()
{
    list->removeAll();
    // Ids grow in this order; the name order puts the later "Max" first only if ids are ignored.
    addDrivers({ "Max", "Anna", "Max", "Zoe", "Max" });

    QSqlQueryModel *shown = list->getIdNameModel();
    QCOMPARE(shown->rowCount(), list->count());
    QCOMPARE(shown->headerData(0, Qt::Horizontal).toString(), QString("Id"));
    QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QString("Name"));
    const QList<CDriver> all = list->getAllDrivers();
    QCOMPARE(all.size(), shown->rowCount());
    for (int row = 0; row < shown->rowCount(); ++row) {
        const CDriver driver = list->getDriver(row);
        QCOMPARE(shown->index(row, 0).data().toInt(), driver.getId());
        QCOMPARE(all.at(row).getId(), driver.getId());
        QCOMPARE(all.at(row).getName(), driver.getName());
        QCOMPARE(list->getDriverIndex(driver), row);
    }
    QCOMPARE(storedNames(), (QStringList { "---", "Anna", "Max", "Max", "Max", "Zoe" }));

    // The first of the equal names is the first one stored.
    const int firstMax = list->getDriverNameIndex("Max");
    QCOMPARE(firstMax, 2);
    QVERIFY(list->getDriver(firstMax).getId() < list->getDriver(firstMax + 1).getId());
}

void TestDriverList::looksUpByIdNameAndRow()
{
    addDrivers({ "Jörg", "Anna" });
    const CDriver anna = list->getDriver(1);
    QCOMPARE(anna.getName(), QString("Anna"));
    QCOMPARE(list->getDriverById(anna.getId()).getName(), QString("Anna"));
    QCOMPARE(list->getDriverById(anna.getId()).getId(), anna.getId());
    QCOMPARE(
        list->getDriverOfIndex(list->getIdNameModel()->index(2, 1)).getName(), QString("Jörg"));

    for (const CDriver &missing :
        { list->getDriverById(9999), list->getDriver(3), list->getDriver(-1) }) {
        QCOMPARE(missing.getId(), 0);
        QCOMPARE(missing.getName(), QString());
    }
    QCOMPARE(list->getDriverNameIndex("anna"), -1);
    QCOMPARE(list->getDriverNameIndex("Jörg"), 2);
    CDriver notStored;
    notStored.setId(9999);
    QCOMPARE(list->getDriverIndex(notStored), -1);
}

// A tournament's drivers are looked up by their ids or their names alone, letter for letter,
// however many it has: each one asked for once, whatever the runs the lookup takes.
void TestDriverList::looksUpOnlyTheIdsAndNamesAskedFor()
{
    QStringList names { "Anna", "anna", "Jörg" };
    for (int number = 1; number <= 600; ++number)
        names << QStringLiteral("Fahrer %1").arg(number);
    QVERIFY(runInTransaction(
        [&] {
            addDrivers(names);
            return !QTest::currentTestFailed();
        },
        "looksUpOnlyTheIdsAndNamesAskedFor"));

    const QStringList asked = QStringList { "Anna", "Niemand" } + names.mid(2);
    QStringList found;
    QList<int> ids;
    for (const CDriver &driver : list->getDriversNamed(asked)) {
        found << driver.getName();
        ids << driver.getId();
    }
    QStringList expected = names.mid(2) << "Anna";
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);

    QStringList foundById;
    for (const CDriver &driver : list->getDriversOfIds(ids + QList<int> { 9999 }))
        foundById << driver.getName();
    foundById.sort();
    QCOMPARE(foundById, expected);
}

void TestDriverList::updatesAndDeletesByRow()
{
    addDrivers({ "Carla", "Anna", "Bernd" });
    CDriver renamed;
    renamed.setName("Zacharias");
    renamed.setId(4711);
    const int annasId = list->getDriver(1).getId();
    list->updateDriver(list->getIdNameModel()->index(1, 0), renamed);
    QCOMPARE(list->getDriverById(annasId).getName(), QString("Zacharias"));
    QCOMPARE(list->getDriverById(4711).getId(), 0);

    QSqlQueryModel *shown = list->getIdNameModel();
    QVERIFY(list->deleteDrivers({ shown->index(0, 0), shown->index(2, 0) }));
    QCOMPARE(storedNames(), (QStringList { "Bernd", "Zacharias" }));
}

void TestDriverList::readsBeyondTheFirstFetch()
{
    list->removeAll();
    QStringList names;
    for (int number = 1; number <= 300; ++number)
        names << QStringLiteral("Fahrer %1").arg(number, 3, 10, QLatin1Char('0'));
    addDrivers(names);

    QCOMPARE(list->count(), 301);
    QCOMPARE(list->getIdNameModel()->rowCount(), 301);
    QCOMPARE(list->getAllDrivers().size(), 301);
    const CDriver last = list->getDriver(300);
    QCOMPARE(last.getName(), QString("Fahrer 300"));
    QCOMPARE(list->getDriverIndex(last), 300);
    QCOMPARE(list->getDriverNameIndex("Fahrer 300"), 300);

    CDriver renamed;
    renamed.setName("Fahrer 999");
    list->updateDriver(list->getIdNameModel()->index(300, 0), renamed);
    QCOMPARE(list->getDriverById(last.getId()).getName(), QString("Fahrer 999"));

    QVERIFY(list->exportDriverListCsv("drivers.csv"));
    QCOMPARE(fileBytes("drivers.csv").count('\n'), 302);
    QVERIFY(list->exportDriverListJson("drivers.json"));
    const QJsonArray exported = QJsonDocument::fromJson(fileBytes("drivers.json"))
                                    .object()
                                    .value("driversList")
                                    .toArray();
    QCOMPARE(exported.size(), 301);
    QCOMPARE(exported.last().toObject().value("name").toString(), QString("Fahrer 999"));
}

void TestDriverList::importsCsv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("added");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<int>>("refusedLines");

    QTest::newRow("header only") << QByteArray("Fahrer Name\n") << 0 << QStringList {}
                                 << QVector<int> {};
    // A spreadsheet program writes as many fields on each line as its widest line has.
    QTest::newRow("umlaut, empty further fields, empty first field, empty line") << QByteArray(
        "Fahrer Name\nJ\xf6rg;;\n;Anna;B\n\n") << 1 << QStringList { "Jörg" } << QVector<int> { 3 };
    QTest::newRow("quoted by the writer") << QByteArray("Fahrer Name\n\"Team; Nord\";\n") << 1
                                          << QStringList { "Team; Nord" } << QVector<int> {};
    // Text beyond the one column is the rest of a name, not a column to drop.
    QTest::newRow("text beyond the name") << QByteArray("Fahrer Name\nAnna\nJ\xf6rg;MSC;A\nBen; \n")
                                          << 1 << QStringList { "Anna" } << QVector<int> { 3, 4 };
    // Lists as a spreadsheet program saves them with its default options: a cell quoted where it
    // holds the separator or a quote, or every text cell with "quote all text cells".
    QTest::newRow("saved by a spreadsheet with \";\"")
        << QByteArray("Fahrer Name\n\"Hans \"\"Hansi\"\" Meier\"\n\"Leif Leist; Laura\"\n"
                      "Meier, Hans\n\"\"\"Blitz\"\" Schulz\"\n")
        << 4
        << QStringList { "Hans \"Hansi\" Meier", "Leif Leist; Laura", "Meier, Hans",
               "\"Blitz\" Schulz" }
        << QVector<int> {};
    QTest::newRow("saved quoting all text cells")
        << QByteArray("\"Fahrer Name\"\r\n\"Anna\"\r\n\"\"\"Speedy\"\"\"\r\n") << 2
        << QStringList { "Anna", "\"Speedy\"" } << QVector<int> {};
    // Saved with ",", a name holding ";" is not quoted: it is refused, never stored in part.
    QTest::newRow("saved by a spreadsheet with \",\"")
        << QByteArray("Fahrer Name\n\"Hans \"\"Hansi\"\" Meier\"\nLeif Leist; Laura\n"
                      "\"Meier, Hans\"\n")
        << 2 << QStringList { "Hans \"Hansi\" Meier", "Meier, Hans" } << QVector<int> { 3 };
    QTest::newRow("English header, quoted")
        << QByteArray("\"Driver name\"\nAnna\n") << 1 << QStringList { "Anna" } << QVector<int> {};
    // As the export writes it in English, read whatever language runs.
    QTest::newRow("English header") << QByteArray("Driver name\nAnna\n") << 1
                                    << QStringList { "Anna" } << QVector<int> {};
    QTest::newRow("header of no language") << QByteArray("Driver Name\nAnna\n") << -1
                                           << QStringList {} << QVector<int> {};
    // Refused, not taken for a list whose header line went missing.
    QTest::newRow("no header") << QByteArray("Anna\r\nBernd\r\n") << -1 << QStringList {}
                               << QVector<int> {};
    QTest::newRow("empty file") << QByteArray() << -1 << QStringList {} << QVector<int> {};
    QTest::newRow("random bytes") << QByteArray("\x93\x01;\xff\nFahrer Name\nAnna\n") << -1
                                  << QStringList {} << QVector<int> {};
    const QByteArray longest(CDriver::LongestName, 'N');
    QTest::newRow("names as long as the editor takes, and one longer")
        << "Fahrer Name\n" + longest + "\n" + longest + "N\nAnna\n"
        << 2 << QStringList { longest, "Anna" } << QVector<int> { 3 };
}

void TestDriverList::importsCsv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, added);
    QFETCH(QStringList, names);
    QFETCH(QVector<int>, refusedLines);

    list->removeAll();
    QVERIFY(writeFile("import.csv", bytes));
    ListImport followed;
    QCOMPARE(list->importDriverListCsv("import.csv", &followed), added);
    QCOMPARE(refusedRecords(followed), refusedLines);
    QStringList expected = QStringList { "---" } + names;
    expected.sort();
    QCOMPARE(storedNames(), expected);
}

namespace {

QByteArray driverSheet(int drivers)
{
    QByteArray bytes("Fahrer Name\n");
    for (int driver = 0; driver < drivers; ++driver)
        bytes += "Fahrer " + QByteArray::number(driver) + '\n';
    return bytes;
}

QByteArray driverJsonList(int drivers)
{
    QJsonArray list;
    for (int driver = 0; driver < drivers; ++driver)
        list.append(QJsonObject { { "name", QString("Fahrer %1").arg(driver) } });
    return QJsonDocument(QJsonObject { { "driversList", list } }).toJson();
}

} // namespace

// Stopped at its first progress, after a hundred records or at the end of the list, it stores
// nothing.
void TestDriverList::stoppedImportStoresNothing_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("total");

    const QByteArray sheet = driverSheet(250);
    QTest::newRow("CSV after a hundred lines") << "import.csv" << sheet << int(sheet.size());
    QTest::newRow("CSV at the end") << "import.csv" << driverSheet(3) << int(driverSheet(3).size());
    // A JSON list counts its entries.
    QTest::newRow("JSON after a hundred entries") << "import.json" << driverJsonList(250) << 250;
    QTest::newRow("JSON at the end") << "import.json" << driverJsonList(3) << 3;
}

void TestDriverList::stoppedImportStoresNothing()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(int, total);
    list->removeAll();
    QVERIFY(writeFile(fileName, bytes));
    QVector<int> asked;
    ListImport followed;
    followed.progress = [&asked](int done, int total) {
        asked << done << total;
        return false;
    };
    QCOMPARE(fileName.endsWith(".json") ? list->importDriverListJson(fileName, &followed)
                                        : list->importDriverListCsv(fileName, &followed),
        0);
    QVERIFY(followed.cancelled);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.last(), total);
    QCOMPARE(storedNames(), QStringList { "---" });
}

// Every hundred entries and at the end: the entries checked of the list's.
void TestDriverList::jsonImportReportsTheEntriesItChecked()
{
    list->removeAll();
    QVERIFY(writeFile("import.json", driverJsonList(250)));
    QVector<int> done;
    ListImport followed;
    followed.progress = [&done](int checked, int total) {
        done << checked << total;
        return true;
    };
    QCOMPARE(list->importDriverListJson("import.json", &followed), 250);
    QCOMPARE(done, (QVector<int> { 100, 250, 200, 250, 250, 250 }));
}

// Every hundred lines and at the end: the bytes read so far of the file's size.
void TestDriverList::csvImportReportsTheBytesItRead()
{
    list->removeAll();
    const QByteArray bytes = driverSheet(250);
    QVERIFY(writeFile("import.csv", bytes));
    const auto endOfLine = [&bytes](int line) {
        int end = -1;
        for (int passed = 0; passed < line; ++passed)
            end = bytes.indexOf('\n', end + 1);
        return end + 1;
    };
    QVector<int> done;
    ListImport followed;
    followed.progress = [&done, &bytes](int read, int total) {
        if (total != bytes.size())
            return false;
        done << read;
        return true;
    };
    QCOMPARE(list->importDriverListCsv("import.csv", &followed), 250);
    QCOMPARE(done, (QVector<int> { endOfLine(101), endOfLine(201), bytes.size() }));
}

void TestDriverList::csvImportReadsUtf8AndLatin1_data()
{
    addCsvListEncodingRows();
}

// The same names in each encoding are stored whole, and progress ends at the file's size.
void TestDriverList::csvImportReadsUtf8AndLatin1()
{
    QFETCH(QString, encoding);
    list->removeAll();
    const QStringList names { "Gräfin von Bülow", "José Núñez", "Ærøskøbing", "Anna" };
    const QByteArray bytes = encodedList("Fahrer Name\n" + names.join('\n') + '\n', encoding);
    QVERIFY(writeFile("import.csv", bytes));
    QVector<int> lastProgress;
    ListImport followed;
    followed.progress = [&lastProgress](int done, int total) {
        lastProgress = { done, total };
        return true;
    };
    QCOMPARE(list->importDriverListCsv("import.csv", &followed), names.size());
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(storedNames(), QStringList { "---" } + sorted);
    QCOMPARE(lastProgress, (QVector<int> { bytes.size(), bytes.size() }));
}

void TestDriverList::csvImportReadsWindows1252OrRefusesAListInNoEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("stored");
    // For a list that mixes the encodings, its first line in UTF-8.
    QTest::addColumn<int>("utf8Line");
    QTest::addColumn<int>("unreadableLine");

    QTest::newRow("Windows-1252") << QByteArray("Fahrer Name\n\x8akoda Fan\n\x8c"
                                                "uvre \x9a\x9e\n\x80 Cup\n\x84"
                                                "Flitzer\x93 \x85\n")
                                  << QStringList { "Škoda Fan", "Œuvre šž", "€ Cup", "„Flitzer“ …" }
                                  << 0 << 0;
    QTest::newRow("UTF-8 with a byte it cannot hold") << QByteArray("Fahrer Name\nGr\xc3\xa4"
                                                                    "fin\nM\xfcller\nAnna\n")
                                                      << QStringList() << 2 << 3;
    QTest::newRow("UTF-8 cut at its very end") << QByteArray("Fahrer Name\nGr\xc3\xa4"
                                                             "fin\nAnna\xc3")
                                               << QStringList() << 2 << 3;
    QTest::newRow("a byte without a character")
        << QByteArray("Fahrer Name\nAnna\nB\x81rbel\n") << QStringList() << 0 << 3;
}

// A list that reads in neither encoding stores nothing, not even its lines before the one named.
void TestDriverList::csvImportReadsWindows1252OrRefusesAListInNoEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, stored);
    QFETCH(int, utf8Line);
    QFETCH(int, unreadableLine);
    list->removeAll();
    QVERIFY(writeFile("import.csv", bytes));
    if (utf8Line > 0)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QString("^CDriverList::importDriverListCsv: .*import.csv mixes UTF-8, "
                        "first on line %1, with Windows-1252, first on line %2;")
                    .arg(QString::number(utf8Line), QString::number(unreadableLine))));
    else if (unreadableLine > 0)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QString("^CDriverList::importDriverListCsv: .*import.csv is neither "
                                       "UTF-8 nor Windows-1252 throughout, first on line %1;")
                                   .arg(unreadableLine)));
    ListImport followed;
    QCOMPARE(
        list->importDriverListCsv("import.csv", &followed), stored.isEmpty() ? -1 : stored.size());
    QCOMPARE(followed.utf8Line, utf8Line);
    QCOMPARE(followed.unreadableLine, unreadableLine);
    QStringList sorted = stored;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(storedNames(), QStringList { "---" } + sorted);
}

// Refused before a byte is read, with its size for the message; a file of the largest size is
// read.
void TestDriverListsOfTheLargestSize::importRefusesAFileLargerThanAnyList_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("added");
    QTest::addColumn<QVector<int>>("refused");

    const QByteArray sheet("Fahrer Name\nAnna\n");
    const QByteArray json(R"({"driversList": [{"name": "Anna"}]})");
    const qint64 largest = ListImportSteps::LargestListFileBytes;
    QTest::newRow("CSV of 17 MiB")
        << "import.csv" << sheet << qint64(17 * 1024 * 1024) << -1 << QVector<int> {};
    QTest::newRow("CSV one byte larger than the largest")
        << "import.csv" << sheet << largest + 1 << -1 << QVector<int> {};
    // Its hole reads as a last name far longer than any name.
    QTest::newRow("CSV of the largest size")
        << "import.csv" << sheet << largest << 1 << QVector<int> { 3 };
    QTest::newRow("JSON of 1 GiB")
        << "import.json" << json << qint64(1024) * 1024 * 1024 << -1 << QVector<int> {};
    QTest::newRow("JSON one byte larger than the largest")
        << "import.json" << json << largest + 1 << -1 << QVector<int> {};
    QTest::newRow("JSON of the largest size")
        << "import.json" << json << largest << 1 << QVector<int> {};
}

void TestDriverListsOfTheLargestSize::importRefusesAFileLargerThanAnyList()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(int, added);
    QFETCH(QVector<int>, refused);
    list->removeAll();
    const bool json = fileName.endsWith(".json");
    // No NUL may follow a JSON object, so a list that is read ends in blanks, written; the
    // others end in a hole, no data written.
    QVERIFY(json && added != -1 ? writeFile(fileName, bytes + QByteArray(size - bytes.size(), ' '))
                                : writeSparseFile(fileName, bytes, size));
    if (added == -1)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^CDriverList::importDriverList(Csv|Json): "
                                              ".*%1 holds %2 bytes, more than any list")
                                   .arg(fileName)
                                   .arg(size)));
    ListImport followed;
    followed.progress = [](int, int) { return true; };
    QCOMPARE(json ? list->importDriverListJson(fileName, &followed)
                  : list->importDriverListCsv(fileName, &followed),
        added);
    QCOMPARE(followed.oversizedFileBytes, added == -1 ? size : -1);
    QCOMPARE(refusedRecords(followed), refused);
    QCOMPARE(list->count(), 1 + qMax(added, 0));
}

namespace {

// The bytes this process has read from files, pipes and devices so far; -1 where the system
// does not tell.
qint64 bytesReadByThisProcess()
{
    QFile io("/proc/self/io");
    const QRegularExpressionMatch read
        = QRegularExpression("^rchar: (\\d+)$", QRegularExpression::MultilineOption)
              .match(io.open(QIODevice::ReadOnly) ? QString::fromLatin1(io.readAll()) : QString());
    return read.hasMatch() ? read.captured(1).toLongLong() : -1;
}

} // namespace

// A device or a pipe tells a size of 0 and may never end: reading stops one byte beyond the
// largest list, and nothing of it is stored. A list that ends before is read through a pipe as
// from a file, its progress following what it holds.
void TestDriverListsOfTheLargestSize::importReadsADeviceOrPipeNoFurtherThanTheLargestList_data()
{
    QTest::addColumn<bool>("json");
    // Empty for /dev/zero, else what a pipe carries before the NUL bytes that follow.
    QTest::addColumn<QByteArray>("piped");
    QTest::addColumn<qint64>("nuls");
    QTest::addColumn<int>("added");

    // A pipe ends a mebibyte beyond the largest list: a read that does not stop ends all the same.
    const qint64 beyond = ListImportSteps::LargestListFileBytes + 1024 * 1024;
    QTest::newRow("CSV from /dev/zero") << false << QByteArray() << qint64(0) << -1;
    QTest::newRow("JSON from /dev/zero") << true << QByteArray() << qint64(0) << -1;
    QTest::newRow("CSV through a pipe larger than any list")
        << false << QByteArray("Fahrer Name\nAnna\n") << beyond << -1;
    QTest::newRow("JSON through a pipe larger than any list")
        << true << QByteArray(R"({"driversList": [{"name": "Anna"}, )") << beyond << -1;
    QTest::newRow("CSV list through a pipe")
        << false << QByteArray("Fahrer Name\nAnna\nBernd\n") << qint64(0) << 2;
    QTest::newRow("JSON list through a pipe")
        << true << QByteArray(R"({"driversList": [{"name": "Anna"}, {"name": "Bernd"}]})")
        << qint64(0) << 2;
}

void TestDriverListsOfTheLargestSize::importReadsADeviceOrPipeNoFurtherThanTheLargestList()
{
    QFETCH(bool, json);
    QFETCH(QByteArray, piped);
    QFETCH(qint64, nuls);
    QFETCH(int, added);
    list->removeAll();
    QString fileName = "/dev/zero";
    // The writer's open of the pipe waits for the import to open it; the writer is ended however
    // the import goes, so the test never waits for a pipe.
    QProcess writer;
    if (!piped.isEmpty()) {
        fileName = QDir::current().filePath("list.pipe");
        QCOMPARE(mkfifo(QFile::encodeName(fileName).constData(), 0600), 0);
        // The shell opens the pipe: an open in this process would wait for the import.
        writer.start("sh",
            { "-c", R"(exec > "$3" && printf '%s' "$1" && exec head -c "$2" /dev/zero)", "sh",
                QString::fromLatin1(piped), QString::number(nuls), fileName });
    }
    if (added == -1)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^CDriverList::importDriverList(Csv|Json): .*%1 "
                                              "holds more than %2 bytes, more than any list")
                                   .arg(fileName)
                                   .arg(ListImportSteps::LargestListFileBytes)));
    ListImport followed;
    QVector<int> lastProgress;
    followed.progress = [&lastProgress](int done, int total) {
        lastProgress = { done, total };
        return true;
    };
    const qint64 readBefore = bytesReadByThisProcess();
    const int result = json ? list->importDriverListJson(fileName, &followed)
                            : list->importDriverListCsv(fileName, &followed);
    const qint64 read = bytesReadByThisProcess() - readBefore;
    if (writer.state() != QProcess::NotRunning) {
        writer.kill();
        writer.waitForFinished();
    }

    QVERIFY(readBefore >= 0);
    QCOMPARE(result, added);
    QCOMPARE(followed.oversizedWhenRead, added == -1);
    QCOMPARE(followed.oversizedFileBytes, qint64(-1));
    QCOMPARE(list->count(), 1 + qMax(added, 0));
    // Some room for what the database reads.
    QVERIFY2(read <= ListImportSteps::LargestListFileBytes + 1 + 64 * 1024,
        qPrintable(QString("%1 bytes read").arg(read)));
    if (added != -1) {
        const int total = json ? added : piped.size();
        QCOMPARE(lastProgress, (QVector<int> { total, total }));
    }
}

namespace {

// Gives its bytes, then fails every read, as a failing disk or a device that errs does.
class CFailingDevice : public QIODevice
{
public:
    explicit CFailingDevice(const QByteArray &bytes) : bytes(bytes) { }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (given == bytes.size()) {
            setErrorString(QStringLiteral("Eingabe-/Ausgabefehler"));
            return -1;
        }
        const qint64 count = qMin(maxSize, qint64(bytes.size() - given));
        memcpy(data, bytes.constData() + given, size_t(count));
        given += int(count);
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    int given = 0;
};

} // namespace

// A read that fails part-way is no end of the list: what came before is no whole list, and
// nothing of it is given to the import, which then stores nothing.
void TestDriverList::listWhoseReadFailsIsNotTaken_data()
{
    QTest::addColumn<QByteArray>("beforeFailure");

    const QByteArray lines("Fahrer Name\nAnna\nBernd\n");
    QTest::newRow("at the first byte") << QByteArray();
    QTest::newRow("within a line") << lines.left(15);
    QTest::newRow("after whole lines") << lines;
    // The list is read in steps of a mebibyte.
    QTest::newRow("in a later step") << lines + QByteArray("Carla\n").repeated(200000);
}

void TestDriverList::listWhoseReadFailsIsNotTaken()
{
    QFETCH(QByteArray, beforeFailure);
    CFailingDevice device(beforeFailure);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QTest::ignoreMessage(QtWarningMsg,
        QStringLiteral("CDriverList::importDriverListCsv: cannot read drivers.csv after %1 bytes: "
                       "Eingabe-/Ausgabefehler")
            .arg(beforeFailure.size())
            .toUtf8());
    ListImport followed;
    QCOMPARE(ListImportSteps::readList(
                 device, "drivers.csv", followed, "CDriverList::importDriverListCsv"),
        std::nullopt);
    QCOMPARE(followed.readFailure, QString("Eingabe-/Ausgabefehler"));
    QVERIFY(!followed.oversizedWhenRead);
    QCOMPARE(followed.oversizedFileBytes, qint64(-1));
}

void TestDriverList::csvExportWritesQuotedNamesAndReadsThemBack()
{
    list->removeAll();
    addDrivers({ "Müller; Team Süd", "Zeile\neins", "Speedy \"Ä\"", "Meier, Hans" });
    QVERIFY(list->exportDriverListCsv("drivers.csv"));
    QCOMPARE(fileBytes("drivers.csv"),
        QByteArray("Fahrer Name\n---\n\"Meier, Hans\"\n\"M\xfcller; Team S\xfc"
                   "d\"\n\"Speedy \"\"\xc4\"\"\"\n\"Zeile\neins\"\n"));
    QCOMPARE(sheetCells("drivers.csv"),
        std::make_optional(QVector<QStringList> { { "Fahrer Name" }, { "---" }, { "Meier, Hans" },
            { "Müller; Team Süd" }, { "Speedy \"Ä\"" }, { "Zeile\neins" } }));

    const QStringList before = storedNames();
    QCOMPARE(list->importDriverListCsv("drivers.csv"), 5);
    QStringList twice = before + before;
    twice.sort();
    QCOMPARE(storedNames(), twice);

    QVERIFY(!QFile::exists("missing.csv"));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^CDriverList::importDriverListCsv: cannot open"));
    QCOMPARE(list->importDriverListCsv("missing.csv"), -1);
}

// The sheet is in Windows-1252, as spreadsheet programs expect it, with its letters beyond
// ISO 8859-1 and its last one, "ÿ"; a name with a letter beyond it puts the whole sheet in UTF-8
// after a byte-order mark. No name loses a letter.
void TestDriverList::csvExportWritesEveryNameWhole()
{
    list->removeAll();
    addDrivers({ "Škoda 130 RS", "Gräfin", "Zoÿ" });
    QStringList notWhole { "left over" };
    QVERIFY(list->exportDriverListCsv("drivers.csv", &notWhole));
    QCOMPARE(notWhole, QStringList());
    QCOMPARE(fileBytes("drivers.csv"),
        QByteArray("Fahrer Name\n---\nGr\xe4"
                   "fin\nZo\xff\n\x8akoda 130 RS\n"));

    addDrivers({ "Łukasz" });
    notWhole = QStringList { "left over" };
    QVERIFY(list->exportDriverListCsv("drivers.csv", &notWhole));
    QCOMPARE(notWhole, QStringList());
    QCOMPARE(fileBytes("drivers.csv"),
        QByteArray("\xef\xbb\xbf"
                   "Fahrer Name\n---\nGr\xc3\xa4"
                   "fin\nZo\xc3\xbf\n\xc5\x81ukasz\n\xc5\xa0koda 130 RS\n"));
}

void TestDriverList::csvExportThenImportGivesBackEveryName_data()
{
    QTest::addColumn<QStringList>("names");

    // Written as it stands, the first name would open a quoted field that the last one closes.
    QTest::newRow("begins with a quote, ends with one") << QStringList { "\"Gulf", "Porsche\"" };
    QTest::newRow("quotes alone") << QStringList { "\"", "\"\"", "\"\"\"" };
    QTest::newRow("quoted names") << QStringList { "\"Speedy\"", "\"\"\"Max\"", "\"a\"b" };
    QTest::newRow("as spreadsheet programs quote them") << QStringList { "Hans \"Hansi\" Meier",
        "\"Blitz\" Schulz", "Meier, Hans", "Leif Leist; Laura" };
    QTest::newRow("separators and line breaks")
        << QStringList { "\"Nord; Süd", "zwei\nZeilen\"", "\"\r\n" };
    QTest::newRow("beyond Windows-1252")
        << QStringList { "Łukasz", "Дима", "Ελένη", "東京", "😀 Racer", "Ð”ieter" };
}

void TestDriverList::csvExportThenImportGivesBackEveryName()
{
    QFETCH(QStringList, names);
    list->removeAll();
    addDrivers(names);
    const QStringList before = storedNames();
    QVERIFY(list->exportDriverListCsv("drivers.csv"));

    list->removeAll();
    // The default driver is in the sheet as well, and comes back beside the one kept.
    QCOMPARE(list->importDriverListCsv("drivers.csv"), names.size() + 1);
    QStringList expected = before + QStringList { "---" };
    expected.sort();
    QStringList after = storedNames();
    after.sort();
    QCOMPARE(after, expected);
}

void TestDriverList::importsJson_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<ListImport::Refusal>>("refused");

    const QVector<ListImport::Refusal> none;
    QTest::newRow("empty list") << QByteArray(R"({"driversList": []})") << 0 << QStringList {}
                                << none;
    QTest::newRow("list is an object")
        << QByteArray(R"({"driversList": {"name": "Anna"}})") << -1 << QStringList {} << none;
    QTest::newRow("top level is an array")
        << QByteArray(R"([{"name": "Anna"}])") << -1 << QStringList {} << none;
    QTest::newRow("no list key") << QByteArray(R"({"drivers": []})") << -1 << QStringList {}
                                 << none;
    QTest::newRow("a number refused, file id ignored")
        << QByteArray(R"({"driversList": [7, {"id": 1, "name": "Anna"}]})") << 1
        << QStringList { "Anna" } << QVector<ListImport::Refusal> { { 1, "" } };
    QTest::newRow("no name refused, duplicates stored")
        << QByteArray(R"({"driversList": [{"id": 3}, {"name": "Anna"}, {"name": "Anna"}]})") << 2
        << QStringList { "Anna", "Anna" } << QVector<ListImport::Refusal> { { 1, "name" } };
    QTest::newRow("names of another kind refused")
        << QByteArray(R"({"driversList": [{"name": 5}, {"name": ["Anna"]}, {"name": "Anna"}]})")
        << 1 << QStringList { "Anna" }
        << QVector<ListImport::Refusal> { { 1, "name" }, { 2, "name" } };
    const QByteArray longest(CDriver::LongestName, 'N');
    QTest::newRow("names as long as the editor takes, and one longer")
        << R"({"driversList": [{"name": ")" + longest + R"("}, {"name": ""}, {"name": ")" + longest
            + R"(N"}]})"
        << 1 << QStringList { longest }
        << QVector<ListImport::Refusal> { { 2, "name" }, { 3, "name" } };
}

void TestDriverList::importsJson()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QStringList, names);
    QFETCH(QVector<ListImport::Refusal>, refused);

    QVERIFY(writeFile("import.json", bytes));
    ListImport followed;
    QCOMPARE(list->importDriverListJson("import.json", &followed), result);
    QCOMPARE(followed.refused, refused);
    QStringList expected = QStringList { "---" } + names;
    expected.sort();
    QCOMPARE(storedNames(), expected);
}

void TestDriverList::jsonExportListsByName()
{
    addDrivers({ "Zoe", "Anna" });
    QVERIFY(list->exportDriverListJson("drivers.json"));
    const QJsonDocument document = QJsonDocument::fromJson(fileBytes("drivers.json"));
    const QJsonArray exported = document.object().value("driversList").toArray();
    QCOMPARE(document.object().size(), 1);
    QCOMPARE(exported.size(), 3);
    QStringList names;
    for (const QJsonValue &driver : exported) {
        const QJsonObject object = driver.toObject();
        names << object.value("name").toString();
        QCOMPARE(list->getDriverById(object.value("id").toInt()).getName(), names.last());
    }
    QCOMPARE(names, (QStringList { "---", "Anna", "Zoe" }));

    QVERIFY(writeFile("broken.json", QByteArray("{\"driversList\": [")));
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression("^CDriverList::importDriverListJson Json Error: \\S"));
    QCOMPARE(list->importDriverListJson("broken.json"), -1);
    QCOMPARE(list->importDriverListJson("missing.json"), -1);
    QCOMPARE(list->importDriverListJson("drivers.json"), 3);
}

void TestDriverList::importsCountOnlyStoredDrivers()
{
    CDatabaseFixture file("tempovik.db");
    QVERIFY(file.execute("CREATE TRIGGER refuse BEFORE INSERT ON driver WHEN NEW.name = 'Refused' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QVERIFY(writeFile("import.csv", QByteArray("Fahrer Name\nAnna\nRefused\nBernd\n")));
    QVERIFY(writeFile(
        "import.json", QByteArray(R"({"driversList": [{"name": "Refused"}, {"name": "Carla"}]})")));

    // A list is stored whole or not at all.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CDriverList::addDriver: .*refused"));
    QCOMPARE(list->importDriverListCsv("import.csv"), 0);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CDriverList::addDriver: .*refused"));
    QCOMPARE(list->importDriverListJson("import.json"), 0);
    QCOMPARE(storedNames(), QStringList { "---" });
}

void TestDriverList::exportsReportAFileTheyCannotWrite()
{
    const QString unwritable = scope->filePath("no such folder/drivers");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CCsvWriter::write: cannot open"));
    QVERIFY(!list->exportDriverListCsv(unwritable + ".csv"));
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression("^CDriverList::exportDriverListJson: cannot open"));
    QVERIFY(!list->exportDriverListJson(unwritable + ".json"));
}

void TestDriverList::exportNotTakenWholeLeavesTheOlderList_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("CSV") << "drivers.csv"
                         << "^CCsvWriter::write: cannot write";
    QTest::newRow("JSON") << "drivers.json"
                          << "^CDriverList::exportDriverListJson: cannot write";
}

// The list exported again, of more drivers now, onto a medium that takes only part of it: the
// export fails, and the list exported before under that name stays as it was.
void TestDriverList::exportNotTakenWholeLeavesTheOlderList()
{
    QFETCH(QString, fileName);
    QFETCH(QString, refusal);
    const auto exportTo = [this, &fileName](const QString &name) {
        return fileName.endsWith(".csv") ? list->exportDriverListCsv(name)
                                         : list->exportDriverListJson(name);
    };
    addDrivers({ "Anna", "Bernd" });
    QVERIFY(exportTo(fileName));
    const QByteArray older = fileBytes(fileName);
    QStringList more;
    for (int driver = 1; driver <= 100; ++driver)
        more << QStringLiteral("Großvater Müller-Lüdenscheidt %1").arg(driver);
    addDrivers(more);
    QVERIFY(exportTo("whole"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(refusal));
    {
        const CFileSizeLimit medium(QFileInfo("whole").size() / 2);
        QVERIFY(!exportTo(fileName));
    }
    QCOMPARE(fileBytes(fileName), older);
    QCOMPARE(
        QDir().entryList({ "drivers*" }, QDir::Files | QDir::Hidden), QStringList { fileName });
}

TEMPOVIK_TEST(TestDriverList)
TEMPOVIK_TEST(TestDriverListsOfTheLargestSize)
#include "tst_driverlist.moc"
