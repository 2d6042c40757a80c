/*
 * Tests one participant row and the race participants window built from eight such rows, on seeded
 * drivers and cars. Each test class seeds its database once in initTestCase, restores that copy
 * before every test and keeps a CTestScope alive until cleanup. Rows are filled from the query
 * models of CDriverList and CCarList, and their combo boxes are reached by object name. The window
 * is driven through CModalDriver, whose queued answers must be in place before execForLanes
 * blocks. After each run the chosen ids are read back, as names, through choices.
 */
#include "CCarList.h"
#include "CDriverList.h"
#include "CModalDriver.h"
#include "CParticipantWidget.h"
#include "CProgramSettings.h"
#include "CQrCodeReaderDialog.h"
#include "CRaceSettings.h"
#include "CScriptedCameras.h"
#include "CTempovikRaceMembersDialog.h"
#include "CTestScope.h"
#include "DatabaseSeed.h"
#include "EditorAnswers.h"
#include "EnglishTexts.h"
#include "RecordFixtures.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "ToolTips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The same name is registered with the scripted cameras and set as the QR camera in the settings;
// the reader finds its frames only when both match.
const QString camera = QStringLiteral("Test Camera");

// The item texts in list order, so that placeholder entries and namesakes are compared too.
QStringList entriesOf(const QComboBox *box)
{
    QStringList entries;
    for (int entry = 0; entry < box->count(); ++entry)
        entries << box->itemText(entry);
    return entries;
}

// Rows are searched by object name, so a renamed box breaks every test that reads one.
QComboBox *driverBoxOf(const QWidget *row)
{
    return row->findChild<QComboBox *>(QStringLiteral("driverBox"));
}

QComboBox *carBoxOf(const QWidget *row)
{
    return row->findChild<QComboBox *>(QStringLiteral("carBox"));
}

// An id that no stored driver or car has: one stored once and deleted since.
constexpr int deletedId = 9999;

// The stored one of that name, or one deleted since.
CCar storedCarNamed(const QString &name)
{
    // A name with no stored car gives a car carrying deletedId, so the settings point to a record
    // the dialog cannot find.
    CCarList cars;
    const int row = cars.getCarNameIndex(name);
    return row < 0 ? storedCar(deletedId, name) : cars.getCarByRow(row);
}

CDriver storedDriverNamed(const QString &name)
{
    CDriverList drivers;
    const int row = drivers.getDriverNameIndex(name);
    return row < 0 ? storedDriver(deletedId, name) : drivers.getDriver(row);
}

} // namespace

// One row of a participant list on the stored drivers and cars.
class TestParticipantWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newRowShowsBoxesAndRemoveButton();
    void boxesListTheModels_data();
    void boxesListTheModels();
    void selectionByName_data();
    void selectionByName();
    void everyStoredCarIsListed();
    void qrCodeSelects_data();
    void qrCodeSelects();
    void qrButtonWithoutReaderDoesNothing();
    void removeSendsTheCurrentIndex();
    void colourAndScreenshot();
    void qrButtonTooltipReadsInEveryLaneColour_data();
    void qrButtonTooltipReadsInEveryLaneColour();

private:
    // The seeded database as bytes, built once; init restores it before every test, so no test
    // sees what an earlier one stored.
    QByteArray database;
    std::unique_ptr<CTestScope> scope;
};

void TestParticipantWidget::initTestCase()
{
    // "Mini*" is listed as "Mini", and only by the car model that includes guests, as
    // boxesListTheModels expects.
    database = DatabaseSeed::build([] {
        QVERIFY(DatabaseSeed::addDriversAndCars(
            { "Eva", "Bernd", "Anna" }, { "Porsche 917", "Audi R8", "Audi R8", "Mini*" }));
    });
}

void TestParticipantWidget::init()
{
    scope = std::make_unique<CTestScope>();
    QVERIFY(DatabaseSeed::restore(database));
}

void TestParticipantWidget::cleanup()
{
    scope.reset();
}

