/*
 * Runs a race meeting. It binds each lane of the current raceway to a race member and a lane
 * logic, then drives training, qualifying and race through a state machine. It turns the sensor
 * sets the raceway interface posts into lap results, rankings and end checks. Events arrive
 * through customEvent, and vHandleLaneEvent feeds each lane logic, then the winning and end
 * conditions. The end condition's endConditionReached moves the machine on. raceGeneration rises
 * at every start and finish, so a loop that emitted a signal can tell that a receiver began or
 * ended a race meanwhile. Power, lights, chaos and race-end outputs go through outputControl.
 */
#include "CRaceLogic.h"

#include "CCarList.h"
#include "CCarreraCuIo.h"
#include "CCarreraCuStatusEvent.h"
#include "CDriveThroughEvent.h"
#include "CFastestLapList.h"
#include "CFuelSettings.h"
#include "CRace.h"
#include "CRaceList.h"
#include "CRaceStart.h"
#include "CRaceToCsvWriter.h"
#include "CRaceway.h"
#include "CRacewayIo.h"
#include "CRacewayList.h"
#include "DetailLog.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>
#include <QTimer>

#include <array>

namespace {

// The race settings dialog offers 1 to 10 Hz; stored and imported settings may hold anything.
constexpr int MinimumStutterFrequency = 1;
// These bounds keep 1000 / frequency between 1000 ms and 100 ms and never let it divide by zero.
constexpr int MaximumStutterFrequency = 10;

// The Control Unit reports each controller's fuel in steps of 0 to 15.
constexpr int ControlUnitFuelSteps = 15;
// Presses of the chaos key closer together than this are one press: the key is read as a
// level, so every sensor set while it is held carries it.
constexpr int ChaosKeyRepeatMs = 200;

// A QTime read as a duration gives its milliseconds since midnight, so 00:01:30 gives 90000.
int milliseconds(const QTime &duration)
{
    return duration.msecsSinceStartOfDay();
}

QTime timeOfDuration(qint64 milliseconds)
{
    // Durations of a day or more wrap around, as QTime::addMSecs does.
    return QTime(0, 0).addMSecs(int(milliseconds));
}

} // namespace

CRaceLogic::CRaceLogic(
    CProgramSettings *programSettings, CRace *race, QObject *parent, MonotonicClock clock)
    : QObject(parent)
    , programSettings(programSettings)
    , clock(std::move(clock))
    , oneSecondTimer(new QTimer(this))
    , stutterTimer(new QTimer(this))
    , raceList(std::make_unique<CRaceList>())
    , racewayList(new CRacewayList(this))
    , fastestLapList(new CFastestLapList(this))
    , carList(new CCarList(this))
{
    // setRace ties the lane logics to the race's lifetime: its destroyed signal drops them.
    setRace(race);
    oneSecondTimer->setObjectName(QStringLiteral("oneSecondTimer"));
    // The one-second timer drives the race time display.
    oneSecondTimer->setTimerType(Qt::PreciseTimer);
    connect(oneSecondTimer, &QTimer::timeout, this, &CRaceLogic::vOneSecondEvent);
    stutterTimer->setObjectName(QStringLiteral("stutterTimer"));
    stutterTimer->setTimerType(Qt::CoarseTimer);
    connect(stutterTimer, &QTimer::timeout, this, &CRaceLogic::stutterFrequencyTimerTimeout);
}

CRaceLogic::~CRaceLogic()
{
    if (racewayIo)
        racewayIo->stop();
    delete racewayIo;
}

CRaceSettings CRaceLogic::getRaceSettings() const
{
    return raceSettings();
}

const CRaceSettings &CRaceLogic::raceSettings() const
{
    // Without a race, callers get a static default-constructed settings object, so settings can be
    // read at any time.
    static const CRaceSettings none;
    return race ? race->getRaceSettings() : none;
}

CRaceMemberLogic CRaceLogic::getRaceMemberLogic(int lane) const
{
    // An invalid lane gives a default lane logic; both branches return by value.
    return isLane(lane) ? *raceMemberLogics.at(lane) : CRaceMemberLogic();
}

void CRaceLogic::setProgramSettings(const CProgramSettings &settings)
{
    // Program settings change only between races; a change during a race is dropped without
    // notice.
    if (!raceRunning)
        *programSettings = settings;
}

CProgramSettings CRaceLogic::getProgramSettings() const
{
    return *programSettings;
}

// Starting a race.

void CRaceLogic::vStartQuickRace(CRace *newRace)
{
    // Each start sets the two flags that vFinishRace reads, one to store the race and one to
    // report a tournament end. These are set before the start itself.
    recordedRace = false;
    tournamentRace = false;
    startRace(newRace);
    emit RaceStarted();
    // The start signal goes out before the state machine runs, so receivers see it before the
    // first phase is prepared.
    vRaceStateMachine(StartEvent);
}

void CRaceLogic::vStartRecordedRace(CRace *newRace, const QString &name)
{
    recordedRace = true;
    tournamentRace = false;
    recordedRaceName = name;
    startRace(newRace);
    emit RecordedRaceStarted();
    vRaceStateMachine(StartEvent);
}

void CRaceLogic::startTournamentRace(CRace *newRace)
{
    recordedRace = false;
    tournamentRace = true;
    startRace(newRace);
    emit tournamentRaceStarted();
    vRaceStateMachine(StartEvent);
}

void CRaceLogic::startRace(CRace *newRace)
{
    setRace(newRace);
    vStart();
}

void CRaceLogic::setRace(CRace *newRace)
{
    // Handing in the same race changes nothing, and its destroyed connection stays in place.
    if (newRace == race)
        return;
    // The old race's destroyed connection goes first, so destroying the old race no longer clears
    // the lanes of the new one.
    disconnect(raceDestroyed);
    race = newRace;
    if (race)
        raceDestroyed
            = connect(race, &QObject::destroyed, this, &CRaceLogic::vDisconnectRaceMembers);
}

