/*
 * Measures how much room a window's contents have on its screen and how much a layout needs. The
 * room is the screen area less the window frame, and the need is asked afresh of invalidated
 * layouts.
 */
#include "ScreenRoom.h"

#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// A layout caches what its items need until it is activated: a measurement in between asks
// every nested layout afresh.
void invalidateLayoutTree(QLayoutItem *item)
{
    item->invalidate();
    if (QLayout *layout = item->layout()) {
        // The loop ends at the first index for which itemAt returns null.
        for (int index = 0; QLayoutItem *child = layout->itemAt(index); ++index)
            invalidateLayoutTree(child);
    }
}

} // namespace

QRect ScreenRoom::screenArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return window->isFullScreen() ? screen->geometry() : screen->availableGeometry();
}

QRect ScreenRoom::screenArea(const QWidget *window, const AreaSource &source)
{
    return source ? source() : screenArea(window);
}

QSize ScreenRoom::forContents(const QWidget *window, const QRect &area)
{
    QSize frame(0, 0);
    if (!window->isFullScreen() && !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        if (window->isVisible()) {
            frame = window->frameGeometry().size() - window->geometry().size();
        } else {
            const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
            // With a 30-pixel title bar, 30 by 60 pixels are taken off.
            frame = QSize(titleBar, 2 * titleBar);
        }
    }
    return area.size() - frame;
}

QSize ScreenRoom::neededSize(QLayout *layout, int width)
{
    invalidateLayoutTree(layout);
    QSize needed = layout->totalMinimumSize();
    // Wrapping text can need more height at this width than the minimum alone says.
    if (layout->hasHeightForWidth())
        needed.setHeight(qMax(needed.height(), layout->totalHeightForWidth(width)));
    return needed;
}
