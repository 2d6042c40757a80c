#pragma once

#include "CFakeParallelPort.h"
#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceLogic.h"
#include "CRaceway.h"
#include "CRacewayIo.h"
#include "CTestScope.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>

// A race engine on a raceway without hardware, for one test: a database of its own in a
// temporary folder with the given raceway as the current one, the parallel port on the fake
// driver as the track hardware, a race that the engine runs and a clock that moves only when
// the test moves it. Outputs are read back from the writes to the port's data register, where
// logical output k drives bit k - 1; the lap sensor of lane i and the chaos key are input bits
// i and 8 (RawChaosKey) of the port against an idle word of 0.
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
    static constexpr quint32 RawChaosKey = 0x100;
    static constexpr int ChaosKey = 9;

    // The parallel port's configuration stream, carrying the given type code in its first
    // field (a code without a family of its own still builds a parallel port that keeps it).
    static QByteArray portConfig(
        int interfaceType = CRacewayIo::ParallelPortType, int address = DataRegister);
    // An IO-Warrior's configuration as a club wires the board: every pin reads high at rest, the
    // lap sensor of lane i pulls pin i low, and logical output k drives pin k + 7.
    static QByteArray ioWarriorConfig();
    static constexpr int MinimumLapTime = 2000;
    static constexpr int LaneLength = 1500;

    // Lanes with ids from the database once stored; features as Feature flags.
    static CRaceway raceway(int lanes, int features);
    // A raceway to drive laps on: lanes of LaneLength cm, passes closer than MinimumLapTime
    // filtered out.
    static CRaceway lapRaceway(int lanes, int features = NoFeatures);
    // A race over the laps, ending as the first lane completes them.
    static CRaceSettings lapLimit(int laps);
    // The logical outputs of the chaos and race-end signals in the harness's raceways.
    static constexpr int ChaosSignal = 15;
    static constexpr int RaceEndSignal = 16;
    static bool isOn(quint16 dataRegister, int output) { return dataRegister & (1u << (output - 1)); }

    // The race's settings name the raceway as the database holds it.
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
    CFakeParallelPort &fakePort() { return port; }
    // The value last written to the data register, 0 before the first write.
    quint16 dataRegister() const;
    int dataRegisterWrites() const;

    bool invoke(const char *method);
    bool invoke(const char *method, int argument);
    // A timed start counts down its seconds to go, its timer invoked by name; false when the
    // phase has no timed start.
    bool countDownToGo();
    // Every member's status code in lane order, as "4,4".
    QString statuses() const;
    // Replaced conditions and lanes go once control is back in the event loop.
    static void releaseRetired();

    // What the engine's clock reads, in ms; it starts far from 0.
    qint64 now() const { return clockReading; }
    void advance(qint64 milliseconds) { clockReading += milliseconds; }
    // Posts one set of logical sensors with its time stamp to the engine, as the raceway
    // interface does, and has it delivered.
    void sensorSet(const QList<int> &sensors, quint32 tick);
    // Posts a raw input word to the raceway interface, as its polling thread does, and has it
    // decoded and delivered to the engine.
    void rawInput(quint32 raw, quint32 tick);

private:
    CTestScope scope;
    CFakeParallelPort port;
    qint64 clockReading = 5000000;
    CProgramSettings programSettings;
    CRace currentRace;
    std::unique_ptr<CRaceLogic> engine;
};

// Everything the engine signals, one line each, in order: "lights 7", "info <text>",
// "power 1 off", "progress 1", "raceEnd", "time 00:00:00.000", and the start, end, pause and
// resume signals by name with the race's member statuses ("RaceStarted 1,1"). Green names the
// class of the start condition that gave go ("lights 9 CRaceStartNoCondition"). Lane events,
// when recorded, show lane, update type, laps, last, best and average lap in seconds,
// position and status: "lane 0 type 1 laps 2 last 4.100 best 3.900 avg 4.000 pos 1 status 4"
// ("stopped" at the end when the race no longer runs).
class CRaceLogicRecorder
{
public:
    enum class LaneEvents
    {
        Omitted,
        Recorded,
    };

    explicit CRaceLogicRecorder(
        CRaceLogicHarness &harness, LaneEvents laneEvents = LaneEvents::Omitted);

    void note(const QString &line) { lines << line; }
    QStringList take();

private:
    QString startedCondition() const;

    CRaceLogicHarness &harness;
    QStringList lines;
};
