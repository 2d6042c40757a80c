/*
 * Stores tournaments in three database tables, with one row per tournament and its participant and
 * heat rows tied to it by tournamentId, and reads them back. Writes run inside runInTransaction.
 * Adding inserts all the rows; updating and storing as the temporary record rewrite the tournament
 * row and replace its participant and heat rows; a single heat row can also be rewritten in place.
 * Loading is a Reading, a step machine over the tournament row, each participant row, the heat ids
 * and each heat row. loadTournament runs it to the end, while startReading hands it out to be
 * stepped. A refused tournament yields a default one, and its id is skipped as a temporary record
 * from then on.
 */
#include "CTournamentList.h"

#include "CCarList.h"
#include "CDatabase.h"
#include "CDriverList.h"
#include "CRacewayList.h"
#include "HeatIdStream.h"
#include "MissingCarMessage.h"
#include "SqlStatements.h"
#include "TimeFormats.h"
#include "TournamentRows.h"

#include <QDebug>
#include <QHash>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <algorithm>
#include <optional>

namespace {

const QString tournamentsTable = QStringLiteral("tournaments");
const QString participantsTable = QStringLiteral("tournamentParticipants");
const QString heatsTable = QStringLiteral("tournamentHeats");
// Marks a participant row that only keeps a car: fixed cars per lane may outnumber drivers.
constexpr int NoDriverId = -1;
// Marks a participant without a car of its own.
constexpr int NoCarId = -1;
// raceId is always written as this value; the race itself goes into raceObject.
constexpr int UnusedRaceId = -1;

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QSqlRecord recordOfTournament(const CTournament &tournament)
{
    const QDateTime start = tournament.getStartDateAndTime();
    QSqlRecord record;
    appendField(record, QStringLiteral("name"), tournament.getName());
    appendField(record, QStringLiteral("tournamentSettings"),
        compactJson(tournament.getSettings().toJson()));
    appendField(
        record, QStringLiteral("tournamentRaceSettings"), tournament.getRaceSettings().toText());
    appendField(record, QStringLiteral("racewayId"), tournament.getRaceway().getId());
    appendField(record, QStringLiteral("inProgress"), tournament.isInProgress());
    appendField(record, QStringLiteral("currentHeatCounter"), tournament.getCurrentHeatIndex());
    appendField(record, QStringLiteral("championshipId"), tournament.getChampionshipId());
    appendField(record, QStringLiteral("tournamentStatus"),
        CTournament::statusToInt(tournament.getTournamentStatus()));
    // An invalid start date is stored as a null string value rather than as empty text.
    appendField(record, QStringLiteral("date"),
        start.isValid() ? QVariant(start.toString(Qt::ISODate)) : QVariant(QVariant::String));
    return record;
}

bool writeParticipants(const CTournament &tournament, int tournamentId, const char *caller)
{
    // One row is written per driver or per car, whichever count is larger: with 5 drivers and 3
    // cars, rows 3 and 4 get NoCarId. A row gets NoDriverId wherever isParticipant is false.
    const int rows = std::max(tournament.getDriverCount(), tournament.getCarCount());
    for (int participant = 0; participant < rows; ++participant) {
        QSqlRecord record;
        appendField(record, QStringLiteral("tournamentId"), tournamentId);
        appendField(record, QStringLiteral("driverId"),
            tournament.isParticipant(participant) ? tournament.getDriver(participant).getId()
                                                  : NoDriverId);
        appendField(record, QStringLiteral("carId"),
            participant < tournament.getCarCount() ? tournament.getCar(participant).getId()
                                                   : NoCarId);
        // insertRecord gives 0 for a failed insert, which stops the writing and makes the caller
        // fail.
        if (insertRecord(participantsTable, record, caller) == 0)
            return false;
    }
    return true;
}

template<typename Id> QByteArray idsOfLanes(Id idOfLane)
{
    QVector<int> ids;
    // The list always holds MaxLanes ids, one per lane with empty lanes included, so every heat
    // column holds the same count whatever the heat.
    for (int lane = 0; lane < CTournamentHeat::MaxLanes; ++lane)
        ids << idOfLane(lane);
    return HeatIdStream::encode(ids);
}

// The first id of the statement's rows in *id; false when the statement failed.
bool firstId(const QString &statement, const QVariantList &values, std::optional<int> &id,
    const char *caller)
{
    QSqlQuery query;
    if (!executeStatement(query, statement, values, caller))
        return false;
    // A statement that ran but returned no row counts as success with id left empty; the caller
    // must tell this apart from failure.
    id = query.next() ? std::optional<int>(query.value(0).toInt()) : std::nullopt;
    return true;
}

// The columns of a heat's row but its tournament's id.
QSqlRecord recordOfHeat(const CTournamentHeat &heat)
{
    QSqlRecord record;
    appendField(record, QStringLiteral("raceId"), UnusedRaceId);
    // The race is kept only once it has been started (hasRunRace). A race prepared but not run is
    // stored as a null byte array, and a later load gives that heat no race.
    appendField(record, QStringLiteral("raceObject"),
        heat.hasRunRace() ? QVariant(compactJson(heat.getRace()->toJson()))
                          : QVariant(QVariant::ByteArray));
    appendField(record, QStringLiteral("heatParticipants"),
        idsOfLanes([&heat](int lane) { return heat.getParticipant(lane); }));
    appendField(record, QStringLiteral("heatParticipantsDriver"),
        idsOfLanes([&heat](int lane) { return heat.getDriver(lane).getId(); }));
    appendField(record, QStringLiteral("heatParticipantsCar"),
        idsOfLanes([&heat](int lane) { return heat.getCar(lane).getId(); }));
    return record;
}

bool writeHeats(const CTournament &tournament, int tournamentId, const char *caller)
{
    for (int index = 0; index < tournament.getHeatCount(); ++index) {
        // Heats are inserted in plan order, so their ascending ids give that order back on reading
        // and let rewriteHeat find a heat by its offset.
        QSqlRecord record = recordOfHeat(*tournament.getHeat(index));
        appendField(record, QStringLiteral("tournamentId"), tournamentId);
        if (insertRecord(heatsTable, record, caller) == 0)
            return false;
    }
    return true;
}

// The heat's row, found by its place among the rows of the tournament id, written anew; nothing
// for an index outside the heats.
bool rewriteHeat(const CTournament &tournament, int heatIndex, int tournamentId, const char *caller)
{
    const CTournamentHeat *heat = tournament.getHeat(heatIndex);
    if (!heat)
        return true;
    std::optional<int> rowId;
    // The heat's row is the one at offset heatIndex among the tournament's rows in id order: heat
    // 2 of 5 is the third row. If there is no row at that offset, rowId stays empty and the result
    // is false.
    return firstId(QStringLiteral("SELECT id FROM tournamentHeats WHERE tournamentId = ? "
                                  "ORDER BY id ASC LIMIT 1 OFFSET ?"),
               { tournamentId, heatIndex }, rowId, caller)
        && rowId
        && updateRecord(
            heatsTable, recordOfHeat(*heat), QStringLiteral("id = ?"), { *rowId }, caller);
}

// The new row's id, or 0 when any of its rows could not be stored.
int insertTournament(const CTournament &tournament, bool asTemporary, const char *caller)
{
    QSqlRecord record = recordOfTournament(tournament);
    appendField(record, QStringLiteral("tempRecord"), asTemporary);
    // A failure returns 0 after some rows may already have been written; both callers run this
    // inside runInTransaction.
    const int id = insertRecord(tournamentsTable, record, caller);
    if (id == 0 || !writeParticipants(tournament, id, caller)
        || !writeHeats(tournament, id, caller))
        return 0;
    return id;
}

// The row of the id with new participant and heat rows; its id and temporary mark stay.
bool rewriteTournament(const CTournament &tournament, int id, const char *caller)
{
    // Deleting and inserting gives the participant and heat rows new, higher ids, and
    // temporaryRecords relies on those ids to find the record stored last.
    const QVariantList ofTournament { id };
    return updateRecord(tournamentsTable, recordOfTournament(tournament), QStringLiteral("id = ?"),
               ofTournament, caller)
        && executeStatement(
            QStringLiteral("DELETE FROM tournamentParticipants WHERE tournamentId = ?"),
            ofTournament, caller)
        && writeParticipants(tournament, id, caller)
        && executeStatement(QStringLiteral("DELETE FROM tournamentHeats WHERE tournamentId = ?"),
            ofTournament, caller)
        && writeHeats(tournament, id, caller);
}

// The ids of every row in position order; false when they could not be read.
bool tournamentIds(QList<int> &ids, const char *caller)
{
    QSqlQuery query;
    if (!executeStatement(
            query, QStringLiteral("SELECT id FROM tournaments ORDER BY id ASC"), {}, caller))
        return false;
    // Positions elsewhere are offsets in this same id order, so index i of ids is the tournament
    // at position i.
    while (query.next())
        ids << query.value(0).toInt();
    return true;
}

bool hasTournament(int id, const char *caller)
{
    return queryValue(
               QStringLiteral("SELECT COUNT(*) FROM tournaments WHERE id = ?"), { id }, caller)
               .toInt()
        > 0;
}

} // namespace

