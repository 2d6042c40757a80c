#pragma once

#include <QJsonObject>
#include <QtGlobal>

// The final result of one participant of a race phase, as a winning condition ranked it.
class CRaceMemberResult
{
public:
    CRaceMemberResult() = default;

    qint32 getPosition() const { return position; }
    void setPosition(qint32 value) { position = value; }
    qint32 getResult() const { return result; }
    void setResult(qint32 value) { result = value; }
    qint32 getWinningCondition() const { return winningCondition; }
    void setWinningCondition(qint32 value) { winningCondition = value; }
    qint32 getLapsDriven() const { return lapsDriven; }
    void setLapsDriven(qint32 value) { lapsDriven = value; }
    qint32 getTotalTimeDriven() const { return totalTimeDriven; }
    void setTotalTimeDriven(qint32 value) { totalTimeDriven = value; }
    qint32 getFastestLap() const { return fastestLap; }
    void setFastestLap(qint32 value) { fastestLap = value; }
    qint32 getAverageLapTime() const { return averageLapTime; }
    void setAverageLapTime(qint32 value) { averageLapTime = value; }

    QJsonObject toJson() const;
    // A missing key reads as 0, a missing "position" too (not the -1 of a new result).
    static CRaceMemberResult fromJson(const QJsonObject &object);

private:
    struct Field
    {
        const char *key;
        qint32 CRaceMemberResult::*member;
    };
    static const Field fields[7];

    // Position -1: not ranked.
    qint32 position = -1;
    qint32 result = 0;
    // 0 none, 1 most laps, 2 fastest lap, 3 lowest average, 4 lap closest to the target,
    // 5 average closest to the target, 6 most constant, 7 most constant around the target.
    qint32 winningCondition = 0;
    qint32 lapsDriven = 0;
    qint32 totalTimeDriven = 0;
    qint32 fastestLap = 0;
    qint32 averageLapTime = 0;
};
