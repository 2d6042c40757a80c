#include "TerminalEcho.h"

#include "DetailLog.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
std::atomic<bool> showsEverything { false };

// Not the lock of the log file: the log file's handler echoes while it holds its own.
QMutex echoMutex;
QSet<QString> echoedTexts;

// While the display is awaited: the sentence a start that reaches none ends with, and the
// warnings the terminal left out till then, which may say why.
bool awaitingDisplay = false;
QString displayUnreachableText;
QStringList heldWarnings;

// Qt Multimedia repeats this for every sound it cannot play when no sound server runs.
bool isMissingSoundServer(const QString &message)
{
    return message.startsWith(QLatin1String("PulseAudioService:"));
}

// Qt says this where no program opens a file; the program's message box says it to the user.
bool isMissingLauncher(const QString &message)
{
    return message.startsWith(QLatin1String("Unable to detect a launcher for "));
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
        // A failure the user is shown in a window; its details are for the log.
        if (category && std::strcmp(category, detailLog().categoryName()) == 0)
            return QString();
        return message;
    case QtFatalMsg:
        return message;
    case QtWarningMsg:
        break;
    }
    if (isMissingSoundServer(message)) {
        return QCoreApplication::translate(
            "TerminalEcho", "Kein Tonserver erreicht: Das Programm läuft ohne Ton.");
    }
    const bool detail
        = (category && std::strcmp(category, "default") != 0) || isMissingLauncher(message);
    return detail ? QString() : message;
}

void setTerminalShowsEverything(bool everything)
{
    showsEverything = everything;
}

void echoToTerminal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool everything = showsEverything;
    const QString text = terminalText(type, context.category, message, everything);
    QMutexLocker locker(&echoMutex);
    if (text.isEmpty()) {
        if (awaitingDisplay && type != QtDebugMsg && type != QtInfoMsg)
            heldWarnings << message;
        return;
    }
    if (!everything) {
        if (echoedTexts.contains(text))
            return;
        echoedTexts.insert(text);
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void awaitDisplay(const QString &unreachableText)
{
    QMutexLocker locker(&echoMutex);
    awaitingDisplay = true;
    displayUnreachableText = unreachableText;
}

void displayReached()
{
    QMutexLocker locker(&echoMutex);
    awaitingDisplay = false;
    displayUnreachableText.clear();
    heldWarnings.clear();
}

void terminalMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        QMutexLocker locker(&echoMutex);
        // Qt's own words would advise reinstalling the program: the display is what is missing.
        if (awaitingDisplay) {
            for (const QString &warning : qAsConst(heldWarnings))
                std::fprintf(stderr, "%s\n", warning.toLocal8Bit().constData());
            std::fprintf(stderr, "%s\n", displayUnreachableText.toLocal8Bit().constData());
            locker.unlock();
            std::exit(EXIT_FAILURE);
        }
    }
    echoToTerminal(type, context, message);
    if (type == QtFatalMsg)
        std::abort();
}
