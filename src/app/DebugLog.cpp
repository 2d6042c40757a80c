#include "DebugLog.h"

#include "SystemInfo.h"
#include "TerminalEcho.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSysInfo>
#include <QTextStream>

#include <cstdlib>

namespace {
const QString logFileName = QStringLiteral("Tempovik_Debug.log");

// Shared by every thread that logs. Nothing done under logMutex may log itself: the mutex is
// not recursive, so such a message would wait for itself.
QFile logFile;
QMutex logMutex;
QtMessageHandler previousHandler = nullptr;
bool handlerInstalled = false;
qint64 maxLogFileBytes = DefaultMaxLogFileBytes;

// The message last written, and how often it came again right after.
struct Repetition
{
    // No message type: the first message is never taken for a repetition.
    int type = -1;
    QString message;
    qint64 count = 0;
};
Repetition repetition;

const char *levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "DEBUG";
    case QtWarningMsg:
        return "WARNING";
    case QtCriticalMsg:
        return "CRITICAL";
    case QtFatalMsg:
        return "FATAL";
    case QtInfoMsg:
        return "INFO";
    }
    return "";
}

// The file grown to its bound becomes the previous file, replacing the one before.
void rotate()
{
    const QString path = logFile.fileName();
    const QString previous = previousDebugLogPath(path);
    logFile.close();
    QFile::remove(previous);
    QFile::rename(path, previous);
    logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void writeLine(QtMsgType type, const QString &message)
{
    // Writing to a closed file would itself warn, under the lock.
    if (!logFile.isOpen())
        return;
    QTextStream stream(&logFile);
    stream << debugLogLine(QDateTime::currentDateTime(), type, message);
    stream.flush();
    if (logFile.size() >= maxLogFileBytes)
        rotate();
}

void writeRepetitionCount()
{
    if (repetition.count == 0)
        return;
    const QString count = repeatedMessageLine(repetition.count);
    // The terminal shows a text once anyway: the count belongs to the file.
    writeLine(QtMsgType(repetition.type), count);
    repetition.count = 0;
}

// Whether the file opened; it existed before when `existed` comes back true.
bool openForAppending(const QString &path, bool *existed)
{
    logFile.setFileName(path);
    *existed = logFile.exists();
    return logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}
} // namespace

QString debugLogLine(const QDateTime &time, QtMsgType type, const QString &message)
{
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(" [")
        + QLatin1String(levelWord(type)) + QStringLiteral("] ") + message + QLatin1Char('\n');
}

QString previousDebugLogPath(const QString &path)
{
    return path + QStringLiteral(".1");
}

QString repeatedMessageLine(qint64 count)
{
    return QStringLiteral("(the message before came %1 more times)").arg(count);
}

void debugMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker locker(&logMutex);
    // A message that floods the log in a row (a device sending garbage) is written once and
    // then counted.
    if (type != QtFatalMsg && int(type) == repetition.type && message == repetition.message) {
        ++repetition.count;
        return;
    }
    writeRepetitionCount();
    repetition.type = int(type);
    repetition.message = message;
    writeLine(type, message);
    echoToTerminal(type, context, message);
    if (type == QtFatalMsg)
        std::abort();
}

void logSystemInfo()
{
    qDebug() << "******************** System Info ********************";
    qDebug() << "OS:" << QSysInfo::prettyProductName();
    qDebug() << "Kernel:" << QSysInfo::kernelType() << QSysInfo::kernelVersion();
    qDebug() << "Arch:" << QSysInfo::currentCpuArchitecture();
    if (const std::optional<quint64> memory = SystemInfo::totalMemoryBytes()) {
        qDebug() << "Total RAM (bytes):" << *memory;
        qDebug() << "Total RAM (GB):" << static_cast<double>(*memory) / (1024.0 * 1024.0 * 1024.0);
    }
    qDebug() << "Cores:" << SystemInfo::logicalCores();
}

QString startDebugLog(const QString &fallbackFolder, qint64 maxFileBytes)
{
    const QString workingDirPath = QDir::current().absoluteFilePath(logFileName);
    const QString fallbackPath = QDir(fallbackFolder).absoluteFilePath(logFileName);
    bool existed = false;
    QString path = workingDirPath;
    {
        QMutexLocker locker(&logMutex);
        maxLogFileBytes = maxFileBytes;
        repetition = Repetition();
        if (!openForAppending(workingDirPath, &existed)) {
            path = fallbackPath;
            if (!QDir().mkpath(fallbackFolder) || !openForAppending(fallbackPath, &existed))
                path.clear();
        }
    }
    previousHandler = qInstallMessageHandler(debugMessageHandler);
    handlerInstalled = true;
    if (!path.isEmpty() && !existed)
        logSystemInfo();
    if (path.isEmpty())
        qWarning().noquote() << QCoreApplication::translate("DebugLog",
            "Das Debug-Protokoll lässt sich weder in %1 noch in %2 schreiben: Seine Meldungen "
            "werden nicht aufbewahrt.")
                                    .arg(workingDirPath, fallbackPath);
    else if (path != workingDirPath)
        qWarning().noquote() << QCoreApplication::translate(
            "DebugLog", "Das Debug-Protokoll geht nach %1: %2 lässt sich nicht schreiben.")
                                    .arg(path, workingDirPath);
    qDebug() << "************ Tempovik started with debug log enabled ************";
    return path;
}

void stopDebugLog()
{
    if (!handlerInstalled)
        return;
    qInstallMessageHandler(previousHandler);
    handlerInstalled = false;
    QMutexLocker locker(&logMutex);
    writeRepetitionCount();
    logFile.close();
}
