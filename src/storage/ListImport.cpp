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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1: cannot open").arg(QLatin1String(caller)) << file.fileName()
            << ":" << file.errorString();
        return std::nullopt;
    }
    return readList(file, file.fileName(), import, caller);
}

std::optional<QByteArray> ListImportSteps::readList(
    QIODevice &device, const QString &deviceName, ListImport &import, const char *caller)
{
    const QString name = QLatin1String(caller);
    // Known before a byte is read, so a file of any size is refused at once.
    if (device.size() > LargestListFileBytes) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1:").arg(name) << deviceName << "holds" << device.size()
            << "bytes, more than any list; it is not read";
        import.oversizedFileBytes = device.size();
        return std::nullopt;
    }
    // The size told is no bound: a device or a pipe tells 0 and may never end.
    QByteArray bytes;
    // Room for all that will be read, taken at once: grown step by step, what was read is copied
    // at each step, a list of the largest size about twice over. A file needs its size and the
    // read that finds its end; a device or a pipe as much as may be read.
    bytes.reserve(int(device.isSequential()
            ? LargestListFileBytes + 1
            : qMin(device.size() + ListReadChunkBytes, LargestListFileBytes + 1)));
    while (bytes.size() <= LargestListFileBytes) {
        const int held = bytes.size();
        const qint64 wanted = qMin(ListReadChunkBytes, LargestListFileBytes + 1 - held);
        bytes.resize(int(held + wanted));
        // Unlike an empty chunk, -1 tells a failed read from the end of the list.
        const qint64 read = device.read(bytes.data() + held, wanted);
        bytes.resize(held + int(qMax<qint64>(read, 0)));
        if (read < 0) {
            qCWarning(detailLog).noquote()
                << QStringLiteral("%1: cannot read").arg(name) << deviceName << "after" << held
                << "bytes:" << device.errorString();
            import.readFailure = device.errorString();
            return std::nullopt;
        }
        if (read == 0)
            break;
    }
    if (bytes.size() > LargestListFileBytes) {
        qCWarning(detailLog).noquote()
            << QStringLiteral("%1:").arg(name) << deviceName << "holds more than"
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
