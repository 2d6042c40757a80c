#pragma once

#include <QString>

// The fixed patterns in which the program writes and reads times. Durations are QTime values
// counted from 00:00:00.000, and each pattern drops the larger units it does not name. Stored
// files, the database and the result sheets depend on them, so they are spelled once.
namespace TimeFormats {

// Delays edited in minutes and seconds (start delay, phase times): a delay of an hour or
// more loses its hours.
inline const QString MinutesSeconds = QStringLiteral("mm:ss");
// End times, and the clock time and duration on the result sheet.
inline const QString HoursMinutesSeconds = QStringLiteral("hh:mm:ss");
// A race's running time.
inline const QString RaceDuration = QStringLiteral("hh:mm:ss.zzz");
// Lap-accurate times.
inline const QString LapTime = QStringLiteral("mm:ss:zzz");
// The refuel interval.
inline const QString RefuelInterval = QStringLiteral("s:zzz");
// A race's local start date and time, as Qt's ISO date format writes it without milliseconds.
inline const QString StartDateTime = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

} // namespace TimeFormats
