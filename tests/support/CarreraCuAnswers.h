#pragma once

#include "CCarreraCuFrame.h"

#include <QByteArray>
#include <QList>

// Answers as a Control Unit sends them, for emulated units: the body, its checksum and '$'.
namespace CarreraCuAnswers {
inline QByteArray withChecksum(const QByteArray &body)
{
    return body + CCarreraCuFrame::checksumCharacter(body, body.size())
        + CCarreraCuFrame::EndCharacter;
}

inline char valueCharacter(int nibble)
{
    return static_cast<char>('0' + (nibble & 0x0F));
}

// '?', the controller, the time (four bytes, most significant first, each low nibble
// first), the sensor nibble.
inline QByteArray controllerPass(int controller, quint32 time, int sensor)
{
    QByteArray body("?");
    body += valueCharacter(controller);
    for (int shift = 24; shift >= 0; shift -= 8) {
        body += valueCharacter(int(time >> shift));
        body += valueCharacter(int(time >> (shift + 4)));
    }
    body += valueCharacter(sensor);
    return withChecksum(body);
}

// '?', ':', the fuel of controllers 1 to 6, two unused nibbles, the start-light nibble.
inline QByteArray status(const QList<int> &fuel, int light)
{
    QByteArray body("?:");
    for (int level : fuel)
        body += valueCharacter(level);
    body += "00";
    body += valueCharacter(light);
    return withChecksum(body);
}
} // namespace CarreraCuAnswers
