/*
 * A one-second timer counts m_remaining down from m_startValue and rewrites the text on each tick.
 * At zero it stops and calls click, which emits the button's clicked signal as a user's click
 * would.
 */
#include "CCountdownButton.h"

#include <QTimer>

namespace {

constexpr int TickMs = 1000;

} // namespace

CCountdownButton::CCountdownButton(const QString &text, int seconds, QWidget *parent)
    : QPushButton(parent)
    , m_timer(new QTimer(this))
    , m_startValue(seconds)
    , m_remaining(seconds)
    , m_baseText(text)
{
    showText();
    connect(m_timer, &QTimer::timeout, this, &CCountdownButton::onTimeout);
    if (m_startValue > 0)
        m_timer->start(TickMs);
}

void CCountdownButton::startCountdown(int seconds)
{
    if (seconds >= 1)
        m_startValue = seconds;
    m_remaining = m_startValue;
    showText();
    if (m_startValue >= 1)
        m_timer->start(TickMs);
}

void CCountdownButton::stopCountdown()
{
    m_timer->stop();
    m_startValue = 0;
    m_remaining = 0;
    showText();
}

void CCountdownButton::onTimeout()
{
    // Starting at 3, the ticks show 2, 1 and 0; the third tick stops the timer and clicks.
    --m_remaining;
    showText();
    if (m_remaining < 1) {
        m_timer->stop();
        click();
    }
    update();
}

void CCountdownButton::showText()
{
    if (m_startValue > 0)
        setText(m_baseText + tr(" in %1s").arg(m_remaining));
    else
        setText(m_baseText);
}
