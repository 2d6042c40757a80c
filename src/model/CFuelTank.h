#pragma once

#include <QDataStream>
#include <QJsonObject>
#include <QtGlobal>

// A car's simulated fuel tank: capacity, reserve, level, and a consumption per lap that
// falls from a maximum for fast laps to a minimum for slow laps.
class CFuelTank
{
public:
    // What a lap left in the tank, returned by consumeLap.
    enum State
    {
        AboveReserve = 1,
        Reserve = 2,
        Empty = 3,
    };

    CFuelTank() = default;

    // The reserve never lies above the capacity; the level is not touched.
    void setLevels(double maxLevel, double reserveLevel);
    void setMaxConsumption(double amount, quint32 timeMs);
    void setMinConsumption(double amount, quint32 timeMs);

    double getMaxLevel() const { return maxLevel; }
    double getReserveLevel() const { return reserveLevel; }
    double getCurrentLevel() const { return currentLevel; }
    double getMaxConsumptionPerLap() const { return maxConsumptionPerLap; }
    double getMinConsumptionPerLap() const { return minConsumptionPerLap; }
    bool isEnabled() const { return bEnable; }
    void setEnabled(bool enabled) { bEnable = enabled; }

    bool isEmpty() const { return currentLevel == 0.0; }

    // Takes one lap's fuel; the level never drops below zero this way.
    void consume(quint32 lapTimeMs);
    // consume, then the State of the level (also when consumption is off).
    int consumeLap(quint32 lapTimeMs);
    // Fills up to the capacity at most.
    void addFuel(double amount);
    // Above 100 the level stays as it is.
    void setLevelPercent(int percent);
    // Truncated toward zero; 0 for a tank without capacity.
    int getLevelPercent() const;

    QJsonObject toJson() const;
    // A missing key reads as 0 or false, so consumption is off without "bEnable".
    static CFuelTank fromJson(const QJsonObject &object);

    friend QDataStream &operator<<(QDataStream &stream, const CFuelTank &tank);
    friend QDataStream &operator>>(QDataStream &stream, CFuelTank &tank);

private:
    double consumptionOfLap(quint32 lapTimeMs) const;

    double maxLevel = 100.0;
    double reserveLevel = 15.0;
    double currentLevel = 100.0;
    double maxConsumptionPerLap = 5.0;
    double minConsumptionPerLap = 1.0;
    quint32 maxConsumptionTime = 1000;
    quint32 minConsumptionTime = 5000;
    bool bEnable = true;
};
