#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// No file system in use takes a file name of more than 255 bytes, and writeWholeFile writes
// beside the file under its name and 7 bytes more (".XXXXXX") whenever a file of that name is
// there: a name the program makes up keeps to this many bytes, so that it can be written again.
constexpr int LongestRewritableFileName = 255 - 7;

// Why a file was not written: the system's error number (errno) and its text.
struct FileWriteFailure
{
    int systemError;
    QString systemText;
};

// Writes the bytes whole or not at all: into a temporary file beside the file, which takes the
// file's name only once every byte is on the medium. A medium that takes only part of them
// leaves no part behind, and an older file of that name stays as it was; a file is never written
// in place (a device or a pipe is). Nothing when it was written; otherwise the failure, logged as
// "<caller>: cannot open" or "<caller>: cannot write", the file's name and the reason.
std::optional<FileWriteFailure> writeWholeFile(
    const QString &fileName, const QByteArray &bytes, const char *caller);
