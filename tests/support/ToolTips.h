#pragma once

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QHelpEvent>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

// A tooltip as a user sees it: its text (empty where none shows) and the contrast of its text to
// its background as drawn (0 where none shows).
struct ShownToolTip
{
    QString text;
    double contrast = 0;
};

// The contrast of two colours as the web's accessibility guidelines measure it, from 1 (the same
// brightness) to 21 (black on white); text wants at least 4.5.
inline double contrastRatio(const QColor &one, const QColor &other)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// The tooltip on the screen; null where none shows.
inline QWidget *shownToolTip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    }
    return nullptr;
}

// The contrast of the shown tooltip's text to its background as drawn: inside its frame, the
// background is the colour most of it has, the text the colour that stands out most from that
// (the edges of the letters blend the two). 0 where no tooltip shows.
inline double shownToolTipContrast()
{
    QWidget *tip = shownToolTip();
    if (!tip)
        return 0;
    const QImage drawn = tip->grab(tip->contentsRect()).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            ++counts[drawn.pixel(x, y)];
    }
    QRgb background = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > counts.value(background))
            background = count.key();
    }
    double text = 1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        text = std::max(text, contrastRatio(QColor(count.key()), QColor(background)));
    return text;
}

// What a pause of the mouse at that point of the widget shows.
inline ShownToolTip toolTipAt(QWidget *widget, const QPoint &position)
{
    // A tooltip that hides stays readable for a moment: a marker tells it from a new one.
    const QString none = QStringLiteral("(no tooltip)");
    QToolTip::showText(widget->mapToGlobal(position), none);
    QHelpEvent event(QEvent::ToolTip, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
    ShownToolTip shown;
    if (QToolTip::text() != none) {
        shown.text = QToolTip::text();
        shown.contrast = shownToolTipContrast();
    }
    QToolTip::hideText();
    return shown;
}
