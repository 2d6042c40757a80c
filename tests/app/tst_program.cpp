#include "CCarList.h"
#include "CDatabase.h"
#include "CModalDriver.h"
#include "CTestScope.h"
#include "CTournament.h"
#include "CTournamentList.h"
#include "CTournamentManager.h"
#include "DataFolder.h"
#include "DatabaseSeed.h"
#include "SqlStatements.h"
#include "TempovikSettings.h"
#include "TestRegistry.h"
#include "TwoDriverTournament.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// Under the sanitizers a start takes a while; no wait below is a pause, each ends as soon as
// what it waits for has happened.
constexpr int StartTimeoutMs = 120000;
const QString FirstPassLine = QStringLiteral("CTempovikMain::adaptToRacewayOnFirstLoopPass");
// Logged just before the start-up message box on a stored tournament's missing car opens.
const QString MissingCarLine = QStringLiteral("a car of the tournament is no longer stored");
// Logged just before the start's message on stored tournaments it refused opens.
const QString RefusalMessageLine = QStringLiteral("telling of refused tournaments");

// Where the program's windows would go: nowhere is a terminal without a display, where the
// platform Qt takes by default finds no screen.
enum class Screen
{
    Offscreen,
    None,
};

// Where the program keeps its settings and its data folder: in a home of its own, or where the
// test's own starts of the program's parts keep them (CTestScope).
enum class Folders
{
    OwnHome,
    TheTests,
};

// The program as a user starts it, in the scope's folder, with a home of its own.
class ProgramRun
{
public:
    explicit ProgramRun(const CTestScope &scope, Screen screen = Screen::Offscreen,
        Folders folders = Folders::OwnHome)
    {
        const QString home = scope.filePath(QStringLiteral("home"));
        const bool testsFolders = folders == Folders::TheTests;
        const QString configHome = testsFolders ? scope.filePath(QStringLiteral("settings"))
                                                : home + QStringLiteral("/.config");
        const QString dataHome = testsFolders ? scope.filePath(QStringLiteral("data"))
                                              : home + QStringLiteral("/.local/share");
        QDir().mkpath(configHome);
        QDir().mkpath(dataHome);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        if (screen == Screen::None) {
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
            environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        } else {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(scope.path());
        process.setProgram(QStringLiteral(TEMPOVIK_PROGRAM));

        // A display server of its own port, so runs side by side never meet.
        QSettings settings(configHome + QLatin1Char('/') + TempovikSettings::organisationName()
                + QLatin1Char('/') + TempovikSettings::applicationName() + QStringLiteral(".conf"),
            QSettings::IniFormat);
        settings.setValue(QStringLiteral("network/Port"), 0);
    }

    // Runs to the end; false when it did not end in time.
    bool run(const QStringList &arguments)
    {
        process.setArguments(arguments);
        process.start();
        return process.waitForFinished(StartTimeoutMs);
    }

    QString standardError() { return QString::fromLocal8Bit(process.readAllStandardError()); }

    // Starts the program with --debug besides the arguments, which puts the start-up detail
    // on the terminal, waits until start-up is done and ends it as a service stop does;
    // returns what the terminal showed.
    QString startAndTerminate(const QStringList &arguments)
    {
        process.setArguments(arguments + QStringList { QStringLiteral("--debug") });
        process.start();
        process.waitForStarted(StartTimeoutMs);
        QString errorText = readErrorsUntil({ FirstPassLine });
        process.terminate();
        process.waitForFinished(StartTimeoutMs);
        return errorText + standardError();
    }

    // Collects the standard error stream until one of the lines shows, the program ends or
    // the time is up; returns what it read.
    QString readErrorsUntil(const QStringList &lines)
    {
        process.setReadChannel(QProcess::StandardError);
        QString errorText;
        const QDeadlineTimer deadline(StartTimeoutMs);
        const auto seen = [&] {
            return std::any_of(lines.cbegin(), lines.cend(),
                [&](const QString &line) { return errorText.contains(line); });
        };
        while (!seen() && !deadline.hasExpired() && process.state() == QProcess::Running) {
            if (process.waitForReadyRead(int(deadline.remainingTime())))
                errorText += standardError();
        }
        return errorText + standardError();
    }

    QProcess process;
};

} // namespace

Q_DECLARE_METATYPE(Screen)

