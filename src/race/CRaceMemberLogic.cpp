#include "CRaceMemberLogic.h"

#include "CFuelSettings.h"
#include "CFuelTank.h"
#include "CRaceMember.h"

#include <QTimer>

namespace {

// Sets shorter than the sensor numbering (an empty set when a sensor is released) simply
// lack the higher bits; bit 0 is the idle bit and stands for "no sensor".
bool isSet(const QBitArray &sensors, int bit)
{
    return bit > 0 && bit < sensors.size() && sensors.testBit(bit);
}

// The raceway's millisecond counter wraps at 2^32, so differences are taken modulo 2^32.
qint64 unsignedSince(quint32 earlier, quint32 tick)
{
    return qint64(quint32(tick - earlier));
}

// A stamp just before an earlier one (events of two clocks) reads as a negative interval.
qint32 signedSince(quint32 earlier, quint32 tick)
{
    return qint32(tick - earlier);
}

} // namespace

CRaceMemberLogic::CRaceMemberLogic()
{
    createTimers();
}

CRaceMemberLogic::CRaceMemberLogic(const CTrack &track, int laneIndex)
{
    m_fields.track = track;
    m_fields.laneIndex = laneIndex;
    createTimers();
}

CRaceMemberLogic::CRaceMemberLogic(const CRaceMemberLogic &other)
    : QObject(), m_fields(other.m_fields)
{
    createTimers();
}

void CRaceMemberLogic::createTimers()
{
    m_maxLapTimer = new QTimer(this);
    m_maxLapTimer->setObjectName(QStringLiteral("maxLapTimer"));
    connect(m_maxLapTimer, &QTimer::timeout, this, &CRaceMemberLogic::maxLapTimeExceeded);
    m_refuelTimer = new QTimer(this);
    m_refuelTimer->setObjectName(QStringLiteral("refuelTimer"));
    connect(m_refuelTimer, &QTimer::timeout, this, &CRaceMemberLogic::refuel);
}

int CRaceMemberLogic::detectLap(const QBitArray &sensors, quint32 tick, int raceTime)
{
    if (m_fields.paused || !m_fields.raceMember)
        return 0;
    // Laps and this logic read a tick of 0 as "none yet": a pass stamped 0, in the clock's
    // first millisecond or as it wraps, is taken one millisecond later rather than lost.
    if (tick == 0)
        tick = 1;

    const bool startPassed = isSet(sensors, m_fields.startSensor);
    const bool endPassed = isSet(sensors, m_fields.endSensor);
    if (!startPassed && !endPassed)
        return sectorFlags(sensors, tick);

    if (m_fields.raceMember->currentLap().getStartTick() == 0) {
        if (!startPassed)
            return 0;
        startLap(tick);
        // Arms the chaos timer of the first lap; the verdict does not matter for a start.
        maximumLapTimePassed(tick);
        return LapStarted;
    }

    int flags = 0;
    if (endPassed && !m_fields.lapsBlocked && m_fields.lapRunning && minimumLapTimePassed(tick)
        && maximumLapTimePassed(tick))
        flags = closeLap(tick, raceTime);
    // The minimum lap time is also the bounce filter of the start sensor.
    if (startPassed
        && (m_fields.lastStartTick == 0
            || signedSince(m_fields.lastStartTick, tick) >= m_fields.minimumLapTime)) {
        startLap(tick);
        flags |= LapStarted;
    }
    return flags;
}

quint64 CRaceMemberLogic::sensorWord(const QBitArray &sensors)
{
    // QBitArray keeps its bits in bytes, the lowest bit of each byte first.
    const int bytes = qMin((sensors.size() + 7) / 8, 8);
    const char *bits = sensors.bits();
    quint64 word = 0;
    for (int byte = 0; byte < bytes; ++byte)
        word |= quint64(uchar(bits[byte])) << (8 * byte);
    if (sensors.size() < 64)
        word &= (quint64(1) << sensors.size()) - 1;
    return word;
}

int CRaceMemberLogic::sectorFlags(const QBitArray &sensors, quint32 tick)
{
    CLap &lap = m_fields.raceMember->currentLap();
    if (isSet(sensors, m_fields.sector2Sensor)) {
        if (!m_fields.lapRunning)
            return 0;
        lap.setStartTickSector2(tick);
        return Sector1Completed;
    }
    if (isSet(sensors, m_fields.sector3Sensor)) {
        if (!m_fields.lapRunning)
            return 0;
        lap.setStartTickSector3(tick);
        return Sector2Completed;
    }
    return 0;
}

void CRaceMemberLogic::startLap(quint32 tick)
{
    m_fields.raceMember->currentLap().startLap(tick);
    m_fields.lapRunning = true;
    m_fields.lastStartTick = tick;
}

bool CRaceMemberLogic::minimumLapTimePassed(quint32 tick) const
{
    if (m_fields.lastEndTick != 0
        && signedSince(m_fields.lastEndTick, tick) < m_fields.minimumLapTime)
        return false;
    const quint32 startTick = m_fields.raceMember->currentLap().getStartTick();
    return unsignedSince(startTick, tick) >= m_fields.minimumLapTime;
}

bool CRaceMemberLogic::maximumLapTimePassed(quint32 tick)
{
    if (m_fields.maximumLapTime == 0)
        return true;
    switch (m_fields.maximumLapTimeMode) {
    case DoNotCountLap: {
        const quint32 startTick = m_fields.raceMember->currentLap().getStartTick();
        return unsignedSince(startTick, tick) <= m_fields.maximumLapTime;
    }
    case TriggerChaos:
        m_maxLapTimer->start(m_fields.maximumLapTime);
        return true;
    default:
        // Mode 0, and any mode an imported settings file may carry: a mode nobody chose must
        // never stop the lane from counting laps.
        return true;
    }
}

