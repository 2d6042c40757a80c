/*
 * Qt Test suites for the data-management dialog, in three test classes. The frame and raceway
 * classes seed a database once in initTestCase from a lambda that stores raceways, cars and
 * drivers. Before each test, init copies that seed into a fresh CTestScope and creates a
 * CDataDialogHarness. cleanup releases the harness before the scope. The tests drive the dialog
 * through the harness: they press buttons, click rows, and open it modally with runModal and a
 * callback. Prompts are scripted with CModalDriver, and the tests check column texts, count
 * labels, raceTrackChanged emissions and reloaded settings. The delegate class tests the meter and
 * used-mark delegates on their own, without a dialog.
 */
#include "CCarList.h"
#include "CDriverList.h"
#include "CFakeParallelPort.h"
#include "CModalDriver.h"
#include "CRacewayIo.h"
#include "CRacewayList.h"
#include "CScriptedPrompts.h"
#include "CTestScope.h"
#include "DataDialogDelegates.h"
#include "DataDialogHarness.h"
#include "EnglishTexts.h"
#include "ModalRun.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

using namespace ButtonText;

// Builds a raceway with the given lane count and name and stores it. A failing QVERIFY fails the
// test but returns only from this helper, so the seeding lambda goes on storing the rest.
void storeRaceway(CRacewayList &raceways, const QString &name, int lanes)
{
    CRaceway raceway(lanes);
    raceway.setName(name);
    QVERIFY(raceways.storeRaceway(raceway));
}

// Returns an unstored car with the given name and guest flag, ready for CCarList::addCar.
CCar car(const QString &name, bool guest = false)
{
    CCar stored;
    stored.setName(name);
    stored.setGuest(guest);
    return stored;
}

CDriver driver(const QString &name)
{
    CDriver stored;
    stored.setName(name);
    return stored;
}

// Loads a new CProgramSettings from storage, so the result shows what was persisted, not what the
// dialog holds in harness->settings.
bool storedGuestCarsVisible()
{
    CProgramSettings stored;
    stored.load();
    return stored.getGuestCarsVisible();
}

} // namespace

class TestDataDialogFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsAndCounts();
    void guestCarsBox_data();
    void guestCarsBox();
    void opensWideEnoughForTheCarColumns();
    void speaksEnglish();

private:
    // Created once per class in initTestCase and copied into every test's scope.
    std::unique_ptr<CSeededDatabase> database;
    // Replaced in every init and released in cleanup after the harness, which is created after the
    // scope is filled.
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CDataDialogHarness> harness;
};

void TestDataDialogFrame::initTestCase()
{
    // Seeds two raceways (4 and 2 lanes), one ordinary car, one guest car and two drivers.
    // listsAndCounts relies on exactly these.
    database = std::make_unique<CSeededDatabase>([] {
        CRacewayList raceways;
        storeRaceway(raceways, "Bergstrecke", 4);
        storeRaceway(raceways, "Carrera Oval", 2);
        CCarList cars;
        cars.addCar(car("Porsche 917k #24"));
        cars.addCar(car("BMW M1 Procar", true));
        CDriverList drivers;
        drivers.addDriver(driver("Anna"));
        drivers.addDriver(driver("Bernd"));
    });
}

void TestDataDialogFrame::init()
{
    scope = std::make_unique<CTestScope>();
    // If the copy fails, init fails, and the test function does not run on a half-filled scope.
    QVERIFY(database->copyInto(*scope));
    harness = std::make_unique<CDataDialogHarness>();
}

void TestDataDialogFrame::cleanup()
{
    // The harness goes first, so the dialog is gone before the scope it was built in is released.
    harness.reset();
    scope.reset();
}

