#include "CCarList.h"
#include "CChampionship.h"
#include "CDriverList.h"
#include "CRacewayList.h"
#include "CTestScope.h"
#include "CTournamentList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int Participants = 64;
constexpr int Lanes = 8;
constexpr int LapsPerMember = 100;

// 64 stored drivers and cars on an 8-lane raceway: rotation plans 64 heats of 8.
CTournament plannedTournament()
{
    CRacewayList raceways;
    CDriverList drivers;
    CCarList cars;
    CRaceway raceway(Lanes);
    raceway.setName(QStringLiteral("Benchmark"));
    raceways.storeRaceway(raceway);
    CTournament tournament;
    tournament.setName(QStringLiteral("Benchmark"));
    tournament.setRaceway(raceways.getRaceway(2));
    for (int participant = 1; participant <= Participants; ++participant) {
        CDriver driver;
        driver.setName(QStringLiteral("Fahrer %1").arg(participant));
        tournament.addDriver(drivers.getDriverById(drivers.addDriver(driver)));
        CCar car;
        car.setName(QStringLiteral("Auto %1").arg(participant));
        tournament.addCar(cars.getCar(cars.addCar(car)));
    }
    tournament.resetHeats();
    return tournament;
}

// Runs the next heat: every member drives its laps.
void runHeat(CTournament &tournament)
{
    CRace *race = tournament.nextHeat()->getRace();
    race->setRaceStartTimeAndDate(QDateTime::currentDateTime());
    race->setRaceDuration(QTime(0, 8));
    for (int member = 0; member < race->getNumberOfRaceMembers(); ++member) {
        CRaceMember *lane = race->getRaceMemberObject(member);
        quint32 tick = 1000;
        for (int lapNumber = 0; lapNumber < LapsPerMember; ++lapNumber) {
            CLap lap;
            lap.startLap(tick);
            lap.setStartTickSector2(tick + 1500);
            lap.setStartTickSector3(tick + 3000);
            tick += 4000 + quint32((member * 37 + lapNumber * 11) % 500);
            lap.setEndTick(tick);
            lane->addLap(lap, tick - 1000);
        }
    }
}

// A championship of tournaments of the most participants each, all of them different, every
// participant driving one heat of a sprint with a result.
CChampionship crowdedChampionship(int tournaments)
{
    CChampionship championship;
    for (int number = 0; number < tournaments; ++number) {
        CTournament tournament;
        CTournamentSettings settings;
        settings.setTournamentMode(CTournamentSettings::Sprint);
        tournament.setSettings(settings);
        tournament.setRaceway(CRaceway(Lanes));
        for (int participant = 0; participant < CTournament::MaxParticipants; ++participant) {
            CDriver driver;
            driver.setName(QStringLiteral("Fahrer %1-%2").arg(number).arg(participant));
            tournament.addDriver(driver);
            tournament.addCar(CCar());
        }
        tournament.resetHeats();
        while (tournament.hasNextHeat()) {
            CRace *race = tournament.nextHeat()->getRace();
            race->setRaceStartTimeAndDate(QDateTime::currentDateTime());
            for (int member = 0; member < race->getNumberOfRaceMembers(); ++member) {
                CRaceMemberResult result;
                result.setLapsDriven(20 + member);
                result.setResult(20 + member);
                race->getRaceMemberObject(member)->setResult(result);
            }
        }
        championship.addTournament(tournament);
    }
    return championship;
}

qint64 standingsTime(CChampionship &championship)
{
    QElapsedTimer timer;
    timer.start();
    championship.calculateStandings();
    return timer.elapsed();
}

} // namespace

// How long the tournament manager's store after each heat and a load at start-up take for a
// tournament of 64 heats of 8 members with 100 laps each, in a fresh database in a temporary
// folder, and how long the standings of a championship of 10,000 participants take. Not a
// test; run it by hand on a Release build and compare builds.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Every raceway made on the way describes its port; only the figures are of interest.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            QTextStream(stderr) << message << '\n';
    });
    CTestScope scope;
    CTournamentList list;
    CTournament tournament = plannedTournament();
    // As the confirmed configuration stores it.
    tournament.setId(list.storeAsTemporary(tournament));

    QElapsedTimer timer;
    qint64 firstStore = 0;
    qint64 lastHeatStore = 0;
    qint64 totalStore = 0;
    while (tournament.hasNextHeat()) {
        runHeat(tournament);
        const int heat = tournament.getCurrentHeatIndex();
        timer.restart();
        // As the manager stores: whole after the first heat of a start, which planned the
        // heats anew, then the heat just run.
        if (heat == 0)
            list.storeAsTemporary(tournament);
        else
            list.storeHeatAsTemporary(tournament, heat);
        const qint64 storeTime = timer.elapsed();
        if (heat == 0)
            firstStore = storeTime;
        lastHeatStore = storeTime;
        totalStore += storeTime;
    }
    timer.restart();
    const int id = list.storeAsTemporary(tournament);
    const qint64 wholeStore = timer.elapsed();
    timer.restart();
    const CTournament loaded = list.loadTournament(0);
    const qint64 loadTime = timer.elapsed();

    int laps = 0;
    for (int heat = 0; heat < loaded.getHeatCount(); ++heat) {
        const CRace *race = loaded.getHeat(heat)->getRace();
        for (int member = 0; race && member < race->getNumberOfRaceMembers(); ++member)
            laps += race->getRaceMember(member).getNumberOfStoredLaps();
    }

    CChampionship baseline = crowdedChampionship(1);
    CChampionship championship = crowdedChampionship(10);
    const qint64 baselineTime = standingsTime(baseline);
    const qint64 championshipTime = standingsTime(championship);

    const auto ratio = [](qint64 time, qint64 baseTime) {
        return QString::number(double(time) / double(std::max<qint64>(baseTime, 1)), 'f', 2);
    };
    QTextStream(stdout) << "tournament " << id << ", " << loaded.getHeatCount() << " heats, "
                        << laps << " laps\n"
                        << "store after heat 1: " << firstStore << " ms, after heat "
                        << loaded.getHeatCount() << ": " << lastHeatStore << " ms, ratio "
                        << ratio(lastHeatStore, firstStore) << " (target 2 at most)\n"
                        << "stores after the heats: " << totalStore << " ms in all\n"
                        << "store of the whole tournament: " << wholeStore << " ms\n"
                        << "load: " << loadTime << " ms\n"
                        << "championship standings, " << baseline.getStandingsCount()
                        << " participants: " << baselineTime << " ms; "
                        << championship.getStandingsCount() << " participants: " << championshipTime
                        << " ms (target under 1000 ms), ratio "
                        << ratio(championshipTime, baselineTime) << " (linear: 10)\n";
    return id > 0 && laps == Participants * Lanes * LapsPerMember
            && championship.getStandingsCount() == 10 * CTournament::MaxParticipants
        ? 0
        : 1;
}
