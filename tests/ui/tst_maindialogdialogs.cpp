/*
 * Drives the race screen window's dialogs, shortcuts and lane state through Qt Test, in three test
 * classes registered with TEMPOVIK_TEST. Each test queues an answer on a CModalDriver before it
 * triggers an action; the driver runs that answer when the modal opens, and the test then checks
 * pendingAnswers() and unexpected() to prove that each expected modal opened and no other did.
 * TestMainDialogDialogs and TestLaneChoices each build one MainDialogFixture in initTestCase and
 * share it across their tests, so their init and cleanup reset or check shared state;
 * TestRaceScreenScenarios builds a fresh window in each test. Scripted cameras feed frames to the
 * code reader, scripted prompts answer file dialogs, and signal spies or lambdas connected to the
 * window's signals record what the window announces.
 */
#include "CChampionshipList.h"
#include "CChampionshipOverviewDialog.h"
#include "CInfoFrame.h"
#include "CModalDriver.h"
#include "CParticipantSummaryWidget.h"
#include "CParticipantWidget.h"
#include "CProgramHelp.h"
#include "CQrCodeReaderDialog.h"
#include "CRacewayList.h"
#include "CScriptedCameras.h"
#include "CScriptedPrompts.h"
#include "CTempovikPortSimulator.h"
#include "CTournament.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CTournamentManager.h"
#include "CTournamentSummaryDialog.h"
#include "CTrackDisplayTableRow.h"
#include "DatabaseSeed.h"
#include "EditorAnswers.h"
#include "EnglishTexts.h"
#include "MainDialogFixture.h"
#include "RaceScreenTournament.h"
#include "RaceSettingsControls.h"
#include "ResultDialogData.h"
#include "Screenshot.h"
#include "SqlStatements.h"
#include "TestRegistry.h"
#include "TournamentTestData.h"
#include "TwoDriverTournament.h"
#include "WaveClips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Lane count of the raceway that makeFixture and most scenarios build; laneDriver and laneQrCodes
// only read a lane's display when the lane is below this count.
constexpr int Lanes = 2;

// What the window announces to its listeners after a dialog.
struct Announcements
{
    // The spies attach here, so they count only signals emitted after the object exists; build it
    // just before triggering the dialog under test.
    explicit Announcements(CTempovikMainDialog *window)
        : settings(window, &CTempovikMainDialog::settingsChanged)
        , raceSettings(window, &CTempovikMainDialog::raceSettingsChanged)
        , raceway(window, &CTempovikMainDialog::racewayChanged)
    { }
    // "settings, race settings, raceway" as counts.
    QString counts() const
    {
        // For example, one raceSettingsChanged and nothing else gives "0 1 0", which tests compare
        // as a whole string.
        return QStringLiteral("%1 %2 %3").arg(settings.count()).arg(raceSettings.count()).arg(
            raceway.count());
    }
    QSignalSpy settings;
    QSignalSpy raceSettings;
    QSignalSpy raceway;
};

