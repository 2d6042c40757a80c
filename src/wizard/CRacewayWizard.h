#pragma once

#include "ComplexWizard.h"

#include <array>

class CRaceway;
class CRacewayWizardPage;
class CRwWizardAvailableFeaturesPage;
class CRwWizardChaosButtonPage;
class CRwWizardChaosPhaseOutputPage;
class CRwWizardDebounceTimePage;
class CRwWizardFinishPage;
class CRwWizardIoInterfacePage;
class CRwWizardLaneSensorPage;
class CRwWizardLightsPage;
class CRwWizardOpenPage;
class CRwWizardPowerOffFeaturePage;
class CRwWizardRaceEndOutputPage;
class CRwWizardSlotPage;
class CRwWizardStartPage;

// Describes a raceway step by step: name, slots and scale, the hardware interface and its
// settings, the optional features, the idle state of the input port, the chaos key, the
// output pins, the sensors of every lane and the lap-time limits. It creates a new raceway or
// edits one; nothing reaches the raceway unless the user finishes. The path through the pages
// depends on the interface, the features and the number of slots chosen and is decided here,
// one function per step.
class CRacewayWizard : public ComplexWizard
{
    Q_OBJECT

public:
    // The pages of the ticked features, in the order they are visited; the lanes follow.
    enum FeatureStep
    {
        ChaosKeyStep,
        ChaosPhaseOutputStep,
        RaceEndOutputStep,
        PowerOffStep,
        LightsStep,
        LanesStep,
    };

    // The sensor pages of one lane, in the order they are visited.
    enum LaneStep
    {
        SlotStep,
        FuelSensorStep,
        FuelFinishedSensorStep,
        Sector2SensorStep,
        Sector3SensorStep,
        EndSensorStep,
        NumberOfLaneSteps,
    };

    static constexpr int NumberOfLanes = 8;

    explicit CRacewayWizard(QWidget *parent = nullptr);

    // Run the wizard; on Finish the pages are copied into the raceway. Both return the dialog
    // result; a null raceway gives Rejected at once.
    int createRaceway(CRaceway *raceway);
    int editRaceway(CRaceway *raceway);
    // Every page back to its defaults and the start page on screen.
    void resetAllPages();

    bool isEditing() const { return editing; }
    // Finish: a lane without a lap sensor counts no lap, so the user is asked first and may
    // go back to capture it.
    void accept() override;

    // The page graph.
    WizardPage *afterStartPage();
    WizardPage *afterInterfacePage();
    WizardPage *afterFeaturesPage();
    WizardPage *afterOpenPage();
    // The first ticked feature's page from that step on, else the first lane.
    WizardPage *featureChain(FeatureStep from);
    // The next sensor page of the lane that its features ask for, else the next lane.
    WizardPage *afterLanePage(LaneStep step, int lane);
    WizardPage *afterDebounceTimePage();

    // The lanes, counted from 1, whose lap sensor the interface cannot recognise: no word
    // captured or one that never differs from the idle word, or no pin chosen.
    QList<int> lanesWithoutLapSensor() const;

    CRwWizardLaneSensorPage *lanePage(LaneStep step, int lane) const;
    CRwWizardSlotPage *slotPage(int lane) const;

    CRwWizardStartPage *startPage;
    CRwWizardOpenPage *openPage;
    CRwWizardFinishPage *finishPage;
    CRwWizardChaosButtonPage *chaosButtonPage;
    CRwWizardChaosPhaseOutputPage *chaosPhaseOutputPage;
    CRwWizardRaceEndOutputPage *raceEndOutputPage;
    CRwWizardPowerOffFeaturePage *powerOffPage;
    CRwWizardIoInterfacePage *ioInterfacePage;
    CRwWizardAvailableFeaturesPage *featuresPage;
    CRwWizardLightsPage *lightsPage;
    CRwWizardDebounceTimePage *debounceTimePage;

private:
    // Gives the page the shared interface pointer and returns it.
    WizardPage *handOver(CRacewayWizardPage *page);
    bool isFeatureTicked(FeatureStep step) const;
    CRacewayWizardPage *featurePage(FeatureStep step) const;
    bool isLaneStepWanted(LaneStep step) const;
    // The slot page of the lane, or the lap-time limits after the last lane.
    WizardPage *laneStart(int lane);
    void createLanePages();
    void loadPages(CRaceway &raceway);
    void copyPagesInto(CRaceway &raceway) const;
    int run(CRaceway *raceway, bool edit);

    std::array<std::array<CRwWizardLaneSensorPage *, NumberOfLanes>, NumberOfLaneSteps> lanePages;
    bool editing = false;
};
