#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;
class QSqlQueryModel;
class QSqlTableModel;

// Statements of the table classes on the default connection. Every value reaches SQL as a bound
// parameter, so no name or text of a record can change what a statement does.
namespace StorageQueries {

// Prepares the statement, binds the values in order and runs it. A failure is logged under the
// caller's name ("CDriverList::addDriver") and yields false.
bool run(QSqlQuery &query, const char *caller, const QString &statement,
    const QVariantList &values = {});

// The two halves of run(), for a statement that runs many times with fresh values.
bool prepare(QSqlQuery &query, const char *caller, const QString &statement);
bool runPrepared(QSqlQuery &query, const char *caller, const QVariantList &values);

// The id of the row the statement inserted; 0 when it failed, so that callers count only rows
// that were stored.
int insert(const char *caller, const QString &statement, const QVariantList &values);

int countRows(const char *caller, const QString &table);

// Position (from 0) of the first row of the statement whose first column equals the value
// (texts compare case-sensitively); -1 when no row does.
int positionOf(const char *caller, const QString &statement, const QVariant &value);

// SQLite hands out 256 rows per fetch; rows beyond them would read as missing without these.
bool selectAll(QSqlTableModel &model);
void fetchAll(QSqlQueryModel &model);

// Points the model at the statement, with every row fetched so that callers may pick any row by
// its position, and captions its columns from the left.
void showQuery(QSqlQueryModel &model, const char *caller, const QString &statement,
    const QVariantList &values, const QStringList &headers);

} // namespace StorageQueries
