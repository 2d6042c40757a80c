#pragma once

#include "CCar.h"
#include "CDriver.h"
#include "CFuelSettings.h"

#include <QString>
#include <QTime>

// Stored drivers and cars as suites build their races and slot lists from them.
inline CDriver storedDriver(int id, const QString &name)
{
    CDriver driver;
    driver.setId(id);
    driver.setName(name);
    return driver;
}

inline CCar storedCar(int id, const QString &name)
{
    CCar car;
    car.setId(id);
    car.setName(name);
    return car;
}

// Fuel settings with every field away from its default and from every other field.
inline CFuelSettings fuelSettingsWithEveryFieldSet()
{
    CFuelSettings settings;
    settings.setFuelFunction(CFuelSettings::SameTankForAllCars);
    settings.setRefuelInterval(QTime(0, 0, 1, 250));
    settings.setRefuelAmount(7.5);
    settings.setMinFuelUsageAmount(0.5);
    settings.setMinFuelUsageTime(QTime(0, 0, 9, 1));
    settings.setMaxFuelUsageAmount(4.25);
    settings.setMaxFuelUsageTime(QTime(0, 0, 3, 999));
    settings.setTankSize(80.0);
    settings.setReserveLevel(12.0);
    settings.setEmptyFuelReaction(CFuelSettings::StutteringTrackPower);
    settings.setEmptyFuelPenaltyTime(QTime(0, 0, 2));
    settings.setEmptyFuelStutterFrequency(8);
    return settings;
}
