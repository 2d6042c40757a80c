/*
 * Measures how long key input waits: the constructor starts a thread that posts 1000 presses of
 * one key to the window, 2 ms apart, each stamped with the probe clock's microseconds at posting.
 * The event filter catches each press on delivery, subtracts its stamp from the clock's time at
 * that moment and keeps the largest difference. After the last press, the callback gets that
 * maximum in milliseconds. The destructor joins the thread before it removes the filter.
 */
#include "CInputWaitProbe.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <chrono>

namespace {

constexpr int Presses = 1000;
constexpr std::chrono::milliseconds PressInterval { 2 };
constexpr int ProbeKey = Qt::Key_F34;

} // namespace

bool CInputWaitProbe::isRequested()
{
    return qEnvironmentVariableIsSet(Variable);
}

CInputWaitProbe::CInputWaitProbe(QWidget *window, std::function<void(double)> done)
    : window(window), done(std::move(done))
{
    clock.start();
    window->installEventFilter(this);
    // The thread has its own copy of the clock; it only posts.
    presser = std::thread([window, clock = clock] {
        const auto begin = std::chrono::steady_clock::now();
        for (int press = 0; press < Presses; ++press) {
            // Sleeping until a time fixed from the start keeps press n due at n × 2 ms (press 500
            // at 1000 ms), so one late wake does not push all later presses back.
            std::this_thread::sleep_until(begin + press * PressInterval);
            auto *event = new QKeyEvent(QEvent::KeyPress, ProbeKey, Qt::NoModifier);
            // When it was pressed, in microseconds of the probe's clock.
            event->setTimestamp(ulong(clock.nsecsElapsed() / 1000));
            QCoreApplication::postEvent(window, event);
        }
    });
}

CInputWaitProbe::~CInputWaitProbe()
{
    presser.join();
    window->removeEventFilter(this);
}

bool CInputWaitProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window || event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent *>(event)->key() != ProbeKey)
        return QObject::eventFilter(watched, event);
    // Example: a press stamped at 5000 µs and filtered at 7300 µs waited 2300 µs; 2300 becomes 2.3
    // ms in the callback.
    const qint64 waitedUs
        = clock.nsecsElapsed() / 1000 - qint64(static_cast<QKeyEvent *>(event)->timestamp());
    longestWaitUs = qMax(longestWaitUs, waitedUs);
    if (++pressesHad == Presses)
        done(double(longestWaitUs) / 1000.0);
    return true;
}
