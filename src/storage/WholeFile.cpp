#include "WholeFile.h"

#include "DetailLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class WriteStep
{
    Open,
    Write,
    Rename,
};

// A step of the write that failed, with errno as it was right after it.
struct FailedWriteStep
{
    WriteStep step;
    int systemError;
};

const char *nameOf(WriteStep step)
{
    switch (step) {
    case WriteStep::Open:
        return "open";
    case WriteStep::Write:
        return "write";
    case WriteStep::Rename:
        return "rename";
    }
    return "";
}

using WriteOutcome = std::optional<FailedWriteStep>;

// Closes the descriptor however the write ends; close() reports a failure of its own, which
// counts where the write got that far.
class OpenFile
{
public:
    explicit OpenFile(int descriptor) : descriptor(descriptor) { }
    ~OpenFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;

    int get() const { return descriptor; }
    bool isOpen() const { return descriptor >= 0; }
    // errno of a close that failed, 0 after one that did not.
    int close()
    {
        const int closing = std::exchange(descriptor, -1);
        return ::close(closing) == 0 ? 0 : errno;
    }

private:
    int descriptor;
};

// errno of a write that failed; 0 once every byte was written.
int writeEveryByte(int descriptor, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const size_t left = size_t(std::min<qint64>(bytes.size() - done, SSIZE_MAX));
        const ssize_t written = ::write(descriptor, bytes.constData() + done, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A medium that takes nothing more and does not say why is full all the same.
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

// The file's bytes, or nothing when they cannot be read whole.
std::optional<QByteArray> readOlderBytes(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || status.st_size > std::numeric_limits<int>::max())
        return std::nullopt;
    QByteArray bytes(int(status.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t read
            = ::pread(descriptor, bytes.data() + done, size_t(bytes.size() - done), done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return std::nullopt;
        done += read;
    }
    return bytes;
}

// A name the file system takes beside the file: its own and ".XXXXXX", or, cut, no longer than
// its own, whole characters of its end given up for the seven bytes.
QByteArray temporaryName(const QString &fileName, bool cut)
{
    constexpr int Added = 7;
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString stem = fileName;
    const int longest = QFile::encodeName(fileName).size() - Added;
    while (cut && !stem.isEmpty() && QFile::encodeName(stem).size() > longest)
        stem.chop(stem.size() > 1 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    QByteArray name = QFile::encodeName(stem) + '.';
    for (int letter = 1; letter < Added; ++letter)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return name;
}

// errno of the step that failed: the temporary file made, written, synced, given the older
// file's permissions and renamed over it. A new file has what the user's umask leaves of 0666.
WriteOutcome writeThroughTemporary(const QFileInfo &target, const QByteArray &path,
    const struct stat *older, const QByteArray &bytes)
{
    const QByteArray folder = QFile::encodeName(target.path()) + '/';
    QByteArray temporary;
    int created = -1;
    int error = 0;
    for (const bool cut : { false, true }) {
        // A name another file has already is tried again with other letters.
        for (int tries = 0; tries < 100; ++tries) {
            temporary = folder + temporaryName(target.fileName(), cut);
            created = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                older ? S_IRUSR | S_IWUSR : 0666);
            error = created < 0 ? errno : 0;
            if (error != EEXIST)
                break;
        }
        if (error != ENAMETOOLONG)
            break;
    }
    if (error != 0)
        return FailedWriteStep { WriteStep::Open, error };
    OpenFile file(created);
    error = writeEveryByte(file.get(), bytes);
    if (error == 0 && older && ::fchmod(file.get(), older->st_mode & 0777) != 0)
        error = errno;
    if (error == 0 && ::fdatasync(file.get()) != 0)
        error = errno;
    if (error == 0)
        error = file.close();
    WriteStep step = WriteStep::Write;
    if (error == 0 && ::rename(temporary.constData(), path.constData()) != 0) {
        error = errno;
        step = WriteStep::Rename;
    }
    if (error == 0)
        return std::nullopt;
    ::unlink(temporary.constData());
    return FailedWriteStep { step, error };
}

// errno of the step that failed. The older bytes are read aside where the user may read them,
// and written back, the file cut to their size again, when the new ones are not taken whole.
WriteOutcome writeInPlace(const QByteArray &path, const QByteArray &bytes, const char *caller)
{
    std::optional<QByteArray> older;
    int opened = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (opened >= 0)
        older = readOlderBytes(opened);
    else if (errno == EACCES)
        opened = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (opened < 0)
        return FailedWriteStep { WriteStep::Open, errno };
    OpenFile file(opened);
    int error = writeEveryByte(file.get(), bytes);
    if (error == 0 && ::ftruncate(file.get(), bytes.size()) != 0)
        error = errno;
    if (error == 0 && ::fdatasync(file.get()) != 0)
        error = errno;
    if (error == 0) {
        error = file.close();
        return error == 0 ? WriteOutcome() : FailedWriteStep { WriteStep::Write, error };
    }
    const bool restored = older && ::lseek(file.get(), 0, SEEK_SET) == 0
        && writeEveryByte(file.get(), *older) == 0 && ::ftruncate(file.get(), older->size()) == 0
        && ::fdatasync(file.get()) == 0;
    if (!restored) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1: cannot keep the older bytes of").arg(QLatin1String(caller))
            << QFile::decodeName(path);
    }
    return FailedWriteStep { WriteStep::Write, error };
}

// errno of the step that failed.
WriteOutcome writeAsItIs(const QByteArray &path, const QByteArray &bytes)
{
    OpenFile device(::open(path.constData(), O_WRONLY | O_CLOEXEC));
    if (!device.isOpen())
        return FailedWriteStep { WriteStep::Open, errno };
    int error = writeEveryByte(device.get(), bytes);
    if (error == 0)
        error = device.close();
    return error == 0 ? WriteOutcome() : FailedWriteStep { WriteStep::Write, error };
}

// A folder that takes no new file, or a sticky one that keeps another owner's file from being
// replaced.
bool isRefusedRight(int systemError)
{
    return systemError == EACCES || systemError == EPERM;
}

} // namespace

QString FileWriteFailure::cause() const
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return tr("kein Platz frei");
    case EACCES:
    case EPERM:
    case EROFS:
        return tr("keine Berechtigung zum Schreiben");
    case ENAMETOOLONG:
        return tr("Name zu lang für das Dateisystem");
    default:
        return systemText;
    }
}

