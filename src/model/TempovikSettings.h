#pragma once

#include <QSettings>
#include <QString>

// Every part of the program that touches the settings store goes through these names,
// so the organisation chosen at build time is the same everywhere.
namespace TempovikSettings {

inline QString organisationName()
{
    return QStringLiteral(TEMPOVIK_ORGANISATION);
}

inline QString applicationName()
{
    return QStringLiteral("Tempovik");
}

} // namespace TempovikSettings
