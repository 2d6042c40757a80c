#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <cstdlib>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

// The processor time the calling thread has used so far, in ns. Benchmarks time with it rather
// than with the clock on the wall: on a machine shared with other work, the clock mostly tells
// how long that work kept the thread waiting.
inline qint64 threadNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// How long the calling thread has waited so far, ready to run, for a processor busy with other
// work, in ns; 0 where the system does not keep it.
inline qint64 threadNanosecondsQueued()
{
    const int file = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return 0;
    char text[96] = {};
    const ssize_t length = ::read(file, text, sizeof text - 1);
    ::close(file);
    if (length <= 0)
        return 0;
    // The time run, the time queued, the time slices.
    char *queued = nullptr;
    std::strtoll(text, &queued, 10);
    return std::strtoll(queued, nullptr, 10);
}

// The clock on the wall, stopped while the thread that reads it waits for a processor busy with
// other work: how long the thread ran or waited for something, as long on a busy machine as on an
// idle one. A window that waits for a device freezes for as long by it; other programs that share
// the machine freeze every window alike, which is no fault of the one under test. Read it in the
// thread that started it.
class CThreadClock
{
public:
    CThreadClock() { restart(); }

    qint64 elapsedMs() const
    {
        return (m_wall.nsecsElapsed() - (threadNanosecondsQueued() - m_queuedAtStart)) / 1000000;
    }
    // The milliseconds until now, from which it counts anew.
    qint64 restart()
    {
        const qint64 elapsed = m_wall.isValid() ? elapsedMs() : 0;
        m_wall.start();
        m_queuedAtStart = threadNanosecondsQueued();
        return elapsed;
    }

private:
    QElapsedTimer m_wall;
    qint64 m_queuedAtStart = 0;
};
