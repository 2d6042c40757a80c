#include "CRaceLogic.h"

#include "CEndCondition.h"
#include "CFastestLapList.h"
#include "CFuelSettings.h"
#include "CRace.h"
#include "CRaceStart.h"
#include "CRaceway.h"
#include "CRacewayIo.h"
#include "CRacewayList.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

// The race settings dialog offers 1 to 10 Hz; stored and imported settings may hold anything.
constexpr int MinimumStutterFrequency = 1;
constexpr int MaximumStutterFrequency = 10;

int milliseconds(const QTime &duration)
{
    return duration.msecsSinceStartOfDay();
}

} // namespace

CRaceLogic::CRaceLogic(CProgramSettings *programSettings, CRace *race, QObject *parent)
    : QObject(parent)
    , programSettings(programSettings)
    , stutterTimer(new QTimer(this))
    , racewayList(new CRacewayList(this))
    , fastestLapList(new CFastestLapList(this))
{
    setRace(race);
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
    return race ? race->getRaceSettings() : CRaceSettings();
}

CRaceMemberLogic CRaceLogic::getRaceMemberLogic(int lane) const
{
    return isLane(lane) ? *raceMemberLogics.at(lane) : CRaceMemberLogic();
}

void CRaceLogic::setProgramSettings(const CProgramSettings &settings)
{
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
    recordedRace = false;
    tournamentRace = false;
    startRace(newRace);
    emit RaceStarted();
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
    if (newRace == race)
        return;
    disconnect(raceDestroyed);
    race = newRace;
    if (race)
        raceDestroyed = connect(race, &QObject::destroyed, this, &CRaceLogic::releaseRaceMembers);
}

void CRaceLogic::releaseRaceMembers()
{
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        logic->setRaceMember(nullptr);
}

void CRaceLogic::vStart()
{
    earlyStarter = -1;
    adaptToRaceway();
    initTrackPower();
    raceRunning = true;
    setChaosPhase(false);
    if (racewayIo)
        racewayIo->start();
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
            vStartPhase();
            state = running;
        }
        return;
    case TrainingRunning:
    case QualifyingRunning: {
        const bool training = state == TrainingRunning;
        if (event == NextEvent) {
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
        if (event == NextEvent)
            enterPhase(state == TrainingOver && withQualifying ? Phase::Qualifying : Phase::Race);
        else if (event == RepeatEvent)
            enterPhase(state == TrainingOver ? Phase::Training : Phase::Qualifying);
        else if (event == StopEvent)
            stopMeeting();
        return;
    case RaceRunning:
        if (event == NextEvent) {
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
    if (state == TrainingRunning || state == QualifyingRunning || state == RaceRunning)
        vRaceStateMachine(NextEvent);
}

// Preparing, starting and ending a phase.

void CRaceLogic::preparePhase(Phase phase)
{
    vReset();
    setAllRaceMembersStatus(CRaceMember::Waiting);
    const CRaceSettings settings = getRaceSettings();
    CEndCondition *nextEndCondition = nullptr;
    CRaceStart *nextRaceStart = nullptr;
    CWinningCondition *nextWinningCondition = nullptr;
    switch (phase) {
    case Phase::Training:
        nextEndCondition = createTrainingEndCondition(settings, &raceMemberLogics);
        nextRaceStart = createTrainingStart();
        nextWinningCondition = createTrainingWinningCondition(settings, &raceMemberLogics);
        break;
    case Phase::Qualifying:
        nextEndCondition = createQualifyingEndCondition(settings, &raceMemberLogics);
        nextRaceStart = createQualifyingStart();
        nextWinningCondition = createQualifyingWinningCondition(settings, &raceMemberLogics);
        break;
    case Phase::Race:
        nextEndCondition = createEndCondition(settings, &raceMemberLogics);
        nextRaceStart = createRaceStart(settings);
        nextWinningCondition = createWinningCondition(settings, &raceMemberLogics);
        break;
    }

    if (endCondition) {
        endCondition->stop();
        retire(endCondition);
    }
    endCondition = nextEndCondition;
    endCondition->setParent(this);
    connect(
        endCondition, &CEndCondition::endConditionReached, this, &CRaceLogic::endConditionIsMet);

    if (raceStart) {
        raceStart->stop();
        retire(raceStart);
    }
    raceStart = nextRaceStart;
    raceStart->setParent(this);
    connect(raceStart, &CRaceStart::UpdateLights, this, &CRaceLogic::vStartLightsUpdate);

    if (winningCondition)
        retire(winningCondition);
    winningCondition = nextWinningCondition;
    winningCondition->setParent(this);
}

void CRaceLogic::retire(QObject *object)
{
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
    earlyStarter = -1;
    state = Idle;
    emit UpdateRaceTime(race ? race->getRaceDuration() : QTime(0, 0));
    emit raceInfoText(QString());
}

void CRaceLogic::vStartPhase()
{
    raceStart->setup();
    if (race)
        race->setRaceStartTimeAndDate(QDateTime::currentDateTime());
}

void CRaceLogic::phaseFinished(const QString &text)
{
    setAllRaceMembersStatus(CRaceMember::Finished);
    emit raceInfoText(text);
    winningCondition->update();
}

void CRaceLogic::vRaceCompleted()
{
    phaseFinished(tr("Rennen wurde abgeschlossen"));
    emit raceInfoText(winningCondition->resultText());
    emit RaceEventHappened(CRaceEvent(CRaceEvent::RaceEnd));
}

void CRaceLogic::vRaceAborted()
{
    if (raceStart)
        raceStart->stop();
    setAllRaceMembersStatus(CRaceMember::Finished);
    emit raceInfoText(tr("Rennen wurde abgebrochen"));
    setRaceMemberStatus(CRaceMember::EarlyStart, earlyStarter);
    emit RaceEventHappened(CRaceEvent(CRaceEvent::RaceEnd));
}

void CRaceLogic::vRaceEnded()
{
    setAllRaceMembersStatus(CRaceMember::Finished);
    setRaceMemberStatus(CRaceMember::EarlyStart, earlyStarter);
    emit raceInfoText(tr("Rennen wurde beendet"));
    vFinishRace();
    emit RaceCancelled();
}

// Brings the track to rest: acquisition stopped, lane timers and conditions stopped, power
// and lights as the race settings ask, race-end signal on.
void CRaceLogic::vFinishRace()
{
    if (racewayIo)
        racewayIo->stop();
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics))
        logic->stopTimers();
    setChaosPhase(false);
    if (raceStart)
        raceStart->stop();
    if (endCondition)
        endCondition->stop();
    stutterTimer->stop();
    const CRaceSettings settings = getRaceSettings();
    allTracksPower(settings.getLeavePowerOnWhenRaceStopped());
    vStartLightsUpdate(
        settings.getRedLightsOnRaceStopped() ? CRaceEvent::redLights : CRaceEvent::AllLightsOff);
    outputControl.setRaceEndSignal(true);
    if (!raceRunning)
        return;
    raceRunning = false;
    recordedRace = false;
    if (tournamentRace)
        emit tournamentRaceFinished();
    tournamentRace = false;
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
    vDisconnectRaceMembers();
    vCreateRaceMemberLogics(raceway);
    vApplyRacewaySettings(raceway);
}

