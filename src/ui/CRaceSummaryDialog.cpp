#include "CRaceSummaryDialog.h"

#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceFiles.h"
#include "CRaceToCsvWriter.h"
#include "CTrackSummary.h"
#include "CUiPrompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int PanelsPerRow = 4;

} // namespace

CRaceSummaryDialog::CRaceSummaryDialog(CProgramSettings *settings, QWidget *parent)
    : QDialog(parent)
    , programSettings(settings)
    , mainLayout(new QVBoxLayout(this))
    , csvButton(new QPushButton(tr("Als &CSV-Datei speichern"), this))
    , closeButton(new QPushButton(tr("&Schliessen"), this))
{
    setWindowTitle(tr("Ergebnisübersicht"));
    auto *grid = new QGridLayout;
    for (int panel = 0; panel < MaxPanels; ++panel) {
        auto *summary = new CTrackSummary(this);
        summary->hide();
        grid->addWidget(summary, panel / PanelsPerRow, panel % PanelsPerRow);
        trackSummaries << summary;
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(csvButton);
    buttons->addStretch(2);
    buttons->addWidget(closeButton);
    mainLayout->addLayout(grid);
    mainLayout->addLayout(buttons);
    connect(csvButton, &QPushButton::clicked, this, &CRaceSummaryDialog::triggerCSVStorage);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

QSize CRaceSummaryDialog::sizeHint() const
{
    return mainLayout->sizeHint();
}

int CRaceSummaryDialog::showRace(CRace *shown)
{
    return fillFromRace(shown) > 0 ? exec() : 0;
}

int CRaceSummaryDialog::fillFromRace(CRace *shown)
{
    if (!shown)
        return 0;
    race = shown;
    const int sectors = race->getRaceSettings().getRaceway().getNumberOfSectors();
    const int members = race->getNumberOfRaceMembers();
    for (int panel = 0; panel < MaxPanels; ++panel) {
        CTrackSummary *summary = trackSummaries.at(panel);
        if (panel < members) {
            summary->setNumberOfSectors(sectors);
            summary->setLaneNumber(panel + 1);
            summary->setRaceMember(race->getRaceMember(panel));
        }
        summary->setVisible(panel < members);
    }
    return qMin(members, int(MaxPanels));
}

void CRaceSummaryDialog::triggerCSVStorage()
{
    if (!race)
        return;
    const QString fileName = CUiPrompts::askSaveFileName(this, tr("Rennen speichern ..."),
        CRaceToCsvWriter::defaultFileName(*race), tr("CSV-Datei (*.csv)"));
    if (!fileName.isEmpty())
        saveResultsToCsv(fileName);
}

void CRaceSummaryDialog::saveResultsToCsv(const QString &fileName)
{
    const CProgramSettings defaults;
    CRaceFiles::saveRaceToCsv(fileName, race, programSettings ? *programSettings : defaults, this);
}
