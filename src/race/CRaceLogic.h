#pragma once

#include "CEndCondition.h"
#include "CProgramSettings.h"
#include "CRaceEvent.h"
#include "CRaceManagementCommand.h"
#include "CRaceManagementProgress.h"
#include "CRaceMemberLogic.h"
#include "CRaceOutputControl.h"
#include "CRaceSettings.h"
#include "CRaceway.h"
#include "CWinningCondition.h"

#include <QBitArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>
#include <QVector>

#include <memory>
#include <optional>

class CCarList;
class CFastestLapList;
class CRace;
class CRaceList;
class CRaceStart;
class CRacewayIo;
class CRacewayList;
class QTimer;

// The race engine: runs a race meeting of training, qualifying and race on the current
// raceway. It adopts the raceway's interface and builds one lane logic per lane, prepares,
// starts and ends each phase with its start, end and winning condition, hands every sensor
// set to the lanes and reports each lane's state as a race event, keeps the race clock, runs
// chaos phases, switches the start lights, track power and signal outputs, and stores what a
// finished race leaves behind.
class CRaceLogic : public QObject
{
    Q_OBJECT

public:
    // Where the meeting stands. The prepared states and race over are passed through within
    // one call; the machine rests in the others.
    enum State
    {
        Idle = 0,
        TrainingPrepared = 1,
        TrainingRunning = 2,
        TrainingOver = 3,
        QualifyingPrepared = 4,
        QualifyingRunning = 5,
        QualifyingOver = 6,
        RacePrepared = 7,
        RaceRunning = 8,
        RaceOver = 9,
    };
    // What moves the machine on; any other value is ignored in every state.
    enum Event
    {
        StartEvent = 0,
        StopEvent = 1,
        NextEvent = 2,
        RepeatEvent = 3,
    };

    // Update types of a lane's race event.
    enum UpdateType
    {
        Refresh = 0,
        LapCompleted = 1,
        NewBestLap = 2,
        FuelReserve = 3,
        Sector1Completed = 4,
        Sector2Completed = 5,
        FuelEmpty = 6,
        NewAllTimeBestLap = 7,
    };
    // How long finishing a race waits for the track hardware to end its acquisition.
    static constexpr int AcquisitionStopTimeoutMs = 3000;

    // Neither the settings nor the race are owned. The race clock and the time limits of the
    // phases measure with the given clock.
    CRaceLogic(CProgramSettings *programSettings, CRace *race, QObject *parent = nullptr,
        MonotonicClock clock = systemMonotonicClock());
    ~CRaceLogic() override;

    // What a lane's race event announces for the result flags of its lane logic
    // (CRaceMemberLogic::DetectionFlag): a record before a personal best before the fuel.
    static int updateTypeOf(int detectionFlags);

