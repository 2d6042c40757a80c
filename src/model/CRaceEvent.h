#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QTime>

#include <utility>

// What happened on a lane or to the race, with a snapshot of that lane's member. Passed
// by signal from the race logic to the main window, and sent to a display client, so the
// data stream form is a wire format.
class CRaceEvent
{
public:
    // Codes 7 to 11 are the start-light states; 3, 4 and 12 are not used.
    enum EventType
    {
        NoEvent = 0,
        DriveThrough = 1,
        NewBestLap = 2,
        RaceEnd = 5,
        RaceMemberUpdate = 6,
        AllLightsOff = 7,
        NextLightOn = 8,
        greenLights = 9,
        redLights = 10,
        yellowLights = 11,
        FuelReserve = 13,
    };

    CRaceEvent() = default;
    // Every time null, everything else zero, false or empty.
    explicit CRaceEvent(int eventType);

    qint32 getType() const { return type; }
    void setType(qint32 value) { type = value; }
    qint32 getUpdateType() const { return updateType; }
    void setUpdateType(qint32 value) { updateType = value; }
    qint32 getTrack() const { return track; }
    void setTrack(qint32 value) { track = value; }
    qint32 getLaps() const { return laps; }
    void setLaps(qint32 value) { laps = value; }
    QTime getLastLapTime() const { return lastLapTime; }
    void setLastLapTime(const QTime &time) { lastLapTime = time; }
    QTime getSector1Time() const { return sector1Time; }
    void setSector1Time(const QTime &time) { sector1Time = time; }
    QTime getSector2Time() const { return sector2Time; }
    void setSector2Time(const QTime &time) { sector2Time = time; }
    QTime getSector3Time() const { return sector3Time; }
    void setSector3Time(const QTime &time) { sector3Time = time; }
    QTime getIntermediateTime1() const { return intermediateTime1; }
    void setIntermediateTime1(const QTime &time) { intermediateTime1 = time; }
    QTime getIntermediateTime2() const { return intermediateTime2; }
    void setIntermediateTime2(const QTime &time) { intermediateTime2 = time; }
    QTime getIntermediateTime3() const { return intermediateTime3; }
    void setIntermediateTime3(const QTime &time) { intermediateTime3 = time; }
    QTime getBestLapTime() const { return bestLapTime; }
    void setBestLapTime(const QTime &time) { bestLapTime = time; }
    qint32 getStatus() const { return status; }
    void setStatus(qint32 value) { status = value; }
    QTime getAverageLapTime() const { return averageLapTime; }
    void setAverageLapTime(const QTime &time) { averageLapTime = time; }
    double getSpeed() const { return speed; }
    void setSpeed(double value) { speed = value; }
    qint32 getCarScale() const { return carScale; }
    void setCarScale(qint32 value) { carScale = value; }
    qint32 getFuelLevel() const { return fuelLevel; }
    void setFuelLevel(qint32 value) { fuelLevel = value; }
    qint32 getPosition() const { return position; }
    void setPosition(qint32 value) { position = value; }
    bool isRaceRunning() const { return raceRunning; }
    void setRaceRunning(bool running) { raceRunning = running; }
    QString getDriverName() const { return driverName; }
    // The names are taken by value, so that the copies the race engine reads for every lane
    // and sensor set move in.
    void setDriverName(QString name) { driverName = std::move(name); }
    QString getCarName() const { return carName; }
    void setCarName(QString name) { carName = std::move(name); }

    friend QDataStream &operator<<(QDataStream &stream, const CRaceEvent &event);
    friend QDataStream &operator>>(QDataStream &stream, CRaceEvent &event);

private:
    qint32 type = NoEvent;
    // For RaceMemberUpdate: 0 refresh, 1 lap, 2 lap and personal best, 3 lap and fuel
    // reserve, 4 sector 1 done, 5 sector 2 done, 6 lap and tank empty, 7 lap and record.
    qint32 updateType = 0;
    // Lane index, 0 for the first lane.
    qint32 track = 0;
    // Laps driven, or laps still to go when the phase counts down.
    qint32 laps = 0;
    QTime lastLapTime { 0, 0 };
    QTime sector1Time { 0, 0 };
    QTime sector2Time { 0, 0 };
    QTime sector3Time { 0, 0 };
    QTime intermediateTime1 { 0, 0 };
    QTime intermediateTime2 { 0, 0 };
    QTime intermediateTime3 { 0, 0 };
    QTime bestLapTime { 0, 0 };
    qint32 status = 0;
    QTime averageLapTime { 0, 0 };
    // Metres per second.
    double speed = 0.0;
    qint32 carScale = 0;
    // Percent.
    qint32 fuelLevel = 0;
    qint32 position = 0;
    bool raceRunning = false;
    QString driverName;
    QString carName;
};

Q_DECLARE_METATYPE(CRaceEvent)
