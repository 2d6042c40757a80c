/*
 * Tests the settings dialog CTempovikSettings by running it through loadSettings, which keeps it
 * open until a CModalDriver answer closes it: the answer callback acts on the shown dialog, and
 * each test then checks what it saw, what loadSettings returned and what the settings hold. A Look
 * snapshot gathers the check marks, enabled states, field values, button styles and camera
 * entries. init and cleanup give each test fresh scripted cameras and settings. store writes into
 * the settings store before the dialog reads it. CScriptedPrompts answers file, folder and colour
 * prompts from a queue and records each request for later checks.
 */
#include "CModalDriver.h"
#include "CProgramSettings.h"
#include "CScriptedCameras.h"
#include "CScriptedPrompts.h"
#include "CTempovikSettings.h"
#include "CTestScope.h"
#include "DataStreamBytes.h"
#include "EnglishTexts.h"
#include "ModalRun.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace ButtonText;

// Builds the style sheet a colour button is expected to carry, e.g. "#FFC80A" gives "font-weight:
// bold; background: #000000; color: #FFC80A;"; the text is compared as is, so "#12ab56" and
// "#12AB56" do not match.
QString colourStyle(const QString &colour)
{
    return QStringLiteral("font-weight: bold; background: #000000; color: %1;").arg(colour);
}

// What the dialog shows. Buttons are known by their caption without '&' (or by their object
// name, where they have one), labels by their text, fields by their object name.
struct Look
{
    // Keyed like the other maps: only buttons get an entry, set from isChecked, which is false for
    // push buttons.
    QMap<QString, bool> checked;
    // Holds buttons, labels and named fields in one map, so a label whose text equals a button's
    // key overwrites the button's entry; the later loops win.
    QMap<QString, bool> enabled;
    // Only line edits, time edits, spin boxes and combo boxes get a value; other named widgets
    // appear in enabled alone.
    QMap<QString, QString> values;
    // The style sheet of each button, used to read the colour buttons' colours.
    QMap<QString, QString> styles;
    // Every entry of cameraBox in list order, since values holds only its current text.
    QStringList cameras;
};

// Leaves out the parts that the toolkit's widgets are made of.
bool isOwnControl(QWidget *widget)
{
    // A tab bar's scroll arrows are buttons whose parent is the QTabBar; without this check they
    // would enter the snapshot and break the full-map comparisons.
    return !qobject_cast<QTabBar *>(widget->parent());
}

// Walks the dialog three times: buttons, then labels, then every named widget. A named button is
// met again in the third loop, where its enabled entry is written once more under the same key.
// Two buttons with the same caption leave only the last one found.
Look look(QWidget *dialog)
{
    Look shown;
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (!isOwnControl(button))
            continue;
        // text() returns a copy, so remove('&') strips the mnemonic marker only from the key:
        // "&OK" becomes "OK".
        const QString key = button->objectName().isEmpty() ? button->text().remove('&')
                                                           : button->objectName();
        shown.checked[key] = button->isChecked();
        shown.enabled[key] = button->isEnabled();
        shown.styles[key] = button->styleSheet();
    }
    // Labels are keyed by their whole text, so a label whose text changes is found only by its new
    // text.
    for (QLabel *label : dialog->findChildren<QLabel *>())
        shown.enabled[label->text()] = label->isEnabled();
    for (QWidget *field : dialog->findChildren<QWidget *>()) {
        const QString name = field->objectName();
        // Unnamed widgets and widgets whose names start with "qt_", the prefix the toolkit gives
        // its inner parts such as a spin box's line edit, are left out.
        if (name.isEmpty() || name.startsWith("qt_") || !isOwnControl(field))
            continue;
        shown.enabled[name] = field->isEnabled();
        // The first matching cast wins; a QTimeEdit is read as minutes and seconds, so 75 seconds
        // reads "01:15".
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            shown.values[name] = edit->text();
        else if (auto *time = qobject_cast<QTimeEdit *>(field))
            shown.values[name] = time->time().toString("mm:ss");
        else if (auto *spin = qobject_cast<QSpinBox *>(field))
            shown.values[name] = QString::number(spin->value());
        else if (auto *combo = qobject_cast<QComboBox *>(field))
            shown.values[name] = combo->currentText();
    }
    // Looked up by its object name; every snapshot in this file is taken from the settings dialog,
    // which has this box.
    auto *cameraBox = dialog->findChild<QComboBox *>("cameraBox");
    for (int entry = 0; entry < cameraBox->count(); ++entry)
        shown.cameras << cameraBox->itemText(entry);
    return shown;
}

// Returns the first button whose object name or caption without '&' equals the key. When none
// matches it warns and returns nullptr, so click does nothing and the test fails later on its own
// checks.
QAbstractButton *buttonOf(QWidget *dialog, const QString &key)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->objectName() == key || button->text().remove('&') == key)
            return button;
    }
    qWarning("no button %s", qPrintable(key));
    return nullptr;
}

// QAbstractButton::click emits the button's signals and toggles a checkable button, as a mouse
// click would.
void click(QWidget *dialog, const QString &key)
{
    if (QAbstractButton *button = buttonOf(dialog, key))
        button->click();
}

// A failed fill is recorded by QVERIFY, but only this helper returns; the calling lambda goes on
// with its next step.
void type(QWidget *dialog, const QString &name, const QString &text)
{
    QVERIFY(CModalDriver::fill(dialog, name, text));
}

