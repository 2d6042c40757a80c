#pragma once

#include "CCarEditorConfig.h"

#include <QDialog>

#include <array>

class CCar;
class CCarEditorConfigDlg;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The gear ratio spur / pinion; 0 when either has no teeth.
double gearRatio(int pinionTeeth, int spurGearTeeth);
// How far a car moves per motor revolution, in millimetres, with the tyre diameter in
// millimetres counted in whole hundredths; 0 without spur gear teeth.
double distancePerRevolution(int pinionTeeth, int spurGearTeeth, double tyreDiameter);

// Creates or edits one car: names and maker data, start number, scale and class, the free
// fields the configuration shows, the fuel tank, the gearing and the distance driven. It proposes
// a name from maker, type and start number until the user types one. The dialog writes into the
// caller's car and stores nothing: the caller adds or updates the car when the result is 1.
class CCarEditorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCarEditorDlg(QWidget *parent = nullptr);

    // Show the car, or blank fields for a new one, and run the dialog: 1 after OK, with every
    // field written into the car; otherwise 0 (also for a null car), the car untouched.
    int editCar(CCar *car);
    int newCar(CCar *car);

    // Reloads the configuration, then shows, hides and captions the free fields and groups.
    void applyConfig();

private slots:
    void compileCarName();
    void checkIfNameShallBeCompiledAutomatically();
    void showConfigDialog();
    void calculateDistancePerRevolution();

private:
    static constexpr int freeFieldCount = CCarEditorConfig::kNumberOfFreeFields;

    QLineEdit *addTextRow(QGridLayout *grid, int row, const QString &caption,
        const QString &objectName, int maxLength = 120);
    QGroupBox *createFuelTankGroup();
    QGroupBox *createGearGroup();
    void showFuelTank(const CCar &car);
    void showDistanceDriven(const CCar &car);
    // Runs the dialog and on OK writes every field into the car, shown or hidden.
    int runAndWrite(CCar *car);
    void enableOkForBoundedFields();
    void fitToContents();

    CCarEditorConfig config;
    CCarEditorConfigDlg *configDialog;
    bool compileNameAutomatically = false;

    QLineEdit *nameEdit;
    QLineEdit *originalManufacturerEdit;
    QLineEdit *originalTypeEdit;
    QLineEdit *startNumberEdit;
    QLineEdit *scaleEdit;
    QComboBox *classBox;
    QLineEdit *modelManufacturerEdit;
    QLineEdit *chassisEdit;
    QLineEdit *commentEdit;
    QLineEdit *distanceEdit;
    QPushButton *changeDistanceButton;
    std::array<QLabel *, freeFieldCount> freeFieldLabels;
    std::array<QLineEdit *, freeFieldCount> freeFieldEdits;
    QLabel *fuelTankLabel;
    QGroupBox *fuelTankGroup;
    QDoubleSpinBox *tankSizeBox;
    QDoubleSpinBox *reserveLevelBox;
    QDoubleSpinBox *minConsumptionBox;
    QDoubleSpinBox *maxConsumptionBox;
    QLabel *gearLabel;
    QGroupBox *gearGroup;
    QLineEdit *pinionEdit;
    QLineEdit *spurGearEdit;
    QLineEdit *tyreDiameterEdit;
    QLabel *distancePerRevolutionLabel;
    QLabel *gearRatioLabel;
    QCheckBox *guestBox;
    QScrollArea *rowsArea;
    QPushButton *configureButton;
    QPushButton *okButton;
    QPushButton *cancelButton;
};
