/*
 * Keeps raceways in the raceways table and their lanes in tracks, with lane i of a raceway stored
 * as noOfTrack i + 1. Rows handed in and out follow the name order of the table model, and
 * getRacewayIdOfRow and getRowOfRacewayId translate between a view row and an id. One raceway is
 * marked current through the currentRw column. The constructor and both delete methods re-create a
 * default raceway when none is left and mark one when none is marked. Writes that touch both
 * tables run in a transaction, and JSON import checks each entry's value kinds and set-up bounds
 * before inserting it.
 */
#include "CRacewayList.h"

#include "CDatabase.h"
#include "CNameOrderedTableModel.h"
#include "JsonListFile.h"
#include "RacewayBounds.h"
#include "SqlStatements.h"

#include <QJsonArray>
#include <QSqlField>
#include <QSqlQuery>

#include <initializer_list>
#include <limits>
#include <utility>

namespace {

const QString racewayTable = QStringLiteral("raceways");
const QString trackTable = QStringLiteral("tracks");
// Compared case-sensitively: new files mark their default raceway "X", which is not current.
const QString currentMarker = QStringLiteral("x");
// Appended after the Base64 text of the IO settings. decodeIoSettings reads only what comes before
// the first '|', a character Base64 never contains.
const QString ioSettingsEnd = QStringLiteral("|end_stream|");

// The raceway columns that storing and updating write; "currentRw" belongs to the marker alone.
QSqlRecord recordOfRaceway(const CRaceway &raceway)
{
    // Flags are written as 0 or 1 and masks as int, under the same column names that
    // racewayFromRecord reads.
    QSqlRecord record;
    appendField(record, QStringLiteral("name"), raceway.getName());
    appendField(record, QStringLiteral("scale"), raceway.getScale());
    appendField(record, QStringLiteral("noOfTracks"), raceway.getNumberOfTracks());
    appendField(record, QStringLiteral("portOpenState"), int(raceway.getOpenMask()));
    appendField(record, QStringLiteral("chaosButtonState"), int(raceway.getChaosButtonMask()));
    appendField(
        record, QStringLiteral("chaosButtonAvailable"), int(raceway.isChaosButtonAvailable()));
    appendField(record, QStringLiteral("chaosPhaseOutputAvailable"),
        int(raceway.isChaosPhaseOutputAvailable()));
    appendField(
        record, QStringLiteral("raceEndOutputAvailable"), int(raceway.isRaceEndOutputAvailable()));
    appendField(
        record, QStringLiteral("pwrOffFeatureAvailable"), int(raceway.isPwrOffFeatureAvailable()));
    appendField(record, QStringLiteral("externalLightsAvailable"),
        int(raceway.isExternalLightsAvailable()));
    appendField(record, QStringLiteral("fuelSensorSetup"), raceway.getRacewayFuelMode());
    appendField(record, QStringLiteral("numberOfSectors"), raceway.getNumberOfSectors());
    appendField(record, QStringLiteral("ioSettings"),
        CRacewayList::encodeIoSettings(raceway.getIoSettings()));
    appendField(record, QStringLiteral("minTime"), raceway.getMinLapTime());
    appendField(record, QStringLiteral("maxTime"), raceway.getMaxLapTime());
    appendField(record, QStringLiteral("startAndEndSensorSeparate"),
        int(raceway.isStartAndEndSensorSeparate()));
    appendField(record, QStringLiteral("invertRedLights"), int(raceway.getInvertRedLights()));
    return record;
}

// A row of "raceways" without its lanes; a missing row gives id 0 and empty values.
CRaceway racewayFromRecord(const QSqlRecord &record)
{
    const auto value
        = [&record](const char *column) { return record.value(QLatin1String(column)); };
    // Every value of an empty record is invalid and reads as 0, false or an empty string.
    CRaceway raceway(0);
    raceway.setId(value("id").toInt());
    raceway.setName(value("name").toString());
    raceway.setScale(value("scale").toInt());
    // The masks are cut to 16 bits, the width the raceway keeps; import refuses larger values
    // before this point.
    raceway.setOpenMask(quint16(value("portOpenState").toInt()));
    raceway.setChaosButtonMask(quint16(value("chaosButtonState").toInt()));
    raceway.setChaosButtonAvailable(value("chaosButtonAvailable").toBool());
    raceway.setChaosPhaseOutputAvailable(value("chaosPhaseOutputAvailable").toBool());
    raceway.setRaceEndOutputAvailable(value("raceEndOutputAvailable").toBool());
    raceway.setPwrOffFeatureAvailable(value("pwrOffFeatureAvailable").toBool());
    raceway.setExternalLightsAvailable(value("externalLightsAvailable").toBool());
    raceway.setRacewayFuelMode(value("fuelSensorSetup").toInt());
    raceway.setNumberOfSectors(value("numberOfSectors").toInt());
    raceway.setIoSettings(CRacewayList::decodeIoSettings(value("ioSettings").toString()));
    raceway.setMinLapTime(value("minTime").toInt());
    raceway.setMaxLapTime(value("maxTime").toInt());
    raceway.setStartAndEndSensorSeparate(value("startAndEndSensorSeparate").toBool());
    raceway.setInvertRedLights(value("invertRedLights").toBool());
    return raceway;
}

// The lane columns that storing and updating write; the row's raceway and number stay apart.
QSqlRecord recordOfTrack(const CTrack &track)
{
    QSqlRecord record;
    appendField(record, QStringLiteral("length"), track.getLength());
    appendField(record, QStringLiteral("portClosedState"), track.getTrackMask());
    appendField(record, QStringLiteral("fuelSensorClosedState"), track.getFuelSensorMask());
    appendField(
        record, QStringLiteral("fuelFinishedSensorClosedState"), track.getFuelFinishedSensorMask());
    appendField(
        record, QStringLiteral("sector2BeginSensorClosedState"), track.getSector2BeginSensorMask());
    appendField(
        record, QStringLiteral("sector3BeginSensorClosedState"), track.getSector3BeginSensorMask());
    appendField(record, QStringLiteral("endSensorClosedState"), track.getEndSensorMask());
    return record;
}

// The idle pattern is the raceway's: the lane rows do not keep one of their own.
CTrack trackFromRecord(const QSqlRecord &record, quint16 openMask)
{
    const auto value
        = [&record](const char *column) { return record.value(QLatin1String(column)).toInt(); };
    CTrack track;
    track.setId(value("id"));
    track.setLength(value("length"));
    track.setTrackMask(value("portClosedState"));
    track.setFuelSensorMask(value("fuelSensorClosedState"));
    track.setFuelFinishedSensorMask(value("fuelFinishedSensorClosedState"));
    track.setSector2BeginSensorMask(value("sector2BeginSensorClosedState"));
    track.setSector3BeginSensorMask(value("sector3BeginSensorClosedState"));
    track.setEndSensorMask(value("endSensorClosedState"));
    track.setOpenMask(openMask);
    return track;
}

// Lane i of a raceway is its row number i + 1.
bool insertTrack(qint32 racewayId, int lane, const CTrack &track, const char *caller)
{
    // The raceway id and lane number come first, then the lane's own columns from recordOfTrack,
    // so inserting and updating write the same lane fields.
    QSqlRecord values;
    appendField(values, QStringLiteral("racewayId"), racewayId);
    appendField(values, QStringLiteral("noOfTrack"), lane + 1);
    const QSqlRecord trackValues = recordOfTrack(track);
    for (int field = 0; field < trackValues.count(); ++field)
        values.append(trackValues.field(field));
    // insertRecord gives 0 when no row was inserted.
    return insertRecord(trackTable, values, caller) != 0;
}

// The raceway with its lanes, in the caller's transaction; false when a row could not be
// stored.
bool insertRaceway(CRaceway raceway, const char *caller)
{
    QSqlRecord values = recordOfRaceway(raceway);
    // With an empty marker, inserting never makes this raceway current; only setCurrentRaceway
    // marks a raceway.
    appendField(values, QStringLiteral("currentRw"), QString(""));
    // The insert's own id: looking the new row up by name could find an older raceway of the
    // same name.
    const qint32 id = insertRecord(racewayTable, values, caller);
    if (id == 0)
        return false;
    // Lanes go in order, lane 0 as noOfTrack 1, and the loop stops at the first lane that is not
    // stored.
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane) {
        if (!insertTrack(id, lane, raceway.getTrack(lane), caller))
            return false;
    }
    return true;
}

