#pragma once

#include "CDriveThroughEvent.h"
#include "CRacewayIoEvent.h"

#include <QBitArray>
#include <QList>
#include <QObject>

// Stands in for the race logic: keeps the sensor events a raceway interface posts to it and,
// installed as the interface's event filter, the raw events on their way into it.
class CEventTap : public QObject
{
public:
    struct RawInput
    {
        quint32 raw;
        quint32 time;
    };
    struct SensorSet
    {
        QBitArray sensors;
        quint32 timeStamp;
    };

    QList<RawInput> rawInputs;
    QList<SensorSet> sensorSets;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == CRacewayIoEvent::EventType) {
            const auto *raw = static_cast<CRacewayIoEvent *>(event);
            rawInputs.append({ raw->raw, raw->time });
        }
        return QObject::eventFilter(watched, event);
    }

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == CDriveThroughEvent::EventType) {
            const auto *sensors = static_cast<CDriveThroughEvent *>(event);
            sensorSets.append({ sensors->sensors, sensors->timeStamp });
        }
    }
};
