#pragma once

#include <QObject>
#include <QString>

// Powers this PC off through the system's login manager. The answer always comes later,
// from the event loop: powerOffFinished tells whether the system took the request.
class CSystemShutdown : public QObject
{
    Q_OBJECT

public:
    explicit CSystemShutdown(QObject *parent = nullptr);

    // Asks without user interaction: a system that wants a password refuses.
    virtual void powerOff();

signals:
    // error is empty when the system accepted the request.
    void powerOffFinished(bool accepted, const QString &error);
};
