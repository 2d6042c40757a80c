#include "CChampionshipOverviewDialog.h"
#include "CModalDriver.h"
#include "CRaceSummaryDialog.h"
#include "CScriptedCameras.h"
#include "CScriptedPrompts.h"
#include "CTournamentHeatChangeDialog.h"
#include "EnglishTexts.h"
#include "MainDialogFixture.h"
#include "TestRegistry.h"

#include <QAction>
#include <QApplication>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// A command of the race screen, by the name of its action, and a key that gives it in each
// language. The bare keys stand for the command whose key they are: Return starts or stops the
// race, Space pauses it, Escape asks whether to quit; Alt+1 and Alt+2 read a lane's QR code.
struct KeyedCommand
{
    const char *command;
    const char *german;
    const char *english;
};

const KeyedCommand KeyedCommands[] = {
    { "startStopRace", "Ctrl+S", "Ctrl+S" },
    { "startStopRace", "Return", "Return" },
    { "pauseRace", "Ctrl+P", "Ctrl+P" },
    { "pauseRace", "Space", "Space" },
    { "participants", "Ctrl+T", "Ctrl+T" },
    { "storeRace", "Ctrl+E", "Ctrl+E" },
    { "raceSummary", "Ctrl+Z", "Ctrl+Y" },
    { "raceSettings", "Ctrl+R", "Ctrl+I" },
    { "createTournament", "Ctrl+W", "Ctrl+O" },
    { "startStopTournament", "Ctrl+Alt+S", "Ctrl+Alt+T" },
    { "championships", "Ctrl+M", "Ctrl+M" },
    { "settings", "Ctrl+G", "Ctrl+G" },
    { "dataManagement", "Ctrl+D", "Ctrl+D" },
    { "fastestLaps", "Ctrl+A", "Ctrl+F" },
    { "simulatorMode", "Ctrl+L", "Ctrl+L" },
    { "shutdownClient", "Ctrl+H", "Ctrl+H" },
    { "userManual", "Ctrl+H", "Ctrl+H" },
    { "quit", "Ctrl+X", "Ctrl+X" },
    { "quit", "Escape", "Escape" },
    { "about", "Ctrl+U", "Ctrl+A" },
    { "trackPower1", "F1", "F1" },
    { "trackPower2", "F2", "F2" },
    { "allTracksOn", "F9", "F9" },
    { "allTracksOff", "F10", "F10" },
    { "qrCode", "Alt+1", "Alt+1" },
    { "qrCode", "Alt+2", "Alt+2" },
};

// The raceway's two lanes leave the keys of lanes 3 to 8 without a command.
const char *const KeysOfNoLane[]
    = { "F3", "F4", "F5", "F6", "F7", "F8", "Alt+3", "Alt+4", "Alt+5", "Alt+6", "Alt+7", "Alt+8" };

constexpr int RacewayLanes = 2;

// What every state of the race program leaves, and what a display client keeps.
const QStringList AlwaysThere { "championships", "quit", "userManual", "about" };
const QStringList LanePower { "trackPower1", "trackPower2", "allTracksOn", "allTracksOff" };
const QStringList WhileARaceRuns = AlwaysThere + LanePower + QStringList { "pauseRace" };
const QStringList WithoutARace = AlwaysThere + LanePower
    + QStringList { "startStopRace", "participants", "storeRace", "raceSummary", "raceSettings",
          "createTournament", "startStopTournament", "settings", "dataManagement", "fastestLaps",
          "simulatorMode", "qrCode" };

enum class Program
{
    RaceProgram,
    DisplayClient,
};

// A state of the race screen, entered as the race logic (or the race PC) and the network
// server report it, and the commands it allows.
struct ScreenState
{
    const char *name;
    Program program;
    std::function<void(CTempovikMainDialog &)> enter;
    QStringList allowed;
    // The key is given while the question between two heats waits for its answer.
    bool betweenHeats = false;
};

