#pragma once

#include "CWinningCondition.h"

class CRaceSettings;

// Each builds the winning condition of one phase, owned by the caller, reading the given lanes
// (null when only the description is wanted).
CWinningCondition *createWinningCondition(
    const CRaceSettings &settings, CWinningCondition::RaceMemberLogics *lanes);
// The training names no winner.
CWinningCondition *createTrainingWinningCondition(
    const CRaceSettings &settings, CWinningCondition::RaceMemberLogics *lanes);
// The qualifying always ranks by fastest lap.
CWinningCondition *createQualifyingWinningCondition(
    const CRaceSettings &settings, CWinningCondition::RaceMemberLogics *lanes);