void TestDataDialogFrame::listsAndCounts()
{
    // Frame tests build the harness themselves, because some of them must hide the dialog before
    // opening it modally.
    harness->build();
    QCOMPARE(harness->dialog->windowTitle(), QString("Daten verwalten"));
    QTabWidget *tabs = harness->tabs();
    QStringList titles;
    for (int tab = 0; tab < tabs->count(); ++tab)
        titles << tabs->tabText(tab);
    QCOMPARE(titles, QStringList({ "Rennstrecken", "Fahrzeuge", "Fahrer" }));

    const QStringList pictures { "data_raceways", "data_cars", "data_drivers" };
    // Each tab is made current before its screenshot, so every picture shows a different page.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QVERIFY(saveScreenshot(*harness->dialog, pictures[tab]));
    }
    // Three raceways: the two seeded ones plus DEFAULT. Column 0 marks the one in use with "x",
    // which here is DEFAULT.
    QCOMPARE(harness->countText(CDataDialogHarness::Raceways), QString("Vorhandene Strecken: 3"));
    QCOMPARE(harness->column(CDataDialogHarness::Raceways),
        QStringList({ "Bergstrecke", "Carrera Oval", "DEFAULT" }));
    QCOMPARE(harness->column(CDataDialogHarness::Raceways, 0), QStringList({ "", "", "x" }));
    // Only 2 cars are listed, Default and the Porsche, because the seeded guest BMW stays hidden
    // while guest cars are not shown.
    QCOMPARE(harness->countText(CDataDialogHarness::Cars), QString("Vorhandene Fahrzeuge: 2"));
    QCOMPARE(harness->column(CDataDialogHarness::Cars),
        QStringList({ "Default", "Porsche 917k #24" }));
    // Column 0 is hidden on the car and driver pages, unlike the raceway page, where it carries
    // the in-use mark.
    QVERIFY(harness->view(CDataDialogHarness::Cars)->isColumnHidden(0));
    // Three drivers: the "---" entry plus the two seeded ones.
    QCOMPARE(harness->countText(CDataDialogHarness::Drivers), QString("Vorhandene Fahrer: 3"));
    QCOMPARE(harness->column(CDataDialogHarness::Drivers),
        QStringList({ "---", "Anna", "Bernd" }));
    QVERIFY(harness->view(CDataDialogHarness::Drivers)->isColumnHidden(0));
}

void TestDataDialogFrame::guestCarsBox_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<int>("result");
    // closeWith is the button that closes the modal dialog. result is what showDialog is expected
    // to return: 1 for OK, 0 for Cancel.
    QTest::newRow("OK stores the box and every setting") << ok << 1;
    QTest::newRow("Cancel stores nothing") << cancel << 0;
}

void TestDataDialogFrame::guestCarsBox()
{
    QFETCH(QString, closeWith);
    QFETCH(int, result);

    harness->build();
    harness->dialog->hide();
    QStringList counts;
    // The first lambda opens the dialog modally. The second runs while it is up, and then the
    // dialog is closed with closeWith. Ticking the guest box raises the car count from 2 to 3,
    // because the guest BMW appears.
    QCOMPARE(runModal([&] { return harness->dialog->showDialog(); },
                 [&](QWidget *) {
                     counts << harness->countText(CDataDialogHarness::Cars);
                     harness->page(CDataDialogHarness::Cars)->findChild<QCheckBox *>()->click();
                     counts << harness->countText(CDataDialogHarness::Cars);
                     // OK saves the whole settings object the dialog shares.
                     harness->settings.setClientsMuted(false);
                 },
                 closeWith),
        result);
    QCOMPARE(counts, QStringList({ "Vorhandene Fahrzeuge: 2", "Vorhandene Fahrzeuge: 3" }));
    // After OK the ticked box is persisted. After Cancel the stored value stays unset.
    QCOMPARE(storedGuestCarsVisible(), result == 1);
    CProgramSettings stored;
    stored.load();
    // After Cancel the stored clientsMuted still reads true, so the change made inside the
    // callback reaches storage only through OK.
    QCOMPARE(stored.getClientsMuted(), result != 1);

    // Starts opposite to the stored value, so the comparison below can pass only if the callback
    // really read the box.
    bool boxShown = !storedGuestCarsVisible();
    QCOMPARE(runModal([&] { return harness->dialog->showDialog(); },
                 [&](QWidget *) {
                     boxShown = harness->page(CDataDialogHarness::Cars)
                                    ->findChild<QCheckBox *>()
                                    ->isChecked();
                 },
                 cancel),
        0);
    QCOMPARE(boxShown, storedGuestCarsVisible());
    // On reopening, the list follows the stored box: 3 cars after OK, 2 after Cancel.
    QCOMPARE(harness->countText(CDataDialogHarness::Cars),
        result == 1 ? QString("Vorhandene Fahrzeuge: 3") : QString("Vorhandene Fahrzeuge: 2"));
}

