/*
 * Keeps the editors a window uses to create a driver or car. instance() returns the editors passed
 * to install(), or else one static default set whose newDriver and newCar only log and return 0.
 * addNewDriver and addNewCar run that editor on a default-built record and add it to the caller's
 * list only when the result equals QDialog::Accepted.
 */
#include "CRecordEditors.h"

#include "CCarList.h"
#include "CDriverList.h"

#include <QDebug>
#include <QDialog>

namespace {

CRecordEditors *installedEditors = nullptr;

} // namespace

// The car and driver editor windows are not part of this build yet: nothing is created.
int CRecordEditors::newDriver(QWidget *, CDriver *)
{
    qDebug() << "CRecordEditors::newDriver() - no driver editor available";
    return 0;
}

int CRecordEditors::newCar(QWidget *, CCar *)
{
    qDebug() << "CRecordEditors::newCar() - no car editor available";
    return 0;
}

bool CRecordEditors::addNewDriver(QWidget *parent, CDriverList &drivers)
{
    CDriver driver;
    // With the default editors the result is 0, so nothing is stored and false comes back.
    if (instance().newDriver(parent, &driver) != QDialog::Accepted)
        return false;
    drivers.addDriver(driver);
    return true;
}

bool CRecordEditors::addNewCar(QWidget *parent, CCarList &cars)
{
    CCar car;
    if (instance().newCar(parent, &car) != QDialog::Accepted)
        return false;
    cars.addCar(car);
    return true;
}

CRecordEditors &CRecordEditors::instance()
{
    static CRecordEditors standard;
    // The default set is built on first call and lives to program end; an installed set is neither
    // owned nor deleted here.
    return installedEditors ? *installedEditors : standard;
}

void CRecordEditors::install(CRecordEditors *editors)
{
    installedEditors = editors;
}
