#pragma once

#include "WholeFile.h"

#include <QList>
#include <QString>

#include <optional>

// A file written in place has no older file beside it that a crash would leave whole: its older
// bytes are copied into the data folder's "Bisherige Inhalte" first, and the copy is removed once
// the new bytes are on the medium. Each copy is "<n>_<the file's name>", beside a link "<n>" to
// the file it was made of.
struct KeptOlderBytes
{
    // The file written in place, its absolute path.
    QString fileName;
    // The copy of its bytes from before that write.
    QString copy;
};

// Where the copies are: "Bisherige Inhalte" in the data folder.
QString keptOlderBytesFolder();

// Copies the older bytes of `fileName`, which is about to be written in place. The copy and the
// link to the file are on the medium when it returns; nothing is left where it fails, and the
// failure is logged under the caller's name.
std::optional<FileWriteFailure> keepOlderBytes(
    const QString &fileName, const QByteArray &bytes, const char *caller, KeptOlderBytes *kept);

// The copy and its link are removed: the file holds its new bytes, or its older ones again.
void releaseOlderBytes(const KeptOlderBytes &kept);

// The copies that writes which did not end left behind (a crash, a power cut, a kill), in the
// order of their numbers. A link left without its copy, by a write that ended while making or
// removing it, is removed; a copy whose link is gone is not touched, nor told of.
QList<KeptOlderBytes> olderBytesLeftKept();
