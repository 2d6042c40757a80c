#include "CLapTimeDelegate.h"

#include "DurationText.h"
#include "TimeFormats.h"

// Formats lap times for table cells: the model's value is read as milliseconds and goes through
// the shared lap-time duration format.
QString CLapTimeDelegate::lapTimeText(qint64 milliseconds)
{
    return DurationText::format(milliseconds, TimeFormats::LapTime);
}

QString CLapTimeDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return lapTimeText(value.toLongLong());
}
