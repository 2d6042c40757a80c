// Writes a file as the program does and is killed (SIGKILL) on its way, as a crash or a power cut
// ends a write: at a step of the write, or once the file being written holds that many bytes.
//
//   tempovik_killed_write whole|new <file> <file of the bytes> step:<n>|bytes:<n> [ordinary]
//
// "whole" writes with writeWholeFile, "new" with writeNewFile; <n> of "step:" is a WholeFileStep.
// "ordinary" writes as an ordinary user (COrdinaryUserRights). Exits 0 where the write ended
// without reaching the point, 1 where it failed (its cause on the standard error), 2 for a wrong
// command line, and 77 where root cannot be held to the permissions.

#include "COrdinaryUserRights.h"
#include "WholeFile.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

namespace {

void killedAtTheLimit(int)
{
    ::kill(::getpid(), SIGKILL);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5)
        return 2;
    const QByteArray writer = argv[1];
    const QString fileName = QFile::decodeName(argv[2]);
    QFile source(QFile::decodeName(argv[3]));
    if (!source.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = source.readAll();
    const QByteArray point = argv[4];
    const QByteArray number = point.mid(point.indexOf(':') + 1);

    WholeFileSteps steps;
    if (point.startsWith("step:")) {
        const auto killedAt = WholeFileStep(number.toInt());
        steps = [killedAt](WholeFileStep step) {
            if (step == killedAt)
                ::kill(::getpid(), SIGKILL);
        };
    } else if (point.startsWith("bytes:")) {
        // A write beyond the limit raises SIGXFSZ, which ends the process there.
        const rlimit limit { rlim_t(number.toLongLong()), RLIM_INFINITY };
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        std::signal(SIGXFSZ, killedAtTheLimit);
    } else {
        return 2;
    }

    std::optional<COrdinaryUserRights> ordinary;
    if (argc > 5 && QByteArray(argv[5]) == "ordinary") {
        ordinary.emplace();
        if (!ordinary->failed().isEmpty())
            return 77;
    }
    const std::optional<FileWriteFailure> failure = writer == "new"
        ? writeNewFile(fileName, bytes, "killed_write", steps)
        : writeWholeFile(fileName, bytes, "killed_write", steps);
    if (failure)
        std::fprintf(stderr, "%s\n", qPrintable(failure->cause()));
    return failure ? 1 : 0;
}
