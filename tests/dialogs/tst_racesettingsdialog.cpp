/*
 * Tests, with Qt Test, the race settings dialog CTempovikRaceSettings as it edits a CRaceSettings
 * object. The tests set controls with perform, click buttons found by their text and compare the
 * object with verifySameSettings. One dialog is built in initTestCase and bound to the member
 * viewedSettings. init empties that object and binds it again before every test row, so the
 * data-driven tests reuse that dialog; the other tests build their own dialog. Openings through
 * execForRace are answered by CModalDriver callbacks. Each test row gets its own CTestScope, which
 * supplies file paths and the settings file.
 */
#include "CModalDriver.h"
#include "CScriptedPrompts.h"
#include "CTempovikRaceSettings.h"
#include "CTestScope.h"
#include "EnglishTexts.h"
#include "RaceSettingsControls.h"
#include "RecordFixtures.h"
#include "TestRegistry.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace RaceSettingsControls;

namespace {

// Slots, a raceway and the Control Unit flag, which no control of the dialog touches.
CRaceSettings withRecords(CRaceSettings settings, int features)
{
    // The raceway gets exactly the feature flags passed in, so two calls with the same flags build
    // equal records. okStoresEveryShownField depends on this when it puts records back behind the
    // dialog.
    settings.setRaceway(racewayWith(features));
    // Slot n gets driver 30 + n and car 40 + n. For example, slot 2 holds driver 32, which
    // saveAsDefaultWritesTheStoreAndIsUntickedOnTheNextOpening expects under the stored key
    // Driver3ID.
    for (int slot = 0; slot < CRaceSettings::NumberOfSlots; ++slot) {
        settings.setDriverOfSlot(
            storedDriver(30 + slot, QStringLiteral("Fahrer %1").arg(slot)), slot);
        settings.setCarOfSlot(storedCar(40 + slot, QStringLiteral("Wagen %1").arg(slot)), slot);
    }
    // The flag is set to true, unlike a new object, so a test can tell whether the dialog kept it
    // or replaced it.
    settings.setCuKeyPressesOnPauseAndResume(true);
    return settings;
}

// The text of the label or button that names the control in `cell` of the group's grid: the
// control's own text, else the nearest text to its left in the same row.
QString captionOf(QGridLayout *grid, int row, int column)
{
    for (int left = column; left >= 0; --left) {
        QLayoutItem *item = grid->itemAtPosition(row, left);
        QWidget *widget = item ? item->widget() : nullptr;
        if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        if (const auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
    }
    return QString();
}

// Returns the layout of the first group box whose title matches exactly. The result is null if
// there is no such box or if its layout is not a QGridLayout; the caller checks for null with
// QVERIFY.
QGridLayout *gridOfGroup(const QDialog &dialog, const QString &title)
{
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
        if (box->title() == title)
            return qobject_cast<QGridLayout *>(box->layout());
    }
    return nullptr;
}

} // namespace

// Each private slot is a test function or a Qt Test hook. Qt Test feeds each _data slot's rows to
// the slot of the same name without the suffix.
class TestRaceSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void okStoresEveryShownField();
    void editedControlReachesItsOwnField_data();
    void editedControlReachesItsOwnField();
    void controlsSitBesideTheirCaptions_data();
    void controlsSitBesideTheirCaptions();
    void phaseFieldsStandInOneColumn();
    void rejectingLeavesTheObjectAlone_data();
    void rejectingLeavesTheObjectAlone();
    void storedValuesOutsideTheControlsLoadAsTheNearestChoice_data();
    void storedValuesOutsideTheControlsLoadAsTheNearestChoice();
    void reloadingSettlesTheTargetTimeRow_data();
    void reloadingSettlesTheTargetTimeRow();
    void loadDefaultsShowsTheStoreUnderTheEditedRaceway();
    void defaultsOutsideTheBoundsAreRefused();
    void saveAsDefaultWritesTheStoreAndIsUntickedOnTheNextOpening();
    void textsAreTranslated();
    void everyTabHasAScreenshot_data();
    void everyTabHasAScreenshot();

private:
    // Created in init and reset in cleanup. Qt Test runs both around every data row, so each row
    // gets its own scope.
    std::unique_ptr<CTestScope> scope;
    // One dialog, as its owner keeps it, for the tests that load an object and store it.
    CRaceSettings viewedSettings;
    // Holds the address of viewedSettings. It is declared after that member, so on destruction it
    // goes first and never outlives the object it points at.
    std::unique_ptr<CTempovikRaceSettings> viewedDialog;
};

void TestRaceSettingsDialog::initTestCase()
{
    // Built once for the whole test case. Each test rebinds it through setRace in init.
    viewedDialog = std::make_unique<CTempovikRaceSettings>(&viewedSettings);
}

void TestRaceSettingsDialog::cleanupTestCase()
{
    // Destroyed here, while viewedSettings still exists.
    viewedDialog.reset();
}

void TestRaceSettingsDialog::init()
{
    // The scope is created before anything else the test does, so saves to the store or to files
    // during the test use its paths.
    scope = std::make_unique<CTestScope>();
    // Each test that uses the shared dialog starts from a new object's values.
    viewedSettings = CRaceSettings();
    // Assigning the object alone does not reach the dialog. setRace loads the controls again, so
    // edits made by the previous row do not carry into this one.
    viewedDialog->setRace(&viewedSettings);
}

void TestRaceSettingsDialog::cleanup()
{
    scope.reset();
}

