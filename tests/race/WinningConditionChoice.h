/*
 * Holds one winning-condition setup as plain data for test tables and turns it into race settings
 * and a condition object. Each create() rebuilds the settings from the same fields, so the
 * condition always matches settings(). The free helpers build common choices: a race condition by
 * code, a code-1 condition with a lap limit, and the default condition for a phase.
 */
#pragma once

#include "CRaceSettings.h"
#include "CWinningCondition.h"

#include <QMetaType>
#include <QTime>

#include <memory>

// Which winning condition a test phase uses, as the race settings choose it.
struct WinningConditionChoice
{
    enum Phase
    {
        Training,
        Qualifying,
        Race,
    };

    Phase phase = Race;
    int code = 0;
    int targetMs = 0;
    int lapsToIgnore = 0;
    bool useTarget = false;
    // Below 0: the race ends by time, so the lap-count condition has no lap limit.
    int lapLimit = -1;

    CRaceSettings settings() const
    {
        CRaceSettings raceSettings;
        raceSettings.setWinningCondition(code);
        // The target is a time counted from midnight, so 90000 ms gives 00:01:30.
        raceSettings.setWinningTargetTime(QTime(0, 0).addMSecs(targetMs));
        raceSettings.setNumOfWorstLapsToIgnore(lapsToIgnore);
        raceSettings.setUseTargetTime(useTarget);
        // A lapLimit of 0 or more selects end type 2 with that many laps. A negative limit selects
        // end type 1 and sets the lap count to 0 through qMax.
        raceSettings.setEndType(lapLimit >= 0 ? 2 : 1);
        raceSettings.setNumberOfLaps(qMax(lapLimit, 0));
        return raceSettings;
    }

    std::unique_ptr<CWinningCondition> create(
        CWinningCondition::RaceMemberLogics *lanes = nullptr) const
    {
        // Training and Qualifying use their own factories. Race breaks out to the general factory,
        // and each returned raw pointer is wrapped in a unique_ptr.
        switch (phase) {
        case Training:
            return std::unique_ptr<CWinningCondition>(
                createTrainingWinningCondition(settings(), lanes));
        case Qualifying:
            return std::unique_ptr<CWinningCondition>(
                createQualifyingWinningCondition(settings(), lanes));
        case Race:
            break;
        }
        return std::unique_ptr<CWinningCondition>(createWinningCondition(settings(), lanes));
    }
};
Q_DECLARE_METATYPE(WinningConditionChoice)

inline WinningConditionChoice raceCondition(
    int code, int targetMs = 0, int lapsToIgnore = 0, bool useTarget = false)
{
    WinningConditionChoice choice;
    choice.code = code;
    choice.targetMs = targetMs;
    choice.lapsToIgnore = lapsToIgnore;
    choice.useTarget = useTarget;
    return choice;
}

inline WinningConditionChoice lapLimitCondition(int lapLimit)
{
    // The lap-limit choice always uses condition code 1 and keeps the other defaults from
    // raceCondition.
    WinningConditionChoice choice = raceCondition(1);
    choice.lapLimit = lapLimit;
    return choice;
}

inline WinningConditionChoice phaseCondition(WinningConditionChoice::Phase phase)
{
    WinningConditionChoice choice;
    choice.phase = phase;
    return choice;
}
