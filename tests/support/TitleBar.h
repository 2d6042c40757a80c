#pragma once

#include "Screenshot.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

// A desktop's title bar writes the title in bold beside the window's icon and its close,
// maximise and minimise buttons: a window narrower than that shows the title cut.
namespace TitleBar {

constexpr int IconAndButtons = 4 * 24;

inline QFont font(const QWidget &window)
{
    QFont bold = window.font();
    bold.setBold(true);
    return bold;
}

// The width the window needs for its title to show whole.
inline int neededWidth(const QWidget &window)
{
    return QFontMetrics(font(window)).horizontalAdvance(window.windowTitle()) + IconAndButtons;
}

// Saves what the window shows below such a title bar, its title cut where it finds no room.
inline bool saveScreenshot(QWidget &window, const QString &name)
{
    const QFontMetrics title(font(window));
    const int titleHeight = title.height() + 12;
    QPixmap picture(window.width(), titleHeight + window.height());
    picture.fill(Qt::lightGray);
    QPainter painter(&picture);
    painter.setFont(font(window));
    painter.drawText(QRect(0, 0, window.width(), titleHeight), Qt::AlignCenter,
        title.elidedText(window.windowTitle(), Qt::ElideMiddle, window.width() - IconAndButtons));
    painter.drawPixmap(0, titleHeight, window.grab());
    painter.end();
    return saveScreenshotPicture(picture, name);
}

} // namespace TitleBar
