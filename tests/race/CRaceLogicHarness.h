#pragma once

#include "CFakeParallelPort.h"
#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceLogic.h"
#include "CRaceway.h"
#include "CRacewayIo.h"
#include "CTestScope.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

// A race engine on a raceway without hardware, for one test: a database of its own in a
// temporary folder with the given raceway as the current one, the parallel port on the fake
// driver as the track hardware, and a race that the engine runs. Outputs are read back from
// the writes to the port's data register, where logical output k drives bit k - 1.
class CRaceLogicHarness
{
public:
    enum Feature
    {
        NoFeatures = 0,
        StartLights = 0x01,
        ReversedRedLights = 0x02,
        PowerSwitching = 0x04,
        ChaosOutput = 0x08,
        RaceEndOutput = 0x10,
        AllOutputs = StartLights | PowerSwitching | ChaosOutput | RaceEndOutput,
    };

    static constexpr quint16 DataRegister = 0x378;

    // The parallel port's configuration stream, carrying the given type code in its first
    // field (a code without a family of its own still builds a parallel port that keeps it).
    static QByteArray portConfig(
        int interfaceType = CRacewayIo::ParallelPortType, int address = DataRegister);
    // Lanes with ids from the database once stored; features as Feature flags.
    static CRaceway raceway(int lanes, int features);
    static bool isOn(quint16 dataRegister, int output) { return dataRegister & (1u << (output - 1)); }

    explicit CRaceLogicHarness(const CRaceway &raceway, const CRaceSettings &settings = {});
    ~CRaceLogicHarness();
    CRaceLogicHarness(const CRaceLogicHarness &) = delete;
    CRaceLogicHarness &operator=(const CRaceLogicHarness &) = delete;

    // Replaces the current raceway in the database; the engine sees it at its next adoption.
    void setCurrentRaceway(const CRaceway &raceway);
    // The lanes' ids as the database gave them.
    CRaceway currentRaceway();

    CRaceLogic &logic() { return *engine; }
    CRace &race() { return currentRace; }
    CRacewayIo *racewayIo() { return engine->findChild<CRacewayIo *>(); }
    // The value last written to the data register, 0 before the first write.
    quint16 dataRegister() const;
    int dataRegisterWrites() const;

    bool invoke(const char *method);
    bool invoke(const char *method, int argument);

private:
    CTestScope scope;
    CFakeParallelPort port;
    CProgramSettings programSettings;
    CRace currentRace;
    std::unique_ptr<CRaceLogic> engine;
};

// Everything the engine signals, one line each, in order: "lights 7", "info <text>",
// "power 1 off", "progress 1", "raceEnd", "time 00:00:00.000", and the start and end signals
// by name with the race's member statuses ("RaceStarted 1,1"). Green names the class of the
// start condition that gave go ("lights 9 CRaceStartNoCondition").
class CRaceLogicRecorder
{
public:
    explicit CRaceLogicRecorder(CRaceLogicHarness &harness);

    void note(const QString &line) { lines << line; }
    QStringList take();

private:
    QString statuses() const;
    QString startedCondition() const;

    CRaceLogicHarness &harness;
    QStringList lines;
};
