/*
 * Drives CTempovikMainDialog through MainDialogFixture, which builds the main window for a raceway
 * taken from CRaceLogicHarness. The fixture gives access to the window's actions, menus and lane
 * displays, its settings, a fake sound with a log, and recorded keep-awake and voice calls. Six
 * test classes split the work: the layout of displays and the track power menu, menu texts in both
 * languages, enabling by race state, keyboard handling, sound, and the phase-end questions.
 * Several classes keep one window for all their cases, so a case can find state an earlier one
 * left, and the cases handle this where noted. Slots are called directly or by name through
 * QMetaObject::invokeMethod, and signals are watched with QSignalSpy or lambda connections.
 */
#include "CChampionshipOverviewDialog.h"
#include "CModalDriver.h"
#include "CRaceSummaryDialog.h"
#include "CRaceManagementDialog.h"
#include "CTempovikPortSimulator.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CTournamentSummaryDialog.h"
#include "EnglishTexts.h"
#include "LogCapture.h"
#include "MainDialogFixture.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

using Features = CRaceLogicHarness::Feature;

// Builds a RaceMemberUpdate event for one lane with a lap count. updateType defaults to
// CRaceEvent::NoEvent; mutedClientShowsButSoundsNothing passes CRaceLogic::LapCompleted instead.
CRaceEvent laneUpdate(int lane, int laps, int updateType = CRaceEvent::NoEvent)
{
    CRaceEvent event;
    event.setType(CRaceEvent::RaceMemberUpdate);
    event.setTrack(lane);
    event.setLaps(laps);
    event.setUpdateType(updateType);
    return event;
}

// Lap count padded with zeros to three digits, the form the lap label is compared against: 7 gives
// "007" and 10 gives "010".
QString lapsText(int laps)
{
    return QStringLiteral("%1").arg(laps, 3, 10, QLatin1Char('0'));
}

// The displays as the window lays them out: lane (L) and caption (C) displays, one group per
// row of the screen, rows separated by "/"; hidden displays are left out.
QString rowsOf(const MainDialogFixture &fixture)
{
    // All box layouts of the window, collected once. A display's row is the last layout in this
    // list that contains it.
    const QList<QBoxLayout *> layouts = fixture.window->findChildren<QBoxLayout *>();
    QList<QBoxLayout *> rows;
    QStringList rowTexts;
    // Displays are visited in the order displays() returns, so the letters follow that order and
    // not screen positions.
    for (CTrackDisplay *display : fixture.displays()) {
        if (display->isHidden())
            continue;
        QBoxLayout *row = nullptr;
        for (QBoxLayout *layout : layouts) {
            if (layout->indexOf(display) >= 0)
                row = layout;
        }
        // A table row stands alone in its line of the screen.
        if (!rows.contains(row) || row->direction() == QBoxLayout::TopToBottom) {
            rows << row;
            rowTexts << QString();
        }
        // Adds L or C to the current group. In classic mode lanes and captions share one
        // horizontal row, so 3 lanes give "LCLCL".
        rowTexts.last() += display->getDisplayKind() == CTrackDisplay::LaneDisplay ? 'L' : 'C';
    }
    // Groups are joined with "/": classic mode with 6 lanes gives "LCLCL/LCLCL", and table mode
    // starts a group for each display.
    return rowTexts.join('/');
}

QStringList playedClips(FakeSound &sound)
{
    // Keeps only the log lines that start with "play ", such as "play red.wav".
    return sound.takeLog().filter(QRegularExpression(QStringLiteral("^play ")));
}

} // namespace

class TestMainDialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void lanesInRows_data();
    void lanesInRows();
    void relayoutKeepsColoursDriversAndCars();
    void trackPowerMenuFollowsTheRaceway_data();
    void trackPowerMenuFollowsTheRaceway();

private:
    // One window that adopts the raceway of each case.
    std::unique_ptr<MainDialogFixture> fixture;
};

// Starts with a one-lane raceway without features; every case adopts its own raceway.
void TestMainDialogLayout::initTestCase()
{
    fixture = std::make_unique<MainDialogFixture>(CRaceLogicHarness::raceway(1, Features::NoFeatures));
}

void TestMainDialogLayout::cleanupTestCase()
{
    fixture.reset();
}

// displayType 0 is the classic layout and 1 the table. rows is the expected rowsOf string, and
// hidden is the number of hidden displays.
void TestMainDialogLayout::lanesInRows_data()
{
    QTest::addColumn<int>("displayType");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("hidden");

    QTest::newRow("classic, 1 lane") << 0 << 1 << "LC" << 0;
    QTest::newRow("classic, 3 lanes") << 0 << 3 << "LCLCL" << 0;
    // With four lanes in classic mode, the first row holds three lanes and the fourth sits alone
    // on a second row; one display is hidden.
    QTest::newRow("classic, 4 lanes") << 0 << 4 << "LCLCL/L" << 1;
    QTest::newRow("classic, 6 lanes") << 0 << 6 << "LCLCL/LCLCL" << 1;
    // Seven lanes are split four and three.
    QTest::newRow("classic, 7 lanes") << 0 << 7 << "LCLCLCL/LCLCL" << 1;
    QTest::newRow("classic, 8 lanes") << 0 << 8 << "LCLCLCL/LCLCLCL" << 1;
    // Table mode puts the caption display first and then one lane per row, with nothing hidden.
    QTest::newRow("table, 1 lane") << 1 << 1 << "C/L" << 0;
    QTest::newRow("table, 4 lanes") << 1 << 4 << "C/L/L/L/L" << 0;
    QTest::newRow("table, 8 lanes") << 1 << 8 << "C/L/L/L/L/L/L/L/L" << 0;
}

// Each lane's event reaches the display that shows the lane; one for a lane beyond the list
// changes nothing.
void TestMainDialogLayout::lanesInRows()
{
    QFETCH(int, displayType);
    QFETCH(int, lanes);
    QFETCH(QString, rows);
    QFETCH(int, hidden);

    // The second argument of adopt sets the display type for this case.
    fixture->adopt(CRaceLogicHarness::raceway(lanes, Features::NoFeatures), displayType);
    QCOMPARE(rowsOf(*fixture), rows);
    const QList<CTrackDisplay *> displays = fixture->displays();
    int hiddenDisplays = 0;
    for (const CTrackDisplay *display : displays)
        hiddenDisplays += display->isHidden();
    QCOMPARE(hiddenDisplays, hidden);

    // Sends one update per lane, plus one for lane number lanes, which has no display. Lane n gets
    // 10 + n laps.
    for (int lane = 0; lane <= lanes; ++lane)
        fixture->window->HandleEventRace(laneUpdate(lane, 10 + lane));
    // A negative lane must be ignored as well.
    fixture->window->HandleEventRace(laneUpdate(-1, 99));
    QStringList laps;
    for (const CTrackDisplay *display : displays) {
        // Only lane displays have a lapsLabel to read, and they are taken in displays() order, so
        // lane 0's display must come first.
        if (display->getDisplayKind() == CTrackDisplay::LaneDisplay)
            laps << MainDialogFixture::text(display, "lapsLabel");
    }
    QStringList expected;
    // Four lanes expect "010" to "013"; the 14 of the extra lane and the 99 of lane -1 must not
    // appear.
    for (int lane = 0; lane < lanes; ++lane)
        expected << lapsText(10 + lane);
    QCOMPARE(laps, expected);
    // In table mode element 0 is the caption display, so the first lane display is at index 1.
    const int firstLaneElement = displayType == 1 ? 1 : 0;
    QCOMPARE(displays.at(firstLaneElement)->getDisplayKind(), int(CTrackDisplay::LaneDisplay));
}

