/*
 * Drives the data dialog's cars and drivers tabs through CDataDialogHarness, as a user would, and
 * checks what the window, its message boxes and the stored lists show afterwards. Each test class
 * seeds a database once in initTestCase, copies it into a fresh CTestScope in init and builds a
 * harness on that copy, so no test sees another's changes. Modal editors, questions and reports
 * are answered by callbacks registered on a CModalDriver before the press that opens them, because
 * the press blocks until the modal closes. File prompts are answered either through pressWithFile
 * or by a path queued on CScriptedPrompts. Most tests are data driven: a _data slot adds columns
 * and rows, and the test reads them with QFETCH.
 */
#include "CCarList.h"
#include "CDriverList.h"
#include "CFileSizeLimit.h"
#include "CModalDriver.h"
#include "COrdinaryUserRights.h"
#include "CQrCodeGenerator.h"
#include "CTestScope.h"
#include "CWritePlace.h"
#include "DataDialogDelegates.h"
#include "DataDialogHarness.h"
#include "DatabaseSeed.h"
#include "EnglishTexts.h"
#include "ModalRun.h"
#include "QrSheets.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "TitleBar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTextCodec>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

// Writes the bytes to the file, as a list the user then imports; whether all were written.
bool listWritten(const QString &path, const QByteArray &bytes)
{
    QFile list(path);
    // A short write counts as a failure, so a QVERIFY on the result proves the whole list is on
    // disk; the QFile closes and flushes when it goes out of scope.
    return list.open(QIODevice::WriteOnly) && list.write(bytes) == bytes.size();
}

// Takes the list by value, so the caller's list keeps its order; callers sort both sides of a
// comparison so that only the names count, not the order in which the tab or the database lists
// them.
QStringList sorted(QStringList names)
{
    std::sort(names.begin(), names.end());
    return names;
}

using Tab = CDataDialogHarness;

using namespace ButtonText;
// Of a file in a folder that is a file.
const QString notWritten = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.")
                               .arg(QStringLiteral("%1"), qt_error_string(ENOTDIR));
// Compared verbatim with the box's text, trailing space included.
const QString unknownFormat
    = QStringLiteral("Die ausgewählte Datei entspricht keinem bekannten Format. ");

// Stored in this order; the lists show them by name.
const QStringList seededCars { "Zakspeed Capri", "Porsche 917k #24", "Alfa Romeo 33", "Audi R8",
    "../Boxenstopp" };
// The only seeded car stored as a guest, so the tab leaves it out until the guests checkbox on the
// cars page is clicked.
const QString guestCar = QStringLiteral("Alfa Romeo 33");
// In name order, the guest car left out, as the cars tab shows them at first.
const QStringList shownCars { "../Boxenstopp", "Audi R8", "Default", "Porsche 917k #24",
    "Zakspeed Capri" };
// Every car stored, guest included, in name order: the rows the tab shows with guests shown, and
// the count (6) a JSON export's "carList" array must hold.
const QStringList allCars { "../Boxenstopp", "Alfa Romeo 33", "Audi R8", "Default",
    "Porsche 917k #24", "Zakspeed Capri" };

// Two drivers share a name; the first stored comes first.
const QStringList seededDrivers { "Max", "Anna", "Max" };
// The tab's rows at first, in name order: "---" is not seeded yet shows, and sorts before the
// letters; the two namesakes keep their storage order.
const QStringList shownDrivers { "---", "Anna", "Max", "Max" };

// Yields an empty array when the file cannot be opened, so an expected empty prefix matches a file
// that was never created; a shorter file yields fewer bytes than asked.
QByteArray fileStart(const QString &fileName, int length)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.read(length) : QByteArray();
}

// The messages that name a file hold its path as the user sees it.
QStringList messages(const QString &text, const QString &fileName)
{
    // An empty text means no box is expected: an empty list, not a list holding one empty string.
    if (text.isEmpty())
        return {};
    // The guard keeps arg() off texts without a placeholder, where QString::arg would warn about a
    // missing argument.
    return { text.contains("%1") ? text.arg(QDir::toNativeSeparators(fileName)) : text };
}

// Writes the files an import or export test picks from: lists of every stored entry as JSON
// and CSV, the JSON list under a name in capitals, and a file where a folder is expected.
void writeListFiles(const CTestScope &scope, const std::function<void(const QString &)> &exportJson,
    const std::function<void(const QString &)> &exportCsv)
{
    // The list object itself writes these, not the window, so import rows read lists made the same
    // way as the stored ones.
    exportJson(scope.filePath("list.json"));
    exportCsv(scope.filePath("list.csv"));
    // Same bytes as list.csv under an upper-case extension; the import rows expect it refused as
    // an unknown format, so the extension is matched by case.
    QFile::copy(scope.filePath("list.csv"), scope.filePath("list.CSV"));
    // A plain file named "blocker": a path like "blocker/out.csv" then fails with ENOTDIR, the
    // cause the notWritten text carries.
    QFile blocker(scope.filePath("blocker"));
    blocker.open(QIODevice::WriteOnly);
}

// The columns runWithFile fetches: the button or menu entry pressed, the file name in the scope
// (empty cancels the prompt), the expected box title and text (%1 for the path), the rows the tab
// shows afterwards, and the start the written file must have (empty to skip that check).
void addFileRunColumns()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QByteArray>("written");
}

// Presses the row's control with its file (in the scope) as the answer to the file prompt, then
// compares the message shown, the length of the list and how the written file begins. A file
// that cannot be written makes the list object log `refusal`.
CScriptedPrompts::Request runWithFile(
    CDataDialogHarness &harness, const CTestScope &scope, Tab::Tab tab, const QString &refusal)
{
    QFETCH(QString, control);
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, shown);
    QFETCH(QByteArray, written);

    // An empty path answers the file prompt as cancelled.
    const QString path = fileName.isEmpty() ? QString() : scope.filePath(fileName);
    // Registered before the press; QtTest fails the row if the expected warning is never logged.
    if (fileName.startsWith("blocker/"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(refusal));
    const CDataDialogHarness::Outcome outcome = harness.pressWithFile(tab, control, path);
    // QCOMPARE returns from the function it sits in, which a function returning a Request cannot
    // do; the lambda takes the checks, and a failing one ends only the lambda while QtTest still
    // marks the row failed.
    [&] {
        QCOMPARE(outcome.titles, title.isEmpty() ? QStringList() : QStringList(title));
        QCOMPARE(outcome.texts, messages(text, path));
        QCOMPARE(harness.column(tab).size(), shown);
        if (!written.isEmpty())
            QCOMPARE(fileStart(path, written.size()), written);
    }();
    // value(0) yields a default Request when no file was asked for, so a caller's caption check
    // fails instead of reading past the list.
    return outcome.requests.value(0);
}

// Names of Windows-1252's letters and signs as clubs write them: a capital or "ß" right before a
// sign is a character of UTF-8 as well, and "Ð”Ð¸Ð¼Ð°" is, byte for byte, "Дима" in UTF-8.
const QStringList namesThatAlsoReadAsUtf8 { "„Spaß“", "Team Weiß…", "CAFÉ’S Racing", "Strauß’ Team",
    "Ð”Ð¸Ð¼Ð°" };

// Adds two rows for each name in namesThatAlsoReadAsUtf8, one with the name alone and one beside
// "Jürgen Müller", plus one row of names beyond Windows-1252; each data tag is built from the name
// itself.
void addListsToMove()
{
    QTest::addColumn<QStringList>("names");
    for (const QString &name : namesThatAlsoReadAsUtf8) {
        QTest::addRow("%s", qPrintable(name)) << QStringList(name);
        QTest::addRow("%s beside another umlaut", qPrintable(name))
            << QStringList { name, "Jürgen Müller" };
    }
    // Beyond Windows-1252, beside a name whose bytes in it would read as UTF-8.
    QTest::newRow("names beyond Windows-1252")
        << QStringList { "Łukasz", "Дима", "Ελένη", "東京", "😀 Racer", "Ð”ieter" };
}

// The entries of the tab's list as stored, each in a form that holds all its CSV list keeps of
// it (a car in its JSON form without its id), in order.
QStringList storedEntries(Tab::Tab tab)
{
    // A new list object reads the database of the current scope, so calling this before and after
    // swapping scopes reads two different PCs.
    QStringList entries;
    if (tab == Tab::Drivers) {
        CDriverList drivers;
        for (const CDriver &driver : drivers.getAllDrivers())
            entries << driver.getName();
    } else {
        CCarList cars;
        for (const CCar &car : cars.getAllCars()) {
            QJsonObject form = car.toJson();
            // The id is left out because the other PC's database hands out its own ids, so it
            // cannot match.
            form.remove("id");
            // Compact JSON puts each car on one line, so two cars compare equal only when every
            // kept field matches.
            entries << QString::fromUtf8(QJsonDocument(form).toJson(QJsonDocument::Compact));
        }
    }
    // Sorted so the comparison after the import does not depend on the order of storage on either
    // PC.
    return sorted(entries);
}