// Searches every QLabel under the window's first CInfoFrame for an exact text match; the window
// must contain an info frame, because the findChild result is dereferenced without a check.
bool infoFrameShows(const CTempovikMainDialog &window, const QString &text)
{
    for (const QLabel *label : window.findChild<CInfoFrame *>()->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

QString laneDriver(const MainDialogFixture &fixture, int lane)
{
    // Reads lane n from display index 2n, which fits the column layout where a caption column sits
    // between neighbouring lanes: two lanes give lane, caption, lane. The table layout checked in
    // settingsReachTheLaneDisplays orders its rows differently, so this helper does not apply
    // there.
    return MainDialogFixture::text(fixture.displays().at(lane * 2), "driverLabel");
}

void choose(QWidget *dialog, const char *boxName, const QString &entry)
{
    // A missing box or a missing entry fails the current test, but QVERIFY only returns from this
    // helper, so the caller carries on with the box unchanged.
    auto *box = dialog->findChild<QComboBox *>(QLatin1String(boxName));
    QVERIFY(box);
    // findText uses exact, case-sensitive matching by default, so the entry must match the shown
    // text in full.
    const int index = box->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    box->setCurrentIndex(index);
}

// The answer to a lane's code reader: it closes itself once it has read the code, or its
// watchdog ends a reading that never does.
void readerClosesItself(QWidget *reader)
{
    // Only a CQrCodeReaderDialog is accepted here; any other modal reaching this answer fails the
    // test.
    auto *dialog = qobject_cast<CQrCodeReaderDialog *>(reader);
    QVERIFY(dialog);
    // Nothing is clicked: the reader ends its own modal, so frames must be queued on the camera
    // before the lane shortcut fires, or the watchdog has to end the reading.
    ReadingWatchdog::watchShownReading(dialog);
}

// Drivers Anna and Ben, cars Alpha and Capri, and a second raceway "Vierspur".
std::unique_ptr<MainDialogFixture> makeFixture()
{
    return std::make_unique<MainDialogFixture>(
        CRaceLogicHarness::lapRaceway(Lanes), CProgramSettings(), CRaceSettings(), [] {
            // Runs as the fixture's seeding step; a failed QVERIFY here returns only from the
            // lambda.
            QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna", "Ben" }, { "Alpha", "Capri" }));
            // The second raceway has four lanes, so switching to it in the data dialog changes the
            // number of lane displays.
            CRaceway other = CRaceLogicHarness::lapRaceway(4);
            other.setName(QStringLiteral("Vierspur"));
            QVERIFY(CRacewayList().storeRaceway(other));
        });
}

// A club evening: fourteen drivers, every heat on four lanes raced, more rows than a result
// window shows at once.
CTournament clubTournament(const QString &name)
{
    QStringList drivers;
    // Long, numbered driver names widen the result columns, and fourteen of them give more rows
    // than a 560-pixel-high window can show.
    for (int driver = 1; driver <= 14; ++driver)
        drivers << QStringLiteral("Fahrerin mit Doppelnamen %1").arg(driver);
    // Four lanes per heat, as in the tuples fed to runNextHeat below.
    CTournament tournament = tournamentOfDrivers(drivers, 4, 1);
    tournament.setName(name);
    tournament.setTournamentStatus(CTournament::Finished);
    // The heats are reset after the status is set, and the loop below then runs every heat from
    // the first.
    tournament.resetHeats();
    for (int heat = 0; heat < tournament.getHeatCount(); ++heat) {
        // The same four result tuples are fed to every heat, so each heat is filled whatever the
        // heat count.
        runNextHeat(tournament,
            { { 31, 31, 300000, 8712, 9677 }, { 30, 30, 300000, 9034, 10000 },
                { 28, 28, 300000, 9523, 10714 }, { 25, 25, 300000, 10010, 12000 } });
    }
    return tournament;
}

// Twenty times the data dialog and then the settings dialog (Ctrl+D, Ctrl+G), each left with
// OK: every round applies the settings and rebuilds the lane displays twice.
void dialogRounds(CTempovikMainDialog &window)
{
    // A local driver, so the rounds' modals are counted apart from any test-wide driver.
    CModalDriver user;
    for (int round = 0; round < 20; ++round) {
        for (const char *dialog : { "dataManagement", "settings" }) {
            // One OK answer is queued before each trigger, so each trigger has exactly one answer
            // waiting when its modal opens.
            user.answer([](QWidget *modal) { QVERIFY(CModalDriver::click(modal, QStringLiteral("&Ok"))); });
            window.findChild<QAction *>(QLatin1String(dialog))->trigger();
        }
    }
    // Twenty rounds of two dialogs give forty answered modals; a different count means a trigger
    // opened no modal or more than one.
    QCOMPARE(user.titles().size(), 40);
    QVERIFY(user.unexpected().isEmpty());
}

// Camera name shared by the code reader settings and the queued frames in TestLaneChoices.
const QString webcam = QStringLiteral("Webcam");
// The data dialog's pages.
constexpr int carsTab = 1;
// Tab indices of the data dialog's QTabWidget, as used by selectListRow and changeStoredLists.
constexpr int driversTab = 2;

// A club's drivers, in name order after the default driver: "Bert Adler" sorts before the
// drivers the lanes get, "Zora Zett" after them. Uwe Ulm and his Lola are deleted while chosen.
const QStringList clubDrivers { "Bert Adler", "Gräfin Müller", "Gräfin Müller L", "Jürgen Weiß",
    "Uwe Ulm", "Zora Zett" };
// Seeded together with clubDrivers in TestLaneChoices::initTestCase.
const QStringList clubCars { "Alpha", "Capri", "Lola" };
// "driver/car" of each lane.
const QStringList chosenLanes { "Gräfin Müller/Alpha", "Jürgen Weiß/Capri" };

// Selects the row of that name in the data dialog's list of drivers or cars.
void selectListRow(QWidget *dataDialog, const char *viewName, int tab, const QString &name)
{
    // The page is switched first, so the view being searched is the one on the shown tab.
    dataDialog->findChild<QTabWidget *>()->setCurrentIndex(tab);
    auto *view = dataDialog->findChild<QTreeView *>(QLatin1String(viewName));
    // Searches column 1 from row 0 for an exact match and stops at the first hit; the name must
    // occur exactly once, or the comparison fails and returns before any row is selected.
    const QModelIndexList found = view->model()->match(
        view->model()->index(0, 1), Qt::DisplayRole, name, 1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    view->setCurrentIndex(found.first());
}

// "driver/car" of each lane's race member and of each lane's slot in the race settings.
QStringList lanesOf(const CRace &race)
{
    QStringList lanes;
    // One entry per race member, in member order, so index n is lane n.
    for (int lane = 0; lane < race.getNumberOfRaceMembers(); ++lane) {
        const CRaceMember member = race.getRaceMember(lane);
        lanes << member.getDriver().getName() + "/" + member.getCar().getName();
    }
    return lanes;
}

// Reads only the first `lanes` slots, because the race settings keep CRaceSettings::NumberOfSlots
// slots whatever the raceway has.
QStringList slotsOf(const CRaceSettings &settings, int lanes)
{
    QStringList chosen;
    for (int lane = 0; lane < lanes; ++lane)
        chosen << settings.getDriverOfSlot(lane).getName() + "/"
                + settings.getCarOfSlot(lane).getName();
    return chosen;
}

} // namespace

// The race screen opens the settings, data, race settings and participants dialogs it owns,
// and afterwards brings its displays and its listeners up to date.
class TestMainDialogDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void raceSettingsShowInTheInfoPanel();
    void cancelledDialogsAnnounceNothing_data();
    void cancelledDialogsAnnounceNothing();
    void laneQrCodes_data();
    void laneQrCodes();
    void participantsDriveTheNextRace();
    void tournamentCommands_data();
    void tournamentCommands();
    void childWindowsStayReadableOnTheBlackScreen();
    void tournamentWindowsScrollOnTheBlackScreen_data();
    void tournamentWindowsScrollOnTheBlackScreen();

private:
    // Created before the fixture, because the window's settings dialog reads the camera list when
    // the window is built.
    std::unique_ptr<CScriptedCameras> cameras;
    // Building the window costs seconds under the sanitizers: most tests share one.
    std::unique_ptr<MainDialogFixture> fixture;
    // One driver shared by every test of the class; cleanup fails a test that left an unexpected
    // modal behind.
    CModalDriver user;
};

void TestMainDialogDialogs::initTestCase()
{
    // The settings dialog lists the cameras once, when the window builds it.
    cameras = std::make_unique<CScriptedCameras>();
    cameras->addCamera(QStringLiteral("Webcam"));
    fixture = makeFixture();
}

void TestMainDialogDialogs::cleanupTestCase()
{
    // Reverse order of creation: the window goes before the cameras it lists.
    fixture.reset();
    cameras.reset();
}

void TestMainDialogDialogs::init()
{
    // Stopped, and every lane without a driver or car.
    fixture->window->vSetUiRaceStopped();
    // Clears all NumberOfSlots slots, not only the raceway's two, because laneQrCodes also reads a
    // slot beyond the raceway.
    for (int lane = 0; lane < CRaceSettings::NumberOfSlots; ++lane) {
        fixture->currentRaceSettings.setDriverOfSlot(CDriver(), lane);
        fixture->currentRaceSettings.setCarOfSlot(CCar(), lane);
    }
    // Applying the participants and then publishing them puts the emptied slots into the race and
    // onto the lane displays, which then show "---".
    fixture->window->applyRaceParticipants();
    fixture->window->vPublishDriversAndCarsToTrackDisplays();
}

void TestMainDialogDialogs::cleanup()
{
    QVERIFY(user.unexpected().isEmpty());
}

void TestMainDialogDialogs::raceSettingsShowInTheInfoPanel()
{
    CTempovikMainDialog *window = fixture->window.get();
    // Both actions must be attached to the window itself, not only present somewhere in its
    // children.
    QVERIFY(window->actions().contains(fixture->action("raceSettings")));
    QVERIFY(window->actions().contains(fixture->action("participants")));
    // Kept as pointers, so the comparison further down tells whether the same display objects
    // survived the dialog.
    const QList<CTrackDisplay *> displaysBefore = fixture->displays();
    Announcements announced(window);

    user.answer([](QWidget *dialog) {
        auto &settingsDialog = *qobject_cast<QDialog *>(dialog);
        // The control steps run in the given order, so the lap count is set after the end type has
        // been chosen.
        RaceSettingsControls::perform(settingsDialog, QStringLiteral("endType:2"));
        RaceSettingsControls::perform(settingsDialog, QStringLiteral("numberOfLaps=3"));
        // The screenshot is taken while the dialog is still open with the changed values.
        saveScreenshot(*dialog, QStringLiteral("mainwindow_racesettings"));
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Ok")));
    });
    fixture->action("raceSettings")->trigger();

    QCOMPARE(fixture->currentRaceSettings.getNumberOfLaps(), 3);
    QVERIFY(infoFrameShows(*window, QStringLiteral("Ende nach 3 Runden")));
    // The raceway stayed, so the lane displays were not rebuilt.
    QCOMPARE(fixture->displays(), displaysBefore);
    // A race settings dialog left with OK announces only raceSettingsChanged, once.
    QCOMPARE(announced.counts(), QStringLiteral("0 1 0"));
}

void TestMainDialogDialogs::cancelledDialogsAnnounceNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("race settings") << "raceSettings";
    QTest::newRow("settings") << "settings";
    QTest::newRow("data") << "dataManagement";
    QTest::newRow("participants") << "participants";
}

