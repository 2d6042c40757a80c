#pragma once

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

// Statements whose values are always bound, never pasted into the text, and whose failure is
// logged under the name of the operation that ran them ("CCarList::addCar").

// Adds a column and its value to a record of values to store.
void appendField(QSqlRecord &record, const QString &column, const QVariant &value);

bool executeStatement(
    QSqlQuery &query, const QString &statement, const QVariantList &values, const char *caller);
// For statements whose rows nobody reads.
bool executeStatement(const QString &statement, const QVariantList &values, const char *caller);
// The first column of the first row; an invalid value when there is none.
QVariant queryValue(const QString &statement, const QVariantList &values, const char *caller);
// The first row; a record without fields when there is none.
QSqlRecord queryRecord(const QString &statement, const QVariantList &values, const char *caller);
// Ids as values to bind.
QVariantList valuesOfIds(const QList<int> &ids);
// The rows of a statement whose "%1" stands for a list of placeholders, given to `row` one by
// one: it runs once per batch of the values, as SQLite takes only so many values per
// statement. False when a run failed, which is logged.
bool forEachRowOfValues(const QString &statement, const QVariantList &values, const char *caller,
    const std::function<void(const QSqlRecord &)> &row);
// Inserts the record's fields as columns of a new row; its id, or 0 when nothing was stored.
qint32 insertRecord(const QString &table, const QSqlRecord &values, const char *caller);
// Writes the record's fields into the rows that meet the condition ("id = ?" with its values);
// false when the statement failed.
bool updateRecord(const QString &table, const QSqlRecord &values, const QString &condition,
    const QVariantList &conditionValues, const char *caller);
// A statement prepared once and run again and again, row after row, with fresh values bound in
// the order of its placeholders: compiling it anew for every row would cost more than the row.
// Its rows are read once, front to back. A failure to prepare or run it is logged.
class CPreparedStatement
{
public:
    CPreparedStatement(const QString &statement, const char *caller);

    bool isPrepared() const { return prepared; }
    bool run(std::initializer_list<QVariant> values);
    // The id of the row the last run inserted.
    qint32 lastInsertId() const { return query.lastInsertId().toInt(); }
    bool next() { return query.next(); }
    QVariant value(int column) const { return query.value(column); }

private:
    QSqlQuery query;
    QString statement;
    const char *caller;
    bool prepared;
};

// Keeps what the statements wrote only when all of them succeeded.
bool runInTransaction(const std::function<bool()> &statements, const char *caller);
// Loads a query without values into a list model, with every row fetched so that callers may
// count and read all of them, and its column captions for the views.
void loadQueryModel(QSqlQueryModel &model, const QString &statement, const QStringList &headers,
    const char *caller);
// The same for a query with values.
void loadQueryModel(QSqlQueryModel &model, const QString &statement, const QVariantList &values,
    const QStringList &headers, const char *caller);
// Selects the table model afresh and fetches every row: SQLite hands rows out in batches, so
// without this rows beyond the first batch would read as missing.
bool selectAllRows(QSqlTableModel &model, const char *caller);