// As a club moves its list to another PC: exports the tab's list as a CSV file through the
// window, then imports that file into a fresh database through the window. The import is told
// as `imported` (its count as %1) and leaves the other PC with its own entries and each one
// moved, exactly as stored. `scope` and `harness` are the other PC's afterwards.
void moveCsvListToAnotherPc(Tab::Tab tab, const CSeededDatabase &freshDatabase,
    std::unique_ptr<CTestScope> &scope, std::unique_ptr<CDataDialogHarness> &harness,
    const QString &imported)
{
    // Taken from the first PC before the export, so it is the list the CSV must carry.
    const QStringList moved = storedEntries(tab);
    const CDataDialogHarness::Outcome exported
        = harness->pressWithFile(tab, "&Exportieren", scope->filePath("list.csv"));
    // A successful export shows no box.
    QCOMPARE(exported.titles, QStringList());
    QFile list(scope->filePath("list.csv"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // The bytes are held in memory because the first PC's folder goes away with its scope.
    const QByteArray bytes = list.readAll();
    list.close();

    // One PC after the other: each scope hands the working folder back as it goes.
    harness.reset();
    scope.reset();
    scope = std::make_unique<CTestScope>();
    // The second PC starts from the fresh database, not from the seeded one.
    QVERIFY(freshDatabase.copyInto(*scope));
    QVERIFY(listWritten(scope->filePath("list.csv"), bytes));
    // What the second PC must hold afterwards: its own entries, if any, together with every moved
    // one.
    const QStringList expected = sorted(storedEntries(tab) + moved);
    harness = std::make_unique<CDataDialogHarness>();
    harness->build();
    const CDataDialogHarness::Outcome import
        = harness->pressWithFile(tab, "&Importieren", scope->filePath("list.csv"));

    QCOMPARE(import.titles, QStringList("Import erfolgreich"));
    // The count the box names is the number of moved entries, e.g. "Es wurden 12 Fahrzeuge
    // importiert." for 12.
    QCOMPARE(import.texts, QStringList(imported.arg(moved.size())));
    // A name garbled by a wrong encoding on the way would make this entry differ from the one
    // moved.
    QCOMPARE(storedEntries(tab), expected);
}

} // namespace

// Tests the cars tab over a database of the five seeded cars: adding, editing and deleting through
// the window, importing and exporting lists, QR code sheets and the distance column; the seeded
// database is made once and copied into a new scope before each test.
class TestDataDialogCars : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once for the class and init and cleanup around each test function
    // and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void newCar_data();
    void newCar();
    void editHitsTheCarOfTheRow_data();
    void editHitsTheCarOfTheRow();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void importAndExport_data();
    void importAndExport();
    void exportIsWrittenOrToldWhyNot_data();
    void exportIsWrittenOrToldWhyNot();
    void importReportShowsItsTitleWhole_data();
    void importReportShowsItsTitleWhole();
    void csvListComesBackOnAnotherPc_data();
    void csvListComesBackOnAnotherPc();
    void qrCodeSheets_data();
    void qrCodeSheets();
    void distanceColumnShowsMetres();

private:
    // Made once in initTestCase; init copies it so each test starts from the same seeded cars.
    std::unique_ptr<CSeededDatabase> database;
    // Holds no seeded cars; it plays the other PC a CSV list is moved to.
    std::unique_ptr<CSeededDatabase> freshDatabase;
    // Made anew for each test and reset after the harness in cleanup.
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CDataDialogHarness> harness;
};

void TestDataDialogCars::initTestCase()
{
    // The lambda runs once to fill the database; every test then works on a copy of the result.
    database = std::make_unique<CSeededDatabase>([] {
        CCarList cars;
        for (const QString &name : seededCars) {
            CCar car;
            car.setName(name);
            // Of the seeded names, only guestCar is stored as a guest.
            car.setGuest(name == guestCar);
            cars.addCar(car);
        }
    });
    // Only a CCarList is made here, so this database holds whatever a car list creates on its own.
    freshDatabase = std::make_unique<CSeededDatabase>([] { CCarList cars; });
}

void TestDataDialogCars::init()
{
    scope = std::make_unique<CTestScope>();
    // If the copy fails, init fails and QtTest does not run the test function, so no test meets a
    // null harness.
    QVERIFY(database->copyInto(*scope));
    harness = std::make_unique<CDataDialogHarness>();
    harness->build();
}

void TestDataDialogCars::cleanup()
{
    // Torn down in the reverse order of init: the harness first, then the scope it was built in.
    harness.reset();
    scope.reset();
}

void TestDataDialogCars::newCar_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<QStringList>("names");

    // The editor makes the car's name from what newCar types: "Ferrari", "512S" and start number
    // "5" give "Ferrari 512S #5", which falls between "Default" and "Porsche 917k #24" in name
    // order.
    QTest::newRow("OK stores it") << "&Ok"
                                  << QStringList({ "../Boxenstopp", "Audi R8", "Default",
                                         "Ferrari 512S #5", "Porsche 917k #24", "Zakspeed Capri" });
    // Cancel stores nothing, so the tab keeps the five cars it showed.
    QTest::newRow("Cancel drops it") << "&Abbrechen" << shownCars;
}

void TestDataDialogCars::newCar()
{
    QFETCH(QString, closeWith);
    QFETCH(QStringList, names);

    CModalDriver user;
    // Registered before the press, because the editor is modal and "&Neu" does not return until it
    // closes.
    user.answer([&](QWidget *editor) {
        typeInto(editor, "originalManufacturerEdit", "Ferrari");
        typeInto(editor, "originalTypeEdit", "512S");
        typeInto(editor, "startNumberEdit", "5");
        CModalDriver::click(editor, closeWith);
    });
    harness->press(Tab::Cars, "&Neu");
    QCOMPARE(user.titles(), QStringList("Fahrzeug Editor"));
    QCOMPARE(harness->column(Tab::Cars), names);
    // The count label follows the rows: 6 after OK, 5 after Cancel.
    QCOMPARE(harness->countText(Tab::Cars), QString("Vorhandene Fahrzeuge: %1").arg(names.size()));
}

void TestDataDialogCars::editHitsTheCarOfTheRow_data()
{
    QTest::addColumn<bool>("guestsShown");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("edited");

    // Without the guest car the rows of the tab are not the rows of all cars.
    QTest::newRow("guests hidden") << false << 1 << "&Bearbeiten" << "Audi R8";
    // Row 3 of the tab with guests hidden is "Porsche 917k #24", the fourth name in shownCars.
    QTest::newRow("guests hidden, from the menu") << false << 3 << "menu:Bearbeiten"
                                                  << "Porsche 917k #24";
    // With guests shown row 1 is allCars[1], the guest car, where with guests hidden it is "Audi
    // R8".
    QTest::newRow("guests shown") << true << 1 << "&Bearbeiten" << guestCar;
    // With no row selected, no editor opens, so no car may be edited.
    QTest::newRow("no row") << false << -1 << "&Bearbeiten" << "";
}

void TestDataDialogCars::editHitsTheCarOfTheRow()
{
    QFETCH(bool, guestsShown);
    QFETCH(int, row);
    QFETCH(QString, control);
    QFETCH(QString, edited);

    // Clicking the page's checkbox makes the tab show guest cars too, which shifts the rows below
    // the guest car by one.
    if (guestsShown)
        harness->page(Tab::Cars)->findChild<QCheckBox *>()->click();
    // A negative row selects nothing.
    if (row >= 0)
        harness->clickRows(Tab::Cars, { row });
    CModalDriver user;
    QString shownName;
    user.answer([&](QWidget *editor) {
        shownName = lineEdit(editor, "nameEdit")->text();
        typeInto(editor, "commentEdit", "edited");
        CModalDriver::click(editor, "&Ok");
    });
    harness->press(Tab::Cars, control);

    // shownName stays empty when the editor never opens.
    QCOMPARE(shownName, edited.isEmpty() ? QString() : edited);
    // One pending answer means the registered callback was never used, i.e. no editor opened.
    QCOMPARE(user.pendingAnswers(), edited.isEmpty() ? 1 : 0);
    CCarList cars;
    QStringList commented;
    // Scans every stored car by storage row, whose order differs from the tab's name order, so an
    // edit that used the tab's row as a storage row would leave the comment on another car and
    // fail here.
    for (int stored = 0; stored < cars.count(); ++stored) {
        if (cars.getCarByRow(stored).getComment() == "edited")
            commented << cars.getCarByRow(stored).getName();
    }
    QCOMPARE(commented, edited.isEmpty() ? QStringList() : QStringList(edited));
}

void TestDataDialogCars::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("guestsShown");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("names");

    // Row 3 with guests hidden is "Porsche 917k #24"; a single car is named with "das Fahrzeug".
    QTest::newRow("one car") << false << QList<int> { 3 } << "&Löschen" << yes
                             << "Sind Sie sicher, dass Sie das Fahrzeug Porsche 917k #24 löschen "
                                "möchten?"
                             << QStringList({ "../Boxenstopp", "Audi R8", "Default",
                                    "Zakspeed Capri" });
    // Rows 1 and 4 are "Audi R8" and "Zakspeed Capri"; several cars are joined with ", " after
    // "die Fahrzeuge".
    QTest::newRow("two cars from the menu, guests hidden")
        << false << QList<int> { 1, 4 } << "menu:Löschen" << yes
        << "Sind Sie sicher, dass Sie die Fahrzeuge Audi R8, Zakspeed Capri löschen möchten?"
        << QStringList({ "../Boxenstopp", "Default", "Porsche 917k #24" });
    QTest::newRow("no") << false << QList<int> { 1 } << "&Löschen" << no
                        << "Sind Sie sicher, dass Sie das Fahrzeug Audi R8 löschen möchten?"
                        << shownCars;
    // All six rows with guests shown, "Default" included; afterwards the tab shows the single row
    // "---", so the count reads 1.
    QTest::newRow("every car leaves the default car")
        << true << QList<int> { 0, 1, 2, 3, 4, 5 } << "&Löschen" << yes
        << "Sind Sie sicher, dass Sie die Fahrzeuge " + allCars.join(", ") + " löschen möchten?"
        << QStringList("---");
    // No selection asks nothing: no answer is registered and the question text stays empty.
    QTest::newRow("nothing selected") << false << QList<int>() << "&Löschen" << "" << ""
                                      << shownCars;
}

