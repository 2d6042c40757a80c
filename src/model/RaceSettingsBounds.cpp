/*
 * Checks race settings field by field, in a fixed order, against the ranges the header declares.
 * It reports the first key found outside its range, together with that range formatted as the
 * dialog shows it. CBoundsCheck keeps only the first violation, so later checks still run but
 * change nothing. noteStoredRaceSettings runs the same check and only logs the result.
 */
#include "RaceSettingsBounds.h"

#include "CRaceSettings.h"
#include "DetailLog.h"

#include <QLocale>
#include <QtDebug>

namespace RaceSettingsBounds {

namespace {

// Notes the first value outside its range.
class CBoundsCheck
{
public:
    void count(const char *key, qint64 value, const Count &range)
    {
        // Both bounds are inclusive: with StartLightsDelay, 500 and 5000 pass, while 499 is
        // reported.
        if (!found && (value < range.minimum || value > range.maximum))
            found = Violation { QLatin1String(key), QString::number(range.minimum),
                QString::number(range.maximum) };
    }
    // Not a number is outside too.
    void amount(const char *key, double value, const Amount &range)
    {
        // The test is written as a negation so that NaN, for which every comparison is false,
        // fails it.
        if (!found && !(value >= range.minimum && value <= range.maximum))
            found = Violation { QLatin1String(key), QLocale().toString(range.minimum),
                QLocale().toString(range.maximum) };
    }
    void duration(const char *key, const QTime &value, const Duration &range)
    {
        // An invalid QTime fails before any comparison is made. Valid times compare by time of
        // day, so a startDelay of 0:00:04 falls below StartDelay's 0:00:05.
        if (!found && !(value.isValid() && value >= range.minimum && value <= range.maximum))
            found = Violation { QLatin1String(key), range.minimum.toString(range.format),
                range.maximum.toString(range.format) };
    }

    std::optional<Violation> found;
};

} // namespace

std::optional<Violation> firstViolation(const CRaceSettings &settings)
{
    CBoundsCheck check;
    // The order of these calls decides which key is reported when several values are out of range.
    check.duration("startDelay", settings.getStartDelay(), StartDelay);
    check.count("startLightsMinDelay", settings.getStartLightsMinDelay(), StartLightsDelay);
    check.count("startLightsMaxDelay", settings.getStartLightsMaxDelay(), StartLightsDelay);
    check.duration("endTime", settings.getEndTime(), EndTime);
    check.count("numberOfLaps", settings.getNumberOfLaps(), NumberOfLaps);
    check.duration("winningTargetTime", settings.getWinningTargetTime(), WinningTargetTime);
    check.count("numOfWorstLapsToIgnore", settings.getNumOfWorstLapsToIgnore(), WorstLapsToIgnore);
    check.duration("trainingTime", settings.getTrainingTime(), PhaseTime);
    check.count("trainingNumberOfLaps", settings.getTrainingNumberOfLaps(), PhaseLaps);
    check.duration("qualifyingTime", settings.getQualifyingTime(), PhaseTime);
    check.count("qualifyingNumberOfLaps", settings.getQualifyingNumberOfLaps(), PhaseLaps);
    check.duration("earlyStartPitPenaltyTime", settings.getEarlyStartPitPenaltyTime(),
        EarlyStartPitPenaltyTime);
    // The fuel values are read from a copy of the fuel settings and are checked after every race
    // field.
    const CFuelSettings fuel = settings.getFuelSettings();
    check.duration("refuelInterval", fuel.getRefuelInterval(), RefuelInterval);
    check.amount("refuelAmount", fuel.getRefuelAmount(), FuelAmount);
    check.duration("minFuelUsageTime", fuel.getMinFuelUsageTime(), FuelLapTime);
    check.duration("maxFuelUsageTime", fuel.getMaxFuelUsageTime(), FuelLapTime);
    check.amount("minFuelUsageAmount", fuel.getMinFuelUsageAmount(), FuelAmount);
    check.amount("maxFuelUsageAmount", fuel.getMaxFuelUsageAmount(), FuelAmount);
    check.amount("tankSize", fuel.getTankSize(), FuelAmount);
    check.amount("reserveLevel", fuel.getReserveLevel(), FuelAmount);
    check.duration("emptyFuelPenaltyTime", fuel.getEmptyFuelPenaltyTime(), FuelLapTime);
    check.count("emptyFuelStutterFrequency", fuel.getEmptyFuelStutterFrequency(), StutterFrequency);
    return check.found;
}

void noteStoredRaceSettings(const CRaceSettings &settings, const char *reader)
{
    // Only the first violation is logged, under its store key rather than a label. It goes to
    // detailLog, so it lands in the debug log and not on the user's screen.
    if (const std::optional<Violation> violation = firstViolation(settings))
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1: a stored race was run with a value of %2 "
                              "outside %3 to %4; it is shown as stored")
                   .arg(QLatin1String(reader), violation->key, violation->minimum,
                       violation->maximum);
}

} // namespace RaceSettingsBounds
