/*
 * Stores finished races in three tables and reads them back. writeRace inserts the race row, then
 * each member under the race's new id, then each member's laps under the participant's new id.
 * Three statements are prepared once per store and run inside one transaction, so a failed row
 * leaves nothing behind. Reading goes the other way: readRace rebuilds settings and raceway from
 * the race record, and readParticipant fills each member from the driver, car and raceway lists
 * and one reused laps statement. The race list model uses the same start-date order, so a view row
 * maps straight to loadRace and deleteRace.
 */
#include "CRaceList.h"

#include "CCarList.h"
#include "CDatabase.h"
#include "CDriverList.h"
#include "CRacewayList.h"
#include "RaceSettingsBounds.h"
#include "SqlStatements.h"
#include "TimeFormats.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>

namespace {

// The trailing space lets a WHERE or ORDER BY clause be appended directly; readRace reads these
// column names.
const QString selectRaces
    = QStringLiteral("SELECT id, date, name, duration, settings, racewayId FROM races ");
// Races of the same second keep the order they were stored in.
const QString byStartDate = QStringLiteral("ORDER BY date ASC, id ASC");

// Counts, times and results are kept as unsigned 32-bit values; the column holds whichever form
// wrote it, so only its low 32 bits count.
QVariant asUnsigned(qint32 value)
{
    // A result of -1 is stored as 4294967295; low32Bits turns either form back into the same 32
    // bits.
    return QVariant(quint32(value));
}

quint32 low32Bits(const QVariant &value)
{
    // toLongLong keeps both 4294967295 and -1 whole, and the cast keeps their low 32 bits,
    // 0xFFFFFFFF in both cases.
    return quint32(value.toLongLong());
}

qint32 signedColumn(const QSqlRecord &record, const char *column)
{
    // The same bits read as signed, so a stored 4294967295 gives -1.
    return qint32(low32Bits(record.value(QLatin1String(column))));
}

quint32 unsignedColumn(const QSqlRecord &record, const char *column)
{
    return low32Bits(record.value(QLatin1String(column)));
}

// The race in that row of the start-date order; no fields for a row that does not exist.
QSqlRecord raceOfRow(const char *caller, int row)
{
    // SQLite would take a negative offset for the first row.
    if (row < 0)
        return QSqlRecord();
    // OFFSET counts rows of the start-date order. Row 2 skips the two earliest races and returns
    // the third, which is the race shown in that row of the race list model.
    return queryRecord(
        selectRaces + byStartDate + QStringLiteral(" LIMIT 1 OFFSET ?"), { row }, caller);
}

CRaceMemberResult resultOf(const QSqlRecord &participant)
{
    // Each field goes through signedColumn, so a value stored in either signed or unsigned form
    // comes back with the same bits.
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

// The statements of one store, each prepared once and run for every row of its table.
struct RaceInserts
{
    // The column lists fix the order of the values passed by insertRace, insertParticipant and
    // insertLap, and each value list must follow it exactly.
    explicit RaceInserts(const char *caller)
        : races(QStringLiteral("INSERT INTO races (date, name, duration, settings, racewayId) "
                               "VALUES (?, ?, ?, ?, ?)"),
            caller)
        , participants(QStringLiteral("INSERT INTO raceParticipants (raceId, driverId, trackId, "
                                      "carId, bestLapIndex, averageDurationSum, "
                                      "timeWhenLastLapFinished, resultPosition, resultValue, "
                                      "resultWinningCondition, resultLapsDriven, "
                                      "resultTotalTimeDriven, resultFastestLapTime, "
                                      "resultAverageLapTime) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              caller)
        , laps(QStringLiteral("INSERT INTO laps (participantId, lapNumber, time, sector1Time, "
                              "sector2Time, sector3Time) VALUES (?, ?, ?, ?, ?, ?)"),
              caller)
    { }

    // writeRace checks this before the race row is inserted, so a statement that did not prepare
    // stops the store with nothing written.
    bool arePrepared() const
    {
        return races.isPrepared() && participants.isPrepared() && laps.isPrepared();
    }

    CPreparedStatement races;
    CPreparedStatement participants;
    CPreparedStatement laps;
};

bool insertRace(CPreparedStatement &races, const CRace &race)
{
    const CRaceSettings settings = race.getRaceSettings();
    // Date and duration are stored as text in the TimeFormats formats that readRace parses back.
    // The settings go in as text and the raceway only as its id, which readRace resolves through
    // the raceway list.
    return races.run({ race.getRaceStartTimeAndDate().toString(TimeFormats::StartDateTime),
        race.getName(), race.getRaceDuration().toString(TimeFormats::RaceDuration),
        settings.toText(), settings.getRaceway().getId() });
}

bool insertParticipant(CPreparedStatement &participants, int raceId, const CRaceMember &member)
{
    const CRaceMemberResult result = member.getResult();
    // The slot id fills the trackId column. Position and winning condition go in as they are,
    // while the other result values go through asUnsigned.
    return participants.run(
        { raceId, member.getDriver().getId(), member.getSlotId(), member.getCar().getId(),
            member.getBestLapIndex(), member.getAverageDurationSum(), member.getRaceTimeOfLastLap(),
            result.getPosition(), asUnsigned(result.getResult()), result.getWinningCondition(),
            asUnsigned(result.getLapsDriven()), asUnsigned(result.getTotalTimeDriven()),
            asUnsigned(result.getFastestLap()), asUnsigned(result.getAverageLapTime()) });
}

bool insertLap(CPreparedStatement &laps, int participantId, int lapIndex, const CLap &lap)
{
    // Lap numbers start at 1, so the lap at index 0 is stored as lapNumber 1.
    return laps.run({ participantId, lapIndex + 1, lap.getDuration(), lap.getDurationSector1(),
        lap.getDurationSector2(), lap.getDurationSector3() });
}

// Writes one race with its participants and counted laps; the race id, or 0 at the first row
// that is not stored.
int writeRace(const CRace &race)
{
    RaceInserts inserts("CRaceList::storeRace");
    if (!inserts.arePrepared() || !insertRace(inserts.races, race))
        return 0;
    // Every participant row refers to the race through this id, and every lap row to its
    // participant through the participant's id, so each insert must follow its parent's.
    const int raceId = inserts.races.lastInsertId();
    for (int index = 0; index < race.getNumberOfRaceMembers(); ++index) {
        const CRaceMember member = race.getRaceMember(index);
        if (!insertParticipant(inserts.participants, raceId, member))
            return 0;
        const int participantId = inserts.participants.lastInsertId();
        for (int lapIndex = 0; lapIndex < member.getLapCount(); ++lapIndex) {
            if (!insertLap(inserts.laps, participantId, lapIndex, member.getLap(lapIndex)))
                return 0;
        }
    }
    return raceId;
}

} // namespace

// The parent argument is ignored; each list and model created here belongs to this object and is
// deleted in the destructor.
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
    // Column indexes are looked up before the relations are set, because setRelation takes the
    // column whose id it replaces with the related table's named column.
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
    // Released last, pairing the getInstance taken in the constructor.
    CDatabase::releaseInstance();
}

int CRaceList::storeRace(const CRace *race)
{
    int raceId = 0;
    // A null race returns 0 without touching the database. The lambda returns false when writeRace
    // gives 0, so the transaction does not keep a partly stored race.
    if (race
        && runInTransaction([&race, &raceId]() { return (raceId = writeRace(*race)) != 0; },
            "CRaceList::storeRace"))
        return raceId;
    return 0;
}

CRace CRaceList::loadRace(int row)
{
    // A negative or missing row gives an empty record, which readRace turns into a race with id 0.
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
    // With an empty record every value is invalid, giving id 0, an invalid date and time, and an
    // empty name.
    race.setId(record.value(QStringLiteral("id")).toInt());
    race.setRaceStartTimeAndDate(QDateTime::fromString(
        record.value(QStringLiteral("date")).toString(), TimeFormats::StartDateTime));
    race.setName(record.value(QStringLiteral("name")).toString());
    race.setRaceDuration(QTime::fromString(
        record.value(QStringLiteral("duration")).toString(), TimeFormats::RaceDuration));
    CRaceSettings settings;
    settings.fromText(record.value(QStringLiteral("settings")).toString());
    // A race that is not stored has no settings to note.
    if (!record.isEmpty())
        RaceSettingsBounds::noteStoredRaceSettings(settings, "CRaceList::loadRace");
    // The raceway comes from the racewayId column and replaces whatever raceway the settings text
    // carried. The same object is passed on, so each participant's slot is taken from its lanes.
    CRaceway raceway = racewayList->getRaceway(record.value(QStringLiteral("racewayId")).toInt());
    settings.setRaceway(raceway);
    race.setRaceSettings(settings);

    QSqlQuery participants;
    // Participants come back in id order, which is the order in which writeRace inserted the
    // members.
    if (executeStatement(participants,
            QStringLiteral("SELECT id, raceId, driverId, trackId, carId, bestLapIndex, "
                           "averageDurationSum, timeWhenLastLapFinished, resultPosition, "
                           "resultValue, resultWinningCondition, resultLapsDriven, "
                           "resultTotalTimeDriven, resultFastestLapTime, resultAverageLapTime "
                           "FROM raceParticipants WHERE raceId = ? ORDER BY id ASC"),
            { race.getId() }, "CRaceList::loadRace")) {
        // Prepared once for all participants of this race; readParticipant runs it again with each
        // participant id.
        CPreparedStatement laps(
            QStringLiteral("SELECT time, sector1Time, sector2Time, sector3Time FROM laps "
                           "WHERE participantId = ? ORDER BY id ASC"),
            "CRaceList::loadRace");
        while (participants.next())
            race.addRaceMember(readParticipant(participants.record(), raceway, laps));
    }
    return race;
}

CRaceMember CRaceList::readParticipant(
    const QSqlRecord &participant, CRaceway &raceway, CPreparedStatement &laps)
{
    const int participantId = signedColumn(participant, "id");
    CRaceMember member;
    member.setId(participantId);
    member.setDriver(driverList->getDriverById(signedColumn(participant, "driverId")));
    const int trackId = signedColumn(participant, "trackId");
    // The stored track id is matched against the lanes of the race's raceway. When no lane has
    // that id, setSlot is not called for the member.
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

    // Laps are ordered by row id, the order insertLap wrote them in, and each is rebuilt from its
    // four stored times.
    if (laps.run({ participantId })) {
        while (laps.next()) {
            member.addLap(CLap::ofDurations(low32Bits(laps.value(0)), low32Bits(laps.value(1)),
                              low32Bits(laps.value(2)), low32Bits(laps.value(3))),
                raceTimeOfLastLap);
        }
    }
    // Penalty laps are not stored, so the best lap may have been one of them.
    member.repairBestLapIndex();
    return member;
}

void CRaceList::deleteRace(const QString &id)
{
    bool isNumber = false;
    // Text such as "12a" or an empty string fails toInt and deletes nothing.
    const int raceId = id.toInt(&isNumber);
    if (isNumber)
        deleteRace(raceId);
}

void CRaceList::deleteRace(int id)
{
    const char *caller = "CRaceList::deleteRace";
    runInTransaction(
        [id, caller]() {
            // Laps go first because their subquery finds them through the participant rows that
            // the second statement removes. The && chain stops at the first statement that fails.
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
    // The row is looked up in start-date order. A row without a race gives an empty record, whose
    // id reads as an empty string and so deletes nothing.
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
    // Ordered like raceOfRow, so a row selected in this model is the same row that loadRace and
    // deleteRace look up.
    loadQueryModel(*raceListModel,
        QStringLiteral("SELECT name, date, settings FROM races ") + byStartDate,
        { tr("Name"), tr("date"), tr("settings") }, "CRaceList::setupRaceListModel");
    return raceListModel;
}

QSqlRelationalTableModel *CRaceList::setupParticipantsModel(int raceId)
{
    // A number formatted here: the table model's filter takes no bound values.
    participantsModel->setFilter(QStringLiteral("raceId = %1").arg(raceId));
    // Headers are set after the select, on the columns found in the constructor.
    selectAllRows(*participantsModel, "CRaceList::setupParticipantsModel");
    participantsModel->setHeaderData(trackColumn, Qt::Horizontal, tr("Spur"));
    participantsModel->setHeaderData(driverColumn, Qt::Horizontal, tr("Fahrer"));
    participantsModel->setHeaderData(carColumn, Qt::Horizontal, tr("Fahrzeug"));
    return participantsModel;
}

QSqlQueryModel *CRaceList::setupLapsModel(int participantId)
{
    // Ordered by lapNumber, so lap 1 comes first whatever order the rows were stored in.
    loadQueryModel(*lapsModel,
        QStringLiteral("SELECT lapNumber, time, sector1Time, sector2Time, sector3Time FROM laps "
                       "WHERE participantId = ? ORDER BY lapNumber ASC"),
        { participantId },
        { tr("Runde"), tr("Zeit"), tr("Sektor 1"), tr("Sektor 2"), tr("Sektor 3") },
        "CRaceList::setupLapsModel");
    return lapsModel;
}
