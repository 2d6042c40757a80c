#pragma once

#include <QStyledItemDelegate>

// Shows a lap time held in milliseconds as minutes, seconds and milliseconds ("mm:ss:zzz").
class CLapTimeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A time of an hour or more keeps its hours in the minutes: 1 h 2 min is "62:..".
    static QString lapTimeText(qint64 milliseconds);

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