// Sets the index directly; QComboBox emits its index-change signals as for a user choice.
void choose(QWidget *dialog, const QString &name, int entry)
{
    dialog->findChild<QComboBox *>(name)->setCurrentIndex(entry);
}

// The nine sound clips in the order of the sound page.
QStringList soundsOf(const CProgramSettings &settings)
{
    // The list index is the row of soundPathEdit and soundBrowseButton: row 5 is the red light
    // clip, row 8 the race end clip.
    return { settings.getNewBestLapSound(), settings.getNewAllTimeBestLapSound(),
        settings.getDriveThroughSound(), settings.getFuelReserveSound(),
        settings.getFuelEmptySound(), settings.getRedLightSound(), settings.getGreenLightSound(),
        settings.getYellowLightSound(), settings.getRaceEndSound() };
}

// A separate object read from the store, so the checks see what was saved and not the dialog's
// in-memory settings.
CProgramSettings storedSettings()
{
    CProgramSettings stored;
    stored.load();
    return stored;
}

} // namespace

// Each slot checks one part of the settings dialog against the store; the slots ending in _data
// supply the rows of the slot of the same name.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test slot, so each test begins with new scripted cameras and new in-memory
    // settings.
    void init();
    // Runs after every test slot and drops the members in the reverse order of init; the dialog
    // goes first because it was built with a raw pointer to settings.
    void cleanup();

    void emptyStoreShowsDefaultsOnEveryPage();
    void okWithoutChangesSavesWhatWasLoaded();
    void outOfRangeSizeAndLayoutAreRepairedAtOnce_data();
    void outOfRangeSizeAndLayoutAreRepairedAtOnce();
    void speedUnit_data();
    void speedUnit();
    void disabledDisplayChoicesAreStoredAsShown();
    void voiceBoxesAfterLoading_data();
    void voiceBoxesAfterLoading();
    void voiceBoxesFollowTheirSwitches();
    void soundFileChoice_data();
    void soundFileChoice();
    void storageAndTimeFormat_data();
    void storageAndTimeFormat();
    void storageFolderChoice();
    void port_data();
    void port();
    void shutdownWaitTime_data();
    void shutdownWaitTime();
    void cameraList_data();
    void cameraList();
    void unpluggedCameraEntryGoesOnceAnotherIsStored();
    void colourChoice_data();
    void colourChoice();
    void cancelledColourIsNotShownAtTheNextOpening();
    void speaksEnglish();
    void speaksGerman();

private:
    // Opens the dialog through loadSettings; `act` gets it while it is shown, then the button
    // `closeWith` ends it. Returns what loadSettings returns.
    int run(const std::function<void(QWidget *)> &act, const QString &closeWith);
    // Changes the settings store before the dialog reads it.
    void store(const std::function<void(CProgramSettings &)> &change);

    // All four are created by init or run and reset by cleanup, so nothing carries from one test
    // to the next.
    std::unique_ptr<CTestScope> scope;
    std::unique_ptr<CScriptedCameras> cameras;
    std::unique_ptr<CProgramSettings> settings;
    // Built by the first run, after the test has set up its cameras.
    std::unique_ptr<CTempovikSettings> dialog;
};

void TestSettingsDialog::init()
{
    scope = std::make_unique<CTestScope>();
    cameras = std::make_unique<CScriptedCameras>();
    settings = std::make_unique<CProgramSettings>();
}

void TestSettingsDialog::cleanup()
{
    dialog.reset();
    settings.reset();
    cameras.reset();
    scope.reset();
}

int TestSettingsDialog::run(const std::function<void(QWidget *)> &act, const QString &closeWith)
{
    // Built once per test, so a second run in the same test opens the same dialog object again;
    // tests that add cameras do so before the first run.
    if (!dialog)
        dialog = std::make_unique<CTempovikSettings>(settings.get());
    CModalDriver user;
    // Registered before loadSettings, which does not return while the dialog is open; the callback
    // gets the shown dialog, acts, then closes it.
    user.answer([&](QWidget *modal) {
        act(modal);
        // When no button has that caption, rejecting still ends the dialog, so the test cannot
        // hang with it open.
        if (!CModalDriver::click(modal, closeWith))
            qobject_cast<QDialog *>(modal)->reject();
    });
    // The tests expect 1 after closing with OK and 0 after Cancel.
    const int result = dialog->loadSettings();
    // QCOMPARE returns from the enclosing function on failure and so needs one returning void; the
    // lambda gives it that. No pending answer left shows the dialog was shown and answered.
    [&] { QCOMPARE(user.pendingAnswers(), 0); }();
    return result;
}

void TestSettingsDialog::store(const std::function<void(CProgramSettings &)> &change)
{
    // Loads, changes and saves, so only the fields the test sets differ from what the store held.
    CProgramSettings stored = storedSettings();
    change(stored);
    stored.save();
}

