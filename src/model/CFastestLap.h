#pragma once

#include <QDataStream>
#include <QtGlobal>

// One entry of the fastest-lap table: the best lap of one driver with one car on one lane
// of one raceway. Id -1 marks an entry that is not stored, and a lookup that found none.
class CFastestLap
{
public:
    CFastestLap() = default;

    qint32 getId() const { return id; }
    void setId(qint32 value) { id = value; }
    qint32 getRacewayId() const { return racewayId; }
    void setRacewayId(qint32 value) { racewayId = value; }
    // The database id of the lane row, not the lane number.
    qint32 getTrackId() const { return trackId; }
    void setTrackId(qint32 value) { trackId = value; }
    qint32 getDriverId() const { return driverId; }
    void setDriverId(qint32 value) { driverId = value; }
    qint32 getCarId() const { return carId; }
    void setCarId(qint32 value) { carId = value; }
    quint32 getTime() const { return time; }
    void setTime(quint32 value) { time = value; }

    friend QDataStream &operator<<(QDataStream &stream, const CFastestLap &lap);
    friend QDataStream &operator>>(QDataStream &stream, CFastestLap &lap);

private:
    qint32 id = -1;
    qint32 racewayId = -1;
    qint32 trackId = -1;
    qint32 driverId = -1;
    qint32 carId = -1;
    // Milliseconds.
    quint32 time = 0;
};