void TestDataDialogFrame::opensWideEnoughForTheCarColumns()
{
    harness->build();
    harness->dialog->hide();
    QCOMPARE(runModal([&] { return harness->dialog->showDialog(); },
                 [&](QWidget *modal) {
                     harness->tabs()->setCurrentIndex(CDataDialogHarness::Cars);
                     QVERIFY(saveScreenshot(*modal, "data_cars_opened"));
                     const QTreeView *view = harness->view(CDataDialogHarness::Cars);
                     // The tree view's columns all fit when the header's total length is no wider
                     // than the viewport.
                     const bool allShown = view->header()->length() <= view->viewport()->width();
                     // The window's frame stands beside it on the screen.
                     const int frame = modal->style()->pixelMetric(QStyle::PM_TitleBarHeight);
                     // Adding the title bar height allows for the window frame. A dialog that
                     // together with it spans the available screen width could not have opened any
                     // wider.
                     const bool screenWide = modal->width() + frame
                         >= modal->screen()->availableGeometry().width();
                     // Either the car columns fit, or the dialog already takes the full screen
                     // width.
                     QVERIFY(allShown || screenWide);
                 },
                 cancel),
        0);
}

void TestDataDialogFrame::speaksEnglish()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // The harness is built only after the English texts are loaded, so the dialog picks them up.
    // Button texts keep their & accelerators.
    harness->build();
    QCOMPARE(harness->dialog->windowTitle(), QString("Manage data"));
    QCOMPARE(harness->tabs()->tabText(CDataDialogHarness::Drivers), QString("Drivers"));
    QCOMPARE(harness->countText(CDataDialogHarness::Raceways), QString("Available raceways: 3"));
    QVERIFY(harness->button(CDataDialogHarness::Raceways, "&Use"));
    QVERIFY(harness->button(CDataDialogHarness::Cars, "&QR code list"));
}

TEMPOVIK_TEST(TestDataDialogFrame)

class TestDataDialogRaceways : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actions_data();
    void actions();
    void deletingTheOnlyRacewayLeavesADefaultInUse();
    void wizardSetsUpRaceways();
    void importAndExport_data();
    void importAndExport();

private:
    std::unique_ptr<CSeededDatabase> database;
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CDataDialogHarness> harness;
};

void TestDataDialogRaceways::initTestCase()
{
    database = std::make_unique<CSeededDatabase>([] {
        CRacewayList raceways;
        storeRaceway(raceways, "Bergstrecke", 4);
        storeRaceway(raceways, "Carrera Oval", 2);
    });
}

void TestDataDialogRaceways::init()
{
    scope = std::make_unique<CTestScope>();
    QVERIFY(database->copyInto(*scope));
    harness = std::make_unique<CDataDialogHarness>();
    // Unlike the frame tests, every raceway test starts with a built dialog.
    harness->build();
}

void TestDataDialogRaceways::cleanup()
{
    harness.reset();
    scope.reset();
}

