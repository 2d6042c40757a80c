/*
 * Builds race events and writes them to and reads them from a data stream one field at a time,
 * type first and names last.
 */
#include "CRaceEvent.h"

// The times here are default-constructed and so null, whereas the default constructor leaves every
// time at 00:00 from the in-class initialisers; the two constructors therefore differ in what an
// unset time reads as.
CRaceEvent::CRaceEvent(int eventType)
    : type(eventType)
    , lastLapTime()
    , sector1Time()
    , sector2Time()
    , sector3Time()
    , intermediateTime1()
    , intermediateTime2()
    , intermediateTime3()
    , bestLapTime()
    , averageLapTime()
{ }

QDataStream &operator<<(QDataStream &stream, const CRaceEvent &event)
{
    return stream << event.type << event.updateType << event.track << event.laps
                  << event.lastLapTime << event.sector1Time << event.sector2Time
                  << event.sector3Time << event.intermediateTime1 << event.intermediateTime2
                  << event.intermediateTime3 << event.bestLapTime << event.status
                  << event.averageLapTime << event.speed << event.carScale << event.fuelLevel
                  << event.position << event.raceRunning << event.driverName << event.carName;
}

// The read order must match operator<< field for field; a field added to one and not at the same
// position in the other shifts every later value, and both ends of a connection must agree.
QDataStream &operator>>(QDataStream &stream, CRaceEvent &event)
{
    return stream >> event.type >> event.updateType >> event.track >> event.laps
        >> event.lastLapTime >> event.sector1Time >> event.sector2Time >> event.sector3Time
        >> event.intermediateTime1 >> event.intermediateTime2 >> event.intermediateTime3
        >> event.bestLapTime >> event.status >> event.averageLapTime >> event.speed
        >> event.carScale >> event.fuelLevel >> event.position >> event.raceRunning
        >> event.driverName >> event.carName;
}
