/*
 * Tests the pure gearing functions, the car editor configuration dialog and the car editor. Each
 * dialog test starts the dialog's blocking call through runModal or a CModalDriver, acts on the
 * shown modal inside the answer callback by object name, then checks the CCar or CCarEditorConfig
 * it passed in and, where it matters, the stored configuration. A CTestScope made in init and
 * dropped in cleanup gives every test a fresh store. Editor tests store their configuration after
 * init has built the editor and before editCar, and expect the call to follow what is stored then.
 */
#include "CCar.h"
#include "CCarEditorConfig.h"
#include "CCarEditorConfigDlg.h"
#include "CCarEditorDlg.h"
#include "CModalDriver.h"
#include "CTestScope.h"
#include "DataStreamBytes.h"
#include "EnglishTexts.h"
#include "ModalRun.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "TitleBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QValidator>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

using namespace ButtonText;

// A label of that name wins. Otherwise the text comes from the line edit, and lineEdit warns when
// there is none.
QString text(QWidget *dialog, const QString &objectName)
{
    if (auto *label = dialog->findChild<QLabel *>(objectName))
        return label->text();
    return lineEdit(dialog, objectName)->text();
}

// Reads the configuration from the current store, as the editor does.
CCarEditorConfig storedConfig()
{
    CCarEditorConfig config;
    config.load();
    return config;
}

// Only the two group switches change; the free-field rows keep what is stored.
void storeConfig(bool showFuelTank, bool showGear)
{
    CCarEditorConfig config = storedConfig();
    config.setShowFuelTankConfig(showFuelTank);
    config.setShowGearConfig(showGear);
    config.save();
}

// Every member of the configuration as text: an empty caption and one never set read alike.
QStringList rows(const CCarEditorConfig &config)
{
    QStringList shown;
    // Each free field gives its show flag as 0 or 1 followed by its caption, as in "1Kaufdatum".
    // The two group flags come last, so a failed QCOMPARE names the first row that differs.
    for (int field = 0; field < CCarEditorConfig::kNumberOfFreeFields; ++field)
        shown << QString::number(config.getShowFreeField(field)) + config.getTitleFreeField(field);
    return shown << QString::number(config.getShowFuelTankConfig())
                 << QString::number(config.getShowGearConfig());
}

// The tyre diameter is in hundredths of a millimetre: 2050 shows as 20.50.
CCar carWithGearing(int pinion, int spurGear, int tyreDiameter)
{
    CCar car;
    car.setName(QStringLiteral("Lola T70"));
    car.setPinionTeeth(pinion);
    car.setSpurGearTeeth(spurGear);
    car.setTyreDiameter(tyreDiameter);
    return car;
}

} // namespace

// Checks gearRatio and distancePerRevolution directly, without any dialog.
class TestCarGearing : public QObject
{
    Q_OBJECT

private slots:
    void ratioAndDistancePerRevolution_data();
    void ratioAndDistancePerRevolution();
};

void TestCarGearing::ratioAndDistancePerRevolution_data()
{
    QTest::addColumn<int>("pinion");
    QTest::addColumn<int>("spurGear");
    QTest::addColumn<double>("diameter");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("distance");

    // 27 spur teeth over 9 pinion teeth give 3.00. The distance is the tyre's circumference over
    // the ratio: 20.5 × π ≈ 64.40, and 64.40 / 3 ≈ 21.47. Zero teeth on either side makes both
    // 0.00.
    QTest::newRow("9/27, 20.5 mm") << 9 << 27 << 20.5 << "3.00" << "21.47";
    QTest::newRow("no pinion teeth") << 0 << 27 << 20.5 << "0.00" << "0.00";
    QTest::newRow("no spur gear teeth") << 9 << 0 << 20.5 << "0.00" << "0.00";
    // The diameter counts only to hundredths before the distance is computed. 20.505 counts as
    // 20.51, and π × 20.51 / 3 ≈ 21.48. 20.504 counts as 20.50, which gives 21.47.
    QTest::newRow("diameter rounded up to hundredths") << 9 << 27 << 20.505 << "3.00" << "21.48";
    QTest::newRow("diameter rounded down to hundredths") << 9 << 27 << 20.504 << "3.00" << "21.47";
}

void TestCarGearing::ratioAndDistancePerRevolution()
{
    QFETCH(int, pinion);
    QFETCH(int, spurGear);
    QFETCH(double, diameter);
    QFETCH(QString, ratio);
    QFETCH(QString, distance);

    // Formatted as the editor's labels show them, with two decimals.
    QCOMPARE(QString::number(gearRatio(pinion, spurGear), 'f', 2), ratio);
    QCOMPARE(QString::number(distancePerRevolution(pinion, spurGear, diameter), 'f', 2), distance);
}

