/*
 * Turns each lane's lap times into one list of sensor passes sorted by tick, and feeds those
 * passes one at a time to real lane logics. A winning condition ranks the lanes after each pass.
 * The constructor builds every pass up front, and drive and driveUntil then use them up through
 * nextPass.
 */
#include "CLaneRuns.h"

#include "CRaceMemberLogic.h"
#include "RecordFixtures.h"
#include "SensorBits.h"

#include <algorithm>
#include <limits>

namespace {

// Far from 0, which the lane logic reads as "no lap started".
constexpr quint32 RaceStartTick = 100000;

// The lap sensors are bits 1 to 8; a ninth lane, beyond any raceway, borrows the next bit.
int lapSensorOf(int lane)
{
    return lane + 1;
}

} // namespace

CLaneRuns::CLaneRuns(const LaneRuns &runs)
{
    for (int lane = 0; lane < runs.size(); ++lane) {
        const LaneRun &run = runs.at(lane);
        race.addRaceMember(storedDriver(lane + 1, driverName(lane)),
            storedCar(lane + 1, QStringLiteral("Wagen %1").arg(lane + 1)));
        auto *logic = new CRaceMemberLogic(CTrack(), lane);
        logic->setStartSensor(lapSensorOf(lane));
        logic->setEndSensor(lapSensorOf(lane));
        logic->setRaceMember(race.getRaceMemberObject(lane));
        logic->addLapPenalty(run.penaltyLaps);
        logics.append(logic);

        // The first pass opens the lane's first lap at its start delay, and each lap time adds one
        // more pass: startDelay 500 with laps 4000 and 3900 gives ticks 100500, 104500 and 108400.
        quint32 tick = RaceStartTick + quint32(run.startDelay);
        // A lane with no lap times gets no pass at all, so it never starts a lap.
        if (!run.lapTimes.isEmpty())
            passes.append({ tick, lane });
        for (int lapTime : run.lapTimes) {
            tick += quint32(lapTime);
            passes.append({ tick, lane });
        }
    }
    // The sort is stable, so passes with equal ticks keep lane order, because they were appended
    // lane by lane.
    std::stable_sort(
        passes.begin(), passes.end(), [](const Pass &a, const Pass &b) { return a.tick < b.tick; });
}

CLaneRuns::~CLaneRuns()
{
    qDeleteAll(logics);
}

QString CLaneRuns::driverName(int lane)
{
    // The letter is 'A' plus the lane index: lane 0 gives "Fahrer A" and lane 2 gives "Fahrer C".
    return QStringLiteral("Fahrer %1").arg(QLatin1Char(char('A' + lane)));
}

void CLaneRuns::drive(CWinningCondition &condition, const AfterPass &afterPass)
{
    // The largest int as race time lets every remaining pass through.
    driveUntil(condition, std::numeric_limits<int>::max(), afterPass);
}

void CLaneRuns::driveUntil(CWinningCondition &condition, int raceTime, const AfterPass &afterPass)
{
    // nextPass persists between calls, so a later call resumes at the first pass not yet driven.
    for (; nextPass < passes.size(); ++nextPass) {
        const Pass &pass = passes.at(nextPass);
        const int passRaceTime = int(pass.tick - RaceStartTick);
        // The loop returns without advancing nextPass, so this pass is the first one driven on the
        // next call.
        if (passRaceTime > raceTime)
            return;
        logics.at(pass.lane)->detectLap(
            sensorBits({ lapSensorOf(pass.lane) }), pass.tick, passRaceTime);
        condition.evaluate();
        if (afterPass)
            afterPass();
    }
}