void CRaceLogic::vStart()
{
    // The new generation makes a lane loop still running for the previous race stop at its next
    // check.
    ++raceGeneration;
    preFinishReached = false;
    lapsAtPreFinish.clear();
    earlyStarter = -1;
    adaptToRaceway();
    distanceAtStart.clear();
    // Distances are read after adaptToRaceway has bound and fuelled the cars, so
    // storeDistanceDriven books only what this race adds.
    for (const CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        distanceAtStart << logic->raceMember()->getCar().getDistanceDriven();
    initTrackPower();
    // raceRunning is set before acquisition starts, so customEvent already takes the first sensor
    // set.
    raceRunning = true;
    setChaosPhase(false);
    if (racewayIo)
        racewayIo->start();
    // The race-end output left on by the previous race is cleared.
    outputControl.setRaceEndSignal(false);
}

void CRaceLogic::vStop()
{
    vRaceStateMachine(StopEvent);
}

// The phase state machine. Every path that may end in a signal whose receiver starts the
// next meeting (RaceStopped, RaceCancelled, the phase-end message) sets the state first and
// does nothing after it.

void CRaceLogic::vRaceStateMachine(int event)
{
    const CRaceSettings settings = getRaceSettings();
    const bool withQualifying = settings.getQualifyingType() != CRaceSettings::NoPhase;
    switch (state) {
    case Idle:
        // From Idle only a start counts. The first phase is training if configured, otherwise
        // qualifying, otherwise the race.
        if (event != StartEvent)
            return;
        if (settings.getTrainingType() != CRaceSettings::NoPhase)
            enterPhase(Phase::Training);
        else
            enterPhase(withQualifying ? Phase::Qualifying : Phase::Race);
        return;
    case TrainingPrepared:
    case QualifyingPrepared:
    case RacePrepared:
        if (event == NextEvent) {
            // Each running state follows its prepared one.
            const int running = state + 1;
            // vStartPhase runs while the state is still the prepared one; the running state is set
            // only after the start sequence is set up.
            vStartPhase();
            state = running;
        }
        return;
    case TrainingRunning:
    case QualifyingRunning: {
        const bool training = state == TrainingRunning;
        if (event == NextEvent) {
            // A training or qualifying phase ends on NextEvent, from its end condition or a
            // Continue. The lanes finish, the ranking updates, and the progress event reports the
            // phase as over.
            phaseFinished(training ? tr("Training wurde beendet") : tr("Qualifying wurde beendet"));
            state = training ? TrainingOver : QualifyingOver;
            emitRaceManagementProgress(int(training ? Phase::Training : Phase::Qualifying));
        } else if (event == StopEvent) {
            stopMeeting();
        }
        return;
    }
    case TrainingOver:
    case QualifyingOver:
        // After training, Continue goes to qualifying if configured and otherwise to the race.
        // Repeat runs the same phase again with fresh lanes and conditions.
        if (event == NextEvent)
            enterPhase(state == TrainingOver && withQualifying ? Phase::Qualifying : Phase::Race);
        else if (event == RepeatEvent)
            enterPhase(state == TrainingOver ? Phase::Training : Phase::Qualifying);
        else if (event == StopEvent)
            stopMeeting();
        return;
    case RaceRunning:
        if (event == NextEvent) {
            // Completion and abort both pass through RaceOver and re-enter the machine with the
            // same event. NextEvent then finishes the race and emits RaceStopped. StopEvent ends
            // the meeting and emits RaceCancelled.
            vRaceCompleted();
            state = RaceOver;
            vRaceStateMachine(NextEvent);
        } else if (event == StopEvent) {
            vRaceAborted();
            state = RaceOver;
            vRaceStateMachine(StopEvent);
        }
        return;
    case RaceOver:
        if (event == NextEvent) {
            // The state is Idle before vFinishRace and RaceStopped, so a receiver that starts the
            // next race finds the machine ready.
            state = Idle;
            vFinishRace();
            emit RaceStopped();
        } else if (event == StopEvent) {
            stopMeeting();
        }
        return;
    default:
        return;
    }
}

void CRaceLogic::enterPhase(Phase phase)
{
    // preparePhase leaves the machine Idle through vReset, so the prepared state must be set after
    // it.
    preparePhase(phase);
    switch (phase) {
    case Phase::Training:
        state = TrainingPrepared;
        break;
    case Phase::Qualifying:
        state = QualifyingPrepared;
        break;
    case Phase::Race:
        state = RacePrepared;
        break;
    }
    // No phase waits in its prepared state: NextEvent leaves it at once.
    vRaceStateMachine(NextEvent);
}

void CRaceLogic::stopMeeting()
{
    state = Idle;
    vRaceEnded();
}

void CRaceLogic::handleRaceManagementCommand(const CRaceManagementCommand &command)
{
    switch (command.getCommand()) {
    case CRaceManagementCommand::Continue:
        vRaceStateMachine(NextEvent);
        break;
    case CRaceManagementCommand::Repeat:
        vRaceStateMachine(RepeatEvent);
        break;
    case CRaceManagementCommand::Abort:
        vRaceStateMachine(StopEvent);
        break;
    default:
        // Ignore, and any code the dialog does not send, changes nothing in any state.
        break;
    }
}

void CRaceLogic::endConditionIsMet()
{
    // A condition's report outside a running phase changes nothing, for example a second report
    // after the phase has ended.
    if (state == TrainingRunning || state == QualifyingRunning || state == RaceRunning)
        vRaceStateMachine(NextEvent);
}

// Preparing, starting and ending a phase.

void CRaceLogic::preparePhase(Phase phase)
{
    // All new conditions are built before the old ones go; each old one is then stopped and
    // retired, and the new one takes its place and parent.
    vReset();
    setAllRaceMembersStatus(CRaceMember::Waiting);
    const CRaceSettings &settings = raceSettings();
    CEndCondition *nextEndCondition = nullptr;
    CRaceStart *nextRaceStart = nullptr;
    CWinningCondition *nextWinningCondition = nullptr;
    switch (phase) {
    case Phase::Training:
        nextEndCondition = createTrainingEndCondition(settings, &raceMemberLogics, clock);
        nextRaceStart = createTrainingStart();
        nextWinningCondition = createTrainingWinningCondition(settings, &raceMemberLogics);
        break;
    case Phase::Qualifying:
        nextEndCondition = createQualifyingEndCondition(settings, &raceMemberLogics, clock);
        nextRaceStart = createQualifyingStart();
        nextWinningCondition = createQualifyingWinningCondition(settings, &raceMemberLogics);
        break;
    case Phase::Race:
        nextEndCondition = createEndCondition(settings, &raceMemberLogics, clock);
        nextRaceStart = createRaceStart(settings);
        nextWinningCondition = createWinningCondition(settings, &raceMemberLogics);
        break;
    }

    if (endCondition) {
        endCondition->stop();
        // The old condition is stopped and disconnected before deletion, so a timer it still holds
        // cannot end the new phase.
        retire(endCondition);
    }
    endCondition = nextEndCondition;
    endCondition->setParent(this);
    // Only the race condition's final-lap announcement is connected; the training and qualifying
    // conditions shown never emit it.
    if (phase == Phase::Race)
        connect(endCondition, &CEndCondition::endConditionPreFinish, this,
            &CRaceLogic::endConditionPreFinishIsMet);
    connect(endCondition, &CEndCondition::endConditionReached, this, &CRaceLogic::endConditionIsMet);

    if (raceStart) {
        raceStart->stop();
        retire(raceStart);
    }
    raceStart = nextRaceStart;
    raceStart->setParent(this);
    connect(raceStart, &CRaceStart::go, this, &CRaceLogic::vHandleRaceStartTrigger);
    connect(raceStart, &CRaceStart::UpdateLights, this, &CRaceLogic::vStartLightsUpdate);

    if (winningCondition)
        retire(winningCondition);
    winningCondition = nextWinningCondition;
    winningCondition->setParent(this);
}

void CRaceLogic::retire(QObject *object)
{
    // Every signal from the object to this logic is cut, and deletion waits for the event loop. A
    // lane logic that vHandleLaneEvent still holds when a receiver starts the next race therefore
    // stays valid until that loop returns.
    disconnect(object, nullptr, this, nullptr);
    object->deleteLater();
}

void CRaceLogic::vReset()
{
    if (race) {
        race->resetRace();
        // A new phase starts every lane without penalties, result or race time: a penalty of
        // the training must not count in the race, nor the position of a previous phase stay
        // on a lane that drives no lap in this one.
        for (int index = 0; index < race->getNumberOfRaceMembers(); ++index) {
            CRaceMember *member = race->getRaceMemberObject(index);
            member->clearLapPenalty();
            member->setResult(CRaceMemberResult());
            member->setRaceTimeOfLastLap(0);
        }
    }
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        logic->reset();
    // The clock of the phase before must not count on during the next phase's start
    // sequence: the race time starts over at go.
    oneSecondTimer->stop();
    raceClockStartedAt.reset();
    elapsedBeforePause = 0;
    lastChaosButtonTick = 0;
    earlyStarter = -1;
    lanesRanked = false;
    // vReset always leaves the machine Idle; callers set the next state afterwards.
    state = Idle;
    // The time display shows the race's stored duration as resetRace left it.
    emit UpdateRaceTime(race ? race->getRaceDuration() : QTime(0, 0));
    emit raceInfoText(QString());
}

void CRaceLogic::vStartPhase()
{
    // setup begins the start sequence; the race clock starts only at its go, in
    // vHandleRaceStartTrigger.
    raceStart->setup();
    if (race)
        race->setRaceStartTimeAndDate(QDateTime::currentDateTime());
}

void CRaceLogic::phaseFinished(const QString &text)
{
    setAllRaceMembersStatus(CRaceMember::Finished);
    emit raceInfoText(text);
    // The winning condition takes its final ranking only after every lane is Finished.
    winningCondition->update();
}

void CRaceLogic::vRaceCompleted()
{
    phaseFinished(tr("Rennen wurde abgeschlossen"));
    // The result text goes out after the completion text, so the info line ends on the result.
    emit raceInfoText(winningCondition->resultText());
    emit RaceEventHappened(CRaceEvent(CRaceEvent::RaceEnd));
}

void CRaceLogic::vRaceAborted()
{
    if (raceStart)
        raceStart->stop();
    setAllRaceMembersStatus(CRaceMember::Finished);
    emit raceInfoText(tr("Rennen wurde abgebrochen"));
    // An earlyStarter of -1 means none, and setRaceMemberStatus ignores it. Otherwise the first
    // early starter shows EarlyStart over Finished.
    setRaceMemberStatus(CRaceMember::EarlyStart, earlyStarter);
    emit RaceEventHappened(CRaceEvent(CRaceEvent::RaceEnd));
}

void CRaceLogic::vRaceEnded()
{
    setAllRaceMembersStatus(CRaceMember::Finished);
    setRaceMemberStatus(CRaceMember::EarlyStart, earlyStarter);
    emit raceInfoText(tr("Rennen wurde beendet"));
    vFinishRace();
    // RaceCancelled comes last, as its receiver may start the next meeting.
    emit RaceCancelled();
}

// Brings the track to rest: acquisition stopped, lane timers and conditions stopped, power
// and lights as the race settings ask, race-end signal on. Once per race it then shows every
// lane as stopped and stores what the race settings ask for.
void CRaceLogic::vFinishRace()
{
    // Bumping the generation first makes the lane loop that caused this end stop before it touches
    // the lanes again.
    ++raceGeneration;
    waitForAcquisitionToEnd();
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        logic->stopTimers();
    setChaosPhase(false);
    if (raceStart)
        raceStart->stop();
    if (endCondition)
        endCondition->stop();
    oneSecondTimer->stop();
    stutterTimer->stop();
    const CRaceSettings &settings = raceSettings();
    allTracksPower(settings.getLeavePowerOnWhenRaceStopped());
    vStartLightsUpdate(
        settings.getRedLightsOnRaceStopped() ? CRaceEvent::redLights : CRaceEvent::AllLightsOff);
    outputControl.setRaceEndSignal(true);
    // The steps above run on every call. The part below runs only while raceRunning is set, so a
    // second call for the same race stores nothing twice.
    if (!raceRunning)
        return;
    raceRunning = false;
    emitEveryLane();
    if (recordedRace && race)
        storeRace(recordedRaceName);
    recordedRace = false;
    if (settings.getMonitorDistanceDriven())
        storeDistanceDriven();
    if (settings.getMonitorFastestLap())
        storeFastestLaps();
    if (tournamentRace)
        emit tournamentRaceFinished();
    tournamentRace = false;
}

// A polling thread ends after its current pass; one that hangs in a device call must not hang
// the program with it.
void CRaceLogic::waitForAcquisitionToEnd()
{
    if (!racewayIo)
        return;
    racewayIo->stop();
    // The wait polls in 1 ms steps up to AcquisitionStopTimeoutMs and blocks the calling thread
    // meanwhile.
    const QDeadlineTimer deadline(AcquisitionStopTimeoutMs);
    while (racewayIo->isRunning() && !deadline.hasExpired())
        QThread::msleep(1);
    if (racewayIo->isRunning())
        qCWarning(detailLog,
            "CRaceLogic::vFinishRace: the raceway interface did not end its acquisition "
            "within %d ms",
            AcquisitionStopTimeoutMs);
}

// Books this race's distance onto the stored one: the car a lane drove may be a copy taken
// before earlier races were booked, and two lanes may drive the same car.
void CRaceLogic::storeDistanceDriven()
{
    for (int lane = 0; lane < raceMemberLogics.size() && lane < distanceAtStart.size(); ++lane) {
        const CCar driven = raceMemberLogics.at(lane)->raceMember()->getCar();
        // Example: a distance of 1200 at start and 1450 now books 250 onto the stored car's 5000,
        // giving 5250. This holds even when the lane's copy of the car holds an older total.
        const qint32 distance = driven.getDistanceDriven() - distanceAtStart.at(lane);
        // Unstored cars and lanes that did not move are skipped.
        if (!driven.isValid() || distance == 0)
            continue;
        CCar stored = carList->getCar(driven.getId());
        stored.setDistanceDriven(stored.getDistanceDriven() + distance);
        if (!carList->updateDistanceDriven(stored))
            qCWarning(detailLog) << "CRaceLogic::storeDistanceDriven: no stored car with id"
                                 << driven.getId();
    }
}

// Only stored cars and drivers hold records, and only a lane that counted a lap has one.
void CRaceLogic::storeFastestLaps()
{
    const int racewayId = racewayList->getCurrentRaceway().getId();
    for (const CRaceMemberLogic *logic : qAsConst(raceMemberLogics)) {
        const CRaceMember &member = *logic->raceMember();
        if (member.getLapCount() < 1 || !member.isValid())
            continue;
        const int laneId = member.getSlotId();
        const int carId = member.getCar().getId();
        const int driverId = member.getDriver().getId();
        // This race's best lap is compared with the record for this raceway, lane, car and driver.
        // A combination without a record gets one added; a known one is only replaced by a faster
        // time.
        const quint32 best = member.getLap(member.getBestLapIndex()).getDuration();
        CFastestLap stored = fastestLapList->getFastestLap(racewayId, laneId, carId, driverId);
        // An id of -1 marks that no record is stored.
        if (stored.getId() == -1) {
            CFastestLap entry;
            entry.setRacewayId(racewayId);
            entry.setTrackId(laneId);
            entry.setCarId(carId);
            entry.setDriverId(driverId);
            entry.setTime(best);
            fastestLapList->addFastestLap(entry);
        } else if (best < stored.getTime()) {
            stored.setTime(best);
            fastestLapList->updateFastestLap(stored);
        }
    }
}

void CRaceLogic::saveToDatabase(const QString &name)
{
    if (race)
        storeRace(name);
}

// No race is lost without a trace: where the database takes none, its result sheet goes into
// the first folder that takes it. The database's own folder is not among them unless it is the
// data folder, as it is when run.sh starts the program there.
void CRaceLogic::storeRace(const QString &name)
{
    race->setName(name);
    race->setId(raceList->storeRace(race));
    // A returned id of 0 means the database took nothing, and the result sheet fallback follows.
    if (race->getId() != 0)
        return;
    const CRaceToCsvWriter::Placement sheet = CRaceToCsvWriter::writeResultSheetIntoFirst(
        CRaceToCsvWriter::fallbackFolders(), race, *programSettings);
    qCWarning(detailLog).noquote()
        << "CRaceLogic::storeRace: the race" << name << "could not be stored; its result sheet is"
        << (sheet.path.isEmpty() ? QStringLiteral("lost as well: ") + sheet.refusals : sheet.path);
    // raceNotStored carries the sheet's path, which is empty when no folder took the sheet,
    // together with the folders' refusals.
    emit raceNotStored(sheet.path, sheet.refusals);
}

void CRaceLogic::saveToCsv(const QString &fileName)
{
    if (race && !CRaceToCsvWriter::writeResultSheet(race, *programSettings, fileName))
        qCWarning(detailLog).noquote()
            << "CRaceLogic::saveToCsv: no result sheet written to" << fileName;
}

void CRaceLogic::emitRaceManagementProgress(int phase)
{
    CRaceManagementProgress progress;
    progress.setRace(race);
    progress.setPhase(phase);
    emit emitRaceManagementEvent(progress);
}

void CRaceLogic::setRaceMemberStatus(int status, int lane)
{
    if (isLane(lane))
        raceMemberLogics.at(lane)->setStatus(status);
}

void CRaceLogic::setAllRaceMembersStatus(int status)
{
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        logic->setStatus(status);
}

// Adopting the raceway.

void CRaceLogic::adaptToRaceway()
{
    CRaceway raceway = racewayList->getCurrentRaceway();
    // On the first adoption there is nothing to compare with. The display clearing and
    // racewayReplaced happen only on a real change.
    const bool replaced = adoptedRaceway && !(*adoptedRaceway == raceway);
    if (replaced) {
        emit UpdateRaceTime(QTime(0, 0));
        emit raceInfoText(QString());
    }
    adoptedRaceway = raceway;
    // The lanes are rebuilt at every start, so changes to the raceway or the race take effect at
    // the next race.
    vDisconnectRaceMembers();
    vCreateRaceMemberLogics(raceway);
    vApplyRacewaySettings(raceway);
    if (replaced)
        emit racewayReplaced();
}

void CRaceLogic::vDisconnectRaceMembers()
{
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics)) {
        logic->stopTimers();
        retire(logic);
    }
    raceMemberLogics.clear();
    shownStates.clear();
    lanesRanked = false;
}

