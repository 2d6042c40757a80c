#pragma once

#include "ComplexWizard.h"

#include <array>

class CRaceway;
class CRacewayWizardPage;
class CRwWizardAvailableFeaturesPage;
class CRwWizardDebounceTimePage;
class CRwWizardFinishPage;
class CRwWizardIoInterfacePage;
class CRwWizardOpenPage;
class CRwWizardStartPage;

// Describes a raceway step by step: name, slots and scale, the hardware interface and its
// settings, the optional features, the idle state of the input port and the lap-time limits.
// It creates a new raceway or edits one; nothing reaches the raceway unless the user
// finishes. The path through the pages depends on the interface and the features chosen and
// is decided here, one function per step.
class CRacewayWizard : public ComplexWizard
{
    Q_OBJECT

public:
    explicit CRacewayWizard(QWidget *parent = nullptr);

    // Run the wizard; on Finish the pages are copied into the raceway. Both return the dialog
    // result; a null raceway gives Rejected at once.
    int createRaceway(CRaceway *raceway);
    int editRaceway(CRaceway *raceway);
    // Every page back to its defaults and the start page on screen.
    void resetAllPages();

    bool isEditing() const { return editing; }

    // The page graph.
    WizardPage *afterStartPage();
    WizardPage *afterInterfacePage();
    WizardPage *afterFeaturesPage();
    WizardPage *afterOpenPage();
    WizardPage *featureChain();
    WizardPage *firstLanePage();
    WizardPage *afterDebounceTimePage();

    CRwWizardStartPage *startPage;
    CRwWizardOpenPage *openPage;
    CRwWizardFinishPage *finishPage;
    CRwWizardIoInterfacePage *ioInterfacePage;
    CRwWizardAvailableFeaturesPage *featuresPage;
    CRwWizardDebounceTimePage *debounceTimePage;

private:
    // Gives the page the shared interface pointer and returns it.
    WizardPage *handOver(CRacewayWizardPage *page);
    void loadPages(CRaceway &raceway);
    void copyPagesInto(CRaceway &raceway) const;
    int run(CRaceway *raceway, bool edit);

    // Lane lengths in centimetres as loaded from an edited raceway; 0 for a new one.
    std::array<int, 8> trackLengths {};
    bool editing = false;
};