// Runs the dialog once without any store call, so every page shows the values a fresh store gives.
void TestSettingsDialog::emptyStoreShowsDefaultsOnEveryPage()
{
    Look shown;
    QCOMPARE(run(
                 [&](QWidget *modal) {
                     shown = look(modal);
                     auto *tabs = modal->findChild<QTabWidget *>();
                     // File name parts in tab order; page index 4 is the QR code page.
                     const QStringList pages = { "display", "sounds", "storage", "network", "qr_code" };
                     for (int page = 0; page < pages.size(); ++page) {
                         tabs->setCurrentIndex(page);
                         QVERIFY(saveScreenshot(*modal, "settings_" + pages[page]));
                     }
                     // Back on the first page before the dialog is closed.
                     tabs->setCurrentIndex(0);
                 },
                 cancel),
        0);

    // Every button in the snapshot must be checked exactly when it is listed, so this list is the
    // whole set of check marks, OK and Cancel included as unchecked.
    const QStringList checked = { "Rundenanzahl anzeigen", "Rundenzeit anzeigen",
        "Beste Rundenzeit anzeigen", "Rennstatus", "in km/h",
        "beim Speichern immer nach Dateiname und Zielordner fragen",
        "Zeiten im Format mm:ss:zzz speichern (z.B. 0:08:531)",
        "Netzwerkanzeigen stumm schalten" };
    // Keys are compared with QVERIFY2 so a failure names the control that differs.
    for (auto box = shown.checked.cbegin(); box != shown.checked.cend(); ++box)
        QVERIFY2(box.value() == checked.contains(box.key()), qPrintable(box.key()));

    // Every other control must be enabled. "in km/h" is both checked and disabled: the unit stays
    // chosen while speed display is off.
    const QStringList disabled = { "Zwischenzeiten anstelle von Sektorenzeiten anzeigen",
        "in km/h", "in m/s", "in mph", "Rundenanzahl ansagen", "Rundenzeit ansagen",
        "Nur neue Bestzeiten ansagen", "Sektorenzeit ansagen", "storagePathEdit",
        "storagePathButton", "Wartezeit vor dem Herunterfahren des Remote-Rechners:", "waitTimeEdit",
        "Kamera:", "cameraBox" };
    for (auto control = shown.enabled.cbegin(); control != shown.enabled.cend(); ++control)
        QVERIFY2(control.value() != disabled.contains(control.key()), qPrintable(control.key()));

    // Compared as a whole map, so a named value field missing here, or one extra in the dialog,
    // fails the test.
    const QMap<QString, QString> values = {
        { "displayTypeBox", "Standard (Spuren nebeneinander)" },
        { "displaySizeBox", "groß" },
        { "widgetSpacingBox", "5" },
        { "soundPathEdit0", "./Sounds/newBestLap.wav" },
        { "soundPathEdit1", "./Sounds/newAllTimeBestLap.wav" },
        { "soundPathEdit2", "./Sounds/driveThrough.wav" },
        { "soundPathEdit3", "./Sounds/fuelReserve.wav" },
        { "soundPathEdit4", "./Sounds/fuelEmpty.wav" },
        { "soundPathEdit5", "./Sounds/redLight.wav" },
        { "soundPathEdit6", "./Sounds/greenLight.wav" },
        { "soundPathEdit7", "./Sounds/yellowLight.wav" },
        { "soundPathEdit8", "./Sounds/raceEnd.wav" },
        { "storagePathEdit", "" },
        { "portEdit", "47624" },
        { "waitTimeEdit", "00:15" },
        { "cameraBox", "" },
    };
    QCOMPARE(shown.values, values);
    // The eight lane buttons are "Farbe Slot 1" to "Farbe Slot 8", all with the same default
    // colour.
    for (int lane = 1; lane <= 8; ++lane)
        QCOMPARE(shown.styles["Farbe Slot " + QString::number(lane)], colourStyle("#FFC80A"));
    QCOMPARE(shown.styles["Farbe Bestzeit, Status, Tankreserve"], colourStyle("#FF3214"));
    QVERIFY(shown.cameras.isEmpty());
    // isVisibleTo judges visibility relative to the dialog, so the check holds although the dialog
    // is already closed here.
    QVERIFY(!buttonOf(dialog.get(), "Netzwerkanzeigerechner bei Programmende auf Host automatisch "
                                    "herunterfahren")
                 ->isVisibleTo(dialog.get()));
}

void TestSettingsDialog::okWithoutChangesSavesWhatWasLoaded()
{
    // Non-default values on several pages, so that a page that rewrites a value on OK would change
    // the bytes.
    store([](CProgramSettings &stored) {
        stored.setSoundEnhanced(true);
        stored.setStorageDefaultPath("/races");
        stored.setColorTrack(7, "#010203");
        stored.setWidgetSpacing(12);
    });
    // The serialised bytes of the store before the run; OK without changes must leave both the
    // in-memory settings and the store byte for byte equal to them.
    const QByteArray before = streamBytes(storedSettings());
    QCOMPARE(run([](QWidget *) {}, ok), 1);
    QCOMPARE(streamBytes(*settings), before);
    QCOMPARE(streamBytes(storedSettings()), before);
}