// Colours, drivers and cars set in one layout must reappear on the lane displays after switching
// to the table and back to classic.
void TestMainDialogLayout::relayoutKeepsColoursDriversAndCars()
{
    const QStringList colours { "#102030", "#405060", "#708090" };
    for (int lane = 0; lane < colours.size(); ++lane)
        fixture->settings.setColorTrack(lane, colours.at(lane));
    fixture->adopt(CRaceLogicHarness::raceway(3, Features::NoFeatures));
    for (int lane = 0; lane < 3; ++lane) {
        CDriver driver;
        driver.setName(QStringLiteral("Fahrer %1").arg(lane + 1));
        CCar car;
        car.setName(QStringLiteral("Auto %1").arg(lane + 1));
        // Lane i gets a driver and a car numbered i + 1.
        fixture->currentRaceSettings.setDriverOfSlot(driver, lane);
        fixture->currentRaceSettings.setCarOfSlot(car, lane);
    }
    // Drivers and cars go to the current displays before any relayout, so the checks below show
    // they survive the switch.
    fixture->window->vPublishDriversAndCarsToTrackDisplays();

    // Table first, then classic; onRaceSettingsChanged is what applies the new display type.
    for (int displayType : { 1, 0 }) {
        fixture->settings.setDisplayType(displayType);
        fixture->window->onRaceSettingsChanged();
        QStringList shown;
        for (const CTrackDisplay *display : fixture->displays()) {
            if (display->getDisplayKind() != CTrackDisplay::LaneDisplay)
                continue;
            shown << MainDialogFixture::text(display, "driverLabel") + ' '
                    + MainDialogFixture::text(display, "carLabel") + ' '
                    + display->findChild<CRichLabel *>(QStringLiteral("lapsLabel"))->color().name();
        }
        QCOMPARE(shown,
            QStringList({ "Fahrer 1 Auto 1 #102030", "Fahrer 2 Auto 2 #405060",
                "Fahrer 3 Auto 3 #708090" }));
    }
}

// A power-switching raceway lists one entry per lane plus all-on and all-off; "&" marks the
// mnemonic.
void TestMainDialogLayout::trackPowerMenuFollowsTheRaceway_data()
{
    QTest::addColumn<bool>("powerSwitching");
    QTest::addColumn<int>("lanes");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("no power switching") << false << 4 << QStringList();
    QTest::newRow("two lanes")
        << true << 2 << QStringList { "Spur &1", "Spur &2", "Alle Spuren an", "Alle Spuren aus" };
    QTest::newRow("four lanes")
        << true << 4
        << QStringList { "Spur &1", "Spur &2", "Spur &3", "Spur &4", "Alle Spuren an",
               "Alle Spuren aus" };
    QTest::newRow("eight lanes")
        << true << 8
        << QStringList { "Spur &1", "Spur &2", "Spur &3", "Spur &4", "Spur &5", "Spur &6",
               "Spur &7", "Spur &8", "Alle Spuren an", "Alle Spuren aus" };
}

// Whatever shows, the actions on F1 .. F8 toggle lanes 0 .. 7 and those on F9, F10 switch
// every lane.
void TestMainDialogLayout::trackPowerMenuFollowsTheRaceway()
{
    QFETCH(bool, powerSwitching);
    QFETCH(int, lanes);
    QFETCH(QStringList, entries);

    // The PowerSwitching feature decides whether the menu shows.
    fixture->adopt(CRaceLogicHarness::raceway(
        lanes, powerSwitching ? Features::PowerSwitching : Features::NoFeatures));
    QMenu *power = fixture->menu(QStringLiteral("Spurstr&om"));
    // Without power switching, the menu's action is hidden and the menu is disabled.
    QCOMPARE(power->menuAction()->isVisible(), powerSwitching);
    QCOMPARE(power->isEnabled(), powerSwitching);
    // shownEntries lists only visible entries, so two lanes show two lane entries although the
    // loop below finds all eight.
    if (powerSwitching)
        QCOMPARE(MainDialogFixture::shownEntries(power), entries);

    QSignalSpy toggles(fixture->window.get(), &CTempovikMainDialog::raceTrackPowerToggle);
    QSignalSpy switches(fixture->window.get(), &CTempovikMainDialog::raceTrackPowerSwitch);
    QStringList shortcuts;
    // Every non-separator action is triggered directly, whether it is shown or not, so every row
    // expects all ten shortcuts and signals.
    for (QAction *action : power->actions()) {
        if (action->isSeparator())
            continue;
        shortcuts << action->shortcut().toString();
        action->trigger();
    }
    QCOMPARE(shortcuts.join(' '), QStringLiteral("F1 F2 F3 F4 F5 F6 F7 F8 F9 F10"));
    QCOMPARE(toggles.size(), 8);
    // Toggle number i carries lane i as its first argument.
    for (int lane = 0; lane < 8; ++lane)
        QCOMPARE(toggles.at(lane).at(0).toInt(), lane);
    QCOMPARE(switches.size(), 2);
    // In menu order, F9 switches all lanes on (true) and F10 switches them off (false).
    QCOMPARE(switches.at(0).at(0).toBool(), true);
    QCOMPARE(switches.at(1).at(0).toBool(), false);
}

TEMPOVIK_TEST(TestMainDialogLayout)

class TestMainDialogMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void actionTexts_data();
    void actionTexts();
    void trackPowerNotification_data();
    void trackPowerNotification();
    void englishMenuEntriesInTitleCase();
    void clientModeLeavesChampionshipQuitAndHelp();
    void shutdownClientShowsWhileAClientIsConnected();

private:
    // One window per language, built with its translation in place.
    std::unique_ptr<MainDialogFixture> german;
    std::unique_ptr<MainDialogFixture> english;
};

// The English window is built while the translation exists, so its action texts are English.
void TestMainDialogMenus::initTestCase()
{
    const CRaceway raceway = CRaceLogicHarness::raceway(4, Features::PowerSwitching);
    german = std::make_unique<MainDialogFixture>(raceway);
    // The translation lives only until this function returns. Texts the English window sets later
    // need a new EnglishTexts, as trackPowerNotification creates.
    EnglishTexts translation;
    QVERIFY(translation.isLoaded());
    english = std::make_unique<MainDialogFixture>(raceway);
}

void TestMainDialogMenus::cleanupTestCase()
{
    english.reset();
    german.reset();
}

