#include "CsvImport.h"

#include <QDebug>

bool CsvImportSteps::openList(QFile &file, CsvImport &import, const char *caller)
{
    const QString name = QLatin1String(caller);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("%1: cannot open").arg(name) << file.fileName()
                             << ":" << file.errorString();
        return false;
    }
    // Known before a byte is read, so a file of any size is refused at once.
    if (file.size() > LargestListFileBytes) {
        qWarning().noquote() << QStringLiteral("%1:").arg(name) << file.fileName() << "holds"
                             << file.size() << "bytes, more than any list; it is not read";
        import.oversizedFileBytes = file.size();
        return false;
    }
    return true;
}
