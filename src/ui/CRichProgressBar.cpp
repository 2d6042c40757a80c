/*
 * A fuel bar coloured by a generated style sheet. setColor and setValue pick the text and bar
 * colours: the normal text grey with the bar colour at or above the red threshold, the warning
 * colour for both below it. applyStyle compares these colours and the current size with the last
 * style it set, and writes a new sheet only when one of them differs. A new threshold, warning
 * colour or size therefore shows only at the next setValue or setColor.
 */
#include "CRichProgressBar.h"

namespace {

const QString NormalTextColor = QStringLiteral("#999999");

} // namespace

CRichProgressBar::CRichProgressBar(QWidget *parent) : QProgressBar(parent)
{
    m_font.setWeight(QFont::Normal);
    m_font.setPointSize(14);
    setFont(m_font);
}

void CRichProgressBar::setColor(const QString &colorName)
{
    m_barColor = colorName;
    applyStyle(NormalTextColor, m_barColor);
}

void CRichProgressBar::setWarningColor(const QString &colorName)
{
    m_warningColor = colorName;
}

void CRichProgressBar::setValue(int value)
{
    // With the default threshold of 20, a value of 20 keeps the normal colours and 19 turns text,
    // border and chunk into the warning colour.
    if (value >= m_redThreshold)
        applyStyle(NormalTextColor, m_barColor);
    else
        applyStyle(m_warningColor, m_warningColor);
    QProgressBar::setValue(value);
}

void CRichProgressBar::setRedThreshold(int threshold)
{
    m_redThreshold = threshold;
}

void CRichProgressBar::setSize(int size)
{
    // Kept at least 1 because styleFor divides by it.
    m_size = qMax(1, size);
}

void CRichProgressBar::vSetHeight(int height)
{
    setMaximumHeight(height);
}

void CRichProgressBar::vSetSize(int pointSize)
{
    m_font.setPointSize(pointSize);
    setFont(m_font);
}

QString CRichProgressBar::styleFor(const QString &textColor, const QString &barColor, int size)
{
    // Integer division: size 1 gives a 5px corner, a 2px border and a 3px chunk corner; size 2
    // gives 2, 1 and 1.
    return QStringLiteral("QProgressBar {color: %1; border-radius: %2px; text-align: center; "
                          "border: %3px solid %4; } ")
               .arg(textColor)
               .arg(5 / size)
               .arg(2 / size)
               .arg(barColor)
        + QStringLiteral("QProgressBar::chunk { background-color: %1; margin: 0px; "
                         "border-radius: %2px;}")
              .arg(barColor)
              .arg(3 / size);
}

// A new style sheet restyles the bar against the window's, which costs far more than the rest
// of a race event: the bar is restyled only when its colours or size change.
void CRichProgressBar::applyStyle(const QString &textColor, const QString &barColor)
{
    const Style wanted { textColor, barColor, m_size };
    // Repeated values in the same colour band return here without touching the style sheet.
    if (m_applied == wanted)
        return;
    m_applied = wanted;
    setStyleSheet(styleFor(textColor, barColor, m_size));
    update();
}