// Each table entry gives one German and one English row, both with the same availability flag.
void TestMainDialogMenus::actionTexts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<bool>("available");

    // Per action: German text, shortcut and tip, their English counterparts, and available, which
    // is false for actions that wait for a dialog.
    struct Row
    {
        const char *action;
        const char *text;
        const char *shortcut;
        const char *tip;
        const char *englishText;
        const char *englishShortcut;
        const char *englishTip;
        bool available;
    };
    // Some shortcuts differ by language, for example raceSummary is Ctrl+Z in German and Ctrl+Y in
    // English. An empty string stands for no shortcut and compares equal to an empty QKeySequence.
    const Row rows[] = {
        { "startStopRace", "Rennen &starten", "Ctrl+S", "Ein Rennen starten oder anhalten",
            "&Start Race", "Ctrl+S", "Start or stop a race", true },
        { "pauseRace", "Rennen &pausieren", "Ctrl+P", "Ein laufendes Rennen pausieren",
            "&Pause Race", "Ctrl+P", "Pause the ongoing race", true },
        { "participants", "&Teilnehmer konfigurieren", "Ctrl+T", "Rennteilnehmer festlegen",
            "Configure Par&ticipants", "Ctrl+T", "Define the race participants", true },
        { "storeRace", "Rennen sp&eichern", "Ctrl+E", "Das abgeschlossene Rennen abspeichern",
            "Stor&e Race", "Ctrl+E", "Store the finished race", true },
        { "raceSummary", "&Zusammenfassung anzeigen", "Ctrl+Z",
            "Daten des abgeschlossenen Rennens anzeigen", "Show Summar&y", "Ctrl+Y",
            "Show the data of the last race", false },
        { "raceSettings", "Rennen &konfigurieren", "Ctrl+R",
            "Einstellungen für ein Rennen vornehmen", "Configure Race", "Ctrl+I",
            "Configure settings for a race", true },
        { "createTournament", "&Wettkampf erstellen", "Ctrl+W",
            "Einen Wettkampf anlegen und konfigurieren", "&Create Tournament", "Ctrl+O",
            "Create and configure a tournament", true },
        { "startStopTournament", "Wettkampf starten", "Ctrl+Alt+S",
            "Den Wettkampf starten oder anhalten", "Start Tournament", "Ctrl+Alt+T",
            "Start or stop the tournament", true },
        { "heats", "&Läufe anzeigen", "", "Übersicht der geplanten Läufe des Wettkampfes anzeigen",
            "Show Heats", "", "Show an overview of the heats planned for the tournament", false },
        { "storeTournament", "Wettkampf speichern", "", "Den aktuellen Wettkampf abspeichern",
            "Save Tournament", "", "Save the current tournament", true },
        { "loadTournament", "Wettkampf laden", "", "Einen gespeicherten Wettkampf laden",
            "Load Tournament", "", "Load a tournament from a file", true },
        { "tournamentResults", "&Ergebnisse anzeigen", "", "Ergebnisse des Wettkampfes anzeigen",
            "Show R&esults", "", "Show results of the tournament", false },
        { "championships", "Meisterschaften &verwalten", "Ctrl+M",
            "Meisterschaften anlegen, ansehen und löschen", "&Manage Championships", "Ctrl+M",
            "Create, view and delete championships", false },
        { "settings", "&Grundeinstellungen", "Ctrl+G", "Grundeinstellungen vornehmen",
            "Settin&gs", "Ctrl+G", "Configure program settings", true },
        { "dataManagement", "&Daten verwalten", "Ctrl+D", "Daten verwalten", "&Data Management",
            "Ctrl+D", "Data management", true },
        { "fastestLaps", "&Anzeige schnellste Runden", "Ctrl+A", "Anschauen von schnellsten Runden",
            "Show &Fastest Laps", "Ctrl+F", "Show a dialog with the fastest lap times stored",
            true },
        { "simulatorMode", "Simu&lator Modus", "Ctrl+L", "Schaltet den Simulator Modus an/aus",
            "Simu&lator Mode", "Ctrl+L", "Switch the simulator mode on and off", true },
        { "shutdownClient", "Client &herunterfahren", "Ctrl+H",
            "Über Netzwerk verbundenen Anzeige Client herunterfahren", "S&hut Down Client",
            "Ctrl+H", "Shut down the display clients connected to this host via network", true },
        { "quit", "&Beenden", "Ctrl+X", "Tempovik beenden", "E&xit", "Ctrl+X",
            "Exit this lap counter program", true },
        { "userManual", "&Bedienungsanleitung", "Ctrl+H", "Öffnet die Bedienungsanleitung",
            "&User Manual", "Ctrl+H",
            "Opens the user manual with the default application for PDF viewing", true },
        { "about", "&Über", "Ctrl+U", "Infos über diesen Tempovik", "&About", "Ctrl+A",
            "Show about dialog for this program", true },
        { "trackPower3", "Spur &3", "F3", "Spannungsversorgung Spur 3 schalten", "Slot &3", "F3",
            "Switch power supply for slot 3", true },
        { "allTracksOn", "Alle Spuren an", "F9", "Spannungsversorgung alle Spuren an",
            "All Slots On", "F9", "Power supply for all slots on", true },
        { "allTracksOff", "Alle Spuren aus", "F10", "Spannungsversorgung alle Spuren aus",
            "All Slots Off", "F10", "Power supply for all slots off", true },
    };
    for (const Row &row : rows) {
        // The row name is built from the action name, for example "raceSummary, English".
        QTest::addRow("%s, German", row.action) << row.action << false << row.text << row.shortcut
                                                << row.tip << row.available;
        QTest::addRow("%s, English", row.action) << row.action << true << row.englishText
                                                 << row.englishShortcut << row.englishTip
                                                 << row.available;
    }
}

// An action that waits for its dialog stays disabled and says so in its status tip.
void TestMainDialogMenus::actionTexts()
{
    QFETCH(QString, action);
    QFETCH(bool, inEnglish);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, statusTip);
    QFETCH(bool, available);

    // Picks the fixture for the row's language and looks up the action by object name.
    const QAction *shown = (inEnglish ? english : german)->action(action);
    QVERIFY(shown);
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->shortcut(), QKeySequence(shortcut));
    // The suffix is in the language of the window being read.
    const QString unavailable =
        inEnglish ? QStringLiteral(" (not available yet)") : QStringLiteral(" (noch nicht verfügbar)");
    QCOMPARE(shown->statusTip(), available ? statusTip : statusTip + unavailable);
    // Only unavailable actions are required to be disabled; available ones may still be disabled
    // by race state, which stateSlots covers.
    if (!available)
        QVERIFY(!shown->isEnabled());
}

// lane counts from 0 while the text numbers it from 1, and on true means the entry now offers
// switching off. An empty text means no action may change.
void TestMainDialogMenus::trackPowerNotification_data()
{
    QTest::addColumn<int>("lane");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<QString>("text");

    QTest::newRow("third lane on") << 2 << true << false << "Spur &3 ausschalten";
    QTest::newRow("first lane off") << 0 << false << false << "Spur &1 einschalten";
    QTest::newRow("English, second lane on") << 1 << true << true << "Switch Slot &2 Off";
    QTest::newRow("English, fourth lane off") << 3 << false << true << "Switch Slot &4 On";
    // Lane 4 has a menu action, trackPower5, but the raceway has only four lanes, so nothing
    // changes.
    QTest::newRow("lane of the menu but not of the raceway") << 4 << true << false << QString();
    QTest::newRow("no such lane") << 8 << true << false << QString();
    QTest::newRow("negative lane") << -1 << true << false << QString();
    // Out-of-range lanes up to INT_MAX leave all eight texts untouched.
    QTest::newRow("lane 2^30") << (1 << 30) << true << false << QString();
    QTest::newRow("largest lane") << std::numeric_limits<int>::max() << true << false << QString();
}