// The real program, each test function in a folder of its own.
class ProgramInItsFolder : public QObject
{
    Q_OBJECT

private slots:
    void init() { scope = std::make_unique<CTestScope>(); }
    void cleanup() { scope.reset(); }

protected:
    std::unique_ptr<CTestScope> scope;
};

// What the program's command line does before any window, and on a terminal without a display.
class TestProgramCommandLine : public ProgramInItsFolder
{
    Q_OBJECT

private slots:
    void helpListsEveryOption();
    void helpSpeaksTheChosenLanguage_data();
    void helpSpeaksTheChosenLanguage();
    void refusedCommandLineMakesNoFile_data();
    void refusedCommandLineMakesNoFile();
    void toolkitOptionsAreLeftToTheToolkit_data();
    void toolkitOptionsAreLeftToTheToolkit();
    void startWithoutADisplaySaysWhatToDo_data();
    void startWithoutADisplaySaysWhatToDo();
};

// The program's starts and stops.
class TestProgram : public ProgramInItsFolder
{
    Q_OBJECT

private slots:
    void toolkitOptionsLetTheProgramStart_data();
    void toolkitOptionsLetTheProgramStart();
    void startsAndEndsOnSigterm();
    void sigtermEndsStartUpHeldByAMessageBox();
    void terminalSpeaksToTheUser_data();
    void terminalSpeaksToTheUser();
};

// What a start tells, when the program ends before its user read it.
class TestProgramEndedWhileItTells : public ProgramInItsFolder
{
    Q_OBJECT

private slots:
    void startEndedWhileItsMessageWaitsTellsAgain_data();
    void startEndedWhileItsMessageWaitsTellsAgain();
};

void TestProgramCommandLine::helpListsEveryOption()
{
    ProgramRun program(*scope, Screen::None);
    QVERIFY(program.run({ QStringLiteral("--help") }));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.process.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(program.process.readAllStandardOutput());
    for (const char *expected : { "Ilvo's Tempovik", "--quickRace", "--windowed",
             "--connect <server_adresse>", "--port <server_port>", "--language <locale>",
             "--debug", "--log", "--allowRemoteShutdown", "--help" })
        QVERIFY2(help.contains(QLatin1String(expected)), expected);
    QVERIFY(!QFile::exists(scope->filePath(QStringLiteral("tempovik.db"))));
}

void TestProgramCommandLine::helpSpeaksTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");

    // --debug opens no window of its own: the terminal the program runs in shows everything.
    QTest::newRow("German") << "de"
                            << QStringList { "startet direkt ein schnelles Rennen",
                                   "im Terminal, aus dem das Programm gestartet wurde" }
                            << QStringList { "immediately starts", "Konsolenfenster" };
    QTest::newRow("English") << "en"
                             << QStringList { "immediately starts a quick race",
                                    "on the terminal the program was started from" }
                             << QStringList { "startet direkt", "console window" };
}

void TestProgramCommandLine::helpSpeaksTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);

    ProgramRun program(*scope, Screen::None);
    QVERIFY(program.run({ QStringLiteral("--help"), QStringLiteral("--language"), language }));
    QCOMPARE(program.process.exitCode(), 0);
    // The help wraps its descriptions at the terminal's width.
    const QString help = QString::fromLocal8Bit(program.process.readAllStandardOutput())
                             .simplified();
    for (const QString &text : said)
        QVERIFY2(help.contains(text), qPrintable(help));
    for (const QString &text : unsaid)
        QVERIFY2(!help.contains(text), qPrintable(help));
}