// takeTournament calls the two notices at the end of a Reading and skips either one if it is
// empty.
CTournamentList::CTournamentList(QObject *parent)
    : QObject(parent)
    , database(CDatabase::getInstance())
    , racewayList(std::make_unique<CRacewayList>())
    , carList(std::make_unique<CCarList>())
    , driverList(std::make_unique<CDriverList>())
    , listModel(std::make_unique<QSqlQueryModel>())
    , missingCarNotice(showMissingCarMessage)
    , refusalNotice([](const QString &text) {
        QMessageBox::warning(nullptr, CTournamentList::tr("Wettkampf laden"), text);
    })
{ }

CTournamentList::~CTournamentList()
{
    // The lists and the model are destroyed here, before the database instance is released. Member
    // destruction would only destroy them after this body has run.
    listModel.reset();
    driverList.reset();
    carList.reset();
    racewayList.reset();
    CDatabase::releaseInstance();
}

int CTournamentList::count()
{
    return queryValue(
        QStringLiteral("SELECT COUNT(*) FROM tournaments"), {}, "CTournamentList::count")
        .toInt();
}

int CTournamentList::getPositionOfId(int id)
{
    return positionOfRow(
        tournamentsTable, QStringLiteral("id"), id, "CTournamentList::getPositionOfId");
}

