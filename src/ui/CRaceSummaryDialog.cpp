/*
 * Shows a race's results as one track panel per lane, arranged in a grid that fits the screen, and
 * lets the user save them as CSV. The constructor creates MaxPanels hidden panels once and
 * registers their names with one shared CNamesApart. showRace fills and shows the panels of driven
 * lanes; fitToScreen then arranges the visible ones in columns and sizes the scroll area, and only
 * then does the dialog run modally. The race that fillFromRace keeps is what the CSV button saves
 * later.
 */
#include "CRaceSummaryDialog.h"

#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceFiles.h"
#include "CRaceToCsvWriter.h"
#include "CTrackSummary.h"
#include "CUiPrompts.h"
#include "ElidedNames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int PanelsPerRow = 4;

} // namespace

CRaceSummaryDialog::CRaceSummaryDialog(CProgramSettings *settings, QWidget *parent)
    : QDialog(parent)
    , programSettings(settings)
    , mainLayout(new QVBoxLayout(this))
    , panelsArea(new QScrollArea(this))
    , panelsGrid(new QGridLayout)
    , buttonsRow(new QHBoxLayout)
    , csvButton(new QPushButton(tr("Als &CSV-Datei speichern"), this))
    , closeButton(new QPushButton(tr("&Schliessen"), this))
{
    setWindowTitle(tr("Ergebnisübersicht"));
    auto *panels = new QWidget(panelsArea);
    panels->setLayout(panelsGrid);
    panelsGrid->setContentsMargins(0, 0, 0, 0);
    auto *namesApart = new CNamesApart(this);
    for (int panel = 0; panel < MaxPanels; ++panel) {
        auto *summary = new CTrackSummary(panels);
        summary->addNamesTo(*namesApart);
        summary->hide();
        trackSummaries << summary;
    }
    panelsArea->setWidget(panels);
    panelsArea->setWidgetResizable(true);
    panelsArea->setFrameShape(QFrame::NoFrame);
    buttonsRow->addWidget(csvButton);
    buttonsRow->addStretch(2);
    buttonsRow->addWidget(closeButton);
    mainLayout->addWidget(panelsArea);
    mainLayout->addLayout(buttonsRow);
    connect(csvButton, &QPushButton::clicked, this, &CRaceSummaryDialog::triggerCSVStorage);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

QSize CRaceSummaryDialog::sizeHint() const
{
    return mainLayout->sizeHint();
}

int CRaceSummaryDialog::showRace(CRace *shown)
{
    // With nothing to show, such as a null race, the dialog does not open and 0 is returned;
    // otherwise exec's result.
    return fillFromRace(shown) > 0 ? exec() : 0;
}

bool CRaceSummaryDialog::wasDriven(const CRaceMember &member)
{
    // A lane counts as driven when it has a participant, or recorded laps without one.
    return !member.isEmptyLane() || member.getNumberOfStoredLaps() > 0;
}

int CRaceSummaryDialog::fillFromRace(CRace *shown)
{
    if (!shown)
        return 0;
    race = shown;
    const int sectors = race->getRaceSettings().getRaceway().getNumberOfSectors();
    // Members beyond the panel count get no panel.
    const int members = qMin(race->getNumberOfRaceMembers(), int(MaxPanels));
    // Where no lane tells a participant or a lap, nothing tells the lanes apart: all show.
    bool anyDriven = false;
    for (int member = 0; member < members; ++member)
        anyDriven = anyDriven || wasDriven(race->getRaceMember(member));
    int panelsShown = 0;
    for (int panel = 0; panel < MaxPanels; ++panel) {
        CTrackSummary *summary = trackSummaries.at(panel);
        // For example, with four members where lanes 1 and 3 are empty and have no laps, panels 0
        // and 2 show; if none of the four had a participant or a lap, all four would show.
        const bool shownPanel
            = panel < members && (!anyDriven || wasDriven(race->getRaceMember(panel)));
        if (shownPanel) {
            summary->setNumberOfSectors(sectors);
            const CRaceMember member = race->getRaceMember(panel);
            // Shown lane numbers start at 1; the member is asked for its lane at this panel's
            // index.
            summary->setLaneNumber(member.getLaneAt(panel) + 1);
            summary->setRaceMember(member);
            ++panelsShown;
        }
        summary->setVisible(shownPanel);
    }
    fitToScreen();
    return panelsShown;
}

void CRaceSummaryDialog::fitToScreen()
{
    // Polishing first applies the style, so the size hints and scroll bar extent read below are
    // the final ones.
    ensurePolished();
    ScreenRoom::measureAfresh(this);
    const QSize room = ScreenRoom::forContents(this, ScreenRoom::screenArea(this, screenArea));
    const QMargins margins = mainLayout->contentsMargins();
    const QSize aroundPanels(margins.left() + margins.right(),
        margins.top() + margins.bottom() + mainLayout->spacing() + buttonsRow->sizeHint().height());
    const QSize panelsRoom = room - aroundPanels;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, panelsArea);

    // Each panel as wide as the widest, as many in a row as the room takes beside a scroll bar,
    // their names cut where they are long.
    QList<CTrackSummary *> shown;
    int panelWidth = 0;
    for (CTrackSummary *summary : qAsConst(trackSummaries)) {
        // Every panel leaves the grid, so the visible ones are added back in order without gaps
        // where hidden panels stood.
        panelsGrid->removeWidget(summary);
        if (!summary->isHidden()) {
            shown << summary;
            panelWidth = qMax(panelWidth, summary->minimumSizeHint().width());
        }
    }
    const int spacing = qMax(0, panelsGrid->horizontalSpacing());
    // For example, with room 900 wide, a scroll bar of 16, spacing 6 and panels 200 wide: (900 -
    // 16 + 6) / 206 gives 4 columns. The result is held between 1 and PanelsPerRow, and the qMax
    // guards against a zero divisor.
    const int columns = qBound(1,
        (panelsRoom.width() - scrollBar + spacing) / qMax(1, panelWidth + spacing), PanelsPerRow);
    for (int index = 0; index < shown.size(); ++index)
        panelsGrid->addWidget(shown.at(index), index / columns, index % columns);

    // The panels keep their height and the rows scroll, rather than every lap table shrinking
    // to a line or two. The dialog opens as wide as the panels' whole names ask, up to the
    // screen; narrower, the names are cut before the panels scroll sideways.
    panelsGrid->invalidate();
    QSize panels = panelsGrid->sizeHint();
    const int leastWidth = panelsGrid->minimumSize().width();
    // The panels may narrow to the grid's least width, where names are cut, but never below their
    // full height, so the rows scroll instead of the tables shrinking.
    panelsArea->widget()->setMinimumSize(leastWidth, panels.height());
    // Room for a vertical scroll bar is reserved only when the rows are taller than the room.
    const int besideScrollBar = panels.height() > panelsRoom.height() ? scrollBar : 0;
    panels.rwidth() += besideScrollBar;
    // When even cut names do not fit across, a horizontal scroll bar will appear, so its height is
    // added too.
    if (leastWidth + besideScrollBar > panelsRoom.width())
        panels.rheight() += scrollBar;
    panelsArea->setMinimumSize(panels.boundedTo(panelsRoom));
    mainLayout->activate();
    ScreenRoom::fitNow(this, screenArea);
    // Once the dialog has its size, the minimum width drops to what cut names need, so the user
    // can still make the window narrower.
    panelsArea->setMinimumWidth(qMin(panelsArea->minimumWidth(), leastWidth + besideScrollBar));
}

void CRaceSummaryDialog::triggerCSVStorage()
{
    // Before any race has been shown the button does nothing.
    if (!race)
        return;
    const QString fileName = CUiPrompts::askSaveFileName(this, tr("Rennen speichern ..."),
        CRaceToCsvWriter::defaultFileName(*race), tr("CSV-Datei (*.csv)"));
    if (!fileName.isEmpty())
        saveResultsToCsv(fileName);
}

void CRaceSummaryDialog::saveResultsToCsv(const QString &fileName)
{
    // Without program settings, the file is written with default-constructed settings.
    const CProgramSettings defaults;
    CRaceFiles::saveRaceToCsv(fileName, race, programSettings ? *programSettings : defaults, this);
}
