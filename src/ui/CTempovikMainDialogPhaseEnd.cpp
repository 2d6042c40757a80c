/*
 * Builds the dialogs shown when a training or qualifying phase ends and turns their three buttons
 * into race management commands. HandleRaceManagementEvent picks the dialog by the progress's
 * phase and hands it the race. Each dialog is made on first use, kept in its member pointer and
 * reused, connections included, at every later end of that phase.
 */
#include "CTempovikMainDialog.h"

#include "CRaceManagementDialog.h"

CRaceManagementDialog *CTempovikMainDialog::createPhaseEndDialog(
    const QString &title, const QString &message, bool showStandings)
{
    auto *dialog = new CRaceManagementDialog(title, tr("Fortfahren"), tr("Wiederholen"),
        tr("Rennen abbrechen"), message, settings, this, showStandings);
    // Gives each button its own slot, which emits the command it captured by value.
    const auto answer = [this](int command) {
        return [this, command] { emit emitRaceManagementCommand(CRaceManagementCommand(command)); };
    };
    connect(dialog, &CRaceManagementDialog::yesButtonClicked, this,
        answer(CRaceManagementCommand::Continue));
    connect(dialog, &CRaceManagementDialog::noButtonClicked, this,
        answer(CRaceManagementCommand::Repeat));
    connect(dialog, &CRaceManagementDialog::abortButtonClicked, this,
        answer(CRaceManagementCommand::Abort));
    return dialog;
}

CRaceManagementDialog *CTempovikMainDialog::phaseEndDialog(int phase)
{
    const bool training = phase == 1;
    // A reference to the member pointer, so the dialog made below is kept for the next phase end.
    CRaceManagementDialog *&dialog = training ? trainingFinishedDialog : qualifyingFinishedDialog;
    if (!dialog) {
        // Only the qualifying dialog shows standings.
        dialog = training
            ? createPhaseEndDialog(tr("Training beendet"),
                tr("Der Trainingslauf ist beendet. Möchtest Du ihn wiederholen oder mit dem "
                   "Rennen fortfahren?"),
                false)
            : createPhaseEndDialog(tr("Qualifying beendet"),
                tr("Das Qualifying ist beendet. Möchtest Du es wiederholen oder mit dem Rennen "
                   "fortfahren?"),
                true);
    }
    return dialog;
}

void CTempovikMainDialog::HandleRaceManagementEvent(const CRaceManagementProgress &progress)
{
    // Phase 1 is training and phase 2 qualifying; progress of any other phase opens no dialog.
    switch (progress.getPhase()) {
    case 1:
    case 2:
        phaseEndDialog(progress.getPhase())->showRaceProgress(progress.getRace());
        break;
    default:
        break;
    }
}
