#pragma once

#include <QMetaType>

// The user's answer to a finished phase, sent from the main window to the race engine.
class CRaceManagementCommand
{
public:
    enum Command
    {
        None = 0,
        Continue = 1,
        Repeat = 2,
        Abort = 3,
        // Accepted by the race engine without effect.
        Ignore = 4,
    };

    CRaceManagementCommand() = default;
    explicit CRaceManagementCommand(int command) : command(command) { }

    int getCommand() const { return command; }
    void setCommand(int value) { command = value; }

private:
    int command = None;
};

Q_DECLARE_METATYPE(CRaceManagementCommand)