// Only the lane's own action changes.
void TestMainDialogMenus::trackPowerNotification()
{
    QFETCH(int, lane);
    QFETCH(bool, on);
    QFETCH(bool, inEnglish);
    QFETCH(QString, text);

    MainDialogFixture &fixture = *(inEnglish ? english : german);
    // Reads the texts of trackPower1 to trackPower8 in order.
    const auto texts = [&fixture] {
        QStringList shown;
        for (int number = 1; number <= 8; ++number)
            shown << fixture.action(QStringLiteral("trackPower%1").arg(number))->text();
        return shown;
    };
    // The expected list starts from the current texts, so changes earlier rows made to the shared
    // window do not matter; only index lane is replaced.
    QStringList expected = texts();
    if (!text.isEmpty())
        expected[lane] = text;
    // The English text is produced during trackPowerNotification, so the translation must exist
    // then. It is created after the current texts have been read.
    std::unique_ptr<EnglishTexts> translation;
    if (inEnglish)
        translation = std::make_unique<EnglishTexts>();
    fixture.window->trackPowerNotification(lane, on);
    QCOMPARE(texts(), expected);
}

// One capitalisation, as Qt and KDE programs write menu entries: every word capitalised but
// the short words that join them, in every state an entry's text takes.
void TestMainDialogMenus::englishMenuEntriesInTitleCase()
{
    // The translation comes before the fixture, so every text the window builds is English.
    EnglishTexts translation;
    MainDialogFixture fixture(CRaceLogicHarness::raceway(4, Features::PowerSwitching));
    // Lower-case joining words are allowed anywhere except as the first word.
    const QSet<QString> joining { "a", "an", "and", "as", "at", "by", "for", "in", "of", "or",
        "the", "to", "with" };
    QStringList lowerCase;
    const auto look = [&](const QString &state) {
        // Starts from the menu bar's actions and appends each submenu's actions while looping by
        // index, so nested menus are walked breadth-first without recursion.
        QList<QAction *> entries = fixture.window->findChild<QMenuBar *>()->actions();
        for (int index = 0; index < entries.size(); ++index) {
            if (QMenu *menu = entries.at(index)->menu())
                entries << menu->actions();
            // Ampersands are removed before splitting, so "E&xit" reads "Exit". Separators have
            // empty texts, split into no words and are skipped.
            const QStringList words
                = entries.at(index)->text().remove('&').split(' ', Qt::SkipEmptyParts);
            for (int word = 0; word < words.size(); ++word) {
                const QString &shown = words.at(word);
                // A word is listed when it starts in lower case and is either the first word or
                // not a joining word. "Show an Overview" passes; "show Heats" fails.
                if (shown.at(0).isLower() && (word == 0 || !joining.contains(shown)))
                    lowerCase << state + ": " + entries.at(index)->text();
            }
        }
    };
    look("stopped");
    // Puts the window into race, tournament, paused and power-switched states, where entries such
    // as the start, pause and lane texts change, before the second look.
    fixture.window->vSetUiRaceStarted();
    fixture.window->setUiTournamentRaceStarted();
    fixture.window->vSetUiRacePaused();
    fixture.window->trackPowerNotification(0, true);
    fixture.window->trackPowerNotification(1, false);
    look("running");
    // One entry with several offending words would otherwise be listed several times.
    lowerCase.removeDuplicates();
    QVERIFY2(lowerCase.isEmpty(), qPrintable(lowerCase.join('\n')));
}

// Client mode keeps only the championship, program and help menus, reduces Programm to Beenden and
// disables track power.
void TestMainDialogMenus::clientModeLeavesChampionshipQuitAndHelp()
{
    MainDialogFixture fixture(CRaceLogicHarness::raceway(4, Features::PowerSwitching));
    QCOMPARE(fixture.shownMenus(),
        QStringList({ "Einzel&rennen", "&Wettkampf", "&Meisterschaft", "&Programm", "&?" }));
    fixture.window->enableClientMode();
    QCOMPARE(fixture.shownMenus(), QStringList({ "&Meisterschaft", "&Programm", "&?" }));
    QCOMPARE(MainDialogFixture::shownEntries(fixture.menu(QStringLiteral("&Programm"))),
        QStringList { "&Beenden" });
    QVERIFY(!fixture.menu(QStringLiteral("Spurstr&om"))->isEnabled());

    // A raceway adopted later leaves the client's menus as they are.
    fixture.window->onRaceSettingsChanged();
    // A stop after the settings change is checked too; neither brings back the hidden menus.
    fixture.window->vSetUiRaceStopped();
    QCOMPARE(fixture.shownMenus(), QStringList({ "&Meisterschaft", "&Programm", "&?" }));
    QCOMPARE(MainDialogFixture::shownEntries(fixture.menu(QStringLiteral("&Programm"))),
        QStringList { "&Beenden" });
    // By now the power menu's action is hidden as well as the menu being disabled.
    QVERIFY(!fixture.menu(QStringLiteral("Spurstr&om"))->menuAction()->isVisible());
}

// The shutdown entry is hidden without a client, and shown and enabled while one is connected.
void TestMainDialogMenus::shutdownClientShowsWhileAClientIsConnected()
{
    MainDialogFixture fixture(CRaceLogicHarness::raceway(2, Features::NoFeatures));
    QAction *shutdown = fixture.action(QStringLiteral("shutdownClient"));
    QVERIFY(!shutdown->isVisible());
    fixture.window->vSetUiRemoteClientConnected();
    QVERIFY(shutdown->isVisible());
    QVERIFY(shutdown->isEnabled());
    fixture.window->vSetUiRemoteClientDisconnected();
    QVERIFY(!shutdown->isVisible());
}

TEMPOVIK_TEST(TestMainDialogMenus)

class TestMainDialogStates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void stateSlots_data();
    void stateSlots();
    void simulatorRunsOnlyInSimulatorMode_data();
    void simulatorRunsOnlyInSimulatorMode();
    void stopClosesPhaseEndQuestionsUnanswered();
    void displayKeptAwakeWhileRacing();

private:
    // One window; every case begins with a stopped race.
    std::unique_ptr<MainDialogFixture> fixture;
    // Created once in initTestCase as children of the window, so they are destroyed with it. Each
    // stateSlots row passes all four to the window or none of them.
    CTournamentSummaryDialog *summary = nullptr;
    CTournamentHeatOverviewDialog *heats = nullptr;
    CChampionshipOverviewDialog *championships = nullptr;
    CRaceSummaryDialog *raceSummary = nullptr;
};

void TestMainDialogStates::initTestCase()
{
    fixture = std::make_unique<MainDialogFixture>(CRaceLogicHarness::raceway(2, Features::NoFeatures));
    CTempovikMainDialog *window = fixture->window.get();
    summary = new CTournamentSummaryDialog(&fixture->settings, window);
    heats = new CTournamentHeatOverviewDialog(window);
    championships = new CChampionshipOverviewDialog(&fixture->settings, window);
    raceSummary = new CRaceSummaryDialog(&fixture->settings, window);
}

// Runs before every case: stops any race and turns simulator mode off, so each row starts from a
// stopped window.
void TestMainDialogStates::init()
{
    fixture->window->vSetUiRaceStopped();
    fixture->action(QStringLiteral("simulatorMode"))->setChecked(false);
}

void TestMainDialogStates::cleanupTestCase()
{
    fixture.reset();
}

