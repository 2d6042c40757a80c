/*
 * Opens a driver or car editor on a fresh default record, and hands that record to the list only
 * when the editor returns Accepted; the result tells the caller which happened.
 */
#include "RecordCreation.h"

#include "CCarEditorDlg.h"
#include "CCarList.h"
#include "CDriverEditorDlg.h"
#include "CDriverList.h"

bool createDriverInEditor(QWidget *parent, CDriverList &drivers)
{
    CDriver driver;
    CDriverEditorDlg editor(parent);
    // A cancelled editor returns here, and the list is left untouched.
    if (editor.newDriver(&driver) != QDialog::Accepted)
        return false;
    drivers.addDriver(driver);
    return true;
}

bool createCarInEditor(QWidget *parent, CCarList &cars)
{
    CCar car;
    CCarEditorDlg editor(parent);
    if (editor.newCar(&car) != QDialog::Accepted)
        return false;
    cars.addCar(car);
    return true;
}
