#include "ScreenRoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// A layout caches what its items need until it is activated: a measurement in between asks
// every nested layout afresh.
void invalidateLayoutTree(QLayoutItem *item)
{
    item->invalidate();
    if (QLayout *layout = item->layout()) {
        for (int index = 0; QLayoutItem *child = layout->itemAt(index); ++index)
            invalidateLayoutTree(child);
    }
}

// However small the screen, a scrolling page shows this many lines of text at once.
constexpr int LeastScrollingLines = 6;

class ScrollingPage : public QScrollArea
{
public:
    explicit ScrollingPage(QWidget *page)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(page);
    }

    // The whole page, beside the scroll bar it takes when the window is lower (QScrollArea's
    // own keeps to a few lines and to the page's size when first asked).
    QSize sizeHint() const override
    {
        QSize page = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        if (widget()->hasHeightForWidth())
            page.setHeight(qMax(page.height(), widget()->heightForWidth(page.width())));
        return page + around();
    }
    QSize minimumSizeHint() const override
    {
        const QSize page = widget()->minimumSizeHint();
        return QSize(page.width(), qMin(page.height(), LeastScrollingLines * fontMetrics().height()))
            + around();
    }

private:
    QSize around() const
    {
        const int frame = 2 * frameWidth();
        return QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
    }
};

// Sizes the window as fitOnOpening says before the window is placed on the screen.
class OpeningFit : public QObject
{
public:
    explicit OpeningFit(QWidget *window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A dialog centres itself on the screen as it handles the event, at the size it then has.
        if (watched == window && event->type() == QEvent::Show && !event->spontaneous())
            fit();
        return false;
    }

private:
    void fit()
    {
        if (QLayout *layout = window->layout())
            layout->activate();
        // Showing resizes a window nobody sized to what it asks, at most two thirds of the
        // screen, and marks it as not sized.
        const QSize wanted
            = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
        const QSize room = ScreenRoom::forContents(window, ScreenRoom::screenArea(window));
        const QSize fitted = wanted.boundedTo(room).expandedTo(window->minimumSizeHint());
        if (fitted != window->size())
            window->resize(fitted);
    }

    QWidget *window;
};

} // namespace

QRect ScreenRoom::screenArea(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return window->isFullScreen() ? screen->geometry() : screen->availableGeometry();
}

QRect ScreenRoom::screenArea(const QWidget *window, const AreaSource &source)
{
    const QRect given = source ? source() : QRect();
    return given.isNull() ? screenArea(window) : given;
}

QSize ScreenRoom::forContents(const QWidget *window, const QRect &area)
{
    if (window->isFullScreen() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return area.size();
    // The window system puts its frame around a window once it shows it; until then the frame
    // the window reports is none, or the platform's thin edges.
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QSize frame = window->frameGeometry().size() - window->geometry().size();
    if (!window->isVisible() || frame.height() < titleBar)
        frame = QSize(titleBar, 2 * titleBar);
    return area.size() - frame;
}

int ScreenRoom::titleWidth(const QWidget *window)
{
    QFont titleFont = window->font();
    titleFont.setBold(true);
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(titleFont).horizontalAdvance(window->windowTitle()) + 5 * titleBar;
}

void ScreenRoom::keepTitleWhole(QMessageBox *box)
{
    // The box fixes its size to what its layout needs when it opens; a row below the others
    // that needs the title's width and no height widens it.
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(titleWidth(box) - margins.left() - margins.right(), 0),
        grid->rowCount(), 0, 1, grid->columnCount());
}

QSize ScreenRoom::neededSize(QLayout *layout, int width)
{
    invalidateLayoutTree(layout);
    QSize needed = layout->totalMinimumSize();
    if (layout->hasHeightForWidth())
        needed.setHeight(qMax(needed.height(), layout->totalHeightForWidth(width)));
    return needed;
}

QScrollArea *ScreenRoom::scrolling(QWidget *page)
{
    return new ScrollingPage(page);
}

void ScreenRoom::fitOnOpening(QWidget *window)
{
    new OpeningFit(window);
}

void ScreenRoom::growWithContents(QWidget *window)
{
    if (!window->isVisible())
        return;
    // A widget that changed tells the layouts above it in posted events, one widget up at a time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect area = screenArea(window);
    const QSize grown
        = window->size().expandedTo(window->sizeHint().boundedTo(forContents(window, area)));
    if (grown == window->size())
        return;
    window->resize(grown);
    // Grown to the right or down, it is moved back onto the screen, its top left corner first.
    QRect frame = window->frameGeometry();
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), area.left()), std::max(frame.top(), area.top())));
    window->move(frame.topLeft());
}