FileWriteFailure FileWriteFailure::notMadeInTemporaryFolder()
{
    return { 0,
        tr("der Ordner für temporäre Dateien %1 nahm die Daten nicht auf")
            .arg(QDir::toNativeSeparators(QDir::tempPath())) };
}

std::optional<FileWriteFailure> writeWholeFile(
    const QString &fileName, const QByteArray &bytes, const char *caller)
{
    QFileInfo target(fileName);
    for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
        target.setFile(target.symLinkTarget());
    const QByteArray path = QFile::encodeName(target.filePath());
    struct stat status = {};
    const bool exists = ::stat(path.constData(), &status) == 0;
    WriteOutcome failed;
    if (exists && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        failed = writeAsItIs(path, bytes);
    } else {
        failed = writeThroughTemporary(target, path, exists ? &status : nullptr, bytes);
        // Where the rules let this user write the file but not replace it, the release before
        // wrote it in place.
        if (failed && exists && S_ISREG(status.st_mode) && failed->step != WriteStep::Write
            && isRefusedRight(failed->systemError)) {
            qDebug().noquote() << QStringLiteral("%1: writes in place").arg(QLatin1String(caller))
                               << fileName << ":" << qt_error_string(failed->systemError);
            failed = writeInPlace(path, bytes, caller);
        }
    }
    if (!failed)
        return std::nullopt;
    const QString reason = qt_error_string(failed->systemError);
    qCWarning(detailLog).noquote()
        << QStringLiteral("%1: cannot %2")
               .arg(QLatin1String(caller), QLatin1String(nameOf(failed->step)))
        << fileName << ":" << reason;
    return FileWriteFailure { failed->systemError, reason };
}

std::optional<FileWriteFailure> makeFolder(const QString &folder, const char *caller)
{
    if (QDir().mkpath(folder))
        return std::nullopt;
    const int systemError = errno;
    const QString reason = qt_error_string(systemError);
    qCWarning(detailLog).noquote()
        << QStringLiteral("%1: cannot make").arg(QLatin1String(caller)) << folder << ":" << reason;
    return FileWriteFailure { systemError, reason };
}

bool wasWritten(const std::optional<FileWriteFailure> &outcome, FileWriteFailure *failure)
{
    if (outcome && failure)
        *failure = *outcome;
    return !outcome;
}
