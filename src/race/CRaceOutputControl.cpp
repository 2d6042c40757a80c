/*
 * Maps start-light events and lane power, chaos and race-end requests onto raceway outputs, each
 * path gated by its own enable flag, and every write passes through setOutput, which drops it
 * while no interface is set. The only state kept between calls is litRedLights, the count that
 * lets NextLightOn pick the next red light.
 */
#include "CRaceOutputControl.h"

#include "CRaceEvent.h"
#include "CRacewayIo.h"

void CRaceOutputControl::onLightsEvent(int light)
{
    if (!lightsEnabled)
        return;
    switch (light) {
    case CRaceEvent::NextLightOn:
        if (litRedLights < CRacewayIo::NumberOfStartLights) {
            const int lastLight = CRacewayIo::NumberOfStartLights - 1;
            // With five lights, the second event (litRedLights 1) lights index 1, or 4 - 1 = 3
            // when reversed.
            setOutput(CRacewayIo::startLightOutput(
                          reverseRedLights ? lastLight - litRedLights : litRedLights),
                true);
            ++litRedLights;
        }
        break;
    case CRaceEvent::AllLightsOff:
        setRedLights(false);
        setOutput(GreenLightOutput, false);
        litRedLights = 0;
        break;
    case CRaceEvent::greenLights:
        setRedLights(false);
        setOutput(GreenLightOutput, true);
        litRedLights = 0;
        break;
    case CRaceEvent::redLights:
        setRedLights(true);
        // Adding keeps the count at or above the limit, so NextLightOn lights nothing more until
        // all off or green resets it.
        litRedLights += CRacewayIo::NumberOfStartLights;
        setOutput(GreenLightOutput, false);
        break;
    default:
        break;
    }
}

void CRaceOutputControl::setTrackPower(int lane, bool on)
{
    const int output = CRacewayIo::powerOutputOfTrack(lane);
    if (trackPowerEnabled && output != 0)
        setOutput(output, on);
}

void CRaceOutputControl::setChaosSignal(bool on)
{
    if (chaosSignalEnabled)
        setOutput(ChaosSignalOutput, on);
}

void CRaceOutputControl::setRaceEndSignal(bool on)
{
    if (raceEndSignalEnabled)
        setOutput(RaceEndSignalOutput, on);
}

void CRaceOutputControl::setOutput(int output, bool on)
{
    if (io)
        io->setOutput(output, on);
}

void CRaceOutputControl::setRedLights(bool on)
{
    for (int light = 0; light < CRacewayIo::NumberOfStartLights; ++light)
        setOutput(CRacewayIo::startLightOutput(light), on);
}
