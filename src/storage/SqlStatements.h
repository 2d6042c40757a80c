#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Statements whose values are always bound, never pasted into the text, and whose failure is
// logged under the name of the operation that ran them ("CCarList::addCar").

bool executeStatement(
    QSqlQuery &query, const QString &statement, const QVariantList &values, const char *caller);
// For statements whose rows nobody reads.
bool executeStatement(const QString &statement, const QVariantList &values, const char *caller);
// Inserts the record's fields as columns of a new row; its id, or 0 when nothing was stored.
qint32 insertRecord(const QString &table, const QSqlRecord &values, const char *caller);
// Writes the record's fields into the row of that id; false when the statement failed.
bool updateRecord(const QString &table, const QSqlRecord &values, qint32 id, const char *caller);
