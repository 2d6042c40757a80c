#pragma once

#include "CCarreraCuIo.h"
#include "CEmulatedDevice.h"
#include "CFakeIoWarriorBoard.h"
#include "CFakeParallelPort.h"
#include "CFakeRaceControlLibrary.h"
#include "CIoWarriorIo.h"
#include "CLtAt2560Io.h"
#include "CModalDriver.h"
#include "CParallelPortIo.h"
#include "CPortOutputWidget.h"
#include "CRaceControlIo.h"
#include "CRaceCoordinatorIo.h"
#include "CRaceway.h"
#include "CRacewayIoFactory.h"
#include "CRacewayWizard.h"
#include "CRwWizardIoInterfacePage.h"
#include "RacewayWizardSteps.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// Raceways and interface settings as a stored raceway holds them, and a wizard run that a
// test drives from inside the wizard's own event loop.
namespace WizardFixtures {

// The platform layers the interfaces use, in place of this machine's: the parallel port, an
// IO-Warrior40 board behind the kernel driver's nodes, which the program's own kit opens, and
// the RaceControl library.
struct PlatformFakes
{
    static constexpr int IoWarrior40 = 0x1500;

    CFakeParallelPort port;
    CFakeIoWarriorBoard board { IoWarrior40, CFakeIoWarriorBoard::Route::KernelDriver };
    CFakeRaceControlLibrary library;
};

// A port that is not there.
inline QString absentPort()
{
    return QStringLiteral("/dev/ttyTempovikAbsent7");
}

// Interface settings of the type with values other than the defaults: a parallel port at
// 0x278 reading the control and writing the status register, captured patterns and pins;
// RaceControl boxes 1 on the port and 3 on a port that is not there.
inline QByteArray ioSettings(int type, const QString &port = QString())
{
    std::unique_ptr<CRacewayIo> io;
    switch (type) {
    case CRacewayIo::IoWarrior24Type:
    case CRacewayIo::IoWarrior40Type:
    case CRacewayIo::IoWarrior28Type:
    case CRacewayIo::IoWarrior56Type:
    case CRacewayIo::IoWarrior100Type:
        io.reset(new CIoWarriorIo(type));
        io->setInputPattern(0, 0xFFFFFFFF);
        io->setInputPattern(1, 0xFFFFFFFE);
        io->setOutputPin(1, 0x100, false);
        break;
    case CRacewayIo::RaceControlType: {
        auto *boxes = new CRaceControlIo;
        boxes->setBoxPort(port, 0);
        boxes->setBoxSensitivity(100, 0);
        boxes->setBoxDelay(30, 0);
        boxes->setBoxPostDelay(10, 0);
        boxes->setBoxSwapSensors12(true, 0);
        boxes->setBoxPort(absentPort(), 2);
        boxes->setBoxSensitivity(120, 2);
        boxes->setBoxSwapSensors34(true, 2);
        boxes->setInputPattern(1, 0x0204);
        io.reset(boxes);
        break;
    }
    case CRacewayIo::RaceCoordinatorType: {
        auto *board = new CRaceCoordinatorIo;
        board->setPortName(port);
        board->setInputPattern(1, 0x4402FFFF);
        board->setOutputPin(1, 0x4408FFFF, true);
        io.reset(board);
        break;
    }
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
        // The output pages store " ---" as no pin, so a raceway shown untouched keeps it so.
        for (int output = 1; output < CRacewayIo::NumberOfOutputs; ++output)
            io->setOutputPin(output, CPortOutputWidget::NoPin, false);
        io->setInputPattern(0, 0x3F);
        io->setInputPattern(1, 0x3E);
        io->setOutputPin(1, 0x01, true);
        break;
    }
    return io->getConfig();
}

// Where a test wants a serial interface to be: an emulated device that answers nothing, or
// for the Control Unit, which the wizard never opens, a path that is not there.
struct SerialPlace
{
    bool open(int type)
    {
        if (type == CRacewayIo::CarreraCuType) {
            port = absentPort();
            return true;
        }
        device = std::make_unique<CEmulatedDevice>();
        port = device->portName();
        return device->open();
    }

    std::unique_ptr<CEmulatedDevice> device;
    QString port;
};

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

// The interface the wizard's interface page holds.
inline CRacewayIo *wizardIo(CRacewayWizard &wizard)
{
    return *wizard.ioInterfacePage->racewayIoPointer();
}

// Runs `start` (createRaceway or editRaceway) while `steps` play the user inside the modal
// wizard. A wizard the steps leave open is cancelled, so a failed step never hangs the test.
inline int runWizard(
    CRacewayWizard &wizard, const std::function<int()> &start, const std::function<void()> &steps)
{
    CModalDriver driver;
    RacewayWizardSteps::stepsDriver() = &driver;
    driver.answer([&wizard, &steps](QWidget *) {
        steps();
        if (wizard.isVisible())
            wizard.reject();
    });
    const int result = start();
    RacewayWizardSteps::stepsDriver() = nullptr;
    return result;
}

// Base of test classes that run one wizard many times, as the data management dialog keeps one
// for the whole run: building it takes longer than most runs. Each test has the platform
// fakes, and the interface object of its run goes before them.
class CWizardRunsTest : public QObject
{
    Q_OBJECT

protected:
    CRacewayWizard &sharedWizard() { return *m_wizard; }
    PlatformFakes &fakes() { return *m_fakes; }

private slots:
    void initTestCase() { m_wizard = std::make_unique<CRacewayWizard>(); }
    void cleanupTestCase() { m_wizard.reset(); }
    void init() { m_fakes = std::make_unique<PlatformFakes>(); }
    void cleanup()
    {
        m_wizard->resetAllPages();
        m_fakes.reset();
    }

private:
    std::unique_ptr<PlatformFakes> m_fakes;
    std::unique_ptr<CRacewayWizard> m_wizard;
};

} // namespace WizardFixtures
