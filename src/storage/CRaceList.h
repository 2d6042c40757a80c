#pragma once

#include "CRace.h"

#include <QModelIndex>
#include <QObject>
#include <QString>

class CCarList;
class CDatabase;
class CPreparedStatement;
class CDriverList;
class CRacewayList;
class QSqlQueryModel;
class QSqlRecord;
class QSqlRelationalTableModel;

// Finished races in the database: one row of "races" per race, one row of "raceParticipants" per
// member and one row of "laps" per counted lap. Rows handed in count the races by start date,
// the order of the race list model.
class CRaceList : public QObject
{
    Q_OBJECT

public:
    // The parent is not taken: the owners delete their list themselves.
    explicit CRaceList(QObject *parent = nullptr);
    ~CRaceList() override;

    // The race with its members and their counted laps (penalty laps are not stored), all or
    // nothing; the new race id, or 0 when nothing was stored.
    int storeRace(const CRace *race);

    // A row or id that is not stored gives a race with id 0, no name and no members.
    CRace loadRace(int row);
    CRace loadRace(const QModelIndex &index);
    CRace loadRaceById(int id);

    // The race with its participants and their laps, all or nothing. A text that is not a
    // number deletes nothing.
    void deleteRace(const QString &id);
    void deleteRace(int id);
    void deleteRace(const QModelIndex &index);
    // Only the races: their participants and laps stay in their tables.
    void deleteAllRaces();
    int count();

    // The models stay owned by the list; each call runs its query anew.
    QSqlQueryModel *setupRaceListModel();
    // Participants whose driver, car or lane is no longer stored are not listed.
    QSqlRelationalTableModel *setupParticipantsModel(int raceId);
    // Lap and sector times in milliseconds.
    QSqlQueryModel *setupLapsModel(int participantId);

private:
    CRace readRace(const QSqlRecord &race);
    // The laps statement is run anew for each participant.
    CRaceMember readParticipant(
        const QSqlRecord &participant, CRaceway &raceway, CPreparedStatement &laps);

    CDatabase *database;
    CDriverList *driverList;
    CCarList *carList;
    CRacewayList *racewayList;
    QSqlQueryModel *raceListModel;
    QSqlQueryModel *lapsModel;
    QSqlRelationalTableModel *participantsModel;
    // Columns of the participants model that show the names of related rows.
    int trackColumn;
    int driverColumn;
    int carColumn;
};
