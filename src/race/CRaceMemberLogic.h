#pragma once

#include "CTrack.h"

#include <QBitArray>
#include <QObject>

class CRaceMember;
class QTimer;

// The lap counter of one lane. It is handed every sensor set of the raceway, decides when
// the lane's lap starts and ends, takes sector times, filters sensor bounces with the
// minimum lap time, enforces the maximum lap time, books fuel per lap, refuels in the pit
// lane and applies penalties. It writes laps and times into the lane's race member and
// answers each sensor set with a word of DetectionFlags.
class CRaceMemberLogic : public QObject
{
    Q_OBJECT

public:
    // Result flags of detectLap, combined by OR.
    enum DetectionFlag
    {
        LapStarted = 0x01,
        LapCompleted = 0x02,
        Sector1Completed = 0x04,
        Sector2Completed = 0x08,
        NewPersonalBest = 0x10,
        FuelReserve = 0x20,
        FuelEmpty = 0x40,
        LapTimeToBeatBeaten = 0x80,
    };
    // What happens to a lap longer than the maximum lap time.
    enum MaximumLapTimeMode
    {
        CountLap = 0,
        DoNotCountLap = 1,
        TriggerChaos = 2,
    };

    CRaceMemberLogic();
    CRaceMemberLogic(const CTrack &track, int laneIndex);
    // Every field is copied; the copy gets its own timers, idle.
    CRaceMemberLogic(const CRaceMemberLogic &other);

    // tick is the sensor event's time stamp, wrapping at 2^32; raceTime is the race time in ms,
    // stored with a completed lap.
    int detectLap(const QBitArray &sensors, quint32 tick, int raceTime);
    // A sensor set as one word, bit i for sensor i; the sensors from 64 on are left out.
    static quint64 sensorWord(const QBitArray &sensors);
    // Whether detectLap reads a sensor of the set, given as sensorWord. Every lane is handed
    // every set, and a set that holds none of its lap and sector sensors leaves it as it is:
    // detectLap would answer 0 and change nothing.
    bool readsAnyOf(quint64 sensorWord) const
    {
        // Bit 0 stands for "no sensor", as in detectLap; a sensor beyond the word might be in
        // the set.
        const auto reads = [sensorWord](int bit) {
            return bit >= 64 || (bit > 0 && ((sensorWord >> bit) & 1) != 0);
        };
        return reads(m_fields.startSensor) || reads(m_fields.endSensor)
            || reads(m_fields.sector2Sensor) || reads(m_fields.sector3Sensor);
    }
    // Every refuelling rule depends on which sensors are set, not on when.
    void handlePitLane(const QBitArray &sensors, quint32 tick);
    void pause();
    void resume();
    void stopTimers();
    void reset();

    // Announces the lane only when the status changes.
    void setStatus(int status);
    // Whether a pass of the start sensor has counted since the last reset: the lane is driven
    // in this phase, whoever drives it.
    bool hasStartedALap() const { return m_fields.lastStartTick != 0; }
    void setDontCountNextLap();
    void addLapPenalty(int laps);
    void setPitPenaltyTime(int milliseconds);

    void setRaceMember(CRaceMember *member) { m_fields.raceMember = member; }
    CRaceMember *raceMember() const { return m_fields.raceMember; }
    CTrack track() const { return m_fields.track; }
    void setTrack(const CTrack &track) { m_fields.track = track; }
    bool getPowerState() const { return m_fields.track.getPowerState(); }
    void setPowerState(bool on) { m_fields.track.setPowerState(on); }
    bool isTankEmpty() const;

