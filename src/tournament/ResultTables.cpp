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
    for (QStandardItem *item : items)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    model->appendRow(items);
}
