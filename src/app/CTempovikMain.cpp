/*
 * Builds the application and wires its parts. It creates the settings, the race, the race engine,
 * the main window and the shutdown countdown. Then, chosen by the command line, it builds either
 * race mode (network server and tournament manager links) or display-client mode (network client).
 * Start-up is spread over event-loop passes so the window paints first. The raceway hardware is
 * adapted on the first pass, and only after the first paint are the deferred clips made, one per
 * pass, and the stored tournament read. An event filter on the window notices the first paint and,
 * for the start-up benchmark, a marker key. The destructor cuts the signal links before it
 * destroys the objects in a fixed order.
 */
#include "CTempovikMain.h"

#include "CChampionshipOverviewDialog.h"
#include "CCommandLineOptions.h"
#include "CDatabase.h"
#include "CInputWaitProbe.h"
#include "CParallelPortAccess.h"
#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceLogic.h"
#include "CRaceSummaryDialog.h"
#include "CRaceSettings.h"
#include "CRacewayIoFactory.h"
#include "CRacewayList.h"
#include "CShutdownCountdown.h"
#include "CSystemShutdown.h"
#include "CTempovikNetworkClient.h"
#include "CTempovikNetworkServer.h"
#include "CTempovikPortSimulator.h"
#include "CTournamentHeatOverviewDialog.h"
#include "CTournamentManager.h"
#include "CTournamentSummaryDialog.h"
#include "DetailLog.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QTextCodec>
#include <QTimer>

#include <cstdio>

// With a default Environment, no factory is set, so the constructor below builds the real clip
// cache and shutdown and leaves the listen address at its default.
CTempovikMain::CTempovikMain(QObject *parent, const CCommandLineOptions &options)
    : CTempovikMain(parent, options, Environment())
{ }

CTempovikMain::CTempovikMain(
    QObject *parent, const CCommandLineOptions &options, Environment givenEnvironment)
    : QObject(parent), environment(std::move(givenEnvironment))
{
    // Every log line from here on is UTF-8, whatever the system's locale says.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    tournamentManager = std::make_unique<CTournamentManager>(this);
    programSettings = std::make_unique<CProgramSettings>();
    programSettings->load();
    raceSettings = std::make_unique<CRaceSettings>();
    // Stored defaults outside the race settings dialog's bounds are not taken: the races run
    // on a new object's settings, and the race screen says why.
    QString refusedDefaults;
    raceSettings->loadDefault(&refusedDefaults);
    // The race is built on the defaults already loaded; the raceway is set on the settings after
    // that.
    race = std::make_unique<CRace>(*raceSettings);
    {
        // The raceway list exists only inside this block; the settings keep only the raceway it
        // reports as current.
        CRacewayList racewayList(this);
        raceSettings->setRaceway(racewayList.getCurrentRaceway());
    }

    CTempovikMainDialog::Outputs outputs = environment.mainWindowOutputs
        ? environment.mainWindowOutputs()
        : CTempovikMainDialog::Outputs();
    // When the environment supplies no clip cache, the process-wide one is used.
    if (!outputs.clips)
        outputs.clips = CClipCache::process();
    // The race screen paints first: its clips are made right after (makeNextClip).
    clips = outputs.clips;
    // Deferred before the window is built, so construction and the first paint come before any
    // clip is made; makeNextClip makes them later.
    clips->deferMaking();
    mainWindow = std::make_unique<CTempovikMainDialog>(
        programSettings.get(), raceSettings.get(), race.get(), std::move(outputs));
    raceLogic = std::make_unique<CRaceLogic>(programSettings.get(), race.get(), this);
    // The raceway's hardware is taken only once the event loop runs and the window shows.
    QTimer::singleShot(0, this, &CTempovikMain::adaptToRacewayOnFirstLoopPass);

    // Needs the window, since the window is handed the dialog sources; the dialogs themselves are
    // not built yet.
    offerResultDialogs();
    mainWindow->setSimulatorEventReceiver(raceLogic.get());
    // Built in both modes, but only connectClient gives the countdown a trigger.
    buildShutdownCountdown();

    if (options.isClientMode())
        buildClientMode(options);
    else
        buildRaceMode(options);

    // Installed before show, so the window's first Paint event passes through eventFilter.
    mainWindow->installEventFilter(this);
    if (options.isQuickRace())
        mainWindow->omitFirstStartText();
    showMainWindow(options.isWindowed());
    reportDatabaseFault();
    if (!refusedDefaults.isEmpty())
        mainWindow->showRefusedRaceSettings(refusedDefaults);
    // Runs before the quick race trigger below, so a quick race from the command line starts after
    // this stop instead of being ended by it.
    raceLogic->vStop();
    if (options.isQuickRace())
        mainWindow->quickRaceTrigger();
}

