#pragma once

class CCar;
class CCarList;
class CDriver;
class CDriverList;
class QWidget;

// The editors in which a window that chooses drivers and cars lets the user create a new one.
// The caller stores what an editor confirmed. Tests install editors of their own.
class CRecordEditors
{
public:
    virtual ~CRecordEditors() = default;

    // Each edits the caller's object and returns the editor's result: 1 once confirmed.
    virtual int newDriver(QWidget *parent, CDriver *driver);
    virtual int newCar(QWidget *parent, CCar *car);

    // Runs the editor in use for a new driver or car and stores what it confirmed; whether it
    // confirmed one.
    static bool addNewDriver(QWidget *parent, CDriverList &drivers);
    static bool addNewCar(QWidget *parent, CCarList &cars);

    // The editors in use: the program's own unless others are installed.
    static CRecordEditors &instance();
    // Installs `editors` (not owned) in place of the program's own; nullptr restores them.
    static void install(CRecordEditors *editors);
};
