#pragma once

#include <QComboBox>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QToolTip>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;
class QFontMetrics;

// Names of drivers, cars and participants where windows list them: a name takes at most a
// bounded width, so that no name pushes a window's columns and buttons off the screen; a longer
// one ends in "…" and shows whole as its tooltip.
namespace ElidedNames {

// The widest a name is shown in the font: room for about 26 characters.
int widest(const QFontMetrics &metrics);
// The name cut to that width, for a message that lists names; whole where it fits.
QString cutToWidest(const QString &name, const QFontMetrics &metrics);
// How much wider than that the text's widest line is; 0 where every line fits.
int excess(const QString &text, const QFontMetrics &metrics);
// The column of the view shows its names so, each line of a cell on its own: a column fitted to
// its contents takes at most the bounded width, and a column narrower than a name cuts it.
void showInColumn(QAbstractItemView *view, int column);
// The same for a column of one name a cell; where names must be cut, different names of the
// rows in sight read apart, cut as cutApart says.
void showApartInColumn(QAbstractItemView *view, int column);
// The widths of names that share the room: each as wide as it wants where the room holds them
// all, else each cut to the same width, a name that wants less leaving the others the rest;
// none narrower than its least.
std::vector<int> shareRoom(const std::vector<int> &least, const std::vector<int> &wanted, int room);
// How to cut the names of one column so that different names read apart, `cut` giving the name
// of that index as it reads cut that way. Each is cut at its end, as names are elsewhere; names
// that would then read the same as a different name are cut together in the first way, the
// middle or the start, that tells each from the column's other names, and stay cut at their end
// where neither does.
std::vector<Qt::TextElideMode> cutApart(
    const QStringList &names, const std::function<QString(int, Qt::TextElideMode)> &cut);
// The same for names given by numbers, a number a text, and cut as `cut` numbers them.
std::vector<Qt::TextElideMode> cutApart(
    const std::vector<int> &names, const std::function<int(int, Qt::TextElideMode)> &cut);

} // namespace ElidedNames

// Names cut for the widgets of one window that show them alike: a name that several of them show
// in the same font and room, as a heat plan shows a driver in each heat he drives, is cut once a
// way. A cut is kept while a widget holds it, so that a name scrolled into sight is cut as the
// same name in another row was, and a window dragged wider keeps the cuts of its latest width.
class CSharedNameCuts
{
public:
    // The name cut so, as the metrics of that font cut it; the widget that asks holds it.
    QString hold(const QString &whole, const QFontMetrics &metrics, const QFont &font, int width,
        Qt::TextElideMode mode);
    // A widget that held the name cut so no longer does.
    void release(const QString &whole, const QFont &font, int width, Qt::TextElideMode mode);

private:
    struct Cut
    {
        QString whole;
        QFont font;
        int width;
        Qt::TextElideMode mode;

        bool operator==(const Cut &other) const
        {
            return width == other.width && mode == other.mode && whole == other.whole
                && font == other.font;
        }
    };
    friend uint qHash(const Cut &cut, uint seed);
    struct Held
    {
        QString text;
        int holders = 0;
    };

    QHash<Cut, Held> held;
};

// What a widget that shows one name in that way does: it draws the name cut to the room the
// widget gives it and, where the name is cut, shows it whole as its tooltip. The widget says
// what its name is, where it draws it and how its style draws it with a given text.
template<class Widget> class CElidedName : public Widget
{
public:
    using Widget::Widget;

    // The name as the widget draws it at its present width.
    QString shownText() const { return cutTo(nameRect().width(), elideMode); }
    // The name as the widget would draw it at that width of its own, cut that way.
    QString shownTextAt(int width, Qt::TextElideMode mode) const
    {
        return cutTo(width - (this->width() - nameRect().width()), mode);
    }

    ~CElidedName() override { forgetCuts(); }

    // Cuts its name with those of other widgets of its window, as a window that shows names
    // more than once has them.
    void shareCuts(std::shared_ptr<CSharedNameCuts> cuts)
    {
        forgetCuts();
        sharedCuts = std::move(cuts);
    }

    // Its name, as the names it is cut apart with read it; `changed` is told before the widget
    // draws another, so that the names are cut apart anew first. A label tells no one when its
    // text changes, and a widget that shows its name compares it at each paint anyway.
    QString nameToCutApart() const
    {
        nameCutApart = wholeName();
        return nameCutApart;
    }
    void tellNameChanges(std::function<void()> changed) { nameChanged = std::move(changed); }

    // Where a name too long for the widget is cut: at its end, unless a window that lists
    // names that would then read the same has them cut elsewhere. A widget about to be painted
    // anyway, as one that has just come into sight, is not painted twice for it.
    void setElideMode(Qt::TextElideMode mode, bool aboutToBePainted = false)
    {
        if (mode != elideMode) {
            elideMode = mode;
            if (!aboutToBePainted)
                this->update();
        }
    }

protected:
    virtual QString wholeName() const = 0;
    virtual QRect nameRect() const = 0;
    // Draws the whole widget, the name replaced by the text given.
    virtual void drawWithName(const QString &shown) = 0;

    // A name shown whole leaves the widget its own tooltip.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && shownText() != wholeName()) {
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), wholeName(), this);
            return true;
        }
        return Widget::event(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (nameChanged && wholeName() != nameCutApart)
            nameChanged();
        drawWithName(shownText());
    }