const QList<ScreenState> &screenStates()
{
    using W = CTempovikMainDialog;
    static const QList<ScreenState> states {
        { "no race", Program::RaceProgram, [](W &) {}, WithoutARace },
        // Ctrl+H is both actions' key: Qt gives an ambiguous key to neither.
        { "no race, display PC connected", Program::RaceProgram,
            [](W &w) { w.vSetUiRemoteClientConnected(); },
            WithoutARace + QStringList { "shutdownClient" } },
        { "quick race", Program::RaceProgram, [](W &w) { w.vSetUiRaceStarted(); },
            WhileARaceRuns + QStringList { "startStopRace" } },
        // The shut-down command waits for the race's end: Ctrl+H opens the manual.
        { "quick race, display PC joined", Program::RaceProgram,
            [](W &w) {
                w.vSetUiRaceStarted();
                w.vSetUiRemoteClientConnected();
            },
            WhileARaceRuns + QStringList { "startStopRace" } },
        { "paused quick race", Program::RaceProgram,
            [](W &w) {
                w.vSetUiRaceStarted();
                w.vSetUiRacePaused();
            },
            WhileARaceRuns + QStringList { "startStopRace" } },
        // Its start keeps the summary of the race before.
        { "recorded race", Program::RaceProgram, [](W &w) { w.vSetUiRecordedRaceStarted(); },
            WhileARaceRuns + QStringList { "raceSummary" } },
        { "tournament heat", Program::RaceProgram, [](W &w) { w.setUiTournamentRaceStarted(); },
            WhileARaceRuns + QStringList { "startStopTournament" } },
        { "paused heat", Program::RaceProgram,
            [](W &w) {
                w.setUiTournamentRaceStarted();
                w.vSetUiRacePaused();
            },
            WhileARaceRuns + QStringList { "startStopTournament" } },
        // The heat ended (the screen stands in the stopped state) and its question is up.
        { "between heats", Program::RaceProgram,
            [](W &w) {
                w.setUiTournamentRaceStarted();
                w.vSetUiRaceStopped();
            },
            {}, true },
        { "display client, race running", Program::DisplayClient,
            [](W &w) { w.vSetUiRaceStarted(); }, AlwaysThere },
        { "display client, no race", Program::DisplayClient,
            [](W &w) {
                w.vSetUiRaceStarted();
                w.vSetUiRaceStopped();
            },
            AlwaysThere },
    };
    return states;
}

const ScreenState *screenStateNamed(const QString &name)
{
    for (const ScreenState &state : screenStates()) {
        if (name == QLatin1String(state.name))
            return &state;
    }
    return nullptr;
}

// The commands the state allows of those the key gives in the language; a key that gives two
// allowed commands gives neither.
QStringList commandsExpected(const ScreenState &state, bool english, const QString &key)
{
    QStringList given;
    for (const KeyedCommand &keyed : KeyedCommands) {
        if (key == QLatin1String(english ? keyed.english : keyed.german)
            && state.allowed.contains(QLatin1String(keyed.command)))
            given << QLatin1String(keyed.command);
    }
    return given.size() == 1 ? given : QStringList();
}

// What a key gave on the race screen: the name of each action triggered, and for what the
// window does by itself, the command it stands for.
class GivenCommands
{
public:
    explicit GivenCommands(CTempovikMainDialog *window)
    {
        for (QAction *action : window->findChildren<QAction *>()) {
            if (!action->objectName().isEmpty())
                QObject::connect(action, &QAction::triggered, &connections,
                    [this, action] { add(action->objectName()); });
        }
        const auto giving = [this](const char *command) {
            return [this, command] { add(QLatin1String(command)); };
        };
        QObject::connect(window, &CTempovikMainDialog::raceStartQuickRace, &connections,
            giving("startStopRace"));
        QObject::connect(
            window, &CTempovikMainDialog::raceStop, &connections, giving("startStopRace"));
        QObject::connect(
            window, &CTempovikMainDialog::racePause, &connections, giving("pauseRace"));
        QObject::connect(
            window, &CTempovikMainDialog::raceResume, &connections, giving("pauseRace"));
    }