void TestSettingsDialog::outOfRangeSizeAndLayoutAreRepairedAtOnce_data()
{
    // Columns: stored size and layout, the texts the two boxes show, then the size and layout
    // expected in memory.
    QTest::addColumn<int>("storedSize");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QString>("shownSize");
    QTest::addColumn<QString>("shownType");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");

    const QString sideBySide = "Standard (Spuren nebeneinander)";
    const QString table = "Tabellarisch (Spuren untereinander)";
    // Every layout but 0 builds table rows, and the dialog shows what the race screen builds.
    QTest::newRow("size 0, layout 5") << 0 << 5 << "sehr groß" << table << 1 << 1;
    QTest::newRow("size 7, table") << 7 << 1 << "sehr groß" << table << 1 << 1;
    QTest::newRow("small, negative layout") << 4 << -1 << "klein" << table << 4 << 1;
    QTest::newRow("small, side by side") << 4 << 0 << "klein" << sideBySide << 4 << 0;
    QTest::newRow("medium, table") << 3 << 1 << "medium" << table << 3 << 1;
}

// Closed with Cancel, yet the repaired layout is already stored, while the store keeps its
// out-of-range size; in memory both are repaired.
void TestSettingsDialog::outOfRangeSizeAndLayoutAreRepairedAtOnce()
{
    QFETCH(int, storedSize);
    QFETCH(int, storedType);
    QFETCH(QString, shownSize);
    QFETCH(QString, shownType);
    QFETCH(int, size);
    QFETCH(int, type);

    store([&](CProgramSettings &stored) {
        stored.setDisplaySize(storedSize);
        stored.setDisplayType(storedType);
    });
    Look shown;
    QCOMPARE(run([&](QWidget *modal) { shown = look(modal); }, cancel), 0);
    QCOMPARE(shown.values["displaySizeBox"], shownSize);
    QCOMPARE(shown.values["displayTypeBox"], shownType);
    QCOMPARE(settings->getDisplaySize(), size);
    QCOMPARE(settings->getDisplayType(), type);
    QCOMPARE(storedSettings().getDisplaySize(), storedSize);
    QCOMPARE(storedSettings().getDisplayType(), type);
}

void TestSettingsDialog::speedUnit_data()
{
    QTest::addColumn<int>("storedUnit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("saved");

    // Unit 3 is none of the three, so "in km/h" is checked and OK saves 0.
    QTest::newRow("km/h") << 0 << "in km/h" << 0;
    QTest::newRow("m/s") << 1 << "in m/s" << 1;
    QTest::newRow("mph") << 2 << "in mph" << 2;
    QTest::newRow("unknown unit") << 3 << "in km/h" << 0;
}

void TestSettingsDialog::speedUnit()
{
    QFETCH(int, storedUnit);
    QFETCH(QString, shown);
    QFETCH(int, saved);

    store([&](CProgramSettings &stored) { stored.setSpeedDisplayType(storedUnit); });
    Look seen;
    QCOMPARE(run([&](QWidget *modal) { seen = look(modal); }, ok), 1);
    // Exactly one unit radio button is checked, the one named in the row.
    for (const QString unit : { "in km/h", "in m/s", "in mph" })
        QCOMPARE(seen.checked[unit], unit == shown);
    QCOMPARE(storedSettings().getSpeedDisplayType(), saved);
}

// With sector times and speed switched off, their dependent choices are disabled but keep their
// state, and OK stores them as they were.
void TestSettingsDialog::disabledDisplayChoicesAreStoredAsShown()
{
    store([](CProgramSettings &stored) {
        stored.setDisplayShowSectorTimes(true);
        stored.setDisplayShowIntermediateTimes(true);
        stored.setDisplaySpeed(true);
        stored.setSpeedDisplayType(2);
    });
    Look changed;
    QCOMPARE(run(
                 [&](QWidget *modal) {
                     // Both were stored as on, so each click switches it off.
                     click(modal, "Sektorenzeiten anzeigen");
                     click(modal, "Geschwindigkeit anzeigen");
                     changed = look(modal);
                 },
                 ok),
        1);
    QVERIFY(!changed.enabled["Zwischenzeiten anstelle von Sektorenzeiten anzeigen"]);
    QVERIFY(changed.checked["Zwischenzeiten anstelle von Sektorenzeiten anzeigen"]);
    QVERIFY(!changed.enabled["in mph"]);
    const CProgramSettings stored = storedSettings();
    QVERIFY(!stored.getDisplayShowSectorTimes());
    QVERIFY(stored.getDisplayShowIntermediateTimes());
    QVERIFY(!stored.getDisplaySpeed());
    QCOMPARE(stored.getSpeedDisplayType(), 2);
}

// All four combinations of the voice switch and the lap-time switch.
void TestSettingsDialog::voiceBoxesAfterLoading_data()
{
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("lapTime");

    QTest::newRow("voice off, lap time off") << false << false;
    QTest::newRow("voice off, lap time on") << false << true;
    QTest::newRow("voice on, lap time off") << true << false;
    QTest::newRow("voice on, lap time on") << true << true;
}

void TestSettingsDialog::voiceBoxesAfterLoading()
{
    QFETCH(bool, voice);
    QFETCH(bool, lapTime);

    store([&](CProgramSettings &stored) {
        stored.setSoundEnhanced(voice);
        stored.setSoundVoiceOutputLaps(true);
        stored.setSoundVoiceOutputLapTime(lapTime);
        stored.setSoundVoiceOutputBestLapTime(true);
        stored.setSoundVoiceOutputSectorTimes(true);
    });
    Look shown;
    QCOMPARE(run([&](QWidget *modal) { shown = look(modal); }, ok), 1);
    QCOMPARE(shown.enabled["Rundenanzahl ansagen"], voice);
    QCOMPARE(shown.enabled["Rundenzeit ansagen"], voice);
    QCOMPARE(shown.enabled["Sektorenzeit ansagen"], voice);
    // The best-lap box needs both switches, e.g. voice on with lap time off leaves it disabled.
    QCOMPARE(shown.enabled["Nur neue Bestzeiten ansagen"], voice && lapTime);
    // Disabled boxes keep their check marks and are stored as shown.
    const CProgramSettings stored = storedSettings();
    QCOMPARE(stored.getSoundEnhanced(), voice);
    QVERIFY(stored.getSoundVoiceOutputLaps());
    QCOMPARE(stored.getSoundVoiceOutputLapTime(), lapTime);
    QVERIFY(stored.getSoundVoiceOutputBestLapTime());
    QVERIFY(stored.getSoundVoiceOutputSectorTimes());
}

// Starts from the defaults: voice off and "Rundenzeit ansagen" unchecked. Four snapshots follow
// the clicks: voice on; lap time on and off again; lap time on; voice off.
void TestSettingsDialog::voiceBoxesFollowTheirSwitches()
{
    QList<Look> steps;
    QCOMPARE(run(
                 [&](QWidget *modal) {
                     click(modal, "Sprachausgabe nutzen");
                     steps << look(modal);
                     // Two clicks turn lap time on and back off, which is what makes the best-lap
                     // box follow it again.
                     click(modal, "Rundenzeit ansagen");
                     click(modal, "Rundenzeit ansagen");
                     steps << look(modal);
                     click(modal, "Rundenzeit ansagen");
                     steps << look(modal);
                     click(modal, "Sprachausgabe nutzen");
                     steps << look(modal);
                 },
                 cancel),
        0);
    const QString best = "Nur neue Bestzeiten ansagen";
    // Voice on with lap times off still offers the best-lap box, until lap times are switched.
    QVERIFY(steps[0].enabled[best] && steps[0].enabled["Rundenanzahl ansagen"]);
    QVERIFY(!steps[1].enabled[best] && steps[1].enabled["Sektorenzeit ansagen"]);
    QVERIFY(steps[2].enabled[best] && steps[2].checked["Rundenzeit ansagen"]);
    // Voice off disables the lap-time box, yet its check mark stays set.
    QVERIFY(!steps[3].enabled[best] && !steps[3].enabled["Rundenzeit ansagen"]);
    QVERIFY(steps[3].checked["Rundenzeit ansagen"]);
}

void TestSettingsDialog::soundFileChoice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("title");

    // Columns: the row, the prompt's answer, text typed afterwards (null means nothing typed), the
    // clip saved and the prompt's caption.
    QTest::newRow("new best lap chosen")
        << 0 << "/clips/best.wav" << QString() << "/clips/best.wav"
        << "Sound für neue beste Runde wählen";
    // An empty answer stands for a cancelled prompt and leaves the default clip.
    QTest::newRow("race end cancelled")
        << 8 << "" << QString() << "./Sounds/raceEnd.wav" << "Sound für Rennende wählen";
    // After a cancelled prompt the field is cleared by typing "", and an empty clip is saved.
    QTest::newRow("red light cleared by hand")
        << 5 << "" << "" << "" << "Sound für rotes Ampellicht wählen";
}

