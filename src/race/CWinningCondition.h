#pragma once

#include "CRaceMember.h"
#include "CRaceMemberLogic.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTime>
#include <QVarLengthArray>
#include <QtAlgorithms>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CRaceSettings;

// Ranks the participants of one phase and names its winner. The race engine builds one per
// phase through a factory, ranks after every sensor set that changed a lane (evaluate) so that
// positions are live, and marks the winner when the phase is over (update). Every text of the
// family is translated under this class, so the subclasses carry no meta object of their own.
class CWinningCondition : public QObject
{
    Q_OBJECT

public:
    // The race engine's lane logics, one per lane in lane order; not owned.
    using RaceMemberLogics = QList<CRaceMemberLogic *>;

    // Codes stored in each participant's result.
    enum Code
    {
        CodeNone = 0,
        CodeMostLaps = 1,
        CodeFastestLap = 2,
        CodeLowestAverage = 3,
        CodeLapClosestToTarget = 4,
        CodeAverageClosestToTarget = 5,
        CodeMostConstant = 6,
        CodeMostConstantWithTarget = 7,
    };

    // A deviation from a target this large or larger counts as none at all.
    static constexpr int NoDeviation = 3599999;
    // A race has at most this many lanes; per-lane tables hold one entry each.
    static constexpr int MaxLanes = 8;

    CWinningCondition() = default;

    // Ranks every lane.
    virtual void evaluate() { }
    // Ranks after a set that changed the figures of the given lanes alone (bit i for lane i):
    // the other lanes keep their standings of the last ranking, so only the changed ones are
    // placed anew. Every lane is ranked when there is no ranking to start from.
    void evaluateChangedLanes(quint32 changedLanes);
    virtual void update() = 0;
    virtual void reset() { }
    virtual QString resultText() const { return QString(); }
    virtual QString description() const = 0;

    // Null, as for a description only, means no lanes.
    void setRaceMemberLogics(RaceMemberLogics *lanes) { raceMemberLogics = lanes; }
    int getWinnerIndex() const { return winnerIndex; }

protected:
    // Where one lane stands: the lanes that take part sort ascending by the keys, compared in
    // order.
    struct Standing
    {
        std::array<qint64, 3> keys;
        // A lane that takes no part is placed after every lane that does, in lane order, and
        // its result value is 0.
        bool takesPart;
        qint32 resultValue;
    };
    // The standing of a lane that takes no part: placed after the others by lane order alone.
    static Standing noPart() { return { {}, false, 0 }; }
    // What decides the winner among the lanes that take part; the smallest key wins.
    using WinnerKey = std::array<qint64, 2>;
    using WinnerKeyOfLane = std::function<std::optional<WinnerKey>(int lane, const CRaceMember &)>;

    enum class LapStatistics
    {
        Written,
        Omitted,
    };

    // Sorts the lanes by their standings and stores position, result value, code and, unless
    // omitted, the lap statistics into every lane's member, so that no lane keeps a place it
    // no longer holds. standingOf(lane, member) gives a std::optional<Standing>; none leaves
    // the lane out of the ranking altogether. Ranked after every sensor set that changed a
    // lane, so the standings are gathered without a call through a function object and
    // without memory from the heap for the lanes a race has; within evaluateChangedLanes only
    // the changed lanes' standings are asked for and placed.
    template <typename StandingOf>
    void rankLanes(int code, const StandingOf &standingOf,
        LapStatistics statistics = LapStatistics::Written)
    {
        const bool fromLastRanking = lanesToRank != AllLanes && laneCount() <= MaxLanes
            && lastRanking && lastRanking->code == code && lastRanking->statistics == statistics
            && lastRanking->laneCount == laneCount();
        if (!fromLastRanking) {
            RankedLanes ranked;
            for (int lane = 0; lane < laneCount(); ++lane) {
                if (const std::optional<Standing> standing = standingOf(lane, laneMember(lane)))
                    ranked.append({ lane, *standing });
            }
            placeLanes(code, ranked, statistics);
            lastRanking = Ranking { std::move(ranked), code, statistics, laneCount() };
            return;
        }
        RankedLanes &ranked = lastRanking->lanes;
        Places moved;
        for (quint32 lanes = lanesToRank; lanes != 0; lanes &= lanes - 1) {
            const int lane = qCountTrailingZeroBits(lanes);
            if (lane >= laneCount())
                break;
            moved = moved.united(placeAnew(ranked, lane, standingOf(lane, laneMember(lane))));
        }
        placeChangedLanes(code, ranked, moved, statistics);
    }
    // The lanes that share the smallest key, in lane order; empty when no lane takes part.
    std::vector<int> bestLanes(const WinnerKeyOfLane &keyOf) const;
    // Marks the lane with the winner status and makes it the winner.
    void markWinner(int lane);