    // The boxes that the quit question and a lane's QR code reader (which finds no camera
    // here) open, among the modal windows the driver closed unanswered.
    QStringList afterBoxes(const QStringList &closed)
    {
        if (closed.contains(
                QCoreApplication::translate("CTempovikMainDialog", "Programm beenden?")))
            add(QStringLiteral("quit"));
        if (closed.contains(QCoreApplication::translate("CQrCodeReaderDialog", "Kamera Problem")))
            add(QStringLiteral("qrCode"));
        return commands;
    }

private:
    void add(const QString &command)
    {
        if (!commands.contains(command))
            commands << command;
    }

    QObject connections;
    QStringList commands;
};

} // namespace

// Every key of the race screen in every state it takes, in the language of the class: a key
// gives its command only where the state allows that command (its action, or its menu,
// enabled), whether by shortcut, by the window's own keys or by QR code, and a key beside
// every command gives none. The keys come as the window system brings them, to the window
// that has the focus, so that modal windows and the active window count.
class RaceScreenCommands : public QObject
{
    Q_OBJECT

protected:
    explicit RaceScreenCommands(bool english) : english(english) { }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void onlyTheCommandsTheStateAllowsAct_data();
    void onlyTheCommandsTheStateAllowsAct();

private:
    std::unique_ptr<MainDialogFixture> buildWindow(Program kind) const;
    // The commands the key gave on the window shown and active; `driver` closes whatever
    // modal window the key opens.
    QStringList commandsOfKey(
        CTempovikMainDialog *window, const QKeySequence &key, CModalDriver &driver);

    const bool english;
    CScriptedCameras noCamera;
    // The race program and a display client, and the state each stands in.
    std::unique_ptr<MainDialogFixture> windows[2];
    QString enteredStates[2];
    // The question between two heats.
    std::unique_ptr<CTournamentHeatChangeDialog> heatQuestion;
};

std::unique_ptr<MainDialogFixture> RaceScreenCommands::buildWindow(Program kind) const
{
    // The window takes its shortcuts from the translation as it is built.
    std::optional<EnglishTexts> translation;
    if (english) {
        translation.emplace();
        if (!translation->isLoaded())
            return nullptr;
    }
    auto fixture = std::make_unique<MainDialogFixture>(
        CRaceLogicHarness::raceway(RacewayLanes, CRaceLogicHarness::PowerSwitching));
    CTempovikMainDialog *window = fixture->window.get();
    // Stored: the settings and the data dialog read the settings afresh as they open.
    fixture->settings.setQrCodeHandlingEnabled(true);
    fixture->settings.save();
    // The result windows the controller gives, each built when first opened.
    CProgramSettings *settings = &fixture->settings;
    window->setRaceSummaryDialog([window, settings] {
        auto *summary = window->findChild<CRaceSummaryDialog *>();
        return summary ? summary : new CRaceSummaryDialog(settings, window);
    });
    window->setChampionshipOverviewDialog([window, settings] {
        auto *championships = window->findChild<CChampionshipOverviewDialog *>();
        return championships ? championships : new CChampionshipOverviewDialog(settings, window);
    });
    if (kind == Program::DisplayClient)
        window->enableClientMode();
    return fixture;
}

void RaceScreenCommands::initTestCase()
{
    for (const Program kind : { Program::RaceProgram, Program::DisplayClient }) {
        windows[int(kind)] = buildWindow(kind);
        QVERIFY(windows[int(kind)]);
    }
}

void RaceScreenCommands::cleanupTestCase()
{
    heatQuestion.reset();
    for (auto &window : windows)
        window.reset();
}