int CTournamentList::getPositionOfTournament(const CTournament &tournament)
{
    return getPositionOfId(tournament.getId());
}

int CTournamentList::getPositionOfName(const QString &name)
{
    return positionOfRow(
        tournamentsTable, QStringLiteral("name"), name, "CTournamentList::getPositionOfName");
}

bool CTournamentList::tournamentExists(int id)
{
    return hasTournament(id, "CTournamentList::tournamentExists");
}

int CTournamentList::addTournament(const CTournament &tournament, bool asTemporary)
{
    const char *caller = "CTournamentList::addTournament";
    int id = 0;
    // The id is set inside the transaction. The result is -1, not 0, when any row could not be
    // stored.
    const bool stored = runInTransaction(
        [&]() { return (id = insertTournament(tournament, asTemporary, caller)) != 0; }, caller);
    return stored ? id : -1;
}

int CTournamentList::update(const CTournament &tournament)
{
    const char *caller = "CTournamentList::update";
    const int id = tournament.getId();
    bool found = false;
    const bool stored = runInTransaction(
        [&]() {
            // The id must already have a row: a tournament never stored, or deleted in the
            // meantime, makes the update fail, and the failure is only logged.
            found = hasTournament(id, caller);
            return found && rewriteTournament(tournament, id, caller);
        },
        caller);
    if (!found)
        qDebug() << "CTournamentList::update() - no record with this id found in database:" << id;
    return stored ? id : -1;
}

