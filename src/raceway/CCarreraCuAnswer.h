#pragma once

#include "CCarreraCuStatusEvent.h"

#include <QByteArray>
#include <QString>

#include <array>

// What one Control Unit answer says, read from its text: a controller passing a sensor with
// the unit's time stamp, or the fuel levels and the start-light state.
//
// A controller pass is '?', the controller '1' to '8', eight time nibbles, the sensor nibble;
// a status answer is '?', ':', the fuel of controllers 1 to 6, two unused nibbles, the
// start-light nibble. Checksum and '$' follow and are not read here.
struct CCarreraCuAnswer
{
    enum Kind
    {
        Ignored,
        ControllerPass,
        Status,
    };

    // Both kinds read up to character 10; a shorter text is ignored.
    static constexpr int ShortestAnswer = 11;
    static constexpr int TimeStampAt = 2;
    static constexpr int TimeStampLength = 8;

    static CCarreraCuAnswer decode(const QString &text);
    // Four bytes, most significant first, each sent low nibble first; 0 when the bytes end
    // before the eight nibbles do.
    static quint32 timeStamp(const QByteArray &bytes, int from);

    Kind kind = Ignored;
    // Controller pass: the logical sensor bit and the unit's time stamp.
    int sensor = 0;
    quint32 time = 0;
    // Status: controllers 1 to 6, 0..15 each, and the start-light nibble.
    std::array<quint8, CCarreraCuStatusEvent::NumberOfControllers> fuel {};
    quint8 light = 0;
};