void TestSettingsDialog::soundFileChoice()
{
    QFETCH(int, row);
    QFETCH(QString, answer);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QString, title);

    CScriptedPrompts prompts;
    prompts.queue(answer);
    const QString edit = QStringLiteral("soundPathEdit%1").arg(row);
    QCOMPARE(run(
                 [&](QWidget *modal) {
                     click(modal, QStringLiteral("soundBrowseButton%1").arg(row));
                     // isNull tells "type nothing" apart from "type an empty text", which the red
                     // light row needs.
                     if (!typed.isNull())
                         type(modal, edit, typed);
                 },
                 ok),
        1);
    // One browse click asks exactly one open-file prompt, with the row's caption and a filter for
    // wav files only.
    QCOMPARE(prompts.requests().size(), 1);
    QCOMPARE(prompts.requests()[0].kind, QString("open"));
    QCOMPARE(prompts.requests()[0].caption, title);
    QCOMPARE(prompts.requests()[0].filter, QString("Sounds (*.wav)"));
    // Defaults of a fresh settings object, with only the tested row replaced.
    QStringList expected = soundsOf(CProgramSettings());
    expected[row] = saved;
    QCOMPARE(soundsOf(storedSettings()), expected);
}

void TestSettingsDialog::storageAndTimeFormat_data()
{
    QTest::addColumn<int>("storedApproach");
    QTest::addColumn<int>("storedFormat");
    QTest::addColumn<QString>("shownApproach");
    QTest::addColumn<QString>("shownFormat");
    QTest::addColumn<int>("approach");
    QTest::addColumn<int>("format");

    // The two storage approach buttons, approach 0 and 1.
    const QString ask = "beim Speichern immer nach Dateiname und Zielordner fragen";
    const QString folder = "immer in folgenden Ordner speichern:";
    // The five formats, at the indexes 0 to 4 that the store holds.
    const QStringList formats = { "Zeiten im Format mm:ss:zzz speichern (z.B. 0:08:531)",
        "Zeiten im Format s,zzz speichern (z.B. 8,531)",
        "Zeiten im Format mm:ss,zzz speichern (z.B. 0:08,531)",
        "Zeiten im Format ss:zzz speichern (z.B. 08:531)", "Zeiten in Millisekunden speichern" };
    QTest::newRow("ask, mm:ss:zzz") << 0 << 0 << ask << formats[0] << 0 << 0;
    QTest::newRow("folder, s,zzz") << 1 << 1 << folder << formats[1] << 1 << 1;
    QTest::newRow("folder, mm:ss,zzz") << 1 << 2 << folder << formats[2] << 1 << 2;
    // Approach 7 is unknown and falls back to asking, value 0.
    QTest::newRow("unknown approach, ss:zzz") << 7 << 3 << ask << formats[3] << 0 << 3;
    QTest::newRow("ask, milliseconds") << 0 << 4 << ask << formats[4] << 0 << 4;
    // Format 9 is unknown and falls back to format 2, mm:ss,zzz.
    QTest::newRow("ask, unknown format") << 0 << 9 << ask << formats[2] << 0 << 2;
}

