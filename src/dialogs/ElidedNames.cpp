#include "ElidedNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QtMath>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <tuple>

namespace {

// Most names of drivers and cars fit whole, while a results table of two name columns keeps
// most of its numbers in view on a laptop's screen.
constexpr int NameCharacters = 26;

int widestLine(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Lines of a cell stay lines rather than wrapping inside the column, each cut on its own.
class NameDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        hint.rwidth() -= ElidedNames::excess(wholeText(index), shown.fontMetrics);
        return hint;
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        if (widestLine(wholeText(index), shown.fontMetrics) <= textRoom(shown, view))
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QToolTip::showText(event->globalPos(), wholeText(index), view->viewport(), option.rect);
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features &= ~QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideRight;
        if (option->rect.isValid())
            showLinesCutApart(option, index);
    }

    // The width the style draws a line of the cell in: its text rectangle, less the margin it
    // keeps from either side.
    static int textRoom(const QStyleOptionViewItem &option, const QWidget *widget)
    {
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        return style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget).width()
            - 2 * margin;
    }

private:
    // A view asks a cell for its size and paints it again and again at one width, a table whose
    // rows fit their contents at every resize: the cell's lines are cut apart once per names,
    // font and width.
    void showLinesCutApart(QStyleOptionViewItem *option, const QModelIndex &index) const
    {
        const QString names = wholeText(index);
        if (!names.contains(QLatin1Char('\n')))
            return;
        CellCut &cell = cellCuts[{ index.row(), index.column() }];
        if (names != cell.names || option->font != cell.font || option->rect.width() != cell.width)
            cell = { names, option->font, option->rect.width(), cutLinesApart(*option, names) };
        if (!cell.shown.isNull())
            option->text = cell.shown;
    }

    // The participants of a heat or a tournament, one a line: different names that would read
    // the same cut at their end are cut where what tells them apart shows. The style leaves the
    // lines cut so as they are, for each then fits. A null text where every line is cut at its
    // end, as the style cuts them anyway.
    static QString cutLinesApart(const QStyleOptionViewItem &option, const QString &names)
    {
        const QStringList lines = names.split(QLatin1Char('\n'));
        const int room = textRoom(option, option.widget);
        const QFontMetrics &metrics = option.fontMetrics;
        const auto cut = [&lines, &metrics, room](int line, Qt::TextElideMode way) {
            return metrics.elidedText(lines.at(line), way, room);
        };
        const std::vector<Qt::TextElideMode> ways = ElidedNames::cutApart(lines, cut);
        if (std::all_of(ways.cbegin(), ways.cend(),
                [](Qt::TextElideMode way) { return way == Qt::ElideRight; }))
            return QString();
        QStringList shown;
        for (int line = 0; line < lines.size(); ++line)
            shown << cut(line, ways.at(std::size_t(line)));
        return shown.join(QChar::LineSeparator);
    }

    // The cell's lines as the model holds them (the style's option has them joined by line
    // separators).
    static QString wholeText(const QModelIndex &index)
    {
        return index.data(Qt::DisplayRole).toString();
    }

    struct CellCut
    {
        QString names;
        QFont font;
        int width = -1;
        QString shown;
    };
    // By row and column.
    mutable QHash<QPair<int, int>, CellCut> cellCuts;
};

// The part of the widget that shows inside each widget around it in its window, in its own
// coordinates: none where it is hidden, or scrolled out of its area.
QRect shownPart(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return QRect();
    if (widget->isWindow())
        return widget->rect();
    return widget->rect() & shownPart(widget->parentWidget()).translated(-widget->pos());
}

// The filter sees the events of the widget and of those around it up to its window, which move
// what it holds out of sight as they move, shrink or hide.
void watchAround(QWidget *widget, QObject *filter)
{
    for (; widget; widget = widget->parentWidget())
        widget->installEventFilter(filter);
}