int CTournamentList::storeAsTemporary(const CTournament &tournament)
{
    const char *caller = "CTournamentList::storeAsTemporary";
    std::optional<int> temporaryId;
    int id = 0;
    const bool stored = runInTransaction(
        [&]() {
            // Only the first of temporaryRecords, the record stored last, is reused; other
            // temporary rows stay as they are. With none, a new row marked temporary is added.
            if (!temporaryRecordId(temporaryId, caller))
                return false;
            if (temporaryId) {
                id = *temporaryId;
                return rewriteTournament(tournament, id, caller);
            }
            return (id = insertTournament(tournament, true, caller)) != 0;
        },
        caller);
    if (!stored)
        return -1;
    if (!temporaryId)
        qDebug() << "CTournamentList::storeAsTemporary() - no temporary record found. Added "
                    "temporary record with id"
                 << id;
    return id;
}

int CTournamentList::getPositionOfTemporaryRecord()
{
    std::optional<int> id;
    if (!temporaryRecordId(id, "CTournamentList::getPositionOfTemporaryRecord") || !id)
        return -1;
    return getPositionOfId(*id);
}

QList<CTournamentList::TemporaryRecord> CTournamentList::getOtherTemporaryRecords()
{
    QList<TemporaryRecord> records;
    // The first record is the one temporaryRecordId returns, so the records left over are the
    // other temporary ones.
    if (temporaryRecords(records, "CTournamentList::getOtherTemporaryRecords")
        && !records.isEmpty())
        records.removeFirst();
    return records;
}

bool CTournamentList::temporaryRecordId(std::optional<int> &id, const char *caller)
{
    QList<TemporaryRecord> records;
    if (!temporaryRecords(records, caller))
        return false;
    id = records.isEmpty() ? std::nullopt : std::optional<int>(records.first().id);
    return true;
}

// The database numbers the rows it adds upward, and a program run stores its tournament whole,
// participants and heats written anew, before it stores a heat alone
// (CTournamentManager::storeTournament): the row whose participants were written last is the
// one the user stored last. Of rows without participants, the heats written last tell, or
// else the id.
bool CTournamentList::temporaryRecords(QList<TemporaryRecord> &records, const char *caller)
{
    QSqlQuery query;
    if (!executeStatement(query,
            QStringLiteral("SELECT id, name, date FROM tournaments WHERE tempRecord = 1 ORDER BY "
                           "(SELECT MAX(id) FROM tournamentParticipants WHERE tournamentId = "
                           "tournaments.id) DESC, (SELECT MAX(id) FROM tournamentHeats WHERE "
                           "tournamentId = tournaments.id) DESC, id DESC"),
            {}, caller))
        return false;
    records.clear();
    while (query.next()) {
        const int id = query.value(0).toInt();
        // Ids refused by an earlier load through this list are left out, so a refused record is
        // not picked as the temporary one again.
        if (!refusedIds.contains(id))
            records.append({ id, query.value(1).toString(), query.value(2).toString() });
    }
    return true;
}

int CTournamentList::storeHeatAsTemporary(const CTournament &tournament, int heatIndex)
{
    const char *caller = "CTournamentList::storeHeatAsTemporary";
    const int id = tournament.getId();
    std::optional<int> temporaryId;
    if (!temporaryRecordId(temporaryId, caller))
        return -1;
    // Rewriting one heat is enough only when the temporary record is this tournament and already
    // holds one row per heat; otherwise the whole tournament is stored as temporary. Example: a
    // temporary record with another id, or 4 stored rows for 6 heats, both lead to
    // storeAsTemporary.
    const bool holdsThePlan = temporaryId == id
        && queryValue(QStringLiteral("SELECT COUNT(*) FROM tournamentHeats WHERE tournamentId = ?"),
               { id }, caller)
                .toInt()
            == tournament.getHeatCount();
    if (!holdsThePlan)
        return storeAsTemporary(tournament);
    const bool stored = runInTransaction(
        [&]() {
            // The tournament row is rewritten as well, so its current heat index and status are
            // stored along with the heat.
            return updateRecord(tournamentsTable, recordOfTournament(tournament),
                       QStringLiteral("id = ?"), { id }, caller)
                && rewriteHeat(tournament, heatIndex, id, caller);
        },
        caller);
    return stored ? id : -1;
}

