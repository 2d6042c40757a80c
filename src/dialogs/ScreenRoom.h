#pragma once

#include <QRect>
#include <QSize>

#include <functional>

class QLayout;
class QMessageBox;
class QScrollArea;
class QWidget;

// How much of a screen a window's contents may take.
namespace ScreenRoom {

// Gives the area of the screen a window may cover, in global coordinates; a null area leaves
// the choice to the window's screen.
using AreaSource = std::function<QRect()>;

// The area of the screen the window is on that a window may cover: all of it for a full-screen
// window, else what the desktop's panels leave.
QRect screenArea(const QWidget *window);
// The area the source gives, or without one (or a null area from it) the window's.
QRect screenArea(const QWidget *window, const AreaSource &source);
// The size of the window's contents when the window, with the frame the window system puts
// around it, covers the area. A frame not known yet, or known thinner than a title bar, is
// taken as a title bar and thin edges.
QSize forContents(const QWidget *window, const QRect &area);
// The smallest size the layout's contents take at the given width, where a text that wraps
// may need more height than at the layout's own minimum; measured afresh, also before the
// layout's next activation.
QSize neededSize(QLayout *layout, int width);

// The window's layouts measure its widgets afresh. A widget whose contents change tells the
// layouts above it in events it posts, and only while it shows: those of a window shown again
// would measure it as it was when it last showed.
void measureAfresh(QWidget *window);

// The width a window needs for the window system to show its title whole: it writes the title
// in bold beside the window's icon and its buttons, each about a title bar high, and cuts what
// finds no room.
int titleWidth(const QWidget *window);
// A message box takes the width of its text when it opens, however long its title: this one
// opens at least as wide as its title needs. Call it once the box has its title and text.
void keepTitleWhole(QMessageBox *box);

// A page of a window that scrolls inside it where the screen leaves the window too little
// height, and asks for its whole size where the screen has room; it never scrolls sideways.
// The page becomes the returned area's.
QScrollArea *scrolling(QWidget *page);
// Every time the window opens, it takes the size it asks for now, or where the user gave it a
// size by hand that one, as far as the screen has room for it with its frame: what lies outside
// its scrolling pages, its buttons among them, stays on the screen. A size counts as given by
// hand where the window, once it closes, has another size than the program last gave it, or
// than its contents enlarged it to. A window closed maximised or full screen opens so again,
// and restored it takes the size it had before.
void fitOnOpening(QWidget *window);
// Sizes the window now as an opening does, on the area the source gives: for a window that
// lays out its contents for the room before it opens, or anew while it is open. A maximised or
// full-screen window keeps its size.
void fitNow(QWidget *window, const AreaSource &area = {});
// After the contents of an open window grew: the window grows to the size it now asks for, as
// far as the screen has room for it, and stays on the screen; it does not shrink. A window not
// opened yet is left to its opening, a maximised or full-screen one to the screen. The size it
// grows to is the program's, not the user's.
void growWithContents(QWidget *window);

} // namespace ScreenRoom
