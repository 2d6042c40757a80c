/*
 * Runs the raceway set-up wizard: run resets the pages, fills them from a raceway when editing,
 * shows the wizard modally and writes the pages back only when the wizard is accepted. The after…
 * methods decide the page order at run time. The order is start, interface, then the features page
 * with or without the open page, the ticked feature pages, per lane the wanted sensor pages, the
 * debounce page and the finish page. Each page reached through handOver gets the interface page's
 * pointer to the current interface object. accept asks the user before finishing when lanes have
 * no lap sensor.
 */
#include "CRacewayWizard.h"

#include "CInputPinWidget.h"
#include "CLtAt2560Io.h"
#include "CRaceway.h"
#include "CRwWizardAvailableFeaturesPage.h"
#include "CRwWizardChaosButtonPage.h"
#include "CRwWizardDebounceTimePage.h"
#include "CRwWizardFinishPage.h"
#include "CRwWizardIoInterfacePage.h"
#include "CRwWizardLaneSensorPage.h"
#include "CRwWizardOpenPage.h"
#include "CRwWizardOutputPage.h"
#include "CRwWizardStartPage.h"

#include <QMessageBox>
#include <QPushButton>

CRacewayWizard::CRacewayWizard(QWidget *parent)
    : ComplexWizard(parent)
    , startPage(new CRwWizardStartPage(this))
    , openPage(new CRwWizardOpenPage(this))
    , finishPage(new CRwWizardFinishPage(this))
    , chaosButtonPage(new CRwWizardChaosButtonPage(this))
    , chaosPhaseOutputPage(new CRwWizardChaosPhaseOutputPage(this))
    , raceEndOutputPage(new CRwWizardRaceEndOutputPage(this))
    , powerOffPage(new CRwWizardPowerOffFeaturePage(this))
    , ioInterfacePage(new CRwWizardIoInterfacePage(this))
    , featuresPage(new CRwWizardAvailableFeaturesPage(this))
    , lightsPage(new CRwWizardLightsPage(this))
    , debounceTimePage(new CRwWizardDebounceTimePage(this))
{
    createLanePages();
    setFirstPage(startPage);
    setWindowTitle(tr("Rennstrecken Wizard"));
}

int CRacewayWizard::createRaceway(CRaceway *raceway)
{
    // The raceway's stored values are not loaded, so the pages show their reset state.
    return run(raceway, false);
}

int CRacewayWizard::editRaceway(CRaceway *raceway)
{
    return run(raceway, true);
}

int CRacewayWizard::run(CRaceway *raceway, bool edit)
{
    editing = false;
    // A null raceway shows nothing and reports Rejected.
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
    // Only an accepted wizard changes the raceway; a cancelled one leaves it as it was.
    if (result == Accepted)
        copyPagesInto(*raceway);
    editing = false;
    return result;
}

void CRacewayWizard::createLanePages()
{
    for (int lane = 0; lane < NumberOfLanes; ++lane) {
        // Each lane gets all six sensor pages up front; isLaneStepWanted later decides which of
        // them are shown.
        lanePages[SlotStep][lane] = new CRwWizardSlotPage(this, lane);
        lanePages[FuelSensorStep][lane] = new CRwWizardFuelSensorPage(this, lane);
        lanePages[FuelFinishedSensorStep][lane] = new CRwWizardFuelFinishedSensorPage(this, lane);
        lanePages[Sector2SensorStep][lane] = new CRwWizardSector2SensorPage(this, lane);
        lanePages[Sector3SensorStep][lane] = new CRwWizardSector3SensorPage(this, lane);
        lanePages[EndSensorStep][lane] = new CRwWizardEndSensorPage(this, lane);
    }
}

CRwWizardLaneSensorPage *CRacewayWizard::lanePage(LaneStep step, int lane) const
{
    // at() throws for a step or lane outside the arrays.
    return lanePages.at(step).at(lane);
}

CRwWizardSlotPage *CRacewayWizard::slotPage(int lane) const
{
    // createLanePages builds each SlotStep page as a CRwWizardSlotPage, which makes this cast
    // hold.
    return static_cast<CRwWizardSlotPage *>(lanePage(SlotStep, lane));
}

