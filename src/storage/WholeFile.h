#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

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

// Writes the bytes whole or not at all, and an older file of the name stays as it was unless
// every byte of the new one reached the medium. Nothing when it was written; otherwise the
// failure, logged as "<caller>: cannot open", "cannot write" or "cannot rename", the file's name
// and the reason. A link is followed: the file it leads to is written, and the link stays.
//
// The bytes go into a temporary file beside the file, synced to the medium and then renamed over
// it, so that the file holds either the older bytes or all of the new ones, also after a crash.
// The temporary file is named as the file with ".XXXXXX" (six random letters and digits) added;
// where the file system takes no name that long, with as many bytes of the name's end given up
// for them, so that it is no longer than the file's own name.
// Where the folder takes no new file from this user (a shared folder, another owner's folder),
// or a sticky folder keeps another owner's file from being replaced, the file is written in place
// as far as the user may write it: its older bytes are read aside first and written back if the
// new ones are not taken whole, which keeps the older file wherever its own room takes them
// again. A device or a pipe is written as it is: it holds no older file to keep.
std::optional<FileWriteFailure> writeWholeFile(
    const QString &fileName, const QByteArray &bytes, const char *caller);

// Makes the folder, and those above it, where missing. Nothing when it is there then; otherwise
// why not, logged as "<caller>: cannot make" and the folder.
std::optional<FileWriteFailure> makeFolder(const QString &folder, const char *caller);

// For a writer that answers whether it wrote its file: true when the file was written; false
// when not, and the failure goes to `failure` where one is asked for.
bool wasWritten(const std::optional<FileWriteFailure> &outcome, FileWriteFailure *failure);