    int minimumLapTime() const { return m_fields.minimumLapTime; }
    void setMinimumLapTime(int milliseconds) { m_fields.minimumLapTime = milliseconds; }
    int maximumLapTime() const { return m_fields.maximumLapTime; }
    // 0 = no maximum.
    void setMaximumLapTime(int milliseconds) { m_fields.maximumLapTime = milliseconds; }
    int maximumLapTimeMode() const { return m_fields.maximumLapTimeMode; }
    void setMaximumLapTimeMode(int mode) { m_fields.maximumLapTimeMode = mode; }
    // Sensor bits as the raceway interface numbers them; 0 = no such sensor.
    int startSensor() const { return m_fields.startSensor; }
    void setStartSensor(int bit) { m_fields.startSensor = bit; }
    int refuelBeginSensor() const { return m_fields.refuelBeginSensor; }
    void setRefuelBeginSensor(int bit) { m_fields.refuelBeginSensor = bit; }
    int refuelEndSensor() const { return m_fields.refuelEndSensor; }
    void setRefuelEndSensor(int bit) { m_fields.refuelEndSensor = bit; }
    int sector2Sensor() const { return m_fields.sector2Sensor; }
    void setSector2Sensor(int bit) { m_fields.sector2Sensor = bit; }
    int sector3Sensor() const { return m_fields.sector3Sensor; }
    void setSector3Sensor(int bit) { m_fields.sector3Sensor = bit; }
    int endSensor() const { return m_fields.endSensor; }
    void setEndSensor(int bit) { m_fields.endSensor = bit; }
    bool refuelEnabled() const { return m_fields.refuelEnabled; }
    void setRefuelEnabled(bool enabled) { m_fields.refuelEnabled = enabled; }
    int refuelInterval() const { return m_fields.refuelInterval; }
    void setRefuelInterval(int milliseconds) { m_fields.refuelInterval = milliseconds; }
    double refuelAmount() const { return m_fields.refuelAmount; }
    void setRefuelAmount(double amount) { m_fields.refuelAmount = amount; }
    // A CFuelSettings::EmptyFuelReaction.
    int emptyFuelReaction() const { return m_fields.emptyFuelReaction; }
    void setEmptyFuelReaction(int reaction) { m_fields.emptyFuelReaction = reaction; }
    int emptyFuelPenaltyTime() const { return m_fields.emptyFuelPenaltyTime; }
    void setEmptyFuelPenaltyTime(int milliseconds) { m_fields.emptyFuelPenaltyTime = milliseconds; }

signals:
    // Always with update type 0: the lane is to be shown again.
    void update(int lane, int updateType);
    void refuelEnoughForAtLeastOneLap(int lane);
    void triggerChaos(int lane);

private slots:
    void refuel();
    void maxLapTimeExceeded();

private:
    void createTimers();
    int sectorFlags(const QBitArray &sensors, quint32 tick);
    void startLap(quint32 tick);
    bool minimumLapTimePassed(quint32 tick) const;
    bool maximumLapTimePassed(quint32 tick);
    int closeLap(quint32 tick, int raceTime);
    int bestLapFlags();
    int fuelFlags();

    // Everything a copy carries; the timers belong to one object each.
    struct Fields
    {
        CTrack track;
        quint32 lastStartTick = 0;
        quint32 lastEndTick = 0;
        int laneIndex = 0;
        // No sensor set and no refuel tick is processed while paused.
        bool paused = false;
        int minimumLapTime = 200;
        int maximumLapTime = 0;
        int maximumLapTimeMode = CountLap;
        int startSensor = 0;
        int refuelBeginSensor = 0;
        int refuelEndSensor = 0;
        int sector2Sensor = 0;
        int sector3Sensor = 0;
        int endSensor = 0;
        bool refuelEnabled = false;
        int refuelInterval = 0;
        double refuelAmount = 0.0;
        int emptyFuelReaction = 0;
        int emptyFuelPenaltyTime = 0;
        // An empty tank with the reaction "laps not counted": the end sensor is ignored.
        bool lapsBlocked = false;
        // Added to every closed lap while the tank is empty with the reaction "time penalty".
        int emptyFuelPenalty = 0;
        // Added once, to the next closed lap.
        int pitPenalty = 0;
        bool lapRunning = false;
        bool dontCountNextLap = false;
        CRaceMember *raceMember = nullptr;
    };

    Fields m_fields;
    QTimer *m_maxLapTimer = nullptr;
    QTimer *m_refuelTimer = nullptr;
};
