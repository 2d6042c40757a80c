#pragma once

#include <QString>
#include <QTextStream>
#include <QTime>

// Token reading and writing shared by the one-line text forms (fuel settings, race
// settings). Every token is one blank-delimited word, so a token that does not convert
// costs only its own field and the reader stays in step with the writer.
namespace TextToken {

// Stands for a time that holds no valid time: an empty token would vanish between two
// blanks and shift every later token of the line.
inline constexpr char InvalidTime[] = "-";

// Writes the time in the given format, or InvalidTime for an invalid time.
void writeTime(QTextStream &stream, const QTime &time, const QString &format);
// Reads one word and parses it with the format; InvalidTime, a word that does not parse
// and a missing word give an invalid time.
QTime readTime(QTextStream &stream, const QString &format);

// Read one word as a decimal number; a word that is not one, or a missing word, gives 0.
int readInt(QTextStream &stream);
double readDouble(QTextStream &stream);

} // namespace TextToken
