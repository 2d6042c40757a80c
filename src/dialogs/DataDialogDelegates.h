#pragma once

#include <QStyledItemDelegate>

// The in-use column of the raceway list: the raceway marked "x" shows the apply icon instead
// of the mark; any other text is drawn as it is.
class racewayUsedDisplayDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
};

// Centimetres shown as metres with two decimals in the locale's own form.
class CMeterDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
