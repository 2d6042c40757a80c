#include "ResultTables.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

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

void fitResultTable(QTableView *table)
{
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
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
