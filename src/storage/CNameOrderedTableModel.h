#pragma once

#include <QSqlTableModel>
#include <QString>

// A read-only view of a table with a "name" column, in the one row order that every list of
// that table shares: by name, and among equal names by id. A row that a list view reports is
// then the row of the same record here.
class CNameOrderedTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    explicit CNameOrderedTableModel(const QString &table, QObject *parent = nullptr);

    // The ORDER BY clause for queries that must agree with this model's rows.
    static QString nameOrder();
    // The row, in that order, of the first record whose column holds the value; -1 when none.
    static int positionInNameOrder(
        const QString &table, const QString &column, const QVariant &value);

    // Selects afresh and fetches every row: SQLite hands rows out in batches, so without this
    // rows beyond the first batch would read as empty.
    bool selectAll();
    // The id of the record in that row after selecting afresh; 0 when there is no such row.
    qint32 idOfRow(int row);

protected:
    QString orderByClause() const override;
};
