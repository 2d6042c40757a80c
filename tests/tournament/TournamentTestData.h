#pragma once

#include "CRaceMemberResult.h"
#include "CTournament.h"
#include "RecordFixtures.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaType>
#include <QStringList>
#include <QVector>

// Keeps what the planners and parsers log about many heats or hostile entries out of the
// test log.
class CQuietMessages
{
public:
    CQuietMessages() : previous(qInstallMessageHandler(discard)) { }
    ~CQuietMessages() { qInstallMessageHandler(previous); }
    CQuietMessages(const CQuietMessages &) = delete;
    CQuietMessages &operator=(const CQuietMessages &) = delete;

private:
    static void discard(QtMsgType, const QMessageLogContext &, const QString &) { }
    QtMessageHandler previous;
};

// Participants P1, P2, ... with the drivers 1, 2, ... of the same names and the cars 101,
// 102, ... named "Car 1", "Car 2", ...
inline CTournament tournamentOf(int participants, int lanes,
    int mode = CTournamentSettings::Rotation, const QString &sequence = QString())
{
    CTournament tournament;
    CTournamentSettings settings;
    settings.setTournamentMode(mode);
    settings.setSlotShiftSequence(sequence);
    tournament.setSettings(settings);
    tournament.setRaceway(CRaceway(lanes));
    for (int participant = 1; participant <= participants; ++participant) {
        tournament.addDriver(storedDriver(participant, QStringLiteral("P%1").arg(participant)));
        tournament.addCar(storedCar(100 + participant, QStringLiteral("Car %1").arg(participant)));
    }
    return tournament;
}

// A heat as "P1 - P2": lanes of the raceway, and any lane above them that holds a participant.
inline QString heatText(const CTournament &tournament, const CTournamentHeat &heat)
{
    int shown
        = std::min(tournament.getRaceway().getNumberOfTracks(), int(CTournamentHeat::MaxLanes));
    for (int lane = shown; lane < CTournamentHeat::MaxLanes; ++lane) {
        if (heat.getParticipant(lane) != CTournamentHeat::EmptyLane)
            shown = lane + 1;
    }
    QStringList lanes;
    for (int lane = 0; lane < shown; ++lane) {
        const int participant = heat.getParticipant(lane);
        lanes << (participant == CTournamentHeat::EmptyLane
                ? QStringLiteral("-")
                : QStringLiteral("P%1").arg(participant + 1));
    }
    return lanes.join(' ');
}

// Every heat, "P1 P2 | P2 P1".
inline QString planText(const CTournament &tournament)
{
    QStringList heats;
    for (int heat = 0; heat < tournament.getHeatCount(); ++heat)
        heats << heatText(tournament, *tournament.getHeat(heat));
    return heats.join(QStringLiteral(" | "));
}

// The tournament's file with that many heats, each a copy of its first heat (an empty heat
// when it has none): once they outnumber CTournament::maxHeats, a file no plan makes.
// The tournament whose heats end after that many laps, whether the race settings dialog takes
// it or not.
inline CTournament withLapLimit(CTournament tournament, int laps)
{
    CRaceSettings settings = tournament.getRaceSettings();
    settings.setNumberOfLaps(laps);
    tournament.setRaceSettings(settings);
    return tournament;
}

inline QByteArray fileWithHeats(const CTournament &tournament, int heats)
{
    QJsonObject object = tournament.toJson();
    const QJsonValue heat = tournament.hasHeats() ? QJsonValue(tournament.getHeat(0)->toJson())
                                                  : QJsonValue(QJsonObject());
    QJsonArray heatArray;
    for (int copy = 0; copy < heats; ++copy)
        heatArray.append(heat);
    object.insert(QStringLiteral("heatVector"), heatArray);
    return QJsonDocument(object).toJson();
}

// What the race engine leaves in a member after a race.
struct RaceResult
{
    quint32 result = 0;
    quint32 laps = 0;
    quint32 time = 0;
    quint32 fastest = 0;
    quint32 average = 0;
};

inline CRaceMemberResult memberResult(const RaceResult &race, int winningCondition)
{
    CRaceMemberResult result;
    result.setResult(qint32(race.result));
    result.setWinningCondition(winningCondition);
    result.setLapsDriven(qint32(race.laps));
    result.setTotalTimeDriven(qint32(race.time));
    result.setFastestLap(qint32(race.fastest));
    result.setAverageLapTime(qint32(race.average));
    return result;
}

// Runs the tournament's next heat: its race gets a start, and member j the j-th result.
inline void runNextHeat(CTournament &tournament, const QVector<RaceResult> &results)
{
    CTournamentHeat *heat = tournament.nextHeat();
    if (!heat)
        return;
    CRace *race = heat->getRace();
    race->setRaceStartTimeAndDate(
        QDateTime(QDate(2024, 6, 1), QTime(10, tournament.getCurrentHeatIndex())));
    race->setRaceDuration(QTime(0, 5));
    const int winningCondition = tournament.getRaceSettings().getWinningCondition();
    for (int member = 0; member < std::min(race->getNumberOfRaceMembers(), int(results.size()));
         ++member)
        race->getRaceMemberObject(member)->setResult(
            memberResult(results.at(member), winningCondition));
}

// Each row of the standings as "P2 63 18": driver, result and points, and with `withRaces` the
// races counted ("P2 63 18 in 3").
inline QStringList standingsText(const CTournament &tournament, bool withRaces = false)
{
    QStringList rows;
    for (int row = 0; row < tournament.getStandingsCount(); ++row) {
        const CParticipantSummary summary = tournament.getStandingsRow(row);
        if (summary.getPosition() != row + 1)
            rows << QStringLiteral("position %1 at row %2").arg(summary.getPosition()).arg(row);
        rows << QStringLiteral("%1 %2 %3")
                    .arg(summary.getDriver().getName())
                    .arg(summary.getResult())
                    .arg(summary.getPoints())
                + (withRaces ? QStringLiteral(" in %1").arg(summary.getRaceCount()) : QString());
    }
    return rows;
}
