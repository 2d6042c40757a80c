/*
 * Two item delegates for the data dialogs: one replaces the in-use mark with an icon when
 * painting, the other only changes the text shown for a value.
 */
#include "DataDialogDelegates.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

void racewayUsedDisplayDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    // The panel is drawn first so that selection and hover backgrounds stay under the icon, which
    // is inset 4 pixels on each side.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
    if (text == QLatin1String("x")) {
        const QIcon icon = style->standardIcon(QStyle::SP_DialogApplyButton, &item, item.widget);
        icon.paint(painter, item.rect.adjusted(4, 4, -4, -4), Qt::AlignCenter, QIcon::Normal,
            QIcon::Off);
        return;
    }
    QStyledItemDelegate::paint(painter, item, index);
}

QString CMeterDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    // 1234 shows as "12.34", or as "12,34" in a German locale.
    return locale.toString(value.toDouble() / 100.0, 'f', 2);
}
