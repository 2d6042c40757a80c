#pragma once

#include "CDriveThroughEvent.h"

#include <QBitArray>
#include <QList>

// A full set of logical sensor bits with the given ones set, as a raceway interface posts it.
inline QBitArray sensorBits(const QList<int> &indexes)
{
    QBitArray set(CDriveThroughEvent::NumberOfSensors);
    for (int index : indexes)
        set.setBit(index);
    return set;
}
