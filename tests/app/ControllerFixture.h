#pragma once

#include "CCommandLineOptions.h"
#include "CFakeParallelPort.h"
#include "CProgramSettings.h"
#include "CRaceLogicHarness.h"
#include "CRacewayList.h"
#include "CRecordingSystemShutdown.h"
#include "CTempovikMain.h"
#include "CTestScope.h"
#include "DatabaseSeed.h"
#include "FakeSound.h"
#include "MainDialogFixture.h"

#include <QHostAddress>
#include <QSqlQueryModel>
#include <QStringList>

#include <memory>

// Builds controllers as main does, from a command line, in a working directory of their own
// whose current raceway has two lanes on the parallel port, with the machine's parallel port
// as given; with clips, voices and the display's keep-awake that only write down what they
// are asked, a display server on the loopback address and a power-off that never powers
// anything off.
class ControllerFixture
{
public:
    explicit ControllerFixture(CFakeParallelPort::Port machinePort = CFakeParallelPort::Port::HeldOpen)
        : port(machinePort)
    {
        // Display servers of tests running side by side must not share a port.
        CProgramSettings settings;
        settings.setPort(0);
        settings.save();
        static const QByteArray database
            = DatabaseSeed::build([] { makeCurrentRaceway(CRaceLogicHarness::lapRaceway(2)); });
        if (!DatabaseSeed::restore(database))
            qFatal("ControllerFixture: the database cannot be written");
    }

    static void makeCurrentRaceway(const CRaceway &raceway)
    {
        CRacewayList raceways;
        QSqlQueryModel *model = raceways.setupShortModel();
        raceways.updateRaceway(model->index(raceways.getCurrentRacewayRow(), 0), raceway);
    }

    std::unique_ptr<CTempovikMain> start(const QStringList &arguments = {})
    {
        const CCommandLineOptions options(QStringList(QStringLiteral("tempovik")) + arguments);
        CTempovikMain::Environment environment;
        environment.mainWindowOutputs = [this] {
            CTempovikMainDialog::Outputs outputs;
            outputs.clips = &sound.clips;
            outputs.laneVoice = [this] { return std::make_unique<CRecordingVocalis>(&voices); };
            outputs.keepAwake = std::make_unique<CRecordingKeepAwake>(&keepAwake);
            return outputs;
        };
        environment.listenAddress = QHostAddress(QHostAddress::LocalHost);
        environment.systemShutdown = [] { return std::make_unique<CRecordingSystemShutdown>(); };
        return std::make_unique<CTempovikMain>(nullptr, options, std::move(environment));
    }

    CTestScope scope;
    CFakeParallelPort port;
    FakeSound sound;
    QStringList voices;
    // "awake" while a race runs, "may sleep" after it.
    QStringList keepAwake;
};
