#include "DebugLog.h"

#include "SystemInfo.h"
#include "TerminalEcho.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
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

void debugMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker locker(&logMutex);
    // Writing to a closed file would itself warn, under the lock.
    if (logFile.isOpen()) {
        QTextStream stream(&logFile);
        stream << debugLogLine(QDateTime::currentDateTime(), type, message);
        stream.flush();
    }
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

QString startDebugLog(const QString &fallbackFolder)
{
    const QString workingDirPath = QDir::current().absoluteFilePath(logFileName);
    const QString fallbackPath = QDir(fallbackFolder).absoluteFilePath(logFileName);
    bool existed = false;
    QString path = workingDirPath;
    {
        QMutexLocker locker(&logMutex);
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
        qWarning().noquote() << "startDebugLog: neither" << workingDirPath << "nor"
                             << fallbackPath << "can be written; messages are only echoed";
    else if (path != workingDirPath)
        qWarning().noquote() << "startDebugLog:" << workingDirPath
                             << "cannot be written; the debug log goes to" << path;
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
    logFile.close();
}

QString defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tempovik"));
}
