/*
 * Tests how log messages reach the terminal. terminalText maps a message's type, category and text
 * to the terminal line, empty for nothing, in quiet and in debugging mode. echoToTerminal writes
 * such lines and drops repeats unless debugging. StderrCapture redirects the process's standard
 * error into a file in the test's scope directory so those writes can be read back. The terminal
 * flag is global, so cleanup clears it after each test.
 */
#include "CTestScope.h"
#include "DebugLog.h"
#include "EnglishTexts.h"
#include "TerminalEcho.h"
#include "TestRegistry.h"

#include <QFile>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

// What reaches the terminal with and without --debug.
class TestTerminalEcho : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void terminalText_data();
    void terminalText();
    void repeatsShowOnceUnlessDebugging_data();
    void repeatsShowOnceUnlessDebugging();
    void missingSoundServerSpeaksTheInterfaceLanguage_data();
    void missingSoundServerSpeaksTheInterfaceLanguage();
    void missingLauncherIsLeftToTheLog();

private:
    std::unique_ptr<CTestScope> scope;
};

namespace {
// Expected quiet-mode replacement for the sound server's connection failure, in the default German
// texts.
const QString soundOff = QStringLiteral("Kein Tonserver erreicht: Das Programm läuft ohne Ton.");

// Sends the standard error stream into a file while it lives.
class StderrCapture
{
public:
    explicit StderrCapture(const QString &path) : path(path)
    {
        // Flushing first keeps earlier buffered output out of the capture file.
        std::fflush(stderr);
        // Keeps a duplicate of the original descriptor so restore can put it back after freopen
        // replaces the stream.
        saved = dup(fileno(stderr));
        if (!std::freopen(QFile::encodeName(path).constData(), "w", stderr))
            qFatal("cannot capture the standard error stream");
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // Restores first, so everything written is flushed into the file before it is read; blank
    // lines are dropped and an unreadable file gives an empty list.
    QStringList lines()
    {
        restore();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    // Runs at most once, since saved becomes -1, so calling lines and then the destructor is
    // harmless.
    void restore()
    {
        if (saved < 0)
            return;
        // Pushes text still buffered for the file into it before the original descriptor returns.
        std::fflush(stderr);
        dup2(saved, fileno(stderr));
        close(saved);
        saved = -1;
    }

    QString path;
    int saved = -1;
};
} // namespace

void TestTerminalEcho::init()
{
    scope = std::make_unique<CTestScope>();
}

void TestTerminalEcho::cleanup()
{
    // Reset so the next test starts in quiet mode whatever this one set.
    setTerminalShowsEverything(false);
    scope.reset();
}

void TestTerminalEcho::terminalText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("quiet");
    QTest::addColumn<QString>("debugging");