void TestParticipantWidget::newRowShowsBoxesAndRemoveButton()
{
    // The number given to the constructor is the index that getIndex returns; the QR button stays
    // hidden until setQrButtonVisible, and the label shows only while its text is not empty.
    CParticipantWidget row(4);
    row.show();
    QCOMPARE(row.getIndex(), 4);
    QVERIFY(driverBoxOf(&row)->isVisible());
    QVERIFY(carBoxOf(&row)->isVisible());
    QVERIFY(row.findChild<QPushButton *>("removeButton")->isVisible());
    QVERIFY(!row.findChild<QWidget *>("qrButton")->isVisible());
    auto *label = row.findChild<QLabel *>();
    QVERIFY(!label->isVisible());

    row.setLabelText("Slot 3");
    QVERIFY(label->isVisible());
    QCOMPARE(row.getLabelText(), QString("Slot 3"));
    row.setLabelText(QString());
    QVERIFY(!label->isVisible());
}

void TestParticipantWidget::boxesListTheModels_data()
{
    QTest::addColumn<bool>("withDefaultEntry");
    QTest::addColumn<bool>("withGuests");
    QTest::addColumn<QStringList>("drivers");
    QTest::addColumn<QStringList>("cars");
    // Sorted by name, the first car is the first "Audi R8", the seeded car after "Porsche 917", so
    // its id is 3. With a default entry, the "---" placeholder comes first and its id reads -1.
    QTest::addColumn<int>("firstCarId");

    // A new database holds the car "Default" (id 1) and, once the driver list asked, the driver
    // "---"; the seeded cars follow with ids from 2.
    QTest::newRow("without default entry, no guests")
        << false << false << QStringList { "---", "Anna", "Bernd", "Eva" }
        << QStringList { "Audi R8", "Audi R8", "Default", "Porsche 917" } << 3;
    // With a default entry each box gains a leading "---", so the driver list shows two: the
    // placeholder and the stored "---" driver.
    QTest::newRow("with default entry and guests")
        << true << true << QStringList { "---", "---", "Anna", "Bernd", "Eva" }
        << QStringList { "---", "Audi R8", "Audi R8", "Default", "Mini", "Porsche 917" } << -1;
}

void TestParticipantWidget::boxesListTheModels()
{
    QFETCH(bool, withDefaultEntry);
    QFETCH(bool, withGuests);
    QFETCH(QStringList, drivers);
    QFETCH(QStringList, cars);
    QFETCH(int, firstCarId);

    CDriverList driverList;
    CCarList carList;
    CParticipantWidget row(0);
    // Before any box is filled, the car id reads 0.
    QCOMPARE(row.getCarId(), 0);
    row.fillDriverComboBox(driverList.getIdNameModel(), withDefaultEntry);
    QSqlQueryModel *carModel
        = withGuests ? carList.setupComboModel() : carList.setupComboModelWithoutGuests();
    // The count excludes the default entry: six entries with one placeholder give 5. The bool
    // converts to 0 or 1 here.
    QCOMPARE(row.fillCarComboBox(carModel, withDefaultEntry), cars.size() - withDefaultEntry);
    QCOMPARE(entriesOf(driverBoxOf(&row)), drivers);
    QCOMPARE(entriesOf(carBoxOf(&row)), cars);
    QCOMPARE(row.getCarId(), firstCarId);
    // The id found through the name must lead back to the stored car of that name.
    row.setCarName("Porsche 917");
    QCOMPARE(carList.getCar(row.getCarId()).getName(), QString("Porsche 917"));
}

