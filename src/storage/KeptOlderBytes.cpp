#include "KeptOlderBytes.h"

#include "DataFolder.h"
#include "DetailLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// No file system in use takes a longer file name.
constexpr int LongestFileNameBytes = 255;

QString linkOfNumber(int number)
{
    return QDir(keptOlderBytesFolder()).filePath(QString::number(number));
}

// "<n>_<the file's name>": the end of a name too long for the file system with the number is
// given up.
QString copyOfNumber(int number, const QString &fileName)
{
    return QDir(keptOlderBytesFolder())
        .filePath(withBytesAtMost(
            QString::number(number) + QLatin1Char('_') + QFileInfo(fileName).fileName(),
            LongestFileNameBytes));
}

} // namespace

QString keptOlderBytesFolder()
{
    return QDir(defaultDataFolder()).filePath(QStringLiteral("Bisherige Inhalte"));
}

std::optional<FileWriteFailure> keepOlderBytes(
    const QString &fileName, const QByteArray &bytes, const char *caller, KeptOlderBytes *kept)
{
    if (std::optional<FileWriteFailure> failure = makeFolder(keptOlderBytesFolder(), caller))
        return failure;
    // The link leads to the file from wherever it is.
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    const QByteArray linked = QFile::encodeName(absolute);
    // The link takes the number first: two writes never share one.
    for (int number = 1;; ++number) {
        const QByteArray link = QFile::encodeName(linkOfNumber(number));
        if (::symlink(linked.constData(), link.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            const int systemError = errno;
            const QString reason = qt_error_string(systemError);
            qCWarning(detailLog).noquote()
                << QStringLiteral("%1: cannot link").arg(QLatin1String(caller))
                << QFile::decodeName(link) << "to" << absolute << ":" << reason;
            return FileWriteFailure { systemError, reason };
        }
        // Written after the link, in its folder, and synced with it.
        const QString copy = copyOfNumber(number, absolute);
        const std::optional<FileWriteFailure> failure = writeNewFile(copy, bytes, caller);
        if (!failure) {
            *kept = { absolute, copy };
            return std::nullopt;
        }
        ::unlink(link.constData());
        // A copy whose link the user removed keeps its number.
        if (failure->systemError != EEXIST)
            return failure;
    }
}

void releaseOlderBytes(const KeptOlderBytes &kept)
{
    // The copy goes first: a link without its copy tells of nothing.
    const QString copyName = QFileInfo(kept.copy).fileName();
    QFile::remove(kept.copy);
    QFile::remove(linkOfNumber(copyName.left(copyName.indexOf(QLatin1Char('_'))).toInt()));
}

QList<KeptOlderBytes> olderBytesLeftKept()
{
    const QDir folder(keptOlderBytesFolder());
    // The links, to files that are there or not.
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::System);
    std::vector<std::pair<int, KeptOlderBytes>> numbered;
    for (const QFileInfo &entry : entries) {
        bool isNumber = false;
        const int number = entry.fileName().toInt(&isNumber);
        if (!isNumber || !entry.isSymLink())
            continue;
        const QString fileName = entry.symLinkTarget();
        const QString copy = copyOfNumber(number, fileName);
        if (QFileInfo(copy).isFile())
            numbered.push_back({ number, { fileName, copy } });
        else
            QFile::remove(entry.filePath());
    }
    std::sort(numbered.begin(), numbered.end(),
        [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<KeptOlderBytes> kept;
    for (const auto &copy : numbered)
        kept << copy.second;
    return kept;
}