void TestDataDialogCars::deleteAsksFirst()
{
    QFETCH(bool, guestsShown);
    QFETCH(QList<int>, rows);
    QFETCH(QString, control);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, names);

    if (guestsShown)
        harness->page(Tab::Cars)->findChild<QCheckBox *>()->click();
    harness->clickRows(Tab::Cars, rows);
    CModalDriver user;
    bool buttonsAsAsked = false;
    // Only rows expecting a question register an answer; any box that still appears is caught by
    // unexpected() below.
    if (!answer.isEmpty())
        user.answer(answerQuestion(answer, &buttonsAsAsked));
    harness->press(Tab::Cars, control);

    QCOMPARE(user.texts(), question.isEmpty() ? QStringList() : QStringList(question));
    QVERIFY(user.unexpected().isEmpty());
    if (!answer.isEmpty()) {
        QCOMPARE(user.titles(), QStringList("Fahrzeug löschen"));
        QVERIFY(buttonsAsAsked);
    }
    QCOMPARE(harness->column(Tab::Cars), names);
    QCOMPARE(harness->countText(Tab::Cars), QString("Vorhandene Fahrzeuge: %1").arg(names.size()));
}

void TestDataDialogCars::importAndExport_data()
{
    addFileRunColumns();

    // The JSON list holds all six cars; the guest car among them stays hidden, so the tab shows 5
    // + 5 = 10 rows.
    QTest::newRow("import .json") << "&Importieren" << "list.json" << "Import erfolgreich"
                                  << "Es wurden 6 Fahrzeuge importiert." << 10 << QByteArray();
    // The CSV list carries the same six cars and yields the same 10 rows.
    QTest::newRow("import .csv") << "&Importieren" << "list.csv" << "Import erfolgreich"
                                 << "Es wurden 6 Fahrzeuge importiert." << 10 << QByteArray();
    // The guest car's line is refused, so the list shows what it showed with it.
    QTest::newRow("import a CSV with a cell refused")
        << "&Importieren"
        << "refused.csv"
        << "Import erfolgreich"
        << "Es wurden 5 Fahrzeuge importiert. Die Zeile 3 (Spalte „Tankgroesse“) wurde nicht "
           "importiert: ihre Werte passen nicht."
        << 10 << QByteArray();
    // A CSV list under ".CSV" is not read; the tab keeps its 5 rows.
    QTest::newRow("import .CSV") << "&Importieren" << "list.CSV" << "Inkompatibles Dateiformat"
                                 << unknownFormat << 5 << QByteArray();
    QTest::newRow("import cancelled") << "&Importieren" << "" << "" << "" << 5 << QByteArray();
    // A ".csv" name gets the CSV form, whose header starts with "Fahrzeug Name;".
    QTest::newRow("export .csv") << "&Exportieren" << "out.csv" << "" << "" << 5
                                 << QByteArray("Fahrzeug Name;");
    // Any name not ending in lower-case ".csv", ".CSV" included, gets the JSON form, which starts
    // with "{".
    QTest::newRow("export .txt writes JSON") << "&Exportieren" << "out.txt" << "" << "" << 5
                                             << QByteArray("{");
    QTest::newRow("export .CSV writes JSON") << "&Exportieren" << "out.CSV" << "" << "" << 5
                                             << QByteArray("{");
    // The folder "blocker" is a file, so writing fails with ENOTDIR and the tab is unchanged.
    QTest::newRow("export into a file as folder") << "&Exportieren" << "blocker/out.csv"
                                                  << "Datei nicht geschrieben" << notWritten << 5
                                                  << QByteArray();
}

