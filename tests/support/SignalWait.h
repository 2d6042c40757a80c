#pragma once

#include <QSignalSpy>

// Waits in the event loop until the signal has been emitted `count` times in all,
// or the timeout passes; returns whether it was. Never sleeps blindly.
inline bool waitForSignals(QSignalSpy &spy, int count = 1, int timeoutMs = 5000)
{
    while (spy.count() < count) {
        if (!spy.wait(timeoutMs))
            return spy.count() >= count;
    }
    return true;
}
