#include "ElidedNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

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

// A name cut to the width, or whole where it fits.
QString cut(const QString &name, const QFontMetrics &metrics, int width)
{
    return metrics.elidedText(name, Qt::ElideRight, width);
}

// Where the widget shows the name cut, a pause of the mouse over it shows the name whole;
// false where it shows the name whole, which leaves the widget its own tooltip.
bool showWholeWhereCut(QWidget *widget, QEvent *toolTip, const QString &name, const QString &shown)
{
    if (shown == name)
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(toolTip)->globalPos(), name, widget);
    return true;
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
        QStyle *style = view->style();
        // The style draws the text inside the text rectangle, this far from either side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int room
            = style->subElementRect(QStyle::SE_ItemViewItemText, &shown, view).width() - 2 * margin;
        if (widestLine(wholeText(index), shown.fontMetrics) <= room)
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
    }

private:
    // The cell's lines as the model holds them (the style's option has them joined by line
    // separators).
    static QString wholeText(const QModelIndex &index)
    {
        return index.data(Qt::DisplayRole).toString();
    }
};

} // namespace

int ElidedNames::widest(const QFontMetrics &metrics)
{
    return NameCharacters * metrics.horizontalAdvance(QLatin1Char('x'));
}

QString ElidedNames::cutToWidest(const QString &name, const QFontMetrics &metrics)
{
    return cut(name, metrics, widest(metrics));
}

int ElidedNames::excess(const QString &text, const QFontMetrics &metrics)
{
    return qMax(0, widestLine(text, metrics) - widest(metrics));
}

void ElidedNames::showInColumn(QAbstractItemView *view, int column)
{
    view->setItemDelegateForColumn(column, new NameDelegate(view));
}

CNameLabel::CNameLabel(const QString &name, QWidget *parent) : QLabel(name, parent)
{
    setTextFormat(Qt::PlainText);
}

QSize CNameLabel::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    hint.rwidth() -= ElidedNames::excess(text(), fontMetrics());
    return hint;
}

QSize CNameLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    hint.rwidth() = qMin(hint.width(), sizeHint().width());
    return hint;
}

QString CNameLabel::shownText() const
{
    return cut(text(), fontMetrics(), textRect().width());
}

bool CNameLabel::event(QEvent *event)
{
    return (event->type() == QEvent::ToolTip && showWholeWhereCut(this, event, text(), shownText()))
        || QLabel::event(event);
}

void CNameLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(),
        QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
        shownText(), foregroundRole());
}

QRect CNameLabel::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

CNameComboBox::CNameComboBox(QWidget *parent) : QComboBox(parent) { }

QSize CNameComboBox::sizeHint() const
{
    return bounded(QComboBox::sizeHint());
}

QSize CNameComboBox::minimumSizeHint() const
{
    return bounded(QComboBox::minimumSizeHint());
}

QString CNameComboBox::shownText() const
{
    return cut(currentText(), fontMetrics(), textRect().width());
}

bool CNameComboBox::event(QEvent *event)
{
    return (event->type() == QEvent::ToolTip
               && showWholeWhereCut(this, event, currentText(), shownText()))
        || QComboBox::event(event);
}

// As QComboBox draws itself, but with the text cut to the field.
void CNameComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QSize CNameComboBox::bounded(QSize hint) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize field(ElidedNames::widest(fontMetrics()), fontMetrics().height());
    hint.setWidth(qMin(hint.width(),
        style()->sizeFromContents(QStyle::CT_ComboBox, &option, field, this).width()));
    return hint;
}

QRect CNameComboBox::textRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the label a pixel in from either side of the field.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}