void TestDataDialogRaceways::actions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("setupResult");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("marks");

    // Seeded order with DEFAULT in use. Rows whose action leaves the list alone expect these two
    // lists back.
    const QStringList seeded { "Bergstrecke", "Carrera Oval", "DEFAULT" };
    const QStringList defaultInUse { "", "", "x" };
    // action is a button text with its accelerator, "menu:" plus a context-menu entry, or "double
    // click". row -1 selects nothing. setupResult is returned by the set-up callback. answer is
    // the button for the delete question. signalCount counts raceTrackChanged emissions.
    QTest::newRow("new") << "&Neu" << -1 << 1 << "" << 0
                         << QStringList({ "Bergstrecke", "Carrera Oval", "DEFAULT", "Neu 4" })
                         << QStringList({ "", "", "x", "" });
    QTest::newRow("new, set-up cancelled") << "&Neu" << -1 << 0 << "" << 0 << seeded << defaultInUse;
    QTest::newRow("edit") << "&Bearbeiten" << 1 << 1 << "" << 1
                          << QStringList({ "Bergstrecke", "Carrera Ring", "DEFAULT" })
                          << defaultInUse;
    QTest::newRow("edit from the menu") << "menu:Bearbeiten" << 1 << 1 << "" << 1
                                        << QStringList({ "Bergstrecke", "Carrera Ring", "DEFAULT" })
                                        << defaultInUse;
    QTest::newRow("edit, set-up cancelled")
        << "&Bearbeiten" << 1 << 0 << "" << 0 << seeded << defaultInUse;
    // Deleting row 0 after "yes" drops Bergstrecke and emits once. DEFAULT keeps its mark.
    QTest::newRow("delete, yes") << "&Löschen" << 0 << 0 << yes << 1
                                 << QStringList({ "Carrera Oval", "DEFAULT" })
                                 << QStringList({ "", "x" });
    QTest::newRow("delete from the menu, no")
        << "menu:Löschen" << 0 << 0 << no << 0 << seeded << defaultInUse;
    QTest::newRow("use") << "Ben&utzen" << 0 << 0 << "" << 1 << seeded
                         << QStringList({ "x", "", "" });
    // Using the raceway already in use still emits the signal once.
    QTest::newRow("use the one in use") << "menu:Benutzen" << 2 << 0 << "" << 1 << seeded << defaultInUse;
    QTest::newRow("double click uses") << "double click" << 1 << 0 << "" << 1 << seeded
                                       << QStringList({ "", "x", "" });
    // With no row selected, Edit never reaches the set-up callback, even though it would return 1.
    QTest::newRow("edit without a row") << "&Bearbeiten" << -1 << 1 << "" << 0 << seeded << defaultInUse;
    QTest::newRow("delete without a row") << "&Löschen" << -1 << 0 << "" << 0 << seeded << defaultInUse;
    QTest::newRow("use without a row") << "Ben&utzen" << -1 << 0 << "" << 0 << seeded << defaultInUse;
}

void TestDataDialogRaceways::actions()
{
    QFETCH(QString, action);
    QFETCH(int, row);
    QFETCH(int, setupResult);
    QFETCH(QString, answer);
    QFETCH(int, signalCount);
    QFETCH(QStringList, names);
    QFETCH(QStringList, marks);

    QStringList handed;
    // Replaces the dialog's raceway set-up step. It records what was handed over (the name on
    // edit, "new" otherwise). When setupResult is 1, it renames an edited raceway to "Carrera
    // Ring" or turns a new one into the 4-lane "Neu 4".
    harness->dialog->setRacewaySetup([&](CRaceway *raceway, bool edit) {
        handed << (edit ? raceway->getName() : QStringLiteral("new"));
        if (setupResult == 1 && edit)
            raceway->setName("Carrera Ring");
        if (setupResult == 1 && !edit) {
            *raceway = CRaceway(4);
            raceway->setName("Neu 4");
        }
        return setupResult;
    });
    QSignalSpy changes(harness->dialog.get(), &CTempovikDataDialog::raceTrackChanged);
    CModalDriver user;
    bool buttonsAsAsked = false;
    // A reply is queued only for rows that expect the delete question. answerQuestion sets
    // buttonsAsAsked, which is checked below.
    if (!answer.isEmpty())
        user.answer(answerQuestion(answer, &buttonsAsAsked));

    using Tab = CDataDialogHarness;
    if (action == "double click") {
        harness->doubleClickRow(Tab::Raceways, row);
    } else {
        // Selects the row first. A negative row leaves the selection empty, which the "without a
        // row" cases need.
        if (row >= 0)
            harness->clickRows(Tab::Raceways, { row });
        harness->press(Tab::Raceways, action);
    }

    QCOMPARE(changes.count(), signalCount);
    QCOMPARE(harness->column(Tab::Raceways), names);
    QCOMPARE(harness->column(Tab::Raceways, 0), marks);
    // The count label follows the list length, for example "Vorhandene Strecken: 2" after a
    // delete.
    QCOMPARE(harness->countText(Tab::Raceways), QString("Vorhandene Strecken: %1").arg(names.size()));
    // Every queued reply was used, and no prompt appeared that was not scripted.
    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    if (!answer.isEmpty()) {
        QCOMPARE(user.titles(), QStringList("Rennstrecke löschen"));
        QCOMPARE(user.texts(),
            QStringList("Sind Sie sicher, dass Sie die Rennstrecke Bergstrecke löschen möchten?"));
        QVERIFY(buttonsAsAsked);
    }
    // Only New, and Edit with a row, reach the set-up callback. Editing row 1 hands over "Carrera
    // Oval".
    if (action.contains("Neu") || (action.contains("Bearbeiten") && row >= 0))
        QCOMPARE(handed, QStringList(action.contains("Neu") ? "new" : "Carrera Oval"));
    else
        QVERIFY(handed.isEmpty());
}