    CRaceSettings getRaceSettings() const;
    int getNumberOfRaceMembers() const { return raceMemberLogics.size(); }
    // A copy; a default lane logic for an index that is not a lane.
    CRaceMemberLogic getRaceMemberLogic(int lane) const;
    bool isRaceRunning() const { return raceRunning; }
    // Taken over only while no race runs.
    void setProgramSettings(const CProgramSettings &settings);
    CProgramSettings getProgramSettings() const;

public slots:
    void vStop();
    void vStartRecordedRace(CRace *race, const QString &name);
    void vStartQuickRace(CRace *race);
    void startTournamentRace(CRace *race);
    // A chaos phase: the clock stops, every lane drops its lap under way, yellow lights.
    void vPause();
    // Ends the chaos phase at once, or through the start condition's sequence when the race
    // settings ask for it.
    void resumeTriggered();
    void vResume();
    void vReset();
    // The race as it stands, under the name; it carries the new id afterwards. A race that
    // cannot be stored leaves its result sheet in the first fallback folder that takes it
    // (raceNotStored).
    void saveToDatabase(const QString &name);
    // The result sheet in the CSV time format of the program settings.
    void saveToCsv(const QString &fileName);
    void allTracksPower(bool on);
    void trackPower(int lane, bool on);
    void trackPowerToggle(int lane);
    // On another raceway than the one adopted before, the race time and the information line
    // no longer show the last race, which ran there.
    void adaptToRaceway();
    void handleRaceManagementCommand(const CRaceManagementCommand &command);

signals:
    void UpdateLights(int lightState);
    void RaceStarted();
    void RecordedRaceStarted();
    void RaceStopped();
    void RaceCancelled();
    void RacePaused();
    void RaceResumed();
    void UpdateRaceTime(const QTime &raceTime);
    void RaceEventHappened(const CRaceEvent &event);
    void raceInfoText(const QString &text);
    // Another raceway took the place of the one adopted before, and the information line was
    // cleared of what it said there.
    void racewayReplaced();
    void trackPowerStateChanged(int lane, bool on);
    void tournamentRaceStarted();
    void emitRaceManagementEvent(const CRaceManagementProgress &progress);
    void tournamentRaceFinished();
    // The race could not be stored; its result sheet was written to that file instead, or the
    // name is empty when the sheet could not be written either, and the refusals tell each
    // folder tried with its reason.
    void raceNotStored(const QString &sheetFileName, const QString &sheetRefusals);

protected:
    // Sensor sets of the raceway interface and status events of the Control Unit.
    void customEvent(QEvent *event) override;

private slots:
    void vStartLightsUpdate(int light);
    void endConditionIsMet();
    // The race phase's limit is reached and every lane drives one more lap.
    void endConditionPreFinishIsMet();
    void vOneSecondEvent();
    // Emits the lane's race event.
    void vUpdateRaceMember(int lane, int updateType);
    // The start condition gave go.
    void vHandleRaceStartTrigger();
    // Every meeting ends here, once its state is idle again.
    void vFinishRace();
    void stutterFrequencyTimerTimeout();
    void raceMemberRefuelHappened(int lane);
    void raceMemberTriggeredChaos(int lane);
    // After a lane completed a lap and is not finished.
    void handleEmptyTankPower(int lane);
    void vStart();

private:
    enum class Phase
    {
        Training = 1,
        Qualifying = 2,
        Race = 3,
    };

    void startRace(CRace *newRace);
    // Runs `newRace` from now on. A race deleted by its owner (a tournament heat) is let go
    // with the lanes bound to its members, until the next race is adopted.
    void setRace(CRace *newRace);
    void vRaceStateMachine(int event);
    // Prepares the phase and moves the machine into its prepared state and on.
    void enterPhase(Phase phase);
    void preparePhase(Phase phase);
    void vStartPhase();
    void emitEveryLane();
    void phaseFinished(const QString &text);
    void vRaceCompleted();
    void vRaceAborted();
    void vRaceEnded();
    void stopMeeting();
    void waitForAcquisitionToEnd();
    void storeRace(const QString &name);
    void storeDistanceDriven();
    void storeFastestLaps();
    void emitRaceManagementProgress(int phase);
    void setRaceMemberStatus(int status, int lane);
    void setAllRaceMembersStatus(int status);
    bool isLane(int lane) const { return lane >= 0 && lane < raceMemberLogics.size(); }

    void vDisconnectRaceMembers();
    void vCreateRaceMemberLogics(CRaceway &raceway);
    // The member planned for the lane, or in a race without planned lanes member k for lane
    // k; null when there is none.
    CRaceMember *memberOfLane(int lane, bool planned) const;
    CRaceMember *appendDefaultMember(int lane, bool planned);
    void addRaceMemberLogic(CRaceMemberLogic *logic);
    void prepareCarFuel(CCar &car) const;
    void vApplyRacewaySettings(const CRaceway &raceway);

    void initTrackPower();
    void setChaosPhase(bool on);

