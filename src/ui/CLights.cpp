/*
 * Draws the start lights as pixmaps side by side, each lamp slot holding one of four loaded
 * images. Every whole-row setter resets the counter that nextLightOn advances, so after any of
 * them a start sequence lights red lamps from the left again.
 */
#include "CLights.h"

#include <QPainter>

CLights::CLights(int numberOfLamps, QWidget *parent)
    : QWidget(parent)
    , m_lamps(qBound(MinimumLamps, numberOfLamps, MaximumLamps))
    , m_red(QStringLiteral(":/images/ampel_rot.bmp"))
    , m_yellow(QStringLiteral(":/images/ampel_gelb.bmp"))
    , m_green(QStringLiteral(":/images/ampel_gruen.bmp"))
    , m_off(QStringLiteral(":/images/ampel_aus.bmp"))
{
    setAll(m_off);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void CLights::nextLightOn()
{
    // Past the last lamp only a repaint happens; m_nextLamp stops at the lamp count.
    if (m_nextLamp < m_lamps.size()) {
        m_lamps[m_nextLamp] = m_red;
        ++m_nextLamp;
    }
    update();
}

void CLights::setAllGreen()
{
    setAll(m_green);
}

void CLights::setAllRed()
{
    setAll(m_red);
}

void CLights::setAllYellow()
{
    setAll(m_yellow);
}

void CLights::setAllOff()
{
    setAll(m_off);
}

void CLights::setAll(const QPixmap &image)
{
    m_lamps.fill(image);
    m_nextLamp = 0;
    update();
}

QSize CLights::sizeHint() const
{
    const QPixmap &first = m_lamps.first();
    return QSize(m_lamps.size() * first.width(), first.height());
}

void CLights::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Each lamp is placed at its index times its own image's width, so the row lines up only while
    // all images share a width.
    for (int lamp = 0; lamp < m_lamps.size(); ++lamp)
        painter.drawPixmap(lamp * m_lamps.at(lamp).width(), 0, m_lamps.at(lamp));
}