TEMPOVIK_TEST(TestCarGearing)

class TestCarEditorConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nullConfigurationShowsNothing();
    void okWritesEveryRowCancelNothing_data();
    void okWritesEveryRowCancelNothing();
    void wideEnoughForItsTitle_data();
    void wideEnoughForItsTitle();

private:
    std::unique_ptr<CTestScope> scope;
};

void TestCarEditorConfigDialog::init()
{
    scope = std::make_unique<CTestScope>();
}

void TestCarEditorConfigDialog::cleanup()
{
    scope.reset();
}

void TestCarEditorConfigDialog::nullConfigurationShowsNothing()
{
    CCarEditorConfigDlg dialog;
    CModalDriver user;
    // A null configuration returns 0. An empty unexpected() list shows that no modal came up.
    QCOMPARE(dialog.execWithConfig(nullptr), 0);
    QVERIFY(user.unexpected().isEmpty());
}

void TestCarEditorConfigDialog::okWritesEveryRowCancelNothing_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << ok << 1;
    QTest::newRow("Cancel") << cancel << 0;
}

void TestCarEditorConfigDialog::okWritesEveryRowCancelNothing()
{
    QFETCH(QString, closeWith);
    QFETCH(int, result);

    CCarEditorConfig config = storedConfig();
    // This caption exists only in memory and is never saved, which the last check relies on.
    config.setTitleFreeField(4, QStringLiteral("Kaufdatum"));
    // `before` is the outcome expected for the Cancel row, `expected` the one for OK.
    const CCarEditorConfig before = config;
    CCarEditorConfig expected = config;
    expected.setShowFreeField(0, false);
    expected.setShowFreeField(4, true);
    expected.setTitleFreeField(4, QStringLiteral("Gekauft am"));
    expected.setTitleFreeField(9, QStringLiteral("Notiz"));
    expected.setShowGearConfig(true);
    expected.setShowFuelTankConfig(false);

    CCarEditorConfigDlg dialog;
    QCOMPARE(runModal([&] { return dialog.execWithConfig(&config); },
                 [](QWidget *modal) {
                     // Row 4 starts switched off, so its caption is greyed but kept.
                     QLineEdit *fourth = lineEdit(modal, "titleFreeField4");
                     QVERIFY(!fourth->isEnabled());
                     QCOMPARE(fourth->text(), QString("Kaufdatum"));
                     QVERIFY(lineEdit(modal, "titleFreeField0")->isEnabled());
                     // An empty caption shows a placeholder numbered from 1, while object names
                     // count from 0.
                     QCOMPARE(lineEdit(modal, "titleFreeField9")->placeholderText(),
                         QString("Freifeld 10"));
                     QVERIFY(saveScreenshot(*modal, "car_editor_configuration"));

                     // Switching row 4 on enables its caption, and typeInto then replaces
                     // "Kaufdatum" key by key.
                     modal->findChild<QCheckBox *>("showFreeField4")->click();
                     QVERIFY(fourth->isEnabled());
                     typeInto(modal, "titleFreeField4", "Gekauft am");
                     modal->findChild<QCheckBox *>("showFreeField0")->click();
                     QVERIFY(!lineEdit(modal, "titleFreeField0")->isEnabled());
                     // A row that is off still gives its caption back.
                     lineEdit(modal, "titleFreeField9")->setText("Notiz");
                     // Each click flips a group switch. The expected values take the stored start
                     // to be gear off and fuel tank on.
                     modal->findChild<QCheckBox *>("gearBox")->click();
                     modal->findChild<QCheckBox *>("fuelTankBox")->click();
                 },
                 closeWith),
        result);

    // On OK every row of `config` must match `expected`. On Cancel `config` must come back
    // unchanged.
    QCOMPARE(rows(config), rows(result == 1 ? expected : before));
    // Saving is the caller's: the store still lacks the caption set before the run.
    QCOMPARE(storedConfig().getTitleFreeField(4), QString());
}

void TestCarEditorConfigDialog::wideEnoughForItsTitle_data()
{
    QTest::addColumn<QSize>("screenSize");
    QTest::addColumn<bool>("english");

    // Four rows, each screen size in German and in English, tagged like "1280x720_de".
    for (const QSize &size : { QSize(1280, 720), QSize(1920, 1080) }) {
        for (const bool english : { false, true }) {
            const QString name = QStringLiteral("%1x%2_%3")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(english ? "en" : "de");
            QTest::newRow(qPrintable(name)) << size << english;
        }
    }
}

