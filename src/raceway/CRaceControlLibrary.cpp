#include "CRaceControlLibrary.h"

#include <QCoreApplication>
#include <QDebug>

// The library is made for Windows only; there is nothing to load on this system.
std::optional<CRaceControlLibrary> loadRaceControlLibrary()
{
    qWarning().noquote() << QCoreApplication::translate("CRaceControlLibrary",
        "RaceControl-Boxen werden auf diesem System nicht unterstützt: Für sie eingerichtete "
        "Rennbahnen behalten ihre Einstellungen, melden aber keinen Sensor.");
    return std::nullopt;
}