void TestMainDialogDialogs::cancelledDialogsAnnounceNothing()
{
    QFETCH(QString, action);
    // Snapshot before the dialog opens, so the raceway can be compared after it is cancelled.
    const CRaceSettings before = fixture->currentRaceSettings;
    Announcements announced(fixture->window.get());
    user.answer([](QWidget *dialog) {
        // Each dialog must open as a modal, or the driver's answer would not describe how the user
        // meets it.
        QVERIFY(dialog->isModal());
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Abbrechen")));
    });
    fixture->action(action)->trigger();
    // Zero pending answers proves the action really opened a modal that took the queued answer.
    QCOMPARE(user.pendingAnswers(), 0);
    QCOMPARE(announced.counts(), QStringLiteral("0 0 0"));
    // Compared by raceway name, because the data dialog is the one that can switch the raceway.
    QCOMPARE(fixture->currentRaceSettings.getRaceway().getName(), before.getRaceway().getName());
}

void TestMainDialogDialogs::laneQrCodes_data()
{
    QTest::addColumn<int>("lane");
    QTest::addColumn<bool>("qrCodesOn");
    QTest::addColumn<bool>("racing");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("car");
    QTest::addColumn<QString>("driver");

    // An empty car column means the slot's car must stay as it was; "---" is the empty driver. The
    // "<car>" and "<drv>" prefixes choose which part of the slot a code sets.
    QTest::newRow("car on lane 2") << 1 << true << false << "<car>Alpha" << "Alpha" << "---";
    QTest::newRow("driver on lane 1") << 0 << true << false << "<drv>Ben" << "" << "Ben";
    // The reader opens and reads this code, but no stored car has that name, so the slot stays
    // unchanged.
    QTest::newRow("unknown car") << 0 << true << false << "<car>Zagato" << "" << "---";
    // With an empty code no answer is queued, so a reader opening for these rows would show up as
    // unexpected in cleanup.
    QTest::newRow("lane beyond the raceway") << 2 << true << false << "" << "" << "---";
    QTest::newRow("codes off") << 0 << false << false << "" << "" << "---";
    QTest::newRow("during a race") << 0 << true << true << "" << "" << "---";
}

// Alt+1 to Alt+8 read a code for their lane; a reading changes the lane's slot only.
void TestMainDialogDialogs::laneQrCodes()
{
    QFETCH(int, lane);
    QFETCH(bool, qrCodesOn);
    QFETCH(bool, racing);
    QFETCH(QString, code);
    QFETCH(QString, car);
    QFETCH(QString, driver);

    CTempovikMainDialog *window = fixture->window.get();
    QStringList keys;
    // Every QShortcut under the window is checked: each must be a window shortcut, and the list
    // must be exactly Alt+1 to Alt+8 in that order.
    for (const QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        keys << shortcut->key().toString();
    }
    QCOMPARE(keys, QStringList({ "Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5", "Alt+6", "Alt+7",
                       "Alt+8" }));

    fixture->settings.setQrCodeHandlingEnabled(qrCodesOn);
    fixture->settings.setQrCodeHandlingCamera(QStringLiteral("Webcam"));
    // Called directly, so the window picks up the settings changed on the fixture without going
    // through the settings dialog.
    window->onSettingsChanged();
    if (racing)
        window->vSetUiRaceStarted();
    const QString carBefore = fixture->currentRaceSettings.getCarOfSlot(lane).getName();
    if (!code.isEmpty()) {
        // The blank frame comes first, so the reader has to pass over a frame without a code
        // before it finds one.
        cameras->queueFrames(QStringLiteral("Webcam"),
            { CScriptedCameras::blankFrame(), CScriptedCameras::codeFrame(code) });
        user.answer(readerClosesItself);
    }
    // Calls the slot by name, with N as lane + 1: lane 1 calls "qrCodeShortcutTrack2".
    // invokeMethod returns false when no such invokable method exists.
    QVERIFY(QMetaObject::invokeMethod(
        window, QStringLiteral("qrCodeShortcutTrack%1").arg(lane + 1).toLatin1().constData()));

    QCOMPARE(user.pendingAnswers(), 0);
    // The row's car, or the car read before the shortcut when the row names none.
    QCOMPARE(fixture->currentRaceSettings.getCarOfSlot(lane).getName(),
        car.isEmpty() ? carBefore : car);
    QCOMPARE(fixture->currentRaceSettings.getDriverOfSlot(lane).getName(), driver);
    // Only lanes on the raceway have a display to check.
    if (lane < Lanes)
        QCOMPARE(laneDriver(*fixture, lane), driver);
}

void TestMainDialogDialogs::participantsDriveTheNextRace()
{
    Announcements announced(fixture->window.get());
    user.answer([](QWidget *dialog) {
        // The rows appear in lane order here, so row 1 is the second lane.
        const QList<CParticipantWidget *> rows = dialog->findChildren<CParticipantWidget *>();
        choose(rows.at(1), "driverBox", QStringLiteral("Anna"));
        choose(rows.at(1), "carBox", QStringLiteral("Capri"));
        saveScreenshot(*dialog, QStringLiteral("mainwindow_participants"));
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Ok")));
    });
    fixture->action("participants")->trigger();

    const CRace &race = fixture->harness.race();
    QCOMPARE(race.getNumberOfRaceMembers(), Lanes);
    // The first lane keeps the empty driver that init left it with.
    QCOMPARE(race.getRaceMember(0).getDriver().getName(), QStringLiteral("---"));
    QCOMPARE(race.getRaceMember(1).getDriver().getName(), QStringLiteral("Anna"));
    QCOMPARE(race.getRaceMember(1).getCar().getName(), QStringLiteral("Capri"));
    QCOMPARE(fixture->currentRaceSettings.getDriverOfSlot(1).getName(), QStringLiteral("Anna"));
    QCOMPARE(laneDriver(*fixture, 1), QStringLiteral("Anna"));
    // The participants dialog announces only raceSettingsChanged, once.
    QCOMPARE(announced.counts(), QStringLiteral("0 1 0"));

    // The choice holds for the next start as well.
    fixture->window->quickRaceTrigger();
    QCOMPARE(race.getRaceMember(1).getDriver().getName(), QStringLiteral("Anna"));
}