void CRaceLogic::vCreateRaceMemberLogics(CRaceway &raceway)
{
    if (!race) {
        qCWarning(detailLog) << "CRaceLogic::vCreateRaceMemberLogics: no race to bind the lanes to";
        return;
    }
    const CRaceSettings settings = race->getRaceSettings();
    const CFuelSettings fuel = settings.getFuelSettings();
    bool planned = false;
    // A race counts as planned as soon as one member has a planned lane. Members are then bound by
    // planned lane; otherwise they are bound by their index.
    for (int index = 0; index < race->getNumberOfRaceMembers(); ++index)
        planned = planned || race->getRaceMemberObject(index)->getPlannedLane() >= 0;
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane) {
        const CTrack &track = raceway.getTrack(lane);
        auto *logic = new CRaceMemberLogic(track, lane);
        logic->setParent(this);

        // A lane left without a member gets a default one appended to the race, so every lane
        // logic has a member from here on.
        CRaceMember *member = memberOfLane(lane, planned);
        if (member) {
            const CFastestLap best = fastestLapList->getFastestLapOfCar(
                raceway.getId(), track.getId(), member->getCar().getId());
            // An id of -1 means no stored fastest lap for this raceway, lane and car, and the
            // member keeps its time to beat.
            if (best.getId() != -1)
                member->setBestLapTimeToBeat(best.getTime());
        } else {
            member = appendDefaultMember(lane, planned);
        }
        member->setSlot(track);
        CCar car = member->getCar();
        // The member's car is taken into a local, fuelled by the race's fuel settings and set back
        // on the member.
        prepareCarFuel(car);
        member->setCar(car);
        logic->setRaceMember(member);

        const int lapSensor = CRacewayIo::lapSensorOfTrack(lane);
        logic->setStartSensor(lapSensor);
        // With a single sensor per lane, that one sensor both starts and ends a lap.
        logic->setEndSensor(
            raceway.isStartAndEndSensorSeparate() ? CRacewayIo::endSensorOfTrack(lane) : lapSensor);

        if (fuel.getFuelFunction() == CFuelSettings::NoFuel) {
            logic->setRefuelEnabled(false);
        } else {
            logic->setRefuelEnabled(true);
            logic->setRefuelInterval(milliseconds(fuel.getRefuelInterval()));
            logic->setRefuelAmount(fuel.getRefuelAmount());
            const int refuelBegin = CRacewayIo::refuelBeginSensorOfTrack(lane);
            const int refuelEnd = CRacewayIo::refuelEndSensorOfTrack(lane);
            // The raceway's fuel mode picks the sensors that begin and end refuelling. The begin
            // sensor is either the refuel begin sensor or the lap sensor. The end sensor is either
            // the refuel end sensor, the lap sensor or 0. Any unknown mode begins at the lap
            // sensor with end sensor 0.
            switch (raceway.getRacewayFuelMode()) {
            case 1:
                logic->setRefuelBeginSensor(refuelBegin);
                logic->setRefuelEndSensor(0);
                break;
            case 2:
                logic->setRefuelBeginSensor(lapSensor);
                logic->setRefuelEndSensor(refuelEnd);
                break;
            case 3:
                logic->setRefuelBeginSensor(refuelBegin);
                logic->setRefuelEndSensor(lapSensor);
                break;
            case 4:
                logic->setRefuelBeginSensor(refuelBegin);
                logic->setRefuelEndSensor(refuelEnd);
                break;
            default:
                logic->setRefuelBeginSensor(lapSensor);
                logic->setRefuelEndSensor(0);
                break;
            }
            logic->setEmptyFuelReaction(fuel.getEmptyFuelReaction());
            logic->setEmptyFuelPenaltyTime(milliseconds(fuel.getEmptyFuelPenaltyTime()));
        }

        logic->setMinimumLapTime(raceway.getMinLapTime());
        logic->setMaximumLapTime(raceway.getMaxLapTime());
        logic->setMaximumLapTimeMode(settings.getMaxTimeExceedingBehaviour());

        // Sector sensors are set only for 2 or 3 sectors. Any other number leaves the lane without
        // them.
        switch (raceway.getNumberOfSectors()) {
        case 2:
            logic->setSector2Sensor(CRacewayIo::sector2SensorOfTrack(lane));
            break;
        case 3:
            logic->setSector2Sensor(CRacewayIo::sector2SensorOfTrack(lane));
            logic->setSector3Sensor(CRacewayIo::sector3SensorOfTrack(lane));
            break;
        default:
            break;
        }
        addRaceMemberLogic(logic);
    }
}

