#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QFontMetrics;

// One line of text in a fixed-size box: centred when it fits, cut to its longest fitting
// prefix when it does not. With auto-fit the font shrinks on every new text until it fits, or
// down to a smallest size, below which the text is cut with "…" instead.
// The race screens build their value and caption fields from it.
class CRichLabel : public QWidget
{
    Q_OBJECT

public:
    // Where and how a text is drawn in an area of the given size.
    struct Placement
    {
        QString text;
        QRect rect;
        int alignment;
    };

    explicit CRichLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    // Shows the text in the base size, or with auto-fit where it is wider than the box. Each
    // size a text is measured in loads a font: the text is measured when it is first drawn or
    // its font or shown text is asked for, in the box and base size it has then, so that boxes
    // sized again and again before the paint measure it once.
    void showFitted(const QString &text);
    // Takes effect with the next text; the one shown keeps its font.
    void setAutoFit(bool autoFit);
    // Auto-fit shrinks the font no further than this point size, and a text still too wide is
    // cut with "…"; 0 for no such limit. Takes effect with the next text or the fit still to
    // be made.
    void setSmallestFit(int pointSize);
    void setFontSize(int pointSize);
    // The size setFontSize gave, from which fitting starts.
    int fontSize() const { return m_baseSize; }
    // Percent of the base size, which itself stays.
    void scaleFontSize(int percent);
    void restoreFontSize();
    void setColor(const QString &colorName);
    // The box takes the new size at its next paint; the layout is not told.
    void setWidth(int width);
    void setHeight(int height);

    QFont textFont() const;
    // The text as it is drawn: whole, or cut where it is too wide.
    QString shownText() const;
    // The box width at which the text shows whole in the base size.
    int wholeTextWidth() const;
    QColor color() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // `elide` cuts a text too wide with "…" rather than at the area's edge.
    static Placement placement(
        const QFontMetrics &metrics, const QString &text, const QSize &area, bool elide = false);
    // The largest point size below the base size at which the text fits the width (at least 1).
    static int fittingPointSize(QFont font, const QString &text, int availableWidth, int baseSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setPointSize(int pointSize);
    // Makes the fit that showFitted left to be made, if any.
    void fitPendingText() const;
    // With auto-fit, shrinks the font until the text fits the box's width.
    void fitToWidth() const;

    int m_baseSize = 10;
    QColor m_color;
    QString m_text;
    // The font and auto-fit follow the text once it is measured (fitPendingText).
    mutable QFont m_font;
    int m_boxWidth = 182;
    int m_boxHeight = 85;
    mutable bool m_autoFit = false;
    mutable bool m_fitPending = false;
    int m_smallestFit = 0;
};