void TestDataDialogCars::importAndExport()
{
    QFETCH(QString, control);
    QFETCH(QByteArray, written);

    {
        // The list object reads the scope's copy of the seeded cars when it writes the list files.
        CCarList cars;
        writeListFiles(*scope, [&](const QString &file) { cars.exportCarListJson(file); },
            [&](const QString &file) { cars.exportCarsCsv(file); });
    }
    // The list with a tank size of the third line that is no number.
    QFile list(scope->filePath("list.csv"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    // lines[0] is the header, so lines[2] is the list's second car.
    QList<QByteArray> lines = list.readAll().split('\n');
    QList<QByteArray> cells = lines[2].split(';');
    cells[9] = "12.5.3";
    lines[2] = cells.join(';');
    QFile refused(scope->filePath("refused.csv"));
    // refused.csv is list.csv with only that cell changed.
    QVERIFY(refused.open(QIODevice::WriteOnly) && refused.write(lines.join('\n')) > 0);
    refused.close();
    const CScriptedPrompts::Request asked
        = runWithFile(*harness, *scope, Tab::Cars, "CCsvWriter::write: cannot open");
    // The JSON export holds every stored car, the guest hidden in the tab included.
    if (written == "{") {
        QFETCH(QString, fileName);
        QFile file(scope->filePath(fileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("carList").toArray().size(),
            allCars.size());
    }
    // Import and export offer the same two filters, CSV first.
    QCOMPARE(asked.filter, QString("CSV-Datei (*.csv);;Json-Datei (*.json)"));
    if (control == "&Exportieren") {
        QCOMPARE(asked.caption, QString("Fahrzeugliste exportieren nach ..."));
        // The export proposes "carList.csv"; CScriptedPrompts::proposed gives the path the prompt
        // is expected to start in.
        QCOMPARE(asked.dir, CScriptedPrompts::proposed("carList.csv"));
    } else {
        QCOMPARE(asked.caption, QString("Datei mit Fahrzeugliste für Import wählen"));
    }
}

void TestDataDialogCars::exportIsWrittenOrToldWhyNot_data()
{
    // CWritePlace adds the rows: each gives a place to write the export and the cause the box must
    // name, empty where writing works.
    CWritePlace::addRows();
}

// As an ordinary user: the list is written wherever the user may write its file, and a box
// names why it was not.
void TestDataDialogCars::exportIsWrittenOrToldWhyNot()
{
    QFETCH(WritePlace, place);
    QFETCH(QString, cause);

    // The target file starts out holding "older list\n", so a failed export can be checked to have
    // left it as it was.
    const CWritePlace target(scope->path(), place, "cars.csv", "older list\n");
    if (!target.isReady())
        QSKIP("this system has no /dev/full");
    CDataDialogHarness::Outcome outcome;
    {
        // The block limits the ordinary user's rights and any file size limit to the press, so
        // they are lifted again before the checks read the target.
        const COrdinaryUserRights ordinary;
        if (!ordinary.failed().isEmpty())
            QSKIP(qPrintable("root cannot be held to the permissions: " + ordinary.failed()));
        if (!cause.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CCsvWriter::write: cannot"));
        std::optional<CFileSizeLimit> medium;
        // A place with room for a given number of bytes gets a file size limit of that size for
        // the press.
        if (target.room() > 0)
            medium.emplace(target.room());
        outcome = harness->pressWithFile(Tab::Cars, "&Exportieren", target.fileName());
    }

    // Neither a written nor a refused export may leave another file in the target folder.
    QCOMPARE(target.filesAdded(), QStringList());
    if (cause.isEmpty()) {
        QCOMPARE(outcome.texts, QStringList());
        QVERIFY2(target.bytes().startsWith("Fahrzeug Name;"), target.bytes().constData());
        return;
    }
    QCOMPARE(outcome.titles, QStringList("Datei nicht geschrieben"));
    QCOMPARE(outcome.texts,
        QStringList(QString("Die Datei %1 konnte nicht geschrieben werden: %2.")
                        .arg(QDir::toNativeSeparators(target.fileName()), cause)));
    // A refused export keeps the older bytes as they were.
    QCOMPARE(target.bytes(), target.older());
}

void TestDataDialogCars::importReportShowsItsTitleWhole_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("import");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("German") << false << "&Importieren" << "Import erfolgreich"
                            << "Es wurden 6 Fahrzeuge importiert.";
    QTest::newRow("English") << true << "&Import" << "Import successful" << "6 cars imported.";
}

// A short report opens in a box as wide as its title needs, and names the cars as the tab does.
void TestDataDialogCars::importReportShowsItsTitleWhole()
{
    QFETCH(bool, english);
    QFETCH(QString, import);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // English texts hold while the object lives, i.e. for this row only.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    // The test screen is 1280 by 720, so the box's width is checked against a known screen.
    const CScreenSize screen(QSize(1280, 720));
    // Built again after the language is chosen, so the English row can press "&Import".
    harness->build();
    {
        CCarList cars;
        // The seeded cars as a CSV list; importing it adds six cars.
        QVERIFY(cars.exportCarsCsv(scope->filePath("list.csv")));
    }

    CScriptedPrompts prompts;
    prompts.queue(scope->filePath("list.csv"));
    CModalDriver user;
    int width = 0;
    int needed = 0;
    bool saved = false;
    // The report box: its width must reach the width its title needs, and a screenshot named after
    // the row is saved before the box is closed as by Escape.
    user.answer([&](QWidget *box) {
        width = box->width();
        needed = TitleBar::neededWidth(*box);
        saved = TitleBar::saveScreenshot(
            *box, QStringLiteral("car_import_report_") + QTest::currentDataTag());
        CModalDriver::closeAsEscape(box);
    });
    harness->press(Tab::Cars, import);

    QCOMPARE(user.titles(), QStringList(title));
    QVERIFY(saved);
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    QCOMPARE(user.texts(), QStringList(text));
}

void TestDataDialogCars::csvListComesBackOnAnotherPc_data()
{
    addListsToMove();
}

// Every text cell comes back as written, not only the name.
void TestDataDialogCars::csvListComesBackOnAnotherPc()
{
    QFETCH(QStringList, names);
    {
        CCarList cars;
        for (const QString &name : names) {
            CCar car;
            car.setName(name);
            // The name also goes into the comment and the third free field, so cells other than
            // the name must survive the move too.
            car.setComment(name);
            car.setFreeField3(name);
            // A car that was not stored would drop out of the move and hide a failure.
            QVERIFY(cars.addCar(car) != CCar::NotStoredId);
        }
    }
    moveCsvListToAnotherPc(
        Tab::Cars, *freshDatabase, scope, harness, "Es wurden %1 Fahrzeuge importiert.");
}

void TestDataDialogCars::qrCodeSheets_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QString>("warning");

    const QString one = "QR Code für Fahrzeug erstellen ...";
    const QString list = "QR Code Liste für Fahrzeuge erstellen ...";
    // Row 3 is "Porsche 917k #24"; the proposed file name is the car's name with ".pdf".
    QTest::newRow("one car") << QList<int> { 3 } << "QR &Code" << "car.pdf" << one
                             << "Porsche 917k #24.pdf" << QStringList("Porsche 917k #24") << "";
    // "../Boxenstopp" is proposed as "___Boxenstopp.pdf": each of its first three characters
    // becomes "_", so the name stays in the proposed folder.
    QTest::newRow("name that leaves the folder") << QList<int> { 0 } << "menu:QR &Code"
                                                 << "car.pdf" << one << "___Boxenstopp.pdf"
                                                 << QStringList("../Boxenstopp") << "";
    // Two cars get the list caption and the file name "QrCodeCarList.pdf" instead of a car's name.
    QTest::newRow("two cars") << QList<int> { 1, 4 } << "QR &Code" << "cars.pdf" << list
                              << "QrCodeCarList.pdf"
                              << QStringList({ "Audi R8", "Zakspeed Capri" }) << "";
    // No selection and "&QR Code Liste" print every car, the hidden guest car and "Default" too.
    QTest::newRow("all cars, guests too") << QList<int>() << "&QR Code Liste" << "cars.pdf"
                                          << list << "QrCodeCarList.pdf" << allCars << "";
    // A cancelled prompt prints no sheet but still asks once with the caption and name of one car.
    QTest::newRow("cancelled") << QList<int> { 3 } << "QR &Code" << "" << one
                               << "Porsche 917k #24.pdf" << QStringList() << "";
    // The sheet is made but cannot be written into the file "blocker", so a box names the cause.
    QTest::newRow("not written") << QList<int> { 3 } << "QR &Code" << "blocker/car.pdf" << one
                                 << "Porsche 917k #24.pdf" << QStringList("Porsche 917k #24")
                                 << notWritten;
}

void TestDataDialogCars::qrCodeSheets()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, control);
    QFETCH(QString, fileName);
    QFETCH(QString, caption);
    QFETCH(QString, proposed);
    QFETCH(QStringList, printed);
    QFETCH(QString, warning);

    // This test writes no list files, so it makes the file "blocker" itself.
    QFile blocker(scope->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    const QString path = fileName.isEmpty() ? QString() : scope->filePath(fileName);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CQrCodeGenerator::writePdf"));
    harness->clickRows(Tab::Cars, rows);
    const CDataDialogHarness::Outcome outcome = harness->pressWithFile(Tab::Cars, control, path);

    // Exactly one file prompt, whichever control was used.
    QCOMPARE(outcome.requests.size(), 1);
    QCOMPARE(outcome.requests.first().caption, caption);
    QCOMPARE(outcome.requests.first().dir, CScriptedPrompts::proposed(proposed));
    QCOMPARE(outcome.requests.first().filter, QString("PDF-Datei (*.pdf)"));
    // The names printed on the generator's sheet, empty when the prompt was cancelled.
    QCOMPARE(sheetNames(harness->dialog->findChild<CQrCodeGenerator *>()->sheet()), printed);
    QCOMPARE(outcome.texts, messages(warning, path));
    if (!path.isEmpty())
        QCOMPARE(fileStart(path, 4), QByteArray(warning.isEmpty() ? "%PDF" : ""));
}

void TestDataDialogCars::distanceColumnShowsMetres()
{
    QTreeView *cars = harness->view(Tab::Cars);
    // Column 14 of the cars view holds the distance driven, labelled in metres.
    QCOMPARE(cars->model()->headerData(14, Qt::Horizontal).toString(),
        QString("gefahrene Strecke (m)"));
    // The column's values are drawn by a CMeterDelegate, not by the view's default delegate.
    QVERIFY(dynamic_cast<CMeterDelegate *>(cars->itemDelegateForColumn(14)));
}

TEMPOVIK_TEST(TestDataDialogCars)

// The drivers' tab over a database of the seeded drivers, made once for the class and copied for
// each test.
class DriversTabTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // Seeded once per test class; each class object makes its own.
    std::unique_ptr<CSeededDatabase> database;
    // Holds no seeded drivers; it plays the other PC a CSV list is moved to.
    std::unique_ptr<CSeededDatabase> freshDatabase;
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CDataDialogHarness> harness;
    // The seeded drivers' ids in seed order: ids[0] the first "Max", ids[1] "Anna", ids[2] the
    // second "Max"; every copy of the database keeps them.
    QList<int> ids;
};

// Tests the drivers tab over the three seeded drivers: adding one, telling the two namesakes
// apart, deleting, importing and exporting lists, exporting under a name without extension, moving
// a CSV list to another PC and QR code sheets.
class TestDataDialogDrivers : public DriversTabTest
{
    Q_OBJECT

private slots:
    void newDriver();
    void namesakes_data();
    void namesakes();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void importAndExport_data();
    void importAndExport();
    void exportTypedWithoutExtensionTakesTheChosenFormat_data();
    void exportTypedWithoutExtensionTakesTheChosenFormat();
    void csvListComesBackOnAnotherPc_data();
    void csvListComesBackOnAnotherPc();
    void qrCodeSheets_data();
    void qrCodeSheets();
};

// The encoding a CSV list of drivers is read in, as the user meets it in the window.
class TestDataDialogDriverListEncodings : public DriversTabTest
{
    Q_OBJECT

private slots:
    void csvImportReadsListsAsWrittenOrTellsOfAListInNoEncoding_data();
    void csvImportReadsListsAsWrittenOrTellsOfAListInNoEncoding();
};

// The question about the encoding of a CSV list of drivers that reads both ways or whose lines
// disagree.
class TestDataDialogDriverListEncodingQuestion : public DriversTabTest
{
    Q_OBJECT

private slots:
    void csvImportAsksAboutAListThatReadsBothWays_data();
    void csvImportAsksAboutAListThatReadsBothWays();
};

void DriversTabTest::initTestCase()
{
    // Captures this to fill ids while seeding; the ids hold for every copy made in init.
    database = std::make_unique<CSeededDatabase>([this] {
        CDriverList drivers;
        for (const QString &name : seededDrivers) {
            CDriver driver;
            driver.setName(name);
            ids << drivers.addDriver(driver);
        }
    });
    // Only a CDriverList is made, so this database holds whatever a driver list creates on its
    // own.
    freshDatabase = std::make_unique<CSeededDatabase>([] { CDriverList drivers; });
}

void DriversTabTest::init()
{
    scope = std::make_unique<CTestScope>();
    QVERIFY(database->copyInto(*scope));
    harness = std::make_unique<CDataDialogHarness>();
    harness->build();
}

void DriversTabTest::cleanup()
{
    harness.reset();
    scope.reset();
}

void TestDataDialogDrivers::newDriver()
{
    CModalDriver user;
    user.answer([](QWidget *editor) {
        typeInto(editor, "nameEdit", "Berta");
        CModalDriver::click(editor, "&Ok");
    });
    harness->press(Tab::Drivers, "&Neu");
    QCOMPARE(user.titles(), QStringList("Fahrer Editor"));
    // "Berta" falls between "Anna" and "Max", making five rows with "---".
    QCOMPARE(harness->column(Tab::Drivers), QStringList({ "---", "Anna", "Berta", "Max", "Max" }));
    QCOMPARE(harness->countText(Tab::Drivers), QString("Vorhandene Fahrer: 5"));
}

