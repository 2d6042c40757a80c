#include "CCarList.h"
#include "CDriverList.h"
#include "CRacewayList.h"
#include "CTestScope.h"
#include "CTournamentList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int Participants = 32;
constexpr int Lanes = 8;
constexpr int LapsPerMember = 100;

// 32 stored drivers and cars on an 8-lane raceway: rotation plans 32 heats of 8.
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

} // namespace

// How long the tournament manager's store after each heat and a load at start-up take for a
// tournament of 32 heats of 8 members with 100 laps each, in a fresh database in a temporary
// folder. Not a test; run it by hand and compare builds.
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

    QElapsedTimer timer;
    qint64 slowestStore = 0;
    qint64 totalStore = 0;
    while (tournament.hasNextHeat()) {
        runHeat(tournament);
        timer.restart();
        list.storeAsTemporary(tournament);
        const qint64 storeTime = timer.elapsed();
        slowestStore = std::max(slowestStore, storeTime);
        totalStore += storeTime;
    }
    timer.restart();
    const int id = list.storeAsTemporary(tournament);
    const qint64 lastStore = timer.elapsed();
    timer.restart();
    const CTournament loaded = list.loadTournament(0);
    const qint64 loadTime = timer.elapsed();

    int laps = 0;
    for (int heat = 0; heat < loaded.getHeatCount(); ++heat) {
        const CRace *race = loaded.getHeat(heat)->getRace();
        for (int member = 0; race && member < race->getNumberOfRaceMembers(); ++member)
            laps += race->getRaceMember(member).getNumberOfStoredLaps();
    }
    QTextStream(stdout) << "tournament " << id << ", " << loaded.getHeatCount() << " heats, "
                        << laps << " laps\n"
                        << "store after each heat: " << totalStore / Participants
                        << " ms on average, " << slowestStore << " ms at most\n"
                        << "store of all heats run: " << lastStore << " ms\n"
                        << "load: " << loadTime << " ms\n";
    return id > 0 && laps == Participants * Lanes * LapsPerMember ? 0 : 1;
}
