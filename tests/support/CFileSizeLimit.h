#pragma once

#include <QByteArray>
#include <QMetaType>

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

// How much of a file a medium has room for, for a test of a file the medium takes only part of.
enum class MediumRoom
{
    AllButTheLastByte,
    AllButTheLastLine,
    Half,
    None,
};
Q_DECLARE_METATYPE(MediumRoom)

// Of the file's bytes, how many a medium of that room takes.
inline int bytesTaken(const QByteArray &file, MediumRoom room)
{
    switch (room) {
    case MediumRoom::AllButTheLastByte:
        return file.size() - 1;
    case MediumRoom::AllButTheLastLine:
        return file.lastIndexOf('\n', file.size() - 2) + 1;
    case MediumRoom::Half:
        return file.size() / 2;
    case MediumRoom::None:
        break;
    }
    return 0;
}