void TestDataDialogRaceways::deletingTheOnlyRacewayLeavesADefaultInUse()
{
    // The harness is dropped before the stored list changes, and rebuilt afterwards, so the new
    // dialog reads the emptied list.
    harness.reset();
    {
        CRacewayList raceways;
        raceways.deleteAllRaceways();
        // Even after deleting all raceways, one raceway remains stored.
        QCOMPARE(CRacewayList::getRacewayCount(), 1);
    }
    harness = std::make_unique<CDataDialogHarness>();
    harness->build();
    QSignalSpy changes(harness->dialog.get(), &CTempovikDataDialog::raceTrackChanged);
    CModalDriver user;
    // The "yes" reply is queued before Delete is pressed, so it answers the confirmation question.
    user.clickButton(yes);
    harness->clickRows(CDataDialogHarness::Raceways, { 0 });
    harness->press(CDataDialogHarness::Raceways, "&Löschen");

    // Deleting the last row still leaves one row, marked in use, and emits the signal once.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(harness->column(CDataDialogHarness::Raceways).size(), 1);
    QCOMPARE(harness->column(CDataDialogHarness::Raceways, 0), QStringList("x"));
}

void TestDataDialogRaceways::wizardSetsUpRaceways()
{
    using Tab = CDataDialogHarness;
    // Lives for the whole test, through both wizard runs and the check of the stored raceway.
    CFakeParallelPort port;
    QSignalSpy changes(harness->dialog.get(), &CTempovikDataDialog::raceTrackChanged);
    QStringList shownNames;
    CModalDriver user;
    // Names the raceway as the user would, then goes on to the end with the defaults, which
    // capture no lap sensor: the wizard asks, and the user finishes all the same.
    const auto nameAndFinish = [&shownNames, &user](const QString &name) {
        return [&shownNames, &user, name](QWidget *wizard) {
            auto *nameField = wizard->findChild<QLineEdit *>("racewayName");
            shownNames << nameField->text();
            nameField->setText(name);
            // Queued before paging, so it answers the question about lanes without a lap sensor.
            user.clickButton("&Trotzdem fertigstellen");
            // Clicks "Weiter >" until "&Fertigstellen" can be clicked. The bound of 20 pages ends
            // the loop if finishing never becomes possible.
            for (int page = 0; page < 20 && !CModalDriver::click(wizard, "&Fertigstellen"); ++page)
                CModalDriver::click(wizard, "Weiter >");
        };
    };
    user.answer(nameAndFinish("Wizardbahn"));
    harness->press(Tab::Raceways, "&Neu");
    QCOMPARE(harness->column(Tab::Raceways),
        QStringList({ "Bergstrecke", "Carrera Oval", "DEFAULT", "Wizardbahn" }));

    user.answer(nameAndFinish("Wizardbahn 2"));
    harness->clickRows(Tab::Raceways, { 3 });
    harness->press(Tab::Raceways, "&Bearbeiten");
    QCOMPARE(harness->column(Tab::Raceways),
        QStringList({ "Bergstrecke", "Carrera Oval", "DEFAULT", "Wizardbahn 2" }));
    // A new raceway opens the wizard with an empty name. Editing shows the name given by the first
    // run.
    QCOMPARE(shownNames, QStringList({ "", "Wizardbahn" }));
    const QString asked = QStringLiteral("Spuren ohne Rundensensor");
    // Each wizard run shows the wizard and then the lap-sensor question, so the titles repeat
    // twice.
    QCOMPARE(user.titles(),
        QStringList({ "Rennstrecken Wizard", asked, "Rennstrecken Wizard", asked }));
    QVERIFY(user.unexpected().isEmpty());
    // Only the edit emits raceTrackChanged. Creating a raceway does not, as in the "new" row of
    // actions.
    QCOMPARE(changes.count(), 1);

    // The raceway holds what the wizard made: a parallel port with two lanes.
    CRacewayList raceways;
    // Row 3 is the wizard's raceway, sorted after DEFAULT.
    const CRaceway stored = raceways.getRacewayOfRow(3);
    QCOMPARE(stored.getNumberOfTracks(), 2);
    const std::unique_ptr<CRacewayIo> io(stored.createRacewayIo());
    QCOMPARE(io->getType(), int(CRacewayIo::ParallelPortType));
}