// The first key of a raceway's JSON entry whose value would not be stored as it stands: one of
// another kind than the export writes, which would read as 0, false or empty, or an input mask
// beyond the 16 bits the raceway keeps. Anything amiss in a lane is named by "Tracks", as a lane
// beyond the set-up's bounds is. A key left out reads as 0, false or empty, as it always has.
QString keyOfValueNotStoredAsGiven(const QJsonObject &entry)
{
    using Kind = ListValueKind;
    // Keys are checked against the kinds the export writes, and the first key that does not match
    // is returned.
    const QString refusing = keyOfValueOfOtherKind(entry,
        { { "Name", Kind::Text }, { "Scale", Kind::Integer }, { "OpenMask", Kind::Integer },
            { "ChaosButtonMask", Kind::Integer }, { "ChaosButtonAvailable", Kind::Flag },
            { "ChaosPhaseOutputAvailable", Kind::Flag }, { "RaceEndOutputAvailable", Kind::Flag },
            { "PwrOffFeatureAvailable", Kind::Flag }, { "ExternalLightsAvailable", Kind::Flag },
            { "InvertRedLights", Kind::Flag }, { "StartAndEndSensorSeparate", Kind::Flag },
            { "minLapTime", Kind::Integer }, { "maxLapTime", Kind::Integer },
            { "racewayFuelMode", Kind::Integer }, { "numberOfSectors", Kind::Integer },
            { "ioSettings", Kind::Text } });
    if (!refusing.isEmpty())
        return refusing;
    // Each mask must lie in 0 to 65535. An OpenMask of 70000 or -1 returns "OpenMask" instead of
    // being cut to 16 bits.
    for (const char *mask : { "OpenMask", "ChaosButtonMask" }) {
        const int value = entry.value(QLatin1String(mask)).toInt();
        if (value < 0 || value > std::numeric_limits<quint16>::max())
            return QLatin1String(mask);
    }
    const QString lanesKey = QStringLiteral("Tracks");
    const QJsonValue lanes = entry.value(lanesKey);
    // A missing Tracks key reads as no lanes, while any other value that is not an array is
    // refused.
    if (!lanes.isUndefined() && !lanes.isArray())
        return lanesKey;
    for (const QJsonValue &lane : lanes.toArray()) {
        // A lane that is not an object, or that has any value of the wrong kind, names the whole
        // Tracks key.
        if (!lane.isObject()
            || !keyOfValueOfOtherKind(lane.toObject(),
                { { "Length", Kind::Integer }, { "TrackMask", Kind::Integer },
                    { "fuelSensorMask", Kind::Integer },
                    { "fuelFinishedSensorMask", Kind::Integer },
                    { "sector2BeginSensorMask", Kind::Integer },
                    { "sector3BeginSensorMask", Kind::Integer },
                    { "endSensorMask", Kind::Integer } })
                    .isEmpty())
            return lanesKey;
    }
    return QString();
}

