#include "CRacewayWizard.h"

#include "CLtAt2560Io.h"
#include "CRaceway.h"
#include "CRwWizardAvailableFeaturesPage.h"
#include "CRwWizardDebounceTimePage.h"
#include "CRwWizardFinishPage.h"
#include "CRwWizardIoInterfacePage.h"
#include "CRwWizardOpenPage.h"
#include "CRwWizardStartPage.h"

CRacewayWizard::CRacewayWizard(QWidget *parent)
    : ComplexWizard(parent)
    , startPage(new CRwWizardStartPage(this))
    , openPage(new CRwWizardOpenPage(this))
    , finishPage(new CRwWizardFinishPage(this))
    , ioInterfacePage(new CRwWizardIoInterfacePage(this))
    , featuresPage(new CRwWizardAvailableFeaturesPage(this))
    , debounceTimePage(new CRwWizardDebounceTimePage(this))
{
    setFirstPage(startPage);
    setWindowTitle(tr("Rennstrecken Wizard"));
}

int CRacewayWizard::createRaceway(CRaceway *raceway)
{
    return run(raceway, false);
}

int CRacewayWizard::editRaceway(CRaceway *raceway)
{
    return run(raceway, true);
}

int CRacewayWizard::run(CRaceway *raceway, bool edit)
{
    editing = false;
    if (!raceway)
        return Rejected;
    resetAllPages();
    if (edit) {
        loadPages(*raceway);
        editing = true;
        // Built from the stored bytes after the reset, which would discard it while not editing.
        ioInterfacePage->setIoSettings(raceway->getIoSettings());
    }
    const int result = exec();
    if (result == Accepted)
        copyPagesInto(*raceway);
    editing = false;
    return result;
}

void CRacewayWizard::resetAllPages()
{
    setFirstPage(startPage);
    for (CRacewayWizardPage *page : std::initializer_list<CRacewayWizardPage *> {
             startPage, openPage, finishPage, ioInterfacePage, featuresPage })
        page->resetPage();
    trackLengths.fill(0);
}

void CRacewayWizard::loadPages(CRaceway &raceway)
{
    startPage->setName(raceway.getName());
    startPage->setScale(raceway.getScale());
    startPage->setNumberOfSlots(raceway.getNumberOfTracks());

    featuresPage->setChaosButtonAvailable(raceway.isChaosButtonAvailable());
    featuresPage->setChaosPhaseOutputAvailable(raceway.isChaosPhaseOutputAvailable());
    featuresPage->setRaceEndOutputAvailable(raceway.isRaceEndOutputAvailable());
    featuresPage->setPwrOffFeatureAvailable(raceway.isPwrOffFeatureAvailable());
    featuresPage->setExternalLightsAvailable(raceway.isExternalLightsAvailable());
    featuresPage->setStartAndEndSensorSeparate(raceway.isStartAndEndSensorSeparate());
    featuresPage->setNumberOfSectors(raceway.getNumberOfSectors());
    featuresPage->setRacewayFuelMode(raceway.getRacewayFuelMode());

    for (int lane = 0; lane < int(trackLengths.size()); ++lane) {
        trackLengths[lane]
            = lane < raceway.getNumberOfTracks() ? raceway.getTrack(lane).getLength() : 0;
    }

    debounceTimePage->setMinTime(raceway.getMinLapTime());
    debounceTimePage->setMaxTime(raceway.getMaxLapTime());
}

void CRacewayWizard::copyPagesInto(CRaceway &raceway) const
{
    raceway.setName(startPage->getName());
    raceway.setScale(startPage->getScale());
    raceway.setIoSettings(ioInterfacePage->getIoSettings());
    raceway.setChaosButtonAvailable(featuresPage->isChaosButtonAvailable());
    raceway.setChaosPhaseOutputAvailable(featuresPage->isChaosPhaseOutputAvailable());
    raceway.setRaceEndOutputAvailable(featuresPage->isRaceEndOutputAvailable());
    raceway.setPwrOffFeatureAvailable(featuresPage->isPwrOffFeatureAvailable());
    raceway.setExternalLightsAvailable(featuresPage->isExternalLightsAvailable());
    raceway.setStartAndEndSensorSeparate(featuresPage->isStartAndEndSensorSeparate());
    raceway.setNumberOfSectors(featuresPage->getNumberOfSectors());
    raceway.setRacewayFuelMode(featuresPage->getRacewayFuelMode());
    raceway.removeAllTracks();
    for (int lane = 0; lane < startPage->getNumberOfSlots(); ++lane) {
        CTrack track;
        track.setLength(trackLengths[lane]);
        raceway.addTrack(track);
    }
    raceway.setMinLapTime(debounceTimePage->getMinTime());
    raceway.setMaxLapTime(debounceTimePage->getMaxTime());
}

WizardPage *CRacewayWizard::handOver(CRacewayWizardPage *page)
{
    page->setRacewayIo(ioInterfacePage->racewayIoPointer());
    return page;
}

// Step 1: the interface page shows the group of the interface chosen.
WizardPage *CRacewayWizard::afterStartPage()
{
    ioInterfacePage->updatePage();
    return ioInterfacePage;
}

// Step 2: the Control Unit reports each car's passes itself; its raceways have no optional
// features and no sensor states to capture.
WizardPage *CRacewayWizard::afterInterfacePage()
{
    const CRacewayIo *io = *ioInterfacePage->racewayIoPointer();
    if (!io)
        return nullptr;
    if (io->getType() == CRacewayIo::CarreraCuType) {
        featuresPage->clearFeatures();
        return handOver(debounceTimePage);
    }
    return handOver(featuresPage);
}

// Step 3: the interfaces that deliver raw input words need their idle word first; the boxes
// that report sensors by pin go straight on.
WizardPage *CRacewayWizard::afterFeaturesPage()
{
    CRacewayIo *io = *ioInterfacePage->racewayIoPointer();
    switch (io->getType()) {
    case CRacewayIo::LtAt2560Type:
    case CRacewayIo::RaceControlType:
    case CRacewayIo::RaceCoordinatorType:
        // The AT2560 has reported its firmware since the interface page started it.
        if (auto *box = qobject_cast<CLtAt2560Io *>(io))
            box->updateOutputMapForVersion();
        return featureChain();
    default:
        return handOver(openPage);
    }
}

// Step 4.
WizardPage *CRacewayWizard::afterOpenPage()
{
    return featureChain();
}

// Step 5: the pages of the ticked features in their fixed order, then the lanes. The chaos key
// and output pages are not built yet, so the chain goes on with the lanes.
WizardPage *CRacewayWizard::featureChain()
{
    return firstLanePage();
}

// Step 6: the lane pages are not built yet, so the lanes lead to the lap-time limits.
WizardPage *CRacewayWizard::firstLanePage()
{
    return handOver(debounceTimePage);
}

// Step 7.
WizardPage *CRacewayWizard::afterDebounceTimePage()
{
    return finishPage;
}
