#pragma once

#include "TimeFormats.h"

#include <QString>
#include <QTime>

#include <optional>

class CRaceSettings;

// What the race settings dialog takes, stated once: its fields take their ranges from here,
// and race settings read from a file or the settings store are refused when a value lies
// outside. A lap limit of no laps or a time limit of no time ends a race as it starts, and
// an invalid time never ends it. Codes are not bounded here: the race engine and the dialog
// read an unknown code as one of their own.
namespace RaceSettingsBounds {

struct Count
{
    int minimum;
    int maximum;
};

struct Amount
{
    double minimum;
    double maximum;
};

// Durations, and the format in which the dialog shows them.
struct Duration
{
    QTime minimum;
    QTime maximum;
    QString format;
};

// Milliseconds after the last red light before green, for the shortest and the longest wait.
constexpr Count StartLightsDelay { 500, 5000 };
inline const Duration StartDelay { QTime(0, 0, 5), QTime(0, 10), TimeFormats::MinutesSeconds };
inline const Duration EndTime { QTime(0, 0, 1), QTime(23, 59, 59),
    TimeFormats::HoursMinutesSeconds };
constexpr Count NumberOfLaps { 1, 9999 };
inline const Duration WinningTargetTime { QTime(0, 0), QTime(0, 59, 59, 999),
    TimeFormats::LapTime };
constexpr Count WorstLapsToIgnore { 0, 999 };
// Training and qualifying.
inline const Duration PhaseTime { QTime(0, 0), QTime(0, 59), TimeFormats::MinutesSeconds };
constexpr Count PhaseLaps { 1, 9999 };
inline const Duration EarlyStartPitPenaltyTime { QTime(0, 0), QTime(0, 59),
    TimeFormats::MinutesSeconds };
inline const Duration RefuelInterval { QTime(0, 0), QTime(0, 0, 9, 999),
    TimeFormats::RefuelInterval };
// The refuel amount, the consumption per lap, the tank size and the reserve level.
constexpr Amount FuelAmount { 0.1, 999.99 };
// The lap times of least and of most consumption, and the empty tank's penalty per lap.
inline const Duration FuelLapTime { QTime(0, 0), QTime(0, 59, 59, 999), TimeFormats::LapTime };
constexpr Count StutterFrequency { 1, 10 };

// A value outside its range: its key in the settings store and in race settings files, and
// the range as the dialog shows it.
struct Violation
{
    QString key;
    QString minimum;
    QString maximum;
};

// The first value outside its range; nothing when every value lies within.
std::optional<Violation> firstViolation(const CRaceSettings &settings);

// A stored race read back is shown as it was run, so the settings it was run with are kept
// whatever they hold; a value outside its range is logged under the reader's name. Nothing
// runs a race from them: a tournament's heats are run from its own settings.
void noteStoredRaceSettings(const CRaceSettings &settings, const char *reader);

} // namespace RaceSettingsBounds