QStringList RaceScreenCommands::commandsOfKey(
    CTempovikMainDialog *window, const QKeySequence &key, CModalDriver &driver)
{
    GivenCommands given(window);
    const int closedBefore = driver.unexpected().size();
    QWidget *const asking = QApplication::activeModalWidget();
    QTest::keySequence(window->windowHandle(), key);
    // A result window opens without waiting for its answer: the driver closes it a few turns
    // of the event loop later.
    if (!QTest::qWaitFor([asking] { return QApplication::activeModalWidget() == asking; }))
        return { QStringLiteral("a modal window stayed open") };
    return given.afterBoxes(driver.unexpected().mid(closedBefore));
}

void RaceScreenCommands::onlyTheCommandsTheStateAllowsAct_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("commands");

    // The keys of both languages, so that each shows that the other's keys give nothing.
    QStringList keys;
    for (const KeyedCommand &keyed : KeyedCommands) {
        for (const char *key : { keyed.german, keyed.english }) {
            if (!keys.contains(QLatin1String(key)))
                keys << QLatin1String(key);
        }
    }
    for (const char *key : KeysOfNoLane)
        keys << QLatin1String(key);

    // A window enters each state once, for all its keys.
    for (const ScreenState &state : screenStates()) {
        for (const QString &key : qAsConst(keys)) {
            QTest::addRow("%s, %s", state.name, qPrintable(key))
                << QString::fromLatin1(state.name) << key << commandsExpected(state, english, key);
        }
    }
}

void RaceScreenCommands::onlyTheCommandsTheStateAllowsAct()
{
    QFETCH(QString, state);
    QFETCH(QString, key);
    QFETCH(QStringList, commands);

    const ScreenState *entered = screenStateNamed(state);
    QVERIFY(entered);
    const int kind = int(entered->program);
    MainDialogFixture &fixture = *windows[kind];
    CTempovikMainDialog *window = fixture.window.get();
    // No key changes the state (the window asks no race logic), but the simulator mode's
    // key switches it on, and quitting closes the window.
    fixture.action(QStringLiteral("simulatorMode"))->setChecked(false);
    if (enteredStates[kind] != state) {
        // From the stopped state, as after the program's start.
        window->vSetUiRemoteClientDisconnected();
        window->vSetUiRaceStopped();
        entered->enter(*window);
        enteredStates[kind] = state;
    }
    // Shown again only where it was closed: every show fits the window to the screen anew.
    if (!window->isVisible())
        window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Every window a command opens is closed unanswered, every file prompt cancelled.
    CScriptedPrompts prompts;
    CModalDriver user;
    QStringList given;
    if (entered->betweenHeats) {
        if (!heatQuestion)
            heatQuestion = std::make_unique<CTournamentHeatChangeDialog>();
        user.answer([&](QWidget *asking) {
            given = commandsOfKey(window, QKeySequence(key), user);
            CModalDriver::closeAsEscape(asking);
        });
        heatQuestion->execForHeats(&fixture.harness.race(), &fixture.harness.race());
        QCOMPARE(user.pendingAnswers(), 0);
    } else {
        given = commandsOfKey(window, QKeySequence(key), user);
    }
    QCOMPARE(given, commands);
}

// A class a language, each within the time a class is given.
class TestRaceScreenCommandsInGerman : public RaceScreenCommands
{
    Q_OBJECT

public:
    TestRaceScreenCommandsInGerman() : RaceScreenCommands(false) { }
};

class TestRaceScreenCommandsInEnglish : public RaceScreenCommands
{
    Q_OBJECT

public:
    TestRaceScreenCommandsInEnglish() : RaceScreenCommands(true) { }
};

TEMPOVIK_TEST(TestRaceScreenCommandsInGerman)
TEMPOVIK_TEST(TestRaceScreenCommandsInEnglish)

#include "tst_racescreencommands.moc"
