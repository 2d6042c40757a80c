#pragma once

#include <QString>
#include <QtGlobal>

// Durations written in the patterns of TimeFormats and of the result sheets
// (CProgramSettings::csvTimeFormatString). Unlike a QTime counted from midnight, the largest
// unit a pattern names carries everything above it: "mm:ss:zzz" writes 1 h 2 min 3.456 s as
// 62:03:456, "s,zzz" writes 1 min 23.456 s as 83,456, and nothing wraps at 24 hours. Below that
// unit's next larger one the text is QTime's, byte for byte.
namespace DurationText {

// The sheet pattern that writes all milliseconds as one number.
inline const QString MillisecondsOnly = QStringLiteral("millisecOnly");

// The pattern may use hh, h, mm, m, ss, s and zzz; every other character is written as it
// stands. A negative duration is written as 0.
QString format(qint64 milliseconds, const QString &pattern);

} // namespace DurationText
