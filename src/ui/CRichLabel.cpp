#include "CRichLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Fitting keeps this many pixels clear of the box's edges.
constexpr int FitMargin = 4;

} // namespace

CRichLabel::CRichLabel(QWidget *parent)
    : QWidget(parent), m_font(QStringLiteral("Arial"), 10, QFont::Bold, false)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Fitting measures the widget, so it has the box size before its first paint.
    resize(sizeHint());
}

void CRichLabel::setText(const QString &text)
{
    fitPendingText();
    m_text = text;
    fitToWidth();
    update();
}

void CRichLabel::showFitted(const QString &text)
{
    m_text = text;
    m_fitPending = true;
    update();
}

void CRichLabel::fitPendingText() const
{
    if (!m_fitPending)
        return;
    m_fitPending = false;
    m_font.setPointSize(qMax(1, m_baseSize));
    m_autoFit = QFontMetrics(m_font).horizontalAdvance(m_text) > sizeHint().width();
    fitToWidth();
}

void CRichLabel::fitToWidth() const
{
    if (m_autoFit && !m_text.isEmpty()) {
        const int fitting = fittingPointSize(m_font, m_text, width() - FitMargin, m_baseSize);
        m_font.setPointSize(qMax(fitting, qMin(m_smallestFit, m_baseSize)));
    }
}

void CRichLabel::setAutoFit(bool autoFit)
{
    fitPendingText();
    m_autoFit = autoFit;
}

void CRichLabel::setSmallestFit(int pointSize)
{
    m_smallestFit = pointSize;
}

void CRichLabel::setFontSize(int pointSize)
{
    m_baseSize = pointSize;
    setPointSize(pointSize);
}

void CRichLabel::scaleFontSize(int percent)
{
    fitPendingText();
    setPointSize(percent * m_baseSize / 100);
}

void CRichLabel::restoreFontSize()
{
    fitPendingText();
    setPointSize(m_baseSize);
}

void CRichLabel::setColor(const QString &colorName)
{
    m_color.setNamedColor(colorName);
    update();
}

void CRichLabel::setWidth(int width)
{
    m_boxWidth = width;
    update();
}

void CRichLabel::setHeight(int height)
{
    m_boxHeight = height;
    update();
}

QSize CRichLabel::sizeHint() const
{
    return QSize(m_boxWidth, m_boxHeight);
}

QSize CRichLabel::minimumSizeHint() const
{
    return sizeHint();
}

void CRichLabel::setPointSize(int pointSize)
{
    // Qt refuses sizes below one point and would keep the old one.
    m_font.setPointSize(qMax(1, pointSize));
    update();
}

QFont CRichLabel::textFont() const
{
    fitPendingText();
    return m_font;
}

QString CRichLabel::shownText() const
{
    fitPendingText();
    return placement(QFontMetrics(m_font), m_text, size(), m_smallestFit > 0).text;
}

int CRichLabel::wholeTextWidth() const
{
    QFont base = m_font;
    base.setPointSize(qMax(1, m_baseSize));
    return QFontMetrics(base).horizontalAdvance(m_text) + FitMargin;
}

CRichLabel::Placement CRichLabel::placement(
    const QFontMetrics &metrics, const QString &text, const QSize &area, bool elide)
{
    const int textWidth = metrics.horizontalAdvance(text);
    if (textWidth <= area.width()) {
        const QPoint origin((area.width() - textWidth) / 2, (area.height() - metrics.height()) / 2);
        return { text, QRect(origin, QSize(textWidth, metrics.height())), Qt::AlignCenter };
    }
    const QRect whole(QPoint(0, 0), area);
    const int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (elide)
        return { metrics.elidedText(text, Qt::ElideRight, area.width()), whole, alignment };
    for (int length = text.size(); length > 0; --length) {
        const QString prefix = text.left(length);
        if (metrics.horizontalAdvance(prefix) <= area.width())
            return { prefix, whole, alignment };
    }
    // Not even one character fits: the edge cuts the text.
    return { text, whole, alignment };
}

int CRichLabel::fittingPointSize(QFont font, const QString &text, int availableWidth, int baseSize)
{
    if (baseSize < 2)
        return 1;
    const auto widthAt = [&font, &text](int pointSize) {
        font.setPointSize(pointSize);
        return QFontMetrics(font).horizontalAdvance(text);
    };
    // Each size measured loads a font of its own, which costs far more than the measuring.
    // The width grows about in proportion to the size: the base width points close to the
    // answer, and a few steps from there find it.
    const int baseWidth = widthAt(baseSize);
    int size = baseWidth > 0 ? int(qint64(baseSize) * qMax(0, availableWidth) / baseWidth)
                             : baseSize;
    size = qBound(1, size, baseSize - 1);
    while (size > 1 && widthAt(size) > availableWidth)
        --size;
    while (size + 1 < baseSize && widthAt(size + 1) <= availableWidth)
        ++size;
    return size;
}

void CRichLabel::paintEvent(QPaintEvent *)
{
    resize(sizeHint());
    fitPendingText();
    QPainter painter(this);
    painter.setPen(m_color);
    painter.setFont(m_font);
    const Placement where = placement(QFontMetrics(m_font), m_text, size(), m_smallestFit > 0);
    painter.drawText(where.rect, where.alignment, where.text);
}
