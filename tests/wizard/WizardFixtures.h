#pragma once

#include "CCarreraCuIo.h"
#include "CLtAt2560Io.h"
#include "CParallelPortIo.h"
#include "CRaceway.h"
#include "CRacewayIoFactory.h"
#include "CRacewayWizard.h"
#include "CModalDriver.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// Raceways and interface settings as a stored raceway holds them, and a wizard run that a
// test drives from inside the wizard's own event loop.
namespace WizardFixtures {

// Interface settings of the type with values other than the defaults: a parallel port at
// 0x278 reading the control and writing the status register, captured patterns and pins.
inline QByteArray ioSettings(int type, const QString &port = QString())
{
    std::unique_ptr<CRacewayIo> io;
    switch (type) {
    case CRacewayIo::CarreraCuType: {
        auto *unit = new CCarreraCuIo;
        unit->setPortName(port);
        io.reset(unit);
        break;
    }
    case CRacewayIo::LtAt2560Type: {
        auto *box = new CLtAt2560Io;
        box->setPort(port);
        box->setInputPattern(1, 3);
        box->setInputPattern(2, 4);
        io.reset(box);
        break;
    }
    default:
        io.reset(CRacewayIoFactory::createParallelPortIo(0x278, 2, 1));
        io->setInputPattern(0, 0x3F);
        io->setInputPattern(1, 0x3E);
        io->setOutputPin(1, 0x01, true);
        break;
    }
    return io->getConfig();
}

// A raceway that differs from the defaults in every field the wizard writes; a Control Unit
// raceway has no optional features.
inline CRaceway storedRaceway(const QByteArray &ioSettings)
{
    CRaceway raceway(5);
    raceway.setName(QStringLiteral("Clubbahn Nord"));
    raceway.setScale(32);
    raceway.setIoSettings(ioSettings);
    raceway.setChaosButtonAvailable(true);
    raceway.setRaceEndOutputAvailable(true);
    raceway.setExternalLightsAvailable(true);
    raceway.setStartAndEndSensorSeparate(true);
    raceway.setNumberOfSectors(3);
    raceway.setRacewayFuelMode(2);
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane)
        raceway.getTrack(lane).setLength(2150 + lane * 10);
    raceway.setMinLapTime(1800);
    raceway.setMaxLapTime(25000);
    if (isCarreraCuConfig(ioSettings)) {
        raceway.setChaosButtonAvailable(false);
        raceway.setRaceEndOutputAvailable(false);
        raceway.setExternalLightsAvailable(false);
        raceway.setStartAndEndSensorSeparate(false);
        raceway.setNumberOfSectors(1);
        raceway.setRacewayFuelMode(0);
    }
    return raceway;
}

// Runs `start` (createRaceway or editRaceway) while `steps` play the user inside the modal
// wizard. A wizard the steps leave open is cancelled, so a failed step never hangs the test.
inline int runWizard(CRacewayWizard &wizard, const std::function<int()> &start,
    const std::function<void()> &steps)
{
    CModalDriver driver;
    driver.answer([&wizard, &steps](QWidget *) {
        steps();
        if (wizard.isVisible())
            wizard.reject();
    });
    return start();
}

} // namespace WizardFixtures
