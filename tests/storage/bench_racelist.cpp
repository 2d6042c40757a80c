#include "CRaceList.h"
#include "CTestScope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

// How long storing and loading a full race takes: 8 members with 1,000 laps each, in a fresh
// database in a temporary folder. Not a test; run it by hand and compare builds.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CTestScope scope;
    CRaceList list;

    CRace race;
    race.setName(QStringLiteral("Benchmark"));
    race.setRaceStartTimeAndDate(QDateTime::currentDateTime());
    race.setRaceDuration(QTime(1, 0));
    for (int lane = 0; lane < 8; ++lane) {
        CRaceMember member;
        quint32 tick = 1000;
        for (int lapNumber = 0; lapNumber < 1000; ++lapNumber) {
            CLap lap;
            lap.startLap(tick);
            lap.setStartTickSector2(tick + 1500);
            lap.setStartTickSector3(tick + 3000);
            tick += 4000 + quint32((lane * 37 + lapNumber * 11) % 500);
            lap.setEndTick(tick);
            member.addLap(lap, tick - 1000);
        }
        race.addRaceMember(member);
    }

    QElapsedTimer timer;
    timer.start();
    const int id = list.storeRace(&race);
    const qint64 storeTime = timer.elapsed();
    timer.restart();
    const CRace loaded = list.loadRaceById(id);
    const qint64 loadTime = timer.elapsed();

    int laps = 0;
    for (int member = 0; member < loaded.getNumberOfRaceMembers(); ++member)
        laps += loaded.getRaceMember(member).getLapCount();
    QTextStream(stdout) << "race " << id << ", " << loaded.getNumberOfRaceMembers() << " members, "
                        << laps << " laps\n"
                        << "store: " << storeTime << " ms\n"
                        << "load: " << loadTime << " ms\n";
    return id > 0 && laps == 8000 ? 0 : 1;
}