void TestMainDialogDialogs::tournamentCommands_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("storageApproach");
    QTest::addColumn<QString>("answer");
    // The prompt as "kind|caption|filter", empty for none.
    QTest::addColumn<QString>("prompt");
    // The signal and its argument as a pattern, empty for none.
    QTest::addColumn<QString>("emitted");

    // Expected prompt of a store that asks, in the "kind|caption|filter" form built in
    // tournamentCommands.
    const QString storePrompt = "save|Wettkampf speichern als ...|Wettkampf-Datei (*.tournament)";
    // Regex for the generated file name: eight digits, an underscore, six digits and a fixed
    // suffix, with the dot escaped.
    const QString stamp = "\\d{8}_\\d{6}Tournament_\\.tournament";
    // With storage approach 0 a store asks for the file, and the chosen path is announced.
    QTest::newRow("store, asked") << "storeTournament" << 0 << "/tmp/a.tournament" << storePrompt
                                  << "storeTournament /tmp/a\\.tournament";
    // An empty answer cancels the prompt, and nothing is announced.
    QTest::newRow("store, cancelled") << "storeTournament" << 0 << "" << storePrompt << "";
    // With storage approach 1 the store does not ask and writes into the default path under a
    // generated name.
    QTest::newRow("store into the folder")
        << "storeTournament" << 1 << "" << "" << "storeTournament /data/races/" + stamp;
    // Loading asks for a file even with storage approach 1.
    QTest::newRow("load") << "loadTournament" << 1 << "/tmp/b.tournament"
                          << "open|Wettkampf-Datei zum Laden auswählen|Wettkampf-Datei "
                             "(*.tournament)"
                          << "loadTournament /tmp/b\\.tournament";
    QTest::newRow("load, cancelled")
        << "loadTournament" << 0 << ""
        << "open|Wettkampf-Datei zum Laden auswählen|Wettkampf-Datei (*.tournament)" << "";
    QTest::newRow("create") << "createTournament" << 0 << "" << "" << "configureTournament reader";
    // The trailing space fits the "name argument" form with an empty argument.
    QTest::newRow("start") << "startStopTournament" << 0 << "" << "" << "tournamentTriggered ";
}

void TestMainDialogDialogs::tournamentCommands()
{
    QFETCH(QString, action);
    QFETCH(int, storageApproach);
    QFETCH(QString, answer);
    QFETCH(QString, prompt);
    QFETCH(QString, emitted);

    CTempovikMainDialog *window = fixture->window.get();
    // The default path set below is the folder that the "store into the folder" row expects in its
    // pattern.
    fixture->settings.setStorageApproach(storageApproach);
    fixture->settings.setStorageDefaultPath(QStringLiteral("/data/races"));
    CScriptedPrompts prompts;
    // Exactly one answer is queued; an empty string acts as a cancelled prompt.
    prompts.queue(answer);
    QStringList announced;
    // The connections below are bound to this object, so they end when the test returns and later
    // tests' signals no longer write to the destroyed list.
    QObject context;
    // Builds a slot that appends "name argument", so every signal is recorded in the same form
    // that the data rows match.
    const auto note = [&announced](const char *name) {
        return [&announced, name](const QString &argument) { announced << name + (" " + argument); };
    };
    QObject::connect(window, &CTempovikMainDialog::storeTournament, &context,
        note("storeTournament"));
    QObject::connect(window, &CTempovikMainDialog::loadTournament, &context,
        note("loadTournament"));
    QObject::connect(window, &CTempovikMainDialog::configureTournament, &context,
        [&announced](QDialog *reader) {
            // Records whether the dialog handed over is a code reader, since that dialog's type is
            // what the "create" row checks.
            announced << (qobject_cast<CQrCodeReaderDialog *>(reader) ? "configureTournament reader"
                                                                  : "configureTournament");
        });
    QObject::connect(window, &CTempovikMainDialog::tournamentTriggered, &context,
        [&announced] { announced << "tournamentTriggered "; });

    fixture->action(action)->trigger();

    QStringList asked;
    for (const CScriptedPrompts::Request &request : prompts.requests())
        asked << request.kind + "|" + request.caption + "|" + request.filter;
    // Each queued prompt must be asked for exactly as described, and none may be asked for when
    // the row names none.
    QCOMPARE(asked, prompt.isEmpty() ? QStringList() : QStringList { prompt });
    if (emitted.isEmpty()) {
        QCOMPARE(announced, QStringList());
    } else {
        QCOMPARE(announced.size(), 1);
        // Anchored on both ends, so the pattern has to match the whole recorded entry.
        QVERIFY2(QRegularExpression("^" + emitted + "$").match(announced.first()).hasMatch(),
            qPrintable(announced.first()));
    }
}

void TestMainDialogDialogs::childWindowsStayReadableOnTheBlackScreen()
{
    CTempovikMainDialog *window = fixture->window.get();
    QStringList aboutColours;
    // The about box's label colours are collected while it is open, and checked after it closes.
    user.answer([&](QWidget *box) {
        QVERIFY(saveScreenshot(*box, "about_box_on_the_race_screen"));
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                aboutColours << label->palette().color(QPalette::WindowText).name();
        }
        QVERIFY(CModalDriver::click(box, "OK"));
    });
    CProgramHelp::showAbout(window);
    QVERIFY(!aboutColours.isEmpty());
    // Every non-empty label must use the same text colour, so none falls back to a default palette
    // on the black window.
    QCOMPARE(aboutColours.filter("#c8c8c8").size(), aboutColours.size());

    QFileDialog files(window);
    // A non-native dialog uses Qt's widgets, so its palette is the one the window hands down and
    // can be read here.
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    // The file dialog keeps a light window and black text although its parent is the black race
    // screen.
    QCOMPARE(files.palette().color(QPalette::Window).name(), QString("#efefef"));
    QCOMPARE(files.palette().color(QPalette::WindowText).name(), QString("#000000"));
    QVERIFY(saveScreenshot(files, "file_dialog_on_the_race_screen"));

    // A child of the window, so it picks up the window's styling.
    QScrollBar bar(Qt::Vertical, window);
    bar.resize(16, 200);
    bar.setRange(0, 10);
    QVERIFY(saveScreenshot(bar, "scroll_bar_on_the_race_screen"));
    // The handle is grey on black, not the style's light chequered bar.
    const QImage picture = bar.grab().toImage();
    // Samples the middle column near the lower end of the 16 by 200 bar, which must be black.
    QCOMPARE(picture.pixelColor(8, 190).name(), QString("#000000"));
}

void TestMainDialogDialogs::tournamentWindowsScrollOnTheBlackScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("english");

    // Each window runs in German and in English; the row tags also name the screenshots.
    for (const char *window : { "tournament_results", "heat_overview", "championship_overview" }) {
        QTest::addRow("%s", window) << window << false;
        QTest::addRow("%s_english", window) << window << true;
    }
}