void TestDataDialogRaceways::importAndExport_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("written");

    // Shared by every row rejected for its format: an upper-case suffix, or JSON without a raceway
    // list.
    const QString unknown = "Die ausgewählte Datei entspricht keinem bekannten Format. ";
    // list.json holds the 3 seeded raceways. Importing it adds them again, giving 6 rows.
    QTest::newRow("import .json") << true << "list.json" << "Import erfolgreich"
                                  << "Es wurden 3 Rennstrecken importiert." << 6 << "";
    // Only "Gut" is imported, so 4 rows. Entry 2 is refused over its Scale value.
    QTest::newRow("import a list with a raceway refused")
        << true << "refused.json"
        << "Import erfolgreich"
        << "Es wurde 1 Rennstrecke importiert. Der Eintrag 2 (Schlüssel „Scale“) wurde nicht "
           "importiert: seine Werte passen nicht."
        << 4 << "";
    // .arg("%1", …) fills %2 and %3 with the 1 GiB file size and the 16 MiB limit, and puts %1
    // back for the path, which is filled in importAndExport.
    QTest::newRow("import a list larger than any list")
        << true << "huge.json"
        << "Liste zu groß"
        << QString("Die Datei %1 ist %2 groß, eine Liste höchstens %3. Sie wurde nicht importiert.")
               .arg("%1", QLocale().formattedDataSize(qint64(1024) * 1024 * 1024),
                   QLocale().formattedDataSize(16 * 1024 * 1024))
        << 3 << "";
    QTest::newRow("import .JSON") << true << "list.JSON" << "Inkompatibles Dateiformat" << unknown
                                  << 3 << "";
    QTest::newRow("import of no list") << true << "garbage.json" << "Inkompatibles Dateiformat"
                                       << unknown << 3 << "";
    // An empty file name means the file prompt was cancelled: no message and no change.
    QTest::newRow("import cancelled") << true << "" << "" << "" << 3 << "";
    QTest::newRow("export .json") << false << "out.json" << "" << "" << 3 << "out.json";
    // An export path without a suffix gets ".json" appended.
    QTest::newRow("export without suffix") << false << "out" << "" << "" << 3 << "out.json";
    QTest::newRow("export .JSON") << false << "out.JSON" << "Inkompatibles Dateiformat" << unknown
                                  << 3 << "";
    // "blocker" is a plain file, so no file can be created under it, and opening fails with
    // ENOTDIR.
    QTest::newRow("export into a file as folder")
        << false << "blocker/out.json" << "Datei nicht geschrieben"
        << QString("Die Datei %1 konnte nicht geschrieben werden: %2.")
               .arg("%1", qt_error_string(ENOTDIR))
        << 3 << "";
}