void TestRaceSettingsDialog::okStoresEveryShownField()
{
    // These feature flags are kept the same for the original object and for the one reset behind
    // the dialog, so both carry equal records.
    const int features = ControlUnit | PowerOff | RaceEndOutput;
    const CRaceSettings original = withRecords(raceSettingsWithEveryFieldApart(), features);
    CRaceSettings settings = original;
    // The dialog loads its controls from the object once, here. Changes made to settings later do
    // not reach the controls.
    CTempovikRaceSettings dialog(&settings);
    // Behind the dialog's back the object goes back to a new object's values; "&Ok" brings
    // back every shown field and leaves the records alone.
    settings = withRecords(CRaceSettings(), features);
    button(dialog, QStringLiteral("&Ok"))->click();
    // Checking both the object and getRaceSettings shows that Ok writes the shown values back into
    // the bound object and that the dialog's own copy agrees with it.
    verifySameSettings(settings, original);
    verifySameSettings(dialog.getRaceSettings(), original);
}

// Each row's tag is the edit string itself, so a failing row names the control and value. The
// expected object comes from one setter call in the row's lambda. Fuel fields go through fuelWith
// and the other fields through settingsWith.
void TestRaceSettingsDialog::editedControlReachesItsOwnField_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<CRaceSettings>("expected");

    const auto row = [](const QString &edit, const CRaceSettings &expected) {
        QTest::newRow(qPrintable(edit)) << edit << expected;
    };
    row("startType:1", settingsWith([](CRaceSettings &s) { s.setStartType(1); }));
    row("startDelay=00:02:35.000",
        settingsWith([](CRaceSettings &s) { s.setStartDelay(QTime(0, 2, 35)); }));
    row("startLightsMinDelay=1200",
        settingsWith([](CRaceSettings &s) { s.setStartLightsMinDelay(1200); }));
    row("startLightsMaxDelay=4300",
        settingsWith([](CRaceSettings &s) { s.setStartLightsMaxDelay(4300); }));
    row("endType:1", settingsWith([](CRaceSettings &s) { s.setEndType(1); }));
    row("endType:2", settingsWith([](CRaceSettings &s) { s.setEndType(2); }));
    row("endTime=02:14:09.000",
        settingsWith([](CRaceSettings &s) { s.setEndTime(QTime(2, 14, 9)); }));
    // This is the only bare check-box row that expects false; the others expect true.
    row("allowLapToBeFinished",
        settingsWith([](CRaceSettings &s) { s.setAllowLapToBeFinished(false); }));
    row("numberOfLaps=37", settingsWith([](CRaceSettings &s) { s.setNumberOfLaps(37); }));
    row("lapsCountDown", settingsWith([](CRaceSettings &s) { s.setLapsCountDown(true); }));
    row("allMaxRounds", settingsWith([](CRaceSettings &s) { s.setAllMaxRounds(true); }));
    row("maxRoundsStopCounting",
        settingsWith([](CRaceSettings &s) { s.setMaxRoundsStopCounting(true); }));
    row("winningTargetTime=00:00:11.375",
        settingsWith([](CRaceSettings &s) { s.setWinningTargetTime(QTime(0, 0, 11, 375)); }));
    row("numOfWorstLapsToIgnore=9",
        settingsWith([](CRaceSettings &s) { s.setNumOfWorstLapsToIgnore(9); }));
    row("useTargetTime", settingsWith([](CRaceSettings &s) { s.setUseTargetTime(true); }));
    // Radio button id maps to condition id + 1. For example, winningCondition:3 stores condition
    // 4, the target-lap-time case in reloadingSettlesTheTargetTimeRow. Button 0 gets no row here.
    for (int id = 1; id <= 5; ++id) {
        row(QStringLiteral("winningCondition:%1").arg(id),
            settingsWith([id](CRaceSettings &s) { s.setWinningCondition(id + 1); }));
    }
    row("redLightsOnRaceStopped",
        settingsWith([](CRaceSettings &s) { s.setRedLightsOnRaceStopped(true); }));
    row("raceEndSignalAlsoOnChaos",
        settingsWith([](CRaceSettings &s) { s.setRaceEndSignalAlsoOnChaos(true); }));
    row("useStartConditionToResume",
        settingsWith([](CRaceSettings &s) { s.setUseStartConditionToResume(true); }));
    row("leavePowerOnWhenRaceStopped",
        settingsWith([](CRaceSettings &s) { s.setLeavePowerOnWhenRaceStopped(true); }));
    row("switchTrackPowerOffDuringChaos",
        settingsWith([](CRaceSettings &s) { s.setSwitchTrackPowerOffDuringChaos(true); }));
    // Only codes 1 and 2 get rows for these four radio groups; code 0 is not edited.
    for (int code : { 1, 2 }) {
        row(QStringLiteral("maxTimeExceedingBehaviour:%1").arg(code),
            settingsWith([code](CRaceSettings &s) { s.setMaxTimeExceedingBehaviour(code); }));
        row(QStringLiteral("trainingType:%1").arg(code),
            settingsWith([code](CRaceSettings &s) { s.setTrainingType(code); }));
        row(QStringLiteral("qualifyingType:%1").arg(code),
            settingsWith([code](CRaceSettings &s) { s.setQualifyingType(code); }));
        row(QStringLiteral("fuelFunction:%1").arg(code),
            fuelWith([code](CFuelSettings &f) { f.setFuelFunction(code); }));
    }
    row("trainingTime=00:07:20.000",
        settingsWith([](CRaceSettings &s) { s.setTrainingTime(QTime(0, 7, 20)); }));
    row("trainingNumberOfLaps=13",
        settingsWith([](CRaceSettings &s) { s.setTrainingNumberOfLaps(13); }));
    row("qualifyingTime=00:08:45.000",
        settingsWith([](CRaceSettings &s) { s.setQualifyingTime(QTime(0, 8, 45)); }));
    row("qualifyingNumberOfLaps=17",
        settingsWith([](CRaceSettings &s) { s.setQualifyingNumberOfLaps(17); }));
    row("refuelInterval=00:00:01.250",
        fuelWith([](CFuelSettings &f) { f.setRefuelInterval(QTime(0, 0, 1, 250)); }));
    row("refuelAmount=7.50", fuelWith([](CFuelSettings &f) { f.setRefuelAmount(7.5); }));
    row("minFuelUsageAmount=0.50",
        fuelWith([](CFuelSettings &f) { f.setMinFuelUsageAmount(0.5); }));
    row("minFuelUsageTime=00:00:09.001",
        fuelWith([](CFuelSettings &f) { f.setMinFuelUsageTime(QTime(0, 0, 9, 1)); }));
    row("maxFuelUsageAmount=4.25",
        fuelWith([](CFuelSettings &f) { f.setMaxFuelUsageAmount(4.25); }));
    row("maxFuelUsageTime=00:00:03.999",
        fuelWith([](CFuelSettings &f) { f.setMaxFuelUsageTime(QTime(0, 0, 3, 999)); }));
    row("tankSize=80.00", fuelWith([](CFuelSettings &f) { f.setTankSize(80.0); }));
    row("reserveLevel=12.00", fuelWith([](CFuelSettings &f) { f.setReserveLevel(12.0); }));
    // All three non-zero empty-fuel reactions get a row; code 0 is not edited.
    for (int code = 1; code <= 3; ++code) {
        row(QStringLiteral("emptyFuelReaction:%1").arg(code),
            fuelWith([code](CFuelSettings &f) { f.setEmptyFuelReaction(code); }));
    }
    row("emptyFuelPenaltyTime=00:00:02.000",
        fuelWith([](CFuelSettings &f) { f.setEmptyFuelPenaltyTime(QTime(0, 0, 2)); }));
    row("emptyFuelStutterFrequency=8",
        fuelWith([](CFuelSettings &f) { f.setEmptyFuelStutterFrequency(8); }));
    row("monitorDistanceDriven",
        settingsWith([](CRaceSettings &s) { s.setMonitorDistanceDriven(true); }));
    row("monitorFastestLap", settingsWith([](CRaceSettings &s) { s.setMonitorFastestLap(true); }));
    // Code 1 gets no row here. A stored code of 5 loads as 0, not as the new object's value; see
    // the row for early start reaction 5 further down.
    for (int code : { 0, 2, 3, 4 }) {
        row(QStringLiteral("earlyStartPenaltyType:%1").arg(code),
            settingsWith([code](CRaceSettings &s) { s.setEarlyStartPenaltyType(code); }));
    }
    row("earlyStartPitPenaltyTime=00:00:22.000",
        settingsWith([](CRaceSettings &s) { s.setEarlyStartPitPenaltyTime(QTime(0, 0, 22)); }));
}

