#include "CCommandLineOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {
QString mainText(const char *text)
{
    return QCoreApplication::translate("main", text);
}

const QString languageOptionName = QStringLiteral("language");

// Qt's own options (those its application classes and the X11 platform document), with one dash
// or two. Qt's application takes them out of the command line as it starts, which comes after
// the command line is read: passed over here, they reach Qt.
const QStringList toolkitOptionsWithValue { QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("display"), QStringLiteral("geometry"),
    QStringLiteral("icon"), QStringLiteral("title"), QStringLiteral("name"),
    QStringLiteral("visual") };
const QStringList toolkitFlags { QStringLiteral("reverse"), QStringLiteral("widgetcount"),
    QStringLiteral("testability"), QStringLiteral("nograb"), QStringLiteral("dograb") };

QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList kept = arguments.mid(0, 1);
    for (int index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (!argument.startsWith(QLatin1Char('-'))) {
            kept << argument;
        } else if (toolkitFlags.contains(name) || name.startsWith(QLatin1String("style="))
            || name.startsWith(QLatin1String("stylesheet="))) {
            continue;
        } else if (toolkitOptionsWithValue.contains(name) && index + 1 < arguments.size()) {
            ++index;
        } else {
            kept << argument;
        }
    }
    return kept;
}

const QString connectOptionName = QStringLiteral("connect");
const QString portOptionName = QStringLiteral("port");

// Ends the process with the error, as the parser does with its own.
[[noreturn]] void refuse(const QString &error)
{
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::exit(EXIT_FAILURE);
}

// A port the option names must be one a connection can use: port 0 or a number beyond 16 bits
// would be taken without a word and never reached.
void refuseUnlessPort(const QString &option, const QString &text)
{
    bool number = false;
    const uint port = text.toUInt(&number, 10);
    if (!number || port < 1 || port > 65535)
        refuse(mainText("Ungültiger Port für --%1: \"%2\". Ein Port ist eine Zahl von 1 bis "
                        "65535.")
                   .arg(option, text));
}
} // namespace

QString CCommandLineOptions::languageOf(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption languageOption(
        languageOptionName, QString(), QStringLiteral("locale"));
    parser.addOption(languageOption);
    // Every other option is unknown here; the full parse reports them.
    parser.parse(arguments);
    return parser.value(languageOption);
}

CCommandLineOptions::CCommandLineOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ilvo's Tempovik"));
    parser.addHelpOption();

    const QCommandLineOption quickRaceOption(QStringLiteral("quickRace"),
        mainText("startet direkt ein schnelles Rennen mit Default Einstellungen"));
    const QCommandLineOption windowedOption(QStringLiteral("windowed"),
        mainText("startet das Programm als Fenster anstelle von Vollbild Modus."));
    const QCommandLineOption connectOption(connectOptionName,
        mainText("Startet als Anzeige für Daten von <server_adresse>. <server_adresse> muß die "
                 "ip-Adresse oder der Hostname sein auf dem der Tempovik ausgeführt wird. "
                 "Alternativ kann auch <server_adresse>:<server_port> verwendet werden um auch "
                 "den Port gezielt auswählen zu können."),
        mainText("server_adresse"));
    const QCommandLineOption portOption(portOptionName,
        mainText("Wartet auf <server_port> auf Verbindungen von zusätzlichen Anzeige Clients."),
        mainText("server_port"));
    const QCommandLineOption languageOption(languageOptionName,
        mainText("Setzt die Sprache der Anwendung auf <locale> (zur Zeit werden nur \"de\" für "
                 "Deutsch und \"en\" für Englisch unterstützt)"),
        mainText("locale"));
    const QCommandLineOption debugOption(QStringLiteral("debug"),
        mainText("Zeigt alle Meldungen, auch die Debuginformationen, im Terminal, aus dem das "
                 "Programm gestartet wurde."));
    const QCommandLineOption logOption(QStringLiteral("log"),
        mainText("Speichert Debug-Informationen in die Datei \"Tempovik_Debug.log\""));
    const QCommandLineOption remoteShutdownOption(QStringLiteral("allowRemoteShutdown"),
        mainText("Erlaubt dem Renn-PC, diesen PC als Anzeige (--connect) herunterzufahren."));
    parser.addOptions({ quickRaceOption, windowedOption, connectOption, portOption,
        languageOption, debugOption, logOption, remoteShutdownOption });

    parser.process(withoutToolkitOptions(arguments));
    // No option takes a plain word: one is a mistyped option and is refused as an unknown
    // option is, rather than ignored.
    const QStringList extra = parser.positionalArguments();
    if (!extra.isEmpty())
        refuse(mainText("Unbekanntes Argument: %1").arg(extra.join(QLatin1Char(' '))));

    quickRace = parser.isSet(quickRaceOption);
    clientMode = parser.isSet(connectOption);
    address = parser.value(connectOption);
    windowed = parser.isSet(windowedOption);
    debugConsole = parser.isSet(debugOption);
    debugLogFile = parser.isSet(logOption);
    remoteShutdownAllowed = parser.isSet(remoteShutdownOption);
    locale = parser.value(languageOption);

    if (parser.isSet(portOption)) {
        refuseUnlessPort(portOptionName, parser.value(portOption));
        port = parser.value(portOption).toUShort(nullptr, 10);
    }
    // The display client reads the port between the first colon and any further one.
    if (address.contains(QLatin1Char(':')))
        refuseUnlessPort(connectOptionName, address.section(QLatin1Char(':'), 1, 1));
    // A display client only shows another PC's race.
    if (clientMode)
        quickRace = false;
}
