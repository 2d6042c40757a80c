#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The debug log. With the option --log every message of the process is appended to
// "Tempovik_Debug.log" as one line (time stamp, level, text) and echoed to the standard error
// stream as the terminal echo decides (TerminalEcho.h). A message that comes again right after itself is
// counted, not written again; the count follows as a line of its own once another message
// comes. The file stays within its bound: when full it becomes the previous file
// "Tempovik_Debug.log.1", replacing the one before, and a new file begins.

constexpr qint64 DefaultMaxLogFileBytes = 10 * 1024 * 1024;

// The log file's line for a message, with its line end: "2024-03-05 14:07:09 [DEBUG] text".
// The brackets stay empty for a type that is not one of Qt's five.
QString debugLogLine(const QDateTime &time, QtMsgType type, const QString &message);

// The previous file of the log at that path.
QString previousDebugLogPath(const QString &path);
// The line that counts the repetitions of the message before it.
QString repeatedMessageLine(qint64 count);

// The message handler startDebugLog installs. Runs in whatever thread logs; the lines of
// different threads never mix. A fatal message ends the process after its line is written.
void debugMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Logs the block that begins a new log file: system, kernel, architecture, memory, cores.
void logSystemInfo();

// Opens "Tempovik_Debug.log" for appending in the working directory or, where that cannot
// be written, in fallbackFolder (created when missing), and installs debugMessageHandler.
// The file grows to maxFileBytes at most.
// A new file begins with the system information, then comes the start banner. Returns the
// file's path; empty when neither place takes the file, and messages are only echoed.
QString startDebugLog(const QString &fallbackFolder, qint64 maxFileBytes = DefaultMaxLogFileBytes);

// Puts the handler back that was installed before startDebugLog and closes the file, so
// nothing logged later (static destructors among others) writes into a file that is gone.
void stopDebugLog();