// Filled with a club's evening, each result window scrolls its rows with the race screen's
// scroll bars.
void TestMainDialogDialogs::tournamentWindowsScrollOnTheBlackScreen()
{
    QFETCH(QString, window);
    QFETCH(bool, english);

    // Emplaced only for English rows and kept until the test returns, so the window is built while
    // it exists.
    std::optional<EnglishTexts> translation;
    if (english)
        translation.emplace();
    CTournament tournament = clubTournament(QStringLiteral("Vereinsabend"));
    // Looked at while the window is open, checked once it is closed.
    bool saved = false;
    int shownScrollBars = 0;
    QStringList unreachableRows;
    user.answer([&](QWidget *dialog) {
        // A fixed size, so fourteen drivers' rows overflow and the tables must scroll.
        dialog->resize(1000, 560);
        saved = saveScreenshot(*dialog, QString::fromLatin1(QTest::currentDataTag()));
        for (const QScrollBar *bar : dialog->findChildren<QScrollBar *>())
            shownScrollBars += bar->isVisible() && bar->orientation() == Qt::Vertical;
        for (QTableView *table : dialog->findChildren<QTableView *>()) {
            // Pixels of rows below the viewport: for example a header length of 900 and a viewport
            // of 500 give 400, so the vertical bar's maximum must reach at least 400.
            const int hidden = table->verticalHeader()->length() - table->viewport()->height();
            if (table->verticalScrollBar()->maximum() < hidden)
                unreachableRows << QStringLiteral("%1 of %2 pixels")
                                       .arg(table->verticalScrollBar()->maximum())
                                       .arg(hidden);
        }
        // Rejecting closes the modal, so the show call below returns.
        qobject_cast<QDialog *>(dialog)->reject();
    });
    CTempovikMainDialog *screen = fixture->window.get();
    if (window == QLatin1String("tournament_results")) {
        CTournamentSummaryDialog results(&fixture->settings, screen);
        results.setTournament(&tournament);
        results.showResults();
    } else if (window == QLatin1String("heat_overview")) {
        CTournamentHeatOverviewDialog heats(screen);
        heats.setTournament(&tournament);
        heats.showOverview();
    } else {
        CChampionshipList championships;
        // Only fills up to twelve championships, counting from those already stored, and each one
        // gets the club tournament.
        for (int season = championships.count() + 1; season <= 12; ++season) {
            CChampionship championship;
            championship.setName(QStringLiteral("Saison %1").arg(2014 + season));
            championship.setId(championships.addChampionship(championship));
            tournament.setChampionshipId(championship.getId());
            championship.addTournament(tournament);
            QVERIFY(championships.update(championship));
        }
        CChampionshipOverviewDialog overview(&fixture->settings, screen);
        overview.showDialog();
    }
    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(saved);
    // At least one visible vertical scroll bar, or the window showed every row and the check above
    // proved nothing.
    QVERIFY2(shownScrollBars > 0, "no rows to scroll");
    // Every table scrolls down to the last line of its last row.
    QVERIFY2(unreachableRows.isEmpty(), qPrintable(unreachableRows.join(", ")));
}

TEMPOVIK_TEST(TestMainDialogDialogs)

// A tournament run from the race screen, with the manager, the engine and the result dialogs
// wired as the program wires them.
class TestRaceScreenScenarios : public QObject
{
    Q_OBJECT

private slots:
    void settingsReachTheLaneDisplays();
    void dataDialogSwitchesTheRaceway();
    void raceSettingsRuleTheNextRace();
    void twoHeatsRunFromTheRaceScreen();
    void dialogRoundsLeaveTheClipsAlone_data();
    void dialogRoundsLeaveTheClipsAlone();
};

void TestRaceScreenScenarios::settingsReachTheLaneDisplays()
{
    // The settings dialog lists the cameras when the window builds it.
    CScriptedCameras cameras;
    cameras.addCamera(QStringLiteral("Webcam"));
    const std::unique_ptr<MainDialogFixture> fixture = makeFixture();
    CModalDriver user;
    Announcements announced(fixture->window.get());
    user.answer([](QWidget *dialog) {
        choose(dialog, "displayTypeBox", QStringLiteral("Tabellarisch (Spuren untereinander)"));
        // The check box is found by its visible text, as it has no object name to search by.
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
            if (box->text() == QStringLiteral("QR Code Erkennung aktivieren"))
                box->setChecked(true);
        }
        choose(dialog, "cameraBox", QStringLiteral("Webcam"));
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Ok")));
    });
    fixture->action("settings")->trigger();

    QCOMPARE(fixture->settings.getDisplayType(), 1);
    QVERIFY(fixture->settings.getQrCodeHandlingEnabled());
    // A caption row and one row per lane.
    const QList<CTrackDisplay *> rows = fixture->displays();
    // With two lanes this is three rows, and each must be a table row.
    QCOMPARE(rows.size(), Lanes + 1);
    for (CTrackDisplay *row : rows)
        QVERIFY(qobject_cast<CTrackDisplayTableRow *>(row));
    // Leaving the settings dialog with OK announces each of the three signals once.
    QCOMPARE(announced.counts(), QStringLiteral("1 1 1"));
    fixture->window->resize(1200, 700);
    saveScreenshot(*fixture->window, QStringLiteral("mainwindow_after_settings"));

    // The window's reader now watches the chosen camera.
    cameras.queueFrames(QStringLiteral("Webcam"), { CScriptedCameras::codeFrame("<car>Alpha") });
    user.answer(readerClosesItself);
    QVERIFY(QMetaObject::invokeMethod(fixture->window.get(), "qrCodeShortcutTrack2"));
    QCOMPARE(fixture->currentRaceSettings.getCarOfSlot(1).getName(), QStringLiteral("Alpha"));
    QVERIFY(user.unexpected().isEmpty());
}

// "Ben&utzen" while the data dialog is open puts the screen on the chosen raceway at once.
void TestRaceScreenScenarios::dataDialogSwitchesTheRaceway()
{
    const std::unique_ptr<MainDialogFixture> fixture = makeFixture();
    CModalDriver user;
    Announcements announced(fixture->window.get());
    int lanesWhileOpen = 0;
    user.answer([&fixture, &lanesWhileOpen](QWidget *dialog) {
        auto *view = dialog->findChild<QTreeView *>(QStringLiteral("racewaysView"));
        QModelIndexList found;
        // Tries the columns in turn until one holds the name; match() starts at row 0 and stops at
        // its first hit by default, so found holds at most one index.
        for (int column = 0; column < view->model()->columnCount() && found.isEmpty(); ++column)
            found = view->model()->match(
                view->model()->index(0, column), Qt::DisplayRole, QStringLiteral("Vierspur"));
        QCOMPARE(found.size(), 1);
        view->setCurrentIndex(found.first());
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("Ben&utzen")));
        // Read while the dialog is still open, which proves the switch applied before OK.
        lanesWhileOpen = fixture->currentRaceSettings.getRaceway().getNumberOfTracks();
        saveScreenshot(*dialog, QStringLiteral("mainwindow_datadialog"));
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Ok")));
    });
    fixture->action("dataManagement")->trigger();

    QCOMPARE(lanesWhileOpen, 4);
    QVERIFY(infoFrameShows(*fixture->window, QStringLiteral("Vierspur")));
    // Four lanes in columns: lanes and the caption columns between them.
    QCOMPARE(fixture->displays().size(), 7);
    QCOMPARE(announced.settings.count(), 1);
    QCOMPARE(announced.raceSettings.count(), 1);
    QVERIFY(user.unexpected().isEmpty());
}

