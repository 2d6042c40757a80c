#include "CRaceList.h"

#include "CCarList.h"
#include "CDatabase.h"
#include "CDriverList.h"
#include "CRacewayList.h"
#include "StorageQueries.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString DurationFormat = QStringLiteral("hh:mm:ss.zzz");
const QString SelectRaces
    = QStringLiteral("SELECT id, date, name, duration, settings, racewayId FROM races ");
// Races of the same second keep the order they were stored in.
const QString ByStartDate = QStringLiteral("ORDER BY date ASC, id ASC");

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

QSqlRecord firstRecord(const char *caller, const QString &statement, const QVariantList &values)
{
    QSqlQuery query;
    if (StorageQueries::run(query, caller, statement, values) && query.next())
        return query.record();
    return QSqlRecord();
}

// The race in that row of the start-date order; no fields for a row that does not exist.
QSqlRecord raceOfRow(const char *caller, int row)
{
    // SQLite would take a negative offset for the first row.
    if (row < 0)
        return QSqlRecord();
    return firstRecord(
        caller, SelectRaces + ByStartDate + QStringLiteral(" LIMIT 1 OFFSET ?"), { row });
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

// Writes one race with its participants and counted laps; the race id, or 0 at the first
// statement that fails.
int writeRace(const CRace &race)
{
    const char *caller = "CRaceList::storeRace";
    QSqlQuery raceRow;
    QSqlQuery participantRow;
    QSqlQuery lapRow;
    if (!StorageQueries::prepare(raceRow, caller,
            QStringLiteral("INSERT INTO races (date, name, duration, settings, racewayId) "
                           "VALUES (?, ?, ?, ?, ?)"))
        || !StorageQueries::prepare(participantRow, caller,
            QStringLiteral(
                "INSERT INTO raceParticipants (raceId, driverId, trackId, carId, "
                "bestLapIndex, averageDurationSum, timeWhenLastLapFinished, "
                "resultPosition, resultValue, resultWinningCondition, "
                "resultLapsDriven, resultTotalTimeDriven, resultFastestLapTime, "
                "resultAverageLapTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !StorageQueries::prepare(lapRow, caller,
            QStringLiteral("INSERT INTO laps (participantId, lapNumber, time, sector1Time, "
                           "sector2Time, sector3Time) VALUES (?, ?, ?, ?, ?, ?)")))
        return 0;

    const CRaceSettings settings = race.getRaceSettings();
    if (!StorageQueries::runPrepared(raceRow, caller,
            { race.getRaceStartTimeAndDate().toString(DateFormat), race.getName(),
                race.getRaceDuration().toString(DurationFormat), settings.toText(),
                settings.getRaceway().getId() }))
        return 0;
    const int raceId = raceRow.lastInsertId().toInt();

    for (int index = 0; index < race.getNumberOfRaceMembers(); ++index) {
        const CRaceMember member = race.getRaceMember(index);
        const CRaceMemberResult result = member.getResult();
        if (!StorageQueries::runPrepared(participantRow, caller,
                { raceId, member.getDriver().getId(), member.getSlotId(), member.getCar().getId(),
                    member.getBestLapIndex(), member.getAverageDurationSum(),
                    member.getRaceTimeOfLastLap(), result.getPosition(),
                    asUnsigned(result.getResult()), result.getWinningCondition(),
                    asUnsigned(result.getLapsDriven()), asUnsigned(result.getTotalTimeDriven()),
                    asUnsigned(result.getFastestLap()), asUnsigned(result.getAverageLapTime()) }))
            return 0;
        const int participantId = participantRow.lastInsertId().toInt();
        for (int lapIndex = 0; lapIndex < member.getLapCount(); ++lapIndex) {
            const CLap lap = member.getLap(lapIndex);
            if (!StorageQueries::runPrepared(lapRow, caller,
                    { participantId, lapIndex + 1, lap.getDuration(), lap.getDurationSector1(),
                        lap.getDurationSector2(), lap.getDurationSector3() }))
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
    if (!race)
        return 0;
    QSqlDatabase connection = QSqlDatabase::database();
    if (!connection.transaction()) {
        qWarning().noquote() << "CRaceList::storeRace: cannot begin a transaction:"
                             << connection.lastError().text();
        return 0;
    }
    const int raceId = writeRace(*race);
    if (raceId != 0 && connection.commit())
        return raceId;
    qWarning().noquote() << "CRaceList::storeRace: the race" << race->getName()
                         << "was not stored:" << connection.lastError().text();
    connection.rollback();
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
    return readRace(firstRecord(
        "CRaceList::loadRaceById", SelectRaces + QStringLiteral("WHERE id = ?"), { id }));
}

CRace CRaceList::readRace(const QSqlRecord &record)
{
    CRace race;
    race.setId(record.value(QStringLiteral("id")).toInt());
    race.setRaceStartTimeAndDate(
        QDateTime::fromString(record.value(QStringLiteral("date")).toString(), DateFormat));
    race.setName(record.value(QStringLiteral("name")).toString());
    race.setRaceDuration(
        QTime::fromString(record.value(QStringLiteral("duration")).toString(), DurationFormat));
    CRaceSettings settings;
    settings.fromText(record.value(QStringLiteral("settings")).toString());
    CRaceway raceway = racewayList->getRaceway(record.value(QStringLiteral("racewayId")).toInt());
    settings.setRaceway(raceway);
    race.setRaceSettings(settings);

    QSqlQuery participants;
    if (StorageQueries::run(participants, "CRaceList::loadRace",
            QStringLiteral("SELECT id, raceId, driverId, trackId, carId, bestLapIndex, "
                           "averageDurationSum, timeWhenLastLapFinished, resultPosition, "
                           "resultValue, resultWinningCondition, resultLapsDriven, "
                           "resultTotalTimeDriven, resultFastestLapTime, resultAverageLapTime "
                           "FROM raceParticipants WHERE raceId = ? ORDER BY id ASC"),
            { race.getId() })) {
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
    if (StorageQueries::run(laps, "CRaceList::loadRace",
            QStringLiteral("SELECT time, sector1Time, sector2Time, sector3Time FROM laps "
                           "WHERE participantId = ? ORDER BY id ASC"),
            { participantId })) {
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
    QSqlDatabase connection = QSqlDatabase::database();
    if (!connection.transaction()) {
        qWarning().noquote() << "CRaceList::deleteRace: cannot begin a transaction:"
                             << connection.lastError().text();
        return;
    }
    QSqlQuery query;
    if (StorageQueries::run(query, caller,
            QStringLiteral("DELETE FROM laps WHERE participantId IN "
                           "(SELECT id FROM raceParticipants WHERE raceId = ?)"),
            { id })
        && StorageQueries::run(
            query, caller, QStringLiteral("DELETE FROM raceParticipants WHERE raceId = ?"), { id })
        && StorageQueries::run(
            query, caller, QStringLiteral("DELETE FROM races WHERE id = ?"), { id })
        && connection.commit())
        return;
    qWarning().noquote() << "CRaceList::deleteRace: race" << id
                         << "left as it was:" << connection.lastError().text();
    connection.rollback();
}

void CRaceList::deleteRace(const QModelIndex &index)
{
    deleteRace(
        raceOfRow("CRaceList::deleteRace", index.row()).value(QStringLiteral("id")).toString());
}

void CRaceList::deleteAllRaces()
{
    QSqlQuery query;
    StorageQueries::run(query, "CRaceList::deleteAllRaces", QStringLiteral("DELETE FROM races"));
}

int CRaceList::count()
{
    return StorageQueries::countRows("CRaceList::count", QStringLiteral("races"));
}

QSqlQueryModel *CRaceList::setupRaceListModel()
{
    StorageQueries::showQuery(*raceListModel, "CRaceList::setupRaceListModel",
        QStringLiteral("SELECT name, date, settings FROM races ") + ByStartDate, {},
        { tr("Name"), tr("date"), tr("settings") });
    return raceListModel;
}

QSqlRelationalTableModel *CRaceList::setupParticipantsModel(int raceId)
{
    // A number formatted by us: the table model's filter takes no bound values.
    participantsModel->setFilter(QStringLiteral("raceId = %1").arg(raceId));
    StorageQueries::selectAll(*participantsModel);
    participantsModel->setHeaderData(trackColumn, Qt::Horizontal, tr("Spur"));
    participantsModel->setHeaderData(driverColumn, Qt::Horizontal, tr("Fahrer"));
    participantsModel->setHeaderData(carColumn, Qt::Horizontal, tr("Fahrzeug"));
    return participantsModel;
}

QSqlQueryModel *CRaceList::setupLapsModel(int participantId)
{
    StorageQueries::showQuery(*lapsModel, "CRaceList::setupLapsModel",
        QStringLiteral("SELECT lapNumber, time, sector1Time, sector2Time, sector3Time FROM laps "
                       "WHERE participantId = ? ORDER BY lapNumber ASC"),
        { participantId },
        { tr("Runde"), tr("Zeit"), tr("Sektor 1"), tr("Sektor 2"), tr("Sektor 3") });
    return lapsModel;
}
