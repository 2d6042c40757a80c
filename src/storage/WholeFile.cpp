#include "WholeFile.h"

#include "DetailLog.h"
#include "KeptOlderBytes.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <limits>
#include <tuple>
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

// A step of the write that failed, with errno as it was right after it, or, where errno alone
// does not say why, the words the user is told.
struct FailedWriteStep
{
    WriteStep step;
    int systemError;
    QString explanation = QString();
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

// Closes the descriptor however the write ends.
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
    // errno of a close that failed, 0 after one that did not: a device reports there what its
    // writes could not.
    int close()
    {
        const int closing = std::exchange(descriptor, -1);
        return ::close(closing) == 0 ? 0 : errno;
    }

private:
    int descriptor;
};

void tell(const WholeFileSteps &steps, WholeFileStep step)
{
    if (steps)
        steps(step);
}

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

// errno of a sync that failed; 0 once the bytes are on the medium, which is told as that step.
int syncBytes(int descriptor, const WholeFileSteps &steps)
{
    if (::fdatasync(descriptor) != 0)
        return errno;
    tell(steps, WholeFileStep::BytesSynced);
    return 0;
}

// errno of a sync that failed; 0 once the folder's names are on the medium. A file system that
// cannot sync a folder keeps its names by itself.
int syncFolder(const QByteArray &folder, const WholeFileSteps &steps)
{
    const OpenFile opened(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.isOpen())
        return errno;
    if (::fsync(opened.get()) != 0 && errno != EINVAL)
        return errno;
    tell(steps, WholeFileStep::FolderSynced);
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
    const QString stem
        = cut ? withBytesAtMost(fileName, QFile::encodeName(fileName).size() - Added) : fileName;
    QByteArray name = QFile::encodeName(stem) + '.';
    for (int letter = 1; letter < Added; ++letter)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return name;
}

// Gives `make` temporary names beside the file until it makes one that no other file has (a
// name too long for the file system is cut), and answers with that name and errno of the last
// try, 0 where it made one.
std::pair<QByteArray, int> makeUnderTemporaryName(
    const QFileInfo &target, const std::function<bool(const QByteArray &)> &make)
{
    const QByteArray folder = QFile::encodeName(target.path()) + '/';
    QByteArray temporary;
    int error = 0;
    for (const bool cut : { false, true }) {
        for (int tries = 0; tries < 100; ++tries) {
            temporary = folder + temporaryName(target.fileName(), cut);
            error = make(temporary) ? 0 : errno;
            if (error != EEXIST)
                break;
        }
        if (error != ENAMETOOLONG)
            break;
    }
    return { temporary, error };
}

// Whether the folder's file system makes no file without a name: it has no O_TMPFILE (EOPNOTSUPP),
// or the kernel does not know it and takes the folder for the file (EISDIR).
bool hasNoUnnamedFiles(int systemError)
{
    return systemError == EOPNOTSUPP || systemError == EISDIR;
}

// errno of giving the file the name; 0 once it has it. `replacing` lets it take an older file's
// place, which a link never takes: the older file is replaced by a rename from a temporary name.
int giveName(int descriptor, const QByteArray &temporary, const QFileInfo &target,
    const QByteArray &path, bool replacing)
{
    if (temporary.isEmpty()) {
        // Through /proc, a link of the descriptor needs no privilege.
        const QByteArray opened = "/proc/self/fd/" + QByteArray::number(descriptor);
        const auto link = [&opened](const QByteArray &name) {
            return ::linkat(
                       AT_FDCWD, opened.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW)
                == 0;
        };
        if (link(path))
            return 0;
        if (errno != EEXIST || !replacing)
            return errno;
        const auto [linked, error] = makeUnderTemporaryName(target, link);
        if (error != 0)
            return error;
        return giveName(descriptor, linked, target, path, replacing);
    }
    int renamed = 0;
    if (replacing) {
        renamed = ::rename(temporary.constData(), path.constData());
    } else {
        renamed = ::renameat2(
            AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE);
        // A file system whose renames cannot leave another file in place may still link.
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
            renamed = ::link(temporary.constData(), path.constData());
            if (renamed == 0)
                ::unlink(temporary.constData());
        }
    }
    if (renamed == 0)
        return 0;
    const int error = errno;
    ::unlink(temporary.constData());
    return error;
}

// errno of the step that failed: the file made without a name, written, synced, given the older
// file's permissions, named and its folder synced. A new file has what the user's umask leaves
// of 0666. Without `replacing`, it takes no other file's place.
WriteOutcome writeThroughTemporary(const QFileInfo &target, const QByteArray &path,
    const struct stat *older, bool replacing, const QByteArray &bytes, const WholeFileSteps &steps)
{
    const QByteArray folder = QFile::encodeName(target.path());
    const mode_t mode = older ? S_IRUSR | S_IWUSR : 0666;
    // Until the rename, the older file is the one of the name; a file that has no name goes with
    // a crash.
    QByteArray temporary;
    int created = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    int error = created < 0 ? errno : 0;
    if (hasNoUnnamedFiles(error)) {
        std::tie(temporary, error)
            = makeUnderTemporaryName(target, [&created, mode](const QByteArray &name) {
                  created = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
                  return created >= 0;
              });
    }
    if (error != 0)
        return FailedWriteStep { WriteStep::Open, error };
    const OpenFile file(created);
    tell(steps, WholeFileStep::TemporaryMade);
    error = writeEveryByte(file.get(), bytes);
    if (error == 0 && older && ::fchmod(file.get(), older->st_mode & 0777) != 0)
        error = errno;
    if (error == 0)
        error = syncBytes(file.get(), steps);
    if (error != 0) {
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        return FailedWriteStep { WriteStep::Write, error };
    }
    error = giveName(file.get(), temporary, target, path, replacing);
    if (error != 0)
        return FailedWriteStep { WriteStep::Rename, error };
    tell(steps, WholeFileStep::Named);
    error = syncFolder(folder, steps);
    return error == 0 ? WriteOutcome() : FailedWriteStep { WriteStep::Write, error };
}

