/*
 * Gives a table model and two static helpers one shared row order, by name and then by id, so rows
 * from the model, from name-ordered queries elsewhere and from positionInNameOrder agree.
 * orderByClause supplies that order to every select, and edits wait for submitAll.
 */
#include "CNameOrderedTableModel.h"

#include "SqlStatements.h"

#include <QSqlQuery>
#include <QSqlRecord>

CNameOrderedTableModel::CNameOrderedTableModel(const QString &table, QObject *parent)
    : QSqlTableModel(parent, QSqlDatabase::database())
{
    setTable(table);
    setEditStrategy(QSqlTableModel::OnManualSubmit);
    setSort(fieldIndex(QStringLiteral("name")), Qt::AscendingOrder);
}

QString CNameOrderedTableModel::nameOrder()
{
    return QStringLiteral("ORDER BY name ASC, id ASC");
}

int CNameOrderedTableModel::positionInNameOrder(
    const QString &table, const QString &column, const QVariant &value)
{
    QSqlQuery query;
    if (!executeStatement(query,
            QStringLiteral("SELECT %1 FROM %2 %3").arg(column, table, nameOrder()), {},
            "CNameOrderedTableModel::positionInNameOrder"))
        return -1;
    // Every row read advances position, so the result equals the model's row for that record;
    // among duplicate names, the lowest id comes first.
    for (int position = 0; query.next(); ++position) {
        if (query.value(0) == value)
            return position;
    }
    return -1;
}

bool CNameOrderedTableModel::selectAll()
{
    return selectAllRows(*this, "CNameOrderedTableModel::selectAll");
}

qint32 CNameOrderedTableModel::idOfRow(int row)
{
    selectAll();
    if (row < 0 || row >= rowCount())
        return 0;
    return record(row).value(QStringLiteral("id")).toInt();
}

QString CNameOrderedTableModel::orderByClause() const
{
    return nameOrder();
}