CTournament CTournamentList::loadTournament(int position)
{
    // Runs every step in one call; startReading gives the same Reading to a caller that steps it
    // itself.
    Reading reading(*this, position);
    while (!reading.isDone())
        reading.readNext();
    return reading.takeTournament();
}

std::unique_ptr<CTournamentList::Reading> CTournamentList::startReading(int position)
{
    return std::make_unique<Reading>(*this, position);
}

CTournamentList::Reading::Reading(CTournamentList &list, int position)
    : list(list), position(position)
{ }

CTournamentList::Reading::~Reading() = default;

void CTournamentList::Reading::readNext()
{
    // Each call does one step and sets part to the next one. Done is also reached through any
    // refusal or failed read, and after that further calls do nothing.
    switch (part) {
    case Part::TournamentRow:
        readTournamentRow();
        break;
    case Part::Participants:
        readParticipant();
        break;
    case Part::HeatIds:
        readHeatIds();
        break;
    case Part::Heats:
        readHeat();
        break;
    case Part::Done:
        break;
    }
}

CTournament CTournamentList::Reading::takeTournament()
{
    // The notices go out once, when the tournament is taken, not during reading. A refused reading
    // returns a default tournament.
    if (!refusal.isEmpty() && list.refusalNotice)
        list.refusalNotice(refusal);
    if (carMissing && list.missingCarNotice)
        list.missingCarNotice();
    refusal.clear();
    carMissing = false;
    return tournament;
}

void CTournamentList::Reading::readTournamentRow()
{
    // Done is set first, so every early return ends the reading.
    part = Part::Done;
    // SQLite would take a negative offset for the first row.
    const QSqlRecord record = position < 0
        ? QSqlRecord()
        : queryRecord(QStringLiteral("SELECT id, name, tournamentSettings, tournamentRaceSettings, "
                                     "racewayId, inProgress, currentHeatCounter, championshipId, "
                                     "tournamentStatus, date FROM tournaments ORDER BY id ASC "
                                     "LIMIT 1 OFFSET ?"),
            { position }, "CTournamentList::loadTournament");
    if (record.isEmpty()) {
        qDebug() << "The tournament Record was not found in the database. Requested position was"
                 << position;
        return;
    }
    const auto column = [&record](const char *name) { return record.value(QLatin1String(name)); };
    const int id = column("id").toInt();
    CRaceSettings raceSettings;
    raceSettings.fromText(column("tournamentRaceSettings").toString());
    // storedHeats receives the number of heat rows the database holds at this moment, and
    // readHeatIds later checks its ids against that number.
    const QString reason
        = list.refusalOfRow(id, column("name").toString(), raceSettings, storedHeats);
    if (!reason.isEmpty()) {
        qDebug() << "CTournamentList::loadTournament() - refused, tournament id:" << id;
        refuse(id, reason);
        return;
    }
    tournament.setId(id);
    tournament.setName(column("name").toString());
    const QByteArray settings = column("tournamentSettings").toByteArray();
    // An empty settings column leaves the tournament's default settings in place.
    if (!settings.isEmpty())
        tournament.setSettings(
            CTournamentSettings::fromJson(QJsonDocument::fromJson(settings).object()));
    tournament.setInProgress(column("inProgress").toBool());
    tournament.setRaceSettings(raceSettings);
    // After the race settings, which take the raceway too.
    tournament.setRaceway(list.racewayList->getRaceway(column("racewayId").toInt()));
    tournament.setCurrentHeatIndex(column("currentHeatCounter").toInt());
    tournament.setChampionshipId(column("championshipId").toInt());
    tournament.setTournamentStatus(CTournament::statusFromInt(column("tournamentStatus").toInt()));
    // A date that does not match TimeFormats::StartDateTime gives an invalid date and time.
    tournament.setStartDateAndTime(
        QDateTime::fromString(column("date").toString(), TimeFormats::StartDateTime));
    readParticipantRows();
}

