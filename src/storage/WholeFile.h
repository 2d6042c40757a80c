#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

// No file system in use takes a file name of more than 255 bytes, and writeWholeFile writes
// beside the file under its name and 7 bytes more (".XXXXXX") where there is room for them: a
// name the program makes up keeps to this many bytes, so that nothing but a longer name the user
// chose needs the shorter temporary name.
constexpr int LongestRewritableFileName = 255 - 7;

// Why a file was not written: the system's error number (errno) and its text.
struct FileWriteFailure
{
    Q_DECLARE_TR_FUNCTIONS(FileWriteFailure)

public:
    int systemError = 0;
    QString systemText;

    // The cause as the user is told it: no room, no right to write there, a name too long for
    // the file system, or else the system's own words.
    QString cause() const;
    // Of bytes that are made in a file of the temporary folder first, which failed there: the
    // cause names that folder rather than the medium of the file.
    static FileWriteFailure notMadeInTemporaryFolder();
};

// The steps of a write, in the order they come, for a test that follows them (or stops the write
// at one). A step is told once it is done.
enum class WholeFileStep
{
    // The file that takes the new bytes is made in the file's folder, without a name.
    TemporaryMade,
    // Written in place: a copy of the file's older bytes is on the medium; no new byte is
    // written yet.
    OlderBytesKept,
    // Every new byte is on the medium.
    BytesSynced,
    // The new file has the file's name.
    Named,
    // The folder's names are on the medium.
    FolderSynced,
    // Written in place: the copy of the older bytes is removed.
    OlderBytesReleased,
};
using WholeFileSteps = std::function<void(WholeFileStep)>;

// Writes the bytes whole or not at all, and an older file of the name stays as it was unless
// every byte of the new one reached the medium. Nothing when it was written; otherwise the
// failure, logged as "<caller>: cannot open", "cannot write" or "cannot rename", the file's name
// and the reason. A link is followed: the file it leads to is written, and the link stays. An
// existing file the user may not write (its own read-only file, another user's) is refused.
//
// The bytes go into a file without a name in the file's folder, synced to the medium, and only
// then does it get a name, the file's or a temporary one renamed over the file; then the folder
// is synced. A crash at any moment leaves the older file or the whole new one, and no other file,
// but for the instant between naming and renaming over an older file. Where the file system has
// no files without a name, the temporary file has a name from the start: the file's name with
// ".XXXXXX" (six random letters and digits) added, or, where the file system takes no name that
// long, with as many bytes of the name's end given up for them; a crash before its rename leaves
// it behind.
// Where the folder takes no new file from this user (a shared folder, another owner's folder),
// or a sticky folder keeps another owner's file from being replaced, the file is written in place:
// its older bytes are copied into the data folder first (keepOlderBytes), written back if the new
// ones are not taken whole, and the copy is removed once the new ones are on the medium; a crash
// meanwhile leaves the copy, which the next start tells of. A file whose older bytes cannot be
// read or copied is not written in place, and the failure says why. A device or a pipe is
// written as it is: it holds no older file to keep.
std::optional<FileWriteFailure> writeWholeFile(const QString &fileName, const QByteArray &bytes,
    const char *caller, const WholeFileSteps &steps = {});

// Writes a file under a name no file has, as writeWholeFile writes (a crash leaves no file of the
// name, nor one beside it), and takes no other file's place, a link's neither: where a file has
// the name, the failure is EEXIST, which is not logged.
std::optional<FileWriteFailure> writeNewFile(const QString &fileName, const QByteArray &bytes,
    const char *caller, const WholeFileSteps &steps = {});

// The name, with as many whole characters of its end given up as it has bytes beyond `bytes` in
// the file system's encoding.
QString withBytesAtMost(const QString &name, int bytes);

// Makes the folder, and those above it, where missing. Nothing when it is there then; otherwise
// why not, logged as "<caller>: cannot make" and the folder.
std::optional<FileWriteFailure> makeFolder(const QString &folder, const char *caller);

// For a writer that answers whether it wrote its file: true when the file was written; false
// when not, and the failure goes to `failure` where one is asked for.
bool wasWritten(const std::optional<FileWriteFailure> &outcome, FileWriteFailure *failure);
