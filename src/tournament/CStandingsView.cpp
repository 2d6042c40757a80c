#include "CStandingsView.h"

#include "ElidedNames.h"
#include "ResultTables.h"

#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {

using Row = CParticipantSummaryWidget;

constexpr std::array<Row::Column, 2> NameColumns { Row::Driver, Row::Car };
// Where the names have given way as far as they go, these columns are left out in turn.
constexpr std::array<Row::Column, 5> LeastNeededFirst { Row::Average, Row::DrivingTime,
    Row::BestLap, Row::Car, Row::Laps };

} // namespace

CStandingsView::CStandingsView(QWidget *parent) : CRowsScrollArea(parent)
{
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
        &CStandingsView::cutNamesApartInSight);
}

QSize CStandingsView::sizeHint() const
{
    // What the rows ask for with every column as wide as it wants, not as fitted at present.
    const int around = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    return QSize(std::min(rowWidth(wanted) + around, screen()->availableGeometry().width()),
        CRowsScrollArea::sizeHint().height());
}

void CStandingsView::showStandings(
    const std::vector<CParticipantSummary> &standings, bool resultIsTime)
{
    clearRows();
    this->resultIsTime = resultIsTime;
    appendRow(
        new CParticipantSummaryTitleWidget(resultIsTime, rowContainer()), ResultTitleRowStyle);
    for (const CParticipantSummary &row : standings)
        appendRow(new CParticipantSummaryWidget(row, resultIsTime, rowContainer()), ResultRowStyle);
    measureColumns();
    fittedRoom = -1;
    applied = {};
    namesCutApart = {};
    fitColumns();
    cutNamesApartInSight();
    updateGeometry();
}

void CStandingsView::resizeEvent(QResizeEvent *event)
{
    CRowsScrollArea::resizeEvent(event);
    fitColumns();
    cutNamesApartInSight();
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
    // Added to a view on the screen, a row would show only once the program waits for the user
    // again: until then its height would count for nothing in the height the view asks for.
    row->show();
}

void CStandingsView::measureColumns()
{
    for (int column = 0; column < Row::ColumnCount; ++column) {
        int widest = 0;
        for (const Row *row : qAsConst(rows))
            widest = std::max(widest, row->preferredWidth(Column(column)));
        wanted.at(std::size_t(column)) = widest;
    }
    // A count is not shown as a result: the laps say it.
    if (!resultIsTime)
        wanted.at(Row::Result) = 0;
    least = wanted;
    for (const Column name : NameColumns)
        least.at(name) = std::min(wanted.at(name), rows.first()->preferredWidth(name));
}

int CStandingsView::rowWidth(const Widths &widths) const
{
    if (rows.isEmpty())
        return 0;
    const int shown
        = int(std::count_if(widths.cbegin(), widths.cend(), [](int width) { return width > 0; }));
    return rows.first()->marginsWidth() + std::accumulate(widths.cbegin(), widths.cend(), 0)
        + std::max(0, shown - 1) * rows.first()->spacing();
}

void CStandingsView::shareNameRoom(Widths &fitted, int room) const
{
    std::vector<Column> names;
    std::vector<int> leastOfNames;
    std::vector<int> wantedOfNames;
    Widths atLeast = fitted;
    for (const Column name : NameColumns) {
        if (fitted.at(name) > 0) {
            names.push_back(name);
            leastOfNames.push_back(least.at(name));
            wantedOfNames.push_back(wanted.at(name));
            atLeast.at(name) = least.at(name);
        }
    }
    const int left
        = room - rowWidth(atLeast) + std::accumulate(leastOfNames.cbegin(), leastOfNames.cend(), 0);
    const std::vector<int> shared = ElidedNames::shareRoom(leastOfNames, wantedOfNames, left);
    for (std::size_t name = 0; name < names.size(); ++name)
        fitted.at(names[name]) = shared[name];
}

void CStandingsView::fitColumns()
{
    if (rows.isEmpty())
        return;
    // A window dragged wider or narrower resizes the view at every step, and the rows lay
    // themselves out again at every width they get: they are fitted once per width.
    const int room = viewport()->width();
    if (room == fittedRoom)
        return;
    fittedRoom = room;
    Widths fitted = wanted;
    for (auto leastNeeded = LeastNeededFirst.cbegin();; ++leastNeeded) {
        shareNameRoom(fitted, room);
        if (rowWidth(fitted) <= room || leastNeeded == LeastNeededFirst.cend())
            break;
        fitted.at(*leastNeeded) = 0;
    }
    // Many widths fit the rows alike, such as any that holds them whole.
    if (fitted == applied)
        return;
    applied = fitted;
    for (Row *row : qAsConst(rows)) {
        for (int column = 0; column < Row::ColumnCount; ++column) {
            const int width = fitted.at(std::size_t(column));
            row->setColumnShown(Column(column), width > 0);
            // The points take what is left of the row.
            if (width > 0 && column != Row::Points)
                row->setColumnWidth(Column(column), width);
        }
    }
    // Where even the least is wider than the view, the rows scroll sideways.
    rowContainer()->setMinimumWidth(rowWidth(fitted));
}

// Names are told apart where they are read: a window dragged wider or narrower fits its rows at
// every step, and cutting every name of long standings each time, as a clash would need, costs
// more than all else the step does. Rows not laid out yet all stand at the top and count as in
// sight, so none is missed.
void CStandingsView::cutNamesApartInSight()
{
    const QRect sight(rowContainer()->mapFrom(viewport(), QPoint(0, 0)), viewport()->size());
    QList<const Row *> inSight;
    for (const Row *row : qAsConst(rows)) {
        if (row->geometry().intersects(sight))
            inSight << row;
    }
    if (inSight == namesCutApart.rows && applied == namesCutApart.widths)
        return;
    namesCutApart = { inSight, applied };
    for (const Column name : NameColumns) {
        if (applied.at(name) > 0)
            cutNamesApart(inSight, name, applied.at(name));
    }
}

void CStandingsView::cutNamesApart(
    const QList<const Row *> &inSight, Column column, int width) const
{
    QList<CNameLabel *> labels;
    QStringList names;
    for (const Row *row : inSight) {
        labels << row->nameLabel(column);
        names << labels.last()->text();
    }
    const std::vector<Qt::TextElideMode> ways
        = ElidedNames::cutApart(names, [&labels, width](int index, Qt::TextElideMode way) {
              return labels.at(index)->shownTextAt(width, way);
          });
    for (int index = 0; index < labels.size(); ++index)
        labels.at(index)->setElideMode(ways.at(std::size_t(index)));
}
