#pragma once

#include "CCar.h"
#include "CDriver.h"
#include "CFastestLap.h"
#include "CFuelSettings.h"
#include "CLap.h"
#include "CProgramSettings.h"
#include "CRace.h"
#include "CRaceMember.h"
#include "CRaceSettings.h"

#include <QDateTime>
#include <QString>
#include <QTime>

// Stored drivers and cars as suites build their races and slot lists from them.
inline CDriver storedDriver(int id, const QString &name)
{
    CDriver driver;
    driver.setId(id);
    driver.setName(name);
    return driver;
}

inline CCar storedCar(int id, const QString &name)
{
    CCar car;
    car.setId(id);
    car.setName(name);
    return car;
}

inline CProgramSettings programSettingsWithPort(quint16 port)
{
    CProgramSettings settings;
    settings.setPort(port);
    return settings;
}

// A stored best lap of a driver with a car on one lane of a raceway.
inline CFastestLap fastestLapEntry(int racewayId, int trackId, int carId, int driverId, quint32 time)
{
    CFastestLap lap;
    lap.setRacewayId(racewayId);
    lap.setTrackId(trackId);
    lap.setCarId(carId);
    lap.setDriverId(driverId);
    lap.setTime(time);
    return lap;
}

// Fuel settings with every field away from its default and from every other field.
inline CFuelSettings fuelSettingsWithEveryFieldSet()
{
    CFuelSettings settings;
    settings.setFuelFunction(CFuelSettings::SameTankForAllCars);
    settings.setRefuelInterval(QTime(0, 0, 1, 250));
    settings.setRefuelAmount(7.5);
    settings.setMinFuelUsageAmount(0.5);
    settings.setMinFuelUsageTime(QTime(0, 0, 9, 1));
    settings.setMaxFuelUsageAmount(4.25);
    settings.setMaxFuelUsageTime(QTime(0, 0, 3, 999));
    settings.setTankSize(80.0);
    settings.setReserveLevel(12.0);
    settings.setEmptyFuelReaction(CFuelSettings::StutteringTrackPower);
    settings.setEmptyFuelPenaltyTime(QTime(0, 0, 2));
    settings.setEmptyFuelStutterFrequency(8);
    return settings;
}

// Race settings with every field away from its default. Numbers and times differ from each
// other as well; the codes, which have only a few values, differ where they can. Every value
// lies within what the race settings dialog can show, to the millisecond. Slots and raceway
// are those of a new object.
inline CRaceSettings raceSettingsWithEveryFieldApart()
{
    CRaceSettings settings;
    settings.setStartType(CRaceSettings::TimedStart);
    settings.setStartDelay(QTime(0, 2, 35));
    settings.setStartLightsMinDelay(1200);
    settings.setStartLightsMaxDelay(4300);
    settings.setEndType(CRaceSettings::EndByLaps);
    settings.setEndTime(QTime(2, 14, 9));
    settings.setNumberOfLaps(37);
    settings.setAllMaxRounds(true);
    settings.setMaxRoundsStopCounting(true);
    settings.setLapsCountDown(true);
    settings.setWinningCondition(6);
    settings.setWinningTargetTime(QTime(0, 0, 11, 375));
    settings.setUseTargetTime(true);
    settings.setNumOfWorstLapsToIgnore(9);
    settings.setMonitorDistanceDriven(true);
    settings.setMonitorFastestLap(true);
    settings.setRedLightsOnRaceStopped(true);
    settings.setLeavePowerOnWhenRaceStopped(true);
    settings.setRaceEndSignalAlsoOnChaos(true);
    settings.setSwitchTrackPowerOffDuringChaos(true);
    settings.setTrainingType(CRaceSettings::PhaseByTime);
    settings.setTrainingTime(QTime(0, 7, 20));
    settings.setTrainingNumberOfLaps(13);
    settings.setQualifyingType(CRaceSettings::PhaseByLaps);
    settings.setQualifyingTime(QTime(0, 8, 45));
    settings.setQualifyingNumberOfLaps(17);
    settings.setCuKeyPressesOnPauseAndResume(true);
    settings.setUseStartConditionToResume(true);
    // Under a lap limit with a lap on all lanes a started lap cannot be finished.
    settings.setAllowLapToBeFinished(false);
    settings.setEarlyStartPenaltyType(CRaceSettings::FirstLapNotCounted);
    settings.setEarlyStartPitPenaltyTime(QTime(0, 0, 22));
    settings.setMaxTimeExceedingBehaviour(CRaceSettings::TriggerChaosPhase);
    settings.setFuelSettings(fuelSettingsWithEveryFieldSet());
    return settings;
}

// A race of the given size with three sectors to every lap; lap times vary a little from lane
// to lane and lap to lap, between 4 and 4.5 seconds.
inline CRace raceWithLaps(const QString &name, int members, int lapsPerMember)
{
    CRace race;
    race.setName(name);
    race.setRaceStartTimeAndDate(QDateTime::currentDateTime());
    race.setRaceDuration(QTime(1, 0));
    for (int lane = 0; lane < members; ++lane) {
        CRaceMember member;
        quint32 tick = 1000;
        for (int lapNumber = 0; lapNumber < lapsPerMember; ++lapNumber) {
            CLap lap;
            lap.startLap(tick);
            lap.setStartTickSector2(tick + 1500);
            lap.setStartTickSector3(tick + 3000);
            tick += 4000 + quint32((lane * 37 + lapNumber * 11) % 500);
            lap.setEndTick(tick);
            member.addLap(lap, tick - 1000);
        }
        race.addRaceMember(member);
    }
    return race;
}
