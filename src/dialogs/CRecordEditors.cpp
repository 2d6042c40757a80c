#include "CRecordEditors.h"

#include <QDebug>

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

CRecordEditors &CRecordEditors::instance()
{
    static CRecordEditors standard;
    return installedEditors ? *installedEditors : standard;
}

void CRecordEditors::install(CRecordEditors *editors)
{
    installedEditors = editors;
}