CRaceMember *CRaceLogic::memberOfLane(int lane, bool planned) const
{
    // In an unplanned race, lane n takes the member at index n.
    if (!planned)
        return race->getRaceMemberObject(lane);
    for (int index = 0; index < race->getNumberOfRaceMembers(); ++index) {
        CRaceMember *member = race->getRaceMemberObject(index);
        if (member->getPlannedLane() == lane)
            return member;
    }
    // When nobody is planned for the lane the result is null, and the caller appends a default
    // member.
    return nullptr;
}

CRaceMember *CRaceLogic::appendDefaultMember(int lane, bool planned)
{
    // Appended, so that the members keep their order; in a planned race planned for this lane,
    // so that it is bound here again when the race is run again.
    CRaceMember member { CCar(), CDriver() };
    if (planned)
        member.setPlannedLane(lane);
    race->addRaceMember(member);
    return race->getRaceMemberObject(race->getNumberOfRaceMembers() - 1);
}

void CRaceLogic::addRaceMemberLogic(CRaceMemberLogic *logic)
{
    raceMemberLogics.append(logic);
    // shownStates keeps one entry per lane logic, in step with raceMemberLogics.
    shownStates.append(ShownState());
    connect(logic, &CRaceMemberLogic::update, this, &CRaceLogic::vUpdateRaceMember);
    connect(logic, &CRaceMemberLogic::refuelEnoughForAtLeastOneLap, this,
        &CRaceLogic::raceMemberRefuelHappened);
    connect(logic, &CRaceMemberLogic::triggerChaos, this, &CRaceLogic::raceMemberTriggeredChaos);
}

