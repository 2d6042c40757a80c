/*
 * Runs SQL on the default connection with every value bound and every failure logged once, under
 * the caller's name, through logStatementFailure. The query-based helpers (queryValue,
 * queryRecord, forEachRowOfValues, insertRecord, updateRecord) build their statement text and pass
 * it, with values, to executeStatement. CPreparedStatement instead prepares once in its
 * constructor and binds values anew on each run. runInTransaction wraps a callback between begin
 * and commit on the default connection. The model loaders run the statement, hand it to the model
 * and fetch every row before captioning the columns.
 */
#include "SqlStatements.h"

#include "DetailLog.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>

namespace {

// Walks the fields in the record's own order, as fieldValues does, so the n-th name in a statement
// lines up with the n-th bound value.
QStringList fieldNames(const QSqlRecord &record)
{
    QStringList names;
    for (int field = 0; field < record.count(); ++field)
        names << record.fieldName(field);
    return names;
}

QVariantList fieldValues(const QSqlRecord &record)
{
    QVariantList values;
    for (int field = 0; field < record.count(); ++field)
        values << record.value(field);
    return values;
}

void logStatementFailure(const char *caller, const QString &what, const QSqlError &error)
{
    qCWarning(detailLog).noquote()
        << QStringLiteral("%1:").arg(QLatin1String(caller)) << what << "failed:" << error.text();
}

void fetchAllRows(QSqlQueryModel &model)
{
    while (model.canFetchMore())
        model.fetchMore();
}

} // namespace

void appendField(QSqlRecord &record, const QString &column, const QVariant &value)
{
    QSqlField field(column, value.type());
    field.setValue(value);
    record.append(field);
}

bool executeStatement(
    QSqlQuery &query, const QString &statement, const QVariantList &values, const char *caller)
{
    // A failed prepare skips binding and exec, so each failure is logged exactly once, with the
    // statement text. Values are bound by addBindValue in list order, which must match the order
    // of the "?" placeholders.
    bool executed = query.prepare(statement);
    if (executed) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        executed = query.exec();
    }
    if (!executed)
        logStatementFailure(caller, statement, query.lastError());
    return executed;
}

bool executeStatement(const QString &statement, const QVariantList &values, const char *caller)
{
    QSqlQuery query;
    return executeStatement(query, statement, values, caller);
}

QVariant queryValue(const QString &statement, const QVariantList &values, const char *caller)
{
    QSqlQuery query;
    // A failed statement and a statement that yields no row both give an invalid QVariant, so
    // callers cannot tell them apart.
    if (!executeStatement(query, statement, values, caller) || !query.next())
        return QVariant();
    return query.value(0);
}

QSqlRecord queryRecord(const QString &statement, const QVariantList &values, const char *caller)
{
    QSqlQuery query;
    if (!executeStatement(query, statement, values, caller) || !query.next())
        return QSqlRecord();
    return query.record();
}

QVariantList valuesOfIds(const QList<int> &ids)
{
    QVariantList values;
    for (int id : ids)
        values << id;
    return values;
}

bool forEachRowOfValues(const QString &statement, const QVariantList &values, const char *caller,
    const std::function<void(const QSqlRecord &)> &row)
{
    // Below the 999 values the oldest SQLite builds take.
    constexpr int valuesPerRun = 500;
    // For 1200 ids the statement runs three times, on 500, 500 and 200 values. With no values the
    // loop never runs, and the result is true with no rows. If a later batch fails, the rows of
    // the earlier batches have already gone to `row`.
    for (int first = 0; first < values.size(); first += valuesPerRun) {
        const QVariantList batch = values.mid(first, valuesPerRun);
        QSqlQuery query;
        query.setForwardOnly(true);
        // For a batch of 3, "?, " repeated gives "?, ?, ?, " and chopping 2 gives "?, ?, ?", which
        // replaces "%1" in the statement.
        const QString placeholders = QStringLiteral("?, ").repeated(batch.size()).chopped(2);
        if (!executeStatement(query, statement.arg(placeholders), batch, caller))
            return false;
        while (query.next())
            row(query.record());
    }
    return true;
}

qint32 insertRecord(const QString &table, const QSqlRecord &values, const char *caller)
{
    QStringList placeholders;
    for (int field = 0; field < values.count(); ++field)
        placeholders << QStringLiteral("?");
    QSqlQuery query;
    // A record with fields name and number gives "INSERT INTO <table> (name, number) VALUES (?,
    // ?)". Only the table and column names go into the text; the values are bound.
    if (!executeStatement(query,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, fieldNames(values).join(QStringLiteral(", ")),
                    placeholders.join(QStringLiteral(", "))),
            fieldValues(values), caller))
        return 0;
    return query.lastInsertId().toInt();
}

CPreparedStatement::CPreparedStatement(const QString &statement, const char *caller)
    : statement(statement), caller(caller)
{
    // Set before prepare. The rows are read once, front to back.
    query.setForwardOnly(true);
    prepared = query.prepare(statement);
    if (!prepared)
        logStatementFailure(caller, statement, query.lastError());
}

bool CPreparedStatement::run(std::initializer_list<QVariant> values)
{
    if (!prepared)
        return false;
    // Binds by position from 0, so each run replaces the values bound by the run before it.
    int position = 0;
    for (const QVariant &value : values)
        query.bindValue(position++, value);
    if (query.exec())
        return true;
    logStatementFailure(caller, statement, query.lastError());
    return false;
}

bool updateRecord(const QString &table, const QSqlRecord &values, const QString &condition,
    const QVariantList &conditionValues, const char *caller)
{
    QStringList assignments;
    for (const QString &name : fieldNames(values))
        assignments << name + QStringLiteral(" = ?");
    // The SET values come first and the condition's values follow, matching the order of the
    // placeholders in "SET a = ?, b = ? WHERE id = ?".
    return executeStatement(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(table, assignments.join(QStringLiteral(", ")), condition),
        fieldValues(values) + conditionValues, caller);
}

bool runInTransaction(const std::function<bool()> &statements, const char *caller)
{
    QSqlDatabase connection = QSqlDatabase::database();
    if (!connection.transaction()) {
        logStatementFailure(caller, QStringLiteral("BEGIN TRANSACTION"), connection.lastError());
        return false;
    }
    if (!statements()) {
        connection.rollback();
        return false;
    }
    if (connection.commit())
        return true;
    logStatementFailure(caller, QStringLiteral("COMMIT"), connection.lastError());
    // A commit that fails is also rolled back, so nothing the statements wrote is kept.
    connection.rollback();
    return false;
}

void loadQueryModel(
    QSqlQueryModel &model, const QString &statement, const QStringList &headers, const char *caller)
{
    loadQueryModel(model, statement, {}, headers, caller);
}

void loadQueryModel(QSqlQueryModel &model, const QString &statement, const QVariantList &values,
    const QStringList &headers, const char *caller)
{
    // Clearing also drops the captions of the previous query.
    model.clear();
    QSqlQuery query;
    executeStatement(query, statement, values, caller);
    model.setQuery(query);
    fetchAllRows(model);
    // Caption i goes to column i. Columns beyond the list of headers keep the names the query
    // gives them.
    for (int column = 0; column < headers.size(); ++column)
        model.setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::EditRole);
}

bool selectAllRows(QSqlTableModel &model, const char *caller)
{
    if (!model.select()) {
        // The model builds its own SELECT, so only the table name is logged as the statement.
        logStatementFailure(
            caller, QStringLiteral("SELECT FROM ") + model.tableName(), model.lastError());
        return false;
    }
    fetchAllRows(model);
    return true;
}
