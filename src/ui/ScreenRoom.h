#pragma once

#include <QRect>
#include <QSize>

#include <functional>

class QLayout;
class QWidget;

// How much of a screen a window's contents may take.
namespace ScreenRoom {

// Gives the area of the screen a window may cover, in global coordinates.
using AreaSource = std::function<QRect()>;

// The area of the screen the window is on that a window may cover: all of it for a full-screen
// window, else what the desktop's panels leave.
QRect screenArea(const QWidget *window);
// The area the source gives, or without one the window's.
QRect screenArea(const QWidget *window, const AreaSource &source);
// The size of the window's contents when the window, with the frame the window system puts
// around it, covers the area. A frame not yet known is taken as a title bar and thin edges.
QSize forContents(const QWidget *window, const QRect &area);
// The smallest size the layout's contents take at the given width, where a text that wraps
// may need more height than at the layout's own minimum; measured afresh, also before the
// layout's next activation.
QSize neededSize(QLayout *layout, int width);

} // namespace ScreenRoom
