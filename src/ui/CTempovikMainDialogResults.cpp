#include "CTempovikMainDialog.h"

#include "CInfoFrame.h"
#include "CProgramHelp.h"
#include "CRaceFiles.h"
#include "CRaceSummaryDialog.h"
#include "CTempovikRaceAnalyzer.h"

#include <QAction>
#include <QDebug>

void CTempovikMainDialog::setupResultWindows()
{
    analyzer = new CTempovikRaceAnalyzer(this);
    connect(storeRaceAction, &QAction::triggered, this, &CTempovikMainDialog::raceDefaultStoreTrigger);
    connect(summaryAction, &QAction::triggered, this, &CTempovikMainDialog::raceSummaryDialogTrigger);
    // A click on the information panel opens the summary where the action would: not while a
    // race runs, nor before the summary dialog is set.
    connect(infoFrame, &CInfoFrame::infoClicked, this, [this] {
        if (summaryAction->isEnabled())
            raceSummaryDialogTrigger();
    });
    connect(fastestLapsAction, &QAction::triggered, this, &CTempovikMainDialog::showRaceAnalyzer);
    connect(aboutAction, &QAction::triggered, this, &CTempovikMainDialog::showAboutDialog);
    connect(manualAction, &QAction::triggered, this, &CTempovikMainDialog::showUserManual);
}

void CTempovikMainDialog::raceDefaultStoreTrigger()
{
    raceStoreTrigger(race);
}

void CTempovikMainDialog::raceStoreTrigger(CRace *stored)
{
    CRaceFiles::storeRace(stored, *settings, this);
}

void CTempovikMainDialog::raceSummaryDialogTrigger()
{
    if (!raceSummaryDialog) {
        qWarning() << "CTempovikMainDialog::raceSummaryDialogTrigger(): no dialog set";
        return;
    }
    raceSummaryDialog->showRace(race);
}

void CTempovikMainDialog::showRaceAnalyzer()
{
    analyzer->execForRaceway(settings, getQrReaderDialog());
}

void CTempovikMainDialog::showAboutDialog()
{
    CProgramHelp::showAbout(this);
}

void CTempovikMainDialog::showUserManual()
{
    CProgramHelp::openManual();
}
