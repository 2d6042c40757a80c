#include "CRowsScrollArea.h"

#include <QScreen>
#include <QScrollBar>
#include <QStyle>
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
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAlignment(Qt::AlignTop);
}

QSize CRowsScrollArea::sizeHint() const
{
    // QScrollArea keeps the size its widget had when first asked, before any row was added.
    const int frame = 2 * frameWidth();
    const QSize rows = container->sizeHint();
    const QRect screenArea = screen()->availableGeometry();
    const int scrollBar = horizontalScrollBar()->sizeHint().height();
    return QSize(std::min(rows.width() + frame + verticalScrollBar()->sizeHint().width(),
                     screenArea.width()),
        frame + scrollBar + wholeRowsHeight(screenArea.height() / 2 - frame - scrollBar));
}

QSize CRowsScrollArea::minimumSizeHint() const
{
    // A dialog that shares its height among several tables would otherwise cut a row in half.
    return QSize(QScrollArea::minimumSizeHint().width(), sizeHint().height());
}

int CRowsScrollArea::wholeRowsHeight(int room) const
{
    int height = 0;
    for (int index = 0; index < layout->count(); ++index) {
        const int row = layout->itemAt(index)->sizeHint().height();
        if (index > 0 && height + row > room)
            break;
        height += row;
    }
    return height;
}

void CRowsScrollArea::fitToTitleWidth(int titleWidth)
{
    container->setMinimumWidth(titleWidth + 20);
    const int wanted = titleWidth + 30 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setMinimumWidth(std::min(wanted, screen()->availableGeometry().width()));
    updateGeometry();
}
