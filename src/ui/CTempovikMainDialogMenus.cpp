/*
 * Builds the main dialog's menu bar and every QAction, and keeps their enabled state consistent
 * across race, client-connection and client-mode changes. Actions whose dialogs are not yet wired
 * are held in unavailableActions, which remembers each one's status tip and the enabled state
 * callers asked for. enableAction and enableMenu route through that map, so such actions stay
 * disabled until setAvailable releases them. Lane power actions and their toggles are indexed by
 * lane, and trackPowerNotification relabels them with what the next press will do. Client mode
 * hides and disables the race, tournament and settings actions, and keyPressEvent maps Escape,
 * Return and Space to quit, start-stop and pause.
 */
#include "CTempovikMainDialog.h"

#include "CProgramSettings.h"

#include <QAction>
#include <QDebug>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

// setObjectName copies the name, so a temporary buffer is enough. An empty shortcut string leaves
// the action without one.
QAction *CTempovikMainDialog::createAction(const char *objectName, const QString &text,
    const QString &shortcut, const QString &statusTip)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QLatin1String(objectName));
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
    action->setStatusTip(statusTip);
    return action;
}

void CTempovikMainDialog::setupMenus()
{
    // The bar copies the dialog's palette, as do the race, program and help menus below.
    menuBar = new QMenuBar(this);
    menuBar->setPalette(palette());

    startStopRaceAction = createAction("startStopRace", tr("Rennen &starten"), tr("Ctrl+S"),
        tr("Ein Rennen starten oder anhalten"));
    connect(startStopRaceAction, &QAction::triggered, this, &CTempovikMainDialog::quickRaceTrigger);
    pauseAction = createAction("pauseRace", tr("Rennen &pausieren"), tr("Ctrl+P"),
        tr("Ein laufendes Rennen pausieren"));
    connect(pauseAction, &QAction::triggered, this, &CTempovikMainDialog::racePauseTrigger);
    storeRaceAction = createAction("storeRace", tr("Rennen sp&eichern"), tr("Ctrl+E"),
        tr("Das abgeschlossene Rennen abspeichern"));
    summaryAction = createAction("raceSummary", tr("&Zusammenfassung anzeigen"), tr("Ctrl+Z"),
        tr("Daten des abgeschlossenen Rennens anzeigen"));
    raceSettingsAction = createAction("raceSettings", tr("Rennen &konfigurieren"), tr("Ctrl+R"),
        tr("Einstellungen für ein Rennen vornehmen"));
    participantsAction = createAction("participants", tr("&Teilnehmer konfigurieren"),
        tr("Ctrl+T"), tr("Rennteilnehmer festlegen"));
    createTournamentAction = createAction("createTournament", tr("&Wettkampf erstellen"),
        tr("Ctrl+W"), tr("Einen Wettkampf anlegen und konfigurieren"));
    startStopTournamentAction = createAction("startStopTournament", tr("Wettkampf starten"),
        tr("Ctrl+ALT+S"), tr("Den Wettkampf starten oder anhalten"));
    tournamentResultsAction = createAction("tournamentResults", tr("&Ergebnisse anzeigen"),
        QString(), tr("Ergebnisse des Wettkampfes anzeigen"));
    connect(tournamentResultsAction, &QAction::triggered, this,
        &CTempovikMainDialog::tournamentSummaryDialogTrigger);
    heatsAction = createAction("heats", tr("&Läufe anzeigen"), QString(),
        tr("Übersicht der geplanten Läufe des Wettkampfes anzeigen"));
    connect(heatsAction, &QAction::triggered, this,
        &CTempovikMainDialog::tournamentHeatOverviewDialogTrigger);
    storeTournamentAction = createAction("storeTournament", tr("Wettkampf speichern"), QString(),
        tr("Den aktuellen Wettkampf abspeichern"));
    loadTournamentAction = createAction("loadTournament", tr("Wettkampf laden"), QString(),
        tr("Einen gespeicherten Wettkampf laden"));
    championshipsAction = createAction("championships", tr("Meisterschaften &verwalten"),
        tr("Ctrl+M"), tr("Meisterschaften anlegen, ansehen und löschen"));
    connect(championshipsAction, &QAction::triggered, this,
        &CTempovikMainDialog::championshipOverviewDialogTrigger);
    settingsAction = createAction(
        "settings", tr("&Grundeinstellungen"), tr("Ctrl+G"), tr("Grundeinstellungen vornehmen"));
    dataAction =
        createAction("dataManagement", tr("&Daten verwalten"), tr("Ctrl+D"), tr("Daten verwalten"));
    fastestLapsAction = createAction("fastestLaps", tr("&Anzeige schnellste Runden"),
        tr("Ctrl+A"), tr("Anschauen von schnellsten Runden"));
    simulatorModeAction = createAction("simulatorMode", tr("Simu&lator Modus"), tr("Ctrl+L"),
        tr("Schaltet den Simulator Modus an/aus"));
    // Checkable, so the menu entry itself shows whether simulator mode is on.
    simulatorModeAction->setCheckable(true);
    shutdownClientAction = createAction("shutdownClient", tr("Client &herunterfahren"),
        tr("Ctrl+H"), tr("Über Netzwerk verbundenen Anzeige Client herunterfahren"));
    connect(shutdownClientAction, &QAction::triggered, this,
        &CTempovikMainDialog::remoteShutdownTriggered);
    quitAction = createAction("quit", tr("&Beenden"), tr("Ctrl+X"), tr("Tempovik beenden"));
    // Quitting rejects the dialog, the same path Escape takes after confirmation.
    connect(quitAction, &QAction::triggered, this, &QDialog::reject);
    aboutAction = createAction(
        "about", tr("&Über"), tr("Ctrl+U"), tr("Infos über diesen Tempovik"));
    manualAction = createAction("userManual", tr("&Bedienungsanleitung"), tr("Ctrl+H"),
        tr("Öffnet die Bedienungsanleitung"));
    createTrackPowerActions();
    // The unavailable actions are registered before vSetUiRemoteClientDisconnected and
    // vSetUiRaceStopped run. Enable requests that go through enableAction therefore only record
    // the wanted state for them instead of enabling them.
    markUnavailableActions();
    vSetUiRemoteClientDisconnected();

    // Menus are filled only after every action, including the lane power actions, exists.
    fillMenus();
    // With ActionsContextMenu a right click lists just the actions added to the dialog itself:
    // participants and race settings.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(participantsAction);
    addAction(raceSettingsAction);
    // Puts the menus into their stopped-race state before the first race.
    vSetUiRaceStopped();
}