// Uses the shared dialog, which init bound to a new object. The row's one edit is therefore the
// only change that Ok can write.
void TestRaceSettingsDialog::editedControlReachesItsOwnField()
{
    QFETCH(QString, edit);
    QFETCH(CRaceSettings, expected);

    // Editing::Direct is passed for every row. The rejecting test also sets a radio button without
    // it.
    perform(*viewedDialog, edit, Editing::Direct);
    button(*viewedDialog, QStringLiteral("&Ok"))->click();
    verifySameSettings(viewedSettings, expected);
}

// Every row names a control key, the title of its group box, the grid cell it must occupy and the
// caption captionOf must find for that cell. No translation is loaded here, so titles and captions
// are the German texts; textsAreTranslated loads EnglishTexts to see the English ones.
void TestRaceSettingsDialog::controlsSitBesideTheirCaptions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");

    const auto cell = [](const char *key, const char *group, int row, int column,
                          const QString &caption) {
        QTest::newRow(key) << QString(key) << QString(group) << row << column << caption;
    };
    cell("startType:0", "Startbedingung", 0, 0, "Keine");
    cell("startType:1", "Startbedingung", 1, 0, "Start in ");
    cell("startDelay", "Startbedingung", 1, 1, "Start in ");
    cell("startLightsMinDelay", "Startbedingung", 2, 2, "Minimum");
    cell("startLightsMaxDelay", "Startbedingung", 3, 2, "Maximum");
    cell("endType:0", "Endebedingung", 0, 0, "Keine");
    cell("endType:1", "Endebedingung", 1, 0, "Ende nach ");
    cell("endTime", "Endebedingung", 1, 1, "Ende nach ");
    cell("endType:2", "Endebedingung", 3, 0, "Ende nach ");
    cell("numberOfLaps", "Endebedingung", 3, 1, "Ende nach ");
    cell("allMaxRounds", "Endebedingung", 4, 1, "auf allen Spuren");
    cell("maxRoundsStopCounting", "Endebedingung", 5, 1,
        "bei Erreichen der max. Runden Spurzähler anhalten");
    cell("lapsCountDown", "Endebedingung", 6, 1, "Runden abwärts zählen");
    cell("allowLapToBeFinished", "Endebedingung", 7, 0,
        "eine angefangene Runde darf noch beendet werden");
    const QStringList conditions = { "die meisten gefahrenen Runden", "die schnellste Runde",
        "die beste Durchschnittszeit", "eine Rundenzeit möglichst nahe der Zielzeit",
        "die Durchschnittszeit möglichst nahe der Zielzeit",
        "die konsistentesten Rundenzeiten, ignoriere die schlechtesten " };
    // Radio id, grid row and list index are the same number. For example, id 3 sits in row 3 with
    // the caption "eine Rundenzeit möglichst nahe der Zielzeit".
    for (int id = 0; id < conditions.size(); ++id) {
        cell(qPrintable(QStringLiteral("winningCondition:%1").arg(id)), "Siegbedingung", id, 0,
            conditions.at(id));
    }
    // The spin box in column 1 of row 5 takes its caption from the radio button in column 0, whose
    // text ends with a space before the number.
    cell("numOfWorstLapsToIgnore", "Siegbedingung", 5, 1, conditions.at(5));
    cell("useTargetTime", "Siegbedingung", 6, 1, "Zielzeit verwenden");
    cell("winningTargetTime", "Siegbedingung", 8, 1, "verwendete Zielzeit (im Format mm:ss:zzz): ");
    // The phase text is both the group title and, lower-cased, the key prefix. For example,
    // "Training" gives the key "trainingType:0" with the caption "Kein Training".
    for (const QString phase : { "Training", "Qualifying" }) {
        const QString field = phase.toLower();
        const char *group = phase == "Training" ? "Training" : "Qualifying";
        cell(qPrintable(field + "Type:0"), group, 0, 0, "Kein " + phase);
        cell(qPrintable(field + "Type:1"), group, 1, 0, phase + " Dauer ");
        cell(qPrintable(field + "Time"), group, 1, 1, phase + " Dauer ");
        cell(qPrintable(field + "Type:2"), group, 2, 0, phase + " endet nach ");
        cell(qPrintable(field + "NumberOfLaps"), group, 2, 1, phase + " endet nach ");
    }
    cell("earlyStartPenaltyType:0", "Frühstart", 1, 0, "Keine Reaktion");
    cell("earlyStartPenaltyType:1", "Frühstart", 2, 0, "Startabbruch");
    cell("earlyStartPenaltyType:2", "Frühstart", 3, 0, "eine Runde abziehen");
    cell("earlyStartPenaltyType:3", "Frühstart", 4, 0, "Erste Runde um ");
    cell("earlyStartPitPenaltyTime", "Frühstart", 4, 1, "Erste Runde um ");
    cell("earlyStartPenaltyType:4", "Frühstart", 5, 0, "die erste Runde nicht zählen");
    cell("fuelFunction:0", "Tankfunktion", 0, 0,
        "Keine Tankfunktion oder Tankfunktion durch Control Unit gesteuert");
    cell("fuelFunction:1", "Tankfunktion", 1, 0, "Fahrzeugspezifische Tankeinstellungen verwenden");
    cell("fuelFunction:2", "Tankfunktion", 2, 0, "Tankeinstellungen für alle gleich");
    // The fuel inputs sit in column 1, and each caption comes from the label in column 0 of the
    // same row.
    cell("refuelInterval", "Tankeinstellungen", 0, 1,
        "Zeitintervall beim Tanken (im Format s:zzz): ");
    cell("refuelAmount", "Tankeinstellungen", 1, 1, "Füllmenge pro Zeitintervall beim Tanken: ");
    cell("minFuelUsageTime", "Tankeinstellungen", 2, 1,
        "Rundenzeit für minimalen Verbrauch (im Format mm:ss:zzz): ");
    cell("maxFuelUsageTime", "Tankeinstellungen", 3, 1,
        "Rundenzeit für maximalen Verbrauch (im Format mm:ss:zzz): ");
    cell("minFuelUsageAmount", "Tankeinstellungen", 4, 1, "Minimaler Verbrauch pro Runde: ");
    cell("maxFuelUsageAmount", "Tankeinstellungen", 5, 1, "Maximaler Verbrauch pro Runde: ");
    cell("tankSize", "Tankeinstellungen", 6, 1, "Größe des Tanks: ");
    cell("reserveLevel", "Tankeinstellungen", 7, 1, "Warnschwelle Tankreserve: ");
    cell("emptyFuelReaction:0", "Reaktion bei leerem Tank", 0, 0, "Runden nicht zählen");
    cell("emptyFuelReaction:1", "Reaktion bei leerem Tank", 1, 0, "Spurabschaltung");
    cell("emptyFuelReaction:2", "Reaktion bei leerem Tank", 2, 0, "Zeitstrafe pro Runde: ");
    cell("emptyFuelPenaltyTime", "Reaktion bei leerem Tank", 2, 1, "Zeitstrafe pro Runde: ");
    cell("emptyFuelReaction:3", "Reaktion bei leerem Tank", 3, 0, "Stottern mit Frequenz: ");
    cell("emptyFuelStutterFrequency", "Reaktion bei leerem Tank", 3, 1, "Stottern mit Frequenz: ");
    cell("raceEndSignalAlsoOnChaos", "Chaos Phase", 0, 0,
        "Rennende Signal auch während Chaosphase schalten");
    cell("useStartConditionToResume", "Chaos Phase", 1, 0, "Nach Chaos mit Startbedingung starten");
    cell("switchTrackPowerOffDuringChaos", "Chaos Phase", 2, 0,
        "Bahnstrom während Chaosphase ausschalten");
    cell("redLightsOnRaceStopped", "Rennende", 0, 0, "Ampel auf rot schalten bei Rennende");
    cell("leavePowerOnWhenRaceStopped", "Rennende", 1, 0,
        "Bahnstrom angeschaltet lassen bei Rennende");
    cell("maxTimeExceedingBehaviour:0", "Überschreiten der maximalen Rundenzeit", 1, 0,
        "Runde normal zählen");
    cell("maxTimeExceedingBehaviour:1", "Überschreiten der maximalen Rundenzeit", 2, 0,
        "Runde nicht zählen");
    cell("maxTimeExceedingBehaviour:2", "Überschreiten der maximalen Rundenzeit", 3, 0,
        "Chaos auslösen");
    cell("monitorDistanceDriven", "Fahrzeugbezogene Datenerfassung", 0, 0,
        "gefahrene Strecke je Fahrzeug erfassen");
    cell("monitorFastestLap", "Fahrzeugbezogene Datenerfassung", 1, 0,
        "schnellste Rundenzeit erfassen");
}

