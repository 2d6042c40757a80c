/*
 * Builds SQL from a caller's condition and runs it through executeStatement, passing the caller's
 * name on; the condition's text is pasted into each statement and its values are bound.
 */
#include "TournamentRows.h"

#include "SqlStatements.h"

#include <QSqlQuery>

bool deleteTournamentsWhere(
    const QString &condition, const QVariantList &values, const char *caller)
{
    // Heats and participants go first because their subquery finds the tournaments by the
    // condition; deleting the tournaments first would leave their heats and participants behind.
    const QString ofTheTournaments
        = QStringLiteral(" WHERE tournamentId IN (SELECT id FROM tournaments WHERE %1)")
              .arg(condition);
    // The && stops at the first failing statement, and any earlier deletions are not undone here.
    return executeStatement(
               QStringLiteral("DELETE FROM tournamentHeats") + ofTheTournaments, values, caller)
        && executeStatement(
            QStringLiteral("DELETE FROM tournamentParticipants") + ofTheTournaments, values, caller)
        && executeStatement(
            QStringLiteral("DELETE FROM tournaments WHERE %1").arg(condition), values, caller);
}

int positionOfRow(
    const QString &table, const QString &column, const QVariant &value, const char *caller)
{
    QSqlQuery query;
    // Reads the whole column in id order and counts rows until one matches. With ids 3, 7 and 9,
    // and the value in id 9's row, the result is 2.
    if (!executeStatement(query,
            QStringLiteral("SELECT %1 FROM %2 ORDER BY id ASC").arg(column, table), {}, caller))
        return -1;
    for (int position = 0; query.next(); ++position) {
        if (query.value(0) == value)
            return position;
    }
    return -1;
}
