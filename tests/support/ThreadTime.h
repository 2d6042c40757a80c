#pragma once

#include <QtGlobal>

#include <time.h>

// The processor time the calling thread has used so far, in ns. Benchmarks time with it rather
// than with the clock on the wall: on a machine shared with other work, the clock mostly tells
// how long that work kept the thread waiting.
inline qint64 threadNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