// A desktop's title bar writes the title in bold beside the window's icon and its close,
// maximise and minimise buttons: a window narrower than that shows the title cut.
void TestCarEditorConfigDialog::wideEnoughForItsTitle()
{
    QFETCH(QSize, screenSize);
    QFETCH(bool, english);
    std::optional<EnglishTexts> inEnglish;
    // EnglishTexts is made only on English rows and lives until the test ends.
    if (english)
        inEnglish.emplace();
    const CScreenSize screen(screenSize);

    CCarEditorConfig config;
    CCarEditorConfigDlg dialog;
    int width = 0;
    int needed = 0;
    bool saved = false;
    CModalDriver user;
    // The width can be measured only while the dialog is shown. closeAsEscape then ends it, so
    // execWithConfig returns.
    user.answer([&](QWidget *modal) {
        width = modal->width();
        needed = TitleBar::neededWidth(*modal);
        saved = TitleBar::saveScreenshot(
            *modal, QStringLiteral("car_editor_configuration_title_") + QTest::currentDataTag());
        CModalDriver::closeAsEscape(modal);
    });
    dialog.execWithConfig(&config);

    QCOMPARE(user.unexpected(), QStringList());
    QVERIFY(saved);
    // The message gives both widths, so a failing row tells how far the dialog falls short.
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

TEMPOVIK_TEST(TestCarEditorConfigDialog)

class TestCarEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nullCarShowsNothing();
    void proposesANameUntilOneIsTyped();
    void namedCarKeepsItsNameAfterANewCar();
    void distanceAndTyreDiameter_data();
    void distanceAndTyreDiameter();
    void distanceValidator_data();
    void distanceValidator();
    void boundedFields_data();
    void boundedFields();
    void untouchedEditStoresWhatWasStored();
    void returnConfirms();
    void longConfigurationFitsOrScrolls();
    void carClass_data();
    void carClass();
    void newCarStartsFromBlankFields();
    void tankIsWrittenBackWithFixedLapTimes();
    void hiddenGroupsAreStillWritten();
    void gearingResults_data();
    void gearingResults();
    void configurationFromTheEditor_data();
    void configurationFromTheEditor();
    void speaksEnglish();

private:
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CCarEditorDlg> editor;
};

void TestCarEditor::init()
{
    scope = std::make_unique<CTestScope>();
    // A new editor for every test. Runs within one test share it, which carClass and
    // newCarStartsFromBlankFields use.
    editor = std::make_unique<CCarEditorDlg>();
}

void TestCarEditor::cleanup()
{
    // Torn down in reverse order of creation: the editor goes while the test scope still exists.
    editor.reset();
    scope.reset();
}

void TestCarEditor::nullCarShowsNothing()
{
    CModalDriver user;
    // Null makes both calls return 0, and no modal comes up.
    QCOMPARE(editor->editCar(nullptr), 0);
    QCOMPARE(editor->newCar(nullptr), 0);
    QVERIFY(user.unexpected().isEmpty());
}

void TestCarEditor::proposesANameUntilOneIsTyped()
{
    CCar car;
    QStringList names;
    QCOMPARE(runModal([&] { return editor->newCar(&car); },
                 [&](QWidget *modal) {
                     // With only a start number, the proposed name is "#7".
                     typeInto(modal, "startNumberEdit", "7");
                     names << text(modal, "nameEdit");
                     typeInto(modal, "originalManufacturerEdit", "Porsche");
                     typeInto(modal, "originalTypeEdit", "917k");
                     // Manufacturer and type join the start number: "Porsche 917k #23".
                     typeInto(modal, "startNumberEdit", "23");
                     names << text(modal, "nameEdit");
                     // A typed key makes the name the user's, so start number 24 leaves "Porsche
                     // 917k #23!".
                     QTest::keyClicks(lineEdit(modal, "nameEdit"), "!");
                     typeInto(modal, "startNumberEdit", "24");
                     names << text(modal, "nameEdit");
                     // Clearing the name hands it back to the proposal when the field is left.
                     typeInto(modal, "nameEdit", "");
                     // Return puts the proposal back as "Porsche 917k #24" and also confirms the
                     // dialog, so runModal finds it closed and skips OK.
                     QTest::keyClick(lineEdit(modal, "nameEdit"), Qt::Key_Return);
                     names << text(modal, "nameEdit");
                 },
                 ok),
        1);
    QCOMPARE(names,
        QStringList({ "#7", "Porsche 917k #23", "Porsche 917k #23!", "Porsche 917k #24" }));
    QCOMPARE(car.getName(), QString("Porsche 917k #24"));
}

