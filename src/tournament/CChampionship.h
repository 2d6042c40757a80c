#pragma once

#include "CDriver.h"
#include "CParticipantSummary.h"
#include "CTournament.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

#include <vector>

// A series of tournaments whose participants are ranked by the points the tournaments gave
// them. A participant is a driver name: equal names are one participant, whatever the car.
class CChampionship
{
public:
    static constexpr int NotStoredId = -1;

    CChampionship() = default;

    int getId() const { return id; }
    void setId(int value) { id = value; }
    QString getName() const { return name; }
    void setName(const QString &value) { name = value; }

    int getTournamentCount() const { return tournaments.size(); }
    // A default tournament for an index outside the list.
    CTournament getTournament(int index) const;
    QVector<CTournament> getTournaments() const { return tournaments; }
    // Every change of the list makes the standings stale until they are calculated again.
    void setTournaments(const QVector<CTournament> &list);
    void setTournament(int index, const CTournament &tournament);
    void addTournament(const CTournament &tournament);
    void removeTournament(int index);

    void calculateStandings();
    // The rows of the last calculation, or while the standings are stale the number of
    // participants a calculation would give.
    int getStandingsCount() const;
    // A default row for an index outside the rows.
    CParticipantSummary getStandingsRow(int index) const;
    // The last row of that driver's name; -1 when there is none.
    int findStandingsRow(const CDriver &driver) const;
    // Adds one tournament row into a championship row; the index must be a row.
    void accumulateResult(int rowIndex, const CParticipantSummary &tournamentRow);
    // The same, ignoring an index outside the rows.
    void addResultToRow(int rowIndex, const CParticipantSummary &tournamentRow);

    QJsonObject toJson() const;
    // A missing "id" reads as 0; the standings are stale afterwards.
    static CChampionship fromJson(const QJsonObject &object);

private:
    bool isTournamentIndex(int index) const { return index >= 0 && index < tournaments.size(); }

    int id = NotStoredId;
    QString name;
    QVector<CTournament> tournaments;
    std::vector<CParticipantSummary> standings;
    bool standingsValid = false;
};
