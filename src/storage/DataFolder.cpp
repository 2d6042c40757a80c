#include "DataFolder.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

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
    if (now.isValid())
        named << now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    for (const QString &part : parts) {
        if (!part.isEmpty())
            named << QString(part).replace(refused, QStringLiteral("_"));
    }
    return named.join(QLatin1Char('_')) + QLatin1Char('.') + extension;
}
