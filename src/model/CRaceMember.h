#pragma once

#include "CCar.h"
#include "CDriver.h"
#include "CLap.h"
#include "CRaceMemberResult.h"
#include "CSlot.h"

#include <QJsonObject>
#include <QObject>
#include <QTime>
#include <QVector>

// One participant of a race: a car and a driver on one lane, the laps driven, the lap under
// way, penalty laps and the final result. Every statistic is computed on demand from the
// laps. A Qt object that is copied like a plain record: copies carry the data, never the
// parent.
class CRaceMember : public QObject
{
    Q_OBJECT

public:
    enum Status
    {
        New = 1,
        Waiting = 2,
        Starting = 3,
        Running = 4,
        EarlyStart = 5,
        Finished = 6,
        Winner = 7,
        Paused = 8,
        FinalLap = 9,
    };

    CRaceMember() = default;
    CRaceMember(const CCar &car, const CDriver &driver);
    CRaceMember(const CRaceMember &other);
    CRaceMember &operator=(const CRaceMember &other);

    const CCar &getCar() const { return m_fields.car; }
    void setCar(const CCar &car) { m_fields.car = car; }
    const CDriver &getDriver() const { return m_fields.driver; }
    void setDriver(const CDriver &driver) { m_fields.driver = driver; }
    qint32 getSlotId() const { return m_fields.slot.getId(); }
    void setSlot(const CSlot &slot) { m_fields.slot = slot; }
    // The lane a tournament heat planned for the member, -1 to drive on the lane of its
    // position. Copied with the member, never stored or streamed.
    qint32 getPlannedLane() const { return m_fields.plannedLane; }
    void setPlannedLane(qint32 lane) { m_fields.plannedLane = lane; }
    // The lane the member drives on when it stands at that position among the race's members.
    qint32 getLaneAt(qint32 position) const
    {
        return m_fields.plannedLane >= 0 ? m_fields.plannedLane : position;
    }
    CRaceMemberResult getResult() const { return m_fields.result; }
    void setResult(const CRaceMemberResult &result) { m_fields.result = result; }
    // -1 while unranked.
    qint32 getPosition() const { return m_fields.result.getPosition(); }
    qint32 getStatus() const { return m_fields.status; }
    void setStatus(int status) { m_fields.status = status; }
    quint32 getBestLapTimeToBeat() const { return m_fields.bestLapTimeToBeat; }
    void setBestLapTimeToBeat(quint32 milliseconds) { m_fields.bestLapTimeToBeat = milliseconds; }
    void addLapPenalty(int laps) { m_fields.lapPenalty += laps; }
    void clearLapPenalty() { m_fields.lapPenalty = 0; }
    int getFuelPercent() const { return m_fields.car.getFuelPercent(); }
    void setFuelPercent(int percent) { m_fields.car.setFuelPercent(percent); }
    // Books one lap's fuel in the car's tank; a CFuelTank::State.
    int consumeFuel(quint32 lapTimeMs) { return m_fields.car.consumeFuel(lapTimeMs); }
    void addDistanceDriven(int centimetres);
    bool isFuelTankEmpty() const { return m_fields.car.getFuelTank().isEmpty(); }
    // Car and driver are both stored ones.
    bool isValid() const { return m_fields.car.isValid() && m_fields.driver.isValid(); }
    // The default driver with the default car: what the race screen and a tournament heat
    // put on a lane that nobody drives.
    bool isEmptyLane() const { return !m_fields.car.isValid() && !m_fields.driver.isValid(); }

    // The lane logic of the race engine works on the lap under way in place and moves the
    // best lap as laps close.
    CLap &currentLap() { return m_fields.currentLap; }
    const CLap &currentLap() const { return m_fields.currentLap; }
    qint32 getBestLapIndex() const { return m_fields.bestLapIndex; }
    void setBestLapIndex(qint32 index) { m_fields.bestLapIndex = index; }

