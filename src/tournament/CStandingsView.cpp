#include "CStandingsView.h"

#include "CParticipantSummaryWidget.h"
#include "ResultTables.h"

#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The columns that are lined up; each row keeps the width of its points.
using WidthGetter = int (CParticipantSummaryWidget::*)();
using WidthSetter = void (CParticipantSummaryWidget::*)(int);
const std::array<std::pair<WidthGetter, WidthSetter>, 8> AlignedColumns { {
    { &CParticipantSummaryWidget::getPositionWidth, &CParticipantSummaryWidget::setPositionWidth },
    { &CParticipantSummaryWidget::getDriverWidth, &CParticipantSummaryWidget::setDriverWidth },
    { &CParticipantSummaryWidget::getCarWidth, &CParticipantSummaryWidget::setCarWidth },
    { &CParticipantSummaryWidget::getResultWidth, &CParticipantSummaryWidget::setResultWidth },
    { &CParticipantSummaryWidget::getLapsWidth, &CParticipantSummaryWidget::setLapsWidth },
    { &CParticipantSummaryWidget::getTimeWidth, &CParticipantSummaryWidget::setTimeWidth },
    { &CParticipantSummaryWidget::getBestLapWidth, &CParticipantSummaryWidget::setBestLapWidth },
    { &CParticipantSummaryWidget::getAverageWidth, &CParticipantSummaryWidget::setAverageWidth },
} };

} // namespace

CStandingsView::CStandingsView(QWidget *parent) : CRowsScrollArea(parent) { }

void CStandingsView::showStandings(
    const std::vector<CParticipantSummary> &standings, bool resultIsTime)
{
    clearRows();
    appendRow(
        new CParticipantSummaryTitleWidget(resultIsTime, rowContainer()), ResultTitleRowStyle);
    for (const CParticipantSummary &row : standings)
        appendRow(new CParticipantSummaryWidget(row, resultIsTime, rowContainer()), ResultRowStyle);
    alignColumns();
}

void CStandingsView::clearRows()
{
    while (!rows.isEmpty())
        delete rows.takeFirst();
}

void CStandingsView::appendRow(CParticipantSummaryWidget *row, const QString &styleSheet)
{
    row->setStyleSheet(styleSheet);
    rows.append(row);
    rowsLayout()->addWidget(row);
}

void CStandingsView::alignColumns()
{
    for (const auto &[getWidth, setWidth] : AlignedColumns) {
        int widest = 0;
        for (CParticipantSummaryWidget *row : qAsConst(rows))
            widest = std::max(widest, (row->*getWidth)());
        for (CParticipantSummaryWidget *row : qAsConst(rows))
            (row->*setWidth)(widest);
    }
    CParticipantSummaryWidget *title = rows.first();
    title->adjustSize();
    fitToTitleWidth(title->frameGeometry().width());
}