void CTempovikMainDialog::createTrackPowerActions()
{
    using Toggle = void (CTempovikMainDialog::*)();
    const Toggle toggles[MaximumLanes] = { &CTempovikMainDialog::trackPowerToggleTrack1,
        &CTempovikMainDialog::trackPowerToggleTrack2, &CTempovikMainDialog::trackPowerToggleTrack3,
        &CTempovikMainDialog::trackPowerToggleTrack4, &CTempovikMainDialog::trackPowerToggleTrack5,
        &CTempovikMainDialog::trackPowerToggleTrack6, &CTempovikMainDialog::trackPowerToggleTrack7,
        &CTempovikMainDialog::trackPowerToggleTrack8 };
    for (int lane = 0; lane < MaximumLanes; ++lane) {
        // The temporary QByteArray lives until createAction returns, and the name is copied there.
        // Lane 0 becomes trackPower1 with F1, lane 7 trackPower8 with F8.
        QAction *action =
            createAction(QStringLiteral("trackPower%1").arg(lane + 1).toLatin1().constData(),
                tr("Spur &%1").arg(lane + 1), QStringLiteral("F%1").arg(lane + 1),
                tr("Spannungsversorgung Spur %1 schalten").arg(lane + 1));
        connect(action, &QAction::triggered, this, toggles[lane]);
        // trackPowerActions is indexed by lane, which trackPowerNotification relies on.
        trackPowerActions << action;
    }
    allTracksOnAction = createAction("allTracksOn", tr("Alle Spuren an"), QStringLiteral("F9"),
        tr("Spannungsversorgung alle Spuren an"));
    connect(allTracksOnAction, &QAction::triggered, this,
        &CTempovikMainDialog::trackPowerTriggerAllOn);
    allTracksOffAction = createAction("allTracksOff", tr("Alle Spuren aus"),
        QStringLiteral("F10"), tr("Spannungsversorgung alle Spuren aus"));
    connect(allTracksOffAction, &QAction::triggered, this,
        &CTempovikMainDialog::trackPowerTriggerAllOff);
}

