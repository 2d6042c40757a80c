/*
 * Routes the tournament menu's signals from the race screen to the manager, and lets the manager
 * start and stop heats on the race logic while it updates the screen; the logic's stop and cancel
 * signals then return to the manager, which can plan the next heat or show the results.
 */
#pragma once

#include "CTournamentManager.h"
#include "MainDialogFixture.h"

// The connections the controller makes between the tournament manager, the race logic and the
// race screen; the fixture's race logic is connected to the window (connectRaceLogic) first, as
// in the controller.
inline void connectTournamentManager(MainDialogFixture &fixture, CTournamentManager &manager)
{
    CRaceLogic *logic = &fixture.harness.logic();
    CTempovikMainDialog *window = fixture.window.get();
    QObject::connect(window, &CTempovikMainDialog::configureTournament, &manager,
        &CTournamentManager::showConfigureTournament);
    QObject::connect(window, &CTempovikMainDialog::tournamentTriggered, &manager,
        &CTournamentManager::tournamentTrigger);
    QObject::connect(window, &CTempovikMainDialog::storeTournament, &manager,
        &CTournamentManager::storeTournamentAsJson);
    QObject::connect(window, &CTempovikMainDialog::loadTournament, &manager,
        &CTournamentManager::loadTournamentFromJson);
    QObject::connect(&manager, &CTournamentManager::showTournamentResults, window,
        &CTempovikMainDialog::tournamentSummaryDialogTrigger);
    // Slots of one signal run in the order of connection, so the logic starts the heat before the
    // window shows that heat's information.
    QObject::connect(&manager, &CTournamentManager::startTournamentRace, logic,
        &CRaceLogic::startTournamentRace);
    QObject::connect(&manager, &CTournamentManager::heatAhead, window,
        &CTempovikMainDialog::showTournamentRaceInfo);
    QObject::connect(&manager, &CTournamentManager::startTournamentRace, window,
        &CTempovikMainDialog::showTournamentRaceInfo);
    // The logic stops before the window is set to the stopped tournament.
    QObject::connect(&manager, &CTournamentManager::stopTournamentRace, logic, &CRaceLogic::vStop);
    QObject::connect(&manager, &CTournamentManager::stopTournamentRace, window,
        &CTempovikMainDialog::vSetUiTournamentStopped);
    // The window's own RaceStopped slot, connected earlier, runs before the manager hears of the
    // finished heat.
    QObject::connect(
        logic, &CRaceLogic::RaceStopped, &manager, &CTournamentManager::tournamentRaceFinished);
    QObject::connect(
        logic, &CRaceLogic::RaceCancelled, &manager, &CTournamentManager::tournamentRaceCancelled);
}