void TestSettingsDialog::storageAndTimeFormat()
{
    QFETCH(int, storedApproach);
    QFETCH(int, storedFormat);
    QFETCH(QString, shownApproach);
    QFETCH(QString, shownFormat);
    QFETCH(int, approach);
    QFETCH(int, format);

    store([&](CProgramSettings &stored) {
        stored.setStorageApproach(storedApproach);
        stored.setStorageCsvTimeFormat(storedFormat);
        stored.setStorageDefaultPath("/races");
    });
    Look shown;
    QCOMPARE(run([&](QWidget *modal) { shown = look(modal); }, ok), 1);
    QVERIFY(shown.checked[shownApproach]);
    QVERIFY(shown.checked[shownFormat]);
    // The folder field and its button are enabled only when approach 1 is shown, though the stored
    // path fills the field in every case.
    QCOMPARE(shown.enabled["storagePathEdit"], approach == 1);
    QCOMPARE(shown.enabled["storagePathButton"], approach == 1);
    QCOMPARE(shown.values["storagePathEdit"], QString("/races"));
    const CProgramSettings stored = storedSettings();
    QCOMPARE(stored.getStorageApproach(), approach);
    QCOMPARE(stored.getStorageCsvTimeFormat(), format);
}

// The first folder prompt answers "/media/races", the second is cancelled and keeps it; switching
// back to asking disables the field, and OK stores approach 0 together with the chosen path.
void TestSettingsDialog::storageFolderChoice()
{
    CScriptedPrompts prompts;
    prompts.queue(QString("/media/races"));
    prompts.queue(QString());
    Look chosen;
    QCOMPARE(run(
                 [&](QWidget *modal) {
                     click(modal, "immer in folgenden Ordner speichern:");
                     click(modal, "storagePathButton");
                     click(modal, "storagePathButton");
                     click(modal, "beim Speichern immer nach Dateiname und Zielordner fragen");
                     chosen = look(modal);
                 },
                 ok),
        1);
    QCOMPARE(prompts.requests().size(), 2);
    QCOMPARE(prompts.requests()[0].kind, QString("folder"));
    QCOMPARE(prompts.requests()[0].caption, QString("Verzeichnis wählen"));
    QVERIFY(!chosen.enabled["storagePathEdit"]);
    const CProgramSettings stored = storedSettings();
    QCOMPARE(stored.getStorageApproach(), 0);
    QCOMPARE(stored.getStorageDefaultPath(), QString("/media/races"));
}

void TestSettingsDialog::port_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("keyByKey");
    QTest::addColumn<int>("saved");

    // Empty, 0 and 65536 are refused and the loaded 5001 is kept.
    QTest::newRow("empty keeps the port") << "" << false << 5001;
    QTest::newRow("zero keeps the port") << "0" << false << 5001;
    QTest::newRow("beyond 16 bits keeps the port") << "65536" << false << 5001;
    QTest::newRow("5000") << "5000" << false << 5000;
    QTest::newRow("65535") << "65535" << false << 65535;
    // Typed key by key, a digit that would leave the range is refused.
    QTest::newRow("typed 700000") << "700000" << true << 7000;
}

void TestSettingsDialog::port()
{
    QFETCH(QString, typed);
    QFETCH(bool, keyByKey);
    QFETCH(int, saved);

    store([](CProgramSettings &stored) { stored.setPort(5001); });
    Look shown;
    QCOMPARE(run(
                 [&](QWidget *modal) {
                     shown = look(modal);
                     if (keyByKey)
                         typeInto(modal, "portEdit", typed);
                     else
                         type(modal, "portEdit", typed);
                 },
                 ok),
        1);
    // The snapshot is taken before typing, so it shows the loaded port.
    QCOMPARE(shown.values["portEdit"], QString("5001"));
    QCOMPARE(int(settings->getPort()), saved);
    QCOMPARE(int(storedSettings().getPort()), saved);
}

void TestSettingsDialog::shutdownWaitTime_data()
{
    QTest::addColumn<int>("storedSeconds");
    QTest::addColumn<bool>("sendShutdown");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("saved");

    // Seconds show as minutes and seconds: 75 shows "01:15"; 3725 is capped to 600, "10:00"; -5
    // becomes 0.
    QTest::newRow("75 s") << 75 << false << "01:15" << 75;
    QTest::newRow("ten minutes") << 600 << true << "10:00" << 600;
    QTest::newRow("beyond ten minutes") << 3725 << true << "10:00" << 600;
    QTest::newRow("negative") << -5 << false << "00:00" << 0;
}

