#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

// What of the window a user cannot reach on the area of the screen (global coordinates): its
// frame where it reaches beyond the area, and by their texts the buttons outside its scrolling
// pages that do not lie whole on it. Empty where the window lies on the area with its buttons.
inline QStringList offTheArea(QWidget *window, const QRect &area)
{
    QStringList off;
    const QRect frame = window->frameGeometry();
    if (!area.contains(frame))
        off << QStringLiteral("frame %1,%2 %3x%4")
                   .arg(frame.x())
                   .arg(frame.y())
                   .arg(frame.width())
                   .arg(frame.height());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        bool scrolled = false;
        for (QWidget *up = button->parentWidget(); up && up != window; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea *>(up);
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (button->isVisible() && button->window() == window && !scrolled
            && !area.contains(onScreen))
            off << button->text();
    }
    return off;
}
