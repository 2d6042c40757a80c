/*
 * Simulates one car's tank. The setters fix the capacity, the reserve and the two consumption
 * points. consumeLap takes the fuel of a finished lap and reports what is left, and addFuel
 * refills during a stop. Consumption per lap is interpolated linearly between the fast-lap point
 * and the slow-lap point. The tank travels as JSON and on a binary data stream, with the
 * consumption times carried as signed 32-bit numbers.
 */
#include "CFuelTank.h"

#include <cmath>
#include <limits>

#include <QJsonValue>
#include <QtGlobal>

void CFuelTank::setLevels(double maxLevel, double reserveLevel)
{
    this->maxLevel = maxLevel;
    // For example, setLevels(10, 20) gives a capacity of 10 and a reserve of 10.
    this->reserveLevel = qMin(maxLevel, reserveLevel);
}

void CFuelTank::setMaxConsumption(double amount, quint32 timeMs)
{
    maxConsumptionPerLap = amount;
    maxConsumptionTime = timeMs;
}

void CFuelTank::setMinConsumption(double amount, quint32 timeMs)
{
    minConsumptionPerLap = amount;
    minConsumptionTime = timeMs;
}

double CFuelTank::consumptionOfLap(quint32 lapTimeMs) const
{
    if (lapTimeMs <= maxConsumptionTime)
        return maxConsumptionPerLap;
    if (lapTimeMs >= minConsumptionTime)
        return minConsumptionPerLap;
    // Only reached with maxConsumptionTime < lapTimeMs < minConsumptionTime, so the
    // divisor is positive. A tank that uses more on slow laps gets no rising curve.
    if (maxConsumptionPerLap < minConsumptionPerLap)
        return maxConsumptionPerLap;
    // With the defaults (5 at 1000 ms, 1 at 5000 ms) the slope is 4 / 4000 = 0.001 per ms, so a
    // 3000 ms lap uses 5 - 0.001 * 2000 = 3.0.
    const double slope = (maxConsumptionPerLap - minConsumptionPerLap)
        / static_cast<double>(minConsumptionTime - maxConsumptionTime);
    return maxConsumptionPerLap - slope * static_cast<double>(lapTimeMs - maxConsumptionTime);
}

void CFuelTank::consume(quint32 lapTimeMs)
{
    // A disabled tank keeps its level. consumeLap still reports the state of that level.
    if (!bEnable)
        return;
    const double consumption = consumptionOfLap(lapTimeMs);
    // Setting exactly 0.0 when the tank runs dry makes isEmpty, which compares with 0.0, true.
    if (currentLevel >= consumption)
        currentLevel -= consumption;
    else
        currentLevel = 0.0;
}

int CFuelTank::consumeLap(quint32 lapTimeMs)
{
    consume(lapTimeMs);
    // The reserve test comes first. With a reserve of 15, a level of 20 gives AboveReserve, 3
    // gives Reserve and 0 gives Empty.
    if (currentLevel >= reserveLevel)
        return AboveReserve;
    if (isEmpty())
        return Empty;
    return Reserve;
}

void CFuelTank::addFuel(double amount)
{
    // For example, a level of 90 plus 20 in a tank of 100 gives 100.
    currentLevel = qMin(currentLevel + amount, maxLevel);
}

void CFuelTank::setLevelPercent(int percent)
{
    // For example, 50 with a capacity of 80 gives a level of 40.
    if (percent <= 100)
        currentLevel = percent * maxLevel / 100.0;
}

int CFuelTank::getLevelPercent() const
{
    // Cars read from JSON without a tank have capacity 0; the displays want 0 to 100.
    if (!(maxLevel > 0.0))
        return 0;
    // Levels read from a file or a peer can make the ratio anything; converting a value
    // beyond int (or not a number) would be undefined.
    const double percent = 100.0 * currentLevel / maxLevel;
    if (std::isnan(percent))
        return 0;
    // For example, a level of 50 in a tank of 80 gives 62.5, which becomes 62.
    return static_cast<int>(qBound(
        double(std::numeric_limits<int>::min()), percent, double(std::numeric_limits<int>::max())));
}

QJsonObject CFuelTank::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("maxLevel"), maxLevel);
    object.insert(QLatin1String("reserveLevel"), reserveLevel);
    object.insert(QLatin1String("currentLevel"), currentLevel);
    object.insert(QLatin1String("maxConsumptionPerLap"), maxConsumptionPerLap);
    object.insert(QLatin1String("minConsumptionPerLap"), minConsumptionPerLap);
    // The unsigned times are written as signed JSON numbers. fromJson casts them back, so the 32
    // bits round-trip.
    object.insert(QLatin1String("maxConsumptionTime"), static_cast<qint32>(maxConsumptionTime));
    object.insert(QLatin1String("minConsumptionTime"), static_cast<qint32>(minConsumptionTime));
    object.insert(QLatin1String("bEnable"), bEnable);
    return object;
}

CFuelTank CFuelTank::fromJson(const QJsonObject &object)
{
    CFuelTank tank;
    // The members are taken as read, without setLevels' clamp, so a stored reserve above the
    // capacity stays as it is.
    tank.maxLevel = object.value(QLatin1String("maxLevel")).toDouble();
    tank.reserveLevel = object.value(QLatin1String("reserveLevel")).toDouble();
    tank.currentLevel = object.value(QLatin1String("currentLevel")).toDouble();
    tank.maxConsumptionPerLap = object.value(QLatin1String("maxConsumptionPerLap")).toDouble();
    tank.minConsumptionPerLap = object.value(QLatin1String("minConsumptionPerLap")).toDouble();
    tank.maxConsumptionTime
        = static_cast<quint32>(object.value(QLatin1String("maxConsumptionTime")).toInt());
    tank.minConsumptionTime
        = static_cast<quint32>(object.value(QLatin1String("minConsumptionTime")).toInt());
    tank.bEnable = object.value(QLatin1String("bEnable")).toBool();
    return tank;
}

// Eight values in a fixed order, with the two times as signed 32 bits; operator>> must read the
// same order.
QDataStream &operator<<(QDataStream &stream, const CFuelTank &tank)
{
    return stream << tank.maxLevel << tank.reserveLevel << tank.currentLevel
                  << tank.maxConsumptionPerLap << tank.minConsumptionPerLap
                  << static_cast<qint32>(tank.maxConsumptionTime)
                  << static_cast<qint32>(tank.minConsumptionTime) << tank.bEnable;
}

QDataStream &operator>>(QDataStream &stream, CFuelTank &tank)
{
    // The times arrive as signed 32-bit values and are cast back to unsigned below, restoring the
    // written bits.
    qint32 maxConsumptionTime = 0;
    qint32 minConsumptionTime = 0;
    stream >> tank.maxLevel >> tank.reserveLevel >> tank.currentLevel >> tank.maxConsumptionPerLap
        >> tank.minConsumptionPerLap >> maxConsumptionTime >> minConsumptionTime >> tank.bEnable;
    tank.maxConsumptionTime = static_cast<quint32>(maxConsumptionTime);
    tank.minConsumptionTime = static_cast<quint32>(minConsumptionTime);
    return stream;
}
