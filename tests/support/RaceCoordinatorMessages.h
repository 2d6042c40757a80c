#pragma once

#include <QByteArray>
#include <QtGlobal>

// The messages a RaceCoordinator board sends, byte for byte, for tests that play the board.
namespace RaceCoordinatorMessages {
// "T", the microseconds most significant byte first, the reset flag, ";".
inline QByteArray time(quint32 microseconds, quint8 reset = 0)
{
    QByteArray message("T");
    for (int shift = 24; shift >= 0; shift -= 8)
        message.append(static_cast<char>((microseconds >> shift) & 0xFF));
    return message.append(static_cast<char>(reset)).append(';');
}

// "I", the pin's kind and number, the state, ";".
inline QByteArray input(char kind, quint8 pin, quint8 state = 0)
{
    return QByteArray("I").append(kind).append(static_cast<char>(pin)).append(
        static_cast<char>(state)).append(';');
}

// "V", four version bytes, ";".
inline QByteArray version(const QByteArray &fourBytes = "1.00")
{
    return "V" + fourBytes.left(4) + ";";
}
} // namespace RaceCoordinatorMessages