// errno of the step that failed. The older bytes are kept in a copy until the new ones are on
// the medium, and written back, the file cut to their size again, when the new ones are not
// taken whole; a file whose older bytes cannot be read or kept is not written.
WriteOutcome writeInPlace(const QString &fileName, const QByteArray &path, const QByteArray &bytes,
    const char *caller, const WholeFileSteps &steps)
{
    const OpenFile file(::open(path.constData(), O_RDWR | O_CLOEXEC));
    // Refused (EACCES) where this user may write the file but not read it.
    if (!file.isOpen() && errno != EACCES)
        return FailedWriteStep { WriteStep::Open, errno };
    const std::optional<QByteArray> older
        = file.isOpen() ? readOlderBytes(file.get()) : std::nullopt;
    if (!older) {
        return FailedWriteStep { WriteStep::Open, errno,
            FileWriteFailure::tr("der Ordner nimmt keine neue Datei auf, und ihr bisheriger "
                                 "Inhalt lässt sich nicht lesen, um ihn bis zum Ende des "
                                 "Schreibens aufzubewahren") };
    }
    KeptOlderBytes kept;
    if (const std::optional<FileWriteFailure> notKept
        = keepOlderBytes(fileName, *older, caller, &kept)) {
        return FailedWriteStep { WriteStep::Open, notKept->systemError,
            FileWriteFailure::tr("der Ordner nimmt keine neue Datei auf, und ihr bisheriger "
                                 "Inhalt ließ sich nicht in %1 aufbewahren: %2")
                .arg(QDir::toNativeSeparators(keptOlderBytesFolder()), notKept->cause()) };
    }
    tell(steps, WholeFileStep::OlderBytesKept);
    int error = writeEveryByte(file.get(), bytes);
    if (error == 0 && ::ftruncate(file.get(), bytes.size()) != 0)
        error = errno;
    if (error == 0)
        error = syncBytes(file.get(), steps);
    const bool restored = error == 0
        || (::lseek(file.get(), 0, SEEK_SET) == 0 && writeEveryByte(file.get(), *older) == 0
            && ::ftruncate(file.get(), older->size()) == 0 && ::fdatasync(file.get()) == 0);
    if (!restored) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1: cannot put the older bytes back into").arg(QLatin1String(caller))
            << fileName << "; they are in" << kept.copy;
        return FailedWriteStep { WriteStep::Write, error,
            FileWriteFailure::tr("%1; ihr bisheriger Inhalt steht in %2")
                .arg(FileWriteFailure { error, qt_error_string(error) }.cause(),
                    QDir::toNativeSeparators(kept.copy)) };
    }
    releaseOlderBytes(kept);
    if (error != 0)
        return FailedWriteStep { WriteStep::Write, error };
    tell(steps, WholeFileStep::OlderBytesReleased);
    return std::nullopt;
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

// The outcome as the caller is told it, a failure logged; but for a writer that asked for a new
// file, a name another file has is an answer, not a fault.
std::optional<FileWriteFailure> toldOutcome(
    const WriteOutcome &failed, const QString &fileName, const char *caller, bool replacing)
{
    if (!failed)
        return std::nullopt;
    const QString reason = failed->explanation.isEmpty() ? qt_error_string(failed->systemError)
                                                         : failed->explanation;
    if (replacing || failed->systemError != EEXIST) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1: cannot %2")
                   .arg(QLatin1String(caller), QLatin1String(nameOf(failed->step)))
            << fileName << ":" << reason;
    }
    // The cause is the explanation itself where there is one.
    return FileWriteFailure { failed->explanation.isEmpty() ? failed->systemError : 0, reason };
}

} // namespace

QString withBytesAtMost(const QString &name, int bytes)
{
    QString cut = name;
    while (!cut.isEmpty() && QFile::encodeName(cut).size() > bytes)
        cut.chop(cut.size() > 1 && cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
    return cut;
}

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

std::optional<FileWriteFailure> writeWholeFile(const QString &fileName, const QByteArray &bytes,
    const char *caller, const WholeFileSteps &steps)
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
    } else if (exists && S_ISREG(status.st_mode)
        && ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0) {
        // A rename would replace the file whatever its permissions say. Asked with the
        // effective rights, as a write would be.
        failed = FailedWriteStep { WriteStep::Open, errno };
    } else {
        failed
            = writeThroughTemporary(target, path, exists ? &status : nullptr, true, bytes, steps);
        // Where the rules let this user write the file but not replace it, the release before
        // wrote it in place.
        if (failed && exists && S_ISREG(status.st_mode) && failed->step != WriteStep::Write
            && isRefusedRight(failed->systemError)) {
            qDebug().noquote() << QStringLiteral("%1: writes in place").arg(QLatin1String(caller))
                               << fileName << ":" << qt_error_string(failed->systemError);
            failed = writeInPlace(QFile::decodeName(path), path, bytes, caller, steps);
        }
    }
    return toldOutcome(failed, fileName, caller, true);
}

std::optional<FileWriteFailure> writeNewFile(const QString &fileName, const QByteArray &bytes,
    const char *caller, const WholeFileSteps &steps)
{
    const QFileInfo target(fileName);
    const WriteOutcome failed = writeThroughTemporary(
        target, QFile::encodeName(target.filePath()), nullptr, false, bytes, steps);
    return toldOutcome(failed, fileName, caller, false);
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