void CRaceLogic::prepareCarFuel(CCar &car) const
{
    const CFuelSettings fuel = getRaceSettings().getFuelSettings();
    CFuelTank tank = car.getFuelTank();
    switch (fuel.getFuelFunction()) {
    case CFuelSettings::OwnTankOfEachCar:
        // With an own tank per car, the car's tank data stay as they are and are only switched on.
        tank.setEnabled(true);
        break;
    case CFuelSettings::SameTankForAllCars:
        tank.setLevels(fuel.getTankSize(), fuel.getReserveLevel());
        tank.setMaxConsumption(
            fuel.getMaxFuelUsageAmount(), quint32(milliseconds(fuel.getMaxFuelUsageTime())));
        tank.setMinConsumption(
            fuel.getMinFuelUsageAmount(), quint32(milliseconds(fuel.getMinFuelUsageTime())));
        tank.setEnabled(true);
        break;
    case CFuelSettings::NoFuel:
        tank.setEnabled(false);
        break;
    default:
        break;
    }
    // Every car starts with its tank filled to its maximum, whatever the fuel function.
    tank.addFuel(tank.getMaxLevel());
    car.setFuelTank(tank);
}

void CRaceLogic::vApplyRacewaySettings(const CRaceway &raceway)
{
    const QByteArray ioSettings = raceway.getIoSettings();
    if (racewayIo) {
        racewayIo->stop();
        // The serial boxes keep their open link while their configuration stays the same.
        const int type = racewayIo->getType();
        const bool keep
            = (type == CRacewayIo::LtAt2560Type || type == CRacewayIo::RaceCoordinatorType)
            && racewayIo->getConfig() == ioSettings;
        if (!keep) {
            delete racewayIo;
            racewayIo = nullptr;
        }
    }
    if (!racewayIo) {
        // A new interface reports its device status into the race info text.
        racewayIo = raceway.createRacewayIo();
        racewayIo->setParent(this);
        connect(racewayIo, &CRacewayIo::deviceStatusText, this, &CRaceLogic::raceInfoText);
    }
    racewayIo->setReceiver(this);

    outputControl.setIo(racewayIo);
    outputControl.setLightsEnabled(raceway.isExternalLightsAvailable());
    outputControl.setReverseRedLights(raceway.getInvertRedLights());
    outputControl.setTrackPowerEnabled(raceway.isPwrOffFeatureAvailable());
    outputControl.setChaosSignalEnabled(raceway.isChaosPhaseOutputAvailable());
    outputControl.setRaceEndSignalEnabled(raceway.isRaceEndOutputAvailable());
    // Track power switching and the chaos key count only where the raceway has them.
    trackPowerSwitchable = raceway.isPwrOffFeatureAvailable();
    chaosButtonAvailable = raceway.isChaosButtonAvailable();

    racewayIo->connectDevice();
}

// Track power and the race outputs.

void CRaceLogic::vStartLightsUpdate(int light)
{
    // The outputs and the displays receive every light code in the same order.
    outputControl.onLightsEvent(light);
    emit UpdateLights(light);
}

void CRaceLogic::trackPower(int lane, bool on)
{
    // On a raceway without switchable power, or for an invalid lane, power, lane logic and
    // displays stay untouched.
    if (!trackPowerSwitchable || !isLane(lane))
        return;
    outputControl.setTrackPower(lane, on);
    raceMemberLogics.at(lane)->setPowerState(on);
    emit trackPowerStateChanged(lane, on);
}