    int laneCount() const { return raceMemberLogics ? raceMemberLogics->size() : 0; }
    bool isLane(int index) const { return index >= 0 && index < laneCount(); }
    CRaceMember &laneMember(int lane) const { return *raceMemberLogics->at(lane)->raceMember(); }
    // A lane takes part in the ranking and the winner choice only with a counted lap: penalty
    // laps bring the count below zero before the lane has driven at all.
    static bool tookPart(const CRaceMember &member)
    {
        return member.getNumberOfStoredLaps() > 0 && member.getLapCount() > 0;
    }
    // The winner index names a lane that drove; otherwise there is no winner to tell of.
    bool hasWinner() const;
    const CRaceMember &winner() const { return laneMember(winnerIndex); }

    static QString noConditionText();
    // What a phase without a winner to name says at its end.
    static QString raceFinishedText();
    static QString qualifyingFinishedText();
    // Durations as the lane displays write them: minutes carry the hours.
    static QString timeText(const QTime &time);
    static QString durationText(qint64 milliseconds);
    // Minutes, seconds and milliseconds of a time; its hours do not count.
    static int millisecondsWithoutHours(const QTime &time);

    int winnerIndex = 0;

private:
    struct RankedLane
    {
        int lane;
        Standing standing;
    };
    using RankedLanes = QVarLengthArray<RankedLane, MaxLanes>;
    // The lanes in the order of the last ranking, with what it was made of.
    struct Ranking
    {
        RankedLanes lanes;
        int code;
        LapStatistics statistics;
        int laneCount;
    };
    static constexpr quint32 AllLanes = ~0u;
    // The indexes of the ranking from first to last; empty when first is beyond last.
    struct Places
    {
        int first = MaxLanes;
        int last = -1;
        Places united(const Places &other) const
        {
            return { qMin(first, other.first), qMax(last, other.last) };
        }
    };

    // The second half of rankLanes: sorts the lanes and stores their results.
    void placeLanes(int code, RankedLanes &ranked, LapStatistics statistics) const;
    // Stores the results of the lanes to rank and the new places of the others that moved; all
    // of them stand within the places that moved.
    void placeChangedLanes(
        int code, const RankedLanes &ranked, Places moved, LapStatistics statistics) const;
    void storeResult(int code, const RankedLane &entry, int place, LapStatistics statistics) const;
    // Moves the lane with its new standing, or without one out of the ranking, to where a full
    // ranking would place it: after the lanes it does not precede, and after equal lanes of a
    // lower index. The places whose lanes changed.
    static Places placeAnew(RankedLanes &ranked, int lane, const std::optional<Standing> &standing);
    // Whether a goes before b in a full ranking.
    static bool goesBefore(const RankedLane &a, const RankedLane &b);
    static bool precedes(const Standing &a, const Standing &b);

    RaceMemberLogics *raceMemberLogics = nullptr;
    std::optional<Ranking> lastRanking;
    // The lanes evaluateChangedLanes ranks; every lane outside it.
    quint32 lanesToRank = AllLanes;
};

// Each builds the winning condition of one phase, owned by the caller, reading the given lanes
// (null when only the description is wanted).
CWinningCondition *createWinningCondition(
    const CRaceSettings &settings, CWinningCondition::RaceMemberLogics *lanes);
// The training names no winner.
CWinningCondition *createTrainingWinningCondition(
    const CRaceSettings &settings, CWinningCondition::RaceMemberLogics *lanes);
// The qualifying always ranks by fastest lap.
CWinningCondition *createQualifyingWinningCondition(
    const CRaceSettings &settings, CWinningCondition::RaceMemberLogics *lanes);
