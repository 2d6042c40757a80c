#include "SqlStatements.h"

#include <QDebug>
#include <QSqlError>
#include <QStringList>

namespace {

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

} // namespace

bool executeStatement(
    QSqlQuery &query, const QString &statement, const QVariantList &values, const char *caller)
{
    bool executed = query.prepare(statement);
    if (executed) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        executed = query.exec();
    }
    if (!executed)
        qWarning().noquote() << QStringLiteral("%1:").arg(QLatin1String(caller)) << statement
                             << "failed:" << query.lastError().text();
    return executed;
}

bool executeStatement(const QString &statement, const QVariantList &values, const char *caller)
{
    QSqlQuery query;
    return executeStatement(query, statement, values, caller);
}

qint32 insertRecord(const QString &table, const QSqlRecord &values, const char *caller)
{
    QStringList placeholders;
    for (int field = 0; field < values.count(); ++field)
        placeholders << QStringLiteral("?");
    QSqlQuery query;
    if (!executeStatement(query,
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, fieldNames(values).join(QStringLiteral(", ")),
                    placeholders.join(QStringLiteral(", "))),
            fieldValues(values), caller))
        return 0;
    return query.lastInsertId().toInt();
}

bool updateRecord(const QString &table, const QSqlRecord &values, qint32 id, const char *caller)
{
    QStringList assignments;
    for (const QString &name : fieldNames(values))
        assignments << name + QStringLiteral(" = ?");
    return executeStatement(QStringLiteral("UPDATE %1 SET %2 WHERE id = ?")
                                .arg(table, assignments.join(QStringLiteral(", "))),
        fieldValues(values) << id, caller);
}