void CRaceLogic::allTracksPower(bool on)
{
    for (int lane = 0; lane < raceMemberLogics.size(); ++lane)
        trackPower(lane, on);
}

void CRaceLogic::trackPowerToggle(int lane)
{
    if (isLane(lane))
        trackPower(lane, !raceMemberLogics.at(lane)->getPowerState());
}

void CRaceLogic::raceMemberRefuelHappened(int lane)
{
    trackPower(lane, true);
}

void CRaceLogic::initTrackPower()
{
    // Each start reads the empty-tank reaction anew. Without switchable power neither reaction
    // applies, and the power is not touched.
    powerOffOnEmptyTank = false;
    stutterOnEmptyTank = false;
    stutterTimer->stop();
    if (!trackPowerSwitchable)
        return;
    switch (getRaceSettings().getFuelSettings().getEmptyFuelReaction()) {
    case CFuelSettings::TrackPowerOff:
        powerOffOnEmptyTank = true;
        break;
    case CFuelSettings::StutteringTrackPower:
        stutterOnEmptyTank = true;
        stutterLevel = true;
        break;
    default:
        break;
    }
    // Every lane starts the race with power on.
    allTracksPower(true);
}

void CRaceLogic::handleEmptyTankPower(int lane)
{
    if (!isLane(lane) || !raceMemberLogics.at(lane)->isTankEmpty())
        return;
    if (powerOffOnEmptyTank) {
        // The power returns once refuelling has given the lane a lap's worth.
        trackPower(lane, false);
    } else if (stutterOnEmptyTank && !stutterTimer->isActive()) {
        // The first empty tank starts the timer, and it then serves every lane, so a second empty
        // tank does not restart it. Example: 4 Hz gives a 250 ms interval, and each tick flips the
        // level, so power is on for 250 ms and off for 250 ms.
        stutterLevel = false;
        const int frequency = qBound(MinimumStutterFrequency,
            getRaceSettings().getFuelSettings().getEmptyFuelStutterFrequency(),
            MaximumStutterFrequency);
        stutterTimer->start(1000 / frequency);
    }
}

// One timer for all lanes: every lane with an empty tank stutters in step.
void CRaceLogic::stutterFrequencyTimerTimeout()
{
    stutterLevel = !stutterLevel;
    bool anyTankEmpty = false;
    for (int lane = 0; lane < raceMemberLogics.size(); ++lane) {
        if (raceMemberLogics.at(lane)->isTankEmpty()) {
            anyTankEmpty = true;
            trackPower(lane, stutterLevel);
        }
    }
    // Once no tank is empty any more, the timer stops itself and the level returns to on.
    if (!anyTankEmpty) {
        stutterTimer->stop();
        stutterLevel = true;
    }
}

void CRaceLogic::setChaosPhase(bool on)
{
    const CRaceSettings &settings = raceSettings();
    // Power follows chaos only on a change. Calling setChaosPhase(false) at every start and finish
    // therefore does not turn on power that a finished race left off.
    const bool changed = on != chaosPhaseActive;
    chaosPhaseActive = on;
    outputControl.setChaosSignal(on);
    if (settings.getRaceEndSignalAlsoOnChaos())
        outputControl.setRaceEndSignal(on);
    if (changed && settings.getSwitchTrackPowerOffDuringChaos())
        allTracksPower(!on);
}

// Sensor and status events.

void CRaceLogic::customEvent(QEvent *event)
{
    if (event->type() == CDriveThroughEvent::EventType) {
        // Sensor sets outside a race are dropped. Control Unit light codes are handled at any
        // time, and fuel levels only during a race.
        if (!raceRunning)
            return;
        const auto *driveThrough = static_cast<CDriveThroughEvent *>(event);
        // The chaos key is handled before the lanes see the set.
        vHandleChaosButton(driveThrough->sensors, driveThrough->timeStamp);
        vHandleLaneEvent(driveThrough->sensors, driveThrough->timeStamp);
    } else if (event->type() == CCarreraCuStatusEvent::EventType) {
        const auto *status = static_cast<CCarreraCuStatusEvent *>(event);
        if (raceRunning)
            setFuelLevels(
                status->fuel, ControlUnitFuelSteps, CCarreraCuStatusEvent::NumberOfControllers);
        vHandleControlUnitLights(status->light);
    } else {
        QObject::customEvent(event);
    }
}

// Every lane sees every set, an empty one too, and answers with a race event when the set
// changed something of it; the lanes it left alone stay silent, as their displays, the
// display clients and the sound already show them. Anything a lane sets off may end the race
// (an early start) and a receiver of that end may start the next one: the set then goes no
// further, since the lanes it was meant for are gone.
void CRaceLogic::vHandleLaneEvent(const QBitArray &sensors, quint32 tick)
{
    // After every call that may emit, the generation tells whether a receiver finished or started
    // a race. The loop returns then, as raceMemberLogics may now hold other lanes.
    const quint64 generation = raceGeneration;
    const int lanes = raceMemberLogics.size();
    std::array<int, CRacewayIo::NumberOfTracks> results {};
    // One race time, in milliseconds, serves every lane of this set.
    const int time = int(raceTime());
    const std::optional<int> lapLimit = phaseLapLimit();
    // Most phases have neither a lap limit nor a final lap: no lane's laps finish it then.
    const bool lapsMayFinish = lapLimit || preFinishReached;
    // The set is packed into a word once, so each lane can skip detectLap when none of its sensors
    // is in it.
    const quint64 sensorWord = CRaceMemberLogic::sensorWord(sensors);
    for (int lane = 0; lane < lanes && lane < int(results.size()); ++lane) {
        CRaceMemberLogic *logic = raceMemberLogics.at(lane);
        // A lane already past its limit or its final lap is finished again and reads no sensors.
        if (lapsMayFinish && raceMemberFinished(lane, lapLimit)) {
            finishLane(lane);
        } else {
            const int result
                = logic->readsAnyOf(sensorWord) ? logic->detectLap(sensors, tick, time) : 0;
            results[lane] = result;
            if (result & CRaceMemberLogic::LapStarted) {
                // A lap that begins before the race start has given go is an early start.
                if (raceStart && raceStart->isStarted())
                    setRaceMemberStatus(CRaceMember::Running, lane);
                else
                    handleEarlyStart(lane);
            }
            if (generation != raceGeneration)
                return;
            if (result & CRaceMemberLogic::LapCompleted) {
                // Example with a lap limit of 20 in a race that stops counting: the lap that
                // brings lane 1 to 20 finishes it. Any other completed lap lets an empty tank cut
                // or stutter that lane's power.
                if (raceMemberFinished(lane, lapLimit))
                    finishLane(lane);
                else
                    handleEmptyTankPower(lane);
            }
            // The pit lane is read on every set, whether or not a lap was detected.
            logic->handlePitLane(sensors, tick);
        }
        if (generation != raceGeneration)
            return;
    }
    for (int lane = 0; lane < lanes && lane < int(results.size()); ++lane) {
        // A lane the set left alone is sent only when its member no longer matches what was last
        // sent for it.
        if (results[lane] == 0 && !laneShowsOldState(lane))
            continue;
        vUpdateRaceMember(lane, updateTypeOf(results[lane]));
        if (generation != raceGeneration)
            return;
    }
    // A ranking reads only the laps and penalties of the lanes, which change with a lap that
    // starts (an early start) or ends: a set that only passed a sector leaves the places as they
    // are, and one that changed some lanes places those anew.
    quint32 lanesToRank = 0;
    for (int lane = 0; lane < int(results.size()); ++lane) {
        if (results[lane] & (CRaceMemberLogic::LapStarted | CRaceMemberLogic::LapCompleted))
            lanesToRank |= 1u << lane;
    }
    // The first set of a phase ranks every lane; later sets rank only the lanes whose laps
    // changed. Example: if lanes 0 and 2 complete laps, the mask is 0b101, which is 5.
    if (winningCondition && !lanesRanked) {
        winningCondition->evaluate();
        lanesRanked = true;
    } else if (winningCondition && lanesToRank != 0) {
        winningCondition->evaluateChangedLanes(lanesToRank);
    }
    // The end condition is asked last, so an end it triggers finds the ranking of this set.
    if (endCondition)
        endCondition->checkAfterLap();
}

