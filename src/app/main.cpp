#include "CCommandLineOptions.h"
#include "CTempovikMain.h"
#include "CTerminationSignals.h"
#include "DataFolder.h"
#include "DebugLog.h"
#include "InterfaceLanguage.h"
#include "TerminalEcho.h"

#include <QApplication>
#include <QTranslator>

namespace {

// What start-up knows before a screen is needed, in the language the command line chose.
struct CommandLine
{
    CCommandLineOptions options;
    // Said when the windows' application reaches no display.
    QString displayUnreachableText;
};

// The command line is read on a plain core application, which needs no screen: help and
// option errors are answered on a terminal without a display as well. The language comes
// first, so that the help text and the command line's errors speak it.
CommandLine readCommandLine(
    int &argc, char *argv[], QTranslator &translator, QTranslator &qtTranslator)
{
    const QCoreApplication commandLine(argc, argv);
    const bool translated = installInterfaceLanguage(
        translator, CCommandLineOptions::languageOf(QCoreApplication::arguments()));
    installQtLanguage(qtTranslator, translated);
    return { CCommandLineOptions(QCoreApplication::arguments()),
        QCoreApplication::translate("main",
            "Tempovik erreicht keine Anzeige: Starten Sie es in einer Desktop-Sitzung, oder "
            "setzen Sie DISPLAY auf eine Anzeige, die es erreicht (etwa DISPLAY=:0).") };
}

} // namespace

int main(int argc, char *argv[])
{
    // Until the options are read, the terminal shows only what a user can act on.
    qInstallMessageHandler(terminalMessageHandler);
    QCoreApplication::setApplicationVersion(QStringLiteral("2.8.0"));
    QTranslator translator;
    QTranslator qtTranslator;
    const CommandLine commandLine = readCommandLine(argc, argv, translator, qtTranslator);
    const CCommandLineOptions &options = commandLine.options;
    // --debug needs no window of its own here: the standard error stream is the console the
    // program was started from.
    setTerminalShowsEverything(options.isDebugConsole());
    awaitDisplay(commandLine.displayUnreachableText);
    QApplication application(argc, argv);
    displayReached();
    // The catalogues the command line loaded speak for the windows too.
    for (QTranslator *catalogue : { &translator, &qtTranslator }) {
        if (!catalogue->isEmpty())
            QCoreApplication::installTranslator(catalogue);
    }
    if (options.isDebugLogFile())
        startDebugLog(defaultDataFolder());

    // Ctrl+C and a service stop end the event loop as closing the window does.
    CTerminationSignals termination;
    QObject::connect(&termination, &CTerminationSignals::terminationRequested, &application,
        &QCoreApplication::quit);

    int result = 0;
    {
        CTempovikMain controller(&application, options);
        QApplication::setQuitOnLastWindowClosed(true);
        // A signal that came while start-up waited in a message box ended only that box's
        // loop; the program's own loop would start afresh and run on.
        if (!termination.isTerminationRequested())
            result = QApplication::exec();
    }
    QCoreApplication::removeTranslator(&qtTranslator);
    QCoreApplication::removeTranslator(&translator);
    stopDebugLog();
    return result;
}