// "Ende nach 3 Runden" chosen on the race screen ends the next quick race after its third lap.
void TestRaceScreenScenarios::raceSettingsRuleTheNextRace()
{
    MainDialogFixture fixture(CRaceLogicHarness::lapRaceway(Lanes));
    // Connects the race engine, so sensor events drive the race and its stop.
    fixture.connectRaceLogic();
    CModalDriver user;
    user.answer([](QWidget *dialog) {
        auto &settingsDialog = *qobject_cast<QDialog *>(dialog);
        for (const char *step : { "endType:2", "numberOfLaps=3", "allowLapToBeFinished" })
            RaceSettingsControls::perform(settingsDialog, QLatin1String(step));
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Ok")));
    });
    fixture.action("raceSettings")->trigger();
    // The flag must be off after the three steps; with it off, the fourth sensor pass below is
    // enough to end the race.
    QVERIFY(!fixture.currentRaceSettings.getAllowLapToBeFinished());

    QSignalSpy stopped(&fixture.harness.logic(), &CRaceLogic::RaceStopped);
    fixture.window->quickRaceTrigger();
    QCOMPARE(fixture.action("startStopRace")->text(), QStringLiteral("Rennen beenden"));
    // The first pass starts the lap count, three more drive three laps.
    quint32 tick = 1000;
    for (int pass = 0; pass < 4; ++pass) {
        // Checked before each pass, so a race stopping early fails.
        QCOMPARE(stopped.count(), 0);
        tick += 3000;
        fixture.harness.sensorSet({ CRacewayIo::lapSensorOfTrack(0) }, tick);
    }
    // Exactly one stop, after the fourth pass.
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(fixture.action("startStopRace")->text(), QStringLiteral("Rennen &starten"));
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceScreenScenarios::twoHeatsRunFromTheRaceScreen()
{
    MainDialogFixture fixture(
        CRaceLogicHarness::lapRaceway(Lanes), CProgramSettings(), CRaceSettings(), [] {
            QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna", "Ben" }, { "Alpha", "Capri" }));
        });
    CTempovikMainDialog *window = fixture.window.get();
    CTournamentManager manager;
    fixture.connectRaceLogic();
    connectTournamentManager(fixture, manager);
    // Parented to the window, which takes the dialogs through givenDialog; both are modal, so the
    // driver answers them.
    auto *summary = new CTournamentSummaryDialog(&fixture.settings, window);
    summary->setTournament(manager.getTournament());
    summary->setModal(true);
    window->setTournamentSummaryDialog(givenDialog(summary));
    auto *heats = new CTournamentHeatOverviewDialog(window);
    heats->setTournament(manager.getTournament());
    heats->setModal(true);
    window->setTournamentHeatOverviewDialog(givenDialog(heats));

    // Anna and Ben take turns on both lanes: two heats of one lap.
    enterAnnaAndBen(manager);
    CTournament &tournament = *manager.getTournament();

    CModalDriver user;
    QStringList heatStates;
    // Records the tournament action's caption while the dialog between heats is open, to see what
    // the screen shows then.
    const auto continueHeat = [&](QWidget *dialog) {
        heatStates << fixture.action("startStopTournament")->text();
        QVERIFY(CModalDriver::click(dialog, QStringLiteral("Fortfahren")));
    };
    // The answer for the dialog that opens when the tournament starts.
    user.answer(continueHeat);
    fixture.action("startStopTournament")->trigger();
    QCOMPARE(fixture.action("startStopTournament")->text(), QStringLiteral("Wettkampf anhalten"));
    QVERIFY(!fixture.action("startStopRace")->isEnabled());

    quint32 tick = 1000;
    // Two sensor passes on lane 0 make one lap: the first starts the lap count and the second
    // finishes the lap.
    const auto driveOneLap = [&] {
        for (int pass = 0; pass < 2; ++pass) {
            tick += 3000;
            fixture.harness.sensorSet({ CRacewayIo::lapSensorOfTrack(0) }, tick);
        }
    };
    user.answer(continueHeat);
    driveOneLap();
    // After one lap the first heat is over, and the tournament stands at the second heat.
    QCOMPARE(tournament.getCurrentHeatIndex(), 1);

    int summaryRows = 0;
    user.answer([&](QWidget *dialog) {
        // The end of the last heat must open the summary dialog set on the window, not another.
        QCOMPARE(dialog, summary);
        summaryRows = dialog->findChildren<CParticipantSummaryWidget *>().size();
        dialog->resize(900, 500);
        saveScreenshot(*dialog, QStringLiteral("mainwindow_tournament_results"));
        summary->reject();
    });
    driveOneLap();

    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    // Between the heats the screen stood in the stopped state.
    QCOMPARE(heatStates, QStringList({ "Wettkampf starten", "Wettkampf starten" }));
    QCOMPARE(fixture.action("startStopTournament")->text(), QStringLiteral("Wettkampf starten"));
    QVERIFY(fixture.action("startStopRace")->isEnabled());
    // The title row and one row per driver.
    QCOMPARE(summaryRows, 3);
    // Read straight from the database, so the stored tournament is checked and not only the object
    // in memory.
    QCOMPARE(queryValue(QStringLiteral("SELECT tournamentStatus FROM tournaments WHERE "
                                       "tempRecord = 1"),
                 {}, "twoHeatsRunFromTheRaceScreen")
                 .toInt(),
        2);

    user.answer([&](QWidget *dialog) {
        QCOMPARE(dialog, heats);
        heats->reject();
    });
    // The heats action shows the overview dialog set on the window above.
    fixture.action("heats")->trigger();
    QCOMPARE(user.pendingAnswers(), 0);

    // Started again by its command, the finished tournament asks before its results go: "Nein"
    // leaves it finished and the screen stopped.
    const QJsonObject finished = tournament.toJson();
    // Queues a click on that button for the next message box.
    user.clickButton(QStringLiteral("Nein"));
    fixture.action("startStopTournament")->trigger();
    QCOMPARE(user.pendingAnswers(), 0);
    // The last answered modal is the question about discarding the results.
    QCOMPARE(user.titles().constLast(), QStringLiteral("Ergebnisse verwerfen?"));
    QCOMPARE(tournament.toJson(), finished);
    QCOMPARE(fixture.action("startStopTournament")->text(), QStringLiteral("Wettkampf starten"));
    QVERIFY(fixture.action("startStopRace")->isEnabled());
    QVERIFY(user.unexpected().isEmpty());
}

void TestRaceScreenScenarios::dialogRoundsLeaveTheClipsAlone_data()
{
    QTest::addColumn<bool>("fakeClips");
    // Fake clips never finish loading; none may be made twice or deleted.
    QTest::newRow("fake clips, real lane voices") << true;
    // Without a sound server, as here, Qt Multimedia's clips never finish loading either, and
    // Qt lets the destructor of such a clip wait for good: the rounds must simply end.
    QTest::newRow("Qt Multimedia") << false;
}

void TestRaceScreenScenarios::dialogRoundsLeaveTheClipsAlone()
{
    QFETCH(bool, fakeClips);

    CScriptedCameras cameras;
    CRaceLogicHarness harness(CRaceLogicHarness::lapRaceway(Lanes));
    CProgramSettings settings;
    // Created relative to the working directory; every sound the settings name is written there as
    // a wave file, so each clip has a file to load.
    QVERIFY(QDir().mkpath(QStringLiteral("Sounds")));
    for (const QString &clip : { settings.getNewBestLapSound(), settings.getNewAllTimeBestLapSound(),
             settings.getDriveThroughSound(), settings.getFuelReserveSound(),
             settings.getFuelEmptySound(), settings.getRedLightSound(),
             settings.getGreenLightSound(), settings.getYellowLightSound(),
             settings.getRaceEndSound() })
        QVERIFY2(writeWaveFile(clip), qPrintable(clip));
    CRaceSettings raceSettings = harness.race().getRaceSettings();
    FakeSound sound;
    QStringList keepAwake;
    CTempovikMainDialog::Outputs outputs;
    // Only the fake row gives the window its own clips and a voice factory; the other row leaves
    // the outputs unset for the clips.
    if (fakeClips) {
        outputs.clips = &sound.clips;
        outputs.laneVoice = [&sound] { return std::make_unique<Vocalis>(&sound.channel, &sound.clips); };
    }
    // Keep-awake requests are recorded into a list, whichever row runs.
    outputs.keepAwake = std::make_unique<CRecordingKeepAwake>(&keepAwake);
    // The window is built directly, not through MainDialogFixture, so its outputs can be chosen
    // here.
    CTempovikMainDialog window(&settings, &raceSettings, &harness.race(), std::move(outputs));
    // The fake row makes one clip for each of the nine sounds written above. Taking the log here
    // clears it, so the check after the rounds sees only what the rounds did.
    QCOMPARE(sound.takeLog().filter(QRegularExpression(QStringLiteral("^new "))).size(),
        fakeClips ? 9 : 0);

    dialogRounds(window);
    // No clip may be created or deleted during the forty dialog rounds; for the Qt Multimedia row
    // the test also shows that the rounds end.
    QCOMPARE(sound.takeLog().filter(QRegularExpression(QStringLiteral("^(new|delete) "))),
        QStringList());
}

TEMPOVIK_TEST(TestRaceScreenScenarios)

// The race screen's lanes keep the drivers and cars chosen for them, whatever happens to the
// stored lists before the race starts.
class TestLaneChoices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void chosenDriversDriveTheRace_data();
    void chosenDriversDriveTheRace();
    void deletedChoiceIsToldBeforeTheRace();

private:
    // "driver/car" for each lane, in the participants dialog.
    void chooseInParticipantsDialog(const QStringList &lanes);
    void checkInByQrCode(int lane, const QString &driver);
    // "where:what:name[:new name]", done as a user does it.
    void changeStoredLists(const QString &change);
    void inDataDialog(const std::function<void(QWidget *)> &steps);
    // Starts as Return does; whether the race engine was told to start.
    bool start();

    // Cameras are made first and destroyed last; the code reader lists them when it is built.
    std::unique_ptr<CScriptedCameras> cameras;
    std::unique_ptr<MainDialogFixture> fixture;
    // Connected to the window in initTestCase, so the "tournament" changes open the manager's
    // configure dialog.
    std::unique_ptr<CTournamentManager> tournaments;
    // Held by pointer, so cleanupTestCase can destroy it before the window.
    std::unique_ptr<CModalDriver> user;
};