void TestRaceSettingsDialog::controlsSitBesideTheirCaptions()
{
    QFETCH(QString, key);
    QFETCH(QString, group);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, caption);

    // Each QVERIFY returns from the test on a null result, so the pointers below are never
    // dereferenced while null.
    QGridLayout *grid = gridOfGroup(*viewedDialog, group);
    QVERIFY(grid);
    QLayoutItem *item = grid->itemAtPosition(row, column);
    QVERIFY(item);
    // The widget in the cell must be the very control that the key names, not only some widget
    // with the right caption.
    QCOMPARE(item->widget(), control(*viewedDialog, key));
    QCOMPARE(captionOf(grid, row, column), caption);
}

// Each row pairs one way to change the controls with one way to reject the dialog.
void TestRaceSettingsDialog::rejectingLeavesTheObjectAlone_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("closing");

    QTest::newRow("edits, then Abbrechen") << "edit" << "cancel";
    QTest::newRow("defaults loaded, then Escape") << "defaults" << "escape";
    QTest::newRow("file imported, then window closed") << "import" << "close";
}

void TestRaceSettingsDialog::rejectingLeavesTheObjectAlone()
{
    QFETCH(QString, change);
    QFETCH(QString, closing);

    // The store and the file hold other values than the edited object.
    CRaceSettings other = onRaceway(PowerOff, raceSettingsWithEveryFieldApart());
    other.saveAsDefault();
    const QString fileName = scope->filePath(QStringLiteral("other.rsf"));
    QVERIFY(other.saveToFile(fileName));

    CRaceSettings settings = onRaceway(ControlUnit);
    const CRaceSettings before = settings;
    CTempovikRaceSettings dialog(&settings);
    const QMap<QString, QString> shownBefore = snapshot(dialog);
    CScriptedPrompts prompts;
    // The queued path answers the file prompt of the import row; the other rows leave it unused.
    prompts.queue(fileName);
    CModalDriver driver;
    // The callback runs with the modal dialog once execForRace has opened it. The change and the
    // closing therefore happen while the dialog is modal.
    driver.answer([&](QWidget *modal) {
        auto *shown = qobject_cast<QDialog *>(modal);
        if (change == "edit") {
            perform(*shown, QStringLiteral("startType:1"));
            perform(*shown, QStringLiteral("numberOfLaps=99"), Editing::Direct);
        } else {
            button(*shown, change == "defaults" ? QStringLiteral("&Standard laden")
                                                : QStringLiteral("&Importieren"))
                ->click();
        }
        // If the controls were unchanged, the later check that the object stayed as before would
        // prove nothing.
        QVERIFY(snapshot(*shown) != shownBefore);
        if (closing == "cancel")
            button(*shown, QStringLiteral("&Abbrechen"))->click();
        else if (closing == "escape")
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->close();
    });
    // execForRace returns 0 here for every closing, and 1 after Ok in the save-as-default test.
    QCOMPARE(dialog.execForRace(), 0);
    QVERIFY(driver.unexpected().isEmpty());
    // Nothing reached the object, whether the change came from edits, from the store or from a
    // file.
    verifySameSettings(settings, before);

    // The next opening shows the object again, not what was left in the controls.
    driver.answer([&](QWidget *modal) {
        auto *shown = qobject_cast<QDialog *>(modal);
        // A second opening loads the controls from the object again, so none of the rejected
        // changes show.
        QCOMPARE(snapshot(*shown), shownBefore);
        shown->reject();
    });
    QCOMPARE(dialog.execForRace(), 0);
}

