#include "CIoWarriorKit.h"

#include <QDebug>

// The vendor's kit is made for Windows only; there is no board to reach on this system.
CIoWarriorKit openIoWarriorKit()
{
    qWarning("openIoWarriorKit: IO-Warrior boards are not supported on this system; no board "
             "is opened and their raceways report no sensor");
    return {};
}
