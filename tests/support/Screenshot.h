#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

// Saves the picture as "screenshots/<name>.png" beside the test executable in the build
// folder, for a person to look at. Returns whether the picture was written.
inline bool saveScreenshotPicture(const QPixmap &picture, const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    if (!folder.mkpath(QStringLiteral("screenshots")))
        return false;
    return picture.save(folder.filePath(QStringLiteral("screenshots/%1.png").arg(name)));
}

// Saves what the widget shows.
inline bool saveScreenshot(QWidget &widget, const QString &name)
{
    return saveScreenshotPicture(widget.grab(), name);
}

// Saves a screen of the given area (global coordinates) with the windows as they lie on it,
// the later ones over the earlier ones; what lies off the screen is cut.
inline bool saveScreenshotOfScreen(
    const QRect &screen, const QList<QWidget *> &windows, const QString &name)
{
    QPixmap picture(screen.size());
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    for (QWidget *window : windows)
        painter.drawPixmap(window->geometry().topLeft() - screen.topLeft(), window->grab());
    painter.end();
    return saveScreenshotPicture(picture, name);
}
