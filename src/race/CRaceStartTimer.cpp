/*
 * Runs the timed start on one repeating QTimer. setup sets the seconds to count and starts
 * one-second ticks. Each tick counts down and lights the next red light during the last five
 * seconds. At one second left, the interval becomes a random wait, and the tick after it gives go.
 * stop halts the timer and clears the started flag.
 */
#include "CRaceStartTimer.h"

#include "CRaceEvent.h"
#include "TimeFormats.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>

#include <limits>

namespace {

// The red lights come on during the last seconds of the countdown, one per second.
constexpr int SecondsOfRedLights = 5;

} // namespace

CRaceStartTimer::CRaceStartTimer(
    const QTime &startDelay, int minimumDelay, int maximumDelay, RandomSource random)
    : m_startDelay(startDelay)
    , m_timer(new QTimer(this))
    , m_minimumDelay(minimumDelay)
    , m_maximumDelay(maximumDelay)
    , m_random(std::move(random))
{
    // Every countdown step, including the final one after the random wait, arrives through this
    // single connection.
    connect(m_timer, &QTimer::timeout, this, &CRaceStartTimer::vStartTimerEventOccured);
}

int CRaceStartTimer::delayToGreen(int minimumDelay, int maximumDelay, int random)
{
    const qint64 shortest = qMin(minimumDelay, maximumDelay);
    const qint64 longest = qMax(minimumDelay, maximumDelay);
    // The product is taken in 64 bits so that random times a large span cannot overflow. For
    // example, delays of 1000 and 3000 with random 16383 give 1000 + 16383 * 2000 / 32767 = 1000 +
    // 999 = 1999 ms.
    const qint64 delay = shortest + qint64(random) * (longest - shortest) / RandomMaximum;
    return int(qBound<qint64>(0, delay, std::numeric_limits<int>::max()));
}

CRaceStartTimer::RandomSource CRaceStartTimer::systemRandom()
{
    // bounded is exclusive at the top, so adding one yields the full range of 0 to RandomMaximum
    // inclusive.
    return [] { return int(QRandomGenerator::global()->bounded(RandomMaximum + 1)); };
}

void CRaceStartTimer::setup()
{
    // An invalid delay reads as negative minutes and seconds and so as the minimum.
    iSecondsToStart
        = qMax(MinimumSecondsToStart, m_startDelay.minute() * 60 + m_startDelay.second());
    // Clears whatever light state was shown before the countdown begins.
    emit UpdateLights(CRaceEvent::AllLightsOff);
    // The timer repeats, so it ticks every second until the count reaches zero or the interval is
    // changed.
    m_timer->start(1000);
    qDebug() << "CRaceStartTimer::setup(): iSecondsToStart" << iSecondsToStart;
    // With the minimum of 5 seconds the first red light comes on here, and the ticks at 4, 3, 2
    // and 1 light the other four, giving five in all.
    if (iSecondsToStart <= SecondsOfRedLights)
        emit UpdateLights(CRaceEvent::NextLightOn);
}

void CRaceStartTimer::vStartTimerEventOccured()
{
    --iSecondsToStart;
    // The timer is stopped before go so that no further tick runs on after the start.
    if (iSecondsToStart == 0) {
        m_timer->stop();
        giveGo();
        return;
    }
    if (iSecondsToStart > SecondsOfRedLights)
        return;
    emit UpdateLights(CRaceEvent::NextLightOn);
    qDebug() << "CRaceStartTimer::vStartTimerEventOccured(): iSecondsToStart" << iSecondsToStart;
    if (iSecondsToStart == 1) {
        const int delay = delayToGreen(m_minimumDelay, m_maximumDelay, m_random());
        qDebug().nospace() << "CRaceStartTimer::vStartTimerEventOccured(): Random time to green: "
                           << delay;
        // The tick that brings green comes after the random wait instead of a second.
        m_timer->start(delay);
    }
}

void CRaceStartTimer::stop()
{
    m_timer->stop();
    setStarted(false);
}

QString CRaceStartTimer::description() const
{
    return tr("Start nach %1 Minuten").arg(m_startDelay.toString(TimeFormats::MinutesSeconds));
}