// The first JSON key of a raceway whose value the raceway set-up would not take; empty when
// it would take them all. A minimum lap time of 0 is that of the default raceway a list gets
// when it is empty, and no number of sectors is read as one, as the set-up reads them: a list
// exported by the program brings them back.
QString keyOutsideSetUpBounds(CRaceway raceway)
{
    const auto within
        = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    const int lanes = raceway.getNumberOfTracks();
    // The lane count must lie in 1 to MostLanes and each length in 0 to LongestLane; the loop
    // stops at the first lane outside these bounds.
    bool lanesWithin = within(lanes, 1, RacewayBounds::MostLanes);
    for (int lane = 0; lanesWithin && lane < lanes; ++lane)
        lanesWithin = within(raceway.getTrack(lane).getLength(), 0, RacewayBounds::LongestLane);
    const int minLapTime = raceway.getMinLapTime();
    // The checks run in this order and the first failing key is returned, so an empty name gives
    // "Name" even when the scale is also out of range.
    const std::pair<const char *, bool> checks[] = {
        { "Name",
            !raceway.getName().isEmpty()
                && raceway.getName().size() <= RacewayBounds::LongestName },
        { "Scale", within(raceway.getScale(), 0, RacewayBounds::HighestScale) },
        { "minLapTime",
            minLapTime == 0
                || within(minLapTime, RacewayBounds::LowestMinLapTime,
                    RacewayBounds::HighestMinLapTime) },
        { "maxLapTime", within(raceway.getMaxLapTime(), 0, RacewayBounds::HighestMaxLapTime) },
        { "numberOfSectors", within(raceway.getNumberOfSectors(), 0, RacewayBounds::MostSectors) },
        { "Tracks", lanesWithin },
    };
    for (const auto &check : checks) {
        if (!check.second)
            return QLatin1String(check.first);
    }
    return QString();
}

} // namespace

