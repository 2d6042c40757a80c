#include "CRaceList.h"

#include "CCarList.h"
#include "CDatabase.h"
#include "CDriverList.h"
#include "CRacewayList.h"
#include "SqlStatements.h"
#include "TimeFormats.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>

namespace {

const QString selectRaces
    = QStringLiteral("SELECT id, date, name, duration, settings, racewayId FROM races ");
// Races of the same second keep the order they were stored in.
const QString byStartDate = QStringLiteral("ORDER BY date ASC, id ASC");

// Counts, times and results are kept as unsigned 32-bit values; the column holds whichever form
// wrote it, so only its low 32 bits count.
QVariant asUnsigned(qint32 value)
{
    return QVariant(quint32(value));
}

qint32 signedColumn(const QSqlRecord &record, const char *column)
{
    return qint32(record.value(QLatin1String(column)).toLongLong());
}

quint32 unsignedColumn(const QSqlRecord &record, const char *column)
{
    return quint32(record.value(QLatin1String(column)).toLongLong());
}

// The race in that row of the start-date order; no fields for a row that does not exist.
QSqlRecord raceOfRow(const char *caller, int row)
{
    // SQLite would take a negative offset for the first row.
    if (row < 0)
        return QSqlRecord();
    return queryRecord(
        selectRaces + byStartDate + QStringLiteral(" LIMIT 1 OFFSET ?"), { row }, caller);
}

// A stored lap has its durations only. Its JSON reader is the one way to set them without
// inventing ticks, which a loaded lap must not have.
CLap lapOfDurations(const QSqlRecord &record)
{
    return CLap::fromJson({ { "dwDuration", signedColumn(record, "time") },
        { "dwDurationSector1", signedColumn(record, "sector1Time") },
        { "dwDurationSector2", signedColumn(record, "sector2Time") },
        { "dwDurationSector3", signedColumn(record, "sector3Time") } });
}

CRaceMemberResult resultOf(const QSqlRecord &participant)
{
    CRaceMemberResult result;
    result.setPosition(signedColumn(participant, "resultPosition"));
    result.setResult(signedColumn(participant, "resultValue"));
    result.setWinningCondition(signedColumn(participant, "resultWinningCondition"));
    result.setLapsDriven(signedColumn(participant, "resultLapsDriven"));
    result.setTotalTimeDriven(signedColumn(participant, "resultTotalTimeDriven"));
    result.setFastestLap(signedColumn(participant, "resultFastestLapTime"));
    result.setAverageLapTime(signedColumn(participant, "resultAverageLapTime"));
    return result;
}

QSqlRecord recordOfRace(const CRace &race)
{
    const CRaceSettings settings = race.getRaceSettings();
    QSqlRecord record;
    appendField(record, QStringLiteral("date"),
        race.getRaceStartTimeAndDate().toString(TimeFormats::StartDateTime));
    appendField(record, QStringLiteral("name"), race.getName());
    appendField(record, QStringLiteral("duration"),
        race.getRaceDuration().toString(TimeFormats::RaceDuration));
    appendField(record, QStringLiteral("settings"), settings.toText());
    appendField(record, QStringLiteral("racewayId"), settings.getRaceway().getId());
    return record;
}

QSqlRecord recordOfParticipant(int raceId, const CRaceMember &member)
{
    const CRaceMemberResult result = member.getResult();
    QSqlRecord record;
    appendField(record, QStringLiteral("raceId"), raceId);
    appendField(record, QStringLiteral("driverId"), member.getDriver().getId());
    appendField(record, QStringLiteral("trackId"), member.getSlotId());
    appendField(record, QStringLiteral("carId"), member.getCar().getId());
    appendField(record, QStringLiteral("bestLapIndex"), member.getBestLapIndex());
    appendField(record, QStringLiteral("averageDurationSum"), member.getAverageDurationSum());
    appendField(record, QStringLiteral("timeWhenLastLapFinished"), member.getRaceTimeOfLastLap());
    appendField(record, QStringLiteral("resultPosition"), result.getPosition());
    appendField(record, QStringLiteral("resultValue"), asUnsigned(result.getResult()));
    appendField(record, QStringLiteral("resultWinningCondition"), result.getWinningCondition());
    appendField(record, QStringLiteral("resultLapsDriven"), asUnsigned(result.getLapsDriven()));
    appendField(
        record, QStringLiteral("resultTotalTimeDriven"), asUnsigned(result.getTotalTimeDriven()));
    appendField(record, QStringLiteral("resultFastestLapTime"), asUnsigned(result.getFastestLap()));
    appendField(
        record, QStringLiteral("resultAverageLapTime"), asUnsigned(result.getAverageLapTime()));
    return record;
}

QSqlRecord recordOfLap(int participantId, int lapIndex, const CLap &lap)
{
    QSqlRecord record;
    appendField(record, QStringLiteral("participantId"), participantId);
    appendField(record, QStringLiteral("lapNumber"), lapIndex + 1);
    appendField(record, QStringLiteral("time"), lap.getDuration());
    appendField(record, QStringLiteral("sector1Time"), lap.getDurationSector1());
    appendField(record, QStringLiteral("sector2Time"), lap.getDurationSector2());
    appendField(record, QStringLiteral("sector3Time"), lap.getDurationSector3());
    return record;
}

// Writes one race with its participants and counted laps; the race id, or 0 at the first row
// that is not stored.
int writeRace(const CRace &race)
{
    const char *caller = "CRaceList::storeRace";
    const int raceId = insertRecord(QStringLiteral("races"), recordOfRace(race), caller);
    if (raceId == 0)
        return 0;
    for (int index = 0; index < race.getNumberOfRaceMembers(); ++index) {
        const CRaceMember member = race.getRaceMember(index);
        const int participantId = insertRecord(
            QStringLiteral("raceParticipants"), recordOfParticipant(raceId, member), caller);
        if (participantId == 0)
            return 0;
        for (int lapIndex = 0; lapIndex < member.getLapCount(); ++lapIndex) {
            if (insertRecord(QStringLiteral("laps"),
                    recordOfLap(participantId, lapIndex, member.getLap(lapIndex)), caller)
                == 0)
                return 0;
        }
    }
    return raceId;
}

} // namespace