// sequence lists slots called by name. enabled is the sorted list of enabled named actions,
// without track power. triggers are the signals that quickRaceTrigger and racePauseTrigger emit in
// the resulting state.
void TestMainDialogStates::stateSlots_data()
{
    QTest::addColumn<QStringList>("sequence");
    QTest::addColumn<bool>("overviewDialogs");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("tournamentMenu");
    QTest::addColumn<QStringList>("triggers");

    const QStringList stoppedTexts { "Rennen &starten", "Rennen &pausieren", "Wettkampf starten" };
    // When stopped, the two triggers emit raceStartQuickRace and raceResume.
    const QStringList idle { "raceStartQuickRace", "raceResume" };
    // While a race runs, they emit raceStop and racePause.
    const QStringList running { "raceStop", "racePause" };

    QTest::newRow("stopped") << QStringList() << false
        << QStringList { "about", "createTournament", "dataManagement", "fastestLaps",
               "loadTournament", "participants", "quit", "raceSettings", "settings",
               "simulatorMode", "startStopRace", "startStopTournament", "storeRace",
               "storeTournament", "userManual" }
        << stoppedTexts << true << idle;
    // With the overview dialogs set, championships, heats, raceSummary and tournamentResults join
    // the enabled list.
    QTest::newRow("stopped, overview dialogs set")
        << QStringList() << true
        << QStringList { "about", "championships", "createTournament", "dataManagement",
               "fastestLaps", "heats", "loadTournament", "participants", "quit", "raceSettings",
               "raceSummary", "settings", "simulatorMode", "startStopRace", "startStopTournament",
               "storeRace", "storeTournament", "tournamentResults", "userManual" }
        << stoppedTexts << true << idle;
    // The disabled tournament menu takes its actions with it.
    QTest::newRow("quick race")
        << QStringList { "vSetUiRaceStarted" } << true
        << QStringList { "about", "championships", "pauseRace", "quit", "startStopRace",
               "userManual" }
        << QStringList { "Rennen beenden", "Rennen &pausieren", "Wettkampf starten" } << false
        << running;
    // While paused, the pause entry offers to resume and the pause trigger emits raceResume.
    QTest::newRow("quick race paused")
        << QStringList { "vSetUiRaceStarted", "vSetUiRacePaused" } << false
        << QStringList { "about", "pauseRace", "quit", "startStopRace", "userManual" }
        << QStringList { "Rennen beenden", "&Pausiertes Rennen fortsetzen", "Wettkampf starten" }
        << false << QStringList { "raceStop", "raceResume" };
    QTest::newRow("quick race resumed")
        << QStringList { "vSetUiRaceStarted", "vSetUiRacePaused", "vSetUiRaceResumed" } << false
        << QStringList { "about", "pauseRace", "quit", "startStopRace", "userManual" }
        << QStringList { "Rennen beenden", "Rennen &pausieren", "Wettkampf starten" } << false
        << running;
    // A recorded race keeps the stopped texts and, unlike a quick race, enables raceSummary.
    QTest::newRow("recorded race")
        << QStringList { "vSetUiRecordedRaceStarted" } << true
        << QStringList { "about", "championships", "pauseRace", "quit", "raceSummary",
               "userManual" }
        << stoppedTexts << false << running;
    // A tournament race enables startStopTournament, which then reads "Wettkampf anhalten", and
    // keeps the tournament menu enabled.
    QTest::newRow("tournament race")
        << QStringList { "setUiTournamentRaceStarted" } << true
        << QStringList { "about", "championships", "pauseRace", "quit", "startStopTournament",
               "userManual" }
        << QStringList { "Rennen &starten", "Rennen &pausieren", "Wettkampf anhalten" } << true
        << running;
    // Stopping after a tournament race returns to the full stopped set.
    QTest::newRow("tournament race stopped")
        << QStringList { "setUiTournamentRaceStarted", "vSetUiRaceStopped" } << true
        << QStringList { "about", "championships", "createTournament", "dataManagement",
               "fastestLaps", "heats", "loadTournament", "participants", "quit", "raceSettings",
               "raceSummary", "settings", "simulatorMode", "startStopRace", "startStopTournament",
               "storeRace", "storeTournament", "tournamentResults", "userManual" }
        << stoppedTexts << true << idle;
    QTest::newRow("paused race stopped")
        << QStringList { "vSetUiRaceStarted", "vSetUiRacePaused", "vSetUiRaceStopped" } << false
        << QStringList { "about", "createTournament", "dataManagement", "fastestLaps",
               "loadTournament", "participants", "quit", "raceSettings", "settings",
               "simulatorMode", "startStopRace", "startStopTournament", "storeRace",
               "storeTournament", "userManual" }
        << stoppedTexts << true << idle;
}

// The state rules of every action, held back while its dialog is missing; the start and pause
// triggers follow the state the slots set.
void TestMainDialogStates::stateSlots()
{
    QFETCH(QStringList, sequence);
    QFETCH(bool, overviewDialogs);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, texts);
    QFETCH(bool, tournamentMenu);
    QFETCH(QStringList, triggers);

    CTempovikMainDialog *window = fixture->window.get();
    // Each row gives the window either all four overview dialogs or nullptr for each.
    window->setTournamentSummaryDialog(givenDialog(overviewDialogs ? summary : nullptr));
    window->setTournamentHeatOverviewDialog(givenDialog(overviewDialogs ? heats : nullptr));
    window->setChampionshipOverviewDialog(givenDialog(overviewDialogs ? championships : nullptr));
    window->setRaceSummaryDialog(givenDialog(overviewDialogs ? raceSummary : nullptr));
    // invokeMethod finds the slot by name, and QVERIFY fails if no invokable member of that name
    // exists.
    for (const QString &slot : sequence)
        QVERIFY(QMetaObject::invokeMethod(window, slot.toLatin1().constData()));

    QStringList enabledActions;
    for (const QAction *action : window->findChildren<QAction *>()) {
        // Track power actions are left out by name: any name containing "Track", such as
        // allTracksOn, or starting with "trackPower".
        const bool trackPower = action->objectName().contains(QLatin1String("Track"))
            || action->objectName().startsWith(QLatin1String("trackPower"));
        // Unnamed actions are left out as well.
        if (action->isEnabled() && !action->objectName().isEmpty() && !trackPower)
            enabledActions << action->objectName();
    }
    // Sorting makes the comparison ignore creation order, and the expected lists are written
    // sorted.
    enabledActions.sort();
    QCOMPARE(enabledActions, enabled);
    QCOMPARE(QStringList({ fixture->action(QStringLiteral("startStopRace"))->text(),
                 fixture->action(QStringLiteral("pauseRace"))->text(),
                 fixture->action(QStringLiteral("startStopTournament"))->text() }),
        texts);
    QCOMPARE(fixture->menu(QStringLiteral("&Wettkampf"))->isEnabled(), tournamentMenu);

    QStringList emitted;
    // note builds a slot that appends the signal's name. context is a local receiver, so the
    // connections end when it is destroyed on return.
    const auto note = [&emitted](const char *name) { return [&emitted, name] { emitted << name; }; };
    QObject context;
    QObject::connect(window, &CTempovikMainDialog::raceStartQuickRace, &context,
        note("raceStartQuickRace"));
    QObject::connect(window, &CTempovikMainDialog::raceStop, &context, note("raceStop"));
    QObject::connect(window, &CTempovikMainDialog::racePause, &context, note("racePause"));
    QObject::connect(window, &CTempovikMainDialog::raceResume, &context, note("raceResume"));
    window->quickRaceTrigger();
    // racePauseTrigger is reached by name through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(window, "racePauseTrigger"));
    QCOMPARE(emitted, triggers);
}

