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
    QString name = now.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    for (const QString &part : parts) {
        if (!part.isEmpty())
            name += QLatin1Char('_') + QString(part).replace(refused, QStringLiteral("_"));
    }
    return name + QLatin1Char('.') + extension;
}
