#pragma once

#include "CTournament.h"

#include <QByteArray>
#include <QHash>
#include <QModelIndex>
#include <QModelIndexList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class CCarList;
class CDatabase;
class CDriverList;
class CPreparedStatement;
class CRacewayList;
class QSqlQueryModel;

// Tournaments in the database: one row of "tournaments" each, one row of
// "tournamentParticipants" per participant and one row of "tournamentHeats" per heat. The rows
// marked temporary hold tournaments being run, the others finished tournaments kept for their
// championships. Of the temporary rows, the one stored last is read and rewritten in place. A
// row this list refused to load is never rewritten: the tournament shown in its place is
// another one, stored in the temporary row stored before the refused one or in a new one, and
// the refused one stays as it was, to be read once its cause is mended. A position is the
// row's place in ascending id order. Every write is whole or not at all.
class CTournamentList : public QObject
{
    Q_OBJECT

public:
    using MissingCarNotice = std::function<void()>;
    using RefusalNotice = std::function<void(const QString &text)>;

    explicit CTournamentList(QObject *parent = nullptr);
    ~CTournamentList() override;

    // Given once per load that meets cars no longer stored; a message box unless replaced.
    void setMissingCarNotice(const MissingCarNotice &notice) { missingCarNotice = notice; }
    // Given the text that tells why a stored tournament is not loaded; a message box unless
    // replaced.
    void setRefusalNotice(const RefusalNotice &notice) { refusalNotice = notice; }

    int count();
    // -1 when no row has the id or the name; of several rows with the name, the first.
    int getPositionOfId(int id);
    int getPositionOfTournament(const CTournament &tournament);
    int getPositionOfName(const QString &name);
    bool tournamentExists(int id);

    // The new row's id, whatever the tournament's own; -1 when nothing was stored.
    int addTournament(const CTournament &tournament, bool asTemporary);
    // Rewrites the row of the tournament's id; that id, or -1 when there is no such row or the
    // row could not be rewritten, and it is then left as it was.
    int update(const CTournament &tournament);
    // Rewrites the temporary row stored last of those not refused, or adds one when there is
    // none; its id, or -1 when the previous temporary row had to be kept.
    int storeAsTemporary(const CTournament &tournament);
    // The position of the row storeAsTemporary rewrites; -1 when it would add one.
    int getPositionOfTemporaryRecord();
    // A temporary row as its tournament is known by: its id, name and start as stored ("date",
    // empty before the first start).
    struct TemporaryRecord
    {
        int id;
        QString name;
        QString start;
    };
    // The temporary rows not refused besides the one storeAsTemporary rewrites, the one stored
    // last first.
    QList<TemporaryRecord> getOtherTemporaryRecords();
    // After a heat: rewrites the temporary row and that heat's row alone, in one transaction,
    // for the caller vouches that every other heat is stored as the tournament holds it. When
    // the temporary row is not the tournament's or holds another number of heats, the whole
    // tournament is stored as storeAsTemporary does. The temporary row's id, or -1 when nothing
    // was written.
    int storeHeatAsTemporary(const CTournament &tournament, int heatIndex);

    // A default tournament for a position or id without a row, and for a row with more
    // participants or heats than a tournament can have or with race settings beyond the race
    // settings dialog's bounds (CTournament::refusalOfStored), which is refused before its
    // participants and heats are read. A row whose heats cannot all be read (a read failed, or
    // another program removed one while it was read) is refused too, and so is one whose heats
    // cannot be its whole plan (CTournament::refusalOfStoredHeats). A car no longer stored
    // loads as a default car in its place.
    CTournament loadTournament(int position);
    class Reading;
    // loadTournament's reading of the position, done a part at a time by the caller.
    std::unique_ptr<Reading> startReading(int position);
    CTournament loadTournamentById(int id);
    // The row storeAsTemporary rewrites.
    CTournament loadTemporaryTournament();

