#pragma once

#include "CProgramSettings.h"
#include "CRaceEvent.h"
#include "CRaceManagementCommand.h"
#include "CRaceManagementProgress.h"
#include "CRaceMemberLogic.h"
#include "CRaceOutputControl.h"
#include "CRaceSettings.h"
#include "CWinningCondition.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTime>

class CEndCondition;
class CFastestLapList;
class CRace;
class CRaceStart;
class CRaceway;
class CRacewayIo;
class CRacewayList;
class QTimer;

// The race engine: runs a race meeting of training, qualifying and race on the current
// raceway. It adopts the raceway's interface and builds one lane logic per lane, prepares,
// starts and ends each phase with its start, end and winning condition, switches the start
// lights, track power and signal outputs, and reports everything by signals.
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

    // Neither the settings nor the race are owned.
    CRaceLogic(CProgramSettings *programSettings, CRace *race, QObject *parent = nullptr);
    ~CRaceLogic() override;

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
    void vReset();
    void allTracksPower(bool on);
    void trackPower(int lane, bool on);
    void trackPowerToggle(int lane);
    void adaptToRaceway();
    void handleRaceManagementCommand(const CRaceManagementCommand &command);

signals:
    void UpdateLights(int lightState);
    void RaceStarted();
    void RecordedRaceStarted();
    void RaceStopped();
    void RaceCancelled();
    void UpdateRaceTime(const QTime &raceTime);
    void RaceEventHappened(const CRaceEvent &event);
    void raceInfoText(const QString &text);
    void trackPowerStateChanged(int lane, bool on);
    void tournamentRaceStarted();
    void emitRaceManagementEvent(const CRaceManagementProgress &progress);
    void tournamentRaceFinished();

private slots:
    void vStartLightsUpdate(int light);
    void endConditionIsMet();
    void stutterFrequencyTimerTimeout();
    void raceMemberRefuelHappened(int lane);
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
    // Runs `newRace` from now on. A race deleted by its owner (a tournament heat) is let go:
    // the engine and its lanes keep nothing of it.
    void setRace(CRace *newRace);
    void releaseRaceMembers();
    void vRaceStateMachine(int event);
    // Prepares the phase and moves the machine into its prepared state and on.
    void enterPhase(Phase phase);
    void preparePhase(Phase phase);
    void vStartPhase();
    void phaseFinished(const QString &text);
    void vRaceCompleted();
    void vRaceAborted();
    void vRaceEnded();
    void stopMeeting();
    void vFinishRace();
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

    // Disconnects at once; the object goes when control is back in the event loop, since it
    // may be the very sender whose signal led here.
    void retire(QObject *object);

    CWinningCondition::RaceMemberLogics raceMemberLogics;
    CProgramSettings *programSettings;
    CRacewayIo *racewayIo = nullptr;
    bool raceRunning = false;
    QTimer *stutterTimer;
    CRacewayList *racewayList;
    CFastestLapList *fastestLapList;
    QString recordedRaceName;
    bool recordedRace = false;
    bool tournamentRace = false;
    CRaceStart *raceStart = nullptr;
    CEndCondition *endCondition = nullptr;
    CWinningCondition *winningCondition = nullptr;
    bool trackPowerSwitchable = false;
    bool powerOffOnEmptyTank = false;
    bool stutterOnEmptyTank = false;
    bool stutterLevel = true;
    bool chaosPhaseActive = false;
    CRaceOutputControl outputControl;
    // The first lane that started early in the current phase; -1 = none.
    int earlyStarter = -1;
    QPointer<CRace> race;
    QMetaObject::Connection raceDestroyed;
    int state = Idle;
};
