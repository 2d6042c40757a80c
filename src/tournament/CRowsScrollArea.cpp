#include "CRowsScrollArea.h"

#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

CRowsScrollArea::CRowsScrollArea(QWidget *parent)
    : QScrollArea(parent), container(new QWidget(this)), layout(new QVBoxLayout(container))
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    setWidget(container);
    setWidgetResizable(true);
    setAlignment(Qt::AlignTop);
}

QSize CRowsScrollArea::sizeHint() const
{
    // QScrollArea keeps the size its widget had when first asked, before any row was added.
    const int frame = 2 * frameWidth();
    const QSize rows = container->sizeHint().expandedTo(container->minimumSize());
    return QSize(std::min(rows.width() + frame + verticalScrollBar()->sizeHint().width(),
                     screen()->availableGeometry().width()),
        heightOfWholeRows(2));
}

QSize CRowsScrollArea::minimumSizeHint() const
{
    // A dialog that shares its height among several tables would otherwise cut its rows to a
    // line or two; no more than a quarter of the screen, so that a dialog of three tables keeps
    // its buttons on a small screen.
    return QSize(QScrollArea::minimumSizeHint().width(), heightOfWholeRows(4));
}

int CRowsScrollArea::heightOfWholeRows(int screenParts) const
{
    const int around = 2 * frameWidth() + horizontalScrollBar()->sizeHint().height();
    const int room = screen()->availableGeometry().height() / screenParts - around;
    int height = 0;
    for (int index = 0; index < layout->count(); ++index) {
        const int row = layout->itemAt(index)->sizeHint().height();
        if (index > 0 && height + row > room)
            break;
        height += row;
    }
    return around + height;
}

void CRowsScrollArea::fitToTitleWidth(int titleWidth)
{
    // The rows keep their width and scroll sideways where the window is narrower: a minimum of
    // the area's own would keep the window from fitting the screen.
    container->setMinimumWidth(titleWidth + 20);
    updateGeometry();
}
