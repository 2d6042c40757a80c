#pragma once

#include <QLocale>
#include <QString>

// The words for a text of the lane displays, in the locale's language (German, else English):
// a lap count ("012") as the lap, a time ("00:05:421") in minutes and seconds, with "B" before
// it as the best lap and "S1" to "S3" as a sector. Any other text is spoken as it stands.
QString spokenForm(const QString &text, const QLocale &locale);
