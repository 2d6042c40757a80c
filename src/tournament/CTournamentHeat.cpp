/*
 * Keeps one heat: for each of MaxLanes lanes a participant index (EmptyLane when unused), the
 * driver and car placed there, and optionally the race run for it. createRace adds one member per
 * occupied lane in ascending lane order, and CTournament relies on that order to match race
 * members back to lanes. Lane accessors ignore or default any index outside the lanes, and the
 * JSON reader fills lanes from the front of each array.
 */
#include "CTournamentHeat.h"

#include <QJsonArray>

#include <algorithm>

namespace {

const QString participantsKey = QStringLiteral("heatParticipants");
const QString driversKey = QStringLiteral("heatParticipantsDriver");
const QString carsKey = QStringLiteral("heatParticipantsCar");
const QString raceKey = QStringLiteral("Race");

template<typename Lanes, typename Writer> QJsonArray arrayOf(const Lanes &values, Writer write)
{
    QJsonArray array;
    for (const auto &value : values)
        array.append(write(value));
    return array;
}

// Element k of the array goes to lane k, for the first eight elements at most.
template<typename Reader> void readLanes(const QJsonArray &array, Reader read)
{
    const int lanes = std::min(int(array.size()), int(CTournamentHeat::MaxLanes));
    for (int lane = 0; lane < lanes; ++lane)
        read(array.at(lane), lane);
}

} // namespace

CTournamentHeat::CTournamentHeat()
{
    // A new heat has every lane empty; drivers and cars keep their default values.
    participants.fill(EmptyLane);
}

CTournamentHeat::CTournamentHeat(const CTournamentHeat &other)
    : race(other.race ? std::make_unique<CRace>(*other.race) : nullptr)
    , participants(other.participants)
    , drivers(other.drivers)
    , cars(other.cars)
{ }

CTournamentHeat::~CTournamentHeat() = default;

int CTournamentHeat::getParticipantCount() const
{
    return int(std::count_if(participants.cbegin(), participants.cend(),
        [](int participant) { return participant != EmptyLane; }));
}

int CTournamentHeat::getParticipant(int lane) const
{
    // Out-of-range lanes read as empty, so callers can loop over lanes without checking the
    // raceway.
    return isLane(lane) ? participants.at(lane) : EmptyLane;
}

CDriver CTournamentHeat::getDriver(int lane) const
{
    return isLane(lane) ? drivers.at(lane) : CDriver();
}

CCar CTournamentHeat::getCar(int lane) const
{
    return isLane(lane) ? cars.at(lane) : CCar();
}

void CTournamentHeat::setParticipant(int participant, int lane)
{
    // A lane outside the heat is ignored without notice.
    if (isLane(lane))
        participants[lane] = participant;
}

void CTournamentHeat::setDriver(const CDriver &driver, int lane)
{
    if (isLane(lane))
        drivers[lane] = driver;
}

void CTournamentHeat::setCar(const CCar &car, int lane)
{
    if (isLane(lane))
        cars[lane] = car;
}

QVector<int> CTournamentHeat::getOccupiedLanes() const
{
    QVector<int> lanes;
    // Lanes are collected in ascending order; createRace and replaceDriversAndCars both number
    // members by it.
    for (int lane = 0; lane < MaxLanes; ++lane) {
        if (participants.at(lane) != EmptyLane)
            lanes << lane;
    }
    return lanes;
}

void CTournamentHeat::createRace(const CRaceSettings &settings)
{
    // Replaces any earlier race along with its results.
    race = std::make_unique<CRace>(settings);
    for (int lane : getOccupiedLanes()) {
        CRaceMember member(cars.at(lane), drivers.at(lane));
        // The planned lane records which lane the member was placed on, apart from its position in
        // the race.
        member.setPlannedLane(lane);
        race->addRaceMember(member);
    }
}

QJsonObject CTournamentHeat::toJson() const
{
    QJsonObject object;
    object.insert(participantsKey, arrayOf(participants, [](int value) { return value; }));
    object.insert(
        driversKey, arrayOf(drivers, [](const CDriver &driver) { return driver.toJson(); }));
    object.insert(carsKey, arrayOf(cars, [](const CCar &car) { return car.toJson(); }));
    // A heat without a race writes no race key, and fromJson then leaves the race null.
    if (race)
        object.insert(raceKey, race->toJson());
    return object;
}

std::unique_ptr<CTournamentHeat> CTournamentHeat::fromJson(const QJsonObject &object)
{
    auto heat = std::make_unique<CTournamentHeat>();
    // Missing arrays read as empty and leave lanes as constructed; an element that is not a number
    // reads as participant 0.
    readLanes(object.value(participantsKey).toArray(),
        [&heat](const QJsonValue &value, int lane) { heat->participants[lane] = value.toInt(0); });
    readLanes(object.value(driversKey).toArray(), [&heat](const QJsonValue &value, int lane) {
        heat->drivers[lane] = CDriver::fromJson(value.toObject());
    });
    readLanes(object.value(carsKey).toArray(), [&heat](const QJsonValue &value, int lane) {
        heat->cars[lane] = CCar::fromJson(value.toObject());
    });
    const QJsonValue race = object.value(raceKey);
    // A race key holding anything but an object is passed over.
    if (race.isObject())
        heat->race = std::make_unique<CRace>(CRace::fromJson(race.toObject()));
    return heat;
}
