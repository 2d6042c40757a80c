#include "TerminalEcho.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
std::atomic<bool> showsEverything { false };

// Not the lock of the log file: the log file's handler echoes while it holds its own.
QMutex echoMutex;
QSet<QString> echoedTexts;

// Qt Multimedia repeats this for every sound it cannot play when no sound server runs.
bool isMissingSoundServer(const QString &message)
{
    return message.startsWith(QLatin1String("PulseAudioService:"));
}
} // namespace

QString terminalText(QtMsgType type, const char *category, const QString &message, bool everything)
{
    if (everything)
        return message;
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        return QString();
    case QtCriticalMsg:
    case QtFatalMsg:
        return message;
    case QtWarningMsg:
        break;
    }
    if (isMissingSoundServer(message))
        return QStringLiteral("No sound server reached: the program runs without sound.");
    const bool toolkitDetail = category && std::strcmp(category, "default") != 0;
    return toolkitDetail ? QString() : message;
}

void setTerminalShowsEverything(bool everything)
{
    showsEverything = everything;
}

void echoToTerminal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool everything = showsEverything;
    const QString text = terminalText(type, context.category, message, everything);
    if (text.isEmpty())
        return;
    QMutexLocker locker(&echoMutex);
    if (!everything) {
        if (echoedTexts.contains(text))
            return;
        echoedTexts.insert(text);
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void terminalMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    echoToTerminal(type, context, message);
    if (type == QtFatalMsg)
        std::abort();
}
