#pragma once

#include <QMetaType>

class CRace;

// The phase that has just ended, handed from the race engine to the main window so that the
// user decides how the meeting goes on. Travels by value through a signal.
class CRaceManagementProgress
{
public:
    CRaceManagementProgress() = default;

    // The race engine's current race, valid until the next race start replaces it.
    CRace *getRace() const { return race; }
    void setRace(CRace *value) { race = value; }
    // 1 training, 2 qualifying, 3 race.
    int getPhase() const { return phase; }
    void setPhase(int value) { phase = value; }

private:
    CRace *race = nullptr;
    int phase = 0;
};

Q_DECLARE_METATYPE(CRaceManagementProgress)