// A column of one name a cell, as the fastest laps list drivers and cars: different names of
// the rows in sight that would read the same cut at their end are cut where what tells them
// apart shows, as the standings cut theirs.
class ApartNameDelegate : public NameDelegate
{
public:
    using NameDelegate::NameDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        NameDelegate::initStyleOption(option, index);
        const auto *view = qobject_cast<const QAbstractItemView *>(option->widget);
        if (view && option->rect.isValid())
            option->textElideMode = wayOf(*view, index, *option);
    }

private:
    Qt::TextElideMode wayOf(const QAbstractItemView &view, const QModelIndex &index,
        const QStyleOptionViewItem &option) const
    {
        const QAbstractItemModel *model = index.model();
        const int first = std::max(0, view.indexAt(QPoint(0, 0)).row());
        QStringList inSight;
        for (int row = first; row < model->rowCount(index.parent()); ++row) {
            const QModelIndex cell = model->index(row, index.column(), index.parent());
            if (view.visualRect(cell).top() >= view.viewport()->height())
                break;
            inSight << cell.data(Qt::DisplayRole).toString();
        }
        const int line = index.row() - first;
        if (line < 0 || line >= inSight.size())
            return Qt::ElideRight;
        // Every cell in sight asks as it is drawn: the column is cut apart once per names in
        // sight, room and font.
        const int room = textRoom(option, &view);
        if (inSight != cut.names || room != cut.room || option.font != cut.font) {
            const QFontMetrics &metrics = option.fontMetrics;
            cut = { inSight, room, option.font,
                ElidedNames::cutApart(
                    inSight, [&inSight, &metrics, room](int name, Qt::TextElideMode way) {
                        return metrics.elidedText(inSight.at(name), way, room);
                    }) };
        }
        return cut.ways.at(std::size_t(line));
    }

    struct Cut
    {
        QStringList names;
        int room = -1;
        QFont font;
        std::vector<Qt::TextElideMode> ways;
    };
    mutable Cut cut;
};

// The names by the number of the text each reads, those that read one text together in the
// order they were added.
using Reading = std::vector<std::pair<int, int>>::const_iterator;

class TextReaders
{
public:
    explicit TextReaders(const std::vector<int> &read)
    {
        byText.reserve(read.size());
        for (std::size_t reader = 0; reader < read.size(); ++reader)
            byText.push_back({ read.at(reader), int(reader) });
        std::sort(byText.begin(), byText.end());
    }

    // The readers of the text, as pairs of the text and a reader.
    std::pair<Reading, Reading> of(int text) const
    {
        return { std::lower_bound(byText.cbegin(), byText.cend(), std::make_pair(text, -1)),
            std::upper_bound(byText.cbegin(), byText.cend(),
                std::make_pair(text, std::numeric_limits<int>::max())) };
    }
    // The readers of each text, the texts by the order they were first read.
    std::vector<std::vector<int>> groups() const
    {
        std::vector<std::vector<int>> all;
        for (auto reading = byText.cbegin(); reading != byText.cend();) {
            const auto end = of(reading->first).second;
            std::vector<int> readers;
            for (; reading != end; ++reading)
                readers.push_back(reading->second);
            all.push_back(std::move(readers));
        }
        std::sort(all.begin(), all.end(),
            [](const std::vector<int> &group, const std::vector<int> &other) {
                return group.front() < other.front();
            });
        return all;
    }
    // The readers, those marked so, now read those texts.
    void reread(const std::vector<int> &readers, const std::vector<bool> &rereading,
        const std::vector<int> &texts)
    {
        byText.erase(std::remove_if(byText.begin(), byText.end(),
                         [&rereading](const std::pair<int, int> &reading) {
                             return rereading.at(std::size_t(reading.second));
                         }),
            byText.end());
        for (std::size_t reader = 0; reader < readers.size(); ++reader)
            byText.push_back({ texts.at(reader), readers.at(reader) });
        std::sort(byText.begin(), byText.end());
    }

private:
    std::vector<std::pair<int, int>> byText;
};

// The number of the text among those numbered so far; a text not yet numbered gets the next.
int numberOfText(QHash<QString, int> &numbers, const QString &text)
{
    const auto found = numbers.constFind(text);
    return found != numbers.cend() ? *found : *numbers.insert(text, numbers.size());
}

} // namespace

