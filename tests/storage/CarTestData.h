#pragma once

#include "CCar.h"
#include "DataStreamBytes.h"

#include <QString>

// A car with every field away from its default, as the car table stores it: the consumptions
// apply to laps of one and of ten seconds.
inline CCar sampleCar(const QString &name)
{
    CCar car;
    car.setName(name);
    car.setOriginalManufacturer("Porsche");
    car.setOriginalType("911 RSR");
    car.setStartNumber("92");
    car.setModelManufacturer("Carrera");
    car.setClass(2);
    car.setScale(32);
    car.setChassis("Plafit");
    car.setComment("Sieger 2023");
    CFuelTank tank;
    tank.setLevels(80.5, 12.25);
    tank.setMaxConsumption(4.5, 1000);
    tank.setMinConsumption(1.5, 10000);
    car.setFuelTank(tank);
    car.setDistanceDriven(123456);
    car.setFreeField0("Rot");
    car.setFreeField1("Slicks");
    car.setFreeField2("Magnet raus");
    car.setFreeField3("3");
    car.setFreeField4("4");
    car.setFreeField5("5");
    car.setFreeField6("6");
    car.setFreeField7("7");
    car.setFreeField8("8");
    car.setFreeField9("9");
    car.setGuest(true);
    car.setPinionTeeth(11);
    car.setSpurGearTeeth(33);
    car.setTyreDiameter(2050);
    return car;
}

// Every field of a car, its tank included: two cars are alike when their bytes are equal.
inline QByteArray carBytes(const CCar &car)
{
    return streamBytes(car);
}

// The bytes of a car as it would be stored under another id.
inline QByteArray carBytesWithId(CCar car, qint32 id)
{
    car.setId(id);
    return streamBytes(car);
}