void TestProgramCommandLine::refusedCommandLineMakesNoFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // Qt's own messages speak the interface's language too.
    QTest::newRow("unknown option") << QStringList { "--bogus" } << "Unbekannte Option 'bogus'";
    QTest::newRow("unknown option, English")
        << QStringList { "--language", "en", "--bogus" } << "Unknown option 'bogus'";
    QTest::newRow("port without its value")
        << QStringList { "--port" } << "Nach '--port' fehlt der Wert";
    QTest::newRow("plain word") << QStringList { "--windowed", "extra" }
                                << "Unbekanntes Argument: extra";
    QTest::newRow("plain word, English")
        << QStringList { "--language", "en", "extra" } << "Unknown argument: extra";
    // One dash makes a bundle of one-letter options.
    QTest::newRow("one dash") << QStringList { "-quickRace", "--log" } << "Unbekannte Optionen";
    // A port no connection can use is not taken silently.
    QTest::newRow("port beyond 16 bits")
        << QStringList { "--port", "99999" }
        << "Ungültiger Port für --port: \"99999\". Ein Port ist eine Zahl von 1 bis 65535.";
    QTest::newRow("port 0") << QStringList { "--port=0" } << "Ungültiger Port für --port: \"0\"";
    QTest::newRow("port letters") << QStringList { "--port", "abc" }
                                  << "Ungültiger Port für --port: \"abc\"";
    QTest::newRow("port beyond 16 bits, English")
        << QStringList { "--language", "en", "--port", "99999" }
        << "Invalid port for --port: \"99999\". A port is a number from 1 to 65535.";
    QTest::newRow("race PC's port beyond 16 bits")
        << QStringList { "--connect", "racepc:70000" }
        << "Ungültiger Port für --connect: \"70000\"";
    QTest::newRow("race PC's port missing")
        << QStringList { "--connect", "racepc:" } << "Ungültiger Port für --connect: \"\"";
}

void TestProgramCommandLine::refusedCommandLineMakesNoFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    ProgramRun program(*scope, Screen::None);
    QVERIFY(program.run(arguments));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.process.exitCode() != 0);
    const QString errorText = program.standardError();
    QVERIFY2(errorText.contains(error), qPrintable(errorText));
    QVERIFY(!QFile::exists(scope->filePath(QStringLiteral("tempovik.db"))));
    QVERIFY(!QFile::exists(scope->filePath(QStringLiteral("Tempovik_Debug.log"))));
}

void TestProgramCommandLine::toolkitOptionsAreLeftToTheToolkit_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("platform") << QStringList { "-platform", "offscreen" };
    QTest::newRow("style, both forms") << QStringList { "-style", "fusion", "--style=fusion" };
    // A desktop that restores its session starts the program so.
    QTest::newRow("session") << QStringList { "-session", "10d2a4c7_1700000000" };
    QTest::newRow("window geometry and direction")
        << QStringList { "--qwindowgeometry", "800x600+0+0", "-reverse" };
}

// Qt takes its own options out of the command line as its application starts, which comes
// after the program has read the command line: they are neither unknown nor plain words.
void TestProgramCommandLine::toolkitOptionsAreLeftToTheToolkit()
{
    QFETCH(QStringList, arguments);

    ProgramRun program(*scope, Screen::None);
    QVERIFY(program.run(arguments + QStringList { QStringLiteral("--help") }));
    const QString errorText = program.standardError();
    QVERIFY2(program.process.exitCode() == 0, qPrintable(errorText));
    QVERIFY(
        QString::fromLocal8Bit(program.process.readAllStandardOutput()).contains("--quickRace"));
}

void TestProgramCommandLine::startWithoutADisplaySaysWhatToDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("advice");

    const QString englishAdvice
        = "Tempovik reaches no display: start it in a desktop session, or set DISPLAY to a "
          "display it can reach (such as DISPLAY=:0).";
    QTest::newRow("German") << QStringList { "--language", "de" }
                            << "Tempovik erreicht keine Anzeige: Starten Sie es in einer "
                               "Desktop-Sitzung, oder setzen Sie DISPLAY auf eine Anzeige, die "
                               "es erreicht (etwa DISPLAY=:0).";
    QTest::newRow("English") << QStringList { "--language", "en" } << englishAdvice;
    QTest::newRow("English, debugging")
        << QStringList { "--debug", "--language", "en" } << englishAdvice;
}

// Started over ssh: the terminal says what is missing and why, and the program ends as on
// any error, not with a core dump and advice to reinstall.
void TestProgramCommandLine::startWithoutADisplaySaysWhatToDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, advice);

    ProgramRun program(*scope, Screen::None);
    QVERIFY(program.run(arguments));
    const QString errorText = program.standardError();
    QVERIFY2(program.process.exitStatus() == QProcess::NormalExit, qPrintable(errorText));
    QVERIFY2(program.process.exitCode() == 1, qPrintable(errorText));
    QVERIFY2(errorText.contains(advice), qPrintable(errorText));
    // Qt's own reason stays.
    QVERIFY2(errorText.contains("could not connect to display"), qPrintable(errorText));
    QVERIFY2(!errorText.contains("Reinstalling"), qPrintable(errorText));
    // Qt's note that its platform plugin did not load reads like a broken installation: it is
    // a detail, shown with every other one under --debug alone.
    QCOMPARE(errorText.contains("Could not load the Qt platform plugin"),
        arguments.contains(QStringLiteral("--debug")));
    QVERIFY(!QFile::exists(scope->filePath(QStringLiteral("tempovik.db"))));
}

