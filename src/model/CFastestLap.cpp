/*
 * Writes and reads a fastest-lap entry on a binary data stream: six fields in one fixed order,
 * mirrored by both operators.
 */
#include "CFastestLap.h"

QDataStream &operator<<(QDataStream &stream, const CFastestLap &lap)
{
    return stream << lap.id << lap.racewayId << lap.trackId << lap.driverId << lap.carId
                  << lap.time;
}

QDataStream &operator>>(QDataStream &stream, CFastestLap &lap)
{
    return stream >> lap.id >> lap.racewayId >> lap.trackId >> lap.driverId >> lap.carId
        >> lap.time;
}