// Each row stores a value the controls cannot show and expects, after Ok, the nearest value they
// can. Where the expected object is defaults, that nearest choice equals the new object's value
// for the field.
void TestRaceSettingsDialog::storedValuesOutsideTheControlsLoadAsTheNearestChoice_data()
{
    QTest::addColumn<CRaceSettings>("stored");
    QTest::addColumn<CRaceSettings>("expected");

    const auto row = [](const char *name, const CRaceSettings &stored,
                         const CRaceSettings &expected) {
        QTest::newRow(name) << stored << expected;
    };
    const CRaceSettings defaults;
    row("start type without a button", settingsWith([](CRaceSettings &s) { s.setStartType(2); }),
        defaults);
    row("end type without a button", settingsWith([](CRaceSettings &s) { s.setEndType(3); }),
        defaults);
    row("negative end type", settingsWith([](CRaceSettings &s) { s.setEndType(-1); }), defaults);
    row("training type without a button",
        settingsWith([](CRaceSettings &s) { s.setTrainingType(3); }), defaults);
    row("qualifying type without a button",
        settingsWith([](CRaceSettings &s) { s.setQualifyingType(7); }), defaults);
    row("maximum lap time behaviour without a button",
        settingsWith([](CRaceSettings &s) { s.setMaxTimeExceedingBehaviour(3); }), defaults);
    row("winning condition 0", settingsWith([](CRaceSettings &s) { s.setWinningCondition(0); }),
        defaults);
    row("winning condition 7", settingsWith([](CRaceSettings &s) { s.setWinningCondition(7); }),
        defaults);
    row("early start reaction 5",
        settingsWith([](CRaceSettings &s) { s.setEarlyStartPenaltyType(5); }),
        settingsWith([](CRaceSettings &s) { s.setEarlyStartPenaltyType(0); }));
    row("start delay below 5 s",
        settingsWith([](CRaceSettings &s) { s.setStartDelay(QTime(0, 0, 2)); }), defaults);
    row("start delay above 10 min",
        settingsWith([](CRaceSettings &s) { s.setStartDelay(QTime(0, 20, 0)); }),
        settingsWith([](CRaceSettings &s) { s.setStartDelay(QTime(0, 10, 0)); }));
    row("training time above 59 min",
        settingsWith([](CRaceSettings &s) { s.setTrainingTime(QTime(1, 30, 0)); }),
        settingsWith([](CRaceSettings &s) { s.setTrainingTime(QTime(0, 59, 0)); }));
    row("qualifying time above 59 min",
        settingsWith([](CRaceSettings &s) { s.setQualifyingTime(QTime(0, 59, 30)); }),
        settingsWith([](CRaceSettings &s) { s.setQualifyingTime(QTime(0, 59, 0)); }));
    row("early start penalty above 59 min",
        settingsWith([](CRaceSettings &s) { s.setEarlyStartPitPenaltyTime(QTime(0, 59, 30)); }),
        settingsWith([](CRaceSettings &s) { s.setEarlyStartPitPenaltyTime(QTime(0, 59, 0)); }));
    // An hour does not fit the mm:ss:zzz control, so it comes back as its top value, 59:59.999.
    row("target time of an hour",
        settingsWith([](CRaceSettings &s) { s.setWinningTargetTime(QTime(1, 0, 0)); }),
        settingsWith([](CRaceSettings &s) { s.setWinningTargetTime(QTime(0, 59, 59, 999)); }));
    row("no laps", settingsWith([](CRaceSettings &s) { s.setNumberOfLaps(0); }),
        settingsWith([](CRaceSettings &s) { s.setNumberOfLaps(1); }));
    row("lap count above 9999", settingsWith([](CRaceSettings &s) { s.setNumberOfLaps(10000); }),
        settingsWith([](CRaceSettings &s) { s.setNumberOfLaps(9999); }));
    row("no training laps", settingsWith([](CRaceSettings &s) { s.setTrainingNumberOfLaps(0); }),
        settingsWith([](CRaceSettings &s) { s.setTrainingNumberOfLaps(1); }));
    row("qualifying laps above 9999",
        settingsWith([](CRaceSettings &s) { s.setQualifyingNumberOfLaps(12000); }),
        settingsWith([](CRaceSettings &s) { s.setQualifyingNumberOfLaps(9999); }));
    row("worst laps above 999",
        settingsWith([](CRaceSettings &s) { s.setNumOfWorstLapsToIgnore(1000); }),
        settingsWith([](CRaceSettings &s) { s.setNumOfWorstLapsToIgnore(999); }));
    row("start-light delays outside 500 to 5000 ms",
        settingsWith([](CRaceSettings &s) {
            s.setStartLightsMinDelay(100);
            s.setStartLightsMaxDelay(6000);
        }),
        settingsWith([](CRaceSettings &s) {
            s.setStartLightsMinDelay(500);
            s.setStartLightsMaxDelay(5000);
        }));
    // Both delays must load as stored, with no clamping of the minimum against the maximum that
    // the dialog showed before loading.
    const CRaceSettings aboveOldMaximum = settingsWith([](CRaceSettings &s) {
        s.setStartLightsMinDelay(4000);
        s.setStartLightsMaxDelay(4500);
    });
    row("minimum delay above the maximum shown before", aboveOldMaximum, aboveOldMaximum);
    const CRaceSettings minimumAboveMaximum = settingsWith([](CRaceSettings &s) {
        s.setStartLightsMinDelay(3000);
        s.setStartLightsMaxDelay(2000);
    });
    // Even a minimum above the stored maximum loads unchanged, so loading never bounds one delay
    // by the other.
    row("minimum delay above the stored maximum", minimumAboveMaximum, minimumAboveMaximum);
    row("stutter frequency 0",
        fuelWith([](CFuelSettings &f) { f.setEmptyFuelStutterFrequency(0); }),
        fuelWith([](CFuelSettings &f) { f.setEmptyFuelStutterFrequency(1); }));
    row("stutter frequency 12",
        fuelWith([](CFuelSettings &f) { f.setEmptyFuelStutterFrequency(12); }),
        fuelWith([](CFuelSettings &f) { f.setEmptyFuelStutterFrequency(10); }));
    row("refuel interval above 9.999 s",
        fuelWith([](CFuelSettings &f) { f.setRefuelInterval(QTime(0, 0, 12)); }),
        fuelWith([](CFuelSettings &f) { f.setRefuelInterval(QTime(0, 0, 9, 999)); }));
    // Amounts are clamped to 0.1 to 999.99 and cut to two decimals. For example, 0.0 gives 0.1,
    // 1000.0 gives 999.99 and 1.234 gives 1.23.
    row("amounts outside 0.1 to 999.99 and with three decimals", fuelWith([](CFuelSettings &f) {
        f.setRefuelAmount(0.0);
        f.setTankSize(1000.0);
        f.setReserveLevel(1.234);
    }),
        fuelWith([](CFuelSettings &f) {
            f.setRefuelAmount(0.1);
            f.setTankSize(999.99);
            f.setReserveLevel(1.23);
        }));
}