int ElidedNames::widest(const QFontMetrics &metrics)
{
    return NameCharacters * metrics.horizontalAdvance(QLatin1Char('x'));
}

QString ElidedNames::cutToWidest(const QString &name, const QFontMetrics &metrics)
{
    return metrics.elidedText(name, Qt::ElideRight, widest(metrics));
}

int ElidedNames::excess(const QString &text, const QFontMetrics &metrics)
{
    return qMax(0, widestLine(text, metrics) - widest(metrics));
}

void ElidedNames::showInColumn(QAbstractItemView *view, int column)
{
    view->setItemDelegateForColumn(column, new NameDelegate(view));
}

void ElidedNames::showApartInColumn(QAbstractItemView *view, int column)
{
    view->setItemDelegateForColumn(column, new ApartNameDelegate(view));
}

std::vector<int> ElidedNames::shareRoom(
    const std::vector<int> &least, const std::vector<int> &wanted, int room)
{
    const auto widthsAt = [&least, &wanted](int level) {
        std::vector<int> widths(wanted.size());
        for (std::size_t name = 0; name < wanted.size(); ++name)
            widths[name] = std::max(least[name], std::min(wanted[name], level));
        return widths;
    };
    const auto sum = [](const std::vector<int> &widths) {
        return std::accumulate(widths.cbegin(), widths.cend(), 0);
    };
    // The highest width the names are cut to where they fit the room.
    int level = 0;
    for (int highest = wanted.empty() ? 0 : *std::max_element(wanted.cbegin(), wanted.cend());
         level < highest;) {
        const int middle = (level + highest + 1) / 2;
        if (sum(widthsAt(middle)) <= room)
            level = middle;
        else
            highest = middle - 1;
    }
    return widthsAt(level);
}

std::vector<Qt::TextElideMode> ElidedNames::cutApart(
    const QStringList &names, const std::function<QString(int, Qt::TextElideMode)> &cut)
{
    QHash<QString, int> numbers;
    std::vector<int> numbered;
    numbered.reserve(std::size_t(names.size()));
    for (const QString &name : names)
        numbered.push_back(numberOfText(numbers, name));
    return cutApart(numbered, [&cut, &numbers](int index, Qt::TextElideMode way) {
        return numberOfText(numbers, cut(index, way));
    });
}

std::vector<Qt::TextElideMode> ElidedNames::cutApart(
    const std::vector<int> &names, const std::function<int(int, Qt::TextElideMode)> &cut)
{
    std::vector<Qt::TextElideMode> ways(names.size(), Qt::ElideRight);
    std::vector<int> read(names.size());
    for (std::size_t index = 0; index < names.size(); ++index)
        read.at(index) = cut(int(index), Qt::ElideRight);
    // Names that all read whole read apart, as those of a window with the room for them, which
    // asks at every step of a scroll.
    if (read == names)
        return ways;
    TextReaders readers(read);
    const auto nameOf = [&names](int index) { return names.at(std::size_t(index)); };
    // Namesakes read the same whichever way they are cut.
    std::vector<std::vector<int>> clashes = readers.groups();
    clashes.erase(std::remove_if(clashes.begin(), clashes.end(),
                      [&nameOf](const std::vector<int> &group) {
                          return std::all_of(group.cbegin(), group.cend(),
                              [&](int reader) { return nameOf(reader) == nameOf(group.front()); });
                      }),
        clashes.end());
    std::vector<bool> inClash(names.size());
    std::vector<int> texts;
    // Whether the clash's names cut that way read apart from each other and from the other
    // names as they read now; `texts` then holds them cut so.
    const auto readApart = [&](const std::vector<int> &clash, Qt::TextElideMode way) {
        texts.clear();
        std::vector<std::pair<int, int>> namesByText;
        for (const int member : clash) {
            texts.push_back(cut(member, way));
            namesByText.push_back({ texts.back(), nameOf(member) });
            const auto others = readers.of(texts.back());
            for (auto reading = others.first; reading != others.second; ++reading) {
                if (!inClash.at(std::size_t(reading->second))
                    && nameOf(reading->second) != nameOf(member))
                    return false;
            }
        }
        std::sort(namesByText.begin(), namesByText.end());
        return std::adjacent_find(namesByText.cbegin(), namesByText.cend(),
                   [](const std::pair<int, int> &reading, const std::pair<int, int> &next) {
                       return reading.first == next.first && reading.second != next.second;
                   })
            == namesByText.cend();
    };
    for (const std::vector<int> &clash : clashes) {
        for (const int member : clash)
            inClash.at(std::size_t(member)) = true;
        for (const Qt::TextElideMode way : { Qt::ElideMiddle, Qt::ElideLeft }) {
            if (!readApart(clash, way))
                continue;
            for (std::size_t member = 0; member < clash.size(); ++member)
                ways.at(std::size_t(clash.at(member))) = way;
            readers.reread(clash, inClash, texts);
            break;
        }
        for (const int member : clash)
            inClash.at(std::size_t(member)) = false;
    }
    return ways;
}