void TestCarEditor::namedCarKeepsItsNameAfterANewCar()
{
    CCar fresh;
    // A cancelled new car comes first, so the check below shows that it leaves no name proposal
    // switched on.
    QCOMPARE(runModal([&] { return editor->newCar(&fresh); }, [](QWidget *) {}, cancel), 0);
    CCar named;
    named.setName("Gulf");
    QCOMPARE(runModal([&] { return editor->editCar(&named); },
                 [](QWidget *modal) {
                     typeInto(modal, "originalManufacturerEdit", "Porsche");
                     typeInto(modal, "startNumberEdit", "2");
                     QTest::keyClick(lineEdit(modal, "nameEdit"), Qt::Key_Return);
                 },
                 ok),
        1);
    // A car that has a name keeps it even after manufacturer and start number change.
    QCOMPARE(named.getName(), QString("Gulf"));
    QCOMPARE(named.getOriginalManufacturer(), QString("Porsche"));
}

void TestCarEditor::distanceAndTyreDiameter_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("written");

    // The distance is stored in hundredths: 250 shows as "2.50". A point or a comma both work as
    // separator, so "12,5" writes 1250. An emptied field keeps the stored value.
    QTest::newRow("distance untouched") << "distanceEdit" << 250 << "2.50" << false << "" << 250;
    QTest::newRow("distance 2.50") << "distanceEdit" << 0 << "0.00" << true << "2.50" << 250;
    QTest::newRow("distance 12.5") << "distanceEdit" << 250 << "2.50" << true << "12.5" << 1250;
    QTest::newRow("distance 12,5") << "distanceEdit" << 250 << "2.50" << true << "12,5" << 1250;
    QTest::newRow("distance emptied keeps") << "distanceEdit" << 250 << "2.50" << true << "" << 250;
    // Only text set around the validator, as a stored car's own value is, gets this far.
    QTest::newRow("distance beyond an int keeps")
        << "distanceEdit" << 250 << "2.50" << true << "=21474836.48" << 250;
    // 21474836.47 is the largest int, 2147483647, read in hundredths.
    QTest::newRow("distance at the top")
        << "distanceEdit" << 250 << "2.50" << true << "21474836.47" << 2147483647;
    QTest::newRow("longest distance shown whole")
        << "distanceEdit" << 2147483647 << "21474836.47" << false << "" << 2147483647;
    QTest::newRow("tyre untouched") << "tyreDiameterEdit" << 2050 << "20.50" << false << "" << 2050;
    QTest::newRow("tyre 21.3") << "tyreDiameterEdit" << 2050 << "20.50" << true << "21.3" << 2130;
    QTest::newRow("tyre emptied keeps")
        << "tyreDiameterEdit" << 2050 << "20.50" << true << "" << 2050;
}

void TestCarEditor::distanceAndTyreDiameter()
{
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(bool, change);
    QFETCH(QString, typed);
    QFETCH(int, written);

    storeConfig(true, true);
    const bool distance = field == "distanceEdit";
    CCar car;
    // Only the field under test gets the stored value; the other field is 0.
    car.setDistanceDriven(distance ? stored : 0);
    car.setTyreDiameter(distance ? 0 : stored);
    QString before;
    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [&](QWidget *modal) {
                     before = text(modal, field);
                     // The distance field starts locked in every row, whether or not it is
                     // changed.
                     QVERIFY(!lineEdit(modal, "distanceEdit")->isEnabled());
                     if (!change)
                         return;
                     if (distance) {
                         // Only the "Ändern" button unlocks the distance for typing.
                         QVERIFY(CModalDriver::click(modal, "Ändern"));
                         QVERIFY(lineEdit(modal, field)->isEnabled());
                     }
                     if (typed.startsWith('=')) {
                         lineEdit(modal, field)->setText(typed.mid(1));
                         return;
                     }
                     typeInto(modal, field, typed);
                     // The field must show exactly what was typed, so the validator let every key
                     // through.
                     QCOMPARE(text(modal, field), typed);
                 },
                 ok),
        1);
    QCOMPARE(before, shown);
    QCOMPARE(distance ? car.getDistanceDriven() : car.getTyreDiameter(), written);
}