    // Each removes tournaments with their participants and heats, all or nothing: false when a
    // statement failed and nothing was removed. Indexes name positions; one outside the rows
    // is logged and passed over, and when none is left remove and removeIndexes give false.
    bool remove(const QModelIndex &index);
    bool removeIndexes(const QModelIndexList &indexes);
    bool deleteTournament(int id);
    bool deleteAllTournaments();

    // Owned by the list; each call runs its query anew.
    QSqlQueryModel *setupListModel();

private:
    // Counts the participant and heat rows of the tournament id before they are read, and
    // looks at the row's race settings; the heat rows counted go to `heats`.
    QString refusalOfRow(
        int id, const QString &name, const CRaceSettings &raceSettings, int &heats);
    // The id of the row storeAsTemporary rewrites in *id; false when it could not be read.
    bool temporaryRecordId(std::optional<int> &id, const char *caller);
    // The temporary rows not refused, the one stored last first.
    bool temporaryRecords(QList<TemporaryRecord> &records, const char *caller);
    bool removeRows(const QList<int> &rows, const char *caller);

    CDatabase *database;
    std::unique_ptr<CRacewayList> racewayList;
    std::unique_ptr<CCarList> carList;
    std::unique_ptr<CDriverList> driverList;
    std::unique_ptr<QSqlQueryModel> listModel;
    MissingCarNotice missingCarNotice;
    RefusalNotice refusalNotice;
    // The rows a reading refused; ids are never given twice.
    QSet<int> refusedIds;
};

// A stored tournament read a part at a time, so that a program reading one of many heats
// answers its user between two parts: the tournament's own row, each participant, the ids of
// the heats' rows and each heat with its row are a part of their own. It reads through the list
// that started it, which must outlive it.
class CTournamentList::Reading
{
public:
    Reading(CTournamentList &list, int position);
    ~Reading();

    bool isDone() const { return part == Part::Done; }
    // Once done: whether the row was refused and a default tournament read in its place.
    bool isRefused() const { return refused; }
    // Reads the next part; nothing once done.
    void readNext();
    // The tournament read, once done; the list's notices of what the reading met come first.
    CTournament takeTournament();

private:
    enum class Part
    {
        TournamentRow,
        Participants,
        HeatIds,
        Heats,
        Done,
    };
    struct ParticipantRow
    {
        int driverId;
        int carId;
        bool carStored;
    };
    struct HeatRow
    {
        QByteArray participants;
        QByteArray drivers;
        QByteArray cars;
        QByteArray race;
    };

    void readTournamentRow();
    void readParticipantRows();
    void readParticipant();
    void readHeatIds();
    void readHeat();
    // The heats read, once every row is; refused when they cannot be the tournament's plan.
    void takeHeats();
    void refuse(int id, const QString &text);
    // `reason` goes to the log alone: the user is told that heats could not be read.
    void refuseForUnreadHeats(const char *reason);
    // `reason` goes to the log, `text` to the user.
    void refuseForMissingHeats(const char *reason, const QString &text);
    std::unique_ptr<CTournamentHeat> heatOfRow(const HeatRow &row);
    // Each id is looked up once per reading: the lanes of many heats name the same few drivers
    // and cars.
    CDriver driverOfId(int id);
    CCar carOfId(int id);

    CTournamentList &list;
    int position;
    Part part = Part::TournamentRow;
    CTournament tournament;
    QString refusal;
    bool refused = false;
    bool carMissing = false;
    QVector<ParticipantRow> participantRows;
    int participantsRead = 0;
    // The heat rows counted with the tournament's row, all of which must be read.
    int storedHeats = 0;
    // The race texts of all heats together take megabytes: each heat's row is fetched in its
    // own part.
    QVector<int> heatIds;
    int heatIdsRead = 0;
    std::unique_ptr<CPreparedStatement> heatRow;
    CTournament::Heats heats;
    QHash<int, CDriver> drivers;
    QHash<int, CCar> cars;
};
