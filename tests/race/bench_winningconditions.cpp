#include "CRaceLogicHarness.h"
#include "CRacewayIo.h"
#include "ThreadTime.h"
#include "WinningConditionChoice.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>
#include <QVector>

#include <algorithm>

// Whether a lap costs the race engine more late in a long race than early on, for every
// winning condition: an 8-lane race without an end, 5,000 laps per lane, each lap a sensor set
// posted to the engine and handled at once with all that it posts in turn (the ranking of the
// condition runs with it). Lap
// times vary between 4.0 and 4.4 s, so that laps fall anywhere among the earlier ones. The
// figure is the median processor time per lap over each lane's first 1,000 laps beside that over
// its last 1,000, and their ratio. Not a test; run it by hand on a Release build.

namespace {

constexpr int Lanes = 8;
constexpr int LapsPerLane = 5000;
constexpr int Window = 1000;
constexpr quint32 LapTime = 4000;
constexpr quint32 LapTimeSpread = 400;
constexpr int TargetMs = 4200;

struct Condition
{
    const char *name;
    WinningConditionChoice choice;
};

struct Costs
{
    double firstUs;
    double lastUs;
    int lostLaps;
};

// The median of the samples from..to, in us: a lap that the machine slowed down for reasons of
// its own would otherwise weigh as much as hundreds of others.
double medianUs(QVector<qint64> samples, int from, int to)
{
    const auto begin = samples.begin() + from;
    const auto middle = begin + (to - from) / 2;
    std::nth_element(begin, middle, samples.begin() + to);
    return double(*middle) / 1000.0;
}

Costs driveRace(const WinningConditionChoice &choice)
{
    CRaceSettings settings = choice.settings();
    settings.setEndType(CRaceSettings::NoEnd);
    CRaceLogicHarness harness(CRaceLogicHarness::lapRaceway(Lanes), settings);
    harness.logic().vStartQuickRace(&harness.race());

    // The same laps for every condition.
    QRandomGenerator random(36);
    QVector<quint32> passTicks(Lanes, 1000);
    // Round 0 starts every lane's first lap; round r completes lap r.
    QVector<qint64> lapCosts;
    lapCosts.reserve(Lanes * LapsPerLane);
    for (int round = 0; round <= LapsPerLane; ++round) {
        for (int lane = 0; lane < Lanes; ++lane) {
            if (round > 0)
                passTicks[lane] += LapTime + random.bounded(LapTimeSpread);
            const qint64 start = threadNanoseconds();
            harness.sensorSet({ CRacewayIo::lapSensorOfTrack(lane) }, passTicks.at(lane));
            // What the engine posted in turn, as the event loop would deliver it: left in the
            // queue, it would make every later delivery search a longer queue.
            QCoreApplication::sendPostedEvents();
            if (round > 0)
                lapCosts << threadNanoseconds() - start;
        }
    }
    int lost = 0;
    for (int lane = 0; lane < Lanes; ++lane)
        lost += LapsPerLane - harness.race().getRaceMember(lane).getLapCount();
    harness.logic().vStop();
    CRaceLogicHarness::releaseRetired();

    const int perWindow = Window * Lanes;
    return { medianUs(lapCosts, 0, perWindow),
        medianUs(lapCosts, lapCosts.size() - perWindow, lapCosts.size()), lost };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Every raceway made on the way describes its port; only the figures are of interest.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            QTextStream(stderr) << message << '\n';
    });
    const Condition conditions[] = {
        { "none", raceCondition(CWinningCondition::CodeNone) },
        { "most laps", raceCondition(CWinningCondition::CodeMostLaps) },
        { "fastest lap", raceCondition(CWinningCondition::CodeFastestLap) },
        { "lowest average", raceCondition(CWinningCondition::CodeLowestAverage) },
        { "lap closest to target",
            raceCondition(CWinningCondition::CodeLapClosestToTarget, TargetMs) },
        { "average closest to target",
            raceCondition(CWinningCondition::CodeAverageClosestToTarget, TargetMs) },
        { "most constant, 3 worst left out",
            raceCondition(CWinningCondition::CodeMostConstant, 0, 3) },
        { "most constant with target, 3 worst left out",
            raceCondition(CWinningCondition::CodeMostConstant, TargetMs, 3, true) },
    };

    QTextStream out(stdout);
    out << Lanes << " lanes x " << LapsPerLane
        << " laps; median processor time per lap over each lane's first " << Window << " and last "
        << Window << " laps (target: ratio within 1.5)\n";
    int lost = 0;
    for (const Condition &condition : conditions) {
        const Costs costs = driveRace(condition.choice);
        lost += costs.lostLaps;
        out << QString::asprintf("%-45s first %6.2f us, last %6.2f us, ratio %.2f\n",
            condition.name, costs.firstUs, costs.lastUs, costs.lastUs / costs.firstUs);
        out.flush();
    }
    if (lost > 0)
        out << "laps lost: " << lost << "\n";
    return lost == 0 ? 0 : 1;
}