void TestDataDialogDrivers::namesakes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("firstMax");
    QTest::addColumn<QString>("secondMax");

    // Row 2 is the first "Max" (ids[0]) and row 3 the second (ids[2]), since namesakes keep their
    // storage order.
    QTest::newRow("edit the first") << "&Bearbeiten" << 2 << "Max Eins" << "Max";
    QTest::newRow("edit the second") << "menu:Bearbeiten" << 3 << "Max" << "Max Eins";
    // A deleted driver is looked up by id and expected to give an empty name.
    QTest::newRow("delete the first") << "&Löschen" << 2 << "" << "Max";
    QTest::newRow("delete the second") << "menu:Löschen" << 3 << "Max" << "";
}

void TestDataDialogDrivers::namesakes()
{
    QFETCH(QString, control);
    QFETCH(int, row);
    QFETCH(QString, firstMax);
    QFETCH(QString, secondMax);

    harness->clickRows(Tab::Drivers, { row });
    CModalDriver user;
    // One callback serves both kinds of modal: the editor has a "nameEdit" field, the deletion
    // question does not.
    user.answer([](QWidget *modal) {
        // The driver editor for a rename, the question for a deletion.
        const bool editor = modal->findChild<QLineEdit *>("nameEdit");
        if (editor)
            typeInto(modal, "nameEdit", "Max Eins");
        CModalDriver::click(modal, editor ? ok : yes);
    });
    harness->press(Tab::Drivers, control);

    // No answer left over, so the editor or the question did open.
    QCOMPARE(user.pendingAnswers(), 0);
    // A single driver is named with "den Fahrer", whichever namesake was deleted.
    if (control.contains("Löschen"))
        QCOMPARE(user.texts(),
            QStringList("Sind Sie sicher, dass Sie den Fahrer Max löschen möchten?"));
    CDriverList drivers;
    // Looked up by id, since the names alone cannot tell which "Max" was changed; "Anna" must stay
    // as she was.
    QCOMPARE(drivers.getDriverById(ids[0]).getName(), firstMax);
    QCOMPARE(drivers.getDriverById(ids[2]).getName(), secondMax);
    QCOMPARE(drivers.getDriverById(ids[1]).getName(), QString("Anna"));
}

void TestDataDialogDrivers::deleteAsksFirst_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("names");

    // Rows 1 and 3 are "Anna" and the second "Max", leaving "---" and the first "Max".
    QTest::newRow("two drivers") << QList<int> { 1, 3 } << yes
                                 << "Sind Sie sicher, dass Sie die Fahrer Anna, Max löschen möchten?"
                                 << QStringList({ "---", "Max" });
    QTest::newRow("no") << QList<int> { 1 } << no
                        << "Sind Sie sicher, dass Sie den Fahrer Anna löschen möchten?"
                        << shownDrivers;
    // Unlike the cars tab, deleting every driver, "---" included, leaves the tab empty and the
    // count at 0.
    QTest::newRow("every driver leaves none")
        << QList<int> { 0, 1, 2, 3 } << yes
        << "Sind Sie sicher, dass Sie die Fahrer ---, Anna, Max, Max löschen möchten?"
        << QStringList();
}

void TestDataDialogDrivers::deleteAsksFirst()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, names);

    harness->clickRows(Tab::Drivers, rows);
    CModalDriver user;
    bool buttonsAsAsked = false;
    user.answer(answerQuestion(answer, &buttonsAsAsked));
    harness->press(Tab::Drivers, "&Löschen");

    QCOMPARE(user.titles(), QStringList("Fahrer löschen"));
    QCOMPARE(user.texts(), QStringList(question));
    QVERIFY(buttonsAsAsked);
    QCOMPARE(harness->column(Tab::Drivers), names);
    QCOMPARE(harness->countText(Tab::Drivers), QString("Vorhandene Fahrer: %1").arg(names.size()));
}

void TestDataDialogDrivers::importAndExport_data()
{
    addFileRunColumns();

    // Three drivers added to the four rows give 7.
    QTest::newRow("import a CSV of three") << "&Importieren" << "three.csv" << "Import erfolgreich"
                                           << "Es wurden 3 Fahrer importiert." << 7 << QByteArray();
    // The third line, ";Dieter", starts with an empty name cell and is refused, so 2 of the 3 are
    // imported and the tab shows 6 rows.
    QTest::newRow("import a CSV with a line refused")
        << "&Importieren"
        << "refused.csv"
        << "Import erfolgreich"
        << "Es wurden 2 Fahrer importiert. Die Zeile 3 (Spalte „Fahrer Name“) wurde nicht "
           "importiert: ihre Werte passen nicht."
        << 6 << QByteArray();
    // The second entry's name is empty and is refused; 2 are imported.
    QTest::newRow("import a JSON list with an entry refused")
        << "&Importieren"
        << "refused.json"
        << "Import erfolgreich"
        << "Es wurden 2 Fahrer importiert. Der Eintrag 2 (Schlüssel „name“) wurde nicht "
           "importiert: seine Werte passen nicht."
        << 6 << QByteArray();
    // huge.json is 1 GiB and the largest list 16 MiB; both sizes are formatted by the current
    // locale, as the box formats them, and %1 is kept for the path.
    QTest::newRow("import a JSON list larger than any list")
        << "&Importieren"
        << "huge.json"
        << "Liste zu groß"
        << QString("Die Datei %1 ist %2 groß, eine Liste höchstens %3. Sie wurde nicht importiert.")
               .arg("%1", QLocale().formattedDataSize(qint64(1024) * 1024 * 1024),
                   QLocale().formattedDataSize(16 * 1024 * 1024))
        << 4 << QByteArray();
    // 17 MiB, just past the 16 MiB limit.
    QTest::newRow("import a CSV larger than any list")
        << "&Importieren"
        << "huge.csv"
        << "Liste zu groß"
        << QString("Die Datei %1 ist %2 groß, eine Liste höchstens %3. Sie wurde nicht importiert.")
               .arg("%1", QLocale().formattedDataSize(17 * 1024 * 1024),
                   QLocale().formattedDataSize(16 * 1024 * 1024))
        << 4 << QByteArray();
    // A device tells no size: reading it stops beyond the largest list.
    QTest::newRow("import a device larger than any list")
        << "&Importieren"
        << "zero.json"
        << "Liste zu groß"
        << QString("Die Datei %1 ist größer als eine Liste, höchstens %2. Sie wurde nicht "
                   "importiert.")
               .arg("%1", QLocale().formattedDataSize(16 * 1024 * 1024))
        << 4 << QByteArray();
    // Reading this process's memory from its start fails at once.
    QTest::newRow("import a list whose reading fails")
        << "&Importieren"
        << "failing.csv"
        << "Liste nicht gelesen"
        << "Die Datei %1 konnte nicht bis zu ihrem Ende gelesen werden (Input/output error). Es "
           "wurde nichts importiert."
        << 4 << QByteArray();
    QTest::newRow("import a CSV without its header") << "&Importieren" << "headless.csv"
                                                     << "Inkompatibles Dateiformat"
                                                     << unknownFormat << 4 << QByteArray();
    QTest::newRow("import .json") << "&Importieren" << "list.json" << "Import erfolgreich"
                                  << "Es wurden 4 Fahrer importiert." << 8 << QByteArray();
    QTest::newRow("import .CSV") << "&Importieren" << "list.CSV" << "Inkompatibles Dateiformat"
                                 << unknownFormat << 4 << QByteArray();
    // The CSV form of the drivers' list starts with its header "Fahrer Name".
    QTest::newRow("export .csv") << "&Exportieren" << "out.csv" << "" << "" << 4
                                 << QByteArray("Fahrer Name");
    QTest::newRow("export into a file as folder") << "&Exportieren" << "blocker/out.json"
                                                  << "Datei nicht geschrieben" << notWritten << 4
                                                  << QByteArray();
}