// Building the window costs seconds under the sanitizers: the tests share one, and each
// changes the stored lists further.
void TestLaneChoices::initTestCase()
{
    // The code reader lists the cameras when it is built.
    cameras = std::make_unique<CScriptedCameras>();
    cameras->addCamera(webcam);
    fixture = std::make_unique<MainDialogFixture>(CRaceLogicHarness::lapRaceway(2),
        CProgramSettings(), CRaceSettings(),
        [] { QVERIFY(DatabaseSeed::addDriversAndCars(clubDrivers, clubCars)); });
    // Enabled and saved before the first check-in; the data dialog reads these settings from the
    // store rather than from the object.
    fixture->settings.setQrCodeHandlingEnabled(true);
    fixture->settings.setQrCodeHandlingCamera(webcam);
    // The data dialog reads the settings from the store.
    fixture->settings.save();
    fixture->window->onSettingsChanged();
    tournaments = std::make_unique<CTournamentManager>();
    // Without this connection the create command would only announce the signal and open no dialog
    // to answer.
    QObject::connect(fixture->window.get(), &CTempovikMainDialog::configureTournament,
        tournaments.get(), &CTournamentManager::showConfigureTournament);
    user = std::make_unique<CModalDriver>();
}

void TestLaneChoices::cleanup()
{
    QCOMPARE(user->pendingAnswers(), 0);
    // Lists the unexpected modals' titles in the failure message.
    QVERIFY2(user->unexpected().isEmpty(), qPrintable(user->unexpected().join(", ")));
}

void TestLaneChoices::cleanupTestCase()
{
    // Reverse order of creation, so the driver and manager go before the window.
    user.reset();
    tournaments.reset();
    fixture.reset();
    cameras.reset();
}

void TestLaneChoices::chooseInParticipantsDialog(const QStringList &lanes)
{
    user->answer([lanes](QWidget *dialog) {
        const QList<CParticipantWidget *> rows = dialog->findChildren<CParticipantWidget *>();
        for (int lane = 0; lane < lanes.size(); ++lane) {
            // The part before the slash names the driver, and the rest names the car.
            choose(rows.at(lane), "driverBox", lanes.at(lane).section('/', 0, 0));
            choose(rows.at(lane), "carBox", lanes.at(lane).section('/', 1));
        }
        QVERIFY(CModalDriver::click(dialog, ButtonText::ok));
    });
    fixture->action("participants")->trigger();
    // Checks that the chosen pairs reached the race settings' first slots, in lane order.
    QCOMPARE(slotsOf(fixture->currentRaceSettings, lanes.size()), lanes);
}

void TestLaneChoices::checkInByQrCode(int lane, const QString &driver)
{
    // A blank frame, then a frame holding the driver's code.
    cameras->queueFrames(
        webcam, { CScriptedCameras::blankFrame(), CScriptedCameras::codeFrame("<drv>" + driver) });
    user->answer(readerClosesItself);
    // Shortcut slot for the lane, named with lane + 1.
    QVERIFY(QMetaObject::invokeMethod(fixture->window.get(),
        QStringLiteral("qrCodeShortcutTrack%1").arg(lane + 1).toLatin1().constData()));
    QCOMPARE(fixture->currentRaceSettings.getDriverOfSlot(lane).getName(), driver);
}

void TestLaneChoices::inDataDialog(const std::function<void(QWidget *)> &steps)
{
    // The steps run while the data dialog is open, and OK then closes it.
    user->answer([steps](QWidget *dialog) {
        steps(dialog);
        QVERIFY(CModalDriver::click(dialog, ButtonText::ok));
    });
    fixture->action("dataManagement")->trigger();
}