void TestSettingsDialog::shutdownWaitTime()
{
    QFETCH(int, storedSeconds);
    QFETCH(bool, sendShutdown);
    QFETCH(QString, shown);
    QFETCH(int, saved);

    store([&](CProgramSettings &stored) {
        stored.setShutdownWaitTime(storedSeconds);
        stored.setSendShutdownToClients(sendShutdown);
    });
    Look seen;
    QCOMPARE(run([&](QWidget *modal) { seen = look(modal); }, ok), 1);
    QCOMPARE(seen.values["waitTimeEdit"], shown);
    // The wait time field and its label are enabled only while shutdown is sent to the clients.
    QCOMPARE(seen.enabled["waitTimeEdit"], sendShutdown);
    QCOMPARE(seen.enabled["Wartezeit vor dem Herunterfahren des Remote-Rechners:"], sendShutdown);
    QCOMPARE(storedSettings().getShutdownWaitTime(), saved);
    QCOMPARE(storedSettings().getSendShutdownToClients(), sendShutdown);
}

void TestSettingsDialog::cameraList_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("storedCamera");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");

    const QStringList two = { "Webcam A", "Webcam B" };
    // Columns: cameras present, camera stored, entries of the box, entry shown and camera saved.
    QTest::newRow("none") << QStringList() << "" << QStringList() << "" << "";
    // A stored camera not present gets an entry with " (nicht verbunden)" appended, while the name
    // saved stays without it.
    QTest::newRow("none, one stored") << QStringList() << "Old Cam"
                                      << QStringList { "Old Cam (nicht verbunden)" }
                                      << "Old Cam (nicht verbunden)"
                                      << "Old Cam";
    QTest::newRow("two, second stored") << two << "Webcam B" << two << "Webcam B" << "Webcam B";
    // With nothing stored, the first camera is shown and saved.
    QTest::newRow("two, none stored") << two << "" << two << "Webcam A" << "Webcam A";
    QTest::newRow("two, stored one absent")
        << two << "Old Cam" << (two + QStringList { "Old Cam (nicht verbunden)" })
        << "Old Cam (nicht verbunden)" << "Old Cam";
}

void TestSettingsDialog::cameraList()
{
    QFETCH(QStringList, present);
    QFETCH(QString, storedCamera);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    QFETCH(QString, saved);

    // Added before run, which builds the dialog on its first call.
    for (const QString &camera : present)
        cameras->addCamera(camera);
    store([&](CProgramSettings &stored) {
        stored.setQrCodeHandlingCamera(storedCamera);
        stored.setQrCodeHandlingEnabled(true);
    });
    Look seen;
    QCOMPARE(run([&](QWidget *modal) { seen = look(modal); }, ok), 1);
    QCOMPARE(seen.cameras, entries);
    QCOMPARE(seen.values["cameraBox"], shown);
    QVERIFY(seen.enabled["cameraBox"]);
    QVERIFY(seen.enabled["Kamera:"]);
    QCOMPARE(storedSettings().getQrCodeHandlingCamera(), saved);
    QVERIFY(storedSettings().getQrCodeHandlingEnabled());
}

void TestSettingsDialog::unpluggedCameraEntryGoesOnceAnotherIsStored()
{
    // Webcam A is chosen and saved; the second run opens the same dialog object and must no longer
    // list the stored camera that was absent.
    cameras->addCamera("Webcam A");
    store([](CProgramSettings &stored) { stored.setQrCodeHandlingCamera("Old Cam"); });
    QCOMPARE(run([](QWidget *modal) { choose(modal, "cameraBox", 0); }, ok), 1);
    QCOMPARE(storedSettings().getQrCodeHandlingCamera(), QString("Webcam A"));
    Look again;
    QCOMPARE(run([&](QWidget *modal) { again = look(modal); }, cancel), 0);
    QCOMPARE(again.cameras, QStringList { "Webcam A" });
}

void TestSettingsDialog::colourChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QColor>("picked");
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");

    const QString lane3 = "Farbe Slot 3";
    const QString best = "Farbe Bestzeit, Status, Tankreserve";
    // Columns: the button, the colour the prompt returns, the closing button, the colour shown
    // after the pick and the colour saved.
    QTest::newRow("lane picked, OK") << lane3 << QColor("#12AB56") << ok << "#12ab56" << "#12ab56";
    // The button shows the pick at once, but Cancel leaves the stored default.
    QTest::newRow("lane picked, Cancel") << lane3 << QColor("#12AB56") << cancel << "#12ab56"
                                         << "#FFC80A";
    // An invalid QColor stands for a cancelled colour prompt; the default stays both shown and
    // saved.
    QTest::newRow("lane dialog cancelled, OK")
        << lane3 << QColor() << ok << "#FFC80A" << "#FFC80A";
    QTest::newRow("best lap picked, OK") << best << QColor(Qt::cyan) << ok << "#00ffff" << "#00ffff";
    QTest::newRow("best lap picked, Cancel") << best << QColor(Qt::cyan) << cancel << "#00ffff"
                                             << "#FF3214";
}

