#pragma once

#include "CCar.h"
#include "CDriver.h"

#include <QtGlobal>

// One row of the standings of a tournament or a championship: a participant's results summed
// over the races it drove, its place and its points.
class CParticipantSummary
{
public:
    CParticipantSummary() = default;

    qint32 getPosition() const { return position; }
    void setPosition(qint32 value) { position = value; }
    CCar getCar() const { return car; }
    void setCar(const CCar &value) { car = value; }
    CDriver getDriver() const { return driver; }
    void setDriver(const CDriver &value) { driver = value; }
    quint32 getResultSum() const { return resultSum; }
    void setResultSum(quint32 value) { resultSum = value; }
    quint32 getRaceCount() const { return raceCount; }
    void setRaceCount(quint32 value) { raceCount = value; }
    // The races with a counted lap: only they have a lap time to average. A race without a lap
    // counts under "most laps", with no laps, yet it has no average.
    quint32 getLappedRaceCount() const { return lappedRaceCount; }
    void setLappedRaceCount(quint32 value) { lappedRaceCount = value; }
    // What the rows are ordered by.
    quint32 getResult() const { return result; }
    void setResult(quint32 value) { result = value; }
    quint32 getLaps() const { return laps; }
    void setLaps(quint32 value) { laps = value; }
    quint32 getDrivingTime() const { return drivingTime; }
    void setDrivingTime(quint32 value) { drivingTime = value; }
    // 0 = no lap yet.
    quint32 getBestLapTime() const { return bestLapTime; }
    void setBestLapTime(quint32 value) { bestLapTime = value; }
    quint32 getAverageTimeSum() const { return averageTimeSum; }
    void setAverageTimeSum(quint32 value) { averageTimeSum = value; }
    quint32 getPoints() const { return points; }
    void setPoints(quint32 value) { points = value; }

    // The mean of the average lap times of the races with a lap; 0, none, without such a race.
    quint32 getAverageTime() const
    {
        return lappedRaceCount == 0 ? 0 : averageTimeSum / lappedRaceCount;
    }
    // A best lap of 0 is none and never replaces a best lap.
    void takeBestLapTime(quint32 lapTime);

private:
    qint32 position = 0;
    CCar car;
    CDriver driver;
    quint32 resultSum = 0;
    quint32 raceCount = 0;
    quint32 lappedRaceCount = 0;
    quint32 result = 0;
    quint32 laps = 0;
    quint32 drivingTime = 0;
    quint32 bestLapTime = 0;
    quint32 averageTimeSum = 0;
    quint32 points = 0;
};

// Less-than predicates for sorting rows; every comparison is unsigned.
bool compareSummaryAscending(const CParticipantSummary &a, const CParticipantSummary &b);
bool compareSummaryDescending(const CParticipantSummary &a, const CParticipantSummary &b);
// Equal results: the lower average time first.
bool compareSummaryAscendingThenAverage(const CParticipantSummary &a, const CParticipantSummary &b);
// Equal results: the shorter driving time first.
bool compareSummaryDescendingThenAscending(
    const CParticipantSummary &a, const CParticipantSummary &b);
