#pragma once

#include <QString>
#include <QtGlobal>

// What the terminal shows. Without --debug it carries only what a user can act on, each text
// once; the details stay in the debug log (--log). With --debug it shows every message.

// The terminal's text for one message: empty when the message stays off the terminal.
// Debug and info messages and categorised warnings (the toolkit's own, and the program's in
// DetailLog.h) are details, and so is the toolkit's word that no program opens a file (a
// message box says so); a missing sound server becomes one plain sentence in the interface's
// language. With `everything` every message shows as it is.
QString terminalText(QtMsgType type, const char *category, const QString &message, bool everything);

// --debug: every message reaches the terminal.
void setTerminalShowsEverything(bool everything);

// Writes the message's terminal text to the standard error stream, unless that text was
// written before (a repeat adds nothing a user could act on). Safe from any thread.
void echoToTerminal(QtMsgType type, const QMessageLogContext &context, const QString &message);

// While the windows' application starts and reaches the display. Where it reaches none (a
// terminal over ssh, no DISPLAY), Qt ends the start with a fatal message: instead of it the
// terminal handler shows the warnings left out since awaitDisplay(), which say why, then
// `unreachableText`, and ends the process with an error exit rather than a core dump.
void awaitDisplay(const QString &unreachableText);
void displayReached();

// The message handler for a run without a log file: the terminal echo alone. A fatal message
// ends the process after its line.
void terminalMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