QString CTournamentList::refusalOfRow(
    int id, const QString &name, const CRaceSettings &raceSettings, int &heats)
{
    // Participants are counted only by rows that have a driver, so the car-only rows are left out
    // of the count.
    const QSqlRecord counts = queryRecord(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM tournamentParticipants WHERE tournamentId = ? "
                       "AND driverId IS NOT ?), (SELECT COUNT(*) FROM tournamentHeats WHERE "
                       "tournamentId = ?)"),
        { id, NoDriverId, id }, "CTournamentList::loadTournament");
    heats = counts.value(1).toInt();
    // A non-empty text refuses the row and becomes the refusal's message.
    return CTournament::refusalOfStored(name, counts.value(0).toInt(), heats, raceSettings);
}

void CTournamentList::Reading::readParticipantRows()
{
    // The next step stays HeatIds unless some rows are read: a failed query, or a tournament
    // without participant rows, goes straight on to the heats.
    part = Part::HeatIds;
    QSqlQuery query;
    if (!executeStatement(query,
            QStringLiteral("SELECT driverId, carId, (SELECT COUNT(*) FROM cars WHERE cars.id = "
                           "carId) AS carStored FROM tournamentParticipants "
                           "WHERE tournamentId = ? ORDER BY id ASC"),
            { tournament.getId() }, "CTournamentList::loadTournament"))
        return;
    // carStored is true when the cars table holds exactly one row with that id.
    while (query.next())
        participantRows.append(
            { query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt() == 1 });
    if (!participantRows.isEmpty())
        part = Part::Participants;
}

void CTournamentList::Reading::readParticipant()
{
    // The step after the last row is set before this row is used, so the early return for a row
    // without a car still moves the reading on.
    const ParticipantRow &row = participantRows.at(participantsRead++);
    if (participantsRead == participantRows.size())
        part = Part::HeatIds;
    // A car-only row adds no driver, so the driver and car lists can differ in length, just as
    // writeParticipants wrote them.
    if (row.driverId != NoDriverId)
        tournament.addDriver(list.driverList->getDriverById(row.driverId));
    if (row.carId == NoCarId)
        return;
    // A car no longer stored keeps its place, so later participants keep their cars.
    tournament.addCar(row.carStored ? list.carList->getCar(row.carId) : CCar());
    if (!row.carStored && !carMissing) {
        // This is logged once per reading; the notice also goes out only once, from
        // takeTournament.
        carMissing = true;
        qDebug() << "CTournamentList::loadTournament() - a car of the tournament is no longer "
                    "stored, tournament id:"
                 << tournament.getId();
    }
}

void CTournamentList::Reading::readHeatIds()
{
    part = Part::Done;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (executeStatement(query,
            QStringLiteral("SELECT id FROM tournamentHeats WHERE tournamentId = ? ORDER BY id ASC"),
            { tournament.getId() }, "CTournamentList::loadTournament")) {
        while (query.next())
            heatIds.append(query.value(0).toInt());
    }
    // A failed query leaves heatIds empty, which passes only when no heat rows were counted. A row
    // added or removed between the two reads also refuses the load.
    if (heatIds.size() != storedHeats) {
        refuseForUnreadHeats("not every heat's row could be read");
        return;
    }
    // A tournament without heat rows is checked against its plan right away.
    if (heatIds.isEmpty()) {
        takeHeats();
        return;
    }
    // One prepared statement serves every heat step, and it is dropped when the heats are either
    // taken or refused.
    heatRow = std::make_unique<CPreparedStatement>(
        QStringLiteral("SELECT heatParticipants, heatParticipantsDriver, heatParticipantsCar, "
                       "raceObject FROM tournamentHeats WHERE id = ?"),
        "CTournamentList::loadTournament");
    part = Part::Heats;
}