void CTempovikMainDialog::fillMenus()
{
    raceMenu = menuBar->addMenu(tr("Einzel&rennen"));
    raceMenu->setPalette(palette());
    raceMenu->addAction(startStopRaceAction);
    raceMenu->addAction(pauseAction);
    raceMenu->addAction(participantsAction);
    raceMenu->addAction(storeRaceAction);
    raceMenu->addAction(summaryAction);
    // The lane power submenu sits inside the race menu, so hiding the race menu hides it too.
    trackPowerMenu = raceMenu->addMenu(tr("Spurstr&om"));
    trackPowerMenu->addActions(trackPowerActions);
    trackPowerMenu->addSeparator();
    trackPowerMenu->addAction(allTracksOnAction);
    trackPowerMenu->addAction(allTracksOffAction);
    raceMenu->addAction(raceSettingsAction);

    tournamentMenu = menuBar->addMenu(tr("&Wettkampf"));
    tournamentMenu->addActions({ createTournamentAction, startStopTournamentAction, heatsAction,
        storeTournamentAction, loadTournamentAction, tournamentResultsAction });

    championshipMenu = menuBar->addMenu(tr("&Meisterschaft"));
    championshipMenu->addAction(championshipsAction);

    programMenu = menuBar->addMenu(tr("&Programm"));
    programMenu->setPalette(palette());
    programMenu->addActions({ settingsAction, dataAction, simulatorModeAction,
        shutdownClientAction, fastestLapsAction, quitAction });

    helpMenu = menuBar->addMenu(tr("&?"));
    helpMenu->setPalette(palette());
    helpMenu->addActions({ manualAction, aboutAction });
}

// The one list of actions that wait for their dialog, or for the peer that answers them.
// Wiring a dialog in takes its action off this list.
void CTempovikMainDialog::markUnavailableActions()
{
    // Each of these four starts out unavailable until setAvailable(action, true) restores it.
    for (QAction *action : { summaryAction, tournamentResultsAction, heatsAction,
             championshipsAction })
        setAvailable(action, false);
}

void CTempovikMainDialog::setAvailable(QAction *action, bool available)
{
    // An action counts as unavailable exactly while it is a key of unavailableActions. A call that
    // would not change that returns early, so the note is never appended twice.
    const bool wasAvailable = !unavailableActions.contains(action);
    if (available == wasAvailable)
        return;
    if (available) {
        // take removes the entry, so later enableAction calls reach the action directly. The
        // action gets back the enabled state last asked for while it waited.
        const Unavailable waiting = unavailableActions.take(action);
        action->setStatusTip(waiting.statusTip);
        action->setEnabled(waiting.enabledByState);
        return;
    }
    // The plain tip and the current enabled state are saved before the note is added. For example,
    // a tip T becomes T (noch nicht verfügbar) and returns to T once the action is available.
    unavailableActions.insert(action, { action->statusTip(), action->isEnabled() });
    action->setStatusTip(tr("%1 (noch nicht verfügbar)").arg(action->statusTip()));
    action->setEnabled(false);
}

void CTempovikMainDialog::enableAction(QAction *action, bool enabled)
{
    const auto waiting = unavailableActions.find(action);
    // For a waiting action only the wanted state is stored, so setAvailable can apply it later.
    if (waiting != unavailableActions.end()) {
        waiting->enabledByState = enabled;
        return;
    }
    action->setEnabled(enabled);
}

void CTempovikMainDialog::showMenu(QMenu *menu, bool shown)
{
    // Hides the menu's entry in the bar as well as disabling it. The actions inside are not
    // touched here.
    menu->setEnabled(shown);
    menu->menuAction()->setVisible(shown);
}

// A disabled menu only greys its entries: their shortcuts would act all the same.
void CTempovikMainDialog::enableMenu(QMenu *menu, bool enabled)
{
    menu->setEnabled(enabled);
    // Each entry goes through enableAction, so unavailable ones stay disabled. A submenu's own
    // entry action is set like the rest.
    for (QAction *action : menu->actions())
        enableAction(action, enabled);
}

void CTempovikMainDialog::trackPowerNotification(int lane, bool on)
{
    // The caller's name is passed to the check. A lane that fails it leaves every label as it is.
    if (!isLaneOfRaceway(lane, "trackPowerNotification"))
        return;
    // The label names the next step: lane 0 reported on reads Spur &1 ausschalten, and reported
    // off it reads Spur &1 einschalten. The & keeps the lane digit as the mnemonic.
    trackPowerActions.at(lane)->setText(tr("Spur &%1 %2")
                                            .arg(lane + 1)
                                            .arg(on ? tr("ausschalten") : tr("einschalten")));
}

