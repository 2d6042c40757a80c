#include "CNameOrderedTableModel.h"

QString CNameOrderedTableModel::nameOrder()
{
    return QStringLiteral("name ASC, id ASC");
}

CNameOrderedTableModel::CNameOrderedTableModel(const QString &table)
{
    setTable(table);
    setEditStrategy(QSqlTableModel::OnManualSubmit);
}

QString CNameOrderedTableModel::orderByClause() const
{
    return QStringLiteral("ORDER BY ") + nameOrder();
}
