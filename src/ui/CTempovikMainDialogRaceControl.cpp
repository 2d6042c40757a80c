#include "CTempovikMainDialog.h"

#include "CCar.h"
#include "CCarList.h"
#include "CDriver.h"
#include "CDriverList.h"
#include "CInfoFrame.h"
#include "CLights.h"
#include "CParticipantWidget.h"
#include "CRace.h"
#include "CRaceManagementDialog.h"
#include "CRaceSettings.h"
#include "CTempovikPortSimulator.h"
#include "CTempovikRaceMembersDialog.h"
#include "CTrackDisplay.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Pixels between the simulator and the race screen's contents where these make room for it.
constexpr int SimulatorGap = 8;

// A lane's chosen driver or car as stored now, under its name of now; the default one where
// none was chosen or the chosen one is no longer stored, which `gone` then tells.
template<class Record, class Lookup>
Record storedChoice(const Record &chosen, const Lookup &lookup, bool &gone)
{
    const Record stored = chosen.isValid() ? lookup(chosen.getId()) : Record();
    gone = chosen.isValid() && !stored.isValid();
    return stored.isValid() ? stored : Record();
}

} // namespace

void CTempovikMainDialog::quickRaceTrigger()
{
    if (racing) {
        emit raceStop();
        return;
    }
    const QStringList noLongerStored = applyRaceParticipants();
    if (!noLongerStored.isEmpty()) {
        // The user sees the lanes without them before any race runs with them so.
        vPublishDriversAndCarsToTrackDisplays();
        emit raceSettingsChanged();
        QMessageBox::warning(this, tr("Rennen nicht gestartet"),
            tr("Diese Fahrer und Fahrzeuge sind nicht mehr gespeichert. Ihre Spuren fahren nun "
               "ohne sie (\"---\"): Ein neuer Start beginnt das Rennen so, unter \"Teilnehmer "
               "konfigurieren\" lassen sich andere wählen.")
                + QStringLiteral("\n\n") + noLongerStored.join(QLatin1Char('\n')));
        return;
    }
    emit raceStartQuickRace(race);
}

void CTempovikMainDialog::racePauseTrigger()
{
    if (racing && !paused)
        emit racePause();
    else
        emit raceResume();
}

QStringList CTempovikMainDialog::applyRaceParticipants()
{
    race->clearRaceMembers();
    QStringList noLongerStored;
    const int lanes = qMin(numberOfLanes(), int(CRaceSettings::NumberOfSlots));
    for (int lane = 0; lane < lanes; ++lane) {
        // Lanes hold their choice by id: the lists' order changes with every driver or car
        // added, renamed or deleted.
        const QString slot = tr("Slot %1").arg(lane + 1);
        bool gone = false;
        const CDriver chosenDriver = raceSettings->getDriverOfSlot(lane);
        const CDriver driver = storedChoice(
            chosenDriver, [this](int id) { return getDriverList()->getDriverById(id); }, gone);
        if (gone)
            noLongerStored << CParticipantWidget::missingDriverLine(slot, chosenDriver.getName());
        const CCar chosenCar = raceSettings->getCarOfSlot(lane);
        const CCar car = storedChoice(
            chosenCar, [this](int id) { return getCarList()->getCar(id); }, gone);
        if (gone)
            noLongerStored << CParticipantWidget::missingCarLine(slot, chosenCar.getName());
        race->addRaceMember(driver, car);
        raceSettings->setDriverOfSlot(driver, lane);
        raceSettings->setCarOfSlot(car, lane);
    }
    race->setRaceSettings(*raceSettings);
    return noLongerStored;
}

void CTempovikMainDialog::applyStartedState()
{
    enableAction(pauseAction, true);
    pauseAction->setText(tr("Rennen &pausieren"));
    for (QAction *action : { storeRaceAction, participantsAction, raceSettingsAction,
             createTournamentAction, settingsAction, dataAction, fastestLapsAction,
             simulatorModeAction, shutdownClientAction })
        enableAction(action, false);
    racing = true;
    paused = false;
    if (!raceBegun) {
        raceBegun = true;
        showAdditionalInfo();
    }
    if (simulatorModeAction->isChecked()) {
        placeSimulator();
        getPortSimulator()->startSimulation();
    }
    outputs.keepAwake->setDisplayRequired(true);
}