void TestParticipantWidget::selectionByName_data()
{
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("car");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("driverIndex");
    QTest::addColumn<int>("carIndex");

    // Each row first selects driver 1 and car 2. Without a placeholder the drivers list as "---",
    // Anna, Bernd, Eva, so Bernd is 2; the cars without guests list as Audi R8, Audi R8, Default,
    // Porsche 917, so Porsche 917 is 3.
    QTest::newRow("listed names") << "Bernd"
                                  << "Porsche 917" << true << 2 << 3;
    // Of two cars with the same name the first is taken.
    QTest::newRow("namesakes") << "Eva"
                               << "Audi R8" << true << 3 << 0;
    // "Mini" is a guest car and is missing from the list without guests, so both lookups fail and
    // the selections 1 and 2 remain.
    QTest::newRow("unlisted names keep the selection") << "Zoe"
                                                       << "Mini" << false << 1 << 2;
    QTest::newRow("case counts") << "anna"
                                 << "audi r8" << false << 1 << 2;
}

void TestParticipantWidget::selectionByName()
{
    QFETCH(QString, driver);
    QFETCH(QString, car);
    QFETCH(bool, found);
    QFETCH(int, driverIndex);
    QFETCH(int, carIndex);

    CDriverList driverList;
    CCarList carList;
    CParticipantWidget row(0);
    row.fillDriverComboBox(driverList.getIdNameModel(), false);
    row.fillCarComboBox(carList.setupComboModelWithoutGuests(), false);
    row.setDriverIndex(1);
    row.setCarIndex(2);

    // Each data row expects the same outcome from both lookups.
    QCOMPARE(row.setDriverName(driver), found);
    QCOMPARE(row.setCarName(car), found);
    QCOMPARE(row.getDriverIndex(), driverIndex);
    QCOMPARE(row.getCarIndex(), carIndex);
    QCOMPARE(row.getDriverName(), driverBoxOf(&row)->itemText(driverIndex));
    QCOMPARE(row.getCarName(), carBoxOf(&row)->itemText(carIndex));
}

// Query models deliver their rows in chunks; a long list must still be complete.
void TestParticipantWidget::everyStoredCarIsListed()
{
    CCarList carList;
    QSqlQueryModel many;
    // The recursive query yields 600 rows, x from 1 to 600, named "Car 1" to "Car 600", so the
    // last one is found only if every chunk was read.
    many.setQuery("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 600) "
                  "SELECT x, 'Car ' || x FROM n");
    CParticipantWidget row(0);
    // 600 even with a default entry, because the returned count leaves the placeholder out.
    QCOMPARE(row.fillCarComboBox(&many, true), 600);
    QVERIFY(row.setCarName("Car 600"));
    QCOMPARE(row.getCarId(), 600);
    // The same model fills the drivers without a placeholder, so the box holds exactly 600
    // entries.
    QCOMPARE(row.fillDriverComboBox(&many, false), 600);
    QVERIFY(row.setDriverId(600));
    QCOMPARE(row.getDriverName(), QString("Car 600"));
    QCOMPARE(driverBoxOf(&row)->count(), 600);
}

void TestParticipantWidget::qrCodeSelects_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("car");

    // The prefix picks the box, "<car>" or "<drv>", and is matched by case. A car name not listed
    // without guests, or no code at all, leaves both boxes on "---".
    QTest::newRow("car") << "<car>Porsche 917"
                         << "---"
                         << "Porsche 917";
    QTest::newRow("driver") << "<drv>Eva"
                            << "Eva"
                            << "---";
    QTest::newRow("other beginning") << "<CAR>Porsche 917"
                                     << "---"
                                     << "---";
    QTest::newRow("name not listed") << "<car>Mini"
                                     << "---"
                                     << "---";
    QTest::newRow("reader closed") << QString() << "---"
                                   << "---";
}