void TestDataDialogDrivers::importAndExport()
{
    QFETCH(QString, control);

    {
        CDriverList drivers;
        writeListFiles(*scope, [&](const QString &file) { drivers.exportDriverListJson(file); },
            [&](const QString &file) { drivers.exportDriverListCsv(file); });
    }
    // Small lists written byte for byte; refused.csv and refused.json differ from a good list in
    // their second entry only.
    const QVector<QPair<QString, QByteArray>> lists { { "three.csv",
                                                          "Fahrer Name\nCarla\nDieter\nEmil\n" },
        { "refused.csv", "Fahrer Name\nCarla\n;Dieter\nEmil\n" },
        { "refused.json",
            R"({"driversList": [{"name": "Carla"}, {"name": ""}, {"name": "Emil"}]})" },
        { "headless.csv", "Carla\nDieter\nEmil\n" } };
    for (const auto &file : lists) {
        QFile list(scope->filePath(file.first));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(file.second) > 0);
    }
    // Lists with 17 MiB and 1 GiB of nothing behind them, no data written.
    for (const auto &huge : { qMakePair(QString("huge.csv"), qint64(17) * 1024 * 1024),
             qMakePair(QString("huge.json"), qint64(1024) * 1024 * 1024) }) {
        QFile file(scope->filePath(huge.first));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(lists.first().second) > 0
            && file.resize(huge.second));
    }
    // Symbolic links: /dev/zero yields bytes without end, /proc/self/mem fails to read from its
    // start.
    QVERIFY(QFile::link("/dev/zero", scope->filePath("zero.json")));
    QVERIFY(QFile::link("/proc/self/mem", scope->filePath("failing.csv")));
    // Warnings expected only for the rows whose data tags name them; ignoreMessage fails the row
    // if the warning is not logged.
    if (QString(QTest::currentDataTag()).contains("larger than any list"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more than any list"));
    if (QString(QTest::currentDataTag()).contains("reading fails"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read .*failing.csv"));
    const CScriptedPrompts::Request asked
        = runWithFile(*harness, *scope, Tab::Drivers, "exportDriverListJson: cannot open");
    if (control == "&Exportieren") {
        QCOMPARE(asked.caption, QString("Fahrerliste exportieren nach ..."));
        // The drivers' export proposes "driverList.csv".
        QCOMPARE(asked.dir, CScriptedPrompts::proposed("driverList.csv"));
    } else {
        QCOMPARE(asked.caption, QString("Datei mit Fahrerliste für Import wählen"));
    }
}

void TestDataDialogDrivers::exportTypedWithoutExtensionTakesTheChosenFormat_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");

    // Each row names the filter chosen in the prompt and the file that must come of it.
    QTest::newRow("CSV") << "CSV-Datei (*.csv)" << "wintercup.csv" << QByteArray("Fahrer Name");
    QTest::newRow("JSON") << "Json-Datei (*.json)" << "wintercup.json" << QByteArray("{");
}

void TestDataDialogDrivers::exportTypedWithoutExtensionTakesTheChosenFormat()
{
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);

    // The name "wintercup" is answered without extension, together with the chosen filter.
    const CDataDialogHarness::Outcome outcome = harness->pressWithFile(
        Tab::Drivers, "&Exportieren", scope->filePath("wintercup"), filter);

    QVERIFY(outcome.titles.isEmpty());
    // Exactly one file starting with "wintercup" must exist, with the chosen filter's extension
    // added.
    QCOMPARE(QDir(scope->path()).entryList({ "wintercup*" }), QStringList(written));
    QCOMPARE(fileStart(scope->filePath(written), start.size()), start);
}

void TestDataDialogDriverListEncodings::csvImportReadsListsAsWrittenOrTellsOfAListInNoEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    // With the file as %1.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");

    // The expected names give what these bytes must read as: two drivers added to the four shown.
    QTest::newRow("de, Windows-1252") << QByteArray("Fahrer Name\n\x8akoda Fan\n\x8c"
                                                    "uvre \x84\x9a\x9e\x93\n")
                                      << false << "Import erfolgreich"
                                      << "Es wurden 2 Fahrer importiert."
                                      << shownDrivers + QStringList { "Škoda Fan", "Œuvre „šž“" };
    // Saved on Windows, with the capital or "ß" before a sign that is a character of UTF-8 too,
    // and with such pairs beside bytes UTF-8 cannot hold on one line.
    const QVector<QPair<QString, QByteArray>> windowsLists { { "„Spaß“", "\x84Spa\xdf\x93" },
        { "Team Weiß…", "Team Wei\xdf\x85" }, { "CAFÉ’S Racing", "CAF\xc9\x92S Racing" },
        { "Strauß’ Team", "Strau\xdf\x92 Team" }, { "KÖ’S Racing", "K\xd6\x92S Racing" },
        { "Team NICOLÒ’S", "Team NICOL\xd2\x92S" },
        { "Team KÖ\u00a0Racing", "Team K\xd6\xa0Racing" }, { "„MALMÖ“", "\x84MALM\xd6\x93" },
        { "MÄKELÄ’S Garage", "M\xc4KEL\xc4\x92S Garage" },
        { "«\u00a0Pépé\u00a0»", "\xab\xa0P\xe9p\xe9\xa0\xbb" },
        { "„ZÁVODNÍ“", "\x84Z\xc1VODN\xcd\x93" }, { "Åsa Öberg", "\xc5sa \xd6\x62\x65rg" },
        { "Peña", "Pe\xf1\x61" }, { "Team MALMÖ“", "Team MALM\xd6\x93" },
        { "Team DÉ’S", "Team D\xc9\x92S" }, { "RENÉ´S PIT-CREW", "REN\xc9\xb4S PIT-CREW" },
        { "JOSÉ´S", "JOS\xc9\xb4S" }, { "NOË´S", "NO\xcb\xb4S" } };
    // Two rows for each pair, written with CRLF endings: the name's bytes alone, and after a line
    // whose umlauts are written as Windows-1252 bytes too.
    for (const auto &list : windowsLists) {
        QTest::addRow("de, Windows-1252, %s", qPrintable(list.first))
            << "Fahrer Name\r\n" + list.second + "\r\n"
            << false << "Import erfolgreich"
            << "Es wurde 1 Fahrer importiert." << shownDrivers + QStringList(list.first);
        QTest::addRow("de, Windows-1252, %s beside another umlaut", qPrintable(list.first))
            << "Fahrer Name\r\nJ\xfcrgen M\xfcller\r\n" + list.second + "\r\n"
            << false << "Import erfolgreich"
            << "Es wurden 2 Fahrer importiert."
            << shownDrivers + QStringList { "Jürgen Müller", list.first };
    }
    // Each name is written as UTF-8 with LF endings and must come back as written; the first of
    // each pair names the row.
    const QVector<QPair<const char *, QString>> utf8Names { { "Cyrillic", "Дима" },
        { "Greek", "Ελένη" }, { "CJK", "東京" }, { "emoji", "Anna 😀" },
        { "Azerbaijani", "Elvin Məmmədov" }, { "Akan", "Kɔfi Mɛnsah" }, { "Hawaiian", "Kaʻiulani" },
        { "Ukrainian", "Marʼyana" }, { "Czech", "Šárka Dvořák" }, { "French", "Émile Zoé" },
        { "a registered mark", "TEAM®" } };
    for (const auto &name : utf8Names) {
        QTest::addRow("de, UTF-8, %s", name.first)
            << "Fahrer Name\n" + name.second.toUtf8() + '\n'
            << false << "Import erfolgreich"
            << "Es wurde 1 Fahrer importiert." << shownDrivers + QStringList(name.second);
    }
    // Surnames put in capitals by a tool that changes ASCII letters alone; read in Windows-1252,
    // the first would read sensibly too.
    const QStringList capitals { "Jan TESAř", "Tomáš DVOřáK", "Dalia GRYBAUSKAITė",
        "Inga PETRAUSKIENė", "Ioana MUREș", "Mihaela BăLAN" };
    // Six surnames in one UTF-8 list; all six must be read as UTF-8, although the existing comment
    // notes the first would also make sense in Windows-1252.
    QTest::newRow("de, UTF-8, surnames in capitals of ASCII letters")
        << "Fahrer Name\n" + capitals.join('\n').toUtf8() + '\n'
        << false << "Import erfolgreich"
        << "Es wurden 6 Fahrer importiert." << shownDrivers + capitals;
    // As the release before wrote them.
    QTest::newRow("de, Windows-1252, an acute accent for an apostrophe, exported before")
        << QByteArray("Fahrer Name\nJOS\xc9\xb4S\nNO\xcb\xb4S\nREN\xc9\xb4S PIT-CREW\n") << false
        << "Import erfolgreich"
        << "Es wurden 3 Fahrer importiert."
        << shownDrivers + QStringList { "JOSÉ´S", "NOË´S", "RENÉ´S PIT-CREW" };
    // A club list whose first line beyond ASCII makes sense in Windows-1252 alone, beside names
    // UTF-8 cannot hold.
    const QStringList mexicanClub { "GUTIÉRREZ MATA’S Team", "CANTÚ–FIERRO" };
    // Encoded through the Windows-1252 codec, so the bytes are what the expected names give in
    // that encoding.
    const QByteArray mexicanList
        = QTextCodec::codecForName("Windows-1252")
              ->fromUnicode("Fahrer Name\r\n" + mexicanClub.join("\r\n") + "\r\n");
    QTest::newRow("de, Windows-1252, a Mexican club list")
        << mexicanList << false << "Import erfolgreich"
        << "Es wurden 2 Fahrer importiert." << shownDrivers + mexicanClub;
    // The same bytes read in English texts yield the same names; only the report's language
    // differs.
    QTest::newRow("en, Windows-1252, a Mexican club list")
        << mexicanList << true << "Import successful"
        << "2 drivers imported." << shownDrivers + mexicanClub;
    // %1 is the file, %2 the first line read in UTF-8 and %3 the first line read in Windows-1252;
    // arg("%1", "2", "3") replaces all three in one pass, so the "%1" it puts back is left for
    // messages() to fill with the path.
    const QString mixed = QStringLiteral(
        "Die Datei %1 mischt zwei Kodierungen: Zeile %2 enthält Zeichen in UTF-8, Zeile %3 "
        "Zeichen in Windows-1252. Es wurde nichts importiert. Speichern Sie die ganze Liste in "
        "einer dieser Kodierungen und importieren Sie sie erneut.");
    // A line in Windows-1252 that UTF-8 holds, beside lines in UTF-8: neither reading reads every
    // line.
    const QByteArray trueMix
        = "Fahrer Name\nJ\xc3\xbcrgen M\xc3\xbcller\nCAF\xc9\x92S Racing\nAnna\n";
    QTest::newRow("de, a line in Windows-1252 beside lines in UTF-8")
        << trueMix << false << "Liste nicht gelesen" << mixed.arg("%1", "2", "3") << shownDrivers;
    QTest::newRow("en, a line in Windows-1252 beside lines in UTF-8")
        << trueMix << true << "List not read"
        << "The file %1 mixes two encodings: line 2 holds characters in UTF-8, line 3 characters "
           "in Windows-1252. Nothing was imported. Save the whole list in one of these encodings "
           "and import it again."
        << shownDrivers;
    QTest::newRow("de, UTF-8 with a byte it cannot hold")
        << QByteArray("Fahrer Name\nGr\xc3\xa4"
                      "fin\nM\xfcller\n")
        << false << "Liste nicht gelesen" << mixed.arg("%1", "2", "3") << shownDrivers;
    // A list whose last byte starts a UTF-8 character it does not finish counts that last line as
    // Windows-1252.
    QTest::newRow("de, UTF-8 cut at its very end")
        << QByteArray("Fahrer Name\nGr\xc3\xa4"
                      "fin\nAnna\xc3")
        << false << "Liste nicht gelesen" << mixed.arg("%1", "2", "3") << shownDrivers;
    QTest::newRow("en, UTF-8 with bytes it cannot hold on lines 2 and 4")
        << QByteArray("Fahrer Name\nM\xfcller\nGr\xc3\xa4"
                      "fin\nJ\xfcrgen\n\xd0\x94\xd0\xb8\xd0\xbc\xd0\xb0\n")
        << true << "List not read"
        << "The file %1 mixes two encodings: line 3 holds characters in UTF-8, line 2 characters "
           "in Windows-1252. Nothing was imported. Save the whole list in one of these encodings "
           "and import it again."
        << shownDrivers;
    QTest::newRow("en, a byte without a character")
        << QByteArray("Fahrer Name\nAnna\nB\x81rbel\n") << true << "List not read"
        << "The file %1 is saved neither in UTF-8 nor in Windows-1252 throughout (first on line "
           "3). Nothing was imported. Save the list in one of these encodings and import it again."
        << shownDrivers;
}

