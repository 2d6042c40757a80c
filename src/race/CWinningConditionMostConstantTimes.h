#pragma once

#include "CWinningCondition.h"

#include <QTime>
#include <QVector>

#include <array>
#include <optional>

// The most even lap times win, once the worst laps are left out: by the spread between the
// fastest and the slowest kept lap.
class CWinningConditionMostConstantTimes : public CWinningCondition
{
public:
    // The laps that count after the worst ones are left out, as lap times in ms.
    struct KeptLaps
    {
        int deviation;
        int fastest;
        int slowest;
    };

    explicit CWinningConditionMostConstantTimes(int lapsToIgnore);

    void evaluate() override;
    void update() override;
    QString resultText() const override;
    QString description() const override;
    // Rebuilds every lane's kept laps from all its counted laps.
    virtual void calculateDeviations();

    // Both take the lap times sorted ascending, at least one of them. Leaves out the slowest
    // laps; only the fastest lap remains when there are no more laps than to leave out.
    static KeptLaps keptLapsBySpread(const QVector<int> &lapTimes, int lapsToIgnore);
    // Leaves out, one by one, whichever end lies farther from the target; on equal distance
    // the slower lap.
    static KeptLaps keptLapsAroundTarget(
        const QVector<int> &lapTimes, int lapsToIgnore, int target);

protected:
    using Window = std::function<KeptLaps(const QVector<int> &)>;

    Window spreadWindow() const;
    void rankByKeptLaps(int code, const Window &keptLapsOf);
    void calculateDeviationsWith(const Window &keptLapsOf);

    int lapsToIgnore;

private:
    bool fitsTables() const { return laneCount() <= MaxLanes; }

    // Collected lap by lap while the phase runs, sorted ascending.
    std::array<QVector<int>, MaxLanes> lapTimesPerLane;
    std::array<KeptLaps, MaxLanes> deviations;
    // Set once a winner is chosen.
    std::optional<KeptLaps> winnersLaps;
};

// The kept laps that lie closest to a target time win: by their largest distance from it.
class CWinningConditionMostConstantTimesWithTarget : public CWinningConditionMostConstantTimes
{
public:
    CWinningConditionMostConstantTimesWithTarget(int lapsToIgnore, const QTime &targetTime);

    void evaluate() override;
    QString description() const override;
    void calculateDeviations() override;

private:
    Window targetWindow() const;

    QTime targetTime;
    int target;
};
