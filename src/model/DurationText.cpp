/*
 * Walks the pattern from left to right. Each zzz run, and each run of one or two unit letters, is
 * replaced with the duration's value in that unit, and every other character is copied as it
 * stands.
 */
#include "DurationText.h"

#include <algorithm>

namespace {

constexpr qint64 MillisecondsPerSecond = 1000;
constexpr qint64 MillisecondsPerMinute = 60 * MillisecondsPerSecond;
constexpr qint64 MillisecondsPerHour = 60 * MillisecondsPerMinute;

// The larger units, first, that a pattern may name.
const QString UnitLetters = QStringLiteral("hms");

// Returns the first of h, m and s found anywhere in the pattern; only that unit escapes the modulo
// 60 below.
QChar largestUnit(const QString &pattern)
{
    for (const QChar unit : UnitLetters) {
        if (pattern.contains(unit))
            return unit;
    }
    return QChar();
}

qint64 millisecondsOf(QChar unit)
{
    if (unit == QLatin1Char('h'))
        return MillisecondsPerHour;
    if (unit == QLatin1Char('m'))
        return MillisecondsPerMinute;
    return MillisecondsPerSecond;
}

} // namespace

QString DurationText::format(qint64 milliseconds, const QString &pattern)
{
    const qint64 duration = std::max<qint64>(milliseconds, 0);
    if (pattern == MillisecondsOnly)
        return QString::number(duration);

    const QChar largest = largestUnit(pattern);
    QString text;
    for (int at = 0; at < pattern.size();) {
        const QChar letter = pattern.at(at);
        int run = 1;
        // zzz is matched before the unit letters, so a lone z or zz is copied as text.
        if (pattern.midRef(at, 3) == QLatin1String("zzz")) {
            run = 3;
            text += QString::number(duration % MillisecondsPerSecond).rightJustified(run, '0');
        } else if (UnitLetters.contains(letter)) {
            // A doubled letter pads to two digits, and a third repeat starts a new run. For
            // 3723000 ms with mm:ss, m is the largest unit: m gives 3723000 / 60000 = 62, and s
            // gives 3723 % 60 = 3, padded to 03.
            run = at + 1 < pattern.size() && pattern.at(at + 1) == letter ? 2 : 1;
            qint64 value = duration / millisecondsOf(letter);
            if (letter != largest)
                value %= 60;
            text += QString::number(value).rightJustified(run, '0');
        } else {
            text += letter;
        }
        at += run;
    }
    return text;
}
