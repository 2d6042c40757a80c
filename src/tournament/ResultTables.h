#pragma once

#include <QList>
#include <QString>

class QStandardItem;
class QStandardItemModel;
class QTableView;

// The rows of the standings and of the heat plan: the title row, and the rows under it. The
// rules name the labels they style: a rule without a selector would style the tooltips the
// labels show as well, the rows' yellow on the tooltip's pale background.
inline const QString ResultTitleRowStyle = QStringLiteral(
    "QLabel { font-size: 14px; font-weight: bold; padding-right: 10px; padding-left: 10px; }");
inline const QString ResultRowStyle = QStringLiteral(
    "QLabel { color: #FFC80A; font-size: 14px; padding-right: 10px; padding-left: 10px; }");

// How the result dialogs show when a race or tournament started.
inline const QString ResultStartFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");

// The look of the read-only tables of the result dialogs: whole rows, one at a time, rows as
// tall as their lines, the last column taking the width left over.
void setUpResultTable(QTableView *table);

// Columns as wide as their widest cell and rows as tall as their lines, after a refill.
void fitResultTable(QTableView *table);

// Appends the items as one row that cannot be edited.
void appendReadOnlyRow(QStandardItemModel *model, QList<QStandardItem *> items);
