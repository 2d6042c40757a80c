#include "ListImport.h"

#include "DetailLog.h"

#include <QDebug>

bool ListImportSteps::openList(QFile &file, ListImport &import, const char *caller)
{
    const QString name = QLatin1String(caller);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(detailLog).noquote() << QStringLiteral("%1: cannot open").arg(name)
                                       << file.fileName() << ":" << file.errorString();
        return false;
    }
    // Known before a byte is read, so a file of any size is refused at once.
    if (file.size() > LargestListFileBytes) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1:").arg(name) << file.fileName() << "holds" << file.size()
            << "bytes, more than any list; it is not read";
        import.oversizedFileBytes = file.size();
        return false;
    }
    return true;
}

bool ListImportSteps::goOn(ListImport &import, int recordsChecked, int done, int total)
{
    if (!import.progress || (recordsChecked % ProgressInterval != 0 && done < total))
        return true;
    import.cancelled = !import.progress(done, total);
    return !import.cancelled;
}