void TestCarEditor::distanceValidator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");

    // Intermediate lets typing go on from an empty field or a lone separator. Invalid refuses the
    // key.
    QTest::newRow("empty") << "" << int(QValidator::Intermediate);
    QTest::newRow("separator alone") << "," << int(QValidator::Intermediate);
    QTest::newRow("decimal point") << "12.5" << int(QValidator::Acceptable);
    QTest::newRow("decimal comma") << "12,50" << int(QValidator::Acceptable);
    // At most two decimals and no more than 2147483647 hundredths. Nine whole digits, a sign or an
    // exponent are refused.
    QTest::newRow("largest that fits") << "21474836.47" << int(QValidator::Acceptable);
    QTest::newRow("one hundredth more") << "21474836.48" << int(QValidator::Invalid);
    QTest::newRow("nine digits") << "100000000" << int(QValidator::Invalid);
    QTest::newRow("three decimals") << "1.234" << int(QValidator::Invalid);
    QTest::newRow("negative") << "-1" << int(QValidator::Invalid);
    QTest::newRow("scientific") << "1e5" << int(QValidator::Invalid);
}

void TestCarEditor::distanceValidator()
{
    QFETCH(QString, input);
    QFETCH(int, state);

    const QValidator *validator = lineEdit(editor.get(), "distanceEdit")->validator();
    int position = 0;
    QCOMPARE(int(validator->validate(input, position)), state);
}

void TestCarEditor::boundedFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("okEnabled");

    // Typed key by key, "329" loses its refused last digit and shows "32", while OK stays enabled.
    QTest::newRow("scale above 100 is refused") << "scaleEdit"
                                                << "329"
                                                << "32" << true;
    QTest::newRow("scale 100") << "scaleEdit"
                               << "100"
                               << "100" << true;
    // The '5' of "45" is refused. The "4" that is left disables OK.
    QTest::newRow("pinion above 30 is refused, 4 is too few") << "pinionEdit"
                                                              << "45"
                                                              << "4" << false;
    // A spur gear of 3 can be typed, but it disables OK.
    QTest::newRow("spur gear below 5 cannot be stored") << "spurGearEdit"
                                                        << "3"
                                                        << "3" << false;
    QTest::newRow("spur gear 30") << "spurGearEdit"
                                  << "30"
                                  << "30" << true;
    // An emptied pinion leaves OK enabled.
    QTest::newRow("emptied pinion") << "pinionEdit"
                                    << ""
                                    << "" << true;
}

void TestCarEditor::boundedFields()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, okEnabled);

    storeConfig(true, true);
    CCar car = carWithGearing(9, 27, 2050);
    car.setScale(32);
    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [&](QWidget *modal) {
                     typeInto(modal, field, typed);
                     QCOMPARE(text(modal, field), shown);
                     QCOMPARE(modal->findChild<QPushButton *>("okButton")->isEnabled(), okEnabled);
                 },
                 cancel),
        0);
}

void TestCarEditor::untouchedEditStoresWhatWasStored()
{
    storeConfig(true, true);
    // Stored values outside the field limits (pinion 45, spur gear 3, scale 329) come back as
    // stored when untouched.
    CCar car = carWithGearing(45, 3, 12345);
    car.setStartNumber(QStringLiteral("1234"));
    car.setScale(329);
    const CCar stored = car;
    QStringList shown;
    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [&](QWidget *modal) {
                     for (const char *field : { "startNumberEdit", "scaleEdit", "pinionEdit",
                              "spurGearEdit", "tyreDiameterEdit" })
                         shown << text(modal, field);
                     // An untouched car whose values break the limits can still be confirmed.
                     QVERIFY(modal->findChild<QPushButton *>("okButton")->isEnabled());
                 },
                 ok),
        1);
    // The tyre diameter of 12345 hundredths shows as "123.45".
    QCOMPARE(shown, QStringList({ "1234", "329", "45", "3", "123.45" }));
    QCOMPARE(car.getStartNumber(), stored.getStartNumber());
    QCOMPARE(car.getScale(), stored.getScale());
    QCOMPARE(car.getPinionTeeth(), stored.getPinionTeeth());
    QCOMPARE(car.getSpurGearTeeth(), stored.getSpurGearTeeth());
    QCOMPARE(car.getTyreDiameter(), stored.getTyreDiameter());
}

