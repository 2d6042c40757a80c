#include "ResultTables.h"

#include "ElidedNames.h"

#include <QEvent>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>

#include <algorithm>
#include <numeric>

void setUpResultTable(QTableView *table)
{
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignTop);
    table->verticalHeader()->hide();
    table->setWordWrap(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setCornerButtonEnabled(false);
    table->setShowGrid(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A tournament's row lists all its drivers and may stand taller than the table: scrolled
    // by whole rows, its lower part could never be brought into view.
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setStyleSheet(
        QStringLiteral("QTableView { selection-background-color: #444; selection-color: white; }"
                       " QTableView QLineEdit { background-color: #333; }"));
}

CResultTable::CResultTable(QWidget *parent) : QTableView(parent)
{
    setUpResultTable(this);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!rowsMeasuredAt.empty() && wrappingWidths() != rowsMeasuredAt)
            measureRows();
    });
}

QSize CResultTable::sizeHint() const
{
    if (whole.empty())
        return QTableView::sizeHint();
    const QRect screenRoom = screen()->availableGeometry();
    const int frame = 2 * frameWidth();
    const int width = frame + verticalScrollBar()->sizeHint().width()
        + std::accumulate(whole.cbegin(), whole.cend(), 0);
    return QSize(
        std::min(width, screenRoom.width()), std::min(maximumHeight(), screenRoom.height() / 2));
}

void CResultTable::showNamesInColumn(int column)
{
    ElidedNames::showInColumn(this, column);
    nameColumns.push_back(column);
}

void CResultTable::fitToContents()
{
    const int columns = model()->columnCount(rootIndex());
    bounded.assign(std::size_t(columns), 0);
    whole.assign(std::size_t(columns), 0);
    for (int column = 0; column < columns; ++column) {
        const std::size_t at = std::size_t(column);
        // As resizeColumnToContents measures.
        bounded[at]
            = std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
        whole[at] = isNameColumn(column) ? std::max(bounded[at], wholeWidth(column)) : bounded[at];
    }
    // The last column, stretched over what the others leave, keeps at least the header's
    // default width.
    if (columns > 0) {
        const std::size_t last = std::size_t(columns) - 1;
        bounded[last] = whole[last]
            = std::max(bounded[last], horizontalHeader()->defaultSectionSize());
    }
    rowsMeasuredAt.clear();
    shareNameRoom();
    measureRows();
    setMaximumHeight(2 * frameWidth() + horizontalHeader()->sizeHint().height()
        + horizontalScrollBar()->sizeHint().height() + verticalHeader()->length());
    updateGeometry();
}

bool CResultTable::viewportEvent(QEvent *event)
{
    // The viewport also narrows when the vertical scroll bar shows.
    if (event->type() == QEvent::Resize)
        shareNameRoom();
    return QTableView::viewportEvent(event);
}

void CResultTable::measureRows()
{
    resizeRowsToContents();
    rowsMeasuredAt = wrappingWidths();
}

std::vector<int> CResultTable::wrappingWidths() const
{
    std::vector<int> widths(bounded.size(), 0);
    for (std::size_t column = 0; column < bounded.size(); ++column) {
        if (!isNameColumn(int(column)))
            widths[column] = std::min(columnWidth(int(column)), bounded[column]);
    }
    return widths;
}

bool CResultTable::isNameColumn(int column) const
{
    return std::find(nameColumns.cbegin(), nameColumns.cend(), column) != nameColumns.cend();
}

int CResultTable::wholeWidth(int column) const
{
    // The delegate asks for no more than the bounded width: what a cell's widest line has beyond
    // that is added back.
    const QStyleOptionViewItem option = viewOptions();
    const int grid = showGrid() ? 1 : 0;
    int widest = 0;
    for (int row = 0; row < model()->rowCount(rootIndex()); ++row) {
        const QModelIndex index = model()->index(row, column, rootIndex());
        widest = std::max(widest,
            itemDelegate(index)->sizeHint(option, index).width()
                + ElidedNames::excess(index.data().toString(), option.fontMetrics) + grid);
    }
    return widest;
}

void CResultTable::shareNameRoom()
{
    const int columns = int(bounded.size());
    if (columns == 0 || columns != model()->columnCount(rootIndex()))
        return;
    std::vector<int> least;
    std::vector<int> wanted;
    int others = 0;
    for (int column = 0; column < columns; ++column) {
        const std::size_t at = std::size_t(column);
        if (isNameColumn(column)) {
            least.push_back(bounded[at]);
            wanted.push_back(whole[at]);
        } else {
            others += bounded[at];
        }
    }
    const std::vector<int> names
        = ElidedNames::shareRoom(least, wanted, viewport()->width() - others);
    // The last column takes what is left of the row.
    for (int column = 0, name = 0; column < columns - 1; ++column) {
        setColumnWidth(column,
            isNameColumn(column) ? names[std::size_t(name++)] : bounded[std::size_t(column)]);
    }
}

void appendReadOnlyRow(QStandardItemModel *model, QList<QStandardItem *> items)
{
    // Single-line cells stand beside the first of the drivers listed, not in the middle of a
    // row that may reach beyond the table's bottom.
    for (QStandardItem *item : items) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    model->appendRow(items);
}