uint qHash(const CSharedNameCuts::Cut &cut, uint seed)
{
    return qHash(cut.whole, seed) ^ qHash(cut.font, seed) ^ uint(cut.width)
        ^ (uint(cut.mode) << 16);
}

QString CSharedNameCuts::hold(const QString &whole, const QFontMetrics &metrics, const QFont &font,
    int width, Qt::TextElideMode mode)
{
    Held &cut = held[{ whole, font, width, mode }];
    if (cut.holders++ == 0)
        cut.text = metrics.elidedText(whole, mode, width);
    return cut.text;
}

void CSharedNameCuts::release(
    const QString &whole, const QFont &font, int width, Qt::TextElideMode mode)
{
    const auto cut = held.find({ whole, font, width, mode });
    if (cut != held.end() && --cut->holders == 0)
        held.erase(cut);
}

CNameLabel::CNameLabel(const QString &name, QWidget *parent) : CElidedName<QLabel>(name, parent)
{
    setTextFormat(Qt::PlainText);
}

QSize CNameLabel::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    hint.rwidth() -= excess();
    return hint;
}

int CNameLabel::excess() const
{
    if (text() != measuredName || font() != measuredFont) {
        measuredName = text();
        measuredFont = font();
        measuredExcess = ElidedNames::excess(measuredName, fontMetrics());
    }
    return measuredExcess;
}

QSize CNameLabel::minimumSizeHint() const
{
    // The bounded width also where a label asks for more.
    QSize hint = QLabel::minimumSizeHint();
    hint.rwidth() = qMin(hint.width(), CNameLabel::sizeHint().width());
    return hint;
}

void CNameLabel::drawWithName(const QString &shown)
{
    QPainter painter(this);
    // A label without a frame draws none, style sheet or not (its border is drawn with its
    // background), though asking the style costs a tenth of the label's paint, and a heat plan
    // paints dozens of labels at each step of a scroll.
    if (frameShape() != QFrame::NoFrame)
        drawFrame(&painter);
    style()->drawItemText(&painter, nameRect(),
        QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(), shown,
        foregroundRole());
}

QRect CNameLabel::nameRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

CNameComboBox::CNameComboBox(QWidget *parent) : CElidedName<QComboBox>(parent)
{
    // Names added after the box first showed widen it too. QComboBox, asked to follow its
    // contents, would also resize itself behind its layout's back.
    const QAbstractItemModel *names = model();
    connect(names, &QAbstractItemModel::rowsInserted, this, &CNameComboBox::namesChanged);
    connect(names, &QAbstractItemModel::rowsRemoved, this, &CNameComboBox::namesChanged);
    connect(names, &QAbstractItemModel::dataChanged, this, &CNameComboBox::namesChanged);
    connect(names, &QAbstractItemModel::modelReset, this, &CNameComboBox::namesChanged);
}