void TestParticipantWidget::qrCodeSelects()
{
    QFETCH(QString, code);
    QFETCH(QString, driver);
    QFETCH(QString, car);

    CScriptedCameras cameras;
    cameras.addCamera(camera);
    CProgramSettings settings;
    settings.setQrCodeHandlingCamera(camera);
    CQrCodeReaderDialog reader(&settings);
    // The reader ends by itself once it saw a code; without one the user closes it.
    std::unique_ptr<CModalDriver> user;
    // With no code, the user closes the reader through a queued reject; otherwise a single frame
    // carrying the code is queued for the camera.
    if (code.isEmpty()) {
        user = std::make_unique<CModalDriver>();
        user->reject();
    } else {
        cameras.queueFrames(camera, { CScriptedCameras::codeFrame(code) });
    }

    CDriverList driverList;
    CCarList carList;
    CParticipantWidget row(0);
    // Both boxes get the placeholder, so the "---" the rows expect sits at index 0.
    row.fillDriverComboBox(driverList.getIdNameModel(), true);
    row.fillCarComboBox(carList.setupComboModelWithoutGuests(), true);
    row.setQrCodeReaderDialog(&reader);
    row.setQrButtonVisible(true);
    ReadingWatchdog watchdog(&reader);
    // The reader runs inside the click, so the boxes can be read as soon as it returns.
    QMetaObject::invokeMethod(row.findChild<QWidget *>("qrButton"), "click");
    QCOMPARE(row.getDriverName(), driver);
    QCOMPARE(row.getCarName(), car);
    // The driver box is at index 0 exactly when it shows "---", the placeholder.
    QCOMPARE(row.getDriverIndex() == 0, driver == "---");
    // Where a reject was queued, it must have been used by the reader.
    QVERIFY(!user || user->pendingAnswers() == 0);
}

// No reader was set, so the click must open nothing: no title is recorded and nothing is
// unexpected.
void TestParticipantWidget::qrButtonWithoutReaderDoesNothing()
{
    CModalDriver user;
    CParticipantWidget row(0);
    row.setQrButtonVisible(true);
    QMetaObject::invokeMethod(row.findChild<QWidget *>("qrButton"), "click");
    QCoreApplication::processEvents();
    QVERIFY(user.unexpected().isEmpty());
    QVERIFY(user.titles().isEmpty());
}

// Built with index 2 and then set to 1: the signal carries the index at the time of the click.
void TestParticipantWidget::removeSendsTheCurrentIndex()
{
    CParticipantWidget row(2);
    QSignalSpy removed(&row, &CParticipantWidget::removeMe);
    row.setIndex(1);
    row.findChild<QPushButton *>("removeButton")->click();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 1);
}

void TestParticipantWidget::colourAndScreenshot()
{
    CDriverList driverList;
    CCarList carList;
    CParticipantWidget row(0);
    row.fillDriverComboBox(driverList.getIdNameModel(), false);
    row.fillCarComboBox(carList.setupComboModel(), false);
    row.setLabelText("Slot 1");
    row.setQrButtonVisible(true);
    // One colour sets the label's text and selection colour, bold on black, and the QR button's
    // background.
    row.setCarColor("#00ff7f");
    auto *label = row.findChild<QLabel *>();
    QCOMPARE(label->styleSheet(),
        QString(
            "color: #00ff7f; selection-color: #00ff7f; font-weight: bold; background: #000000;"));
    // The palette's text colour must follow the style sheet too.
    QCOMPARE(label->palette().color(QPalette::Text), QColor("#00ff7f"));
    QCOMPARE(row.findChild<QWidget *>("qrButton")->styleSheet(),
        QString("QToolButton { background-color: #00ff7f; padding: 0px; }"));
    row.setDriverName("Anna");
    row.setCarName("Porsche 917");
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(saveScreenshot(row, "participant_row"));
}

void TestParticipantWidget::qrButtonTooltipReadsInEveryLaneColour_data()
{
    QTest::addColumn<QString>("colour");

    // These lane colours must give the button's tooltip a contrast of at least 4.5 to 1; the
    // tooltip text is German because no English texts are loaded here.
    QTest::newRow("the race screen's yellow") << "#FFC80A";
    QTest::newRow("blue") << "#0000FF";
    QTest::newRow("black") << "#000000";
}

// The button takes the lane's colour; its tooltip keeps colours of its own that read.
void TestParticipantWidget::qrButtonTooltipReadsInEveryLaneColour()
{
    QFETCH(QString, colour);

    CParticipantWidget row(0);
    row.setQrButtonVisible(true);
    row.setCarColor(colour);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    auto *button = row.findChild<QWidget *>("qrButton");
    const ShownToolTip tip = toolTipAt(button, button->rect().center());
    QCOMPARE(tip.text, QStringLiteral("QR Code scannen"));
    QVERIFY2(tip.contrast >= 4.5, qPrintable(QString::number(tip.contrast)));
}

