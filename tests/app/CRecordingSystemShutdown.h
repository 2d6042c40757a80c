#pragma once

#include "CSystemShutdown.h"

// Stands for the system's power-off: counts the requests and answers only when the test
// says so, so no test ever powers the machine off.
class CRecordingSystemShutdown : public CSystemShutdown
{
    Q_OBJECT

public:
    using CSystemShutdown::CSystemShutdown;

    void powerOff() override { ++powerOffCalls; }
    void answer(bool accepted, const QString &error = QString())
    {
        emit powerOffFinished(accepted, error);
    }

    int powerOffCalls = 0;
};