CRaceList::CRaceList(QObject *)
    : database(CDatabase::getInstance())
    , driverList(new CDriverList)
    , carList(new CCarList)
    , racewayList(new CRacewayList)
    , raceListModel(new QSqlQueryModel)
    , lapsModel(new QSqlQueryModel)
    , participantsModel(new QSqlRelationalTableModel)
{
    participantsModel->setTable(QStringLiteral("raceParticipants"));
    trackColumn = participantsModel->fieldIndex(QStringLiteral("trackId"));
    driverColumn = participantsModel->fieldIndex(QStringLiteral("driverId"));
    carColumn = participantsModel->fieldIndex(QStringLiteral("carId"));
    participantsModel->setRelation(driverColumn,
        QSqlRelation(QStringLiteral("driver"), QStringLiteral("id"), QStringLiteral("name")));
    participantsModel->setRelation(carColumn,
        QSqlRelation(QStringLiteral("cars"), QStringLiteral("id"), QStringLiteral("name")));
    participantsModel->setRelation(trackColumn,
        QSqlRelation(QStringLiteral("tracks"), QStringLiteral("id"), QStringLiteral("noOfTrack")));
}

CRaceList::~CRaceList()
{
    delete racewayList;
    delete carList;
    delete driverList;
    delete raceListModel;
    delete lapsModel;
    delete participantsModel;
    CDatabase::releaseInstance();
}

int CRaceList::storeRace(const CRace *race)
{
    int raceId = 0;
    if (race
        && runInTransaction([&race, &raceId]() { return (raceId = writeRace(*race)) != 0; },
            "CRaceList::storeRace"))
        return raceId;
    return 0;
}

CRace CRaceList::loadRace(int row)
{
    return readRace(raceOfRow("CRaceList::loadRace", row));
}

CRace CRaceList::loadRace(const QModelIndex &index)
{
    return loadRace(index.row());
}

CRace CRaceList::loadRaceById(int id)
{
    return readRace(queryRecord(
        selectRaces + QStringLiteral("WHERE id = ?"), { id }, "CRaceList::loadRaceById"));
}

CRace CRaceList::readRace(const QSqlRecord &record)
{
    CRace race;
    race.setId(record.value(QStringLiteral("id")).toInt());
    race.setRaceStartTimeAndDate(QDateTime::fromString(
        record.value(QStringLiteral("date")).toString(), TimeFormats::StartDateTime));
    race.setName(record.value(QStringLiteral("name")).toString());
    race.setRaceDuration(QTime::fromString(
        record.value(QStringLiteral("duration")).toString(), TimeFormats::RaceDuration));
    CRaceSettings settings;
    settings.fromText(record.value(QStringLiteral("settings")).toString());
    CRaceway raceway = racewayList->getRaceway(record.value(QStringLiteral("racewayId")).toInt());
    settings.setRaceway(raceway);
    race.setRaceSettings(settings);

    QSqlQuery participants;
    if (executeStatement(participants,
            QStringLiteral("SELECT id, raceId, driverId, trackId, carId, bestLapIndex, "
                           "averageDurationSum, timeWhenLastLapFinished, resultPosition, "
                           "resultValue, resultWinningCondition, resultLapsDriven, "
                           "resultTotalTimeDriven, resultFastestLapTime, resultAverageLapTime "
                           "FROM raceParticipants WHERE raceId = ? ORDER BY id ASC"),
            { race.getId() }, "CRaceList::loadRace")) {
        while (participants.next())
            race.addRaceMember(readParticipant(participants.record(), raceway));
    }
    return race;
}

