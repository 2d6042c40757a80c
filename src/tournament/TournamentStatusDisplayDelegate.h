#pragma once

#include <QCoreApplication>
#include <QStyledItemDelegate>

// Shows a tournament's stored status number as a word.
class tournamentStatusDisplayDelegate : public QStyledItemDelegate
{
    Q_DECLARE_TR_FUNCTIONS(tournamentStatusDisplayDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
