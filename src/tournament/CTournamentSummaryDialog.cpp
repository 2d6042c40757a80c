/*
 * Shows a tournament's standings and the heats it has run in a modal dialog, and saves the
 * standings as a CSV sheet. showResults fills both tables from the tournament it shows. It keeps
 * that tournament in the member while exec runs, so the double-click and CSV slots work on it, and
 * then puts back the one set before. Each row of the races table carries its heat's index in a
 * fifth column under an empty header, which getRaceOfRow reads back to find the race for the race
 * summary dialog.
 */
#include "CTournamentSummaryDialog.h"

#include "CCsvWriter.h"
#include "CProgramSettings.h"
#include "CRaceSummaryDialog.h"
#include "CResultFiles.h"
#include "CStandingsView.h"
#include "CTournament.h"
#include "CUiPrompts.h"
#include "CWinningCondition.h"
#include "DataFolder.h"
#include "ResultTables.h"
#include "ScreenRoom.h"
#include "TimeFormats.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The races table's column that lists a heat's drivers.
constexpr int HeatDriversColumn = 1;

} // namespace

CTournamentSummaryDialog::CTournamentSummaryDialog(CProgramSettings *settings, QWidget *parent)
    : QDialog(parent), programSettings(settings)
{
    // The widgets must exist before the connects below, which use racesTable, csvButton and
    // closeButton.
    createWidgets();
    raceSummaryDialog = new CRaceSummaryDialog(settings, this);
    connect(racesTable, &QTableView::doubleClicked, this, &CTournamentSummaryDialog::showRaceOfRow);
    connect(csvButton, &QPushButton::clicked, this, &CTournamentSummaryDialog::triggerCSVStorage);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void CTournamentSummaryDialog::createWidgets()
{
    setWindowTitle(tr("Wettkampfergebnisse"));
    mainLayout = new QVBoxLayout;
    buttonLayout = new QHBoxLayout;

    auto *resultsGroup = new QGroupBox(tr("Ergebnisse"), this);
    auto *resultsGroupLayout = new QVBoxLayout(resultsGroup);
    resultsView = new CStandingsView(this);
    resultsGroupLayout->addWidget(resultsView);

    auto *racesGroup = new QGroupBox(tr("durchgeführte Rennen"), this);
    auto *racesGroupLayout = new QVBoxLayout(racesGroup);
    racesTable = new CResultTable(this);
    racesModel = new QStandardItemModel(this);
    racesTable->setModel(racesModel);
    racesTable->showNamesInColumn(HeatDriversColumn);
    racesGroupLayout->addWidget(racesTable);
    // The table grows no taller than its rows: in a taller box it stands at the top, not in the
    // middle.
    racesGroupLayout->setAlignment(Qt::AlignTop);

    csvButton = new QPushButton(tr("Ergebnisse als &CSV-Datei speichern"), this);
    closeButton = new QPushButton(tr("&Schliessen"), this);

    // Each part as tall as it asks where the window has the room. The standings come first: the
    // heats run give way first in a lower window (the layout takes a part given a stretch as
    // asking for its least), and a taller one gives them no more than their rows.
    mainLayout->addWidget(resultsGroup);
    mainLayout->addWidget(racesGroup, 1);
    mainLayout->addLayout(buttonLayout);
    buttonLayout->addWidget(csvButton);
    // The stretch keeps the CSV button at the left and pushes the close button to the right edge.
    buttonLayout->addStretch(2);
    buttonLayout->addWidget(closeButton);
    setLayout(mainLayout);
    ScreenRoom::fitOnOpening(this);
}

QSize CTournamentSummaryDialog::sizeHint() const
{
    return mainLayout->sizeHint();
}

int CTournamentSummaryDialog::showResults(CTournament *shown)
{
    // The set tournament is kept here to be put back after exec; during exec the member is the
    // shown one, which the slots and getRaceOfRow use.
    CTournament *const set = tournament;
    if (shown)
        tournament = shown;
    // Neither a given nor a set tournament: the dialog is not run and 0 is returned.
    if (!tournament)
        return 0;
    fillResultsTable(tournament);
    fillRacesTable(tournament);
    const int result = exec();
    tournament = set;
    return result;
}

void CTournamentSummaryDialog::fillResultsTable(CTournament *shown)
{
    // Standings are calculated before standingsOf reads them.
    shown->calculateStandings();
    // Most laps counts laps; every other winning condition ranks by a time.
    const bool resultIsTime
        = shown->getRaceSettings().getWinningCondition() != CWinningCondition::CodeMostLaps;
    const std::vector<CParticipantSummary> standings = standingsOf(*shown);
    resultsView->showStandings(standings, resultIsTime);
}

void CTournamentSummaryDialog::fillRacesTable(CTournament *shown)
{
    racesModel->clear();
    racesModel->setHorizontalHeaderLabels(
        { tr("Lauf"), tr("Teilnehmer"), tr("Startzeit"), tr("Dauer"), QString() });
    // Only heats whose race was run get a row, so row and heat index may differ: with heats 0 and
    // 2 run and heat 1 not, rows 0 and 1 hold heats 0 and 2.
    for (int heat = 0; heat < shown->getHeatCount(); ++heat) {
        // The next heat has its race prepared before anyone asks whether to run it.
        if (!shown->getHeat(heat)->hasRunRace())
            continue;
        const CRace *race = shown->getHeat(heat)->getRace();
        QStringList drivers;
        for (int member = 0; member < race->getNumberOfRaceMembers(); ++member)
            drivers << race->getRaceMember(member).getDriver().getName();
        auto *heatItem = new QStandardItem;
        // The heat's index is stored in the last column so that getRaceOfRow can map a row back to
        // its heat.
        heatItem->setData(heat, Qt::UserRole);
        appendReadOnlyRow(racesModel,
            { new QStandardItem(shown->shownHeatName(heat)), new QStandardItem(drivers.join('\n')),
                new QStandardItem(race->getRaceStartTimeAndDate().toString(ResultStartFormat)),
                new QStandardItem(
                    race->getRaceDuration().toString(TimeFormats::HoursMinutesSeconds)),
                heatItem });
    }
    // Runs after the refill, so the columns and row heights fit the new rows.
    racesTable->fitToContents();
}

CRace *CTournamentSummaryDialog::getRaceOfRow(const QModelIndex &index) const
{
    // An index from any other model gives null, as does having no tournament.
    if (!tournament || !index.isValid() || index.model() != racesModel)
        return nullptr;
    // Column 4 holds the heat index; a missing item gives null.
    const QStandardItem *heatItem = racesModel->item(index.row(), 4);
    const CTournamentHeat *heat
        = heatItem ? tournament->getHeat(heatItem->data(Qt::UserRole).toInt()) : nullptr;
    return heat ? heat->getRace() : nullptr;
}

void CTournamentSummaryDialog::showRaceOfRow(const QModelIndex &index)
{
    // A row without a race passes null on to the race summary.
    raceSummaryDialog->showRace(getRaceOfRow(index));
}

void CTournamentSummaryDialog::triggerCSVStorage()
{
    // Outside showResults this is the tournament that setTournament set, if any.
    if (!tournament)
        return;
    const QString fileName = CUiPrompts::askSaveFileName(this,
        tr("Wettkampfergebnisse speichern ..."),
        datedFileName({ windowTitle(), tournament->getName() }, QStringLiteral("csv")),
        tr("CSV-Datei (*.csv)"));
    // An empty name means the prompt gave none, and nothing is written.
    if (!fileName.isEmpty())
        saveResultsToCsv(fileName);
}

void CTournamentSummaryDialog::saveResultsToCsv(const QString &fileName)
{
    const std::vector<CParticipantSummary> standings = standingsOf(*tournament);
    CCsvWriter sheet;
    // Without program settings the time format passed is 0.
    CResultFiles::fillStandingsSheet(sheet,
        { tr("Position"), tr("Fahrer"), tr("Fahrzeug"), tr("Rundenzahl"), tr("Fahrzeit"),
            tr("Beste Rundenzeit"), tr("Durchschnittszeit") },
        standings, programSettings ? programSettings->getStorageCsvTimeFormat() : 0);
    CResultFiles::writeSheet(sheet, fileName, this);
}