// A list from Windows or in UTF-8 shows its letters as written; one that reads in no one encoding
// is refused as a whole, naming the lines to look at.
void TestDataDialogDriverListEncodings::csvImportReadsListsAsWrittenOrTellsOfAListInNoEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);

    const QString path = scope->filePath("drivers.csv");
    QVERIFY(listWritten(path, bytes));
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(QSize(1280, 720));
    // Non-word runs become "_": the tag "de, UTF-8, CJK" gives
    // "data_import_encoding_de_UTF_8_CJK".
    const QString shot = QStringLiteral("data_import_encoding_%1")
                             .arg(QTest::currentDataTag())
                             .replace(QRegularExpression("\\W+"), "_");
    // Only refused lists log a warning, and each of those rows must log one of the two.
    if (title == "Liste nicht gelesen" || title == "List not read")
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression("is neither UTF-8 nor Windows-1252|mixes UTF-8"));
    CScriptedPrompts prompts;
    prompts.queue(path);
    CModalDriver user;
    bool saved = false;
    // The one box after the import, a report or a refusal, is photographed over the dialog on the
    // 1280 by 720 screen and closed with OK.
    user.answer([&](QWidget *modal) {
        saved = saveScreenshotOfScreen(
            QRect(0, 0, 1280, 720), { harness->dialog.get(), modal }, shot + "_message");
        CModalDriver::click(modal, "OK");
    });
    harness->press(Tab::Drivers, "&Importieren");

    QCOMPARE(user.titles(), QStringList(title));
    QCOMPARE(user.texts(), messages(text, path));
    QCOMPARE(user.unexpected(), QStringList());
    // Both sides are sorted, so only the names shown count, not the tab's order for names beyond
    // ASCII.
    QCOMPARE(sorted(harness->column(Tab::Drivers)), sorted(shown));
    QVERIFY(saved);
    // A second screenshot shows the list after the import.
    QVERIFY(saveScreenshot(*harness->dialog, shot + "_list"));
}

void TestDataDialogDriverListEncodingQuestion::csvImportAsksAboutAListThatReadsBothWays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("english");
    // With the file as %1.
    QTest::addColumn<QString>("question");
    // The buttons of the question: only encodings that read every line are offered.
    QTest::addColumn<QStringList>("offered");
    // The button clicked in the question, "Return" or "Escape" for a key pressed.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");

    const QByteArray bothWays("Fahrer Name\r\nAnna\r\nK\xc4\x92S Racing\r\n");
    const QString asked = QStringLiteral(
        "Die Datei %1 lässt sich in UTF-8 wie in Windows-1252 lesen, mit verschiedenem Text, "
        "zuerst in Zeile 3: in UTF-8 „KĒS Racing“, in Windows-1252 „KÄ’S Racing“. In welcher "
        "Kodierung ist sie gespeichert? Bis Sie wählen, wird nichts importiert.");
    const QString imported = QStringLiteral("Es wurden 2 Fahrer importiert.");
    // Both encodings read every line, so both are offered, Cancel last.
    const QStringList bothOffered { "&UTF-8", "&Windows-1252", "&Abbrechen" };
    // Only Windows-1252 reads every line of these lists, so UTF-8 is not offered.
    const QStringList windows1252Offered { "&Windows-1252", "&Abbrechen" };
    QTest::newRow("de, UTF-8") << bothWays << false << asked << bothOffered << "&UTF-8"
                               << "Import erfolgreich" << imported
                               << shownDrivers + QStringList { "Anna", "KĒS Racing" };
    QTest::newRow("de, Windows-1252")
        << bothWays << false << asked << bothOffered << "&Windows-1252"
        << "Import erfolgreich" << imported << shownDrivers + QStringList { "Anna", "KÄ’S Racing" };
    const QString cancelled
        = QStringLiteral("Der Import wurde abgebrochen. Es wurde nichts importiert.");
    // Cancel stores nothing and shows a report of its own.
    QTest::newRow("de, cancelled") << bothWays << false << asked << bothOffered << "&Abbrechen"
                                   << "Import abgebrochen" << cancelled << shownDrivers;
    // Escape cancels like the Cancel button.
    QTest::newRow("de, Escape") << bothWays << false << asked << bothOffered << "Escape"
                                << "Import abgebrochen" << cancelled << shownDrivers;
    // Return chooses nothing: the user reads both texts before he picks one.
    QTest::newRow("de, Return") << bothWays << false << asked << bothOffered << "Return"
                                << "Import abgebrochen" << cancelled << shownDrivers;
    QTest::newRow("en, Windows-1252")
        << bothWays << true
        << "The file %1 reads in UTF-8 as well as in Windows-1252, with different texts, first "
           "on line 3: in UTF-8 \"KĒS Racing\", in Windows-1252 \"KÄ’S Racing\". In which "
           "encoding was it saved? Nothing is imported until you choose."
        << QStringList { "&UTF-8", "&Windows-1252", "&Cancel" } << "&Windows-1252"
        << "Import successful"
        << "2 drivers imported." << shownDrivers + QStringList { "Anna", "KÄ’S Racing" };

    // A line UTF-8 cannot hold beside one that makes sense in neither encoding, as a dash of
    // Windows-1252 taken for ISO 8859-1 and saved in UTF-8: Windows-1252 alone reads every line
    // and is offered alone, showing what it would store.
    const QByteArray windows1252Alone("Fahrer Name\r\nJ\xfcrgen M\xfcller\r\nAnna\xc2\x96Lena\r\n");
    const QString askedAboutWindows1252 = QStringLiteral(
        "Die Datei %1 lässt sich ganz nur in Windows-1252 lesen, doch Zeile 3 ergibt darin einen "
        "Text, den kaum jemand so schreibt: „AnnaÂ–Lena“. Soll sie so in Windows-1252 importiert "
        "werden? Bis Sie wählen, wird nichts importiert.");
    const QStringList readInWindows1252
        = shownDrivers + QStringList { "Jürgen Müller", "AnnaÂ–Lena" };
    QTest::newRow("de, Windows-1252 alone, Windows-1252")
        << windows1252Alone << false << askedAboutWindows1252 << windows1252Offered
        << "&Windows-1252"
        << "Import erfolgreich" << imported << readInWindows1252;
    // Return cancels here too, though only one encoding is offered.
    QTest::newRow("de, Windows-1252 alone, Return")
        << windows1252Alone << false << askedAboutWindows1252 << windows1252Offered << "Return"
        << "Import abgebrochen" << cancelled << shownDrivers;
    QTest::newRow("en, Windows-1252 alone, Windows-1252")
        << windows1252Alone << true
        << "The file %1 reads whole only in Windows-1252, but there line 3 gives a text hardly "
           "anyone writes: \"AnnaÂ–Lena\". Import it so in Windows-1252? Nothing is imported "
           "until you choose."
        << QStringList { "&Windows-1252", "&Cancel" } << "&Windows-1252"
        << "Import successful"
        << "2 drivers imported." << readInWindows1252;

    // A line in UTF-8 beside one UTF-8 cannot hold, whose bytes Windows-1252 reads sensibly too:
    // Windows-1252 alone reads every line, but only after the user saw that line in both
    // readings.
    const QByteArray utf8BesideWindows1252(
        "Fahrer Name\r\nJ\xfcrgen M\xfcller\r\nK\xc4\x92S Racing\r\n");
    const QString askedAboutAMix = QStringLiteral(
        "Die Datei %1 lässt sich ganz nur in Windows-1252 lesen, doch Zeile %2 ergibt auch in "
        "UTF-8 sinnvollen Text: in UTF-8 „%3“, in Windows-1252 „%4“. Ist diese Zeile in UTF-8 "
        "gespeichert, mischt die Liste zwei Kodierungen; speichern Sie sie dann ganz in einer "
        "davon. Soll die Liste so in Windows-1252 importiert werden? Bis Sie wählen, wird nichts "
        "importiert.");
    // askedAboutAMix fills %2 to %4 with the line and its two readings and keeps %1 for the path.
    QTest::newRow("de, a line that reads both ways beside Windows-1252, cancelled")
        << utf8BesideWindows1252 << false
        << askedAboutAMix.arg("%1", "3", "KĒS Racing", "KÄ’S Racing") << windows1252Offered
        << "&Abbrechen"
        << "Import abgebrochen" << cancelled << shownDrivers;
    QTest::newRow("de, a line that reads both ways beside Windows-1252, Return")
        << utf8BesideWindows1252 << false
        << askedAboutAMix.arg("%1", "3", "KĒS Racing", "KÄ’S Racing") << windows1252Offered
        << "Return"
        << "Import abgebrochen" << cancelled << shownDrivers;
    QTest::newRow("en, a line that reads both ways beside Windows-1252, Windows-1252")
        << utf8BesideWindows1252 << true
        << "The file %1 reads whole only in Windows-1252, but line 3 gives a sensible text in "
           "UTF-8 too: in UTF-8 \"KĒS Racing\", in Windows-1252 \"KÄ’S Racing\". If that line "
           "was saved in UTF-8, the list mixes two encodings; then save it whole in one of them. "
           "Import the list so in Windows-1252? Nothing is imported until you choose."
        << QStringList { "&Windows-1252", "&Cancel" } << "&Windows-1252"
        << "Import successful"
        << "2 drivers imported." << shownDrivers + QStringList { "Jürgen Müller", "KÄ’S Racing" };
    // Club lists in Windows-1252 whose names in capitals read sensibly in UTF-8 too, beside names
    // UTF-8 cannot hold: read as written once Windows-1252 is chosen.
    QTextCodec *windows1252 = QTextCodec::codecForName("Windows-1252");
    const QStringList frenchClub { "PAUL ANDRÉ…", "François L’Hôte" };
    QTest::newRow("de, a French club list in capitals, Windows-1252")
        << windows1252->fromUnicode("Fahrer Name\r\n" + frenchClub.join("\r\n") + "\r\n") << false
        << askedAboutAMix.arg("%1", "2", "PAUL ANDRɅ", "PAUL ANDRÉ…") << windows1252Offered
        << "&Windows-1252"
        << "Import erfolgreich" << imported << shownDrivers + frenchClub;
    const QStringList senegaleseClub { "Demba KASSÉ–NDIAYE", "Mactar BALDÉ–KA", "Aïssatou SÈNE" };
    QTest::newRow("de, a Senegalese club list, Windows-1252")
        << windows1252->fromUnicode("Fahrer Name\r\n" + senegaleseClub.join("\r\n") + "\r\n")
        << false << askedAboutAMix.arg("%1", "2", "Demba KASSɖNDIAYE", "Demba KASSÉ–NDIAYE")
        << windows1252Offered << "&Windows-1252"
        << "Import erfolgreich"
        << "Es wurden 3 Fahrer importiert." << shownDrivers + senegaleseClub;
}

