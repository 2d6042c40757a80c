#pragma once

#include "CRacewayWizardPage.h"

class QCheckBox;
class QComboBox;

// The optional equipment of the track. The answers decide which pages the wizard visits next
// and become flags of the raceway.
class CRwWizardAvailableFeaturesPage : public CRacewayWizardPage
{
    Q_OBJECT

public:
    explicit CRwWizardAvailableFeaturesPage(CRacewayWizard *wizard);

    bool isChaosButtonAvailable() const;
    void setChaosButtonAvailable(bool available);
    bool isChaosPhaseOutputAvailable() const;
    void setChaosPhaseOutputAvailable(bool available);
    bool isRaceEndOutputAvailable() const;
    void setRaceEndOutputAvailable(bool available);
    bool isPwrOffFeatureAvailable() const;
    void setPwrOffFeatureAvailable(bool available);
    bool isExternalLightsAvailable() const;
    void setExternalLightsAvailable(bool available);
    bool isStartAndEndSensorSeparate() const;
    void setStartAndEndSensorSeparate(bool separate);
    // 1 to 3.
    int getNumberOfSectors() const;
    void setNumberOfSectors(int sectors);
    // 0 to 4.
    int getRacewayFuelMode() const;
    void setRacewayFuelMode(int mode);

    // All boxes off, no sector sensors, no fuel sensors.
    void clearFeatures();

    // A RaceControl box has no outputs: its raceways hide the output features, which keep
    // their state.
    void setRacewayIo(CRacewayIo **io) override;
    void resetPage() override;
    WizardPage *nextPage() override;

private:
    QCheckBox *addBox(const QString &text, const char *name);

    QCheckBox *chaosButtonBox;
    QCheckBox *chaosPhaseOutputBox;
    QCheckBox *raceEndOutputBox;
    QCheckBox *pwrOffBox;
    QCheckBox *externalLightsBox;
    QCheckBox *separateSensorsBox;
    QComboBox *sectorsBox;
    QComboBox *fuelModeBox;
};