void CRaceLogic::finishLane(int lane)
{
    setRaceMemberStatus(CRaceMember::Finished, lane);
    // Power goes off at a lane's finish unless the settings keep it on after a race.
    if (!raceSettings().getLeavePowerOnWhenRaceStopped())
        trackPower(lane, false);
    raceMemberLogics.at(lane)->stopTimers();
}

std::optional<int> CRaceLogic::phaseLapLimit() const
{
    const CRaceSettings &settings = raceSettings();
    // Laps stop counting at a limit only in a lap race set to stop counting, or in training or
    // qualifying by laps. Every other phase has no limit.
    if (state == RaceRunning && settings.getEndType() == CRaceSettings::EndByLaps
        && settings.getMaxRoundsStopCounting())
        return settings.getNumberOfLaps();
    if (state == TrainingRunning && settings.getTrainingType() == CRaceSettings::PhaseByLaps)
        return settings.getTrainingNumberOfLaps();
    if (state == QualifyingRunning && settings.getQualifyingType() == CRaceSettings::PhaseByLaps)
        return settings.getQualifyingNumberOfLaps();
    return std::nullopt;
}

bool CRaceLogic::raceMemberFinished(int lane, std::optional<int> lapLimit) const
{
    if (!lapLimit && !preFinishReached)
        return false;
    const int lapCount = raceMemberLogics.at(lane)->raceMember()->getLapCount();
    if (lapLimit && lapCount >= *lapLimit)
        return true;
    // After the final-lap announcement, a lane whose count has risen past its count at the
    // announcement is finished, unless all lanes must reach the limit. Example: 15 at the
    // announcement and 16 now means finished.
    if (preFinishReached && lane < lapsAtPreFinish.size() && lapCount > lapsAtPreFinish.at(lane))
        return !raceSettings().getAllMaxRounds();
    return false;
}

void CRaceLogic::handleEarlyStart(int lane)
{
    if (!isLane(lane))
        return;
    // Only the first early starter is kept; an abort marks it again.
    if (earlyStarter == -1)
        earlyStarter = lane;
    setRaceMemberStatus(CRaceMember::EarlyStart, lane);
    CRaceMemberLogic *logic = raceMemberLogics.at(lane);
    const CRaceSettings &settings = raceSettings();
    switch (settings.getEarlyStartPenaltyType()) {
    case CRaceSettings::NoEarlyStartPenalty:
        break;
    case CRaceSettings::DeductOneLap:
        logic->addLapPenalty(1);
        break;
    case CRaceSettings::LengthenFirstLap:
        logic->setPitPenaltyTime(milliseconds(settings.getEarlyStartPitPenaltyTime()));
        break;
    case CRaceSettings::FirstLapNotCounted:
        logic->setDontCountNextLap();
        break;
    default:
        // Aborting the start, and whatever a settings file may hold besides.
        vRaceStateMachine(StopEvent);
        break;
    }
}

void CRaceLogic::setFuelLevels(const quint8 *levels, int divisor, int count)
{
    // A divisor of 0 or less would break the division, so nothing is set then. Example: level 12
    // of 15 gives 12 * 100 / 15 = 80 percent.
    if (divisor <= 0)
        return;
    for (int lane = 0; lane < count && lane < raceMemberLogics.size(); ++lane)
        raceMemberLogics.at(lane)->raceMember()->setFuelPercent(
            int(unsigned(levels[lane]) * 100u / unsigned(divisor)));
}

void CRaceLogic::vHandleControlUnitLights(quint8 light)
{
    // The unit lights its red lights one by one with the values 2 to 6 and puts them out
    // with 7.
    if (light >= 2 && light <= 6)
        vStartLightsUpdate(CRaceEvent::NextLightOn);
    else if (light == 7)
        vStartLightsUpdate(CRaceEvent::AllLightsOff);
}

int CRaceLogic::updateTypeOf(int flags)
{
    // Each lane gets one update type. Lap results come before sector passes. Among laps, the
    // all-time record ranks first, then a personal best, then fuel reserve, then an empty tank.
    if (flags & CRaceMemberLogic::LapCompleted) {
        if (flags & CRaceMemberLogic::LapTimeToBeatBeaten)
            return NewAllTimeBestLap;
        if (flags & CRaceMemberLogic::NewPersonalBest)
            return NewBestLap;
        if (flags & CRaceMemberLogic::FuelReserve)
            return FuelReserve;
        if (flags & CRaceMemberLogic::FuelEmpty)
            return FuelEmpty;
        return LapCompleted;
    }
    if (flags & CRaceMemberLogic::Sector1Completed)
        return Sector1Completed;
    if (flags & CRaceMemberLogic::Sector2Completed)
        return Sector2Completed;
    return Refresh;
}

