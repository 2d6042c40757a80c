#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <thread>

class QWidget;

// Presses a key bound to nothing on a window from a thread of its own, one every 2 ms for 2 s,
// and tells the longest time a press waited before the window had it: how long the program
// keeps a user waiting meanwhile. For the start-up benchmark, which asks for it in the
// environment (Variable) and measures the bare window it compares with the same way.
class CInputWaitProbe : public QObject
{
public:
    static constexpr const char *Variable = "TEMPOVIK_INPUT_WAIT_PROBE";
    static bool isRequested();

    // Starts pressing at once; `done` is given the longest wait in milliseconds once the
    // window has had every press. The window must outlive the probe.
    CInputWaitProbe(QWidget *window, std::function<void(double longestWaitMs)> done);
    // Waits for the presses still to come to be posted.
    ~CInputWaitProbe() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    std::function<void(double)> done;
    QElapsedTimer clock;
    int pressesHad = 0;
    qint64 longestWaitUs = 0;
    std::thread presser;
};