QSize CNameComboBox::sizeHint() const
{
    return bounded(namesHint(NameWidth::AsQComboBox));
}

QSize CNameComboBox::minimumSizeHint() const
{
    return bounded(namesHint(NameWidth::AsQComboBox));
}

// As QComboBox draws itself, with the text given.
void CNameComboBox::drawWithName(const QString &shown)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shown;
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// As QComboBox sizes itself to its contents, the names measured as QComboBox measures them or
// as they are drawn, but once for all hints: a layout asks whenever a row beside the box
// changes, and a box may list every stored name.
QSize CNameComboBox::namesHint(NameWidth width) const
{
    if (font() != measuredFont) {
        measuredWidths.fill(-1);
        measuredFont = font();
    }
    const QFontMetrics metrics = fontMetrics();
    int &widest = measuredWidths.at(std::size_t(width));
    if (widest < 0) {
        widest = count() == 0 ? 7 * metrics.horizontalAdvance(QLatin1Char('x')) : 0;
        for (int entry = 0; entry < count(); ++entry) {
            const QString name = itemText(entry);
            widest = std::max(widest,
                width == NameWidth::Drawn ? metrics.horizontalAdvance(name)
                                          : metrics.boundingRect(name).width());
        }
    }
    return hintFor(QSize(
        std::max(widest, minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X'))),
        std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2));
}

QSize CNameComboBox::bounded(QSize hint) const
{
    hint.setWidth(qMin(hint.width(),
        hintFor(QSize(ElidedNames::widest(fontMetrics()), fontMetrics().height())).width()));
    return hint;
}

QSize CNameComboBox::hintFor(QSize field) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, field, this);
}

void CNameComboBox::namesChanged()
{
    measuredWidths.fill(-1);
    updateGeometry();
}

QRect CNameComboBox::nameRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the label a pixel in from either side of the field.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

CNamesApart::CNamesApart(QObject *parent) : QObject(parent) { }

template<class Widget> void CNamesApart::addName(CElidedName<Widget> *widget)
{
    Name name;
    name.widget = widget;
    name.whole = [widget] { return widget->nameToCutApart(); };
    name.cut
        = [widget](Qt::TextElideMode way) { return widget->shownTextAt(widget->width(), way); };
    name.cutThatWay = [widget](Qt::TextElideMode way, bool aboutToBePainted) {
        widget->setElideMode(way, aboutToBePainted);
    };
    names.push_back(std::move(name));
    widget->shareCuts(cuts);
    widget->tellNameChanges([apart = QPointer<CNamesApart>(this), widget] {
        if (apart && apart->isNameChangedSinceCut(widget))
            apart->cutApart();
    });
    widget->installEventFilter(this);
    grouped = false;
    mayHaveChanged = true;
    // Painted already, it is painted again once cut as the others have it.
    widget->update();
}

void CNamesApart::add(CNameLabel *label)
{
    addName(label);
}

void CNamesApart::add(CNameComboBox *box)
{
    addName(box);
}

QString CNamesApart::cutText(Name &name, Qt::TextElideMode way)
{
    QString &text = name.cuts.at(std::size_t(way));
    if (text.isNull())
        text = name.cut(way);
    return text;
}

int CNamesApart::cutNumber(Name &name, Qt::TextElideMode way)
{
    int &number = name.cutNumbers.at(std::size_t(way));
    if (number < 0)
        number = numberOfText(textNumbers, cutText(name, way));
    return number;
}

int CNamesApart::wholeNumber(Name &name)
{
    if (name.wholeNumber < 0)
        name.wholeNumber = numberOfText(textNumbers, name.wholeWhenCut);
    return name.wholeNumber;
}

// Numbers anew the texts the names hold, forgetting those no name holds any more.
void CNamesApart::renumber()
{
    textNumbers.clear();
    for (Name &name : names) {
        if (name.wholeNumber >= 0)
            name.wholeNumber = numberOfText(textNumbers, name.wholeWhenCut);
        for (std::size_t way = 0; way < name.cuts.size(); ++way) {
            if (name.cutNumbers.at(way) >= 0)
                name.cutNumbers.at(way) = numberOfText(textNumbers, name.cuts.at(way));
        }
    }
}

