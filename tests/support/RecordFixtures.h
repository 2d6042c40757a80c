#pragma once

#include "CCar.h"
#include "CDriver.h"

#include <QString>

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
