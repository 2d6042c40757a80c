/*
 * Records one lap's ticks and derives the lap and sector durations by unsigned subtraction as the
 * sensor marks arrive: startLap, then optional sector 2 and sector 3 marks, then setEndTick. A
 * table of key names and member pointers drives both the JSON and the data-stream conversion, so
 * all four conversions share one field order.
 */
#include "CLap.h"

#include <QJsonValue>

// The order of the JSON keys and of the data stream.
const CLap::Field CLap::fields[8] = {
    { "dwStartTick", &CLap::dwStartTick },
    { "dwStartTickSector2", &CLap::dwStartTickSector2 },
    { "dwStartTickSector3", &CLap::dwStartTickSector3 },
    { "dwEndTick", &CLap::dwEndTick },
    { "dwDuration", &CLap::dwDuration },
    { "dwDurationSector1", &CLap::dwDurationSector1 },
    { "dwDurationSector2", &CLap::dwDurationSector2 },
    { "dwDurationSector3", &CLap::dwDurationSector3 },
};

CLap CLap::ofDurations(quint32 duration, quint32 sector1, quint32 sector2, quint32 sector3)
{
    CLap lap;
    lap.dwDuration = duration;
    lap.dwDurationSector1 = sector1;
    lap.dwDurationSector2 = sector2;
    lap.dwDurationSector3 = sector3;
    return lap;
}

// Assigning a default-constructed lap sets all eight fields back to 0.
void CLap::clear()
{
    *this = CLap();
}

// All sector data is zeroed so that a skipped sector mark reads as not set when the lap is closed.
void CLap::startLap(quint32 tick)
{
    dwStartTick = tick;
    dwStartTickSector2 = 0;
    dwStartTickSector3 = 0;
    dwDurationSector1 = 0;
    dwDurationSector2 = 0;
    dwDurationSector3 = 0;
}

void CLap::setStartTickSector2(quint32 tick)
{
    dwStartTickSector2 = tick;
    calcDurationSector1(tick);
}

void CLap::setStartTickSector3(quint32 tick)
{
    dwStartTickSector3 = tick;
    calcDurationSector2(tick);
}

// With only a sector-2 mark, the end tick closes sector 2 and sector 3 stays 0.
void CLap::setEndTick(quint32 tick)
{
    dwEndTick = tick;
    calcDuration();
    // A lap without sector marks is a single sector.
    if (dwStartTickSector2 == 0)
        dwDurationSector1 = dwDuration;
    else if (dwStartTickSector3 == 0)
        calcDurationSector2(tick);
    else
        calcDurationSector3(tick);
}

quint32 CLap::calcDuration()
{
    // Unsigned wrap gives the true length: a start of 4294967000 and an end of 500 yield 796 ms.
    dwDuration = dwEndTick - dwStartTick;
    return dwDuration;
}

quint32 CLap::calcDurationSector1(quint32 tick)
{
    dwDurationSector1 = tick - dwStartTick;
    return dwDurationSector1;
}

quint32 CLap::calcDurationSector2(quint32 tick)
{
    dwDurationSector2 = tick - dwStartTickSector2;
    return dwDurationSector2;
}

quint32 CLap::calcDurationSector3(quint32 tick)
{
    dwDurationSector3 = tick - dwStartTickSector3;
    return dwDurationSector3;
}

// JSON numbers carry the 32 bits as a signed integer; reading stores the bits back.
QJsonObject CLap::toJson() const
{
    QJsonObject object;
    for (const Field &field : fields)
        object.insert(QLatin1String(field.key), static_cast<qint32>(this->*field.member));
    return object;
}

CLap CLap::fromJson(const QJsonObject &object)
{
    CLap lap;
    for (const Field &field : fields)
        lap.*field.member = static_cast<quint32>(object.value(QLatin1String(field.key)).toInt());
    return lap;
}

QDataStream &operator<<(QDataStream &stream, const CLap &lap)
{
    // Eight signed 32-bit values in table order. operator>> reads them the same way, so reordering
    // the table changes the stream and JSON layout together.
    for (const CLap::Field &field : CLap::fields)
        stream << static_cast<qint32>(lap.*field.member);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, CLap &lap)
{
    for (const CLap::Field &field : CLap::fields) {
        qint32 value = 0;
        stream >> value;
        lap.*field.member = static_cast<quint32>(value);
    }
    return stream;
}
