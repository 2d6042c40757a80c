#pragma once

#include "CRacewayIo.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <functional>

// Configuration streams of raceway interfaces in which every value differs, so that a field
// read from the wrong place shows.
namespace ConfigFixtures {
using FamilyFields = std::function<void(QDataStream &)>;

inline void fillDistinctly(CRacewayIo &io)
{
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        io.setInputPattern(i, 0x1000u + static_cast<quint32>(i));
    for (int i = 0; i < CRacewayIo::NumberOfOutputs; ++i)
        io.setOutputPin(i, 0x80000000u | static_cast<quint32>(i), i % 3 == 0);
}

// The old layout without markers: pattern 0 is 0x7F, every other pattern i 0x2000 + i, mask i
// 0x4000 + i, the even outputs inverted. The family's own fields go right after the type
// (the serial families) or after the output pins (the parallel port).
inline QByteArray oldLayout(
    qint32 type, const FamilyFields &afterType,
    const FamilyFields &afterPins = [](QDataStream &) {})
{
    QByteArray config;
    QDataStream stream(&config, QIODevice::WriteOnly);
    stream << type;
    afterType(stream);
    stream << qint32(0x7F) << qint32(0x2009);
    for (int i = 1; i <= 8; ++i)
        stream << qint32(0x2000 + i);
    for (int i = 1; i <= 16; ++i)
        stream << qint32(0x4000 + i);
    for (int i = 1; i <= 16; ++i)
        stream << (i % 2 == 0);
    afterPins(stream);
    for (int i = 10; i < 50; ++i)
        stream << qint32(0x2000 + i);
    return config;
}

// What a stream in that layout holds.
inline bool holdsTheOldLayoutValues(const CRacewayIo &io)
{
    if (io.getInputPattern(0) != 0x7Fu)
        return false;
    for (int i = 1; i < CRacewayIo::NumberOfSensors; ++i) {
        if (io.getInputPattern(i) != 0x2000u + static_cast<quint32>(i))
            return false;
    }
    for (int i = 1; i < CRacewayIo::NumberOfOutputs; ++i) {
        if (io.getOutputMask(i) != 0x4000u + static_cast<quint32>(i)
            || io.isOutputInverted(i) != (i % 2 == 0))
            return false;
    }
    return true;
}
} // namespace ConfigFixtures
