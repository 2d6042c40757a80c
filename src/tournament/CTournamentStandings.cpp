// The standings of a tournament: results summed per participant, order, positions and points.
#include "CTournament.h"
#include "DetailLog.h"

#include <QDebug>

#include <algorithm>
#include <limits>

namespace {

// Winning-condition codes of the race settings as the standings compare them. Any other code still
// sums laps, driving time and results, but leaves each row's result unset.
enum WinningCondition
{
    MostLaps = 1,
    FastestLap = 2,
    LowestAverage = 3,
    LapClosestToTarget = 4,
    AverageClosestToTarget = 5,
    MostConstant = 6,
};

// The largest value stands for "none yet", so that the first real value is always lower and wins a
// minimum.
constexpr quint32 NoneYet = std::numeric_limits<quint32>::max();

// Only heats that counted raise the race count, so under time-based conditions a participant whose
// heats all had no lap has not raced.
bool hasRaced(const CParticipantSummary &row)
{
    return row.getRaceCount() > 0;
}

bool isTimeBased(int winningCondition)
{
    switch (winningCondition) {
    case FastestLap:
    case LowestAverage:
    case LapClosestToTarget:
    case AverageClosestToTarget:
    case MostConstant:
        return true;
    default:
        return false;
    }
}

} // namespace

void CTournament::calculateStandings()
{
    const int winningCondition = raceSettings.getWinningCondition();
    standings.clear();
    // The standings are rebuilt from scratch. Row i belongs to participant i until the sort, which
    // is what lets heats add to standings[participant].
    for (int participant = 0; participant < getDriverCount(); ++participant) {
        CParticipantSummary row;
        // Starts at the maximum so that the first counted heat's value becomes the minimum.
        if (winningCondition == LapClosestToTarget)
            row.setResult(NoneYet);
        row.setDriver(getDriver(participant));
        // With fixed cars a participant drives the car of each lane in turn, so no single car is
        // shown for it.
        if (participant < getCarCount() && !settings.getFixedCarPerSlot())
            row.setCar(getCar(participant));
        standings.push_back(row);
    }
    // Member j of a heat's race drove the j-th occupied lane; members beyond them were added
    // by the race engine and belong to no participant.
    for (const auto &heat : heats) {
        if (!heat->hasRunRace())
            continue;
        const CRace *race = heat->getRace();
        const QVector<int> lanes = heat->getOccupiedLanes();
        // The smaller count is used, so a race with fewer members than occupied lanes never reads
        // past its members.
        const int members = std::min(race->getNumberOfRaceMembers(), int(lanes.size()));
        for (int member = 0; member < members; ++member) {
            const int participant = heat->getParticipant(lanes.at(member));
            if (isParticipant(participant))
                addRaceResult(winningCondition, race->getRaceMember(member).getResult(),
                    standings[size_t(participant)]);
        }
    }
    sortStandings(winningCondition);
    assignPoints();
}

void CTournament::addRaceResult(
    int winningCondition, const CRaceMemberResult &result, CParticipantSummary &row)
{
    // Laps and driving time count from every heat, even those whose result is skipped below.
    row.setLaps(row.getLaps() + quint32(result.getLapsDriven()));
    row.setDrivingTime(row.getDrivingTime() + quint32(result.getTotalTimeDriven()));
    // Without a counted lap a heat has no time: the 0 the race writes would make the participant
    // look fastest, and would pull its average lap time down under every condition.
    const bool lapped = result.getLapsDriven() > 0;
    if (isTimeBased(winningCondition) && !lapped)
        return;
    const quint32 value = quint32(result.getResult());
    row.setResultSum(row.getResultSum() + value);
    row.setRaceCount(row.getRaceCount() + 1);
    if (lapped) {
        row.takeBestLapTime(quint32(result.getFastestLap()));
        row.setAverageTimeSum(row.getAverageTimeSum() + quint32(result.getAverageLapTime()));
        row.setLappedRaceCount(row.getLappedRaceCount() + 1);
    }
    switch (winningCondition) {
    case MostLaps:
        row.setResult(row.getResultSum());
        break;
    case FastestLap:
    case LowestAverage:
    case AverageClosestToTarget:
    case MostConstant:
        // The sum divided by the counted heats: results of 41000 and 43000 give 42000.
        row.setResult(row.getResultSum() / row.getRaceCount());
        break;
    case LapClosestToTarget:
        // The closest single lap of all heats counts, not an average.
        row.setResult(std::min(row.getResult(), value));
        break;
    default:
        break;
    }
}

void CTournament::sortStandings(int winningCondition)
{
    // MostLaps and FastestLap use their own comparisons; every other code sorts ascending.
    bool (*before)(const CParticipantSummary &, const CParticipantSummary &)
        = compareSummaryAscending;
    if (winningCondition == MostLaps)
        before = compareSummaryDescendingThenAscending;
    else if (winningCondition == FastestLap)
        before = compareSummaryAscendingThenAverage;
    // A participant who has not raced yet has no result to rank by: it stands last.
    std::stable_sort(standings.begin(), standings.end(),
        [before](const CParticipantSummary &a, const CParticipantSummary &b) {
            if (hasRaced(a) != hasRaced(b))
                return hasRaced(a);
            return before(a, b);
        });
    for (size_t place = 0; place < standings.size(); ++place)
        standings[place].setPosition(int(place) + 1);
}

// Keeps entries from 1 to 100 in order. Any other entry is logged and dropped, and the entries
// after it move up a place: "25,x,18" gives [25, 18].
QList<int> CTournament::parsePointDistribution(const QString &text)
{
    QList<int> points;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int value = part.trimmed().toInt(&isNumber, 10);
        if (isNumber && value >= 1 && value <= 100)
            points.append(value);
        else
            qCWarning(detailLog) << "Invalid entry in points list:" << part;
    }
    return points;
}

void CTournament::assignPoints()
{
    const QList<int> points = parsePointDistribution(settings.getPointDistribution());
    // A time of 0 is none: only participants with a time compete for the extra points.
    quint32 lowestAverage = NoneYet;
    quint32 fastestLap = NoneYet;
    for (size_t place = 0; place < standings.size(); ++place) {
        CParticipantSummary &row = standings[place];
        // Place i gets the i-th entry and places beyond the list get 0. This happens before the
        // raced check, so a participant that has not raced still gets the points of its place when
        // the list reaches it.
        row.setPoints(place < size_t(points.size()) ? quint32(points.at(int(place))) : 0);
        if (!hasRaced(row))
            continue;
        if (row.getAverageTime() != 0)
            lowestAverage = std::min(lowestAverage, row.getAverageTime());
        if (row.getBestLapTime() != 0)
            fastestLap = std::min(fastestLap, row.getBestLapTime());
    }
    const quint32 averageBonus = quint32(settings.getExtraPointsLowestAverage());
    const quint32 fastestLapBonus = quint32(settings.getExtraPointsFastestLapTime());
    for (CParticipantSummary &row : standings) {
        if (!hasRaced(row))
            continue;
        // Every raced row equal to the minimum gets the bonus, so tied participants each get it. A
        // row with no time never matches, since 0 never enters a minimum.
        if (row.getAverageTime() == lowestAverage)
            row.setPoints(row.getPoints() + averageBonus);
        if (row.getBestLapTime() == fastestLap)
            row.setPoints(row.getPoints() + fastestLapBonus);
    }
}