void TestProgram::toolkitOptionsLetTheProgramStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Screen>("screen");

    // Over ssh, Qt's platform option is the way to a window.
    QTest::newRow("platform, without a display")
        << QStringList { "-platform", "offscreen" } << Screen::None;
    // A desktop that restores its session starts the program so.
    QTest::newRow("session and style") << QStringList { "-session", "10d2a4c7_1700000000", "-style",
        "fusion", "--windowed" } << Screen::Offscreen;
}

// --help answers before the command line's plain words are refused; a start goes past that.
void TestProgram::toolkitOptionsLetTheProgramStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(Screen, screen);

    ProgramRun program(*scope, screen);
    const QString errorText = program.startAndTerminate(arguments);
    QVERIFY2(errorText.contains(FirstPassLine), qPrintable(errorText.right(2000)));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.process.exitCode() == 0, qPrintable(errorText.right(2000)));
}

void TestProgram::startsAndEndsOnSigterm()
{
    ProgramRun program(*scope);
    const QString errorText
        = program.startAndTerminate({ QStringLiteral("--log"), QStringLiteral("--quickRace") });
    QVERIFY2(errorText.contains(FirstPassLine), qPrintable(errorText.right(2000)));
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.process.exitCode() == 0, qPrintable(errorText.right(2000)));

    QFile log(scope->filePath(QStringLiteral("Tempovik_Debug.log")));
    QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString logText = QString::fromUtf8(log.readAll());
    QCOMPARE(logText.count(QStringLiteral("******************** System Info ********************")),
        1);
    QVERIFY(logText.contains(FirstPassLine));

    QVERIFY(QFile::exists(scope->filePath(QStringLiteral("tempovik.db"))));
    CDatabase *database = CDatabase::getInstance();
    QCOMPARE(database->getStatus(), CDatabase::Status::Ready);
    CDatabase::releaseInstance();
}

// The stored temporary tournament names a car deleted since, so reading it once the race
// screen is up stops in a message box; Ctrl+C or a service stop then must end the program,
// not just close the box.
void TestProgram::sigtermEndsStartUpHeldByAMessageBox()
{
    {
        CCarList cars;
        CCar car;
        car.setName(QStringLiteral("Lola"));
        CTournament tournament;
        tournament.setName(QStringLiteral("Pokal"));
        tournament.addCar(cars.getCar(cars.addCar(car)));
        QVERIFY(CTournamentList().storeAsTemporary(tournament) > 0);
        QVERIFY(executeStatement(QStringLiteral("DELETE FROM cars"), {}, "test"));
    }

    ProgramRun program(*scope);
    program.process.setArguments({ QStringLiteral("--debug") });
    program.process.start();
    QVERIFY(program.process.waitForStarted(StartTimeoutMs));
    QString errorText = program.readErrorsUntil({ MissingCarLine });
    QVERIFY2(errorText.contains(MissingCarLine), qPrintable(errorText.right(2000)));

    program.process.terminate();
    // A program that swallowed the signal runs on with its race screen until the time is up.
    errorText += program.readErrorsUntil({});
    QCOMPARE(program.process.state(), QProcess::NotRunning);
    QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.process.exitCode() == 0, qPrintable(errorText.right(2000)));
}

void TestProgramEndedWhileItTells::startEndedWhileItsMessageWaitsTellsAgain_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("ended as Ctrl+C or a service stop ends it") << false;
    QTest::newRow("killed") << true;
}

