#pragma once

#include <QEvent>
#include <QString>

// One changed answer of the Control Unit, posted by its polling thread to its interface.
class CCarreraCuEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = static_cast<QEvent::Type>(QEvent::User + 27);

    CCarreraCuEvent();

    QString text;
};
