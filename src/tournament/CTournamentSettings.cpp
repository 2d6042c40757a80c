/*
 * Turns tournament settings into a JSON object with one key per field and reads such an object
 * back. The mode goes out as its plain number, so even an unknown code survives the round trip.
 * The transition time is written and read as text in the TimeFormats::MinutesSeconds format. A key
 * that is missing or of the wrong type reads as a zero value rather than a field default, as the
 * header says. An unparsable time gives an invalid QTime.
 */
#include "CTournamentSettings.h"

#include "TimeFormats.h"

QJsonObject CTournamentSettings::toJson() const
{
    return {
        { QStringLiteral("tournamentMode"), tournamentMode },
        { QStringLiteral("slotShiftSequence"), slotShiftSequence },
        { QStringLiteral("fixedCarPerSlot"), fixedCarPerSlot },
        { QStringLiteral("useAutomaticHeatTransition"), useAutomaticHeatTransition },
        { QStringLiteral("automaticHeatTransitionTime"),
            automaticHeatTransitionTime.toString(TimeFormats::MinutesSeconds) },
        { QStringLiteral("pointDistribution"), pointDistribution },
        { QStringLiteral("extraPointsLowestAverage"), extraPointsLowestAverage },
        { QStringLiteral("extraPointsFastestLapTime"), extraPointsFastestLapTime },
        { QStringLiteral("extraPointsMostConsistentLapTimes"), extraPointsMostConsistentLapTimes },
    };
}

CTournamentSettings CTournamentSettings::fromJson(const QJsonObject &object)
{
    // Looks each key up by its Latin-1 name, shared by every field read below.
    const auto value = [&object](const char *key) { return object.value(QLatin1String(key)); };
    CTournamentSettings settings;
    settings.tournamentMode = value("tournamentMode").toInt(0);
    settings.slotShiftSequence = value("slotShiftSequence").toString();
    settings.fixedCarPerSlot = value("fixedCarPerSlot").toBool(false);
    settings.useAutomaticHeatTransition = value("useAutomaticHeatTransition").toBool(false);
    settings.automaticHeatTransitionTime = QTime::fromString(
        value("automaticHeatTransitionTime").toString(), TimeFormats::MinutesSeconds);
    settings.pointDistribution = value("pointDistribution").toString();
    settings.extraPointsLowestAverage = value("extraPointsLowestAverage").toInt(0);
    settings.extraPointsFastestLapTime = value("extraPointsFastestLapTime").toInt(0);
    settings.extraPointsMostConsistentLapTimes
        = value("extraPointsMostConsistentLapTimes").toInt(0);
    return settings;
}