// The names' widgets, the rows that hold them and the widgets around these pass their events
// here; a name's widget tells of its name as it is painted.
bool CNamesApart::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        if (mayHaveChanged)
            cutApart();
        break;
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        // A name reads otherwise cut in a widget resized, and may though its widget stays as
        // wide.
        if (Name *name = nameOf(watched))
            name->changed = true;
        Q_FALLTHROUGH();
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide: {
        mayHaveChanged = true;
        const auto list = listOfRow.constFind(watched);
        if (list != listOfRow.cend())
            lists.at(*list).orderKnown = false;
        if (const Name *name = nameOf(watched))
            lists.at(name->list).rows.at(name->row).changed = true;
        break;
    }
    case QEvent::ParentChange:
    case QEvent::ChildRemoved:
        grouped = false;
        mayHaveChanged = true;
        break;
    default:
        break;
    }
    return false;
}

CNamesApart::Name *CNamesApart::nameOf(const QObject *widget)
{
    const auto index = indexOf.constFind(widget);
    if (index == indexOf.cend())
        return nullptr;
    Name &name = names.at(*index);
    // A deleted name's place may have been taken by another widget.
    return name.widget == widget ? &name : nullptr;
}

// Whether the widget about to draw a name other than the one read is a name that has come into
// sight, or changed, since the names were cut apart last. Names whose text changes are painted
// one after the other: all names in sight are then read anew.
bool CNamesApart::isNameChangedSinceCut(const QObject *widget)
{
    const Name *name = nameOf(widget);
    if (!name || (name->inSight && name->whole() == name->wholeWhenCut))
        return false;
    namesMayHaveChanged = namesMayHaveChanged || name->inSight;
    return true;
}

// Groups the names by the widgets that hold them, and those by theirs; a deleted name is
// forgotten. Whether a name in sight was.
bool CNamesApart::group()
{
    grouped = true;
    const bool deletedInSight = std::any_of(names.cbegin(), names.cend(),
        [](const Name &name) { return !name.widget && name.inSight; });
    names.erase(
        std::remove_if(names.begin(), names.end(), [](const Name &name) { return !name.widget; }),
        names.end());
    indexOf.clear();
    lists.clear();
    listOfRow.clear();
    inSight.clear();
    // Where each row stands, as its names have.
    QHash<const QWidget *, std::pair<std::size_t, std::size_t>> placeOfRow;
    for (std::size_t index = 0; index < names.size(); ++index) {
        Name &name = names.at(index);
        indexOf.insert(name.widget, index);
        if (name.inSight)
            inSight.push_back(index);
        // A window lies where the screen has it, not inside the widget it belongs to: its names
        // are looked at one by one.
        QWidget *row = name.widget->isWindow() ? nullptr : name.widget->parentWidget();
        auto place = placeOfRow.constFind(row);
        if (place == placeOfRow.cend()) {
            QWidget *list = row && !row->isWindow() ? row->parentWidget() : nullptr;
            const auto sameList = std::find_if(lists.cbegin(), lists.cend(),
                [list](const List &other) { return other.widget == list; });
            const std::size_t listIndex = std::size_t(sameList - lists.cbegin());
            if (sameList == lists.cend()) {
                lists.emplace_back(list);
                watchAround(list, this);
            }
            std::vector<Row> &rows = lists.at(listIndex).rows;
            rows.emplace_back(row);
            if (row) {
                row->installEventFilter(this);
                listOfRow.insert(row, listIndex);
            }
            place = placeOfRow.insert(row, { listIndex, rows.size() - 1 });
        }
        std::tie(name.list, name.row) = *place;
        lists.at(name.list).rows.at(name.row).names.push_back(index);
    }
    cutAtTheirEnd = std::size_t(std::count_if(inSight.cbegin(), inSight.cend(),
        [this](std::size_t index) { return names.at(index).cutAtItsEnd; }));
    return deletedInSight;
}

