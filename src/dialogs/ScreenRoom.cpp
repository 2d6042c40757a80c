#include "ScreenRoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QResizeEvent>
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

// Moves the window, its frame on the area where it fits, back onto the area: its top left
// corner first.
void keepOnArea(QWidget *window, const QRect &area)
{
    QRect frame = window->frameGeometry();
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), area.left()), std::max(frame.top(), area.top())));
    window->move(frame.topLeft());
}

// A maximised or full-screen window takes the size the window system gives it, and gets back
// the size it had before once the user restores it: resizing it would end its state and lose
// that size.
bool isSizedByScreen(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// Sizes one window for its contents, and tells a size the user gave it by hand from the sizes
// the program gave it: the window keeps the size the program last gave it unless the user
// resizes it, so a window found at another size once it closes, or before the program resizes
// it while it is open, was resized by hand (or by the window system on the user's behalf).
// Contents that need more room than the window had enlarge it on their own: that is no user's.
class WindowFit : public QObject
{
public:
    // The window's own, made at the first call.
    static WindowFit *of(QWidget *window)
    {
        for (QObject *child : window->children()) {
            if (auto *fit = dynamic_cast<WindowFit *>(child))
                return fit;
        }
        return new WindowFit(window);
    }

    void fitOnEveryOpening() { onOpening = true; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // A dialog centres itself on the screen as it handles the event, at the size it
            // then has. Before the event, showing a window nobody sized resizes it to what it
            // asks, at most two thirds of the screen: that says nothing of the user.
            if (onOpening && !event->spontaneous())
                fitOpening();
            break;
        case QEvent::Resize:
            noteGrowth(*static_cast<QResizeEvent *>(event));
            break;
        case QEvent::Hide:
            noteSizeByHand();
            break;
        default:
            break;
        }
        return false;
    }

    // The size the user gave the window becomes the one it keeps, where the user gave one
    // since the program last sized it. A maximised or full-screen window's size is the
    // screen's: the size it is restored to counts once the window closes at it.
    void noteSizeByHand() { noteSizeByHand(window->size()); }

    // The size the user gave it by hand, or else the size wanted, within the room and no
    // smaller than its contents need. A maximised or full-screen window keeps its size.
    void fit(const QSize &wanted, const QSize &room)
    {
        if (isSizedByScreen(window))
            return;
        const QSize fitted = (byHand.isValid() ? byHand : wanted)
                                 .boundedTo(room)
                                 .expandedTo(window->minimumSizeHint());
        // Also at the size it has: a window left unsized would be resized as it shows.
        window->resize(fitted);
        given = window->size();
    }

    // Grown by the program: no size by hand.
    void grown() { given = window->size(); }

private:
    explicit WindowFit(QWidget *window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
    }

    // The program's size is the one it gave, or that one enlarged to what the contents need
    // at least.
    void noteSizeByHand(const QSize &size)
    {
        if (given.isValid() && !isSizedByScreen(window) && size != given
            && size != given.expandedTo(window->minimumSize()))
            byHand = size;
    }

    // Contents that need more room than the open window has enlarge it to what they need: the
    // size it had before stays the user's where he gave it, the larger one is the contents',
    // which a window whose contents shrink again before it closes does not keep.
    void noteGrowth(const QResizeEvent &event)
    {
        const QSize before = event.oldSize();
        if (!given.isValid() || isSizedByScreen(window) || !before.isValid()
            || event.size() == before || event.size() != before.expandedTo(window->minimumSize()))
            return;
        noteSizeByHand(before);
        given = event.size();
    }

    void fitOpening()
    {
        ScreenRoom::measureAfresh(window);
        if (isSizedByScreen(window))
            return;
        const QRect area = ScreenRoom::screenArea(window);
        // A size its code gave it before it first opens is the one it opens at.
        const bool sizedBefore = !given.isValid() && window->testAttribute(Qt::WA_Resized);
        fit(sizedBefore ? window->size() : window->sizeHint(),
            ScreenRoom::forContents(window, area));
        // A window placed before stays where it was, as far as it fits on the screen at its
        // new size; any other the dialog centres.
        if (window->testAttribute(Qt::WA_Moved))
            keepOnArea(window, area);
    }

    QWidget *window;
    bool onOpening = false;
    // The size the program last gave the window, and the one the user gave it (none while
    // invalid).
    QSize given;
    QSize byHand;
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

void ScreenRoom::measureAfresh(QWidget *window)
{
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (QLayout *layout = widget->layout())
            invalidateLayoutTree(layout);
        widget->updateGeometry();
    }
    if (QLayout *layout = window->layout()) {
        invalidateLayoutTree(layout);
        layout->activate();
    }
}

QScrollArea *ScreenRoom::scrolling(QWidget *page)
{
    return new ScrollingPage(page);
}

void ScreenRoom::fitOnOpening(QWidget *window)
{
    WindowFit::of(window)->fitOnEveryOpening();
}

void ScreenRoom::fitNow(QWidget *window, const AreaSource &area)
{
    WindowFit *fit = WindowFit::of(window);
    if (window->isVisible())
        fit->noteSizeByHand();
    fit->fit(window->sizeHint(), forContents(window, screenArea(window, area)));
}

void ScreenRoom::growWithContents(QWidget *window)
{
    if (!window->isVisible() || isSizedByScreen(window))
        return;
    WindowFit *fit = WindowFit::of(window);
    fit->noteSizeByHand();
    // A widget that changed tells the layouts above it in posted events, one widget up at a time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect area = screenArea(window);
    const QSize grown
        = window->size().expandedTo(window->sizeHint().boundedTo(forContents(window, area)));
    if (grown != window->size()) {
        window->resize(grown);
        // Grown to the right or down, it is moved back onto the screen.
        keepOnArea(window, area);
    }
    fit->grown();
}