private:
    QString cutTo(int width, Qt::TextElideMode mode) const
    {
        // Every paint asks, a window being dragged wider paints its names at every step, and
        // names cut apart are cut each way until one tells them apart: a name is cut once per
        // name, font, width and way.
        const QString whole = wholeName();
        if (whole != shown.whole || width != shown.width || this->font() != shown.font) {
            forgetCuts();
            shown = { whole, this->font(), width, {} };
        }
        QString &text = shown.texts.at(std::size_t(mode));
        if (text.isNull()) {
            text = sharedCuts
                ? sharedCuts->hold(whole, this->fontMetrics(), shown.font, width, mode)
                : this->fontMetrics().elidedText(whole, mode, width);
        }
        return text;
    }

    // Lets go of the cuts it holds.
    void forgetCuts() const
    {
        for (std::size_t mode = 0; mode < shown.texts.size(); ++mode) {
            if (sharedCuts && !shown.texts.at(mode).isNull())
                sharedCuts->release(shown.whole, shown.font, shown.width, Qt::TextElideMode(mode));
        }
        shown = Shown();
    }

    struct Shown
    {
        QString whole;
        QFont font;
        int width = -1;
        // By way, none where not cut that way yet.
        std::array<QString, Qt::ElideNone + 1> texts;
    };
    mutable Shown shown;
    Qt::TextElideMode elideMode = Qt::ElideRight;
    std::shared_ptr<CSharedNameCuts> sharedCuts;
    mutable QString nameCutApart;
    std::function<void()> nameChanged;
};

// A label that shows a name (as plain text) in that way. Its text stays the whole name; the
// label asks for no more than the bounded width.
class CNameLabel : public CElidedName<QLabel>
{
    Q_OBJECT

public:
    explicit CNameLabel(const QString &name = QString(), QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString wholeName() const override { return text(); }
    QRect nameRect() const override;
    void drawWithName(const QString &shown) override;

private:
    // How much wider the name is than the bounded width, measured once per name and font: a
    // layout asks a label for its sizes whenever a row beside it changes.
    int excess() const;

    mutable QString measuredName;
    mutable QFont measuredFont;
    mutable int measuredExcess = 0;
};

// A name label that asks for the room of the whole name and, short of it, gives way down to the
// bounded width as CNameLabel does: a window with the room shows the name whole.
class CWholeNameLabel : public CNameLabel
{
    Q_OBJECT

public:
    using CNameLabel::CNameLabel;

    QSize sizeHint() const override { return QLabel::sizeHint(); }
};

// A combo box of names in that way: as wide as its names up to the bounded width, the chosen
// name cut to the box; its list opens as wide as the names.
class CNameComboBox : public CElidedName<QComboBox>
{
    Q_OBJECT

public:
    explicit CNameComboBox(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString wholeName() const override { return currentText(); }
    QRect nameRect() const override;
    void drawWithName(const QString &shown) override;

    // Its size around its widest name, the names measured by the rectangles their letters
    // take, as QComboBox measures them, or by the room they are drawn in.
    enum class NameWidth
    {
        AsQComboBox,
        Drawn
    };
    QSize namesHint(NameWidth width) const;

private:
    QSize bounded(QSize hint) const;
    // The box's size around a field of that size.
    QSize hintFor(QSize field) const;
    void namesChanged();

    // The widest name's width in the font each way, measured once per names and font; -1
    // where not measured yet.
    mutable std::array<int, 2> measuredWidths { -1, -1 };
    mutable QFont measuredFont;
};

// A name combo box that asks for the room of its widest name and, short of it, gives way down to
// the bounded width as CNameComboBox does: a window with the room shows the chosen name whole.
class CWholeNameComboBox : public CNameComboBox
{
    Q_OBJECT

public:
    using CNameComboBox::CNameComboBox;

    QSize sizeHint() const override { return namesHint(NameWidth::Drawn); }
};

// Names a user reads together, each in a widget of its own, as the drivers of a list's rows or
// of a heat's lanes: where they must be cut, different names of the widgets in sight read apart,
// cut as ElidedNames::cutApart says. Before a name is drawn, the names are cut apart anew where
// a name, a font, a width or the widgets in sight changed.
class CNamesApart : public QObject
{
    Q_OBJECT

public:
    explicit CNamesApart(QObject *parent);