// The race participants window on the stored drivers and cars.
class TestRaceMembersDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsForTheLanes_data();
    void rowsForTheLanes();
    void preselectsAndReadsBack();
    void gettersOutsideTheLanes();
    void guestCarOfALaneIsShown();
    void unselectableChoicesAreWarnedAbout();
    void newDriverAndCar_data();
    void newDriverAndCar();
    void qrButtonsFollowTheSettings();
    void englishTexts();

private:
    // Slot by slot, a driver and a car taken by name; names not stored become deletedId records.
    // Slots beyond a list's length are left unset.
    static CRaceSettings slotSettings(const QStringList &drivers, const QStringList &cars);
    // Runs the window; `inside` looks at it while it is shown, and it is confirmed after.
    static int run(CTempovikRaceMembersDialog &dialog, int lanes, CModalDriver &user,
        const std::function<void(QWidget *)> &inside = {});
    static QStringList choices(const CTempovikRaceMembersDialog &dialog, int lanes);

    QByteArray database;
    std::unique_ptr<CTestScope> scope;
};

void TestRaceMembersDialog::initTestCase()
{
    database = DatabaseSeed::build([] {
        QVERIFY(DatabaseSeed::addDriversAndCars(
            { "Anna", "Bernd", "Carla", "Dirk" }, { "Audi R8", "BMW M1", "Capri", "Mini*" }));
    });
}

void TestRaceMembersDialog::init()
{
    scope = std::make_unique<CTestScope>();
    QVERIFY(DatabaseSeed::restore(database));
}

void TestRaceMembersDialog::cleanup()
{
    scope.reset();
}

CRaceSettings TestRaceMembersDialog::slotSettings(
    const QStringList &drivers, const QStringList &cars)
{
    CRaceSettings settings;
    for (int slot = 0; slot < drivers.size(); ++slot)
        settings.setDriverOfSlot(storedDriverNamed(drivers.at(slot)), slot);
    for (int slot = 0; slot < cars.size(); ++slot)
        settings.setCarOfSlot(storedCarNamed(cars.at(slot)), slot);
    return settings;
}

// The answer is queued first because execForLanes returns only once the window is closed; the
// answer clicks "&Ok" after inside has run.
int TestRaceMembersDialog::run(CTempovikRaceMembersDialog &dialog, int lanes, CModalDriver &user,
    const std::function<void(QWidget *)> &inside)
{
    user.answer([inside](QWidget *modal) {
        if (inside)
            inside(modal);
        CModalDriver::click(modal, "&Ok");
    });
    return dialog.execForLanes(lanes);
}

// One "driver/car" string per slot; an id of -1 reads as "---".
QStringList TestRaceMembersDialog::choices(const CTempovikRaceMembersDialog &dialog, int lanes)
{
    CDriverList driverList;
    CCarList carList;
    QStringList shown;
    for (int slot = 0; slot < lanes; ++slot) {
        const int driverId = dialog.getDriverId(slot);
        const int carId = dialog.getCarId(slot);
        shown << (driverId == -1 ? "---" : driverList.getDriverById(driverId).getName()) + "/"
                + (carId == -1 ? "---" : carList.getCar(carId).getName());
    }
    return shown;
}