CRacewayList::CRacewayList(QObject *parent)
    : QObject(parent)
    , database(CDatabase::getInstance())
    , queryModel(new QSqlQueryModel)
    , tableModel(new CNameOrderedTableModel(racewayTable))
{
    // The default raceway is stored before a current one is chosen, so ensureCurrentRaceway finds
    // a row 0 to mark.
    ensureDefaultRaceway();
    ensureCurrentRaceway();
}

CRacewayList::~CRacewayList()
{
    delete queryModel;
    delete tableModel;
    // Releases the database instance taken in the constructor.
    CDatabase::releaseInstance();
}

int CRacewayList::getRacewayCount()
{
    return queryValue(
        QStringLiteral("SELECT COUNT(*) FROM raceways"), {}, "CRacewayList::getRacewayCount")
        .toInt();
}

QList<int> CRacewayList::getIdsOfRacewaysNamed(const QString &name)
{
    QList<int> ids;
    // Raceway names need not be unique, so several ids can come back, or none when no raceway has
    // that name.
    forEachRowOfValues(QStringLiteral("SELECT id FROM raceways WHERE name IN (%1)"), { name },
        "CRacewayList::getIdsOfRacewaysNamed",
        [&ids](const QSqlRecord &record) { ids << record.value(0).toInt(); });
    return ids;
}

int CRacewayList::getRacewayIdOfRow(int row)
{
    // Rows follow the table model's name order, which is also the order of the short and full
    // models.
    return tableModel->idOfRow(row);
}

int CRacewayList::getRowOfRacewayId(int id)
{
    // Any negative position is taken as row 0.
    return qMax(
        0, CNameOrderedTableModel::positionInNameOrder(racewayTable, QStringLiteral("id"), id));
}

void CRacewayList::setCurrentRaceway(int row)
{
    const qint32 id = getRacewayIdOfRow(row);
    runInTransaction(
        [id] {
            // The old marker is cleared before the new one is set, both in one transaction, so
            // after a commit at most one raceway carries it.
            return executeStatement(
                       QStringLiteral("UPDATE raceways SET currentRw = ? WHERE currentRw = ?"),
                       { QString(""), currentMarker }, "CRacewayList::setCurrentRaceway")
                && executeStatement(
                    QStringLiteral("UPDATE raceways SET currentRw = ? WHERE id = ?"),
                    { currentMarker, id }, "CRacewayList::setCurrentRaceway");
        },
        "CRacewayList::setCurrentRaceway");
}

qint32 CRacewayList::getCurrentRacewayId()
{
    // A result of 0 stands for no marked raceway, which is how ensureCurrentRaceway reads it.
    return queryValue(QStringLiteral("SELECT id FROM raceways WHERE currentRw = ?"),
        { currentMarker }, "CRacewayList::getCurrentRacewayId")
        .toInt();
}

int CRacewayList::getCurrentRacewayRow()
{
    return getRowOfRacewayId(getCurrentRacewayId());
}

void CRacewayList::ensureCurrentRaceway()
{
    // Row 0 holds the first raceway by name.
    if (getCurrentRacewayId() == 0)
        setCurrentRaceway(0);
}

void CRacewayList::ensureDefaultRaceway()
{
    // An empty table gets a default-constructed raceway, so there is always a raceway to select
    // and mark.
    if (getRacewayCount() == 0)
        storeRaceway(CRaceway());
}

CRaceway CRacewayList::getRaceway(int id)
{
    QSqlQuery racewayQuery;
    const bool found
        = executeStatement(racewayQuery,
              QStringLiteral("SELECT id, name, scale, noOfTracks, portOpenState, "
                             "chaosButtonState, chaosButtonAvailable, chaosPhaseOutputAvailable, "
                             "raceEndOutputAvailable, pwrOffFeatureAvailable, "
                             "externalLightsAvailable, fuelSensorSetup, numberOfSectors, "
                             "ioSettings, minTime, maxTime, startAndEndSensorSeparate, "
                             "invertRedLights FROM raceways WHERE id = ?"),
              { id }, "CRacewayList::getRaceway")
        && racewayQuery.next();
    // A missing row still gives a raceway, with id 0 and no lanes.
    CRaceway raceway = racewayFromRecord(found ? racewayQuery.record() : QSqlRecord());
    // Lanes whose raceway is gone (a migration points them at id 0) belong to no raceway.
    if (!found)
        return raceway;

    QSqlQuery trackQuery;
    // Lanes come in noOfTrack order, with the id breaking ties, so lane 0 of the result is
    // noOfTrack 1.
    if (executeStatement(trackQuery,
            QStringLiteral("SELECT id, length, portClosedState, fuelSensorClosedState, "
                           "fuelFinishedSensorClosedState, sector2BeginSensorClosedState, "
                           "sector3BeginSensorClosedState, endSensorClosedState FROM tracks "
                           "WHERE racewayId = ? ORDER BY noOfTrack ASC, id ASC"),
            { id }, "CRacewayList::getRaceway")) {
        while (trackQuery.next())
            raceway.addTrack(trackFromRecord(trackQuery.record(), raceway.getOpenMask()));
    }
    return raceway;
}