void TestRaceSettingsDialog::storedValuesOutsideTheControlsLoadAsTheNearestChoice()
{
    QFETCH(CRaceSettings, stored);
    QFETCH(CRaceSettings, expected);

    // init has already bound a new object, so setRace is called again to load the stored values
    // into the controls.
    viewedSettings = stored;
    viewedDialog->setRace(&viewedSettings);
    button(*viewedDialog, QStringLiteral("&Ok"))->click();
    verifySameSettings(viewedSettings, expected);
}

// The first pair of columns is loaded first and the second pair over it. The last two columns give
// the enabled state that only the second pair must decide.
void TestRaceSettingsDialog::reloadingSettlesTheTargetTimeRow_data()
{
    QTest::addColumn<int>("firstCondition");
    QTest::addColumn<bool>("firstUseTarget");
    QTest::addColumn<int>("condition");
    QTest::addColumn<bool>("useTarget");
    QTest::addColumn<bool>("targetRowEnabled");
    QTest::addColumn<bool>("worstLapsEnabled");

    // Condition 4 enables the target time row even with the flag cleared. Condition 6 enables the
    // worst-laps count and the flag, and enables the target time row only when the flag is set, as
    // the rows for 6 show.
    QTest::newRow("target lap time kept, flag cleared") << 4 << true << 4 << false << true << false;
    QTest::newRow("most laps kept, flag set") << 1 << false << 1 << true << false << false;
    QTest::newRow("consistency kept, flag cleared") << 6 << true << 6 << false << false << true;
    QTest::newRow("consistency kept, flag set") << 6 << false << 6 << true << true << true;
    QTest::newRow("from consistency to target average") << 6 << true << 5 << false << true << false;
    QTest::newRow("from target lap time to fastest lap") << 4 << true << 2 << true << false << false;
}