// Notes where the list's rows lie and sorts them from the top, where each row lies below the one
// before.
void CNamesApart::putInOrder(List &list)
{
    list.orderKnown = true;
    std::vector<Row> &rows = list.rows;
    for (Row &row : rows) {
        row.geometry = row.widget ? row.widget->geometry() : QRect();
        row.visible = row.widget && row.widget->isVisible();
    }
    list.ordered = list.widget
        && std::all_of(rows.cbegin(), rows.cend(), [](const Row &row) { return row.widget; });
    if (!list.ordered)
        return;
    const auto above = [](const Row &row, const Row &other) {
        return row.geometry.top() < other.geometry.top();
    };
    if (!std::is_sorted(rows.cbegin(), rows.cend(), above)) {
        std::stable_sort(rows.begin(), rows.end(), above);
        for (std::size_t place = 0; place < rows.size(); ++place) {
            for (const std::size_t index : rows.at(place).names)
                names.at(index).row = place;
        }
    }
    list.ordered = std::adjacent_find(rows.cbegin(), rows.cend(),
                       [](const Row &row, const Row &next) {
                           return next.geometry.top() <= row.geometry.bottom();
                       })
        == rows.cend();
}

// Looks at the rows in sight of each list: false where the names in sight are those cut apart
// last, and none of their widgets changed; else `shown` holds the names in sight, by their place
// in `names`, and `changed` those of them whose widgets changed since they were cut.
bool CNamesApart::lookAtSight(std::vector<std::size_t> &shown, std::vector<std::size_t> &changed)
{
    bool differs = false;
    for (List &list : lists) {
        differs = differs || !list.orderKnown;
        if (!list.orderKnown)
            putInOrder(list);
        const QRect listShown = shownPart(list.widget);
        auto row = list.rows.begin();
        auto end = list.widget && listShown.isEmpty() ? row : list.rows.end();
        if (list.ordered) {
            row = std::partition_point(row, end, [&listShown](const Row &above) {
                return above.geometry.bottom() < listShown.top();
            });
            end = std::partition_point(row, end, [&listShown](const Row &within) {
                return within.geometry.top() <= listShown.bottom();
            });
        }
        const std::pair<std::size_t, std::size_t> rowsInSight { row - list.rows.begin(),
            end - list.rows.begin() };
        differs = differs || rowsInSight != list.rowsInSight;
        list.rowsInSight = rowsInSight;
        for (; row != end; ++row) {
            const QWidget *holder = row->widget;
            // A row that is a window shows where it is visible; names without a row are windows
            // themselves, each looked at alone.
            const QRect rowShown = !list.widget ? shownPart(holder)
                : row->visible ? (row->geometry & listShown).translated(-row->geometry.topLeft())
                               : QRect();
            if (holder && rowShown == row->shown && !row->changed)
                continue;
            row->shown = rowShown;
            row->changed = false;
            std::vector<std::size_t> &namesShown = scratch.rowNames;
            namesShown.clear();
            for (const std::size_t index : row->names) {
                const QWidget *widget = names.at(index).widget;
                const bool inSightNow = !widget ? false
                    : holder ? widget->isVisible() && widget->geometry().intersects(rowShown)
                             : !shownPart(widget).isEmpty();
                if (inSightNow)
                    namesShown.push_back(index);
                if (inSightNow && names.at(index).changed)
                    changed.push_back(index);
            }
            differs = differs || namesShown != row->namesShown || !changed.empty();
            // Copied into the room the row had: a step of a scroll allocates nothing.
            row->namesShown.assign(namesShown.cbegin(), namesShown.cend());
        }
    }
    if (!differs)
        return false;
    for (const List &list : lists) {
        for (std::size_t row = list.rowsInSight.first; row < list.rowsInSight.second; ++row) {
            const std::vector<std::size_t> &namesShown = list.rows.at(row).namesShown;
            shown.insert(shown.end(), namesShown.cbegin(), namesShown.cend());
        }
    }
    // Names are cut apart in the order they were added, as the rows of a list are.
    if (!std::is_sorted(shown.cbegin(), shown.cend()))
        std::sort(shown.begin(), shown.end());
    return true;
}