void TestCarEditor::returnConfirms()
{
    CCar car = carWithGearing(9, 27, 2050);
    bool closedByReturn = false;
    bool distanceUnlocked = true;
    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [&](QWidget *modal) {
                     // Return in a line edit confirms the dialog. runModal then sees it hidden and
                     // skips OK.
                     QTest::keyClick(lineEdit(modal, "commentEdit"), Qt::Key_Return);
                     closedByReturn = !modal->isVisible();
                     distanceUnlocked = lineEdit(modal, "distanceEdit")->isEnabled();
                 },
                 ok),
        1);
    QVERIFY(closedByReturn);
    // Return must not unlock the distance on its way to closing the dialog.
    QVERIFY(!distanceUnlocked);
}

void TestCarEditor::longConfigurationFitsOrScrolls()
{
    CCarEditorConfig config = storedConfig();
    // Every free field is shown with a caption and both groups are on, which makes the tallest
    // editor.
    for (int field = 0; field < CCarEditorConfig::kNumberOfFreeFields; ++field) {
        config.setShowFreeField(field, true);
        config.setTitleFreeField(field, QStringLiteral("Freifeld %1").arg(field + 1));
    }
    config.setShowFuelTankConfig(true);
    config.setShowGearConfig(true);
    config.save();

    CCar car = carWithGearing(9, 27, 2050);
    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [&](QWidget *modal) {
                     QVERIFY(saveScreenshot(*modal, "car_editor_every_row"));
                     const QRect screen = modal->screen()->availableGeometry();
                     // The dialog must fit the screen's available area.
                     QVERIFY(modal->height() <= screen.height());
                     QVERIFY(modal->width() <= screen.width());
                     // No row is squashed: what does not fit scrolls.
                     for (const char *group : { "fuelTankGroup", "gearGroup" }) {
                         const auto *box = modal->findChild<QGroupBox *>(group);
                         QVERIFY2(box->height() >= box->minimumSizeHint().height(), group);
                     }
                     const auto *area = modal->findChild<QScrollArea *>("rowsArea");
                     QVERIFY(area);
                     QVERIFY(
                         area->widget()->height() >= area->widget()->minimumSizeHint().height());
                     // The rows may scroll up and down, but their content is never wider than the
                     // viewport, so no sideways scrolling.
                     QVERIFY(area->widget()->width() <= area->viewport()->width());
                 },
                 cancel),
        0);
}

void TestCarEditor::carClass_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("written");

    // Stored classes 0 and 6 show no text and are written back as they were.
    QTest::newRow("class 0 shows none and stays") << 0 << "" << -1 << 0;
    QTest::newRow("class 3") << 3 << "(3) - normal" << -1 << 3;
    QTest::newRow("class 6 shows none and stays") << 6 << "" << -1 << 6;
    // Picking index 0 writes class 1: index i stands for class i + 1.
    QTest::newRow("class 6, then picked") << 6 << "" << 0 << 1;
}

void TestCarEditor::carClass()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, picked);
    QFETCH(int, written);

    // An earlier run leaves its choice behind.
    CCar earlier;
    earlier.setClass(4);
    // The earlier run leaves class 4 chosen in the box. The rows check that this choice does not
    // reach the next car.
    QCOMPARE(runModal([&] { return editor->editCar(&earlier); }, [](QWidget *) {}, ok), 1);

    CCar car;
    car.setClass(stored);
    QString before;
    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [&](QWidget *modal) {
                     auto *classes = modal->findChild<QComboBox *>("classBox");
                     before = classes->currentText();
                     if (picked >= 0)
                         classes->setCurrentIndex(picked);
                 },
                 ok),
        1);
    QCOMPARE(before, shown);
    QCOMPARE(car.getClass(), written);
}