void TestRaceMembersDialog::rowsForTheLanes_data()
{
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QStringList>("expected");

    // With two lanes, one "up" swaps the rows and a second swaps them back.
    QTest::newRow("two lanes, up")
        << 2 << QStringList { "up" } << QStringList { "Bernd/BMW M1", "Anna/Audi R8" };
    QTest::newRow("two lanes, up twice")
        << 2 << QStringList { "up", "up" } << QStringList { "Anna/Audi R8", "Bernd/BMW M1" };
    // "down" rotates the rows down by one, the last wrapping to the top: Anna, Bernd, Carla become
    // Carla, Anna, Bernd. "up" rotates the other way.
    QTest::newRow("three lanes, down")
        << 3 << QStringList { "down" }
        << QStringList { "Carla/Capri", "Anna/Audi R8", "Bernd/BMW M1" };
    QTest::newRow("three lanes, up then down")
        << 3 << QStringList { "up", "down" }
        << QStringList { "Anna/Audi R8", "Bernd/BMW M1", "Carla/Capri" };
    QTest::newRow("one lane: moves change nothing")
        << 1 << QStringList { "up", "down" } << QStringList { "Anna/Audi R8" };
    QTest::newRow("no lane") << 0 << QStringList { "up", "down" } << QStringList {};
    // The window has eight rows, so nine lanes count as eight. Dirk has no car, and slots 5 to 8
    // have neither driver nor car.
    QTest::newRow("more lanes than rows")
        << 9 << QStringList {}
        << QStringList { "Anna/Audi R8", "Bernd/BMW M1", "Carla/Capri", "Dirk/---", "---/---",
               "---/---", "---/---", "---/---" };
}

