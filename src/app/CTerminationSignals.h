#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a Qt signal in the event loop, so that Ctrl+C or a service
// stop ends the program the way closing its window does: everything is torn down in order
// and nothing stored is lost. The signal handler only writes the signal's number into a
// pipe; the notifier reads it in the GUI thread. One object at a time.
class CTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit CTerminationSignals(QObject *parent = nullptr);
    // Gives SIGINT and SIGTERM back their former handling.
    ~CTerminationSignals() override;

    // False when the pipe or the handlers could not be set up; the signals then keep their
    // default handling (the process ends at once).
    bool isListening() const { return listening; }
    // A signal has reached the event loop, perhaps a nested one that it ended.
    bool isTerminationRequested() const { return requested; }

signals:
    void terminationRequested(int signalNumber);

private:
    void readPipe();

    int pipeEnds[2] = { -1, -1 };
    QSocketNotifier *notifier = nullptr;
    bool listening = false;
    bool requested = false;
};