void TestCarEditor::newCarStartsFromBlankFields()
{
    storeConfig(true, true);
    // The earlier car fills many fields. The new car must show none of them.
    CCar earlier = carWithGearing(9, 27, 2050);
    earlier.setOriginalManufacturer("Lola");
    earlier.setClass(5);
    earlier.setGuest(true);
    earlier.setFreeField0("Blau");
    QCOMPARE(runModal([&] { return editor->editCar(&earlier); }, [](QWidget *) {}, ok), 1);

    CCar car;
    // The new car's own distance is kept: 1234 hundredths show as "12.34".
    car.setDistanceDriven(1234);
    QMap<QString, QString> shown;
    QCOMPARE(runModal([&] { return editor->newCar(&car); },
                 [&](QWidget *modal) {
                     for (const QString &name : { "nameEdit", "originalManufacturerEdit",
                              "scaleEdit", "freeFieldEdit0", "pinionEdit", "tyreDiameterEdit",
                              "distanceEdit", "gearRatioLabel", "distancePerRevolutionLabel" })
                         shown[name] = text(modal, name);
                     shown["classBox"] = modal->findChild<QComboBox *>("classBox")->currentText();
                     shown["guestBox"]
                         = modal->findChild<QCheckBox *>("guestBox")->isChecked() ? "yes" : "no";
                 },
                 ok),
        1);
    // A new car starts at scale 24 and class 2, with an empty tyre diameter and empty gearing
    // labels.
    const QMap<QString, QString> blank { { "nameEdit", "" }, { "originalManufacturerEdit", "" },
        { "scaleEdit", "24" }, { "freeFieldEdit0", "" }, { "pinionEdit", "" },
        { "tyreDiameterEdit", "" }, { "distanceEdit", "12.34" }, { "gearRatioLabel", "" },
        { "distancePerRevolutionLabel", "" }, { "classBox", "(2) - schnell" },
        { "guestBox", "no" } };
    QCOMPARE(shown, blank);
    QCOMPARE(car.getClass(), 2);
    QCOMPARE(car.getScale(), 24);
    QCOMPARE(car.getDistanceDriven(), 1234);
    QCOMPARE(car.getTyreDiameter(), 0);
}

void TestCarEditor::tankIsWrittenBackWithFixedLapTimes()
{
    // Fuel tank group shown, gear group hidden.
    storeConfig(true, false);
    CCar car;
    CFuelTank tank;
    tank.setLevels(50.0, 10.0);
    tank.setMaxConsumption(6.0, 700);
    tank.setMinConsumption(2.0, 7000);
    tank.setLevelPercent(40);
    car.setFuelTank(tank);

    // Whatever lap times the tank held, the editor writes 1000 with the maximum consumption and
    // 10000 with the minimum.
    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [](QWidget *modal) {
                     QVERIFY(modal->findChild<QGroupBox *>("fuelTankGroup")->isVisible());
                     modal->findChild<QDoubleSpinBox *>("reserveLevelBox")->setValue(80.0);
                     modal->findChild<QDoubleSpinBox *>("maxConsumptionBox")->setValue(7.5);
                 },
                 ok),
        1);
    CFuelTank expected = tank;
    expected.setLevels(50.0, 80.0);
    expected.setMaxConsumption(7.5, 1000);
    expected.setMinConsumption(2.0, 10000);
    QCOMPARE(car.getFuelTank().getReserveLevel(), 50.0);
    QCOMPARE(streamBytes(car.getFuelTank()), streamBytes(expected));
}

void TestCarEditor::hiddenGroupsAreStillWritten()
{
    // Both groups and free field 1 are hidden. The car's values for them must still come back
    // unchanged, apart from the tank's lap times.
    storeConfig(false, false);
    CCarEditorConfig config = storedConfig();
    config.setShowFreeField(1, false);
    config.save();
    CCar car = carWithGearing(9, 27, 2050);
    car.setFreeField1("Slicks");
    CFuelTank tank;
    tank.setLevels(60.0, 5.0);
    tank.setMaxConsumption(4.0, 800);
    tank.setMinConsumption(1.0, 9000);
    car.setFuelTank(tank);

    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [](QWidget *modal) {
                     QVERIFY(!modal->findChild<QGroupBox *>("fuelTankGroup")->isVisible());
                     QVERIFY(!modal->findChild<QGroupBox *>("gearGroup")->isVisible());
                     QVERIFY(!lineEdit(modal, "freeFieldEdit1")->isVisible());
                     QVERIFY(lineEdit(modal, "freeFieldEdit0")->isVisible());
                 },
                 ok),
        1);
    CFuelTank expected = tank;
    expected.setMaxConsumption(4.0, 1000);
    expected.setMinConsumption(1.0, 10000);
    QCOMPARE(streamBytes(car.getFuelTank()), streamBytes(expected));
    QCOMPARE(car.getPinionTeeth(), 9);
    QCOMPARE(car.getSpurGearTeeth(), 27);
    QCOMPARE(car.getTyreDiameter(), 2050);
    QCOMPARE(car.getFreeField1(), QString("Slicks"));
}

void TestCarEditor::gearingResults_data()
{
    QTest::addColumn<QString>("pinion");
    QTest::addColumn<QString>("spurGear");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("distance");

    // The labels follow what is typed. With no spur gear both labels are empty. With no pinion the
    // ratio is empty, yet the distance reads "0.00 mm".
    QTest::newRow("as stored") << "9" << "27" << "3.00" << "21.47 mm";
    QTest::newRow("no spur gear") << "9" << "" << "" << "";
    QTest::newRow("no pinion") << "" << "27" << "" << "0.00 mm";
}