    // For the stored races, which keep the sum of lap times and set the rest on loading.
    void setId(qint32 id) { m_fields.id = id; }
    quint32 getAverageDurationSum() const { return m_fields.averageDurationSum; }
    quint32 getRaceTimeOfLastLap() const { return m_fields.raceTimeOfLastLap; }
    void setRaceTimeOfLastLap(quint32 milliseconds) { m_fields.raceTimeOfLastLap = milliseconds; }
    // A best-lap index read from outside may point past the laps: it then becomes the index
    // of the shortest lap (the first of equal ones), or 0 without laps. An index within the
    // laps is kept as it is.
    void repairBestLapIndex();

    // Appends a copy of a closed lap; raceTime is the race time in ms at which it ended.
    // The best-lap index is the race engine's to move.
    void addLap(const CLap &lap, quint32 raceTime);
    // Starts the phase over; status, penalties, result, lane and time to beat stay.
    void resetLaps();
    // No lap under way any more; the last closed lap's end and duration stay.
    void clearCurrentLapTicks();
    // A lap of zeros for an index that is not one of the laps.
    CLap getLap(int index) const;
    // The laps stored, penalty laps not subtracted: what lap indexes run up to.
    int getNumberOfStoredLaps() const { return m_fields.laps.size(); }

    // Laps minus penalty laps, negative when the penalty exceeds the laps.
    int getLapCount() const { return m_fields.laps.size() - m_fields.lapPenalty; }
    // Over the laps driven, not the lap count after penalties; truncated.
    quint32 getAverageLapDuration() const
    {
        const QVector<CLap> &laps = m_fields.laps;
        return laps.isEmpty() ? 0 : m_fields.averageDurationSum / quint32(laps.size());
    }
    QTime getAverageLapTime() const;
    // 0 without laps. Ranked after every lap, so the lap is read in place.
    quint32 getBestLapDuration() const
    {
        const QVector<CLap> &laps = m_fields.laps;
        const int index = m_fields.bestLapIndex;
        return index >= 0 && index < laps.size() ? laps.at(index).getDuration() : 0;
    }
    QTime getBestLapTime() const;
    QTime getLastLapTime() const;
    // Metres per second over the last lap, 0.0 without laps or for a lap of 0 ms.
    double getSpeed() const;
    // A sector the lap under way has completed shows its own time, every other sector the
    // time of the last closed lap.
    QTime getSector1Time() const;
    QTime getSector2Time() const;
    QTime getSector3Time() const;
    QTime getIntermediateTime1() const;
    QTime getIntermediateTime2() const;
    QTime getIntermediateTime3() const;
    // Sum of the first n laps; an invalid time for n below 0 or above the number of laps.
    QTime getRaceTimeAtLap(int n) const;

    QJsonObject toJson() const;
    // Takes the lap sum as it stands; only a best-lap index outside the laps is repaired.
    // A missing key reads as 0, so a missing "Status" gives status 0.
    static CRaceMember fromJson(const QJsonObject &object);

private:
    // Everything a copy carries, kept apart from the Qt object identity that it must not.
    struct Fields
    {
        CCar car;
        CDriver driver;
        QVector<CLap> laps;
        qint32 bestLapIndex = 0;
        CLap currentLap;
        qint32 status = New;
        // Sum of the laps' durations, wrapping like the ticks.
        quint32 averageDurationSum = 0;
        quint32 raceTimeOfLastLap = 0;
        // A lap must be shorter to be a new record of the car on this lane; 0 = none known.
        quint32 bestLapTimeToBeat = 0;
        // Participant row of a stored race.
        qint32 id = 0;
        CSlot slot;
        CRaceMemberResult result;
        qint32 lapPenalty = 0;
        qint32 plannedLane = -1;
    };

    // A lap of zeros while there are no laps.
    const CLap &getLastLap() const;

    Fields m_fields;
};
