#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives, this process writes no file beyond the first bytes: a write past them fails
// as on a full disk (with "file too large"), instead of ending the process. Keep it around the
// write under test alone: the database, the settings store and the log are files too.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previousLimit);
        rlimit limit = previousLimit;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~CFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previousLimit);
        std::signal(SIGXFSZ, previousHandler);
    }
    CFileSizeLimit(const CFileSizeLimit &) = delete;
    CFileSizeLimit &operator=(const CFileSizeLimit &) = delete;

private:
    rlimit previousLimit {};
    void (*previousHandler)(int) = nullptr;
};
