/*
 * Turns lane display texts into words for speech. A lap count becomes the lap word and its number,
 * and a time, optionally marked as best lap or sector, becomes minutes and seconds with the
 * locale's decimal point. The words come from a German or an English table.
 */
#include "SpokenForm.h"

#include <QRegularExpression>

namespace {

struct Words
{
    QString lap;
    QString bestLap;
    QString sector;
    QString minute;
    QString minutes;
    QString seconds;
};

// The words follow the voice's language, which need not be the language of the interface.
const Words &wordsFor(const QLocale &locale)
{
    static const Words german { QStringLiteral("Runde"), QStringLiteral("Bestzeit"),
        QStringLiteral("Sektor"), QStringLiteral("Minute"), QStringLiteral("Minuten"),
        QStringLiteral("Sekunden") };
    static const Words english { QStringLiteral("Lap"), QStringLiteral("Best lap"),
        QStringLiteral("Sector"), QStringLiteral("minute"), QStringLiteral("minutes"),
        QStringLiteral("seconds") };
    return locale.language() == QLocale::German ? german : english;
}

QString spokenTime(int minutes, int seconds, const QString &milliseconds, const QLocale &locale)
{
    const Words &words = wordsFor(locale);
    QString spoken;
    // Minutes are left out when zero and take the singular for exactly one.
    if (minutes > 0)
        spoken = QStringLiteral("%1 %2 ").arg(minutes).arg(minutes == 1 ? words.minute : words.minutes);
    return spoken
        + QStringLiteral("%1%2%3 %4")
              .arg(seconds)
              .arg(locale.decimalPoint())
              .arg(milliseconds)
              .arg(words.seconds);
}

} // namespace

QString spokenForm(const QString &text, const QLocale &locale)
{
    // "012" matches, and toInt drops the leading zero, giving "Lap 12".
    static const QRegularExpression lapCount(QStringLiteral("^\\s*(-?\\d{1,6})$"));
    static const QRegularExpression time(
        QStringLiteral("^(B|S([1-3]))?(\\d{2}):(\\d{2}):(\\d{3})$"));
    const Words &words = wordsFor(locale);

    const QRegularExpressionMatch lap = lapCount.match(text);
    if (lap.hasMatch())
        return QStringLiteral("%1 %2").arg(words.lap).arg(lap.captured(1).toInt());

    const QRegularExpressionMatch timed = time.match(text);
    if (!timed.hasMatch())
        return text;
    const QString spoken = spokenTime(
        timed.captured(3).toInt(), timed.captured(4).toInt(), timed.captured(5), locale);
    if (timed.captured(1) == QLatin1String("B"))
        return words.bestLap + QLatin1Char(' ') + spoken;
    if (!timed.captured(2).isEmpty())
        return QStringLiteral("%1 %2, %3").arg(words.sector, timed.captured(2), spoken);
    return spoken;
}