void CRaceLogic::vDisconnectRaceMembers()
{
    for (CRaceMemberLogic *logic : qAsConst(raceMemberLogics)) {
        logic->stopTimers();
        retire(logic);
    }
    raceMemberLogics.clear();
}

void CRaceLogic::vCreateRaceMemberLogics(CRaceway &raceway)
{
    if (!race) {
        qWarning() << "CRaceLogic::vCreateRaceMemberLogics: no race to bind the lanes to";
        return;
    }
    const CRaceSettings settings = race->getRaceSettings();
    const CFuelSettings fuel = settings.getFuelSettings();
    bool planned = false;
    for (int index = 0; index < race->getNumberOfRaceMembers(); ++index)
        planned = planned || race->getRaceMemberObject(index)->getPlannedLane() >= 0;
    for (int lane = 0; lane < raceway.getNumberOfTracks(); ++lane) {
        const CTrack &track = raceway.getTrack(lane);
        auto *logic = new CRaceMemberLogic(track, lane);
        logic->setParent(this);

        CRaceMember *member = memberOfLane(lane, planned);
        if (member) {
            const CFastestLap best = fastestLapList->getFastestLapOfCar(
                raceway.getId(), track.getId(), member->getCar().getId());
            if (best.getId() != -1)
                member->setBestLapTimeToBeat(best.getTime());
        } else {
            member = appendDefaultMember(lane, planned);
        }
        member->setSlot(track);
        CCar car = member->getCar();
        prepareCarFuel(car);
        member->setCar(car);
        logic->setRaceMember(member);

        const int lapSensor = CRacewayIo::lapSensorOfTrack(lane);
        logic->setStartSensor(lapSensor);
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
    if (!planned)
        return race->getRaceMemberObject(lane);
    for (int index = 0; index < race->getNumberOfRaceMembers(); ++index) {
        CRaceMember *member = race->getRaceMemberObject(index);
        if (member->getPlannedLane() == lane)
            return member;
    }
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
    connect(logic, &CRaceMemberLogic::refuelEnoughForAtLeastOneLap, this,
        &CRaceLogic::raceMemberRefuelHappened);
}

void CRaceLogic::prepareCarFuel(CCar &car) const
{
    const CFuelSettings fuel = getRaceSettings().getFuelSettings();
    CFuelTank tank = car.getFuelTank();
    switch (fuel.getFuelFunction()) {
    case CFuelSettings::OwnTankOfEachCar:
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
        racewayIo = raceway.createRacewayIo();
        racewayIo->setParent(this);
    }
    racewayIo->setReceiver(this);

    outputControl.setIo(racewayIo);
    outputControl.setLightsEnabled(raceway.isExternalLightsAvailable());
    outputControl.setReverseRedLights(raceway.getInvertRedLights());
    outputControl.setTrackPowerEnabled(raceway.isPwrOffFeatureAvailable());
    outputControl.setChaosSignalEnabled(raceway.isChaosPhaseOutputAvailable());
    outputControl.setRaceEndSignalEnabled(raceway.isRaceEndOutputAvailable());
    trackPowerSwitchable = raceway.isPwrOffFeatureAvailable();

    racewayIo->connectDevice();
}

// Track power and the race outputs.

void CRaceLogic::vStartLightsUpdate(int light)
{
    outputControl.onLightsEvent(light);
    emit UpdateLights(light);
}

void CRaceLogic::trackPower(int lane, bool on)
{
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
    if (!anyTankEmpty) {
        stutterTimer->stop();
        stutterLevel = true;
    }
}

void CRaceLogic::setChaosPhase(bool on)
{
    const CRaceSettings settings = getRaceSettings();
    const bool changed = on != chaosPhaseActive;
    chaosPhaseActive = on;
    outputControl.setChaosSignal(on);
    if (settings.getRaceEndSignalAlsoOnChaos())
        outputControl.setRaceEndSignal(on);
    if (changed && settings.getSwitchTrackPowerOffDuringChaos())
        allTracksPower(!on);
}
