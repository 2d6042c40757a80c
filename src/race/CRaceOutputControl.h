#pragma once

class CRacewayIo;

// Turns start-light states and power requests into the raceway interface's logical outputs,
// each only where the raceway has that feature. A raceway without the feature, or no
// interface yet, makes the request a silent no-op.
class CRaceOutputControl
{
public:
    // Logical outputs beyond the lanes' power and the five red lights.
    static constexpr int GreenLightOutput = 14;
    static constexpr int ChaosSignalOutput = 15;
    static constexpr int RaceEndSignalOutput = 16;

    // Not owned.
    void setIo(CRacewayIo *raceway) { io = raceway; }
    void setLightsEnabled(bool enabled) { lightsEnabled = enabled; }
    void setTrackPowerEnabled(bool enabled) { trackPowerEnabled = enabled; }
    void setChaosSignalEnabled(bool enabled) { chaosSignalEnabled = enabled; }
    void setRaceEndSignalEnabled(bool enabled) { raceEndSignalEnabled = enabled; }
    // The red lights come on from the fifth to the first.
    void setReverseRedLights(bool reverse) { reverseRedLights = reverse; }

    // A start-light state of CRaceEvent: all off, next red, green or all red; any other state
    // switches nothing. Red lights count up to five until all off or green resets them.
    void onLightsEvent(int light);
    void setTrackPower(int lane, bool on);
    void setChaosSignal(bool on);
    void setRaceEndSignal(bool on);

private:
    void setOutput(int output, bool on);
    void setRedLights(bool on);

    CRacewayIo *io = nullptr;
    int litRedLights = 0;
    bool lightsEnabled = false;
    bool trackPowerEnabled = false;
    bool chaosSignalEnabled = false;
    bool raceEndSignalEnabled = false;
    bool reverseRedLights = false;
};
