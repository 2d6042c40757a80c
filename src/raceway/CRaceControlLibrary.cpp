#include "CRaceControlLibrary.h"

#include <QDebug>

// The library is made for Windows only; there is nothing to load on this system.
std::optional<CRaceControlLibrary> loadRaceControlLibrary()
{
    qWarning("RaceControl boxes are not supported on this system: raceways set up for them keep "
             "their settings but report no sensor.");
    return std::nullopt;
}
