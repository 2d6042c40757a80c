/*
 * Wires the result actions of the main dialog: storing, the summary, the fastest laps, help and
 * the manual. It also reports faults from the database, the display server, the default race
 * settings and race storage. Each fault is shown as a standing note in the information panel, as a
 * warning box, or as both. Warning boxes never block the caller.
 */
#include "CTempovikMainDialog.h"

#include "CInfoFrame.h"
#include "CProgramHelp.h"
#include "CRaceFiles.h"
#include "CRaceSummaryDialog.h"
#include "CTempovikRaceAnalyzer.h"
#include "DetailLog.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QMessageBox>

namespace {
// Without waiting for an answer: the race engine that reports it goes on at once.
void openWarning(QWidget *parent, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // The box frees itself once it is closed, since no one else keeps it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the box window-modal and returns at once, unlike exec().
    box->open();
}
} // namespace

void CTempovikMainDialog::setupResultWindows()
{
    connect(storeRaceAction, &QAction::triggered, this, &CTempovikMainDialog::raceDefaultStoreTrigger);
    connect(summaryAction, &QAction::triggered, this, &CTempovikMainDialog::raceSummaryDialogTrigger);
    // A click on the information panel opens the summary where the action would: not while a
    // race runs, nor before the summary dialog is set.
    connect(infoFrame, &CInfoFrame::infoClicked, this, [this] {
        // The action's enabled state is the one gate: vSetUiRaceStarted clears it and
        // vSetUiRaceStopped sets it again.
        if (summaryAction->isEnabled())
            raceSummaryDialogTrigger();
    });
    connect(fastestLapsAction, &QAction::triggered, this, &CTempovikMainDialog::showRaceAnalyzer);
    connect(aboutAction, &QAction::triggered, this, &CTempovikMainDialog::showAboutDialog);
    connect(manualAction, &QAction::triggered, this, &CTempovikMainDialog::showUserManual);
}

void CTempovikMainDialog::showDatabaseFault(const QString &fault)
{
    // The note stays in the panel, and the box gives the details of the fault.
    infoFrame->addStandingNote(
        tr("Die Datenbank ist nicht verfügbar: es wird nichts gespeichert."));
    openWarning(this, tr("Datenbank nicht verfügbar"), fault);
}

void CTempovikMainDialog::showDisplayServerFault(const QString &fault)
{
    infoFrame->addStandingNote(fault);
}

void CTempovikMainDialog::showRefusedRaceSettings(const QString &refusal)
{
    openWarning(this, tr("Standard-Renneinstellungen nicht verwendet"), refusal);
}

void CTempovikMainDialog::showRaceNotStored(
    const QString &sheetFileName, const QString &sheetRefusals)
{
    const QString notStored = tr("Das Rennen konnte nicht in der Datenbank gespeichert werden.");
    // With an empty file name the sheet failed too, so its refusals are shown and the user is
    // asked to store the race elsewhere. Otherwise the sheet's path is shown with the platform's
    // separators.
    openWarning(this, tr("Rennen nicht gespeichert"),
        notStored + QLatin1Char(' ')
            + (sheetFileName.isEmpty()
                    ? tr("Auch seine Ergebnisliste konnte nicht geschrieben werden (%1). Bitte "
                         "speichern Sie sie jetzt mit \"Rennen speichern\" an einem anderen Ort.")
                          .arg(sheetRefusals)
                    : tr("Seine Ergebnisliste steht in der Datei %1.")
                          .arg(QDir::toNativeSeparators(sheetFileName))));
}

void CTempovikMainDialog::raceDefaultStoreTrigger()
{
    // Stores the main dialog's current race; raceStoreTrigger takes any race, such as one from
    // elsewhere.
    raceStoreTrigger(race);
}

void CTempovikMainDialog::raceStoreTrigger(CRace *stored)
{
    CRaceFiles::storeRace(stored, *settings, this);
}

void CTempovikMainDialog::raceSummaryDialogTrigger()
{
    // Without a summary dialog set, this only logs a warning and shows nothing.
    if (!raceSummaryDialog) {
        qCWarning(detailLog) << "CTempovikMainDialog::raceSummaryDialogTrigger(): no dialog set";
        return;
    }
    raceSummaryDialog()->showRace(race);
}

void CTempovikMainDialog::showRaceAnalyzer()
{
    // The analyzer is given the settings and the QR reader dialog to use for the raceway.
    getRaceAnalyzer()->execForRaceway(settings, getQrReaderDialog());
}

void CTempovikMainDialog::showAboutDialog()
{
    CProgramHelp::showAbout(this);
}

void CTempovikMainDialog::showUserManual()
{
    CProgramHelp::openManual(this);
}