// A start refuses "Sommerpokal" and keeps "Herbstpokal" apart, and the program ends while its
// message on the refusal waits, before the one on "Herbstpokal" shows. Neither was read: the next
// start tells of both, the one after it of neither.
void TestProgramEndedWhileItTells::startEndedWhileItsMessageWaitsTellsAgain()
{
    QFETCH(bool, killed);

    QVERIFY(DatabaseSeed::addDriversAndCars({ "Anna", "Ben" }, { "Alpha", "Capri" }));
    QVERIFY(storeTemporaryTournaments({ "Herbstpokal", "Winterpokal", "Sommerpokal" }));
    {
        // A heat short of its plan: "Sommerpokal" is refused at every start.
        const CTournamentList keepingTheDatabaseOpen;
        QVERIFY(executeStatement(QStringLiteral("DELETE FROM tournamentHeats WHERE id = (SELECT "
                                                "MAX(id) FROM tournamentHeats)"),
            {}, "test"));
    }

    ProgramRun program(*scope, Screen::Offscreen, Folders::TheTests);
    program.process.setArguments({ QStringLiteral("--debug") });
    program.process.start();
    QVERIFY(program.process.waitForStarted(StartTimeoutMs));
    QString errorText = program.readErrorsUntil({ RefusalMessageLine });
    QVERIFY2(errorText.contains(RefusalMessageLine), qPrintable(errorText.right(2000)));
    if (killed)
        program.process.kill();
    else
        program.process.terminate();
    QVERIFY(program.process.waitForFinished(StartTimeoutMs));
    QCOMPARE(program.process.exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit);

    CModalDriver user;
    user.clickButton(QStringLiteral("OK"));
    user.clickButton(QStringLiteral("OK"));
    for (int start = 0; start < 2; ++start) {
        CTournamentManager next;
        next.loadStoredTournament();
        QCOMPARE(next.getTournament()->getName(), QStringLiteral("Winterpokal"));
    }
    QCOMPARE(user.titles(),
        (QStringList {
            QStringLiteral("Wettkampf laden"), QStringLiteral("Weiterer Wettkampf gespeichert") }));
    QVERIFY(user.texts().constLast().contains(QStringLiteral("\"Herbstpokal\"")));
    QVERIFY(user.unexpected().isEmpty());
    QCOMPARE(QDir(defaultDataFolder()).entryList(QDir::Files),
        QStringList { QStringLiteral("Herbstpokal_1.tournament") });
}

void TestProgram::terminalSpeaksToTheUser_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("missingSound");

    QTest::newRow("German") << QStringList { "--log", "--language", "de" }
                            << "Die Tondatei \"./Sounds/raceEnd.wav\" fehlt oder ist keine "
                               "WAV-Datei: Dieser Ton bleibt stumm.";
    QTest::newRow("English") << QStringList { "--log", "--language", "en" }
                             << "The sound file \"./Sounds/raceEnd.wav\" is missing or no WAV "
                                "file: that sound stays silent.";
}

// Without --debug the terminal carries only lines a user reads, in the interface's language:
// no class or function names, no list of locales. A first start in an empty folder meets no
// parallel port and no sound files; the debug log (--log changes nothing on the terminal) tells
// when start-up is done: after the first loop pass, and once the clips made after the paint,
// the race end's last, have said what they miss.
void TestProgram::terminalSpeaksToTheUser()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, missingSound);

    ProgramRun program(*scope);
    program.process.setArguments(arguments);
    program.process.start();
    QVERIFY(program.process.waitForStarted(StartTimeoutMs));
    const auto startedUp = [this] {
        QFile log(scope->filePath(QStringLiteral("Tempovik_Debug.log")));
        if (!log.open(QIODevice::ReadOnly))
            return false;
        const QByteArray logged = log.readAll();
        return logged.contains(FirstPassLine.toUtf8()) && logged.contains("./Sounds/raceEnd.wav");
    };
    QTRY_VERIFY_WITH_TIMEOUT(startedUp(), StartTimeoutMs);
    program.process.terminate();
    QVERIFY(program.process.waitForFinished(StartTimeoutMs));
    QCOMPARE(program.process.exitCode(), 0);

    const QStringList lines = program.standardError().split('\n', Qt::SkipEmptyParts);
    // "Class::function", "function():", "functionName:", "CClassName:", "(\"de\", …)".
    static const QRegularExpression forDevelopers(
        QStringLiteral("\\w::\\w|\\w\\(\\):|^[a-z]+[A-Z]\\w*:|^C[A-Z]\\w+:|^\\(\""));
    const QStringList developerLines = lines.filter(forDevelopers);
    QVERIFY2(developerLines.isEmpty(), qPrintable(developerLines.join('\n')));
    QCOMPARE(lines.filter(QStringLiteral("./Sounds/raceEnd.wav")), QStringList { missingSound });
}

TEMPOVIK_TEST(TestProgramCommandLine)
TEMPOVIK_TEST(TestProgram)
TEMPOVIK_TEST(TestProgramEndedWhileItTells)
#include "tst_program.moc"
