/*
 * Stores championships in the "championships" table and reads them back with all their
 * tournaments. Each row keeps the name and, as compact JSON, only the tournaments that have no row
 * in the tournament table. getChampionship rebuilds the full list: it adds the tournaments the
 * tournament table links to the championship's id, then sorts everything by start time. Add,
 * update and delete run their statements inside runInTransaction, and a false from the lambda
 * makes the whole call fail. Positions count rows in ascending id order, while the list model
 * sorts by name, so callers moving between the two must go through the id column.
 */
#include "CChampionshipList.h"

#include "CDatabase.h"
#include "CTournamentList.h"
#include "SqlStatements.h"
#include "TournamentRows.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <algorithm>

namespace {

const QString championshipsTable = QStringLiteral("championships");

} // namespace

// The tournament list is used both to tell stored tournaments from imported ones and to load the
// stored ones by id.
CChampionshipList::CChampionshipList(QObject *parent)
    : QObject(parent)
    , database(CDatabase::getInstance())
    , listModel(std::make_unique<QSqlQueryModel>())
    , tournamentList(std::make_unique<CTournamentList>())
{ }

CChampionshipList::~CChampionshipList()
{
    // Members are otherwise destroyed after this body, that is after the database instance is
    // released; resetting them here makes both go first.
    tournamentList.reset();
    listModel.reset();
    CDatabase::releaseInstance();
}

QJsonObject CChampionshipList::tournamentListToJson(const CChampionship &championship)
{
    QJsonArray list;
    // A tournament the tournament list finds by id is skipped: it has its own row and is read from
    // the tournament table instead of this JSON.
    for (const CTournament &tournament : championship.getTournaments()) {
        if (!tournamentList->tournamentExists(tournament.getId()))
            list.append(tournament.toJson());
    }
    return { { QStringLiteral("tournamentList"), list } };
}

QSqlRecord CChampionshipList::recordOf(const CChampionship &championship)
{
    // The record holds only the two written columns; the id is left to the database on insert and
    // used as the WHERE key on update.
    QSqlRecord record;
    appendField(record, QStringLiteral("name"), championship.getName());
    appendField(record, QStringLiteral("tournamentData"),
        QJsonDocument(tournamentListToJson(championship)).toJson(QJsonDocument::Compact));
    return record;
}

int CChampionshipList::addChampionship(const CChampionship &championship)
{
    const char *caller = "CChampionshipList::addChampionship";
    int id = 0;
    const bool stored = runInTransaction(
        [&]() {
            // insertRecord's result 0 means no row; returning false then makes runInTransaction
            // report failure, and the caller gets -1 even though id was assigned.
            return (id = insertRecord(championshipsTable, recordOf(championship), caller)) != 0;
        },
        caller);
    return stored ? id : -1;
}

bool CChampionshipList::update(const CChampionship &championship)
{
    const char *caller = "CChampionshipList::update";
    const int id = championship.getId();
    int rows = 0;
    const bool stored = runInTransaction(
        [&]() {
            // The count decides: 0 means the id has no row, more than 1 that it is not unique; in
            // both cases nothing is written and false comes back.
            rows = queryValue(
                QStringLiteral("SELECT COUNT(*) FROM championships WHERE id = ?"), { id }, caller)
                       .toInt();
            if (rows != 1)
                return false;
            return updateRecord(championshipsTable, recordOf(championship),
                QStringLiteral("id = ?"), { id }, caller);
        },
        caller);
    // rows keeps the count read in the lambda, so the message reports 0 for a missing id as well
    // as any duplicate count.
    if (rows != 1)
        qDebug() << "CChampionshipList::update() id not unique, found" << rows;
    return stored;
}

bool CChampionshipList::deleteChampionship(int id)
{
    const char *caller = "CChampionshipList::deleteChampionship";
    return runInTransaction(
        [&]() {
            // The && stops at the first failure, so the championship row is only deleted after its
            // stored tournaments are; a false from either step fails the whole transaction.
            return deleteTournamentsWhere(permanentOfChampionship, { id }, caller)
                && executeStatement(
                    QStringLiteral("DELETE FROM championships WHERE id = ?"), { id }, caller);
        },
        caller);
}

