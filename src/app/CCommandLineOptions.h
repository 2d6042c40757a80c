#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The command line, read once at start-up and kept as plain values. A help request, an
// unknown option, an option missing its value or a port outside 1 to 65535 ends the process
// inside the constructor, before any window or file exists. Qt's own options (-platform,
// -style, -session, ...) are left to Qt.
class CCommandLineOptions
{
public:
    // Needs the application object (the texts go through its translators).
    explicit CCommandLineOptions(const QStringList &arguments);

    // The value of --language alone, read before the catalogues are loaded that the whole
    // command line then speaks (help text and errors included). Empty when not given.
    static QString languageOf(const QStringList &arguments);

    bool isQuickRace() const { return quickRace; }
    bool isClientMode() const { return clientMode; }
    QString serverAddress() const { return address; }
    bool isWindowed() const { return windowed; }
    // 0 when the option is missing: the program settings decide.
    quint16 serverPort() const { return port; }
    QString language() const { return locale; }
    bool isDebugConsole() const { return debugConsole; }
    bool isDebugLogFile() const { return debugLogFile; }
    // The owner of a display PC lets the race PC power it off; off unless given.
    bool isRemoteShutdownAllowed() const { return remoteShutdownAllowed; }

private:
    bool quickRace = false;
    bool clientMode = false;
    QString address;
    bool windowed = false;
    quint16 port = 0;
    QString locale;
    bool debugConsole = false;
    bool debugLogFile = false;
    bool remoteShutdownAllowed = false;
};
