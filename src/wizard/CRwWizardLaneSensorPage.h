#pragma once

#include "CRacewayWizard.h"
#include "CRwWizardSensorPage.h"

class QLineEdit;

// One sensor of one lane: the lap sensor, a refuel sensor, a sector sensor or the separate lap
// end sensor. The kind of sensor decides the sensor number (through the interface's mapping of
// lanes to sensors) and which lane page follows. Texts name the lane as "%1".
class CRwWizardLaneSensorPage : public CRwWizardSensorPage
{
    Q_OBJECT

public:
    using SensorOfTrack = int (*)(int track);

    CRwWizardLaneSensorPage(CRacewayWizard *wizard, int trackIndex, CRacewayWizard::LaneStep step,
        SensorOfTrack sensorOfTrack, const Texts &texts);

    int getTrackIndex() const { return trackIndex; }
    WizardPage *nextPage() override;

protected slots:
    // The page takes the interface's sensor events from the first scan on, and ignores them.
    void vScanPort() override;

private:
    const int trackIndex;
    const CRacewayWizard::LaneStep step;
};

// The lap (start/finish) sensor of the lane, and the lane's length.
class CRwWizardSlotPage : public CRwWizardLaneSensorPage
{
    Q_OBJECT

public:
    CRwWizardSlotPage(CRacewayWizard *wizard, int trackIndex);

    // In centimetres; 0 when the field holds no number (no length given).
    int getTrackLength() const;
    void setTrackLength(int length);
    // A new raceway also shows the length 0 again.
    void resetPage() override;

private:
    QLineEdit *lengthEdit;
};

// The refuel sensor, or the sensor where the refuel zone begins.
class CRwWizardFuelSensorPage : public CRwWizardLaneSensorPage
{
    Q_OBJECT

public:
    CRwWizardFuelSensorPage(CRacewayWizard *wizard, int trackIndex);
};

// The sensor where the refuel zone ends.
class CRwWizardFuelFinishedSensorPage : public CRwWizardLaneSensorPage
{
    Q_OBJECT

public:
    CRwWizardFuelFinishedSensorPage(CRacewayWizard *wizard, int trackIndex);
};

class CRwWizardSector2SensorPage : public CRwWizardLaneSensorPage
{
    Q_OBJECT

public:
    CRwWizardSector2SensorPage(CRacewayWizard *wizard, int trackIndex);
};

class CRwWizardSector3SensorPage : public CRwWizardLaneSensorPage
{
    Q_OBJECT

public:
    CRwWizardSector3SensorPage(CRacewayWizard *wizard, int trackIndex);
};

// The separate sensor that ends a lap (drag strips, hill climbs).
class CRwWizardEndSensorPage : public CRwWizardLaneSensorPage
{
    Q_OBJECT

public:
    CRwWizardEndSensorPage(CRacewayWizard *wizard, int trackIndex);
};