void TestSettingsDialog::colourChoice()
{
    QFETCH(QString, button);
    QFETCH(QColor, picked);
    QFETCH(QString, closeWith);
    QFETCH(QString, shown);
    QFETCH(QString, saved);

    CScriptedPrompts prompts;
    prompts.queue(picked);
    Look afterPick;
    const int result = run(
        [&](QWidget *modal) {
            click(modal, button);
            afterPick = look(modal);
        },
        closeWith);
    QCOMPARE(result, closeWith == ok ? 1 : 0);
    QCOMPARE(prompts.requests().size(), 1);
    QCOMPARE(prompts.requests()[0].kind, QString("color"));
    QCOMPARE(afterPick.styles[button], colourStyle(shown));
    // "Farbe Slot 3" is read through getColorTrack(2): the lane index is zero-based, so slot 8 is
    // index 7.
    const bool isLane = button.startsWith("Farbe Slot");
    const CProgramSettings stored = storedSettings();
    QCOMPARE(isLane ? settings->getColorTrack(2) : settings->getColorBestLapAndStatus(), saved);
    QCOMPARE(isLane ? stored.getColorTrack(2) : stored.getColorBestLapAndStatus(), saved);
    // No other colour moved.
    QCOMPARE(stored.getColorTrack(isLane ? 3 : 2), QString("#FFC80A"));
}

// The same dialog object opens twice; the colour picked before Cancel must not remain on the
// button at the next opening.
void TestSettingsDialog::cancelledColourIsNotShownAtTheNextOpening()
{
    CScriptedPrompts prompts;
    prompts.queue(QColor("#123456"));
    QCOMPARE(run([](QWidget *modal) { click(modal, "Farbe Slot 8"); }, cancel), 0);
    Look next;
    QCOMPARE(run([&](QWidget *modal) { next = look(modal); }, ok), 1);
    QCOMPARE(next.styles["Farbe Slot 8"], colourStyle("#FFC80A"));
    QCOMPARE(storedSettings().getColorTrack(7), QString("#FFC80A"));
}

// With English texts loaded, the titles, tab names, camera suffix and several labels must read in
// English; screenshots are taken of the display and QR code pages.
void TestSettingsDialog::speaksEnglish()
{
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    store([](CProgramSettings &stored) { stored.setQrCodeHandlingCamera("Old Cam"); });
    QStringList tabs;
    QStringList lowerCaseDisplaySwitches;
    Look shown;
    QCOMPARE(run(
                 [&](QWidget *modal) {
                     auto *tabWidget = modal->findChild<QTabWidget *>();
                     for (int page = 0; page < tabWidget->count(); ++page)
                         tabs << tabWidget->tabText(page);
                     // Every switch of the display page reads as a title, as its neighbours do.
                     for (QCheckBox *box : tabWidget->widget(0)->findChildren<QCheckBox *>()) {
                         // Collects every display switch whose first character is lower case, so
                         // the failure message names each of them.
                         if (box->text().at(0).isLower())
                             lowerCaseDisplaySwitches << box->text();
                     }
                     shown = look(modal);
                     QVERIFY(saveScreenshot(*modal, "settings_display_english"));
                     // Index 4 is the QR code page, as in the tab list checked below.
                     tabWidget->setCurrentIndex(4);
                     QVERIFY(saveScreenshot(*modal, "settings_qr_code_english"));
                 },
                 "&Cancel"),
        0);
    QCOMPARE(dialog->windowTitle(), QString("Settings"));
    QCOMPARE(tabs, (QStringList { "Display", "Sounds", "Storage", "Network", "QR code" }));
    QVERIFY2(lowerCaseDisplaySwitches.isEmpty(), qPrintable(lowerCaseDisplaySwitches.join(", ")));
    QCOMPARE(shown.cameras, QStringList { "Old Cam (not connected)" });
    QVERIFY(shown.checked.contains("Activate QR code detection"));
    QVERIFY(shown.checked.contains("Colour slot 4"));
    QVERIFY(shown.enabled.contains("Waiting time before shutdown of remote computer:"));
    bool explained = false;
    // Matched by prefix, as the explanatory text is a long label whose whole text is the key.
    for (auto text = shown.enabled.cbegin(); text != shown.enabled.cend(); ++text)
        explained = explained || text.key().startsWith("Tempovik supports generating and reading QR codes");
    QVERIFY(explained);
}

// The German dialog has no English left on its buttons and sound rows.
void TestSettingsDialog::speaksGerman()
{
    // Gathers the text of every button and label of the dialog, closed with its German cancel
    // caption.
    QStringList texts;
    QCOMPARE(run(
                 [&](QWidget *modal) {
                     for (QAbstractButton *button : modal->findChildren<QAbstractButton *>())
                         texts << button->text();
                     for (QLabel *label : modal->findChildren<QLabel *>())
                         texts << label->text();
                 },
                 "&Abbrechen"),
        0);
    // Keeps each text that contains "Browse" or "Drive Through"; any such text fails the test with
    // the list in its message.
    const QStringList english = texts.filter(QRegularExpression("Browse|Drive Through"));
    QVERIFY2(english.isEmpty(), qPrintable(english.join(", ")));
    QVERIFY(texts.contains("Durchsuchen"));
    QVERIFY(texts.contains("Durchfahrt:"));
}

TEMPOVIK_TEST(TestSettingsDialog)
#include "tst_settingsdialog.moc"
