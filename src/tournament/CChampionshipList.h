#pragma once

#include "CChampionship.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class CDatabase;
class CTournamentList;
class QSqlQueryModel;
class QSqlRecord;

// Championships in the database, table "championships". A championship's tournaments run in
// this program stay in the tournament table and name it there; the others, imported from
// files, are kept as JSON in its own row. A position is the row's place in ascending id order.
class CChampionshipList : public QObject
{
    Q_OBJECT

public:
    explicit CChampionshipList(QObject *parent = nullptr);
    ~CChampionshipList() override;

    // The new row's id; -1 when nothing was stored.
    int addChampionship(const CChampionship &championship);
    // Writes name and imported tournaments into the row of the championship's id; false when
    // there is no such row or it could not be written.
    bool update(const CChampionship &championship);
    // The row with the tournaments stored for the championship, all or nothing.
    bool deleteChampionship(int id);
    // Only the row at the position.
    bool removeAt(int position);

    int count();
    // -1 when no row has the id or the name; of several rows with the name, the first.
    int getPositionOfId(int id);
    int getPositionOfChampionship(const CChampionship &championship);
    int getPositionOfName(const QString &name);
    // The name of the championship of that id; none when no row has the id.
    std::optional<QString> nameOfId(int id);

    // {"tournamentList": [...]} with every tournament that has no row in the tournament table.
    QJsonObject tournamentListToJson(const CChampionship &championship);

    // Owned by the list; each call runs its query anew.
    QSqlQueryModel *setupListModel();

    // With its tournaments in order of their start; a default championship for a position or
    // id without a row.
    CChampionship getChampionship(int position);
    CChampionship getChampionshipById(int id);

private:
    QSqlRecord recordOf(const CChampionship &championship);

    CDatabase *database;
    std::unique_ptr<QSqlQueryModel> listModel;
    std::unique_ptr<CTournamentList> tournamentList;
};
