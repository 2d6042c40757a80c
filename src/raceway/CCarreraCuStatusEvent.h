#pragma once

#include <QEvent>
#include <QtGlobal>

// The Control Unit's fuel levels and start-light state, posted to the race logic.
class CCarreraCuStatusEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 28);
    static constexpr int NumberOfControllers = 6;

    CCarreraCuStatusEvent();

    quint8 fuel[NumberOfControllers] = {}; // controllers 1 to 6, 0..15 each
    quint8 light = 0; // 0..15
};