void CTournamentList::Reading::readHeat()
{
    std::optional<HeatRow> row;
    // Read to its end, so that the statement holds no read of the database open between two
    // parts.
    if (heatRow->run({ heatIds.at(heatIdsRead++) })) {
        // A failed run, or no row for the id, leaves row empty and refuses the load.
        while (heatRow->next())
            row = HeatRow { heatRow->value(0).toByteArray(), heatRow->value(1).toByteArray(),
                heatRow->value(2).toByteArray(), heatRow->value(3).toByteArray() };
    }
    if (!row) {
        refuseForUnreadHeats("not every heat's row could be read");
        return;
    }
    heats.push_back(heatOfRow(*row));
    if (heatIdsRead == heatIds.size())
        takeHeats();
}

// A heat row gone before the reading began leaves every count agreeing: only the plan tells.
void CTournamentList::Reading::takeHeats()
{
    part = Part::Done;
    // The statement and the ids are dropped before the check, whether the heats are then taken or
    // refused.
    heatRow.reset();
    heatIds.clear();
    const QString shortfall = tournament.refusalOfStoredHeats(heats);
    if (!shortfall.isEmpty()) {
        refuseForMissingHeats("its heats fall short of its plan", shortfall);
        return;
    }
    tournament.setHeats(std::move(heats));
}

void CTournamentList::Reading::refuse(int id, const QString &text)
{
    refusal = text;
    refused = true;
    // The id is remembered for as long as the list exists, so temporaryRecords leaves it out
    // afterwards.
    list.refusedIds.insert(id);
    // A default tournament replaces whatever was read, so a refused load never returns part of a
    // tournament.
    tournament = CTournament();
    part = Part::Done;
}

void CTournamentList::Reading::refuseForUnreadHeats(const char *reason)
{
    refuseForMissingHeats(reason,
        CTournamentList::tr("Der gespeicherte Wettkampf \"%1\" wird nicht geladen: Nicht "
                            "alle seine Läufe ließen sich lesen.")
            .arg(tournament.getName()));
}

// Loaded with a heat left out, the tournament would stand at another heat than stored, and its
// next store would write the shorter plan over the whole one.
void CTournamentList::Reading::refuseForMissingHeats(const char *reason, const QString &text)
{
    qDebug() << "CTournamentList::loadTournament() - refused," << reason
             << "- tournament id:" << tournament.getId();
    // The heats read so far are dropped with the rest, leaving takeTournament nothing but the
    // refusal.
    heats.clear();
    heatIds.clear();
    heatRow.reset();
    refuse(tournament.getId(), text);
}

std::unique_ptr<CTournamentHeat> CTournamentList::Reading::heatOfRow(const HeatRow &row)
{
    const auto readLanes = [this](const QByteArray &column, const char *name,
                               const std::function<void(int id, int lane)> &take) {
        // decode is given MaxLanes. A column it cannot read leaves every lane of that column as a
        // new heat has it, and the heat is still kept.
        const std::optional<QVector<int>> ids
            = HeatIdStream::decode(column, CTournamentHeat::MaxLanes);
        if (!ids) {
            qDebug() << "CTournamentList::loadTournament() - damaged heat column" << name
                     << "left empty, tournament id:" << tournament.getId();
            return;
        }
        for (int lane = 0; lane < ids->size(); ++lane)
            take(ids->at(lane), lane);
    };
    auto heat = std::make_unique<CTournamentHeat>();
    readLanes(row.participants, "heatParticipants",
        [&heat](int participant, int lane) { heat->setParticipant(participant, lane); });
    // A lane whose driver or car was never stored keeps the default a new heat has.
    readLanes(row.drivers, "heatParticipantsDriver", [&](int id, int lane) {
        if (id != NoDriverId && id != CDriver::NotStoredId)
            heat->setDriver(driverOfId(id), lane);
    });
    readLanes(row.cars, "heatParticipantsCar", [&](int id, int lane) {
        if (id != NoCarId && id != CCar::NotStoredId)
            heat->setCar(carOfId(id), lane);
    });
    const QJsonDocument raceDocument = QJsonDocument::fromJson(row.race);
    // A null raceObject reads as no race and is not logged; only non-empty text that is not a JSON
    // object is logged.
    if (raceDocument.isObject())
        heat->setRace(std::make_unique<CRace>(CRace::fromJson(raceDocument.object())));
    else if (!row.race.isEmpty())
        qDebug() << "CTournamentList::loadTournament() - damaged race of a heat left out, "
                    "tournament id:"
                 << tournament.getId();
    return heat;
}