// A list whose reading is in doubt is read in the encoding the user chooses, among those that
// read every line, once he saw its first line in doubt as each would store it; nothing is stored
// before.
void TestDataDialogDriverListEncodingQuestion::csvImportAsksAboutAListThatReadsBothWays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, english);
    QFETCH(QString, question);
    QFETCH(QStringList, offered);
    QFETCH(QString, choice);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, shown);

    const QString path = scope->filePath("drivers.csv");
    QVERIFY(listWritten(path, bytes));
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(QSize(1280, 720));
    // Registered for every row, since each list in this test logs that its reading is in doubt
    // before asking.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression("reads as UTF-8 and as Windows-1252|reads whole only as Windows-1252"));
    CScriptedPrompts prompts;
    prompts.queue(path);
    CModalDriver user;
    QStringList storedWhenAsked;
    QStringList buttons;
    bool saved = false;
    // The first modal is the question: the drivers stored while it is open are read, its buttons
    // listed in child order, a screenshot taken, and then the row's choice is made.
    user.answer([&](QWidget *modal) {
        // Read while the question is open, so the check below proves nothing was stored before the
        // user chose.
        for (const CDriver &driver : CDriverList().getAllDrivers())
            storedWhenAsked << driver.getName();
        for (const QAbstractButton *button : modal->findChildren<QAbstractButton *>())
            buttons << button->text();
        saved = saveScreenshotOfScreen(QRect(0, 0, 1280, 720), { harness->dialog.get(), modal },
            QStringLiteral("data_import_two_readings_%1")
                .arg(QTest::currentDataTag())
                .replace(QRegularExpression("\\W+"), "_"));
        // Return is sent as a key so that the question's default, if any, is what answers.
        if (choice == "Return")
            QTest::keyClick(modal, Qt::Key_Return);
        // A box without that button, as for a list read without a question, is closed.
        else if (choice == "Escape" || !CModalDriver::click(modal, choice))
            CModalDriver::closeAsEscape(modal);
    });
    // Closes the report box that follows the question.
    user.clickButton("OK");
    harness->press(Tab::Drivers, "&Importieren");

    // Two boxes in order: the question, then the report of the import or of its cancelling.
    QCOMPARE(user.titles(),
        (QStringList { english ? "Encoding of the list" : "Kodierung der Liste", title }));
    // The question's text with the path as the user sees it, then the report's.
    QCOMPARE(user.texts(),
        QStringList(question.arg(QDir::toNativeSeparators(path))) + messages(text, path));
    QCOMPARE(user.unexpected(), QStringList());
    QCOMPARE(storedWhenAsked, shownDrivers);
    QCOMPARE(buttons, offered);
    QCOMPARE(sorted(harness->column(Tab::Drivers)), sorted(shown));
    QVERIFY(saved);
}

void TestDataDialogDrivers::csvListComesBackOnAnotherPc_data()
{
    addListsToMove();
}

void TestDataDialogDrivers::csvListComesBackOnAnotherPc()
{
    QFETCH(QStringList, names);
    // Adds a driver for each name and no cars before the list is moved.
    QVERIFY(DatabaseSeed::addDriversAndCars(names, {}));
    moveCsvListToAnotherPc(
        Tab::Drivers, *freshDatabase, scope, harness, "Es wurden %1 Fahrer importiert.");
}

void TestDataDialogDrivers::qrCodeSheets_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QStringList>("printed");

    const QString list = "QR Code Liste für alle Fahrer erstellen ...";
    // Row 3 is the second "Max"; one driver gets the single caption and a file named after the
    // driver.
    QTest::newRow("one driver") << QList<int> { 3 } << "QR &Code" << "QR Code für Fahrer erstellen ..."
                                << "Max.pdf" << QStringList("Max");
    // Rows 1 and 2 are "Anna" and the first "Max"; several drivers get the list caption and
    // "QrCodeDriverList.pdf".
    QTest::newRow("two drivers") << QList<int> { 1, 2 } << "menu:QR &Code" << list
                                 << "QrCodeDriverList.pdf" << QStringList({ "Anna", "Max" });
    // The default driver "---" stands for nobody and gets no code.
    QTest::newRow("all drivers") << QList<int>() << "&QR Code Liste" << list
                                 << "QrCodeDriverList.pdf" << QStringList(shownDrivers.mid(1));
    // With "---" and "Anna" selected, two rows give the list caption and name, yet only "Anna"
    // gets a code.
    QTest::newRow("the default driver chosen too")
        << QList<int> { 0, 1 } << "QR &Code" << list << "QrCodeDriverList.pdf"
        << QStringList("Anna");
}

void TestDataDialogDrivers::qrCodeSheets()
{
    QFETCH(QList<int>, rows);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, proposed);
    QFETCH(QStringList, printed);

    // An empty list of rows selects nothing, which "&QR Code Liste" does not need.
    harness->clickRows(Tab::Drivers, rows);
    const QString path = scope->filePath("drivers.pdf");
    const CDataDialogHarness::Outcome outcome = harness->pressWithFile(Tab::Drivers, control, path);

    QCOMPARE(outcome.requests.size(), 1);
    QCOMPARE(outcome.requests.first().caption, caption);
    QCOMPARE(outcome.requests.first().dir, CScriptedPrompts::proposed(proposed));
    QCOMPARE(sheetNames(harness->dialog->findChild<CQrCodeGenerator *>()->sheet()), printed);
    QVERIFY(outcome.titles.isEmpty());
    // Each row writes a PDF, which starts with "%PDF".
    QCOMPARE(fileStart(path, 4), QByteArray("%PDF"));
}

TEMPOVIK_TEST(TestDataDialogDrivers)
TEMPOVIK_TEST(TestDataDialogDriverListEncodings)
TEMPOVIK_TEST(TestDataDialogDriverListEncodingQuestion)
#include "tst_datadialoglists.moc"
