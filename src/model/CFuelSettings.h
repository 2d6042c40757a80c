#pragma once

#include <QDataStream>
#include <QJsonObject>
#include <QSettings>
#include <QTextStream>
#include <QTime>

// The race-wide rules of the fuel simulation. Times are durations counted from
// 00:00:00.000. Every way in keeps the two codes in range: a fuel function other than 1
// and 2, and an empty-fuel reaction other than 1 to 3, become 0.
class CFuelSettings
{
public:
    enum FuelFunction
    {
        NoFuel = 0, // or fuel handled by the Carrera Control Unit itself
        OwnTankOfEachCar = 1,
        SameTankForAllCars = 2,
    };
    enum EmptyFuelReaction
    {
        LapsNotCounted = 0,
        TrackPowerOff = 1,
        TimePenaltyPerLap = 2,
        StutteringTrackPower = 3,
    };

    CFuelSettings() = default;

    int getFuelFunction() const { return fuelFunction; }
    void setFuelFunction(int function);
    QTime getRefuelInterval() const { return refuelInterval; }
    void setRefuelInterval(const QTime &time) { refuelInterval = time; }
    double getRefuelAmount() const { return refuelAmount; }
    void setRefuelAmount(double amount) { refuelAmount = amount; }
    double getMinFuelUsageAmount() const { return minFuelUsageAmount; }
    void setMinFuelUsageAmount(double amount) { minFuelUsageAmount = amount; }
    QTime getMinFuelUsageTime() const { return minFuelUsageTime; }
    void setMinFuelUsageTime(const QTime &time) { minFuelUsageTime = time; }
    double getMaxFuelUsageAmount() const { return maxFuelUsageAmount; }
    void setMaxFuelUsageAmount(double amount) { maxFuelUsageAmount = amount; }
    QTime getMaxFuelUsageTime() const { return maxFuelUsageTime; }
    void setMaxFuelUsageTime(const QTime &time) { maxFuelUsageTime = time; }
    double getTankSize() const { return tankSize; }
    void setTankSize(double size) { tankSize = size; }
    double getReserveLevel() const { return reserveLevel; }
    void setReserveLevel(double level) { reserveLevel = level; }
    int getEmptyFuelReaction() const;
    void setEmptyFuelReaction(int reaction);
    QTime getEmptyFuelPenaltyTime() const { return emptyFuelPenaltyTime; }
    void setEmptyFuelPenaltyTime(const QTime &time) { emptyFuelPenaltyTime = time; }
    // Stored as given, 0 included: whoever divides by it guards the division.
    int getEmptyFuelStutterFrequency() const { return emptyFuelStutterFrequency; }
    void setEmptyFuelStutterFrequency(int hertz) { emptyFuelStutterFrequency = hertz; }

    // The group "DefaultFuelSettings" inside whatever group the caller has open.
    void save(QSettings &settings) const;
    // A missing key gives its read default, which for the tank size is 20, not 100.
    void load(QSettings &settings);

    QJsonObject toJson() const;
    // Starts from zeros, not from the defaults: a missing member gives 0, 0.0 or an
    // invalid time.
    static CFuelSettings fromJson(const QJsonObject &object);

    // One line of twelve blank-separated tokens without line end; usage and penalty times
    // carry no hours, the refuel interval no minutes.
    friend QTextStream &operator<<(QTextStream &stream, const CFuelSettings &settings);
    friend QTextStream &operator>>(QTextStream &stream, CFuelSettings &settings);

    friend QDataStream &operator<<(QDataStream &stream, const CFuelSettings &settings);
    friend QDataStream &operator>>(QDataStream &stream, CFuelSettings &settings);

private:
    qint32 fuelFunction = NoFuel;
    // While a car refuels, refuelAmount is added once per refuelInterval.
    QTime refuelInterval { 0, 0, 0, 500 };
    double refuelAmount = 20.0;
    // Used by a lap of minFuelUsageTime or slower.
    double minFuelUsageAmount = 1.0;
    QTime minFuelUsageTime { 0, 0, 7, 500 };
    // Used by a lap of maxFuelUsageTime or faster.
    double maxFuelUsageAmount = 5.0;
    QTime maxFuelUsageTime { 0, 0, 4, 500 };
    double tankSize = 100.0;
    double reserveLevel = 20.0;
    qint32 emptyFuelReaction = LapsNotCounted;
    QTime emptyFuelPenaltyTime { 0, 0, 5 };
    qint32 emptyFuelStutterFrequency = 5;
};
