/*
 * Records what a raceway interface sends toward the race logic so tests can inspect it afterwards.
 * As the interface's event filter, it copies raw device events and Control Unit answer texts
 * before the interface handles them. As the interface's receiver, its customEvent keeps the sensor
 * sets and status reports the interface posts. Posted events land only once the event loop or
 * sendPostedEvents delivers them, so tests poll or flush before reading the lists.
 */
#pragma once

#include "CCarreraCuEvent.h"
#include "CCarreraCuStatusEvent.h"
#include "CDriveThroughEvent.h"
#include "CRacewayIoEvent.h"

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

// Stands in for the race logic: keeps the sensor and status events a raceway interface posts
// to it and, installed as the interface's event filter, the raw events on their way into it.
class CEventTap : public QObject
{
public:
    struct RawInput
    {
        quint32 raw;
        quint32 time;
        QByteArray text;
    };
    struct SensorSet
    {
        QBitArray sensors;
        quint32 timeStamp;
    };
    struct Status
    {
        QList<int> fuel;
        int light;
    };

    QList<RawInput> rawInputs;
    QStringList answers;
    QList<SensorSet> sensorSets;
    QList<Status> statuses;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == CRacewayIoEvent::EventType) {
            const auto *raw = static_cast<CRacewayIoEvent *>(event);
            rawInputs.append({ raw->raw, raw->time, QByteArray(raw->text) });
        } else if (event->type() == CCarreraCuEvent::EventType) {
            answers.append(static_cast<CCarreraCuEvent *>(event)->text);
        }
        // Returning the base result, rather than true, lets every event go on to the interface, so
        // the tap only watches.
        return QObject::eventFilter(watched, event);
    }

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == CDriveThroughEvent::EventType) {
            const auto *sensors = static_cast<CDriveThroughEvent *>(event);
            sensorSets.append({ sensors->sensors, sensors->timeStamp });
        } else if (event->type() == CCarreraCuStatusEvent::EventType) {
            const auto *status = static_cast<CCarreraCuStatusEvent *>(event);
            Status kept { {}, status->light };
            // The levels arrive as quint8 and are widened one by one, so tests can compare them
            // with a QList<int>.
            for (quint8 level : status->fuel)
                kept.fuel.append(level);
            statuses.append(kept);
        }
    }
};