void TestRaceMembersDialog::rowsForTheLanes()
{
    QFETCH(int, lanes);
    QFETCH(QStringList, moves);
    QFETCH(QStringList, expected);

    CTempovikRaceMembersDialog dialog(nullptr);
    const CRaceSettings settings
        = slotSettings({ "Anna", "Bernd", "Carla", "Dirk" }, { "Audi R8", "BMW M1", "Capri" });
    dialog.setRace(&settings);
    CModalDriver user;
    QList<bool> visible;
    const int result = run(dialog, lanes, user, [&](QWidget *modal) {
        for (CParticipantWidget *row : modal->findChildren<CParticipantWidget *>())
            visible << row->isVisible();
        for (const QString &move : qAsConst(moves))
            modal->findChild<QPushButton *>(move == "up" ? "moveUpButton" : "moveDownButton")
                ->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // All eight rows exist whatever the lane count; only the first lanes rows are visible.
    QCOMPARE(visible.size(), 8);
    for (int row = 0; row < 8; ++row)
        QCOMPARE(visible.at(row), row < lanes);
    QCOMPARE(choices(dialog, std::min(lanes, 8)), expected);
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceMembersDialog::preselectsAndReadsBack()
{
    CTempovikRaceMembersDialog dialog(nullptr);
    // The same driver twice and a lane without a car are taken as they are.
    CRaceSettings settings = slotSettings({ "Carla", "Carla", "---" }, { "BMW M1" });
    dialog.setRace(&settings);
    CModalDriver user;
    QCOMPARE(run(dialog, 3, user), int(QDialog::Accepted));
    // The same driver on two lanes is kept, and a lane without a car shows "---".
    QCOMPARE(choices(dialog, 3), (QStringList { "Carla/BMW M1", "Carla/---", "---/---" }));
    QCOMPARE(dialog.getDriverId(0), storedDriverNamed("Carla").getId());
    QCOMPARE(dialog.getCarId(1), -1);
    QCOMPARE(user.titles(), QStringList { "Rennteilnehmer konfigurieren" });

    // Cancel: the rows keep what they showed; a name that is not listed keeps the row's choice.
    settings = slotSettings({ "Anna", "Zoe" }, { "Capri" });
    dialog.setRace(&settings);
    // Answers the warning that the unknown "Zoe" brings up before the window opens.
    user.clickButton("OK");
    user.answer([](QWidget *modal) {
        modal->findChild<QPushButton *>("moveUpButton")->click();
        CModalDriver::click(modal, "&Abbrechen");
    });
    QCOMPARE(dialog.execForLanes(3), int(QDialog::Rejected));
    // After Cancel the getters report what the rows showed: Anna/Capri, then Carla kept where
    // "Zoe" was not found, then an empty row, and the "up" click rotated these to the order shown.
    QCOMPARE(choices(dialog, 3), (QStringList { "Carla/---", "---/---", "Anna/Capri" }));
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceMembersDialog::gettersOutsideTheLanes()
{
    CTempovikRaceMembersDialog dialog(nullptr);
    // Slots outside 0 to 7 read -1 for both driver and car.
    for (int slot : { -1, 8, 100 }) {
        QCOMPARE(dialog.getDriverId(slot), -1);
        QCOMPARE(dialog.getCarId(slot), -1);
    }
}

void TestRaceMembersDialog::guestCarOfALaneIsShown()
{
    CTempovikRaceMembersDialog dialog(nullptr);
    const CRaceSettings settings = slotSettings({ "Anna", "Bernd" }, { "Audi R8", "Mini" });
    dialog.setRace(&settings);
    CModalDriver user;
    bool guestsShown = false;
    run(dialog, 2, user, [&](QWidget *modal) {
        // A lane's car is the guest "Mini", so the guest box must already be checked when the
        // window opens, or the row could not show it.
        guestsShown = modal->findChild<QCheckBox *>("guestCarBox")->isChecked();
    });
    QVERIFY(guestsShown);
    QCOMPARE(choices(dialog, 2), (QStringList { "Anna/Audi R8", "Bernd/Mini" }));
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceMembersDialog::unselectableChoicesAreWarnedAbout()
{
    CTempovikRaceMembersDialog dialog(nullptr);
    // A deleted driver on lane 2, a deleted car on lane 1, and one on a lane not in use.
    CRaceSettings settings = slotSettings({ "Anna", "Zoe" }, { "Ferrari", "BMW M1", "Lancia" });
    dialog.setRace(&settings);
    CModalDriver user;
    user.clickButton("OK");
    QCOMPARE(run(dialog, 2, user), int(QDialog::Accepted));
    QCOMPARE(user.titles(),
        (QStringList { "Teilnehmer nicht auswählbar", "Rennteilnehmer konfigurieren" }));
    // The warning names the slots counted from 1, one line each, and comes before the window's own
    // title.
    QVERIFY(
        user.texts().at(0).endsWith("\n\nSlot 1: Fahrzeug \"Ferrari\"\nSlot 2: Fahrer \"Zoe\""));

    // Only the run after setRace tells.
    QCOMPARE(run(dialog, 2, user), int(QDialog::Accepted));
    // A second run without setRace adds only the window's title, three titles in all.
    QCOMPARE(user.titles().size(), 3);
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceMembersDialog::newDriverAndCar_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("guest");
    QTest::addColumn<bool>("created");

    QTest::newRow("driver") << "neuen Fahrer anlegen"
                            << "Emil" << false << true;
    QTest::newRow("car") << "neues Fahrzeug anlegen"
                         << "Ford GT" << false << true;
    // A guest car created while guests are hidden is stored but not listed; a cancelled editor has
    // no name and creates nothing.
    QTest::newRow("guest car, guests hidden") << "neues Fahrzeug anlegen"
                                              << "Lotus" << true << true;
    QTest::newRow("editor cancelled") << "neuen Fahrer anlegen" << QString() << false << false;
}

void TestRaceMembersDialog::newDriverAndCar()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(bool, guest);
    QFETCH(bool, created);

    CTempovikRaceMembersDialog dialog(nullptr);
    const CRaceSettings settings = slotSettings({ "Anna", "Bernd" }, { "Audi R8", "BMW M1" });
    dialog.setRace(&settings);
    CModalDriver user;
    QStringList listed;
    user.answer([&](QWidget *modal) {
        // The editor opens modally inside the button's click, so its answer has to be queued
        // before the click.
        answerNewRecordEditor(user, name, guest);
        CModalDriver::click(modal, button);
        CParticipantWidget *second = modal->findChildren<CParticipantWidget *>().at(1);
        listed = entriesOf(driverBoxOf(second)) + entriesOf(carBoxOf(second));
        CModalDriver::click(modal, "&Abbrechen");
    });
    QCOMPARE(dialog.execForLanes(2), int(QDialog::Rejected));
    // Two windows were shown: the participants window and the editor.
    QCOMPARE(user.titles().size(), 2);
    QCOMPARE(dialog.isNewDataCreated(), created);
    // Stored at once; listed unless a guest car while guests are hidden; no row takes it.
    QCOMPARE(listed.contains(name), created && !guest);
    QCOMPARE(choices(dialog, 2), (QStringList { "Anna/Audi R8", "Bernd/BMW M1" }));
    if (created) {
        CDriverList drivers;
        CCarList cars;
        QVERIFY(drivers.getDriverNameIndex(name) >= 0 || cars.getCarNameIndex(name) >= 0);
    }

    // The next run starts without the flag.
    QCOMPARE(run(dialog, 2, user), int(QDialog::Accepted));
    QVERIFY(!dialog.isNewDataCreated());
}

void TestRaceMembersDialog::qrButtonsFollowTheSettings()
{
    // The settings are saved before each run; the second run below, after QR handling was switched
    // off, shows no QR button, so the window reads them again on every run.
    CProgramSettings settings;
    settings.setQrCodeHandlingEnabled(true);
    settings.setColorTrack(1, QStringLiteral("#123456"));
    settings.save();
    CTempovikRaceMembersDialog dialog(nullptr);
    const CRaceSettings race
        = slotSettings({ "Anna", "Bernd", "Carla", "Dirk" }, { "Audi R8", "BMW M1", "Capri" });
    dialog.setRace(&race);
    CModalDriver user;
    int qrButtons = 0;
    run(dialog, 4, user, [&](QWidget *modal) {
        for (QWidget *button : modal->findChildren<QWidget *>("qrButton"))
            qrButtons += button->isVisible();
        // The colour set for track 1 appears on the second row's label.
        QCOMPARE(modal->findChildren<CParticipantWidget *>()
                     .at(1)
                     ->findChild<QLabel *>()
                     ->styleSheet()
                     .left(15),
            QString("color: #123456;"));
        QVERIFY(saveScreenshot(*modal, "race_members_dialog"));
        // Every name is shown whole, not cut to the width of an empty list.
        for (const QComboBox *box : modal->findChildren<QComboBox *>()) {
            // Only the visible, named boxes are checked; each item's text must be narrower than
            // its box.
            if (!box->isVisible() || box->objectName().isEmpty())
                continue;
            for (int item = 0; item < box->count(); ++item) {
                QVERIFY2(box->width() > box->fontMetrics().horizontalAdvance(box->itemText(item)),
                    qPrintable(box->itemText(item)));
            }
        }
    });
    QCOMPARE(qrButtons, 4);

    settings.setQrCodeHandlingEnabled(false);
    settings.save();
    qrButtons = 0;
    run(dialog, 4, user, [&](QWidget *modal) {
        for (QWidget *button : modal->findChildren<QWidget *>("qrButton"))
            qrButtons += button->isVisible();
    });
    QCOMPARE(qrButtons, 0);
}

void TestRaceMembersDialog::englishTexts()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    CTempovikRaceMembersDialog dialog(nullptr);
    CModalDriver user;
    QStringList texts;
    run(dialog, 2, user, [&](QWidget *modal) {
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
            if (!button->text().isEmpty())
                texts << button->text();
        }
        texts << modal->findChild<QPushButton *>("moveUpButton")->toolTip();
        QVERIFY(saveScreenshot(*modal, "race_members_dialog_english"));
    });
    QCOMPARE(user.titles(), QStringList { "Configure race participants" });
    // The texts are compared in the order findChildren returns them, followed by the tooltip of
    // the up button.
    QCOMPARE(texts,
        (QStringList { "&Ok", "&Cancel", "create new driver", "create new car", "Show guest cars",
            "Move participant up by one lane" }));
}

TEMPOVIK_TEST(TestParticipantWidget)
TEMPOVIK_TEST(TestRaceMembersDialog)
#include "tst_participantrows.moc"
