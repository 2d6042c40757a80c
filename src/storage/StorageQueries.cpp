/*
 * Statement helpers for the table classes, logged with qWarning under the caller's name. run is
 * prepare followed by runPrepared; insert, countRows, positionOf and showQuery each build a
 * QSqlQuery on the default connection and go through run. selectAll and fetchAll fetch a model's
 * rows until none are left.
 */
#include "StorageQueries.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>

namespace {

void logFailure(const char *caller, const QString &statement, const QSqlQuery &query)
{
    qWarning().noquote() << QLatin1String(caller) + QLatin1String(":") << statement
                         << "failed:" << query.lastError().text();
}

} // namespace

namespace StorageQueries {

bool run(QSqlQuery &query, const char *caller, const QString &statement, const QVariantList &values)
{
    return prepare(query, caller, statement) && runPrepared(query, caller, values);
}

bool prepare(QSqlQuery &query, const char *caller, const QString &statement)
{
    if (query.prepare(statement))
        return true;
    logFailure(caller, statement, query);
    return false;
}

bool runPrepared(QSqlQuery &query, const char *caller, const QVariantList &values)
{
    // Binds by position from 0, so running a prepared query again replaces every value from the
    // last run.
    for (int position = 0; position < values.size(); ++position)
        query.bindValue(position, values.at(position));
    if (query.exec())
        return true;
    // After prepare, lastQuery gives the statement text for the log.
    logFailure(caller, query.lastQuery(), query);
    return false;
}

int insert(const char *caller, const QString &statement, const QVariantList &values)
{
    QSqlQuery query;
    if (!run(query, caller, statement, values))
        return 0;
    return query.lastInsertId().toInt();
}

int countRows(const char *caller, const QString &table)
{
    QSqlQuery query;
    // The table name goes into the text. A failure gives 0, the same as an empty table.
    if (!run(query, caller, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !query.next())
        return 0;
    return query.value(0).toInt();
}

int positionOf(const char *caller, const QString &statement, const QVariant &value)
{
    QSqlQuery query;
    // The rows are read once, front to back.
    query.setForwardOnly(true);
    if (!run(query, caller, statement))
        return -1;
    for (int position = 0; query.next(); ++position) {
        // QVariant equality, so for example an int 3 and a text "3" may compare differently from
        // what the column shows.
        if (query.value(0) == value)
            return position;
    }
    return -1;
}

bool selectAll(QSqlTableModel &model)
{
    if (!model.select())
        return false;
    while (model.canFetchMore())
        model.fetchMore();
    return true;
}

void fetchAll(QSqlQueryModel &model)
{
    while (model.canFetchMore())
        model.fetchMore();
}

void showQuery(QSqlQueryModel &model, const char *caller, const QString &statement,
    const QVariantList &values, const QStringList &headers)
{
    QSqlQuery query;
    run(query, caller, statement, values);
    model.setQuery(query);
    fetchAll(model);
    for (int column = 0; column < headers.size(); ++column)
        model.setHeaderData(column, Qt::Horizontal, headers.at(column));
}

} // namespace StorageQueries