int CRaceMemberLogic::closeLap(quint32 tick, int raceTime)
{
    CRaceMember &member = *m_fields.raceMember;
    m_fields.lapRunning = false;
    member.currentLap().setEndTick(
        tick + quint32(m_fields.emptyFuelPenalty) + quint32(m_fields.pitPenalty));
    m_fields.pitPenalty = 0;

    int flags = LapCompleted;
    if (m_fields.dontCountNextLap) {
        m_fields.dontCountNextLap = false;
    } else {
        member.addLap(member.currentLap(), quint32(raceTime));
        // A lap that is not stored can be no record: it would point the best lap at a lap
        // the member does not have and lower the time to beat by a lap that never counted.
        flags |= bestLapFlags();
    }
    member.addDistanceDriven(m_fields.track.getLength());
    flags |= fuelFlags();
    m_fields.lastEndTick = tick;
    return flags;
}

int CRaceMemberLogic::bestLapFlags()
{
    CRaceMember &member = *m_fields.raceMember;
    const quint32 duration = member.currentLap().getDuration();
    int flags = 0;
    // A best-lap index outside the laps reads as a lap of 0 ms, which nothing undercuts.
    if (duration < member.getLap(member.getBestLapIndex()).getDuration()) {
        member.setBestLapIndex(member.getNumberOfStoredLaps() - 1);
        flags |= NewPersonalBest;
    }
    if (duration < member.getBestLapTimeToBeat()) {
        member.setBestLapTimeToBeat(duration);
        flags |= LapTimeToBeatBeaten;
    }
    return flags;
}

int CRaceMemberLogic::fuelFlags()
{
    CRaceMember &member = *m_fields.raceMember;
    switch (member.consumeFuel(member.currentLap().getDuration())) {
    case CFuelTank::Reserve:
        return FuelReserve;
    case CFuelTank::Empty: {
        const bool refuelling = m_fields.refuelEnabled;
        const int reaction = m_fields.emptyFuelReaction;
        m_fields.lapsBlocked = refuelling && reaction == CFuelSettings::LapsNotCounted;
        m_fields.emptyFuelPenalty = refuelling && reaction == CFuelSettings::TimePenaltyPerLap
            ? m_fields.emptyFuelPenaltyTime
            : 0;
        return FuelEmpty;
    }
    default:
        return 0;
    }
}

void CRaceMemberLogic::handlePitLane(const QBitArray &sensors, quint32 /*tick*/)
{
    if (!m_fields.refuelEnabled || m_fields.paused)
        return;
    if (isSet(sensors, m_fields.refuelBeginSensor)) {
        if (!m_refuelTimer->isActive())
            m_refuelTimer->start(m_fields.refuelInterval);
    } else if (m_fields.refuelEndSensor == 0 || isSet(sensors, m_fields.refuelEndSensor)) {
        m_refuelTimer->stop();
    }
}

void CRaceMemberLogic::refuel()
{
    if (m_fields.paused || !m_fields.raceMember)
        return;
    CRaceMember &member = *m_fields.raceMember;
    CCar car = member.getCar();
    car.addFuel(m_fields.refuelAmount);
    member.setCar(car);
    if (double(car.getFuelPercent()) >= car.getFuelTank().getMaxConsumptionPerLap()) {
        m_fields.lapsBlocked = false;
        m_fields.emptyFuelPenalty = 0;
        emit refuelEnoughForAtLeastOneLap(m_fields.laneIndex);
    }
    emit update(m_fields.laneIndex, 0);
}

void CRaceMemberLogic::maxLapTimeExceeded()
{
    if (m_fields.maximumLapTimeMode != TriggerChaos)
        return;
    m_maxLapTimer->stop();
    emit triggerChaos(m_fields.laneIndex);
}

void CRaceMemberLogic::pause()
{
    if (m_fields.raceMember)
        m_fields.raceMember->clearCurrentLapTicks();
    m_maxLapTimer->stop();
    m_fields.paused = true;
    // The interrupted lap is lost; a sector pass before the next start must not time a
    // sector from a start that no longer exists.
    m_fields.lapRunning = false;
}

void CRaceMemberLogic::resume()
{
    m_fields.paused = false;
}

void CRaceMemberLogic::stopTimers()
{
    m_refuelTimer->stop();
    m_maxLapTimer->stop();
}

void CRaceMemberLogic::reset()
{
    m_fields.lastStartTick = 0;
    m_fields.lastEndTick = 0;
    stopTimers();
    m_fields.lapsBlocked = false;
    m_fields.emptyFuelPenalty = 0;
    m_fields.pitPenalty = 0;
    m_fields.lapRunning = false;
    m_fields.dontCountNextLap = false;
    emit update(m_fields.laneIndex, 0);
}

void CRaceMemberLogic::setStatus(int status)
{
    if (!m_fields.raceMember || m_fields.raceMember->getStatus() == status)
        return;
    m_fields.raceMember->setStatus(status);
    emit update(m_fields.laneIndex, 0);
}

void CRaceMemberLogic::setDontCountNextLap()
{
    m_fields.dontCountNextLap = true;
}

void CRaceMemberLogic::addLapPenalty(int laps)
{
    if (m_fields.raceMember)
        m_fields.raceMember->addLapPenalty(laps);
}

void CRaceMemberLogic::setPitPenaltyTime(int milliseconds)
{
    m_fields.pitPenalty = milliseconds;
}

bool CRaceMemberLogic::isTankEmpty() const
{
    return m_fields.raceMember && m_fields.raceMember->isFuelTankEmpty();
}
