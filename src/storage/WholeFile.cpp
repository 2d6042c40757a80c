#include "WholeFile.h"

#include "DetailLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <memory>

std::optional<FileWriteFailure> writeWholeFile(
    const QString &fileName, const QByteArray &bytes, const char *caller)
{
    // A device or a pipe holds no older file to keep, and a temporary file renamed over it would
    // take its place: it is written as it is.
    const QFileInfo existing(fileName);
    const bool inPlace = existing.exists() && !existing.isFile() && !existing.isDir();
    std::unique_ptr<QFileDevice> file;
    if (inPlace)
        file = std::make_unique<QFile>(fileName);
    else
        file = std::make_unique<QSaveFile>(fileName);
    // errno is taken right after the step that failed, before another call can change it. A
    // write the medium took only part of leaves no error in the file, only in errno.
    const auto failure = [&file, &fileName, caller](int systemError, const char *step) {
        const QString reason = file->error() == QFileDevice::NoError ? qt_error_string(systemError)
                                                                     : file->errorString();
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1: cannot %2").arg(QLatin1String(caller), QLatin1String(step))
            << fileName << ":" << reason;
        return FileWriteFailure { systemError, reason };
    };
    if (!file->open(QIODevice::WriteOnly))
        return failure(errno, "open");
    // A medium that takes part of the bytes makes the write count fewer without an error. The
    // commit flushes too, but does not notice when that flush fails. Left uncommitted, the
    // temporary file goes with the QSaveFile.
    if (file->write(bytes) != bytes.size() || !file->flush())
        return failure(errno, "write");
    if (!inPlace && !static_cast<QSaveFile &>(*file).commit())
        return failure(errno, "write");
    return std::nullopt;
}
