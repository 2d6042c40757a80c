#include "CCommandLineOptions.h"
#include "CTempovikMain.h"
#include "CTerminationSignals.h"
#include "DataFolder.h"
#include "DebugLog.h"
#include "InterfaceLanguage.h"
#include "TerminalEcho.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // Until the options are read, the terminal shows only what a user can act on.
    qInstallMessageHandler(terminalMessageHandler);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("2.8.0"));
    // The language comes first, so that the help text and the command line's errors speak it.
    QTranslator translator;
    const bool translated = installInterfaceLanguage(
        translator, CCommandLineOptions::languageOf(QCoreApplication::arguments()));
    QTranslator qtTranslator;
    installQtLanguage(qtTranslator, translated);
    const CCommandLineOptions options(QCoreApplication::arguments());
    // --debug needs no window of its own here: the standard error stream is the console the
    // program was started from.
    setTerminalShowsEverything(options.isDebugConsole());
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