void TestLaneChoices::changeStoredLists(const QString &change)
{
    // The name is taken from the third part, so every change needs at least three parts, and a
    // rename needs a fourth.
    const QStringList step = change.split(':');
    const QString where = step.at(0);
    const QString what = step.at(1);
    const QString name = step.at(2);
    // Nested answers capture the driver by reference, so they can queue answers for modals opened
    // from inside a dialog.
    CModalDriver &answers = *user;
    if (where == "participants" || where == "tournament") {
        user->answer([&answers, name](QWidget *dialog) {
            // The tournament's button is on its participants page.
            if (auto *pages = dialog->findChild<QTabWidget *>(QStringLiteral("tabs")))
                pages->setCurrentIndex(1);
            // Queued before the click, because the add button opens the record editor at once.
            answerNewRecordEditor(answers, name);
            const bool added = CModalDriver::click(dialog, QStringLiteral("neuen Fahrer anlegen"));
            // Cancelled before the check, so the outer dialog closes even when the add failed.
            CModalDriver::click(dialog, ButtonText::cancel);
            QVERIFY(added);
        });
        fixture->action(where == "participants" ? "participants" : "createTournament")->trigger();
    } else if (what == "new") {
        inDataDialog([&answers, name](QWidget *dialog) {
            dialog->findChild<QTabWidget *>()->setCurrentIndex(driversTab);
            answerNewRecordEditor(answers, name);
            QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Neu")));
        });
    } else if (what == "import") {
        QFile list(QStringLiteral("drivers.json"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // A driver list holding one driver, written to the working directory.
        list.write(QStringLiteral("{\"driversList\": [{\"name\": \"%1\"}]}").arg(name).toUtf8());
        list.close();
        CScriptedPrompts prompts;
        // The import's file prompt gets the file's absolute path.
        prompts.queue(QFileInfo(list).absoluteFilePath());
        inDataDialog([&answers](QWidget *dialog) {
            dialog->findChild<QTabWidget *>()->setCurrentIndex(driversTab);
            // Queues OK for the message box that follows the import.
            answers.clickButton(QStringLiteral("OK"));
            QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Importieren")));
        });
    } else if (what == "rename") {
        const QString newName = step.at(3);
        inDataDialog([&answers, name, newName](QWidget *dialog) {
            selectListRow(dialog, "driversView", driversTab, name);
            // Queued from inside the data dialog, for the editor that the edit button opens.
            answers.answer([newName](QWidget *editor) {
                QVERIFY(CModalDriver::fill(editor, QStringLiteral("nameEdit"), newName));
                QVERIFY(CModalDriver::click(editor, ButtonText::ok));
            });
            QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Bearbeiten")));
        });
    } else if (what == "delete" || what == "deleteCar") {
        const bool car = what == "deleteCar";
        inDataDialog([&answers, name, car](QWidget *dialog) {
            selectListRow(
                dialog, car ? "carsView" : "driversView", car ? carsTab : driversTab, name);
            // Answers yes to the delete confirmation before the delete button opens it.
            answers.clickButton(ButtonText::yes);
            QVERIFY(CModalDriver::click(dialog, QStringLiteral("&Löschen")));
        });
    } else {
        QFAIL(qPrintable("unknown change " + change));
    }
    // Every nested answer must have been used; a leftover one means an expected modal never
    // opened.
    QCOMPARE(user->pendingAnswers(), 0);
}

bool TestLaneChoices::start()
{
    bool started = false;
    // The connection lasts only while this function runs, so the result reflects this trigger
    // alone.
    QObject context;
    QObject::connect(fixture->window.get(), &CTempovikMainDialog::raceStartQuickRace, &context,
        [&started] { started = true; });
    fixture->action("startStopRace")->trigger();
    // True only if the signal was emitted while the trigger ran.
    return started;
}

void TestLaneChoices::chosenDriversDriveTheRace_data()
{
    QTest::addColumn<bool>("checkedIn");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("lanes");

    // Each change puts a driver before the chosen ones in name order.
    QTest::newRow("added in the data dialog")
        << false << "data:new:Anna-Katharina Auerbach-Zimmermann" << chosenLanes;
    QTest::newRow("imported in the data dialog")
        << false << "data:import:Aaron Abel" << chosenLanes;
    QTest::newRow("added in the participants dialog")
        << false << "participants:new:Adele Achter" << chosenLanes;
    QTest::newRow("added in the tournament dialog")
        << false << "tournament:new:Agnes Alt" << chosenLanes;
    QTest::newRow("another renamed to sort first")
        << false << "data:rename:Zora Zett:Abel Zett" << chosenLanes;
    // Removes a driver that sorts before the chosen ones.
    QTest::newRow("one before them deleted") << false << "data:delete:Bert Adler" << chosenLanes;
    // Checked in on the race screen after the participants dialog: lanes swapped.
    QTest::newRow("checked in by QR code, then one added")
        << true << "data:new:Alma Ahrens"
        << QStringList { "Jürgen Weiß/Alpha", "Gräfin Müller/Capri" };
    // The last row, because every row chooses the same drivers by name, and this rename changes
    // one of those names.
    QTest::newRow("a chosen one renamed")
        << false << "data:rename:Jürgen Weiß:Jürgen Weiß-Kunz"
        << QStringList { "Gräfin Müller/Alpha", "Jürgen Weiß-Kunz/Capri" };
}

void TestLaneChoices::chosenDriversDriveTheRace()
{
    QFETCH(bool, checkedIn);
    QFETCH(QString, change);
    QFETCH(QStringList, lanes);

    chooseInParticipantsDialog(chosenLanes);
    if (checkedIn) {
        checkInByQrCode(0, QStringLiteral("Jürgen Weiß"));
        checkInByQrCode(1, QStringLiteral("Gräfin Müller"));
    }
    // Ids are recorded before the stored lists change, and the lanes must keep these ids whatever
    // the change does to names or list positions.
    QList<int> chosenIds;
    for (int lane = 0; lane < 2; ++lane)
        chosenIds << fixture->currentRaceSettings.getDriverOfSlot(lane).getId();
    changeStoredLists(change);

    QVERIFY(start());
    const CRace &race = fixture->harness.race();
    // The race members and the slots must both show the row's expected pairs after the start.
    QCOMPARE(lanesOf(race), lanes);
    QCOMPARE(slotsOf(fixture->currentRaceSettings, 2), lanes);
    for (int lane = 0; lane < 2; ++lane) {
        QCOMPARE(race.getRaceMember(lane).getDriver().getId(), chosenIds.at(lane));
        QCOMPARE(fixture->currentRaceSettings.getDriverOfSlot(lane).getId(), chosenIds.at(lane));
    }
}

// The lane falls back to the default driver and car, and the first start only says so: the
// next one runs the race.
void TestLaneChoices::deletedChoiceIsToldBeforeTheRace()
{
    // The second lane gets a driver and a car, and both are then deleted from the stored lists.
    chooseInParticipantsDialog({ "Gräfin Müller/Alpha", "Uwe Ulm/Lola" });
    changeStoredLists(QStringLiteral("data:delete:Uwe Ulm"));
    changeStoredLists(QStringLiteral("data:deleteCar:Lola"));

    // Titles answered so far, so the new message box is counted apart from earlier ones.
    const int answered = user->titles().size();
    user->answer([](QWidget *box) {
        QVERIFY(saveScreenshot(*box, QStringLiteral("mainwindow_race_not_started")));
        QVERIFY(CModalDriver::click(box, QStringLiteral("OK")));
    });
    // The first start is refused, and the only new modal is the message box.
    QVERIFY(!start());
    QCOMPARE(user->titles().mid(answered), QStringList { "Rennen nicht gestartet" });
    // The message ends with one line for the driver and one for the car of slot 2, each naming the
    // deleted record.
    QVERIFY2(
        user->texts().last().endsWith("\n\nSlot 2: Fahrer \"Uwe Ulm\"\nSlot 2: Fahrzeug \"Lola\""),
        qPrintable(user->texts().last()));
    // The deleted choices fall back to the empty driver and car on the second lane; the first lane
    // keeps its choice.
    const QStringList lanes { "Gräfin Müller/Alpha", "---/---" };
    QCOMPARE(slotsOf(fixture->currentRaceSettings, 2), lanes);
    QCOMPARE(laneDriver(*fixture, 1), QString("---"));

    // The second start runs the race without another message box.
    QVERIFY(start());
    QCOMPARE(user->titles().size(), answered + 1);
    QCOMPARE(lanesOf(fixture->harness.race()), lanes);
}

TEMPOVIK_TEST(TestLaneChoices)
#include "tst_maindialogdialogs.moc"