CRaceway CRacewayList::getRacewayOfRow(int row)
{
    return getRaceway(getRacewayIdOfRow(row));
}

CRaceway CRacewayList::getRacewayOfIndex(const QModelIndex &index)
{
    return getRacewayOfRow(index.row());
}

CRaceway CRacewayList::getCurrentRaceway()
{
    return getRacewayOfRow(getCurrentRacewayRow());
}

bool CRacewayList::storeRaceway(const CRaceway &raceway)
{
    const char *caller = "CRacewayList::storeRaceway";
    // One transaction covers the raceway row and its lanes; insertRaceway returns false at the
    // first row that is not stored.
    return runInTransaction([&] { return insertRaceway(raceway, caller); }, caller);
}

void CRacewayList::updateRaceway(const QModelIndex &index, const CRaceway &raceway)
{
    const qint32 id = getRacewayIdOfRow(index.row());
    // A row without a raceway changes nothing.
    if (id == 0)
        return;
    // A copy that the lambda can reach by reference while the transaction runs.
    CRaceway lanes(raceway);
    const int laneCount = lanes.getNumberOfTracks();
    runInTransaction(
        [id, laneCount, &lanes] {
            const char *caller = "CRacewayList::updateRaceway";
            const int storedCount = queryValue(
                QStringLiteral("SELECT COUNT(*) FROM tracks WHERE racewayId = ?"), { id }, caller)
                                        .toInt();
            // Surplus lanes are removed by number. With 4 lanes stored and 2 given, noOfTrack 3
            // and 4 are deleted and lanes 1 and 2 updated; with 2 stored and 4 given, lanes 1 and
            // 2 are updated and 3 and 4 inserted.
            if (laneCount < storedCount
                && !executeStatement(
                    QStringLiteral("DELETE FROM tracks WHERE racewayId = ? AND noOfTrack > ?"),
                    { id, laneCount }, caller))
                return false;
            for (int lane = 0; lane < laneCount; ++lane) {
                const CTrack &track = lanes.getTrack(lane);
                // Updating in place keeps the lane's row id, which race participants store as
                // trackId.
                const bool written = lane < storedCount
                    ? updateRecord(trackTable, recordOfTrack(track),
                        QStringLiteral("racewayId = ? AND noOfTrack = ?"), { id, lane + 1 }, caller)
                    : insertTrack(id, lane, track, caller);
                if (!written)
                    return false;
            }
            // The raceway row is written last and without currentRw, so the current marker stays
            // where it was.
            return updateRecord(
                racewayTable, recordOfRaceway(lanes), QStringLiteral("id = ?"), { id }, caller);
        },
        "CRacewayList::updateRaceway");
}

void CRacewayList::deleteRaceway(const QModelIndex &index)
{
    const qint32 id = getRacewayIdOfRow(index.row());
    runInTransaction(
        [id] {
            // Lanes go first, then the raceway row, in one transaction.
            return executeStatement(QStringLiteral("DELETE FROM tracks WHERE racewayId = ?"),
                       { id }, "CRacewayList::deleteRaceway")
                && executeStatement(QStringLiteral("DELETE FROM raceways WHERE id = ?"), { id },
                    "CRacewayList::deleteRaceway");
        },
        "CRacewayList::deleteRaceway");
    // The deleted raceway may have been the last one or the current one, so a default raceway and
    // a marked raceway are restored if needed.
    ensureDefaultRaceway();
    ensureCurrentRaceway();
}

void CRacewayList::deleteAllRaceways()
{
    runInTransaction(
        [] {
            return executeStatement(QStringLiteral("DELETE FROM raceways"), {},
                       "CRacewayList::deleteAllRaceways")
                && executeStatement(
                    QStringLiteral("DELETE FROM tracks"), {}, "CRacewayList::deleteAllRaceways");
        },
        "CRacewayList::deleteAllRaceways");
    // Leaves one default raceway, marked current.
    ensureDefaultRaceway();
    ensureCurrentRaceway();
}

