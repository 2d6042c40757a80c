#include "DataFolder.h"

#include <QDir>
#include <QStandardPaths>

QString defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tempovik"));
}
