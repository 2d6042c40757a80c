#include "CCommandLineOptions.h"
#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceList.h"
#include "CTempovikMain.h"
#include "CTestScope.h"
#include "RecordFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <memory>

// How long the program takes from building its controller to the first pass of the event
// loop with the race screen shown and the raceway's interface built, on a database that
// holds 1,000 stored races of 4 members with 50 laps each. The controller is built with the
// system's own parts, as main builds it; the database lives in a temporary folder. Not a
// test; run it by hand on a Release build (offscreen unless QT_QPA_PLATFORM says otherwise).

namespace {

constexpr int StoredRaces = 1000;
constexpr int Members = 4;
constexpr int LapsPerMember = 50;
constexpr int Rounds = 7;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream out(stdout);
    CTestScope scope;

    QElapsedTimer seeding;
    seeding.start();
    {
        CRaceList races;
        for (int number = 0; number < StoredRaces; ++number) {
            const CRace race
                = raceWithLaps(QStringLiteral("Lauf %1").arg(number), Members, LapsPerMember);
            if (races.storeRace(&race) <= 0) {
                out << "storing race " << number << " failed\n";
                return 1;
            }
        }
    }
    out << "stored " << StoredRaces << " races of " << Members << " members x " << LapsPerMember
        << " laps in " << seeding.elapsed() << " ms\n";
    // No display server on the machine's usual port.
    CProgramSettings settings;
    settings.setPort(0);
    settings.save();

    const CCommandLineOptions options({ QStringLiteral("tempovik") });
    QVector<double> milliseconds;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto controller = std::make_unique<CTempovikMain>(nullptr, options);
        QEventLoop loop;
        QObject::connect(controller.get(), &CTempovikMain::firstLoopPassDone, &loop,
            &QEventLoop::quit);
        loop.exec();
        milliseconds << double(timer.nsecsElapsed()) / 1e6;
        controller.reset();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    out << "controller to first loop pass, " << Rounds << " rounds: median "
        << milliseconds.at(Rounds / 2) << " ms, fastest " << milliseconds.first()
        << " ms, slowest " << milliseconds.last() << " ms (target under 500 ms)\n";
    return 0;
}
