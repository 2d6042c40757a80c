#include "CTerminationSignals.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Written by the signal handler, which may use nothing but async-signal-safe calls.
volatile sig_atomic_t pipeWriteEnd = -1;
struct sigaction previousInterrupt;
struct sigaction previousTerminate;

void forwardSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request that will be read.
    [[maybe_unused]] const ssize_t written = ::write(pipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

// Without the pipe or the handlers the signals keep their default: the program ends at once,
// without closing its window.
void warnSignalsNotAwaited()
{
    qWarning().noquote() << CTerminationSignals::tr(
        "Auf Strg+C und das Beenden als Dienst kann nicht gewartet werden (%1): Sie beenden das "
        "Programm sofort.")
                                .arg(QString::fromLocal8Bit(strerror(errno)));
}
} // namespace

CTerminationSignals::CTerminationSignals(QObject *parent) : QObject(parent)
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        warnSignalsNotAwaited();
        return;
    }
    pipeWriteEnd = pipeEnds[1];
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CTerminationSignals::readPipe);

    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    listening = ::sigaction(SIGINT, &action, &previousInterrupt) == 0
        && ::sigaction(SIGTERM, &action, &previousTerminate) == 0;
    if (!listening)
        warnSignalsNotAwaited();
}

CTerminationSignals::~CTerminationSignals()
{
    if (listening) {
        ::sigaction(SIGINT, &previousInterrupt, nullptr);
        ::sigaction(SIGTERM, &previousTerminate, nullptr);
    }
    pipeWriteEnd = -1;
    delete notifier;
    for (int end : pipeEnds) {
        if (end >= 0)
            ::close(end);
    }
}

void CTerminationSignals::readPipe()
{
    unsigned char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1) {
        qDebug("CTerminationSignals::readPipe: signal %d, ending the program", byte);
        requested = true;
        emit terminationRequested(byte);
    }
}