void CRaceLogic::vUpdateRaceMember(int lane, int updateType)
{
    if (!isLane(lane))
        return;
    const CRaceMember &member = *raceMemberLogics.at(lane)->raceMember();
    CRaceEvent event(CRaceEvent::RaceMemberUpdate);
    event.setTrack(lane);
    event.setLaps(lapsShown(member));
    event.setLastLapTime(member.getLastLapTime());
    event.setBestLapTime(member.getBestLapTime());
    event.setStatus(member.getStatus());
    event.setAverageLapTime(member.getAverageLapTime());
    event.setFuelLevel(member.getFuelPercent());
    event.setSpeed(member.getSpeed());
    event.setCarScale(member.getCar().getScale());
    event.setSector1Time(member.getSector1Time());
    event.setSector2Time(member.getSector2Time());
    event.setSector3Time(member.getSector3Time());
    event.setIntermediateTime1(member.getIntermediateTime1());
    event.setIntermediateTime2(member.getIntermediateTime2());
    event.setIntermediateTime3(member.getIntermediateTime3());
    event.setUpdateType(updateType >= LapCompleted && updateType <= NewAllTimeBestLap ? updateType
                                                                                       : Refresh);
    event.setPosition(member.getPosition());
    event.setRaceRunning(raceRunning);
    event.setDriverName(member.getDriver().getName());
    event.setCarName(member.getCar().getName());
    // The state sent is remembered so that laneShowsOldState can later tell whether the lane must
    // be sent again.
    shownStates[lane] = { true, member.getLapCount(), event.getPosition(), event.getStatus(),
        event.getFuelLevel(), raceRunning };
    emit RaceEventHappened(event);
}

void CRaceLogic::emitEveryLane()
{
    for (int lane = 0; lane < raceMemberLogics.size(); ++lane)
        vUpdateRaceMember(lane, Refresh);
}

bool CRaceLogic::laneShowsOldState(int lane) const
{
    const CRaceMember &member = *raceMemberLogics.at(lane)->raceMember();
    const ShownState &shown = shownStates.at(lane);
    // A lane never sent, or sent before the race started or stopped, also counts as stale.
    return !shown.shown || shown.raceRunning != raceRunning
        || shown.position != member.getPosition()
        || shown.status != member.getStatus() || shown.fuelLevel != member.getFuelPercent()
        || shown.lapCount != member.getLapCount();
}

int CRaceLogic::lapsShown(const CRaceMember &member) const
{
    const int count = member.getLapCount();
    const CRaceSettings &settings = raceSettings();
    // Counting down shows the laps to go only where the phase ends by laps. Example: with 20 laps
    // set and 7 driven, 13 is shown.
    if (!settings.getLapsCountDown())
        return count;
    switch (state) {
    case TrainingPrepared:
    case TrainingRunning:
    case TrainingOver:
        return settings.getTrainingType() == CRaceSettings::PhaseByLaps
            ? settings.getTrainingNumberOfLaps() - count
            : count;
    case QualifyingPrepared:
    case QualifyingRunning:
    case QualifyingOver:
        return settings.getQualifyingType() == CRaceSettings::PhaseByLaps
            ? settings.getQualifyingNumberOfLaps() - count
            : count;
    default:
        return settings.getEndType() == CRaceSettings::EndByLaps
            ? settings.getNumberOfLaps() - count
            : count;
    }
}

// The race clock, pauses and chaos phases.

qint64 CRaceLogic::raceClockElapsed() const
{
    // Without a start time the clock stands still, and the race time is what the pauses kept.
    return raceClockStartedAt ? clock() - *raceClockStartedAt : 0;
}

qint64 CRaceLogic::raceTime() const
{
    return elapsedBeforePause + raceClockElapsed();
}

void CRaceLogic::vHandleRaceStartTrigger()
{
    // A go during a chaos phase restarts a paused race rather than starting a new one.
    if (chaosPhaseActive) {
        vResume();
        return;
    }
    setAllRaceMembersStatus(CRaceMember::Starting);
    // The race time starts over at zero with this go.
    raceClockStartedAt = clock();
    elapsedBeforePause = 0;
    oneSecondTimer->start(1000);
    if (endCondition)
        endCondition->start();
}

void CRaceLogic::vOneSecondEvent()
{
    if (!race)
        return;
    race->setRaceDuration(timeOfDuration(raceTime()));
    emit UpdateRaceTime(race->getRaceDuration());
}

void CRaceLogic::vPause()
{
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        logic->pause();
    // Only whole seconds count; the clock stands still until the resume, so a second pause
    // adds nothing.
    elapsedBeforePause += raceClockElapsed() / 1000 * 1000;
    raceClockStartedAt.reset();
    oneSecondTimer->stop();
    if (endCondition)
        endCondition->pause();
    // Depending on the settings, setChaosPhase may switch off all power here.
    setChaosPhase(true);
    setAllRaceMembersStatus(CRaceMember::Paused);
    vStartLightsUpdate(CRaceEvent::yellowLights);
    if (auto *controlUnit = qobject_cast<CCarreraCuIo *>(racewayIo);
        controlUnit && raceSettings().getCuKeyPressesOnPauseAndResume())
        controlUnit->sendPause();
    emit RacePaused();
}

void CRaceLogic::resumeTriggered()
{
    // With the start condition used to resume, the start sequence runs again. Its go reaches
    // vResume through vHandleRaceStartTrigger while the chaos phase is still active.
    if (raceSettings().getUseStartConditionToResume() && raceStart)
        raceStart->setup();
    else
        vResume();
}

void CRaceLogic::vResume()
{
    // The end condition resumes before the race clock restarts.
    if (endCondition)
        endCondition->resume();
    raceClockStartedAt = clock();
    oneSecondTimer->start(1000);
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        logic->resume();
    // Each lane shows running again at its next pass of the start sensor.
    setAllRaceMembersStatus(CRaceMember::Waiting);
    setChaosPhase(false);
    vStartLightsUpdate(CRaceEvent::greenLights);
    if (auto *controlUnit = qobject_cast<CCarreraCuIo *>(racewayIo);
        controlUnit && raceSettings().getCuKeyPressesOnPauseAndResume())
        controlUnit->sendResume();
    emit RaceResumed();
}

void CRaceLogic::vHandleChaosButton(const QBitArray &sensors, quint32 tick)
{
    constexpr int ChaosKey = 9;
    // The key counts only on raceways that have it, only when its bit is in the set, and only at
    // least 200 ms after the last counted press. The unsigned difference is read as signed, so a
    // wrap of the tick counter still gives the true gap.
    if (!chaosButtonAvailable || sensors.size() <= ChaosKey || !sensors.testBit(ChaosKey)
        || qint32(tick - lastChaosButtonTick) < ChaosKeyRepeatMs)
        return;
    if (chaosPhaseActive)
        resumeTriggered();
    else
        vPause();
    lastChaosButtonTick = tick;
}

void CRaceLogic::raceMemberTriggeredChaos(int /*lane*/)
{
    // Any lane's chaos trigger pauses the whole race.
    vPause();
}

void CRaceLogic::endConditionPreFinishIsMet()
{
    // The counts at the announcement are what raceMemberFinished compares with. preFinishReached
    // is set last, after every lane shows FinalLap.
    lapsAtPreFinish.clear();
    for (const CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        lapsAtPreFinish << logic->raceMember()->getLapCount();
    setAllRaceMembersStatus(CRaceMember::FinalLap);
    vStartLightsUpdate(raceSettings().getRedLightsOnRaceStopped() ? CRaceEvent::redLights
                                                                  : CRaceEvent::AllLightsOff);
    preFinishReached = true;
}
