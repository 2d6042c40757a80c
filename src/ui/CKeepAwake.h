#pragma once

#include <QString>

#include <memory>

// Keeps the screen on while a race runs, so that nobody has to touch the mouse to see the
// lanes. Asking twice for the same state changes nothing.
class CKeepAwake
{
public:
    virtual ~CKeepAwake() = default;

    // True: the display stays on; false: it may sleep again as the system decides.
    virtual void setDisplayRequired(bool required) = 0;

    // The session's screen saver, inhibited over D-Bus; without a session bus it logs once
    // and does nothing.
    static std::unique_ptr<CKeepAwake> create();
};