// The simulator window may show only when a race starts in simulator mode.
void TestMainDialogStates::simulatorRunsOnlyInSimulatorMode_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("simulatorMode");

    QTest::newRow("quick race, simulator mode") << "vSetUiRaceStarted" << true;
    QTest::newRow("quick race, hardware") << "vSetUiRaceStarted" << false;
    QTest::newRow("recorded race, simulator mode") << "vSetUiRecordedRaceStarted" << true;
    QTest::newRow("tournament race, simulator mode") << "setUiTournamentRaceStarted" << true;
}

void TestMainDialogStates::simulatorRunsOnlyInSimulatorMode()
{
    QFETCH(QString, start);
    QFETCH(bool, simulatorMode);

    // The simulator belongs to the window and is fetched before the start.
    CTempovikPortSimulator *simulator = fixture->window->getPortSimulator();
    fixture->action(QStringLiteral("simulatorMode"))->setChecked(simulatorMode);
    QVERIFY(QMetaObject::invokeMethod(fixture->window.get(), start.toLatin1().constData()));
    QCOMPARE(simulator->isVisible(), simulatorMode);
    // Any started race disables the simulator mode switch.
    QVERIFY(!fixture->action(QStringLiteral("simulatorMode"))->isEnabled());
    fixture->window->vSetUiRaceStopped();
    // Stopping hides the simulator in every row.
    QVERIFY(!simulator->isVisible());
}

// Phase-end events for phases 1 and 2 each open a question dialog. Stopping the race closes both
// without sending a command.
void TestMainDialogStates::stopClosesPhaseEndQuestionsUnanswered()
{
    QSignalSpy commands(fixture->window.get(), &CTempovikMainDialog::emitRaceManagementCommand);
    for (int phase : { 1, 2 }) {
        CRaceManagementProgress progress;
        progress.setPhase(phase);
        progress.setRace(&fixture->harness.race());
        fixture->window->HandleRaceManagementEvent(progress);
    }
    const QList<CRaceManagementDialog *> dialogs =
        fixture->window->findChildren<CRaceManagementDialog *>();
    QCOMPARE(dialogs.size(), 2);
    for (const CRaceManagementDialog *dialog : dialogs)
        QVERIFY(dialog->isVisible());
    fixture->window->vSetUiRaceStopped();
    for (const CRaceManagementDialog *dialog : dialogs)
        QVERIFY(!dialog->isVisible());
    // Closing on stop sends no race management command.
    QCOMPARE(commands.size(), 0);
}

void TestMainDialogStates::displayKeptAwakeWhileRacing()
{
    // Cleared first, since earlier cases on the shared window left entries. The expected list
    // shows that pausing adds nothing and that each stop lets the display sleep again.
    fixture->keepAwake.clear();
    fixture->window->vSetUiRaceStarted();
    fixture->window->vSetUiRacePaused();
    fixture->window->vSetUiRaceStopped();
    fixture->window->setUiTournamentRaceStarted();
    fixture->window->vSetUiRaceStopped();
    QCOMPARE(fixture->keepAwake,
        QStringList({ "awake", "may sleep", "awake", "may sleep" }));
}

TEMPOVIK_TEST(TestMainDialogStates)

class TestMainDialogKeys : public QObject
{
    Q_OBJECT

private slots:
    void returnStartsAndStopsAQuickRace();
    void spacePausesOnlyARunningRace();
    void escapeAsksBeforeClosing_data();
    void escapeAsksBeforeClosing();
    void clientReachesOnlyWhatItsMenusShow_data();
    void clientReachesOnlyWhatItsMenusShow();
    void powerKeysActOnlyWhileTheirMenuShows_data();
    void powerKeysActOnlyWhileTheirMenuShows();
};

namespace {

// What a key press on the shown and active window set off: the object names of the actions
// triggered, and "quick race" for a quick race asked for.
QStringList commandsOfKey(MainDialogFixture &fixture, const QKeySequence &key)
{
    CTempovikMainDialog *window = fixture.window.get();
    QStringList commands;
    // Ends the recording with this function.
    const QObject recording;
    // Every QAction of the window is connected, so a key that reaches any action, in a menu or
    // not, is recorded by object name.
    for (QAction *action : window->findChildren<QAction *>()) {
        QObject::connect(action, &QAction::triggered, &recording,
            [&commands, action] { commands << action->objectName(); });
    }
    QObject::connect(window, &CTempovikMainDialog::raceStartQuickRace, &recording,
        [&commands] { commands << QStringLiteral("quick race"); });
    window->show();
    window->activateWindow();
    // Shortcuts reach only the active window. If activation fails, the function returns a marker
    // that no expected list contains, so the caller's comparison fails.
    if (!QTest::qWaitForWindowActive(window))
        return { QStringLiteral("window not active") };
    // Whatever dialog the key opens is closed at once.
    CModalDriver driver;
    // Sends the whole sequence, for example Ctrl+Alt+S, to the window.
    QTest::keySequence(window, key);
    return commands;
}

// The entries a right click on the race screen offers.
QStringList contextMenuEntries(const QWidget *window)
{
    QStringList entries;
    // Only ActionsContextMenu turns the window's own actions into a right-click menu; any other
    // policy offers nothing.
    if (window->contextMenuPolicy() != Qt::ActionsContextMenu)
        return entries;
    for (const QAction *action : window->actions()) {
        // Hidden actions are not offered.
        if (action->isVisible())
            entries << action->text();
    }
    return entries;
}

} // namespace

// Each key is tried in the race program, where it must act, and in a display client, where only
// keys marked keptByClient may act.
void TestMainDialogKeys::clientReachesOnlyWhatItsMenusShow_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("clientMode");
    QTest::addColumn<bool>("acts");

    const struct
    {
        const char *key;
        const char *command;
        // Of these keys, only Ctrl+U (about) still works in the client. Return reaches no action
        // and is recorded through raceStartQuickRace as "quick race".
        bool keptByClient;
    } keys[] = {
        { "Ctrl+S", "startStopRace", false },
        { "Return", "quick race", false },
        { "Ctrl+T", "participants", false },
        { "Ctrl+R", "raceSettings", false },
        { "Ctrl+E", "storeRace", false },
        { "Ctrl+Z", "raceSummary", false },
        { "Ctrl+W", "createTournament", false },
        { "Ctrl+Alt+S", "startStopTournament", false },
        { "Ctrl+L", "simulatorMode", false },
        { "F1", "trackPower1", false },
        { "F10", "allTracksOff", false },
        { "Ctrl+U", "about", true },
    };
    for (const auto &row : keys) {
        QTest::addRow("%s, race program", row.key)
            << QKeySequence(QLatin1String(row.key)) << row.command << false << true;
        QTest::addRow("%s, display client", row.key)
            << QKeySequence(QLatin1String(row.key)) << row.command << true << row.keptByClient;
    }
}

// A display client shows the race PC's race: every command its menus do not show is out of
// reach by shortcut, key and context menu, while the race program keeps them all.
void TestMainDialogKeys::clientReachesOnlyWhatItsMenusShow()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, command);
    QFETCH(bool, clientMode);
    QFETCH(bool, acts);

    MainDialogFixture fixture(CRaceLogicHarness::raceway(2, Features::PowerSwitching));
    // A race summary dialog is set so that raceSummary is enabled and Ctrl+Z can act in the race
    // program.
    fixture.window->setRaceSummaryDialog(
        givenDialog(new CRaceSummaryDialog(&fixture.settings, fixture.window.get())));
    if (clientMode) {
        fixture.window->enableClientMode();
        // The race PC's race starts and stops; the client's commands stay out of reach.
        fixture.window->vSetUiRaceStarted();
        fixture.window->vSetUiRaceStopped();
    }
    // A client offers no context menu; the race program offers participants and race settings.
    QCOMPARE(contextMenuEntries(fixture.window.get()),
        clientMode ? QStringList()
                   : QStringList({ "&Teilnehmer konfigurieren", "Rennen &konfigurieren" }));
    const QStringList commands = commandsOfKey(fixture, key);
    // The command must appear in the record exactly when the key should act.
    QCOMPARE(commands.contains(command), acts);
    // When the key must not act, nothing else may fire either.
    if (!acts)
        QCOMPARE(commands, QStringList());
}