void TestDataDialogRaceways::importAndExport()
{
    QFETCH(bool, import);
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, rows);
    QFETCH(QString, written);

    {
        CRacewayList raceways;
        // Every row rebuilds list.json from the current stored list, so it always holds 3
        // raceways.
        QVERIFY(raceways.exportRacewayListJson(scope->filePath("list.json")));
    }
    QVERIFY(QFile::copy(scope->filePath("list.json"), scope->filePath("list.JSON")));
    // Both files get valid JSON that carries a car list and no raceway list. garbage.json is
    // imported as such; blocker only has to exist as a file.
    for (const char *name : { "garbage.json", "blocker" }) {
        QFile file(scope->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ \"carList\": [] }");
    }
    // A raceway of scale 1:101 after a good one, and a list with 1 GiB of nothing behind it.
    QFile refused(scope->filePath("refused.json"));
    QVERIFY(refused.open(QIODevice::WriteOnly)
        && refused.write(R"({"racewayList": [{"Name": "Gut", "Tracks": [{}]},
                                            {"Name": "Riesig", "Scale": 101, "Tracks": [{}]}]})")
            > 0);
    refused.close();
    QFile huge(scope->filePath("huge.json"));
    // Resizing after a single "{" makes a 1 GiB file whose start still looks like JSON.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.write("{") > 0
        && huge.resize(qint64(1024) * 1024 * 1024));
    huge.close();
    // The size warning is expected in this row, so it is declared ahead of time.
    if (fileName == "huge.json")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more than any list"));

    // A null path makes the scripted file prompt report a cancel.
    const QString path = fileName.isEmpty() ? QString() : scope->filePath(fileName);
    if (fileName.startsWith("blocker/"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("exportRacewayListJson: cannot open"));
    QSignalSpy changes(harness->dialog.get(), &CTempovikDataDialog::raceTrackChanged);
    const CDataDialogHarness::Outcome outcome = harness->pressWithFile(
        CDataDialogHarness::Raceways, import ? "&Importieren" : "&Exportieren", path);

    QCOMPARE(outcome.titles, title.isEmpty() ? QStringList() : QStringList(title));
    QCOMPARE(outcome.texts,
        text.isEmpty() ? QStringList()
                       : QStringList(text.contains("%1") ? text.arg(QDir::toNativeSeparators(path))
                                                         : text));
    QCOMPARE(harness->column(CDataDialogHarness::Raceways).size(), rows);
    // Neither importing nor exporting emits raceTrackChanged.
    QCOMPARE(changes.count(), 0);
    // value(0) yields a default Request if no file prompt was asked.
    const CScriptedPrompts::Request asked = outcome.requests.value(0);
    if (import) {
        QCOMPARE(asked.caption, QString("Datei mit Rennstreckenliste für Import wählen"));
        QCOMPARE(asked.filter, QString("Json-Datei (*.json)"));
        return;
    }
    QCOMPARE(asked.caption, QString("Rennstreckenliste exportieren nach ..."));
    QCOMPARE(asked.dir, CScriptedPrompts::proposed("racewaysList.json"));
    // Only files starting with "out" count, so the inputs created above are ignored.
    QStringList outputs = QDir(scope->path()).entryList({ "out*" }, QDir::Files);
    QCOMPARE(outputs, written.isEmpty() ? QStringList() : QStringList(written));
    if (!written.isEmpty()) {
        QFile file(scope->filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The written file carries all 3 stored raceways under "racewayList".
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value("racewayList").toArray().size(),
            3);
    }
}

TEMPOVIK_TEST(TestDataDialogRaceways)

class TestDataDialogDelegates : public QObject
{
    Q_OBJECT

private slots:
    void meterDelegate_data();
    void meterDelegate();
    void usedMarkPaintsTheIconOnlyForLowerCaseX();
};

void TestDataDialogDelegates::meterDelegate_data()
{
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");

    // 250 centimetres shows as metres with two decimals, using the locale's separator: "2,50" in
    // German.
    QTest::newRow("German") << 250 << QLocale(QLocale::German) << "2,50";
    QTest::newRow("English") << 250 << QLocale(QLocale::English) << "2.50";
    QTest::newRow("zero") << 0 << QLocale(QLocale::German) << "0,00";
}

void TestDataDialogDelegates::meterDelegate()
{
    QFETCH(int, centimetres);
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);

    const CMeterDelegate delegate;
    QCOMPARE(delegate.displayText(centimetres, locale), shown);
}

void TestDataDialogDelegates::usedMarkPaintsTheIconOnlyForLowerCaseX()
{
    QStandardItemModel model;
    for (const char *mark : { "x", "X", "" })
        model.appendRow(new QStandardItem(QString::fromLatin1(mark)));
    // Renders one model row with the given delegate onto a white 40×24 image, so different
    // delegates can be compared pixel for pixel.
    const auto picture = [&model](const QStyledItemDelegate &delegate, int row) {
        QImage image(40, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled;
        delegate.paint(&painter, option, model.index(row, 0));
        return image;
    };
    const racewayUsedDisplayDelegate used;
    const QStyledItemDelegate plain;
    // The plain delegate on the empty row paints nothing but the white background.
    const QImage blank = picture(plain, 2);

    // Lowercase "x" paints something, and differs from the plain text "x", so the icon is drawn
    // instead of the letter.
    QVERIFY(picture(used, 0) != blank);
    QVERIFY(picture(used, 0) != picture(plain, 0));
    // Uppercase "X" is painted exactly as the plain delegate paints it: text, not blank.
    QCOMPARE(picture(used, 1), picture(plain, 1));
    QVERIFY(picture(used, 1) != blank);
    // An empty mark leaves the image blank.
    QCOMPARE(picture(used, 2), blank);
}

TEMPOVIK_TEST(TestDataDialogDelegates)
#include "tst_datadialog.moc"
