/*
 * Ranks the drivers of a series of tournaments: calculateStandings ranks each tournament on a
 * copy, merges its rows into one championship row per driver name, then sorts and numbers them.
 * The tournament setters and removeTournament mark the standings stale, and getStandingsCount then
 * counts names from the tournaments instead of the rows; the row getters and findStandingsRow read
 * whatever the last calculation left. The JSON form holds id, name and tournaments only, so
 * standings must be calculated again after reading.
 */
#include "CChampionship.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

CTournament CChampionship::getTournament(int index) const
{
    return isTournamentIndex(index) ? tournaments.at(index) : CTournament();
}

void CChampionship::setTournaments(const QVector<CTournament> &list)
{
    tournaments = list;
    standingsValid = false;
}

void CChampionship::setTournament(int index, const CTournament &tournament)
{
    if (isTournamentIndex(index))
        tournaments[index] = tournament;
    // Stale is set even for an index outside the list, where nothing changed.
    standingsValid = false;
}

void CChampionship::addTournament(const CTournament &tournament)
{
    tournaments.append(tournament);
    standingsValid = false;
}

void CChampionship::removeTournament(int index)
{
    if (isTournamentIndex(index))
        tournaments.remove(index);
    standingsValid = false;
}

void CChampionship::calculateStandings()
{
    standings.clear();
    // The row of each participant's name: a search through all rows for every tournament row
    // grows with the square of the participants.
    QHash<QString, int> rowOfName;
    for (const CTournament &tournament : qAsConst(tournaments)) {
        // Ranked on a copy, so the stored tournaments are only read.
        CTournament ranked(tournament);
        ranked.calculateStandings();
        for (int index = 0; index < ranked.getDriverCount(); ++index) {
            const CParticipantSummary row = ranked.getStandingsRow(index);
            const QString name = row.getDriver().getName();
            const auto found = rowOfName.constFind(name);
            if (found != rowOfName.constEnd()) {
                accumulateResult(found.value(), row);
            } else {
                // A first row keeps the tournament's own figures, but its result becomes its
                // points, as accumulateResult keeps it for later rows; e.g. 10 points here and 6
                // in a later tournament end as points and result 16.
                rowOfName.insert(name, int(standings.size()));
                standings.push_back(row);
                standings.back().setResult(row.getPoints());
            }
        }
    }
    // Stable, so rows that compareSummaryDescending holds equal keep the order in which their
    // names first appeared; positions then run 1, 2, 3 with no shared places.
    std::stable_sort(standings.begin(), standings.end(), compareSummaryDescending);
    for (size_t place = 0; place < standings.size(); ++place)
        standings[place].setPosition(int(place) + 1);
    standingsValid = true;
}

int CChampionship::getStandingsCount() const
{
    if (standingsValid)
        return int(standings.size());
    // Counts the distinct names a calculation would merge, without ranking any tournament.
    QSet<QString> names;
    for (const CTournament &tournament : tournaments) {
        for (int index = 0; index < tournament.getDriverCount(); ++index)
            names.insert(tournament.getDriver(index).getName());
    }
    return names.size();
}

CParticipantSummary CChampionship::getStandingsRow(int index) const
{
    return index >= 0 && index < int(standings.size()) ? standings[size_t(index)]
                                                       : CParticipantSummary();
}

int CChampionship::findStandingsRow(const CDriver &driver) const
{
    const QString wanted = driver.getName();
    // After a calculation each name has one row, so the last match is the only one.
    for (int index = int(standings.size()) - 1; index >= 0; --index) {
        if (standings[size_t(index)].getDriver().getName() == wanted)
            return index;
    }
    return -1;
}

void CChampionship::accumulateResult(int rowIndex, const CParticipantSummary &tournamentRow)
{
    // The index is not checked here; addResultToRow is the checked entry. Neither marks the
    // standings stale or sorts them again.
    CParticipantSummary &row = standings[size_t(rowIndex)];
    row.setPoints(row.getPoints() + tournamentRow.getPoints());
    row.setResult(row.getPoints());
    row.setLaps(row.getLaps() + tournamentRow.getLaps());
    row.setDrivingTime(row.getDrivingTime() + tournamentRow.getDrivingTime());
    row.setAverageTimeSum(row.getAverageTimeSum() + tournamentRow.getAverageTimeSum());
    row.setRaceCount(row.getRaceCount() + tournamentRow.getRaceCount());
    row.setLappedRaceCount(row.getLappedRaceCount() + tournamentRow.getLappedRaceCount());
    row.setResultSum(row.getResultSum() + tournamentRow.getResultSum());
    // The best lap is merged by takeBestLapTime rather than summed like the other figures.
    row.takeBestLapTime(tournamentRow.getBestLapTime());
}

void CChampionship::addResultToRow(int rowIndex, const CParticipantSummary &tournamentRow)
{
    if (rowIndex >= 0 && rowIndex < int(standings.size()))
        accumulateResult(rowIndex, tournamentRow);
}

QJsonObject CChampionship::toJson() const
{
    QJsonArray list;
    for (const CTournament &tournament : tournaments)
        list.append(tournament.toJson());
    return { { QStringLiteral("id"), id }, { QStringLiteral("name"), name },
        { QStringLiteral("tournamentList"), list } };
}

CChampionship CChampionship::fromJson(const QJsonObject &object)
{
    CChampionship championship;
    // A missing or non-number id reads as 0, not NotStoredId.
    championship.id = object.value(QLatin1String("id")).toInt(0);
    championship.name = object.value(QLatin1String("name")).toString();
    // A missing list reads as an empty array, leaving no tournaments.
    for (const QJsonValue &tournament : object.value(QLatin1String("tournamentList")).toArray())
        championship.tournaments.append(CTournament::fromJson(tournament.toObject()));
    return championship;
}