CDriver CTournamentList::Reading::driverOfId(int id)
{
    // Each driver id is looked up once per reading, so a driver who appears in many heats is read
    // from the driver list only once.
    auto found = drivers.constFind(id);
    if (found == drivers.constEnd())
        found = drivers.insert(id, list.driverList->getDriverById(id));
    return found.value();
}

CCar CTournamentList::Reading::carOfId(int id)
{
    auto found = cars.constFind(id);
    if (found == cars.constEnd()) {
        // A car no longer stored is a default car here too, not a nameless one.
        const CCar car = list.carList->getCar(id);
        found = cars.insert(id, car.isValid() ? car : CCar());
    }
    return found.value();
}

CTournament CTournamentList::loadTournamentById(int id)
{
    return loadTournament(getPositionOfId(id));
}

CTournament CTournamentList::loadTemporaryTournament()
{
    // Without a temporary record the position is -1, which reads no row and gives a default
    // tournament.
    return loadTournament(getPositionOfTemporaryRecord());
}

bool CTournamentList::remove(const QModelIndex &index)
{
    // The model index's row is used as a position in id order.
    return removeRows({ index.row() }, "CTournamentList::remove");
}

bool CTournamentList::removeIndexes(const QModelIndexList &indexes)
{
    QList<int> rows;
    for (const QModelIndex &index : indexes)
        rows << index.row();
    return removeRows(rows, "CTournamentList::removeIndexes");
}

bool CTournamentList::removeRows(const QList<int> &rows, const char *caller)
{
    return runInTransaction(
        [&]() {
            QList<int> ids;
            if (!tournamentIds(ids, caller))
                return false;
            bool removed = false;
            for (int row : rows) {
                // Positions are taken in id order, and the ids are read once before any delete, so
                // removing one row does not shift the other positions given. A row out of range is
                // skipped and logged.
                if (row < 0 || row >= ids.size()) {
                    qDebug() << "CTournamentList::remove, failed to delete row index" << row;
                    continue;
                }
                if (!deleteTournamentsWhere(QStringLiteral("id = ?"), { ids.at(row) }, caller))
                    return false;
                removed = true;
            }
            // The result is false when none of the given rows was in range, even though nothing
            // failed.
            return removed;
        },
        caller);
}

bool CTournamentList::deleteTournament(int id)
{
    const char *caller = "CTournamentList::deleteTournament";
    return runInTransaction(
        [&]() { return deleteTournamentsWhere(QStringLiteral("id = ?"), { id }, caller); }, caller);
}

bool CTournamentList::deleteAllTournaments()
{
    const char *caller = "CTournamentList::deleteAllTournaments";
    return runInTransaction(
        [caller]() {
            // Participant and heat rows are deleted by table, not by tournament, so none of them
            // are left behind.
            return executeStatement(QStringLiteral("DELETE FROM tournaments"), {}, caller)
                && executeStatement(
                    QStringLiteral("DELETE FROM tournamentParticipants"), {}, caller)
                && executeStatement(QStringLiteral("DELETE FROM tournamentHeats"), {}, caller);
        },
        caller);
}

QSqlQueryModel *CTournamentList::setupListModel()
{
    // The model lists tournaments by name and then by id, while positions elsewhere in this class
    // follow the id alone.
    loadQueryModel(*listModel,
        QStringLiteral("SELECT id, name, date, inProgress, tournamentStatus FROM tournaments ORDER "
                       "BY name ASC, id ASC"),
        { tr("Id"), tr("Name"), tr("Startdatum"), tr("Laufend"), tr("Wettkampf Status") },
        "CTournamentList::setupListModel");
    return listModel.get();
}