void CTempovikMainDialog::placeSimulator()
{
    const auto placedBeside = [this] {
        // What a display shows: its fields, not the width its row may give it.
        const auto shownOnScreen = [](const QWidget *widget, const QRect &contents) {
            return QRect(widget->mapToGlobal(contents.topLeft()), contents.size());
        };
        QList<QRect> lapCounters;
        QList<QRect> otherContents { shownOnScreen(lights, lights->rect()),
            shownOnScreen(infoFrame, infoFrame->rect()) };
        for (const CTrackDisplay *display : qAsConst(trackDisplays)) {
            if (display->isHidden())
                continue;
            (display->getDisplayKind() == CTrackDisplay::LaneDisplay ? lapCounters : otherContents)
                << shownOnScreen(display, display->childrenRect());
        }
        return getPortSimulator()->placeBeside(lapCounters, otherContents, screenArea());
    };
    if (simulatorStrip == 0 && placedBeside())
        return;
    // Before the race screen gives up a strip, its lanes take the whole width and it is fitted
    // to what it shows now: a strip kept for the screen as it was, such as beside the first
    // start's longer information, may be needed no longer.
    keepSimulatorStrip(0);
    if (placedBeside())
        return;
    const int width = simulator->frameSize().width();
    keepSimulatorStrip(width + SimulatorGap);
    const QRect area = screenArea();
    simulator->move(area.right() + 1 - width, area.top());
}

void CTempovikMainDialog::keepSimulatorStrip(int width)
{
    QMargins margins = mainLayout->contentsMargins();
    margins.setRight(margins.right() - simulatorStrip + width);
    simulatorStrip = width;
    mainLayout->setContentsMargins(margins);
    fitTrackDisplaysToScreen();
}

void CTempovikMainDialog::vSetUiRaceStarted()
{
    startStopRaceAction->setText(tr("Rennen beenden"));
    enableMenu(tournamentMenu, false);
    enableAction(summaryAction, false);
    applyStartedState();
    setFocus(Qt::OtherFocusReason);
}

void CTempovikMainDialog::vSetUiRecordedRaceStarted()
{
    enableAction(startStopRaceAction, false);
    enableMenu(tournamentMenu, false);
    applyStartedState();
}

void CTempovikMainDialog::setUiTournamentRaceStarted()
{
    enableAction(startStopRaceAction, false);
    enableMenu(tournamentMenu, true);
    enableAction(summaryAction, false);
    startStopTournamentAction->setText(tr("Wettkampf anhalten"));
    for (QAction *action :
        { heatsAction, tournamentResultsAction, storeTournamentAction, loadTournamentAction })
        enableAction(action, false);
    applyStartedState();
}

void CTempovikMainDialog::showTournamentRaceInfo(CRace *race)
{
    if (!race)
        return;
    tournamentHeatSettings = std::make_unique<CRaceSettings>(race->getRaceSettings());
    showNextStartConditions();
}

void CTempovikMainDialog::vSetUiTournamentStopped()
{
    tournamentHeatSettings.reset();
    showNextStartConditions();
}

void CTempovikMainDialog::showNextStartConditions()
{
    // The menus take the stopped state before the info frame is built.
    if (!infoFrame)
        return;
    if (tournamentHeatSettings)
        infoFrame->showConditions(*tournamentHeatSettings);
    else
        infoFrame->setRaceInfo(raceSettings);
}

void CTempovikMainDialog::vSetUiRaceStopped()
{
    showNextStartConditions();
    enableAction(startStopRaceAction, true);
    startStopRaceAction->setText(tr("Rennen &starten"));
    enableMenu(tournamentMenu, true);
    enableAction(pauseAction, false);
    pauseAction->setText(tr("Rennen &pausieren"));
    startStopTournamentAction->setText(tr("Wettkampf starten"));
    for (QAction *action :
        { storeRaceAction, participantsAction, summaryAction, raceSettingsAction, settingsAction,
            dataAction, fastestLapsAction, simulatorModeAction, shutdownClientAction })
        enableAction(action, true);
    racing = false;
    paused = false;
    if (simulator)
        simulator->stopSimulation();
    if (simulatorStrip != 0)
        keepSimulatorStrip(0);
    for (CRaceManagementDialog *phaseEnd : { trainingFinishedDialog, qualifyingFinishedDialog }) {
        if (phaseEnd)
            phaseEnd->closeDialog();
    }
    outputs.keepAwake->setDisplayRequired(false);
}

void CTempovikMainDialog::vSetUiRacePaused()
{
    pauseAction->setText(tr("&Pausiertes Rennen fortsetzen"));
    paused = true;
}

void CTempovikMainDialog::vSetUiRaceResumed()
{
    pauseAction->setText(tr("Rennen &pausieren"));
    paused = false;
}