bool CChampionshipList::removeAt(int position)
{
    // SQLite would take a negative offset for the first row.
    if (position < 0)
        return false;
    QSqlQuery query;
    // The subquery picks the id at that place in id order. With ids 4, 7 and 9, position 1 deletes
    // id 7, while position 3 matches nothing: numRowsAffected is 0 and the call returns false
    // although the statement ran.
    return executeStatement(query,
               QStringLiteral("DELETE FROM championships WHERE id = (SELECT id FROM championships "
                              "ORDER BY id ASC LIMIT 1 OFFSET ?)"),
               { position }, "CChampionshipList::removeAt")
        && query.numRowsAffected() == 1;
}

int CChampionshipList::count()
{
    return queryValue(
        QStringLiteral("SELECT COUNT(*) FROM championships"), {}, "CChampionshipList::count")
        .toInt();
}

int CChampionshipList::getPositionOfId(int id)
{
    return positionOfRow(
        championshipsTable, QStringLiteral("id"), id, "CChampionshipList::getPositionOfId");
}

int CChampionshipList::getPositionOfChampionship(const CChampionship &championship)
{
    return getPositionOfId(championship.getId());
}

int CChampionshipList::getPositionOfName(const QString &name)
{
    return positionOfRow(
        championshipsTable, QStringLiteral("name"), name, "CChampionshipList::getPositionOfName");
}

std::optional<QString> CChampionshipList::nameOfId(int id)
{
    const QSqlRecord record
        = queryRecord(QStringLiteral("SELECT name FROM championships WHERE id = ?"), { id },
            "CChampionshipList::nameOfId");
    // An empty record stands for no matching row.
    if (record.isEmpty())
        return std::nullopt;
    return record.value(0).toString();
}

QSqlQueryModel *CChampionshipList::setupListModel()
{
    // Rows are sorted by name, with id breaking ties, so a row of this model is not a position:
    // the id in column 0 is what connects a row to getChampionshipById.
    loadQueryModel(*listModel,
        QStringLiteral("SELECT id, name FROM championships ORDER BY name ASC, id ASC"),
        { tr("Id"), tr("Name") }, "CChampionshipList::setupListModel");
    return listModel.get();
}

CChampionship CChampionshipList::getChampionship(int position)
{
    const char *caller = "CChampionshipList::getChampionship";
    CChampionship championship;
    // A negative position skips the query and falls through to the empty-record branch, which is
    // how getChampionshipById turns an unknown id (position -1) into a default championship.
    const QSqlRecord record = position < 0
        ? QSqlRecord()
        : queryRecord(QStringLiteral("SELECT id, name, tournamentData FROM championships "
                                     "ORDER BY id ASC LIMIT 1 OFFSET ?"),
            { position }, caller);
    if (record.isEmpty()) {
        qDebug() << "The championship Record was not found in the database. Requested position was"
                 << position;
        return championship;
    }
    championship.setId(record.value(QStringLiteral("id")).toInt());
    championship.setName(record.value(QStringLiteral("name")).toString());
    // Imported tournaments first, then those run in this program, as they are stored.
    QVector<CTournament> tournaments = CChampionship::fromJson(
        QJsonDocument::fromJson(record.value(QStringLiteral("tournamentData")).toByteArray())
            .object())
                                           .getTournaments();
    QList<int> runHere;
    QSqlQuery query;
    // The WHERE clause is the permanentOfChampionship fragment bound to the championship's id; if
    // the query fails, no stored tournaments are added and the imported ones are still returned.
    if (executeStatement(query,
            QStringLiteral("SELECT id FROM tournaments WHERE %1 ORDER BY id ASC")
                .arg(permanentOfChampionship),
            { championship.getId() }, caller)) {
        while (query.next())
            runHere << query.value(0).toInt();
    }
    for (int id : runHere) {
        // A refused row loads as a tournament without a row: it has no place among them.
        const CTournament loaded = tournamentList->loadTournamentById(id);
        if (loaded.getId() != CTournament::NotStoredId)
            tournaments.append(loaded);
    }
    // The sort is stable, so tournaments with equal start times keep their order: imported ones
    // before stored ones, and stored ones by id. An imported and a stored tournament both starting
    // at 10:00 stay with the imported one first.
    std::stable_sort(
        tournaments.begin(), tournaments.end(), [](const CTournament &a, const CTournament &b) {
            return a.getStartDateAndTime() < b.getStartDateAndTime();
        });
    championship.setTournaments(tournaments);
    return championship;
}

CChampionship CChampionshipList::getChampionshipById(int id)
{
    return getChampionship(getPositionOfId(id));
}
