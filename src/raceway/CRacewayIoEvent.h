#pragma once

#include <QEvent>
#include <QtGlobal>

// A raw input word as a polling thread or serial reader saw it, posted to its raceway
// interface, which decodes it in the GUI thread. The poster fills the fields.
class CRacewayIoEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 26);
    static constexpr int TextSize = 32;

    CRacewayIoEvent();

    quint32 raw = 0;
    quint32 time = 0; // milliseconds, wrapping at 2^32 like the lap ticks
    // Frame text of the serial readers, NUL-terminated; polling threads leave it empty.
    char text[TextSize] = {};
};
