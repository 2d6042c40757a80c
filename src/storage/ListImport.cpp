#include "ListImport.h"

#include "DetailLog.h"

#include <QDebug>
#include <QFile>

namespace {

// A short list is read at once, the largest in a few steps.
constexpr qint64 ListReadChunkBytes = 1024 * 1024;

} // namespace

std::optional<QByteArray> ListImportSteps::readList(
    const QString &fileName, ListImport &import, const char *caller)
{
    const QString name = QLatin1String(caller);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(detailLog).noquote() << QStringLiteral("%1: cannot open").arg(name)
                                       << file.fileName() << ":" << file.errorString();
        return std::nullopt;
    }
    // Known before a byte is read, so a file of any size is refused at once.
    if (file.size() > LargestListFileBytes) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1:").arg(name) << file.fileName() << "holds" << file.size()
            << "bytes, more than any list; it is not read";
        import.oversizedFileBytes = file.size();
        return std::nullopt;
    }
    // The size told is no bound: a device or a pipe tells 0 and may never end.
    QByteArray bytes;
    while (bytes.size() <= LargestListFileBytes) {
        const QByteArray chunk
            = file.read(qMin(ListReadChunkBytes, LargestListFileBytes + 1 - bytes.size()));
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > LargestListFileBytes) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1:").arg(name) << file.fileName() << "holds more than"
            << LargestListFileBytes << "bytes, more than any list; it is not read further";
        import.oversizedWhenRead = true;
        return std::nullopt;
    }
    return bytes;
}

bool ListImportSteps::goOn(ListImport &import, int recordsChecked, int done, int total)
{
    if (!import.progress || (recordsChecked % ProgressInterval != 0 && done < total))
        return true;
    import.cancelled = !import.progress(done, total);
    return !import.cancelled;
}