CTempovikMain::~CTempovikMain()
{
    // The probe goes first: its destructor joins the thread that posts to the main window and
    // removes its filter from that window, so the window must still exist.
    inputWaitProbe.reset();
    // The links are cut before any object is destroyed, so a signal sent while one object is torn
    // down cannot reach another one that is already half destroyed.
    QObject::disconnect(mainWindow.get(), nullptr, raceLogic.get(), nullptr);
    QObject::disconnect(raceLogic.get(), nullptr, mainWindow.get(), nullptr);
    QObject::disconnect(mainWindow.get(), nullptr, tournamentManager.get(), nullptr);
    QObject::disconnect(raceLogic.get(), nullptr, tournamentManager.get(), nullptr);
    QObject::disconnect(tournamentManager.get(), nullptr, raceLogic.get(), nullptr);
    if (networkServer) {
        QObject::disconnect(raceLogic.get(), nullptr, networkServer.get(), nullptr);
        QObject::disconnect(mainWindow.get(), nullptr, networkServer.get(), nullptr);
        networkServer.reset();
    }
    if (networkClient) {
        QObject::disconnect(networkClient.get(), nullptr, mainWindow.get(), nullptr);
        networkClient.reset();
    }
    // The countdown holds a plain pointer to systemShutdown, so it goes before it.
    shutdownCountdown.reset();
    systemShutdown.reset();
    // The dialogs were given the window when they were built, so they are destroyed before it.
    championshipOverviewDialog.reset();
    heatOverviewDialog.reset();
    tournamentSummaryDialog.reset();
    raceSummaryDialog.reset();
    raceLogic.reset();
    mainWindow.reset();
    race.reset();
    raceSettings.reset();
    // The settings outlive everything that was handed their pointers.
    programSettings.reset();
    tournamentManager.reset();
}