// "Zielzeit verwenden" is loaded before the winning condition; whatever it was before, the
// rows must end up as the loaded condition and flag ask.
void TestRaceSettingsDialog::reloadingSettlesTheTargetTimeRow()
{
    QFETCH(int, firstCondition);
    QFETCH(bool, firstUseTarget);
    QFETCH(int, condition);
    QFETCH(bool, useTarget);
    QFETCH(bool, targetRowEnabled);
    QFETCH(bool, worstLapsEnabled);

    // The first object leaves the controls in another state, so the second load must change them
    // both ways.
    CRaceSettings first;
    first.setWinningCondition(firstCondition);
    first.setUseTargetTime(firstUseTarget);
    CTempovikRaceSettings dialog(&first);
    CRaceSettings second;
    second.setWinningCondition(condition);
    second.setUseTargetTime(useTarget);
    dialog.setRace(&second);

    QCOMPARE(control(dialog, "winningTargetTime")->isEnabled(), targetRowEnabled);
    QCOMPARE(control(dialog, "numOfWorstLapsToIgnore")->isEnabled(), worstLapsEnabled);
    // The flag check box must follow the worst-laps count, so its state is compared with the same
    // column.
    QCOMPARE(control(dialog, "useTargetTime")->isEnabled(), worstLapsEnabled);
}

// The store is saved from a raceway without features, but the dialog edits an object on a raceway
// with every feature. Loading defaults must look like the stored values shown under the edited
// raceway.
void TestRaceSettingsDialog::loadDefaultsShowsTheStoreUnderTheEditedRaceway()
{
    const CRaceSettings stored = onRaceway(NoFeature, raceSettingsWithEveryFieldApart());
    stored.saveAsDefault();
    CRaceSettings showsStored = onRaceway(ControlUnit | PowerOff | RaceEndOutput, stored);
    CTempovikRaceSettings dialog(&showsStored);
    // The expected view comes from a dialog that loads the stored values onto the full-featured
    // raceway.
    const QMap<QString, QString> expected = snapshot(dialog);

    CRaceSettings settings = onRaceway(ControlUnit | PowerOff | RaceEndOutput);
    const CRaceSettings before = settings;
    dialog.setRace(&settings);
    // Before loading, the view must differ from the expected one; otherwise the comparison after
    // the click proves nothing.
    QVERIFY(snapshot(dialog) != expected);
    button(dialog, QStringLiteral("&Standard laden"))->click();
    QCOMPARE(snapshot(dialog), expected);
    // These controls must stay enabled after loading, although the stored raceway had no features.
    for (const char *key : { "qualifying", "leavePowerOnWhenRaceStopped",
             "switchTrackPowerOffDuringChaos", "raceEndSignalAlsoOnChaos" })
        QVERIFY2(control(dialog, key)->isEnabled(), key);
    // Loading defaults changes only the controls; the object stays as it was until Ok.
    verifySameSettings(settings, before);

    // "&Ok" stores the shown values; raceway, slots and the Control Unit flag stay.
    button(dialog, QStringLiteral("&Ok"))->click();
    CRaceSettings expectedSettings = onRaceway(ControlUnit | PowerOff | RaceEndOutput, stored);
    // The expectation sets the flag to false, the edited object's value, because Ok keeps that
    // flag rather than taking it from the store.
    expectedSettings.setCuKeyPressesOnPauseAndResume(false);
    verifySameSettings(settings, expectedSettings);
}

void TestRaceSettingsDialog::defaultsOutsideTheBoundsAreRefused()
{
    // Every field is saved first, and only endTime is then overwritten in the settings file with a
    // time below the allowed range.
    raceSettingsWithEveryFieldApart().saveAsDefault();
    QSettings(scope->settingsFilePath(), QSettings::NativeFormat)
        .setValue(QStringLiteral("DefaultRaceSettings/endTime"), QTime(0, 0));
    CRaceSettings settings;
    CTempovikRaceSettings dialog(&settings);
    const QMap<QString, QString> before = snapshot(dialog);
    CModalDriver driver;
    // Queued before the click, so the driver presses the message box's "OK" button when the box
    // opens.
    driver.clickButton(QStringLiteral("OK"));
    // CRaceSettings logs a warning when it refuses the stored value. The test expects that warning
    // and fails if it is missing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CRaceSettings: refused .* endTime"));
    button(dialog, QStringLiteral("&Standard laden"))->click();

    QCOMPARE(driver.titles(), QStringList { QStringLiteral("Renneinstellungen") });
    QCOMPARE(driver.texts(),
        QStringList { QStringLiteral(
            "Die gespeicherten Standard-Renneinstellungen enthalten für endTime einen Wert "
            "außerhalb von 00:00:01 bis 23:59:59. Sie werden nicht verwendet.") });
    // The whole stored set is refused, not only endTime, so every control shows what it showed
    // before.
    QCOMPARE(snapshot(dialog), before);
}

