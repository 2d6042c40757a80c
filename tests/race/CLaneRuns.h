#pragma once

#include "CRace.h"
#include "CWinningCondition.h"

#include <QMetaType>
#include <QString>
#include <QVector>

#include <functional>

// The laps one lane drives in a test race.
struct LaneRun
{
    QVector<int> lapTimes;
    int penaltyLaps = 0;
    // After the race start, before the lane's first lap begins.
    int startDelay = 0;
};
Q_DECLARE_METATYPE(LaneRun)
using LaneRuns = QVector<LaneRun>;

// Lanes with real lane logics and race members ("Fahrer A", "Fahrer B", ...), driven pass by
// pass over their lap sensors as a race would, so that best laps and race times come from the
// lane logic itself.
class CLaneRuns
{
public:
    explicit CLaneRuns(const LaneRuns &runs);
    ~CLaneRuns();
    CLaneRuns(const CLaneRuns &) = delete;
    CLaneRuns &operator=(const CLaneRuns &) = delete;

    CWinningCondition::RaceMemberLogics *lanes() { return &logics; }
    CRaceMember &member(int lane) { return *race.getRaceMemberObject(lane); }
    // Called after the condition has ranked a pass.
    using AfterPass = std::function<void()>;

    // Every pass of every lane in the order of their ticks; the condition ranks after each,
    // as the race engine does after every lane event.
    void drive(CWinningCondition &condition, const AfterPass &afterPass = {});
    // Drives only up to the given race time (ms); later passes wait for the next call.
    void driveUntil(CWinningCondition &condition, int raceTime, const AfterPass &afterPass = {});

    static QString driverName(int lane);

private:
    struct Pass
    {
        quint32 tick;
        int lane;
    };

    CRace race;
    CWinningCondition::RaceMemberLogics logics;
    QVector<Pass> passes;
    int nextPass = 0;
};
