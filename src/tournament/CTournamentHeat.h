#pragma once

#include "CCar.h"
#include "CDriver.h"
#include "CRace.h"
#include "CRaceSettings.h"

#include <QJsonObject>
#include <QVector>

#include <array>
#include <memory>

// One heat of a tournament: the participant, driver and car on each of the eight possible
// lanes, and the race run for it, which the heat owns.
class CTournamentHeat
{
public:
    static constexpr int MaxLanes = CRaceSettings::NumberOfSlots;
    static constexpr int EmptyLane = -1;

    CTournamentHeat();
    CTournamentHeat(const CTournamentHeat &other);
    CTournamentHeat &operator=(const CTournamentHeat &) = delete;
    ~CTournamentHeat();

    static bool isLane(int lane) { return lane >= 0 && lane < MaxLanes; }

    // The lanes that hold a participant.
    int getParticipantCount() const;
    // EmptyLane for an empty lane or one outside 0..7.
    int getParticipant(int lane) const;
    CDriver getDriver(int lane) const;
    CCar getCar(int lane) const;
    // Value first, lane second; a lane outside 0..7 is ignored.
    void setParticipant(int participant, int lane);
    void setDriver(const CDriver &driver, int lane);
    void setCar(const CCar &car, int lane);

    // Owned by the heat; null until the heat is prepared or read with a race.
    CRace *getRace() const { return race.get(); }
    void setRace(std::unique_ptr<CRace> newRace) { race = std::move(newRace); }
    // A race prepared for the heat counts, and is kept, only once it has been started.
    bool hasRunRace() const { return race && !race->getRaceStartTimeAndDate().isNull(); }
    // A fresh race from the settings with one member per occupied lane, in lane order; each
    // member carries the lane it is planned for.
    void createRace(const CRaceSettings &settings);
    // The occupied lanes in lane order: member j of the heat's race drives the j-th of them.
    QVector<int> getOccupiedLanes() const;

    QJsonObject toJson() const;
    // At most eight entries of each list are read; missing ones leave their lanes as a new
    // heat has them. A "Race" that is not an object gives no race.
    static std::unique_ptr<CTournamentHeat> fromJson(const QJsonObject &object);

private:
    std::unique_ptr<CRace> race;
    // Fixed per lane, so no lane index can ever reach past the end.
    std::array<int, MaxLanes> participants;
    std::array<CDriver, MaxLanes> drivers;
    std::array<CCar, MaxLanes> cars;
};
