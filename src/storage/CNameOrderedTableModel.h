#pragma once

#include <QSqlTableModel>

// A table model sorted by name. Views show the list queries, while the table classes take the rows
// those views report as rows of this model; records of equal names must therefore come in one
// order everywhere, which the id settles.
class CNameOrderedTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    // The order of every list query on a table with a name: "ORDER BY " + nameOrder().
    static QString nameOrder();

    // On the default connection, changes reach the database only through submitAll.
    explicit CNameOrderedTableModel(const QString &table);

protected:
    QString orderByClause() const override;
};