void CRacewayWizard::resetAllPages()
{
    setFirstPage(startPage);
    for (CRacewayWizardPage *page : std::initializer_list<CRacewayWizardPage *> { startPage,
             openPage, finishPage, chaosButtonPage, chaosPhaseOutputPage, raceEndOutputPage,
             ioInterfacePage, featuresPage, powerOffPage, lightsPage })
        page->resetPage();
    for (int lane = 0; lane < NumberOfLanes; ++lane) {
        // lanePages is indexed by step and then by lane; this resets every step's page for each
        // lane.
        for (const auto &pages : lanePages)
            pages[lane]->resetPage();
    }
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
    lightsPage->setInvertRedLights(raceway.getInvertRedLights());

    for (int lane = 0; lane < NumberOfLanes; ++lane) {
        // Lanes that the raceway has no track for get a length of 0.
        slotPage(lane)->setTrackLength(
            lane < raceway.getNumberOfTracks() ? raceway.getTrack(lane).getLength() : 0);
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
    raceway.setInvertRedLights(lightsPage->isInvertRedLights());
    raceway.setStartAndEndSensorSeparate(featuresPage->isStartAndEndSensorSeparate());
    raceway.setNumberOfSectors(featuresPage->getNumberOfSectors());
    raceway.setRacewayFuelMode(featuresPage->getRacewayFuelMode());
    // Tracks are rebuilt from scratch, one per slot on the start page; lane pages beyond that
    // count are not read.
    raceway.removeAllTracks();
    for (int lane = 0; lane < startPage->getNumberOfSlots(); ++lane) {
        CTrack track;
        track.setLength(slotPage(lane)->getTrackLength());
        raceway.addTrack(track);
    }
    raceway.setMinLapTime(debounceTimePage->getMinTime());
    raceway.setMaxLapTime(debounceTimePage->getMaxTime());
}

void CRacewayWizard::accept()
{
    // Lanes are counted from 1 here, as the user sees them.
    const QList<int> lanes = lanesWithoutLapSensor();
    if (!lanes.isEmpty()) {
        QStringList names;
        for (int lane : lanes)
            names << tr("Spur %1").arg(lane);
        QMessageBox question(QMessageBox::Warning, tr("Spuren ohne Rundensensor"),
            tr("Für %1 ist kein Rundensensor eingerichtet: dort wird keine Runde gezählt. Mit "
               "\"Zurück\" lässt er sich noch erfassen.")
                .arg(names.join(QStringLiteral(", "))),
            QMessageBox::NoButton, this);
        // "Zurück" is the default button, so Enter goes back instead of finishing.
        question.setDefaultButton(question.addButton(tr("&Zurück"), QMessageBox::RejectRole));
        const QPushButton *finishAnyway
            = question.addButton(tr("&Trotzdem fertigstellen"), QMessageBox::AcceptRole);
        question.exec();
        // Anything but the finish-anyway button returns without accepting, so the wizard stays
        // open.
        if (question.clickedButton() != finishAnyway)
            return;
    }
    ComplexWizard::accept();
}

QList<int> CRacewayWizard::lanesWithoutLapSensor() const
{
    const CRacewayIo *io = *ioInterfacePage->racewayIoPointer();
    // The Control Unit reports each car's passes itself.
    if (!io || io->getType() == CRacewayIo::CarreraCuType)
        return {};
    QList<int> lanes;
    for (int lane = 0; lane < startPage->getNumberOfSlots(); ++lane) {
        const quint32 pattern = io->getInputPattern(CRacewayIo::lapSensorOfTrack(lane));
        // NoPin is the value that the pin choosers give for "---".
        bool none = pattern == CInputPinWidget::NoPin;
        // Pins are numbered from 0; a raw word of 0 is none captured.
        if (io->getType() != CRacewayIo::LtAt2560Type
            && io->getType() != CRacewayIo::RaceCoordinatorType)
            none = none || pattern == 0 || pattern == io->getInputPattern(0);
        if (none)
            lanes << lane + 1;
    }
    return lanes;
}

WizardPage *CRacewayWizard::handOver(CRacewayWizardPage *page)
{
    // Pages get the address of the interface page's pointer rather than the object itself.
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
    // With no interface chosen, there is no next page.
    if (!io)
        return nullptr;
    if (io->getType() == CRacewayIo::CarreraCuType) {
        // Cleared because the features page is skipped, while copyPagesInto still stores what that
        // page holds.
        featuresPage->clearFeatures();
        return handOver(debounceTimePage);
    }
    return handOver(featuresPage);
}

// Step 3: the interfaces that deliver raw input words need their idle word first; the boxes
// that tell each sensor themselves go straight on.
WizardPage *CRacewayWizard::afterFeaturesPage()
{
    CRacewayIo *io = *ioInterfacePage->racewayIoPointer();
    // Reached only after afterInterfacePage, which goes on to the features page only when an
    // interface exists.
    switch (io->getType()) {
    case CRacewayIo::LtAt2560Type:
    case CRacewayIo::RaceControlType:
    case CRacewayIo::RaceCoordinatorType:
        // The AT2560 has reported its firmware since the interface page started it.
        if (auto *box = qobject_cast<CLtAt2560Io *>(io))
            box->updateOutputMapForVersion();
        return featureChain(ChaosKeyStep);
    default:
        return handOver(openPage);
    }
}

// Step 4.
WizardPage *CRacewayWizard::afterOpenPage()
{
    return featureChain(ChaosKeyStep);
}

// Step 5: the pages of the ticked features in their fixed order, then the lanes.
WizardPage *CRacewayWizard::featureChain(FeatureStep from)
{
    // The FeatureStep values below LanesStep are the feature pages in order; the first ticked one
    // from `from` on comes next, and with none ticked the lanes start.
    for (int step = from; step < LanesStep; ++step) {
        if (isFeatureTicked(FeatureStep(step)))
            return handOver(featurePage(FeatureStep(step)));
    }
    return laneStart(0);
}

bool CRacewayWizard::isFeatureTicked(FeatureStep step) const
{
    switch (step) {
    case ChaosKeyStep:
        return featuresPage->isChaosButtonAvailable();
    case ChaosPhaseOutputStep:
        return featuresPage->isChaosPhaseOutputAvailable();
    case RaceEndOutputStep:
        return featuresPage->isRaceEndOutputAvailable();
    case PowerOffStep:
        return featuresPage->isPwrOffFeatureAvailable();
    case LightsStep:
        return featuresPage->isExternalLightsAvailable();
    default:
        // Any other step, LanesStep included, counts as not ticked.
        return false;
    }
}

CRacewayWizardPage *CRacewayWizard::featurePage(FeatureStep step) const
{
    // The entries follow the FeatureStep order, the same order as isFeatureTicked; at() throws for
    // LanesStep or above.
    const std::array<CRacewayWizardPage *, LanesStep> pages { chaosButtonPage, chaosPhaseOutputPage,
        raceEndOutputPage, powerOffPage, lightsPage };
    return pages.at(step);
}

// Step 6: per lane the lap sensor and the sensors its features ask for, lane after lane.
WizardPage *CRacewayWizard::afterLanePage(LaneStep step, int lane)
{
    // Example: with fuel mode 2 and one sector, SlotStep is followed by FuelFinishedSensorStep,
    // then EndSensorStep if separate sensors are ticked, and otherwise the next lane's slot page.
    for (int next = step + 1; next < NumberOfLaneSteps; ++next) {
        if (isLaneStepWanted(LaneStep(next)))
            return handOver(lanePage(LaneStep(next), lane));
    }
    return laneStart(lane + 1);
}

bool CRacewayWizard::isLaneStepWanted(LaneStep step) const
{
    // Fuel modes: 1 one refuel sensor, 2 a zone from the lap sensor to an end sensor, 3 a zone
    // from a begin sensor to the lap sensor, 4 a zone with its own begin and end sensors.
    const int fuelMode = featuresPage->getRacewayFuelMode();
    const int sectors = featuresPage->getNumberOfSectors();
    switch (step) {
    case SlotStep:
        return true;
    case FuelSensorStep:
        // Mode 2 starts its zone at the lap sensor, so only modes 1, 3 and 4 need this sensor.
        return fuelMode == 1 || fuelMode == 3 || fuelMode == 4;
    case FuelFinishedSensorStep:
        return fuelMode == 2 || fuelMode == 4;
    case Sector2SensorStep:
        // Two sectors need one extra sensor, and three sectors need two.
        return sectors >= 2;
    case Sector3SensorStep:
        return sectors == 3;
    case EndSensorStep:
        return featuresPage->isStartAndEndSensorSeparate();
    default:
        return false;
    }
}

WizardPage *CRacewayWizard::laneStart(int lane)
{
    // Past the last slot the lanes are done and the debounce page follows.
    if (lane < startPage->getNumberOfSlots())
        return handOver(lanePage(SlotStep, lane));
    return debounceTimePage;
}

// Step 7.
WizardPage *CRacewayWizard::afterDebounceTimePage()
{
    return finishPage;
}