QSqlQueryModel *CRacewayList::setupShortModel()
{
    // queryModel is shared by both setups, and each call replaces the query it shows. Rows follow
    // the same name order as the row-based methods.
    loadQueryModel(*queryModel,
        QStringLiteral("SELECT currentRw, name, noOfTracks FROM raceways ")
            + CNameOrderedTableModel::nameOrder(),
        { tr("Aktiv"), tr("Name"), tr("Slots") }, "CRacewayList::setupShortModel");
    return queryModel;
}

QSqlQueryModel *CRacewayList::setupFullModel()
{
    loadQueryModel(*queryModel,
        QStringLiteral("SELECT currentRw, name, scale, noOfTracks, portOpenState, "
                       "chaosButtonState, chaosButtonAvailable, chaosPhaseOutputAvailable, "
                       "raceEndOutputAvailable, pwrOffFeatureAvailable, externalLightsAvailable, "
                       "fuelSensorSetup, numberOfSectors, ioSettings, minTime, maxTime, "
                       "startAndEndSensorSeparate, invertRedLights FROM raceways ")
            + CNameOrderedTableModel::nameOrder(),
        { tr("Aktiv"), tr("Name"), tr("Maßstab (1/X)"), tr("Slots"), tr("Maske \"offen\""),
            tr("Maske Chaostaste"), tr("Chaostaste verfügbar"),
            tr("Externes Signal für Chaosphase verfügbar"),
            tr("Externes Signal für Rennende verfügbar"), tr("Bahnstromabschaltung verfügbar"),
            tr("Externe Startampel verfügbar"), tr("Tanksensor Setup"), tr("Anzahl Sektoren"),
            tr("IOSettings"), tr("Min. Rundenzeit"), tr("Max. Rundenzeit"),
            tr("Start- und Endesensor separat"), tr("Rotlicht Reihenfolge umkehren") },
        "CRacewayList::setupFullModel");
    return queryModel;
}

int CRacewayList::importRacewayListJson(const QString &fileName, ListImport *import)
{
    const char *caller = "CRacewayList::importRacewayListJson";
    // Each entry the check accepts is inserted with insertRaceway, lanes included and not marked
    // current.
    return importJsonList<CRaceway>(
        fileName, QStringLiteral("racewayList"), import,
        [](const QJsonObject &entry) {
            // Kinds are checked on the raw JSON before the bounds are checked on the parsed
            // raceway, since fromJson reads a value of another kind as 0, false or empty and the
            // bounds check would miss it.
            QString refusing = keyOfValueNotStoredAsGiven(entry);
            const CRaceway raceway = CRaceway::fromJson(entry);
            if (refusing.isEmpty())
                refusing = keyOutsideSetUpBounds(raceway);
            return refusing.isEmpty() ? CheckedRecord<CRaceway>::taken(raceway)
                                      : CheckedRecord<CRaceway>::refused(refusing);
        },
        [caller](const CRaceway &raceway) { return insertRaceway(raceway, caller); }, caller);
}

bool CRacewayList::exportRacewayListJson(const QString &fileName, FileWriteFailure *failure)
{
    QJsonArray list;
    // selectAll refreshes the table model so that newly stored rows are exported. Each row's
    // raceway is then loaded in full, with its lanes, before toJson.
    tableModel->selectAll();
    for (int row = 0; row < tableModel->rowCount(); ++row)
        list.append(
            getRaceway(tableModel->record(row).value(QStringLiteral("id")).toInt()).toJson());
    return writeJsonList(fileName, QStringLiteral("racewayList"), list,
        "CRacewayList::exportRacewayListJson", failure);
}

QString CRacewayList::encodeIoSettings(const QByteArray &ioSettings)
{
    // For example, the bytes 0x01 0x02 become "AQI=|end_stream|".
    return QString::fromLatin1(ioSettings.toBase64()) + ioSettingsEnd;
}

QByteArray CRacewayList::decodeIoSettings(const QString &column)
{
    // Takes the text before the first '|', so "AQI=|end_stream|" gives "AQI=" and the bytes 0x01
    // 0x02 back. A column without '|' is decoded whole.
    return QByteArray::fromBase64(column.section(QLatin1Char('|'), 0, 0).toUtf8());
}
