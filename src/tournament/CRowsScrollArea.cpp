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
    return QSize(std::min(rows.width() + frame + verticalScrollBar()->sizeHint().width(),
                     screenArea.width()),
        std::min(rows.height() + frame + horizontalScrollBar()->sizeHint().height(),
            screenArea.height() / 2));
}

void CRowsScrollArea::fitToTitleWidth(int titleWidth)
{
    container->setMinimumWidth(titleWidth + 20);
    const int wanted = titleWidth + 30 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setMinimumWidth(std::min(wanted, screen()->availableGeometry().width()));
    updateGeometry();
}
