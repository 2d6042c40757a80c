/*
 * Builds the program's data folder path and the file names its saves propose. datedFileName
 * replaces characters that file names refuse in each non-empty part, puts the timestamp first,
 * then cuts the longest part until the name's UTF-8 bytes fit within LongestRewritableFileName.
 */
#include "DataFolder.h"

#include "WholeFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

QString defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tempovik"));
}

QString datedFileName(const QStringList &parts, const QString &extension, const QDateTime &now)
{
    // What no file system in use takes in a file name, path separators included.
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QStringList named;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            named << QString(part).replace(refused, QStringLiteral("_"));
    }
    if (now.isValid())
        named.prepend(now.toString(QStringLiteral("yyyyMMdd_hhmmss")));
    const auto fileName
        = [&] { return named.join(QLatin1Char('_')) + QLatin1Char('.') + extension; };
    // Starting after index 0 when dated keeps the timestamp out of the search, so it is never
    // shortened.
    const int firstPart = now.isValid() ? 1 : 0;
    for (int excess = fileName().toUtf8().size() - LongestRewritableFileName; excess > 0;) {
        const auto longest = std::max_element(named.begin() + firstPart, named.end(),
            [](const QString &a, const QString &b) { return a.size() < b.size(); });
        // Stops once the longest part is down to one character, or no parts are left beyond the
        // timestamp; the name is then returned even if it is still too long.
        if (longest == named.end() || longest->size() <= 1)
            break;
        // A character beyond the basic plane is two UTF-16 units, cut together.
        const int units = longest->at(longest->size() - 1).isLowSurrogate() ? 2 : 1;
        // The excess is counted in bytes: chopping "ü" takes 2 off it, where chopping "r" takes 1.
        excess -= longest->right(units).toUtf8().size();
        longest->chop(units);
    }
    return fileName();
}