void TestMainDialogKeys::powerKeysActOnlyWhileTheirMenuShows_data()
{
    QTest::addColumn<int>("features");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("commands");

    QTest::newRow("power switching, F2") << int(Features::PowerSwitching) << QKeySequence(Qt::Key_F2)
                                         << QStringList { "trackPower2" };
    QTest::newRow("power switching, F9") << int(Features::PowerSwitching) << QKeySequence(Qt::Key_F9)
                                         << QStringList { "allTracksOn" };
    QTest::newRow("power switching, lane beyond the raceway")
        << int(Features::PowerSwitching) << QKeySequence(Qt::Key_F3) << QStringList();
    QTest::newRow("no power switching, F1")
        << int(Features::NoFeatures) << QKeySequence(Qt::Key_F1) << QStringList();
    QTest::newRow("no power switching, F10")
        << int(Features::NoFeatures) << QKeySequence(Qt::Key_F10) << QStringList();
}

void TestMainDialogKeys::powerKeysActOnlyWhileTheirMenuShows()
{
    QFETCH(int, features);
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, commands);

    // Starts from four lanes with power switching, so the raceway adopted next must take F3, or
    // all power keys, away.
    MainDialogFixture fixture(CRaceLogicHarness::raceway(4, Features::PowerSwitching));
    // The raceway adopted last decides, as after the data dialog.
    fixture.adopt(CRaceLogicHarness::raceway(2, features));
    QCOMPARE(commandsOfKey(fixture, key), commands);
}

// Keypad Enter must not start a race; Return starts one and then stops it.
void TestMainDialogKeys::returnStartsAndStopsAQuickRace()
{
    MainDialogFixture fixture(CRaceLogicHarness::raceway(2, Features::NoFeatures));
    // Links the window to the harness's race logic, so isRaceRunning follows the keys.
    fixture.connectRaceLogic();
    CTempovikMainDialog *window = fixture.window.get();
    QAction *start = fixture.action(QStringLiteral("startStopRace"));

    // Keypad Enter carries KeypadModifier and is ignored.
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!fixture.harness.logic().isRaceRunning());
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(fixture.harness.logic().isRaceRunning());
    QCOMPARE(start->text(), QStringLiteral("Rennen beenden"));
    // The started race has both lanes as members.
    QCOMPARE(fixture.harness.race().getNumberOfRaceMembers(), 2);
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(!fixture.harness.logic().isRaceRunning());
    QCOMPARE(start->text(), QStringLiteral("Rennen &starten"));
}

void TestMainDialogKeys::spacePausesOnlyARunningRace()
{
    MainDialogFixture fixture(CRaceLogicHarness::raceway(2, Features::NoFeatures));
    fixture.connectRaceLogic();
    CTempovikMainDialog *window = fixture.window.get();
    QSignalSpy paused(&fixture.harness.logic(), &CRaceLogic::RacePaused);
    QSignalSpy resumed(&fixture.harness.logic(), &CRaceLogic::RaceResumed);
    QAction *pause = fixture.action(QStringLiteral("pauseRace"));

    // Space before any race neither pauses nor resumes.
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(paused.size() + resumed.size(), 0);
    // Once the trigger has started the race, Space toggles pause and resume on the logic, and the
    // action text follows.
    window->quickRaceTrigger();
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(paused.size(), 1);
    QCOMPARE(pause->text(), QStringLiteral("&Pausiertes Rennen fortsetzen"));
    QTest::keyClick(window, Qt::Key_Space);
    QCOMPARE(resumed.size(), 1);
    QCOMPARE(pause->text(), QStringLiteral("Rennen &pausieren"));
    // The second trigger stops the race before the client fixture is built.
    window->quickRaceTrigger();

    // A display client shows the race PC's race running and asks for no pause of its own.
    MainDialogFixture client(CRaceLogicHarness::raceway(2, Features::NoFeatures));
    client.window->enableClientMode();
    client.window->vSetUiRaceStarted();
    // The client is not linked to race logic, so its requests are watched at the window's own
    // signals.
    QSignalSpy pauseAsked(client.window.get(), &CTempovikMainDialog::racePause);
    QSignalSpy resumeAsked(client.window.get(), &CTempovikMainDialog::raceResume);
    QTest::keyClick(client.window.get(), Qt::Key_Space);
    QCOMPARE(pauseAsked.size() + resumeAsked.size(), 0);
}

void TestMainDialogKeys::escapeAsksBeforeClosing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stillOpen");

    QTest::newRow("no") << "&Nein" << true;
    QTest::newRow("yes") << "&Ja" << false;
}

// CModalDriver answers the confirmation with the row's button; the window stays open on "Nein" and
// closes on "Ja".
void TestMainDialogKeys::escapeAsksBeforeClosing()
{
    QFETCH(QString, answer);
    QFETCH(bool, stillOpen);

    MainDialogFixture fixture(CRaceLogicHarness::raceway(2, Features::NoFeatures));
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    CModalDriver driver;
    // The answer is queued before Escape opens the dialog.
    driver.clickButton(answer);
    QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
    // The queued answer was used, and the lists below show that exactly one dialog appeared.
    QCOMPARE(driver.pendingAnswers(), 0);
    QCOMPARE(driver.titles(), QStringList { "Programm beenden?" });
    QCOMPARE(driver.texts(),
        QStringList { "Sind Sie sicher, dass Sie das Programm beenden möchten?" });
    QCOMPARE(fixture.window->isVisible(), stillOpen);
}

TEMPOVIK_TEST(TestMainDialogKeys)

class TestMainDialogSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startLightClips_data();
    void startLightClips();
    void mutedClientShowsButSoundsNothing_data();
    void mutedClientShowsButSoundsNothing();

private:
    std::unique_ptr<MainDialogFixture> fixture;
};

void TestMainDialogSound::initTestCase()
{
    fixture = std::make_unique<MainDialogFixture>(CRaceLogicHarness::raceway(2, Features::NoFeatures));
}

void TestMainDialogSound::cleanupTestCase()
{
    fixture.reset();
}

