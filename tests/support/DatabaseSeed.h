#pragma once

#include "CCarList.h"
#include "CDriverList.h"
#include "CTestScope.h"
#include "SqlStatements.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <functional>

// A database built once per suite and written afresh into every test's folder: building and
// filling a new database costs far more than writing its file. Suites that use it link
// tempovik_storage.
namespace DatabaseSeed {

inline const QString fileName = QStringLiteral("tempovik.db");

// The file of a new database after `fill` ran on it (every table object of `fill` gone).
inline QByteArray build(const std::function<void()> &fill)
{
    CTestScope scope;
    fill();
    QFile file(scope.filePath(fileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Into the working directory, a CTestScope's folder.
inline bool restore(const QByteArray &content)
{
    QFile file(fileName);
    return !content.isEmpty() && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size();
}

// Stores drivers and cars by name, in one transaction; a name ending in "*" is a guest car.
inline bool addDriversAndCars(const QStringList &drivers, const QStringList &cars)
{
    CDriverList driverList;
    CCarList carList;
    return runInTransaction(
        [&] {
            bool stored = true;
            for (const QString &name : drivers) {
                CDriver driver;
                driver.setName(name);
                stored = stored && driverList.addDriver(driver) != CDriver::NotStoredId;
            }
            for (QString name : cars) {
                CCar car;
                car.setGuest(name.endsWith(QLatin1Char('*')));
                car.setName(name.remove(QLatin1Char('*')));
                stored = stored && carList.addCar(car) != CCar::NotStoredId;
            }
            return stored;
        },
        "DatabaseSeed::addDriversAndCars");
}

} // namespace DatabaseSeed
