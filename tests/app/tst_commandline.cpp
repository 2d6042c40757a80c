/*
 * Checks CCommandLineOptions against command lines it accepts. Each row of the first table holds
 * the arguments without the program's name, plus the value each getter should return; the test
 * adds the name, parses, and compares nine getters with their columns. The second table checks
 * that the static languageOf finds the language wherever it stands, even beside help, an unknown
 * option or a stray word. The class is registered through TEMPOVIK_TEST, and its moc output is
 * included at the end.
 */
#include "CCommandLineOptions.h"
#include "TestRegistry.h"

#include <QtTest>

// Command lines the parser accepts; those it refuses end the process and are run against
// the real program instead.
class TestCommandLineOptions : public QObject
{
    Q_OBJECT

private slots:
    void argumentsGiveTheGetters_data();
    void argumentsGiveTheGetters();
    void languageIsReadBeforeEverythingElse_data();
    void languageIsReadBeforeEverythingElse();
};

void TestCommandLineOptions::argumentsGiveTheGetters_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("quickRace");
    QTest::addColumn<bool>("clientMode");
    QTest::addColumn<QString>("serverAddress");
    QTest::addColumn<bool>("windowed");
    QTest::addColumn<int>("serverPort");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("debugConsole");
    QTest::addColumn<bool>("debugLogFile");
    QTest::addColumn<bool>("remoteShutdown");

    // Every row streams one value per column, in the order the columns are added. Here 0 and ""
    // stand for a port or text that was not given, and false for a switch that is absent.
    QTest::newRow("none") << QStringList() << false << false << "" << false << 0 << "" << false
                          << false << false;
    QTest::newRow("quick race") << QStringList { "--quickRace" } << true << false << "" << false
                                << 0 << "" << false << false << false;
    // A display client never starts a race of its own.
    QTest::newRow("quick race as display client")
        << QStringList { "--quickRace", "--connect", "192.168.0.5" } << false << true
        << "192.168.0.5" << false << 0 << "" << false << false << false;
    // Host and port are split by the client, not here.
    QTest::newRow("client with port") << QStringList { "--connect", "host:5000" } << false
                                      << true << "host:5000" << false << 0 << "" << false
                                      << false << false;
    QTest::newRow("windowed") << QStringList { "--windowed" } << false << false << "" << true
                              << 0 << "" << false << false << false;
    // This row and the next check that "--port 5000" and "--port=5000" give the same port.
    QTest::newRow("port") << QStringList { "--port", "5000" } << false << false << "" << false
                          << 5000 << "" << false << false << false;
    QTest::newRow("port after =") << QStringList { "--port=5000" } << false << false << ""
                                  << false << 5000 << "" << false << false << false;
    // The two bounds of a TCP port, 1 and 65535, are both accepted as given.
    QTest::newRow("lowest port") << QStringList { "--port", "1" } << false << false << ""
                                 << false << 1 << "" << false << false << false;
    QTest::newRow("highest port") << QStringList { "--port", "65535" } << false << false << ""
                                  << false << 65535 << "" << false << false << false;
    QTest::newRow("language") << QStringList { "--language", "en" } << false << false << ""
                              << false << 0 << "en" << false << false << false;
    QTest::newRow("debug and log") << QStringList { "--debug", "--log" } << false << false << ""
                                   << false << 0 << "" << true << true << false;
    QTest::newRow("display PC that may be powered off")
        << QStringList { "--connect", "racepc", "--allowRemoteShutdown" } << false << true
        << "racepc" << false << 0 << "" << false << false << true;
}

void TestCommandLineOptions::argumentsGiveTheGetters()
{
    QFETCH(QStringList, arguments);
    // As with main's argv, the first entry is taken as the program's name, so rows leave it out
    // and it is added here.
    arguments.prepend(QStringLiteral("tempovik"));
    const CCommandLineOptions options(arguments);

    QTEST(options.isQuickRace(), "quickRace");
    QTEST(options.isClientMode(), "clientMode");
    QTEST(options.serverAddress(), "serverAddress");
    QTEST(options.isWindowed(), "windowed");
    // The port is compared as an int so that it matches the int column, whatever integer type the
    // getter returns.
    QTEST(int(options.serverPort()), "serverPort");
    QTEST(options.language(), "language");
    QTEST(options.isDebugConsole(), "debugConsole");
    QTEST(options.isDebugLogFile(), "debugLogFile");
    QTEST(options.isRemoteShutdownAllowed(), "remoteShutdown");
}

// These rows mix the language with arguments the full parse would stop at or refuse. languageOf
// must still return "en" for them, and "" when no language is given.
void TestCommandLineOptions::languageIsReadBeforeEverythingElse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");

    QTest::newRow("none") << QStringList {} << "";
    QTest::newRow("after help") << QStringList { "--help", "--language", "en" } << "en";
    QTest::newRow("with equals sign") << QStringList { "--language=en", "--windowed" } << "en";
    // The full parse refuses these afterwards, in the language given.
    QTest::newRow("beside an unknown option")
        << QStringList { "--bogus", "--language", "en" } << "en";
    QTest::newRow("beside a plain word") << QStringList { "extra", "--language", "en" } << "en";
}

void TestCommandLineOptions::languageIsReadBeforeEverythingElse()
{
    QFETCH(QStringList, arguments);
    arguments.prepend(QStringLiteral("tempovik"));
    // languageOf is called without building a CCommandLineOptions, which shows it can be used
    // before the full parse.
    QTEST(CCommandLineOptions::languageOf(arguments), "language");
}

TEMPOVIK_TEST(TestCommandLineOptions)
#include "tst_commandline.moc"