void TestRaceSettingsDialog::saveAsDefaultWritesTheStoreAndIsUntickedOnTheNextOpening()
{
    CRaceSettings settings = withRecords(raceSettingsWithEveryFieldApart(), PowerOff);
    CTempovikRaceSettings dialog(&settings);
    CModalDriver driver;
    driver.answer([](QWidget *modal) {
        auto *shown = qobject_cast<QDialog *>(modal);
        // The saveAsDefault box starts unticked.
        QVERIFY(!qobject_cast<QCheckBox *>(control(*shown, "saveAsDefault"))->isChecked());
        perform(*shown, QStringLiteral("numberOfLaps=12"));
        perform(*shown, QStringLiteral("saveAsDefault"));
        button(*shown, QStringLiteral("&Ok"))->click();
    });
    // Ok makes execForRace return 1, and the edited number of laps reaches the object.
    QCOMPARE(dialog.execForRace(), 1);
    QCOMPARE(settings.getNumberOfLaps(), 12);

    QSettings store(scope->settingsFilePath(), QSettings::NativeFormat);
    verifyRaceSettingsGroups(store);
    // numberOfLaps is read at the top level of the store, while the driver IDs sit under the
    // DefaultDriverList group.
    QCOMPARE(store.value(QStringLiteral("numberOfLaps")).toInt(), 12);
    // Slot 2's driver, 32 from withRecords, is stored under Driver3ID.
    QCOMPARE(store.value(QStringLiteral("DefaultDriverList/Driver3ID")).toInt(), 32);
    CRaceSettings fromStore = settings;
    // Loading the store into a copy must give the whole object back, including the records.
    fromStore.loadDefault();
    verifySameSettings(fromStore, settings);

    driver.answer([](QWidget *modal) {
        auto *shown = qobject_cast<QDialog *>(modal);
        // Ticking the box in the previous opening does not carry over; each opening starts
        // unticked.
        QVERIFY(!qobject_cast<QCheckBox *>(control(*shown, "saveAsDefault"))->isChecked());
        shown->reject();
    });
    QCOMPARE(dialog.execForRace(), 0);
    QVERIFY(driver.unexpected().isEmpty());
}

void TestRaceSettingsDialog::textsAreTranslated()
{
    // The English texts stay loaded until this function returns, and the dialog is built while
    // they are.
    EnglishTexts inEnglish;
    QVERIFY(inEnglish.isLoaded());
    CRaceSettings settings;
    CTempovikRaceSettings dialog(&settings);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Race settings"));
    const auto *tabs = dialog.findChild<QTabWidget *>();
    QStringList titles;
    // Collects the tab titles in tab order, so the comparison also checks their order.
    for (int tab = 0; tab < tabs->count(); ++tab)
        titles << tabs->tabText(tab);
    QCOMPARE(titles,
        QStringList({ "Start/End", "Training/Qualifying", "Penalties", "Fuel settings",
            "Options" }));
    for (const char *text : { "&Ok", "&Cancel", "&Load defaults", "E&xport", "&Import" })
        QVERIFY2(button(dialog, text), text);
    QCOMPARE(qobject_cast<QAbstractButton *>(control(dialog, "saveAsDefault"))->text(),
        QStringLiteral("Store these settings as default"));
    QCOMPARE(qobject_cast<QAbstractButton *>(control(dialog, "emptyFuelReaction:1"))->text(),
        QStringLiteral("Switch off slot power"));
    // The stutter frequency label shows a number with the unit Hz, with no space between them.
    QCOMPARE(shownValue(control(dialog, "stutterFrequencyLabel")), QStringLiteral("5Hz"));
}

void TestRaceSettingsDialog::phaseFieldsStandInOneColumn()
{
    CRaceSettings settings;
    CTempovikRaceSettings dialog(&settings);
    // The current tab is set to the one that holds trainingTime, so the phase inputs are on
    // screen.
    auto *tabs = dialog.findChild<QTabWidget *>();
    QWidget *training = dialog.findChild<QWidget *>("trainingTime");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (tabs->widget(tab)->isAncestorOf(training))
            tabs->setCurrentIndex(tab);
    }
    // Widget positions are only settled once the dialog is shown and exposed, so the x positions
    // are read after that.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char *field : { "Time", "NumberOfLaps" }) {
        const auto left = [&](const QString &phase) {
            const QWidget *input = dialog.findChild<QWidget *>(phase + field);
            // Maps the input's top-left corner into dialog coordinates, so inputs in different
            // group boxes compare on one axis.
            return input->mapTo(&dialog, QPoint()).x();
        };
        QCOMPARE(left("qualifying"), left("training"));
    }
}

void TestRaceSettingsDialog::everyTabHasAScreenshot_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("english");

    // The five names follow the tab order, and each tab gets a German row and an English row.
    const char *names[] = { "start-end", "training-qualifying", "penalties", "fuel", "options" };
    for (int tab = 0; tab < 5; ++tab) {
        // The data tag also names the file. For example, "fuel-en" is written as
        // race-settings-fuel-en.png.
        QTest::addRow("%s", names[tab]) << tab << false;
        QTest::addRow("%s-en", names[tab]) << tab << true;
    }
}

void TestRaceSettingsDialog::everyTabHasAScreenshot()
{
    QFETCH(int, tab);
    QFETCH(bool, english);

    // EnglishTexts is created only for the -en rows, and it must exist before the dialog is built.
    std::unique_ptr<EnglishTexts> inEnglish;
    if (english)
        inEnglish = std::make_unique<EnglishTexts>();
    // Every feature flag is set, so the screenshots show the controls that the raceway's features
    // enable.
    CRaceSettings settings = withRecords(raceSettingsWithEveryFieldApart(), ControlUnit | PowerOff | RaceEndOutput);
    CTempovikRaceSettings dialog(&settings);
    auto *tabs = dialog.findChild<QTabWidget *>();
    tabs->setCurrentIndex(tab);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Every input of the tab has at least the height its text needs.
    for (const QWidget *input : tabs->currentWidget()->findChildren<QAbstractSpinBox *>()) {
        // The object name in the message tells which spin box is too short.
        QVERIFY2(input->height() >= input->sizeHint().height(), qPrintable(input->objectName()));
    }

    // Screenshots go to a folder next to the test executable, which mkpath creates if it is
    // missing.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QVERIFY(QDir().mkpath(folder));
    const QString fileName = QStringLiteral("%1/race-settings-%2.png")
                                 .arg(folder, QString::fromLatin1(QTest::currentDataTag()));
    // grab renders the shown dialog, and save fails the test if the file cannot be written.
    QVERIFY(dialog.grab().save(fileName));
}

TEMPOVIK_TEST(TestRaceSettingsDialog)
#include "tst_racesettingsdialog.moc"
