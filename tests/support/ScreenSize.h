#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <qpa/qwindowsysteminterface.h>

// While it lives, the primary screen has the given size, and the desktop's panels leave windows
// the given part of it (all of it when none is given). Qt places windows on it as on a real
// screen of that size: dialogs open centred on it, and whatever asks the screen for its room
// gets these sizes.
class CScreenSize
{
public:
    explicit CScreenSize(const QSize &size, const QRect &available = QRect())
        : screen(QGuiApplication::primaryScreen())
        , previousGeometry(screen->geometry())
        , previousAvailable(screen->availableGeometry())
    {
        const QRect geometry(QPoint(0, 0), size);
        change(geometry, available.isNull() ? geometry : available);
    }
    ~CScreenSize() { change(previousGeometry, previousAvailable); }
    CScreenSize(const CScreenSize &) = delete;
    CScreenSize &operator=(const CScreenSize &) = delete;

private:
    void change(const QRect &geometry, const QRect &available)
    {
        QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, available);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QScreen *screen;
    QRect previousGeometry;
    QRect previousAvailable;
};