// Reads the name and how it reads cut at its end anew where it or its widget changed; whether
// it did.
bool CNamesApart::readAnew(Name &name)
{
    const QString whole = name.whole();
    if (!name.changed && whole == name.wholeWhenCut)
        return false;
    name.changed = false;
    name.wholeWhenCut = whole;
    name.wholeNumber = -1;
    name.cuts = {};
    name.cutNumbers.fill(-1);
    const bool cutAtItsEnd = cutText(name, Qt::ElideRight) != whole;
    if (name.inSight)
        cutAtTheirEnd = cutAtTheirEnd - std::size_t(name.cutAtItsEnd) + std::size_t(cutAtItsEnd);
    name.cutAtItsEnd = cutAtItsEnd;
    return true;
}

void CNamesApart::cutApart()
{
    mayHaveChanged = false;
    bool changed = !grouped && group();
    // A window dragged wider cuts its names anew at each step.
    if (textNumbers.size() > 4 * int(names.size()) + 64)
        renumber();
    // The names that have come into sight, gone out of it or changed in it; the names in sight
    // before and now are both in the order the names were added. Only those are looked at:
    // a step of a scroll that leaves the others as they were need not fetch them.
    std::vector<std::size_t> &shown = scratch.shown;
    std::vector<std::size_t> &changedInSight = scratch.changed;
    std::vector<std::size_t> &cameIntoSight = scratch.came;
    shown.clear();
    changedInSight.clear();
    cameIntoSight.clear();
    if (!lookAtSight(shown, changedInSight)) {
        if (!changed && !namesMayHaveChanged)
            return;
        shown = inSight;
    }
    auto before = inSight.cbegin();
    const auto leaveSightUpTo = [&](std::size_t index) {
        for (; before != inSight.cend() && *before < index; ++before) {
            Name &name = names.at(*before);
            name.inSight = false;
            cutAtTheirEnd -= std::size_t(name.cutAtItsEnd);
            changed = true;
        }
    };
    for (const std::size_t index : shown) {
        leaveSightUpTo(index);
        const bool stayed = before != inSight.cend() && *before == index;
        if (stayed)
            ++before;
        if (stayed && !namesMayHaveChanged)
            continue;
        Name &name = names.at(index);
        changed = readAnew(name) || changed;
        if (!stayed) {
            name.inSight = true;
            cutAtTheirEnd += std::size_t(name.cutAtItsEnd);
            cameIntoSight.push_back(index);
            changed = true;
        }
    }
    leaveSightUpTo(names.size());
    for (const std::size_t index : changedInSight)
        changed = readAnew(names.at(index)) || changed;
    namesMayHaveChanged = false;
    inSight.swap(shown);
    // Names that all read whole read apart, as those of a window with the room for them: a
    // name that fits reads whole whichever way it is cut.
    if (!changed || cutAtTheirEnd == 0)
        return;
    std::vector<int> &wholes = scratch.wholes;
    wholes.clear();
    for (const std::size_t index : inSight)
        wholes.push_back(wholeNumber(names.at(index)));
    const std::vector<Qt::TextElideMode> ways
        = ElidedNames::cutApart(wholes, [this](int place, Qt::TextElideMode way) {
              return cutNumber(names.at(inSight.at(std::size_t(place))), way);
          });
    // One that has come into sight is painted after this, as its window paints what it
    // uncovers, and is not painted twice.
    auto came = cameIntoSight.cbegin();
    for (std::size_t place = 0; place < inSight.size(); ++place) {
        Name &name = names.at(inSight.at(place));
        const bool cameNow = came != cameIntoSight.cend() && *came == inSight.at(place);
        came += cameNow ? 1 : 0;
        if (ways.at(place) != name.way) {
            name.way = ways.at(place);
            name.cutThatWay(name.way, cameNow);
        }
    }
}