namespace {

// Bound to nothing in the program, so pressing it changes nothing.
constexpr int MarkerKey = Qt::Key_F35;

bool isMarkerRequested()
{
    return qEnvironmentVariableIsSet(CTempovikMain::FirstPaintMarkerVariable);
}

// Flushed at once, so a reader of stdout sees each marker when it happens, not when the buffer
// fills.
void writeMarker(const char *marker)
{
    std::fputs(marker, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

} // namespace

bool CTempovikMain::eventFilter(QObject *watched, QEvent *event)
{
    // Events of any other watched object pass through untouched.
    if (watched != mainWindow.get())
        return QObject::eventFilter(watched, event);
    // Without a marker request, only the first paint matters, so the filter is removed here. With
    // a request, it stays to catch the marker key that firstPaintDone posts.
    if (event->type() == QEvent::Paint && !firstPaintSeen) {
        firstPaintSeen = true;
        if (!isMarkerRequested())
            mainWindow->removeEventFilter(this);
        // Once the paint is done and control is back in the event loop.
        QTimer::singleShot(0, this, &CTempovikMain::firstPaintDone);
    } else if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == MarkerKey) {
        // The marker key is swallowed (true) so the window never handles it; nothing more is
        // awaited, so the filter goes.
        mainWindow->removeEventFilter(this);
        firstKeyHandled();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CTempovikMain::firstPaintDone()
{
    if (isMarkerRequested()) {
        writeMarker(FirstPaintMarker);
        // Posted, not sent, so the key is delivered behind the events already queued;
        // firstKeyHandled then marks when the loop reached it.
        QCoreApplication::postEvent(
            mainWindow.get(), new QKeyEvent(QEvent::KeyPress, MarkerKey, Qt::NoModifier));
    }
    if (CInputWaitProbe::isRequested()) {
        // Created only after the first paint, so the presses fall on the time when clips are made
        // and the stored tournament is read.
        inputWaitProbe = std::make_unique<CInputWaitProbe>(mainWindow.get(), [](double longest) {
            // Example: a longest wait of 12.5 ms prints the marker name, a space and 12.5.
            writeMarker(qPrintable(
                QStringLiteral("%1 %2").arg(QLatin1String(LongestInputWaitMarker)).arg(longest)));
        });
    }
    // Behind a key pressed at the paint.
    QTimer::singleShot(0, this, &CTempovikMain::makeNextClip);
    // A stored tournament of many heats takes a while to read: the race screen shows first,
    // and takes keys while it is read.
    tournamentManager->startReadingStoredTournament();
}

// One clip per pass of the event loop: each takes a while, and keys come between them. A race
// started before its clips are made plays each of them once it is made.
void CTempovikMain::makeNextClip()
{
    // A true result schedules the next clip behind the events queued meanwhile; false ends the
    // chain.
    if (clips->makeNextDeferredClip())
        QTimer::singleShot(0, this, &CTempovikMain::makeNextClip);
}

// Named, so that the start-up benchmark can count the instructions from the paint to here.
void CTempovikMain::firstKeyHandled()
{
    writeMarker(FirstKeyMarker);
}

void CTempovikMain::debugMessage(const QString &text)
{
    // Receives text from the server in race mode, and from the client and the shutdown countdown
    // in client mode.
    mainWindow->setAdditionalInfo(text);
}

// The race engine's lists hold the database open; this reference only asks how it went.
void CTempovikMain::reportDatabaseFault()
{
    // The text is read before the release, while this reference still holds the instance.
    const QString fault = CDatabase::getInstance()->getStatusText();
    CDatabase::releaseInstance();
    if (!fault.isEmpty())
        mainWindow->showDatabaseFault(fault);
}

void CTempovikMain::adaptToRacewayOnFirstLoopPass()
{
    // A quick race started from the command line has adopted the raceway at its start; doing
    // it again would stop its hardware and drop its lanes' laps under way.
    if (!raceLogic->isRaceRunning())
        raceLogic->adaptToRaceway();
    qDebug() << "CTempovikMain::adaptToRacewayOnFirstLoopPass: the race screen is up and the "
                "raceway's interface is built";
    // Emitted after the adapt step, so receivers find the raceway's interface in place.
    emit firstLoopPassDone();
}

namespace {

// Builds the dialog, modal, when its action first opens it, and keeps it for the run.
template <class Dialog, class Build>
CTempovikMainDialog::DialogSource<Dialog> builtWhenFirstOpened(
    std::unique_ptr<Dialog> &dialog, Build build)
{
    // The lambda captures the member unique_ptr by reference, so this object owns the dialog;
    // every later call returns the same dialog without building it again.
    return [&dialog, build] {
        if (!dialog) {
            dialog = build();
            dialog->setModal(true);
        }
        return dialog.get();
    };
}

// A window of tournaments opens once the manager took the step: the stored tournament read
// whole, and for a window of the tournament's heats or standings also its drivers and cars
// under the names stored now. Those two never open while a heat's race runs; the window of
// championships may.
template <class Dialog>
CTempovikMainDialog::DialogSource<Dialog> afterManagerStep(CTournamentManager *manager,
    void (CTournamentManager::*step)(), CTempovikMainDialog::DialogSource<Dialog> source)
{
    // The step runs on every opening, not just the first, and always before the dialog is fetched.
    return [manager, step, source] {
        (manager->*step)();
        return source();
    };
}

} // namespace

// Each of them takes a noticeable part of the start; none is needed before it is opened.
void CTempovikMain::offerResultDialogs()
{
    CProgramSettings *settings = programSettings.get();
    CTempovikMainDialog *window = mainWindow.get();
    CTournamentManager *manager = tournamentManager.get();
    // The tournament pointer is taken now, at start-up, and handed to each tournament dialog when
    // that dialog is first built.
    CTournament *tournament = manager->getTournament();
    window->setRaceSummaryDialog(builtWhenFirstOpened(raceSummaryDialog,
        [settings, window] { return std::make_unique<CRaceSummaryDialog>(settings, window); }));
    window->setTournamentSummaryDialog(
        afterManagerStep<CTournamentSummaryDialog>(manager, &CTournamentManager::followStoredNames,
            builtWhenFirstOpened(tournamentSummaryDialog, [settings, window, tournament] {
                auto dialog = std::make_unique<CTournamentSummaryDialog>(settings, window);
                dialog->setTournament(tournament);
                return dialog;
            })));
    window->setTournamentHeatOverviewDialog(afterManagerStep<CTournamentHeatOverviewDialog>(manager,
        &CTournamentManager::followStoredNames,
        builtWhenFirstOpened(heatOverviewDialog, [window, tournament] {
            auto dialog = std::make_unique<CTournamentHeatOverviewDialog>(window);
            dialog->setTournament(tournament);
            return dialog;
        })));
    // The championship window needs only the full read of the stored tournaments, not the current
    // names.
    window->setChampionshipOverviewDialog(afterManagerStep<CChampionshipOverviewDialog>(manager,
        &CTournamentManager::finishReadingStoredTournament,
        builtWhenFirstOpened(championshipOverviewDialog, [settings, window] {
            return std::make_unique<CChampionshipOverviewDialog>(settings, window);
        })));
}

void CTempovikMain::buildShutdownCountdown()
{
    // An environment factory can replace the real login manager call.
    systemShutdown = environment.systemShutdown ? environment.systemShutdown()
                                                : std::make_unique<CSystemShutdown>();
    // The unique_ptr owns it, and it is also parented to this object. The destructor resets it
    // before QObject deletes the children, so it is deleted once.
    shutdownCountdown = std::make_unique<CShutdownCountdown>(systemShutdown.get(), this);
}

void CTempovikMain::buildRaceMode(const CCommandLineOptions &options)
{
    // A port of 0, meaning the option was not given, leaves the choice to the program settings.
    networkServer = std::make_unique<CTempovikNetworkServer>(programSettings.get(),
        raceSettings.get(), options.serverPort(), environment.listenAddress);
    connectRaceLogicToMainWindow();
    connectRaceLogicToServer();
    connectMainWindowToRaceLogic();
    connectServerAndMainWindow();
    connectTournamentManager();
    // Comes last: the window and its actions exist by now, and the raceway from the settings is
    // known.
    switchSimulatorOnWithoutParallelPort();
}

void CTempovikMain::buildClientMode(const CCommandLineOptions &options)
{
    // Client mode builds no server and makes no tournament links; the race engine's signals are
    // not connected to the window.
    mainWindow->enableClientMode();
    // Remote shutdown can be on only in client mode; in race mode the countdown keeps its default
    // (off) and has no trigger.
    shutdownCountdown->setRemoteShutdownAllowed(options.isRemoteShutdownAllowed());
    networkClient = std::make_unique<CTempovikNetworkClient>(
        options.serverAddress(), programSettings.get(), raceSettings.get());
    connectClient();
}

void CTempovikMain::connectRaceLogicToMainWindow()
{
    CRaceLogic *logic = raceLogic.get();
    CTempovikMainDialog *window = mainWindow.get();
    connect(logic, &CRaceLogic::RaceEventHappened, window, &CTempovikMainDialog::HandleEventRace);
    connect(logic, &CRaceLogic::RaceStarted, window, &CTempovikMainDialog::vSetUiRaceStarted);
    connect(logic, &CRaceLogic::RecordedRaceStarted, window,
        &CTempovikMainDialog::vSetUiRecordedRaceStarted);
    connect(logic, &CRaceLogic::RaceStopped, window, &CTempovikMainDialog::vSetUiRaceStopped);
    // A cancelled race shows the same stopped screen as a finished one.
    connect(logic, &CRaceLogic::RaceCancelled, window, &CTempovikMainDialog::vSetUiRaceStopped);
    connect(logic, &CRaceLogic::RacePaused, window, &CTempovikMainDialog::vSetUiRacePaused);
    connect(logic, &CRaceLogic::RaceResumed, window, &CTempovikMainDialog::vSetUiRaceResumed);
    connect(logic, &CRaceLogic::UpdateLights, window, &CTempovikMainDialog::updateLightsDisplay);
    connect(logic, &CRaceLogic::UpdateRaceTime, window, &CTempovikMainDialog::setRaceTime);
    connect(logic, &CRaceLogic::raceInfoText, window, &CTempovikMainDialog::setAdditionalInfo);
    connect(logic, &CRaceLogic::trackPowerStateChanged, window,
        &CTempovikMainDialog::trackPowerNotification);
    connect(logic, &CRaceLogic::tournamentRaceStarted, window,
        &CTempovikMainDialog::setUiTournamentRaceStarted);
    connect(logic, &CRaceLogic::emitRaceManagementEvent, window,
        &CTempovikMainDialog::HandleRaceManagementEvent);
    connect(logic, &CRaceLogic::raceNotStored, window, &CTempovikMainDialog::showRaceNotStored);
}

void CTempovikMain::connectRaceLogicToServer()
{
    CRaceLogic *logic = raceLogic.get();
    CTempovikNetworkServer *server = networkServer.get();
    // The server receives the same race signals as the window, except the tournament start, race
    // management events and the not-stored notice.
    connect(logic, &CRaceLogic::RaceEventHappened, server, &CTempovikNetworkServer::HandleEventRace);
    connect(logic, &CRaceLogic::RaceStarted, server, &CTempovikNetworkServer::vSetUiRaceStarted);
    connect(logic, &CRaceLogic::RecordedRaceStarted, server,
        &CTempovikNetworkServer::vSetUiRecordedRaceStarted);
    connect(logic, &CRaceLogic::RaceStopped, server, &CTempovikNetworkServer::vSetUiRaceStopped);
    connect(logic, &CRaceLogic::RaceCancelled, server, &CTempovikNetworkServer::vSetUiRaceStopped);
    connect(logic, &CRaceLogic::RacePaused, server, &CTempovikNetworkServer::vSetUiRacePaused);
    connect(logic, &CRaceLogic::RaceResumed, server, &CTempovikNetworkServer::vSetUiRaceResumed);
    connect(logic, &CRaceLogic::UpdateLights, server, &CTempovikNetworkServer::updateLightsDisplay);
    connect(logic, &CRaceLogic::UpdateRaceTime, server, &CTempovikNetworkServer::setRaceTime);
    connect(logic, &CRaceLogic::raceInfoText, server, &CTempovikNetworkServer::setAdditionalInfo);
    connect(logic, &CRaceLogic::trackPowerStateChanged, server,
        &CTempovikNetworkServer::trackPowerNotification);
}

void CTempovikMain::connectMainWindowToRaceLogic()
{
    CTempovikMainDialog *window = mainWindow.get();
    CRaceLogic *logic = raceLogic.get();
    connect(window, &CTempovikMainDialog::raceStartRecordedRace, logic,
        &CRaceLogic::vStartRecordedRace);
    connect(window, &CTempovikMainDialog::raceStartQuickRace, logic, &CRaceLogic::vStartQuickRace);
    connect(window, &CTempovikMainDialog::raceStop, logic, &CRaceLogic::vStop);
    connect(window, &CTempovikMainDialog::racePause, logic, &CRaceLogic::vPause);
    connect(window, &CTempovikMainDialog::raceResume, logic, &CRaceLogic::resumeTriggered);
    connect(window, &CTempovikMainDialog::raceStoreToDatabase, logic, &CRaceLogic::saveToDatabase);
    connect(window, &CTempovikMainDialog::raceTrackPowerSwitch, logic, &CRaceLogic::allTracksPower);
    connect(
        window, &CTempovikMainDialog::raceTrackPowerToggle, logic, &CRaceLogic::trackPowerToggle);
    // racewayChanged adapts the engine, and the engine's racewayReplaced comes back to
    // keepSimulatorHint to restore the note.
    connect(window, &CTempovikMainDialog::racewayChanged, logic, &CRaceLogic::adaptToRaceway);
    connect(logic, &CRaceLogic::racewayReplaced, this, &CTempovikMain::keepSimulatorHint);
    connect(window, &CTempovikMainDialog::emitRaceManagementCommand, logic,
        &CRaceLogic::handleRaceManagementCommand);
}

void CTempovikMain::connectServerAndMainWindow()
{
    CTempovikMainDialog *window = mainWindow.get();
    CTempovikNetworkServer *server = networkServer.get();
    connect(server, &CTempovikNetworkServer::debugMessage, this, &CTempovikMain::debugMessage);
    connect(window, &CTempovikMainDialog::settingsChanged, server,
        &CTempovikNetworkServer::onSettingsChanged);
    connect(window, &CTempovikMainDialog::raceSettingsChanged, server,
        &CTempovikNetworkServer::onRaceSettingsChanged);
    connect(server, &CTempovikNetworkServer::clientConnected, window,
        &CTempovikMainDialog::vSetUiRemoteClientConnected);
    connect(server, &CTempovikNetworkServer::clientDisconnected, window,
        &CTempovikMainDialog::vSetUiRemoteClientDisconnected);
    connect(window, &CTempovikMainDialog::remoteClientShutdownTrigger, server,
        &CTempovikNetworkServer::sendAppTerminationNotification);
    // A server that could not listen is reported on the race screen with its failure text; racing
    // still goes on.
    if (!server->isServerRunning())
        window->showDisplayServerFault(server->listenFailure());
}

void CTempovikMain::connectTournamentManager()
{
    CTempovikMainDialog *window = mainWindow.get();
    CRaceLogic *logic = raceLogic.get();
    CTournamentManager *manager = tournamentManager.get();
    connect(window, &CTempovikMainDialog::configureTournament, manager,
        &CTournamentManager::showConfigureTournament);
    connect(window, &CTempovikMainDialog::tournamentTriggered, manager,
        &CTournamentManager::tournamentTrigger);
    connect(window, &CTempovikMainDialog::storeTournament, manager,
        &CTournamentManager::storeTournamentAsJson);
    connect(window, &CTempovikMainDialog::loadTournament, manager,
        &CTournamentManager::loadTournamentFromJson);
    connect(manager, &CTournamentManager::showTournamentResults, window,
        &CTempovikMainDialog::tournamentSummaryDialogTrigger);
    // startTournamentRace has two receivers; Qt calls them in connection order, so the engine
    // starts the race before the window shows the heat info.
    connect(manager, &CTournamentManager::startTournamentRace, logic,
        &CRaceLogic::startTournamentRace);
    connect(manager, &CTournamentManager::heatAhead, window,
        &CTempovikMainDialog::showTournamentRaceInfo);
    connect(manager, &CTournamentManager::startTournamentRace, window,
        &CTempovikMainDialog::showTournamentRaceInfo);
    // Also in connection order: the engine stops first, then the window shows the tournament as
    // stopped.
    connect(manager, &CTournamentManager::stopTournamentRace, logic, &CRaceLogic::vStop);
    connect(manager, &CTournamentManager::stopTournamentRace, window,
        &CTempovikMainDialog::vSetUiTournamentStopped);
    // The manager hears of the race's end directly, while the engine is still emitting.
    connect(logic, &CRaceLogic::RaceStopped, manager, &CTournamentManager::tournamentRaceFinished);
    connect(logic, &CRaceLogic::RaceCancelled, manager,
        &CTournamentManager::tournamentRaceCancelled);
    // What the start read of the stored tournaments waits for the race's end, a race started
    // from the command line included, and comes after what the end of the race shows.
    manager->setRaceRunning([logic] { return logic->isRaceRunning(); });
    // Queued, so tellStartNotices runs on a later loop pass, after every direct receiver of the
    // race's end, the window's stopped screen included.
    connect(logic, &CRaceLogic::RaceStopped, manager, &CTournamentManager::tellStartNotices,
        Qt::QueuedConnection);
    connect(logic, &CRaceLogic::RaceCancelled, manager, &CTournamentManager::tellStartNotices,
        Qt::QueuedConnection);
}

void CTempovikMain::connectClient()
{
    CTempovikNetworkClient *client = networkClient.get();
    CTempovikMainDialog *window = mainWindow.get();
    connect(client, &CTempovikNetworkClient::RaceEventHappened, window,
        &CTempovikMainDialog::HandleEventRace);
    connect(client, &CTempovikNetworkClient::RaceStarted, window,
        &CTempovikMainDialog::vSetUiRaceStarted);
    connect(client, &CTempovikNetworkClient::RecordedRaceStarted, window,
        &CTempovikMainDialog::vSetUiRecordedRaceStarted);
    connect(client, &CTempovikNetworkClient::RaceStopped, window,
        &CTempovikMainDialog::vSetUiRaceStopped);
    connect(client, &CTempovikNetworkClient::RacePaused, window,
        &CTempovikMainDialog::vSetUiRacePaused);
    connect(client, &CTempovikNetworkClient::RaceResumed, window,
        &CTempovikMainDialog::vSetUiRaceResumed);
    connect(client, &CTempovikNetworkClient::UpdateLights, window,
        &CTempovikMainDialog::updateLightsDisplay);
    connect(client, &CTempovikNetworkClient::UpdateRaceTime, window,
        &CTempovikMainDialog::setRaceTime);
    connect(client, &CTempovikNetworkClient::raceInfoText, window,
        &CTempovikMainDialog::setAdditionalInfo);
    connect(client, &CTempovikNetworkClient::trackPowerStateChanged, window,
        &CTempovikMainDialog::trackPowerNotification);
    connect(client, &CTempovikNetworkClient::settingsChanged, window,
        &CTempovikMainDialog::onSettingsChanged);
    connect(client, &CTempovikNetworkClient::raceSettingsChanged, window,
        &CTempovikMainDialog::onRaceSettingsChanged);
    connect(client, &CTempovikNetworkClient::updateDriversAndCars, window,
        &CTempovikMainDialog::vPublishDriversAndCarsToTrackDisplays);
    connect(client, &CTempovikNetworkClient::debugMessage, this, &CTempovikMain::debugMessage);
    // Shutdown requests come only from the client; the countdown itself decides whether it may
    // follow them.
    connect(client, &CTempovikNetworkClient::triggerShutdown, shutdownCountdown.get(),
        &CShutdownCountdown::shutDownTriggerReceived);
    connect(shutdownCountdown.get(), &CShutdownCountdown::debugMessage, this,
        &CTempovikMain::debugMessage);
}

void CTempovikMain::showMainWindow(bool windowed)
{
    if (windowed) {
        // In windowed mode these flags give the window minimise, maximise and close buttons, and
        // it starts maximised instead of full screen.
        mainWindow->setWindowFlags(
            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        mainWindow->setWindowState(Qt::WindowMaximized);
    } else {
        mainWindow->setWindowState(Qt::WindowFullScreen);
    }
    // Shown after the state is set, so the first paint is already in the chosen mode.
    mainWindow->show();
}

bool CTempovikMain::lacksParallelPort() const
{
    // True only for a raceway set up for the parallel port when no such port is available; other
    // interfaces never turn the simulator on.
    return isParallelPortConfig(raceSettings->getRaceway().getIoSettings())
        && !CParallelPortAccess::isPortAvailable();
}

void CTempovikMain::switchSimulatorOnWithoutParallelPort()
{
    if (!lacksParallelPort())
        return;
    // Found by object name: without an action named simulatorMode in the window, only a warning is
    // logged.
    auto *simulatorMode = mainWindow->findChild<QAction *>(QStringLiteral("simulatorMode"));
    if (!simulatorMode) {
        qCWarning(detailLog)
            << "CTempovikMain::switchSimulatorOnWithoutParallelPort: the race screen has "
               "no simulator mode";
        return;
    }
    // setChecked emits toggled, not triggered, so only receivers of toggled see this change.
    simulatorMode->setChecked(true);
    qDebug() << "CTempovikMain::switchSimulatorOnWithoutParallelPort: no parallel port answers; "
                "simulator mode is on";
    showSimulatorHint();
}

void CTempovikMain::showSimulatorHint()
{
    mainWindow->setAdditionalInfo(
        tr("Kein Parallelport gefunden: der Simulator Modus ist eingeschaltet."));
}

// Another raceway cleared the information line; while the simulator stays on for want of a
// port there too, the line says so again.
void CTempovikMain::keepSimulatorHint()
{
    const auto *simulatorMode = mainWindow->findChild<QAction *>(QStringLiteral("simulatorMode"));
    // The hint returns only when all three hold: the action exists, it is checked, and the new
    // raceway still lacks its port. A simulator switched on by the user for a raceway that uses no
    // parallel port leaves the line cleared.
    if (simulatorMode && simulatorMode->isChecked() && lacksParallelPort())
        showSimulatorHint();
}
