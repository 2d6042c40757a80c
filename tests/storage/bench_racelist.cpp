#include "CRaceList.h"
#include "CTestScope.h"
#include "RecordFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <array>
#include <functional>

// How long storing and loading a full race takes (8 members with 1,000 laps each) beside the
// same rows written and read with plain SQLite statements: one transaction, one prepared
// statement per table rebound per row, one forward-only SELECT per table, on the same file with
// the same indexes. Both run in turns, first on a fresh database in a temporary folder, then on
// the same file once it holds 10,000 more races (of 8 members with 25 laps each, written with
// the plain statements), as a club's file does after some years; each figure is the median of
// several rounds. Not a test; run it by hand on a Release build and compare.

namespace {

constexpr int Members = 8;
constexpr int LapsPerMember = 1000;
constexpr int Rounds = 7;
constexpr int StoredRaces = 10000;
constexpr int LapsPerStoredMember = 25;

// The race's values as plain numbers and texts, taken out before the clock runs.
struct PlainRace
{
    QVariantList race;
    QVector<QVariantList> participants;
    QVector<QVector<std::array<quint32, 4>>> laps;
};

PlainRace plainRace(const CRace &race)
{
    PlainRace plain;
    const CRaceSettings settings = race.getRaceSettings();
    plain.race = { race.getRaceStartTimeAndDate().toString(Qt::ISODate), race.getName(),
        race.getRaceDuration().toString(QStringLiteral("hh:mm:ss.zzz")), settings.toText(),
        settings.getRaceway().getId() };
    for (int index = 0; index < race.getNumberOfRaceMembers(); ++index) {
        const CRaceMember member = race.getRaceMember(index);
        const CRaceMemberResult result = member.getResult();
        plain.participants.append({ member.getDriver().getId(), member.getSlotId(),
            member.getCar().getId(), member.getBestLapIndex(), member.getAverageDurationSum(),
            member.getRaceTimeOfLastLap(), result.getPosition(), quint32(result.getResult()),
            result.getWinningCondition(), quint32(result.getLapsDriven()),
            quint32(result.getTotalTimeDriven()), quint32(result.getFastestLap()),
            quint32(result.getAverageLapTime()) });
        QVector<std::array<quint32, 4>> laps;
        for (int lap = 0; lap < member.getLapCount(); ++lap) {
            const CLap stored = member.getLap(lap);
            laps.append({ stored.getDuration(), stored.getDurationSector1(),
                stored.getDurationSector2(), stored.getDurationSector3() });
        }
        plain.laps.append(laps);
    }
    return plain;
}

void bindAll(QSqlQuery &query, const QVariantList &values, int first = 0)
{
    for (int index = 0; index < values.size(); ++index)
        query.bindValue(first + index, values.at(index));
}

// Writes the race's rows, inside the caller's transaction; the race id, or -1 when a statement
// failed.
int rawStore(const PlainRace &plain)
{
    QSqlQuery races;
    races.prepare(QStringLiteral("INSERT INTO races (date, name, duration, settings, racewayId) "
                                 "VALUES (?, ?, ?, ?, ?)"));
    bindAll(races, plain.race);
    if (!races.exec())
        return -1;
    const int raceId = races.lastInsertId().toInt();
    QSqlQuery participants;
    participants.prepare(QStringLiteral(
        "INSERT INTO raceParticipants (raceId, driverId, trackId, carId, bestLapIndex, "
        "averageDurationSum, timeWhenLastLapFinished, resultPosition, resultValue, "
        "resultWinningCondition, resultLapsDriven, resultTotalTimeDriven, resultFastestLapTime, "
        "resultAverageLapTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery laps;
    laps.prepare(QStringLiteral("INSERT INTO laps (participantId, lapNumber, time, sector1Time, "
                                "sector2Time, sector3Time) VALUES (?, ?, ?, ?, ?, ?)"));
    for (int member = 0; member < plain.participants.size(); ++member) {
        participants.bindValue(0, raceId);
        bindAll(participants, plain.participants.at(member), 1);
        if (!participants.exec())
            return -1;
        const int participantId = participants.lastInsertId().toInt();
        const QVector<std::array<quint32, 4>> &memberLaps = plain.laps.at(member);
        for (int lap = 0; lap < memberLaps.size(); ++lap) {
            laps.bindValue(0, participantId);
            laps.bindValue(1, lap + 1);
            for (int column = 0; column < 4; ++column)
                laps.bindValue(2 + column, memberLaps.at(lap).at(std::size_t(column)));
            if (!laps.exec())
                return -1;
        }
    }
    return raceId;
}

// Writes and reads back the race's rows; the laps read, or -1 when a statement failed.
int rawStoreAndRead(const PlainRace &plain)
{
    QSqlDatabase connection = QSqlDatabase::database();
    connection.transaction();
    const int raceId = rawStore(plain);
    if (raceId < 0 || !connection.commit())
        return -1;

    QSqlQuery race;
    race.setForwardOnly(true);
    race.prepare(QStringLiteral(
        "SELECT id, date, name, duration, settings, racewayId FROM races WHERE id = ?"));
    race.bindValue(0, raceId);
    QSqlQuery members;
    members.setForwardOnly(true);
    members.prepare(QStringLiteral(
        "SELECT id, raceId, driverId, trackId, carId, bestLapIndex, averageDurationSum, "
        "timeWhenLastLapFinished, resultPosition, resultValue, resultWinningCondition, "
        "resultLapsDriven, resultTotalTimeDriven, resultFastestLapTime, resultAverageLapTime "
        "FROM raceParticipants WHERE raceId = ? ORDER BY id ASC"));
    members.bindValue(0, raceId);
    QSqlQuery memberLaps;
    memberLaps.setForwardOnly(true);
    memberLaps.prepare(QStringLiteral(
        "SELECT participantId, time, sector1Time, sector2Time, sector3Time FROM laps WHERE "
        "participantId IN (SELECT id FROM raceParticipants WHERE raceId = ?) ORDER BY id ASC"));
    memberLaps.bindValue(0, raceId);
    if (!race.exec() || !race.next() || !members.exec() || !memberLaps.exec())
        return -1;
    qint64 sum = race.value(5).toInt();
    while (members.next()) {
        for (int column = 0; column < 15; ++column)
            sum += members.value(column).toLongLong();
    }
    int lapsRead = 0;
    while (memberLaps.next()) {
        for (int column = 0; column < 5; ++column)
            sum += memberLaps.value(column).toLongLong();
        ++lapsRead;
    }
    return sum > 0 ? lapsRead : -1;
}

// The store and load of the race list; the laps loaded, or -1 when nothing was stored.
int listStoreAndLoad(CRaceList &list, const CRace &race)
{
    const int id = list.storeRace(&race);
    if (id <= 0)
        return -1;
    const CRace loaded = list.loadRaceById(id);
    int laps = 0;
    for (int member = 0; member < loaded.getNumberOfRaceMembers(); ++member)
        laps += loaded.getRaceMember(member).getLapCount();
    return laps;
}

// The median time of one run, in ms.
double medianMs(QVector<qint64> &nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return double(nanoseconds.at(nanoseconds.size() / 2)) / 1e6;
}

// Nanoseconds the run took; allLaps turns false when it did not give back every lap.
qint64 timed(const std::function<int()> &run, bool &allLaps)
{
    QElapsedTimer timer;
    timer.start();
    const int laps = run();
    const qint64 elapsed = timer.nsecsElapsed();
    allLaps = allLaps && laps == Members * LapsPerMember;
    return elapsed;
}

// Stores that many races of the stock in one transaction; false when a statement failed.
bool storeStock(const PlainRace &stock, int races)
{
    QSqlDatabase connection = QSqlDatabase::database();
    connection.transaction();
    for (int race = 0; race < races; ++race) {
        if (rawStore(stock) < 0) {
            connection.rollback();
            return false;
        }
    }
    return connection.commit();
}

// Both in turns on the database as it is; false when not every lap came back.
bool compare(const QString &database, CRaceList &list, const CRace &race, const PlainRace &plain)
{
    QVector<qint64> raw;
    QVector<qint64> stored;
    bool allLaps = true;
    for (int round = 0; round < Rounds; ++round) {
        raw.append(timed([&plain]() { return rawStoreAndRead(plain); }, allLaps));
        stored.append(timed([&list, &race]() { return listStoreAndLoad(list, race); }, allLaps));
    }

    const double rawMs = medianMs(raw);
    const double listMs = medianMs(stored);
    QTextStream(stdout) << database << ", " << Members << " members x " << LapsPerMember
                        << " laps, median of " << Rounds << " rounds\n"
                        << "  raw SQLite store + read: " << QString::number(rawMs, 'f', 1)
                        << " ms\n"
                        << "  storeRace + loadRaceById: " << QString::number(listMs, 'f', 1)
                        << " ms\n"
                        << "  ratio: " << QString::number(listMs / rawMs, 'f', 2)
                        << " (target within 2)\n";
    return allLaps;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CTestScope scope;
    CRaceList list;
    const CRace race = raceWithLaps(QStringLiteral("Benchmark"), Members, LapsPerMember);
    const PlainRace plain = plainRace(race);

    bool allLaps = compare(QStringLiteral("fresh database"), list, race, plain);

    QElapsedTimer filling;
    filling.start();
    if (!storeStock(plainRace(raceWithLaps(QStringLiteral("Vorrat"), Members, LapsPerStoredMember)),
            StoredRaces)) {
        QTextStream(stdout) << "storing " << StoredRaces << " races failed\n";
        return 1;
    }
    QTextStream(stdout) << "stored " << StoredRaces << " races of " << Members << " members x "
                        << LapsPerStoredMember << " laps in " << filling.elapsed() << " ms\n";
    allLaps
        = compare(QStringLiteral("%1 races stored").arg(StoredRaces), list, race, plain) && allLaps;
    return allLaps ? 0 : 1;
}