    const QString pulse = "PulseAudioService: pa_context_connect() failed";
    // An empty quiet column means nothing is shown without --debug.
    QTest::newRow("no sound server") << int(QtWarningMsg) << QByteArray("default") << pulse
                                     << soundOff << pulse;
    QTest::newRow("own warning") << int(QtWarningMsg) << QByteArray("default")
                                 << "CRaceFiles: cannot write /x.csv" << "CRaceFiles: cannot write /x.csv"
                                 << "CRaceFiles: cannot write /x.csv";
    // Details of a toolkit category are hidden when quiet, even for a plain warning.
    QTest::newRow("toolkit detail") << int(QtWarningMsg) << QByteArray("qt.qpa.xcb") << "XKeyboard"
                                    << QString() << "XKeyboard";
    QTest::newRow("program detail")
        << int(QtCriticalMsg) << QByteArray("tempovik.detail")
        << "CDatabase::open: cannot open x.db" << QString() << "CDatabase::open: cannot open x.db";
    QTest::newRow("parallel port block") << int(QtDebugMsg) << QByteArray("default")
                                         << "*********** parallel port ******************" << QString()
                                         << "*********** parallel port ******************";
    QTest::newRow("languages") << int(QtDebugMsg) << QByteArray("default")
                               << "(\"en\", \"en-US\", \"en-Latn-US\")" << QString()
                               << "(\"en\", \"en-US\", \"en-Latn-US\")";
    QTest::newRow("info") << int(QtInfoMsg) << QByteArray("default") << "started" << QString()
                          << "started";
    // Critical messages of the toolkit pass through in both modes, unlike its warnings.
    QTest::newRow("critical of the toolkit") << int(QtCriticalMsg) << QByteArray("qt.sql")
                                             << "database locked" << "database locked"
                                             << "database locked";
}

void TestTerminalEcho::terminalText()
{
    QFETCH(int, type);
    QFETCH(QByteArray, category);
    QFETCH(QString, message);
    QFETCH(QString, quiet);
    QFETCH(QString, debugging);

    // The leading :: calls the free function, not this test's slot of the same name.
    QCOMPARE(::terminalText(QtMsgType(type), category.constData(), message, false), quiet);
    QCOMPARE(::terminalText(QtMsgType(type), category.constData(), message, true), debugging);
}

void TestTerminalEcho::repeatsShowOnceUnlessDebugging_data()
{
    QTest::addColumn<bool>("debugging");
    QTest::addColumn<QStringList>("shown");

    // The texts carry the row's name: the echo remembers what it showed for the whole run.
    QTest::newRow("quiet") << false
                           << QStringList { soundOff, "quiet: database cannot be opened" };
    QTest::newRow("debugging") << true
                               << QStringList { "PulseAudioService: pa_context_connect() failed",
                                      "PulseAudioService: pa_context_connect() failed",
                                      "debugging: details", "debugging: database cannot be opened",
                                      "debugging: database cannot be opened" };
}

void TestTerminalEcho::repeatsShowOnceUnlessDebugging()
{
    QFETCH(bool, debugging);
    QFETCH(QStringList, shown);
    // The row's tag prefixes the texts so lines from the two rows differ.
    const QString row = QTest::currentDataTag();
    setTerminalShowsEverything(debugging);
    const QMessageLogContext context("file.cpp", 1, "function", "default");
    // Capture begins after the mode is set, so only the five echoes below land in the file.
    StderrCapture terminal(scope->filePath("stderr.txt"));

    echoToTerminal(QtWarningMsg, context, "PulseAudioService: pa_context_connect() failed");
    echoToTerminal(QtWarningMsg, context, "PulseAudioService: pa_context_connect() failed");
    echoToTerminal(QtDebugMsg, context, row + ": details");
    echoToTerminal(QtWarningMsg, context, row + ": database cannot be opened");
    echoToTerminal(QtWarningMsg, context, row + ": database cannot be opened");

    QCOMPARE(terminal.lines(), shown);
}

void TestTerminalEcho::missingSoundServerSpeaksTheInterfaceLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("shown");

    QTest::newRow("German") << false << soundOff;
    QTest::newRow("English") << true << "No sound server reached: the program runs without sound.";
}

void TestTerminalEcho::missingSoundServerSpeaksTheInterfaceLanguage()
{
    QFETCH(bool, english);
    // While the optional holds EnglishTexts the English notice is expected; otherwise German.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();

    // QTEST compares the result with the row's "shown" column.
    QTEST(::terminalText(
              QtWarningMsg, "default", "PulseAudioService: pa_context_connect() failed", false),
        "shown");
}

// Qt's word when no program opens the manual: the message box tells the user, the log keeps it.
void TestTerminalEcho::missingLauncherIsLeftToTheLog()
{
    // startDebugLog returns the path of the log it writes under the scope's data directory.
    const QString logPath = startDebugLog(scope->filePath("data"));
    StderrCapture terminal(scope->filePath("stderr.txt"));
    qWarning("Unable to detect a launcher for '%s'", "file:///club/Bedienungsanleitung.pdf");
    stopDebugLog();

    // The launcher warning must not reach the terminal at all.
    QCOMPARE(terminal.lines(), QStringList());
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains(
        "Unable to detect a launcher for 'file:///club/Bedienungsanleitung.pdf'"));
}

TEMPOVIK_TEST(TestTerminalEcho)
#include "tst_terminalecho.moc"