// states are light events sent in order, clips are the sounds expected, and lastLog is the last
// updateLightsDisplay log line.
void TestMainDialogSound::startLightClips_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("clips");
    QTest::addColumn<QString>("lastLog");

    using E = CRaceEvent;
    QTest::newRow("next, next, green")
        << QList<int> { E::NextLightOn, E::NextLightOn, E::greenLights }
        << QStringList { "play red.wav", "play red.wav", "play green.wav" }
        << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::greenLights)";
    // Green without a red lamp before it plays nothing.
    QTest::newRow("green alone") << QList<int> { E::greenLights } << QStringList()
                                 << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::greenLights)";
    // All red after a red lamp cancels the sequence, so the following green plays nothing.
    QTest::newRow("next, red, green")
        << QList<int> { E::NextLightOn, E::redLights, E::greenLights }
        << QStringList { "play red.wav" }
        << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::greenLights)";
    // All off plays nothing, yet the green after it still plays green.wav.
    QTest::newRow("next, off, green")
        << QList<int> { E::NextLightOn, E::AllLightsOff, E::greenLights }
        << QStringList { "play red.wav", "play green.wav" }
        << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::greenLights)";
    // A second green plays nothing.
    QTest::newRow("green twice") << QList<int> { E::NextLightOn, E::greenLights, E::greenLights }
                                 << QStringList { "play red.wav", "play green.wav" }
                                 << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::greenLights)";
    QTest::newRow("yellow") << QList<int> { E::yellowLights } << QStringList { "play yellow.wav" }
                            << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::yellowLights)";
    // The unknown state 42 plays nothing and, like all red, cancels the green clip.
    QTest::newRow("unknown state") << QList<int> { E::NextLightOn, 42, E::greenLights }
                                   << QStringList { "play red.wav" }
                                   << "CTempovikMainDialog::updateLightsDisplay(CRaceEvent::greenLights)";
    // Unknown states are logged as "default".
    QTest::newRow("unknown state logged") << QList<int> { 42 } << QStringList()
                                          << "CTempovikMainDialog::updateLightsDisplay(default)";
}

void TestMainDialogSound::startLightClips()
{
    QFETCH(QList<int>, states);
    QFETCH(QStringList, clips);
    QFETCH(QString, lastLog);

    // All red ends whatever sequence the case before left.
    fixture->window->updateLightsDisplay(CRaceEvent::redLights);
    // Drops the clips of the reset above.
    fixture->sound.takeLog();
    // Capture starts here, so the reset's own log line is not read.
    LogCapture log;
    for (int state : states)
        fixture->window->updateLightsDisplay(state);
    QCOMPARE(playedClips(fixture->sound), clips);
    // Only the last updateLightsDisplay line is compared.
    QCOMPARE(log.lines().filter(QStringLiteral("updateLightsDisplay")).last(), lastLog);
}

// The clients-muted setting silences only a client; the race program plays its sounds regardless.
void TestMainDialogSound::mutedClientShowsButSoundsNothing_data()
{
    QTest::addColumn<bool>("clientMode");
    QTest::addColumn<bool>("clientsMuted");
    QTest::addColumn<bool>("sounds");

    QTest::newRow("race program, clients muted") << false << true << true;
    QTest::newRow("client") << true << false << true;
    QTest::newRow("muted client") << true << true << false;
}

void TestMainDialogSound::mutedClientShowsButSoundsNothing()
{
    QFETCH(bool, clientMode);
    QFETCH(bool, clientsMuted);
    QFETCH(bool, sounds);

    CProgramSettings settings;
    settings.setClientsMuted(clientsMuted);
    // The settings go into the fixture, so they are in place when the window is built.
    MainDialogFixture fixture(CRaceLogicHarness::raceway(2, Features::NoFeatures), settings);
    if (clientMode)
        fixture.window->enableClientMode();
    fixture.sound.takeLog();
    // Drops sounds and voices recorded while building the window and switching to client mode.
    fixture.voices.clear();

    CTempovikMainDialog *window = fixture.window.get();
    window->updateLightsDisplay(CRaceEvent::NextLightOn);
    window->updateLightsDisplay(CRaceEvent::greenLights);
    window->updateLightsDisplay(CRaceEvent::yellowLights);
    window->HandleEventRace(laneUpdate(1, 7, CRaceLogic::LapCompleted));
    CRaceEvent end;
    end.setType(CRaceEvent::RaceEnd);
    window->HandleEventRace(end);

    // The lane display updates whether sound is muted or not.
    QCOMPARE(MainDialogFixture::text(fixture.displays().at(2), "lapsLabel"), lapsText(7));
    const QStringList clips = playedClips(fixture.sound);
    QCOMPARE(clips,
        sounds ? QStringList({ "play red.wav", "play green.wav", "play yellow.wav", "play end.wav" })
               : QStringList());
    // voices must hold a "play" entry exactly when the clips play.
    QCOMPARE(fixture.voices.contains(QStringLiteral("play")), sounds);
}

TEMPOVIK_TEST(TestMainDialogSound)

class TestMainDialogPhaseEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void phaseEndQuestions_data();
    void phaseEndQuestions();

private:
    // The questions are asked again at every phase end of the run.
    std::unique_ptr<MainDialogFixture> fixture;
};

void TestMainDialogPhaseEnd::initTestCase()
{
    fixture = std::make_unique<MainDialogFixture>(CRaceLogicHarness::raceway(2, Features::NoFeatures));
    // Participants are applied once, before any phase event of the run.
    fixture->window->applyRaceParticipants();
}

void TestMainDialogPhaseEnd::cleanupTestCase()
{
    fixture.reset();
}

// Phase 1 is training, 2 is qualifying and 3 raises no question. command is the number getCommand
// returns for the clicked button: 1 continue, 2 repeat, 3 abort.
void TestMainDialogPhaseEnd::phaseEndQuestions_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("standings");
    QTest::addColumn<int>("command");

    QTest::newRow("training, continue") << 1 << "Fortfahren" << "Training beendet" << false << 1;
    QTest::newRow("training, repeat") << 1 << "Wiederholen" << "Training beendet" << false << 2;
    QTest::newRow("qualifying, abort")
        << 2 << "Rennen abbrechen" << "Qualifying beendet" << true << 3;
    QTest::newRow("qualifying, continue") << 2 << "Fortfahren" << "Qualifying beendet" << true << 1;
    QTest::newRow("race ended: no question") << 3 << QString() << QString() << false << 0;
}

void TestMainDialogPhaseEnd::phaseEndQuestions()
{
    QFETCH(int, phase);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(bool, standings);
    QFETCH(int, command);

    QSignalSpy commands(fixture->window.get(), &CTempovikMainDialog::emitRaceManagementCommand);
    CRaceManagementProgress progress;
    progress.setPhase(phase);
    progress.setRace(&fixture->harness.race());
    fixture->window->HandleRaceManagementEvent(progress);

    // Takes the last visible dialog, since dialogs from earlier rows remain children of the
    // window.
    CRaceManagementDialog *shown = nullptr;
    for (CRaceManagementDialog *dialog : fixture->window->findChildren<CRaceManagementDialog *>()) {
        if (dialog->isVisible())
            shown = dialog;
    }
    // Phase 3 must open no dialog.
    if (title.isEmpty()) {
        QVERIFY(!shown);
        return;
    }
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), title);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // The save result is not checked, and rows with the same phase write to the same file name.
    saveScreenshot(*shown, QStringLiteral("maindialog_phaseend_%1").arg(phase));
    // The second item of the dialog's layout is a grid whose cell (0, 1) holds the standings
    // widget, shown only for qualifying.
    const auto *grid = qobject_cast<QGridLayout *>(shown->layout()->itemAt(1)->layout());
    QCOMPARE(grid->itemAtPosition(0, 1)->widget()->isVisible(), standings);
    // The click answers the dialog and must emit exactly one command, carrying the row's number.
    QVERIFY(CModalDriver::click(shown, button));
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.at(0).at(0).value<CRaceManagementCommand>().getCommand(), command);
}

TEMPOVIK_TEST(TestMainDialogPhaseEnd)

#include "tst_maindialog.moc"