    // The widget's name belongs to the others until the widget is deleted; they alone say
    // where it is cut.
    void add(CNameLabel *label);
    void add(CNameComboBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Name
    {
        QPointer<QWidget> widget;
        std::function<QString()> whole;
        // The name as the widget would draw it at its present width, cut that way.
        std::function<QString(Qt::TextElideMode)> cut;
        std::function<void(Qt::TextElideMode, bool aboutToBePainted)> cutThatWay;
        // Where its widget's row stands: its list in `lists`, itself in the list's rows.
        std::size_t list = 0;
        std::size_t row = 0;
        // Whether the name was in sight when the names were cut apart last, what it was then
        // and how it read cut each way (none where not cut that way yet), with their numbers
        // (-1 where not numbered yet), whether it read cut at its end, and where it was cut.
        bool inSight = false;
        QString wholeWhenCut;
        int wholeNumber = -1;
        std::array<QString, Qt::ElideNone + 1> cuts;
        std::array<int, Qt::ElideNone + 1> cutNumbers { -1, -1, -1, -1 };
        bool cutAtItsEnd = false;
        Qt::TextElideMode way = Qt::ElideRight;
        // Whether its width, font or style changed since it was cut.
        bool changed = true;
    };
    // The widgets that hold the names, as a row holds a heat's lanes, each with its names; and
    // the widgets that hold those, as a list its rows, with its rows in order from the top where
    // none reaches into the next. A step of a scroll then looks only at the rows in sight, and
    // at the names of a row only where the row's part in sight or one of its names changed.
    struct Row
    {
        explicit Row(QWidget *widget) : widget(widget) { }

        QPointer<QWidget> widget;
        std::vector<std::size_t> names;
        // Where it lay in its list and whether it was visible when the rows were put in order.
        QRect geometry;
        bool visible = false;
        // The part of the row in sight, in its own coordinates, and its names in sight, when
        // they were last looked at; whether one of its names moved, resized, showed or hid since.
        QRect shown;
        std::vector<std::size_t> namesShown;
        bool changed = true;
    };
    struct List
    {
        explicit List(QWidget *widget) : widget(widget) { }

        QPointer<QWidget> widget;
        std::vector<Row> rows;
        // Whether the rows were put in order since one of them last moved, resized, showed or
        // hid, and whether they are; the rows looked at last, from the first to before the last.
        bool orderKnown = false;
        bool ordered = false;
        std::pair<std::size_t, std::size_t> rowsInSight;
    };
    template<class Widget> void addName(CElidedName<Widget> *widget);
    Name *nameOf(const QObject *widget);
    bool isNameChangedSinceCut(const QObject *widget);
    bool group();
    void putInOrder(List &list);
    bool lookAtSight(std::vector<std::size_t> &shown, std::vector<std::size_t> &changed);
    // The name cut that way as it read when the names were cut apart last, cut now where it
    // was not cut that way yet; its number; the number of what the name was.
    QString cutText(Name &name, Qt::TextElideMode way);
    int cutNumber(Name &name, Qt::TextElideMode way);
    int wholeNumber(Name &name);
    void renumber();
    bool readAnew(Name &name);
    void cutApart();

    std::vector<Name> names;
    std::shared_ptr<CSharedNameCuts> cuts = std::make_shared<CSharedNameCuts>();
    // Where each widget's name stands in `names`.
    QHash<const QObject *, std::size_t> indexOf;
    std::vector<List> lists;
    // Where each row's list stands in `lists`.
    QHash<const QObject *, std::size_t> listOfRow;
    // Whether `lists` holds the names' widgets where they are now.
    bool grouped = false;
    // Whether something that decides which names are in sight may have changed since they were
    // cut apart last, and whether a name in sight may have changed.
    bool mayHaveChanged = true;
    bool namesMayHaveChanged = false;
    // The names in sight when they were cut apart last, by their place in `names`, and how
    // many of them read cut at their end.
    std::vector<std::size_t> inSight;
    std::size_t cutAtTheirEnd = 0;
    // Room a step of a scroll works in, kept from step to step: the names in sight now, those
    // of them changed, those come into sight, those of one row, and the numbers of the names.
    struct
    {
        std::vector<std::size_t> shown;
        std::vector<std::size_t> changed;
        std::vector<std::size_t> came;
        std::vector<std::size_t> rowNames;
        std::vector<int> wholes;
    } scratch;
    // Each text the names hold, whole or cut, by a number of its own: a step of a scroll cuts
    // the names in sight apart by their numbers, reading none of their texts.
    QHash<QString, int> textNumbers;
};
