/*
 * Provides the go sequence shared by every start and the factories that choose a start per phase.
 * A race starts timed when its settings ask for a timed start and flying otherwise, while training
 * and qualifying always start flying.
 */
#include "CRaceStart.h"

#include "CRaceEvent.h"
#include "CRaceSettings.h"
#include "CRaceStartNoCondition.h"
#include "CRaceStartTimer.h"

void CRaceStart::giveGo()
{
    emit UpdateLights(CRaceEvent::AllLightsOff);
    m_started = true;
    emit go();
    emit UpdateLights(CRaceEvent::greenLights);
}

CRaceStart *createRaceStart(const CRaceSettings &settings)
{
    if (settings.getStartType() == CRaceSettings::TimedStart)
        // Delays beyond the int range come from negative numbers in a settings file.
        return new CRaceStartTimer(settings.getStartDelay(), int(settings.getStartLightsMinDelay()),
            int(settings.getStartLightsMaxDelay()));
    return new CRaceStartNoCondition;
}

CRaceStart *createTrainingStart()
{
    return new CTrainingStartNoCondition;
}

CRaceStart *createQualifyingStart()
{
    return new CQualifyingStartNoCondition;
}
