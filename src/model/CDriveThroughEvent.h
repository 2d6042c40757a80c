#pragma once

#include <QBitArray>
#include <QEvent>

// Posted by every raceway interface and the port simulator to the race logic whenever
// a sensor input changes. The poster fills the two fields after construction; once
// posted, the event queue owns it.
//
// Logical sensor bits, lane i from 0 to 7: 1+i lap, 9 chaos key, 10+i refuel begin,
// 18+i refuel end, 26+i sector 2, 34+i sector 3, 42+i finish.
class CDriveThroughEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 25);
    static constexpr int NumberOfSensors = 50;

    CDriveThroughEvent();

    QBitArray sensors;
    // Milliseconds on the posting interface's clock, wrapping at 2^32 like the lap ticks.
    quint32 timeStamp = 0;
};