// Each toggle forwards its zero-based lane, so F1 toggles lane 0.
void CTempovikMainDialog::trackPowerToggleTrack1() { emit raceTrackPowerToggle(0); }
void CTempovikMainDialog::trackPowerToggleTrack2() { emit raceTrackPowerToggle(1); }
void CTempovikMainDialog::trackPowerToggleTrack3() { emit raceTrackPowerToggle(2); }
void CTempovikMainDialog::trackPowerToggleTrack4() { emit raceTrackPowerToggle(3); }
void CTempovikMainDialog::trackPowerToggleTrack5() { emit raceTrackPowerToggle(4); }
void CTempovikMainDialog::trackPowerToggleTrack6() { emit raceTrackPowerToggle(5); }
void CTempovikMainDialog::trackPowerToggleTrack7() { emit raceTrackPowerToggle(6); }
void CTempovikMainDialog::trackPowerToggleTrack8() { emit raceTrackPowerToggle(7); }
// F9 and F10 switch all lanes with a single signal.
void CTempovikMainDialog::trackPowerTriggerAllOn() { emit raceTrackPowerSwitch(true); }
void CTempovikMainDialog::trackPowerTriggerAllOff() { emit raceTrackPowerSwitch(false); }

void CTempovikMainDialog::remoteShutdownTriggered()
{
    emit remoteClientShutdownTrigger();
}

void CTempovikMainDialog::vSetUiRemoteClientConnected()
{
    // A display PC that joins while a race runs gets its shut-down command once the race ends.
    enableAction(shutdownClientAction, !racing);
    // Visibility follows the connection, while the enabled state goes through enableAction like
    // the other race-dependent actions.
    shutdownClientAction->setVisible(true);
}

void CTempovikMainDialog::vSetUiRemoteClientDisconnected()
{
    enableAction(shutdownClientAction, false);
    shutdownClientAction->setVisible(false);
}

void CTempovikMainDialog::enableClientMode()
{
    // Set first: qrCodeShortcutTrack checks it, and the settings handlers called at the end run
    // with it already true.
    clientMode = true;
    showMenu(trackPowerMenu, false);
    showMenu(raceMenu, false);
    showMenu(tournamentMenu, false);
    // A hidden action has no shortcut, is left out of the context menu and stays disabled
    // whatever the race state slots ask of it later: what the client does not show, it
    // cannot do by any way.
    QList<QAction *> hidden = raceMenu->actions() + trackPowerMenu->actions()
        + tournamentMenu->actions();
    // raceMenu->actions() includes the lane power submenu's own entry, and the submenu's actions
    // are added as well, since they are separate actions.
    hidden << dataAction << fastestLapsAction << simulatorModeAction << settingsAction
           << shutdownClientAction;
    for (QAction *action : qAsConst(hidden)) {
        enableAction(action, false);
        action->setVisible(false);
    }
    // With every context action hidden, no context menu opens at all.
    setContextMenuPolicy(Qt::NoContextMenu);
    showAdditionalInfo();
    onSettingsChanged();
    onRaceSettingsChanged();
}

bool CTempovikMainDialog::isMuted() const
{
    // Muting applies only on a display client; the race PC is never muted by this setting.
    return clientMode && settings->getClientsMuted();
}

void CTempovikMainDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape: {
        QMessageBox question(QMessageBox::Question, tr("Programm beenden?"),
            tr("Sind Sie sicher, dass Sie das Programm beenden möchten?"), QMessageBox::NoButton,
            this);
        QPushButton *yes = question.addButton(tr("&Ja"), QMessageBox::YesRole);
        QPushButton *no = question.addButton(tr("&Nein"), QMessageBox::NoRole);
        // Enter answers Yes, while Escape inside the box answers No rather than quitting.
        question.setDefaultButton(yes);
        question.setEscapeButton(no);
        question.exec();
        if (question.clickedButton() != yes)
            return;
        // On Yes the Escape key goes on to QDialog::keyPressEvent, which rejects and closes the
        // dialog.
        break;
    }
    // Return and Space give the start-or-stop and the pause command, and only where their
    // actions may: a display client neither starts nor pauses a race, and Return ends no
    // recorded race or tournament heat.
    case Qt::Key_Return:
        if (startStopRaceAction->isEnabled())
            quickRaceTrigger();
        // Return is consumed even when the action is disabled, so QDialog never treats it as a
        // press of a default button.
        return;
    case Qt::Key_Space:
        if (pauseAction->isEnabled()) {
            racePauseTrigger();
            return;
        }
        // With pause disabled, Space falls through to the base handler.
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}