CRaceMember CRaceList::readParticipant(const QSqlRecord &participant, CRaceway &raceway)
{
    const int participantId = signedColumn(participant, "id");
    CRaceMember member;
    member.setId(participantId);
    member.setDriver(driverList->getDriverById(signedColumn(participant, "driverId")));
    const int trackId = signedColumn(participant, "trackId");
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane) {
        if (raceway.getTrack(lane).getId() == trackId) {
            member.setSlot(raceway.getTrack(lane));
            break;
        }
    }
    member.setCar(carList->getCar(signedColumn(participant, "carId")));
    member.setBestLapIndex(signedColumn(participant, "bestLapIndex"));
    const quint32 raceTimeOfLastLap = unsignedColumn(participant, "timeWhenLastLapFinished");
    member.setRaceTimeOfLastLap(raceTimeOfLastLap);
    member.setResult(resultOf(participant));

    QSqlQuery laps;
    if (executeStatement(laps,
            QStringLiteral("SELECT time, sector1Time, sector2Time, sector3Time FROM laps "
                           "WHERE participantId = ? ORDER BY id ASC"),
            { participantId }, "CRaceList::loadRace")) {
        while (laps.next())
            member.addLap(lapOfDurations(laps.record()), raceTimeOfLastLap);
    }
    // Penalty laps are not stored, so the best lap may have been one of them.
    member.repairBestLapIndex();
    return member;
}

void CRaceList::deleteRace(const QString &id)
{
    bool isNumber = false;
    const int raceId = id.toInt(&isNumber);
    if (isNumber)
        deleteRace(raceId);
}

void CRaceList::deleteRace(int id)
{
    const char *caller = "CRaceList::deleteRace";
    runInTransaction(
        [id, caller]() {
            return executeStatement(
                       QStringLiteral("DELETE FROM laps WHERE participantId IN "
                                      "(SELECT id FROM raceParticipants WHERE raceId = ?)"),
                       { id }, caller)
                && executeStatement(
                    QStringLiteral("DELETE FROM raceParticipants WHERE raceId = ?"), { id }, caller)
                && executeStatement(
                    QStringLiteral("DELETE FROM races WHERE id = ?"), { id }, caller);
        },
        caller);
}

void CRaceList::deleteRace(const QModelIndex &index)
{
    deleteRace(
        raceOfRow("CRaceList::deleteRace", index.row()).value(QStringLiteral("id")).toString());
}

void CRaceList::deleteAllRaces()
{
    executeStatement(QStringLiteral("DELETE FROM races"), {}, "CRaceList::deleteAllRaces");
}

int CRaceList::count()
{
    return queryValue(QStringLiteral("SELECT COUNT(*) FROM races"), {}, "CRaceList::count").toInt();
}

QSqlQueryModel *CRaceList::setupRaceListModel()
{
    loadQueryModel(*raceListModel,
        QStringLiteral("SELECT name, date, settings FROM races ") + byStartDate,
        { tr("Name"), tr("date"), tr("settings") }, "CRaceList::setupRaceListModel");
    return raceListModel;
}

QSqlRelationalTableModel *CRaceList::setupParticipantsModel(int raceId)
{
    // A number formatted here: the table model's filter takes no bound values.
    participantsModel->setFilter(QStringLiteral("raceId = %1").arg(raceId));
    selectAllRows(*participantsModel, "CRaceList::setupParticipantsModel");
    participantsModel->setHeaderData(trackColumn, Qt::Horizontal, tr("Spur"));
    participantsModel->setHeaderData(driverColumn, Qt::Horizontal, tr("Fahrer"));
    participantsModel->setHeaderData(carColumn, Qt::Horizontal, tr("Fahrzeug"));
    return participantsModel;
}

QSqlQueryModel *CRaceList::setupLapsModel(int participantId)
{
    loadQueryModel(*lapsModel,
        QStringLiteral("SELECT lapNumber, time, sector1Time, sector2Time, sector3Time FROM laps "
                       "WHERE participantId = ? ORDER BY lapNumber ASC"),
        { participantId },
        { tr("Runde"), tr("Zeit"), tr("Sektor 1"), tr("Sektor 2"), tr("Sektor 3") },
        "CRaceList::setupLapsModel");
    return lapsModel;
}