void TestCarEditor::gearingResults()
{
    QFETCH(QString, pinion);
    QFETCH(QString, spurGear);
    QFETCH(QString, ratio);
    QFETCH(QString, distance);

    storeConfig(true, true);
    CCar car = carWithGearing(9, 27, 2050);
    QStringList shown;
    QCOMPARE(runModal([&] { return editor->editCar(&car); },
                 [&](QWidget *modal) {
                     typeInto(modal, "pinionEdit", pinion);
                     typeInto(modal, "spurGearEdit", spurGear);
                     shown << text(modal, "gearRatioLabel") << text(modal, "distancePerRevolutionLabel");
                     // The screenshot is taken only on the row that keeps the stored gearing.
                     if (pinion == "9" && spurGear == "27")
                         QVERIFY(saveScreenshot(*modal, "car_editor"));
                 },
                 cancel),
        0);
    QCOMPARE(shown, QStringList({ ratio, distance }));
}

void TestCarEditor::configurationFromTheEditor_data()
{
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<bool>("applied");
    QTest::newRow("OK saves and applies") << ok << true;
    QTest::newRow("Cancel changes nothing") << cancel << false;
}

void TestCarEditor::configurationFromTheEditor()
{
    QFETCH(QString, closeWith);
    QFETCH(bool, applied);

    const QByteArray before = streamBytes(storedConfig());
    CCar car;
    bool gearShown = false;
    QString caption;
    CModalDriver user;
    // The first queued answer handles the editor and the second the configuration dialog, in the
    // order they are shown.
    user.answer([&](QWidget *modal) {
        // The configuration dialog runs modally inside the editor's turn: a turn of its own
        // lets the driver answer it.
        QTimer::singleShot(0, modal, [&, modal] {
            QVERIFY(!modal->findChild<QGroupBox *>("gearGroup")->isVisible());
            // The click returns only after the nested configuration dialog has closed, so the
            // reads below see the configuration the editor applied.
            QVERIFY(CModalDriver::click(modal, "Editor &konfigurieren"));
            gearShown = modal->findChild<QGroupBox *>("gearGroup")->isVisible();
            auto *label = modal->findChild<QLabel *>("freeFieldLabel3");
            caption = label->isVisible() ? label->text() : QString();
            // OK here confirms the editor, which makes editCar return 1 in both rows.
            QVERIFY(CModalDriver::click(modal, ok));
        });
    });
    user.answer([&](QWidget *configuration) {
        configuration->findChild<QCheckBox *>("gearBox")->click();
        configuration->findChild<QCheckBox *>("showFreeField3")->click();
        typeInto(configuration, "titleFreeField3", "Lackierung");
        QVERIFY(CModalDriver::click(configuration, closeWith));
    });
    QCOMPARE(editor->editCar(&car), 1);
    QCOMPARE(user.pendingAnswers(), 0);
    QCOMPARE(user.titles(),
        QStringList({ "Fahrzeug Editor", "Konfiguration des Fahrzeugeditors" }));

    // OK must both save the configuration and apply it to the open editor.
    QCOMPARE(gearShown, applied);
    QCOMPARE(caption, applied ? QString("Lackierung") : QString());
    const CCarEditorConfig stored = storedConfig();
    QCOMPARE(stored.getShowGearConfig(), applied);
    QCOMPARE(stored.getTitleFreeField(3), applied ? QString("Lackierung") : QString());
    // On Cancel the stored configuration must stay the same down to its bytes.
    if (!applied)
        QCOMPARE(streamBytes(stored), before);
}

void TestCarEditor::speaksEnglish()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // The dialogs are built while EnglishTexts is alive, so they show English; the German editor
    // made in init is not used.
    CCarEditorDlg translated;
    QCOMPARE(translated.windowTitle(), QString("Car editor"));
    QCOMPARE(translated.findChild<QComboBox *>("classBox")->itemText(0), QString("(1) - very fast"));
    QStringList labels;
    for (const QLabel *label : translated.findChildren<QLabel *>())
        labels << label->text();
    QVERIFY(labels.contains("Distance driven (m)"));
    QVERIFY(labels.contains("Gear ratio ="));
    CCarEditorConfigDlg configuration;
    QCOMPARE(configuration.windowTitle(), QString("Car editor configuration"));
}

TEMPOVIK_TEST(TestCarEditor)
#include "tst_careditor.moc"