    void vHandleChaosButton(const QBitArray &sensors, quint32 tick);
    void vHandleLaneEvent(const QBitArray &sensors, quint32 tick);
    // The laps that finish a lane in the phase under way; none when no lap count ends it.
    std::optional<int> phaseLapLimit() const;
    // The lane has driven its last lap of the phase, whose limit phaseLapLimit gave.
    bool raceMemberFinished(int lane, std::optional<int> lapLimit) const;
    void finishLane(int lane);
    void handleEarlyStart(int lane);
    // Levels of 0 to divisor, one per lane from the first.
    void setFuelLevels(const quint8 *levels, int divisor, int count);
    void vHandleControlUnitLights(quint8 light);
    // The laps a lane's race event shows: the count, or the laps to go in a phase that counts
    // them down.
    int lapsShown(const CRaceMember &member) const;
    // Whether the lane's last race event no longer shows what changes without a pass of its
    // own: the lap count (a penalty), the position (another lane's lap), the status, the fuel level
    // (a Control Unit's report) or whether the race runs.
    bool laneShowsOldState(int lane) const;
    // The race settings of the race run, or default ones while there is none.
    const CRaceSettings &raceSettings() const;

    // The race clock: ms since go or the last resume, 0 while it is stopped.
    qint64 raceClockElapsed() const;
    // The whole race time, the seconds collected before the last pause included.
    qint64 raceTime() const;

    // Disconnects at once; the object goes when control is back in the event loop, since it
    // may be the very sender whose signal led here.
    void retire(QObject *object);

    CWinningCondition::RaceMemberLogics raceMemberLogics;
    CProgramSettings *programSettings;
    CRacewayIo *racewayIo = nullptr;
    bool raceRunning = false;
    MonotonicClock clock;
    // Reading of the clock when the race clock was started; none while it is stopped.
    std::optional<qint64> raceClockStartedAt;
    QTimer *oneSecondTimer;
    QTimer *stutterTimer;
    // Whole seconds of race time before the last resume.
    qint64 elapsedBeforePause = 0;
    std::unique_ptr<CRaceList> raceList;
    CRacewayList *racewayList;
    // The raceway adopted last; none before the first adoption.
    std::optional<CRaceway> adoptedRaceway;
    CFastestLapList *fastestLapList;
    CCarList *carList;
    QString recordedRaceName;
    bool recordedRace = false;
    bool tournamentRace = false;
    CRaceStart *raceStart = nullptr;
    CEndCondition *endCondition = nullptr;
    CWinningCondition *winningCondition = nullptr;
    // The winning condition has ranked the lanes as they are; after a reset (every phase) and
    // with new lanes they are ranked at the next sensor set, whatever it holds.
    bool lanesRanked = false;
    bool chaosButtonAvailable = false;
    bool trackPowerSwitchable = false;
    bool powerOffOnEmptyTank = false;
    bool stutterOnEmptyTank = false;
    bool stutterLevel = true;
    bool chaosPhaseActive = false;
    // Time stamp of the last chaos-key press that counted.
    quint32 lastChaosButtonTick = 0;
    CRaceOutputControl outputControl;
    // The first lane that started early in the current phase; -1 = none.
    int earlyStarter = -1;
    bool preFinishReached = false;
    // Each lane's lap count when the final lap was announced.
    QList<int> lapsAtPreFinish;
    // What each lane's last race event showed of the state that laneShowsOldState compares,
    // one per lane logic; a lane just built has shown nothing.
    struct ShownState
    {
        bool shown = false;
        int lapCount = 0;
        int position = 0;
        int status = 0;
        int fuelLevel = 0;
        bool raceRunning = false;
    };
    QVector<ShownState> shownStates;
    // Each lane's car distance when the race started, so that only this race's is booked.
    QList<qint32> distanceAtStart;
    // Counts race starts and finishes: a sensor set whose handling started or stopped a race
    // goes no further.
    quint64 raceGeneration = 0;
    QPointer<CRace> race;
    QMetaObject::Connection raceDestroyed;
    int state = Idle;
};
