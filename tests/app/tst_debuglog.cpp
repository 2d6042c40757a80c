/*
 * Tests the debug log from line formatting up to the running file log. The tests cover several
 * behaviours: the start of a log with a system info block and a banner, whole lines from
 * concurrent threads, and the fallback to the data folder when the working directory cannot hold
 * the file. They also cover the previous handler returning on stop, a full file rolling to a
 * numbered one, repeated messages being folded into a count, and the interface language setup with
 * its log lines. Each test gets a fresh CTestScope in init, and the tests expect the log's first
 * choice, the working directory, to be the scope's folder. Cleanup stops the log and restores the
 * locale before the scope goes away.
 */
#include "CTestScope.h"
#include "DebugLog.h"
#include "EnglishTexts.h"
#include "InterfaceLanguage.h"
#include "LogCapture.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {
const QString logName = QStringLiteral("Tempovik_Debug.log");
const QString systemInfoHead = QStringLiteral("******************** System Info ********************");
const QString banner
    = QStringLiteral("************ Tempovik started with debug log enabled ************");

// Reads a file as UTF-8 lines; an unreadable file gives an empty list, and the empty piece after a
// final line feed is dropped, so "a\nb\n" gives two lines.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The message of a log line, without time stamp and level.
QString messageOf(const QString &line)
{
    // Takes everything after the first "] ", so "x [INFO] first run" gives "first run", and a
    // message that itself contains "] " stays whole.
    return line.section(QStringLiteral("] "), 1);
}

// Even root cannot open a folder as a file: the place takes no log file.
void blockLogFileIn(const QString &folder)
{
    // A folder made at the log file's own path makes opening that path as a file fail.
    QDir().mkpath(QDir(folder).filePath(logName));
}
} // namespace

class TestDebugLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lineCarriesTimeAndLevel_data();
    void lineCarriesTimeAndLevel();
    void newFileBeginsWithSystemInfoOnce();
    void linesOfThreadsStayWhole();
    void fallsBackWhereTheWorkingDirectoryTakesNoFile_data();
    void fallsBackWhereTheWorkingDirectoryTakesNoFile();
    void stoppedLogWritesNoMore();
    void fullFileBecomesThePreviousOne();
    void repeatedMessageIsCounted_data();
    void repeatedMessageIsCounted();
    void languages_data();
    void languages();

private:
    // Made anew in init and dropped last in cleanup, after the log has stopped writing into its
    // folder.
    std::unique_ptr<CTestScope> scope;
    // Saved in init because installing an interface language changes the default locale.
    QLocale previousLocale;
};

void TestDebugLog::init()
{
    scope = std::make_unique<CTestScope>();
    previousLocale = QLocale();
}

void TestDebugLog::cleanup()
{
    // Stopped here too, so a test that fails midway leaves no log running into the next test or
    // into a removed folder.
    stopDebugLog();
    QLocale::setDefault(previousLocale);
    scope.reset();
}

void TestDebugLog::lineCarriesTimeAndLevel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("line");

    QTest::newRow("debug") << 0 << "CTournamentManager::stop() - the tournament was stopped"
                           << "2024-03-05 14:07:09 [DEBUG] CTournamentManager::stop() - the "
                              "tournament was stopped\n";
    QTest::newRow("warning") << 1 << "w" << "2024-03-05 14:07:09 [WARNING] w\n";
    QTest::newRow("critical") << 2 << "c" << "2024-03-05 14:07:09 [CRITICAL] c\n";
    QTest::newRow("fatal") << 3 << "f" << "2024-03-05 14:07:09 [FATAL] f\n";
    QTest::newRow("info") << 4 << "i" << "2024-03-05 14:07:09 [INFO] i\n";
    // A type beyond the known levels leaves the brackets empty.
    QTest::newRow("unknown type") << 5 << "u" << "2024-03-05 14:07:09 [] u\n";
    // Only the final line end is added.
    QTest::newRow("line feed inside") << 0 << "a\nb" << "2024-03-05 14:07:09 [DEBUG] a\nb\n";
}

void TestDebugLog::lineCarriesTimeAndLevel()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    // The 999 milliseconds are cut, not rounded: the line shows 14:07:09.
    const QDateTime time(QDate(2024, 3, 5), QTime(14, 7, 9, 999));
    QTEST(debugLogLine(time, QtMsgType(type), message), "line");
}

void TestDebugLog::newFileBeginsWithSystemInfoOnce()
{
    const QString path = scope->filePath(logName);
    // The returned path is the file in the scope folder, not in the data folder passed, because
    // the working directory takes the file.
    QCOMPARE(startDebugLog(scope->filePath("data")), path);
    qInfo("first run");
    stopDebugLog();
    QCOMPARE(startDebugLog(scope->filePath("data")), path);
    qWarning("second run");
    stopDebugLog();

    const QStringList lines = linesOf(path);
    QVERIFY(!lines.isEmpty());
    const QRegularExpression layout(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[(DEBUG|INFO|WARNING)\] .+$)"));
    for (const QString &line : lines)
        QVERIFY2(layout.match(line).hasMatch(), qPrintable(line));

    QCOMPARE(messageOf(lines.first()), systemInfoHead);
    QStringList labels;
    // Labels run from the second line up to the first message starting with '*', the banner, each
    // being the text before its first ':'.
    for (int i = 1; i < lines.size() && !messageOf(lines.at(i)).startsWith('*'); ++i)
        labels << messageOf(lines.at(i)).section(':', 0, 0);
    QCOMPARE(labels,
        QStringList({ "OS", "Kernel", "Arch", "Total RAM (bytes)", "Total RAM (GB)", "Cores" }));
    QVERIFY(messageOf(lines.at(1)).startsWith(QStringLiteral("OS: \"")));

    // The second start appends to the same file: the system info appears once, the banner once per
    // start.
    QCOMPARE(lines.filter(systemInfoHead).size(), 1);
    QCOMPARE(lines.filter(banner).size(), 2);
    QVERIFY(lines.indexOf(QRegularExpression(".*\\[INFO\\] first run$"))
        < lines.indexOf(QRegularExpression(".*\\[WARNING\\] second run$")));
}

void TestDebugLog::linesOfThreadsStayWhole()
{
    QVERIFY(!startDebugLog(scope->filePath("data")).isEmpty());
    constexpr int threads = 4;
    constexpr int linesEach = 500;
    // Long lines make torn or interleaved writes show up as lines the pattern below rejects.
    const QString filler(200, QLatin1Char('x'));
    std::vector<std::thread> writers;
    for (int t = 0; t < threads; ++t) {
        writers.emplace_back([t, &filler] {
            for (int i = 0; i < linesEach; ++i)
                qDebug("thread %d line %d %s end", t, i, qPrintable(filler));
        });
    }
    for (std::thread &writer : writers)
        writer.join();
    stopDebugLog();

    const QRegularExpression whole(QStringLiteral(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d \[DEBUG\] thread (\d) line (\d+) x{200} end$)"));
    QVector<QVector<int>> seen(threads);
    for (const QString &line : linesOf(scope->filePath(logName))) {
        // Skips the system info and banner lines.
        if (!line.contains(QStringLiteral(" thread ")))
            continue;
        const QRegularExpressionMatch match = whole.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line.left(120)));
        // The thread index is one digit because there are fewer than ten threads.
        seen[match.captured(1).toInt()].append(match.captured(2).toInt());
    }
    for (int t = 0; t < threads; ++t) {
        QCOMPARE(seen.at(t).size(), linesEach);
        // Each thread's lines in the order it wrote them.
        QVERIFY(std::is_sorted(seen.at(t).cbegin(), seen.at(t).cend()));
    }
}

void TestDebugLog::fallsBackWhereTheWorkingDirectoryTakesNoFile_data()
{
    QTest::addColumn<bool>("fallbackBlocked");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("told"); // the line saying where the log went instead

    QTest::newRow("data folder takes it")
        << false << false << "Das Debug-Protokoll geht nach %1: %2 lässt sich nicht schreiben.";
    QTest::newRow("data folder takes it, English")
        << false << true << "The debug log goes to %1: %2 cannot be written.";
    QTest::newRow("nowhere") << true << false << QString();
}

void TestDebugLog::fallsBackWhereTheWorkingDirectoryTakesNoFile()
{
    QFETCH(bool, fallbackBlocked);
    QFETCH(bool, english);
    QFETCH(QString, told);
    // Only the English row holds an EnglishTexts object, for the whole test.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const QString dataFolder = scope->filePath("data/Tempovik");
    // Blocking the working directory forces the fallback; blocking the data folder as well leaves
    // no place, and the start returns an empty path.
    blockLogFileIn(scope->path());
    if (fallbackBlocked)
        blockLogFileIn(dataFolder);

    const QString path = startDebugLog(dataFolder);
    qWarning("after the start");
    stopDebugLog();

    if (fallbackBlocked) {
        QCOMPARE(path, QString());
        return;
    }
    QCOMPARE(path, QDir(dataFolder).filePath(logName));
    const QStringList lines = linesOf(path);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(messageOf(lines.first()), systemInfoHead);
    // One line says where the log went instead, in the interface's language.
    QCOMPARE(lines.filter(told.arg(path, QDir::current().absoluteFilePath(logName))).size(), 1);
    // The warning written after the start is the file's last line.
    QVERIFY(lines.constLast().endsWith(QStringLiteral("after the start")));
}

void TestDebugLog::stoppedLogWritesNoMore()
{
    // Made before the start, so it sees only what reaches the handler the log replaces.
    LogCapture before;
    const QString path = startDebugLog(scope->filePath("data"));
    qDebug("while logging");
    stopDebugLog();
    qDebug("after the log");
    // The handler that was there before the log is back.
    QVERIFY(before.contains(QStringLiteral("after the log")));
    QVERIFY(!before.contains(QStringLiteral("while logging")));
    const QStringList lines = linesOf(path);
    // Nothing after the stop reached the file.
    QVERIFY(lines.constLast().endsWith(QStringLiteral("while logging")));
}

void TestDebugLog::fullFileBecomesThePreviousOne()
{
    constexpr qint64 bound = 8192;
    const QString path = scope->filePath(logName);
    // Taken before the start; the directory check below expects the ".1" suffix.
    const QString previous = previousDebugLogPath(path);
    QCOMPARE(startDebugLog(scope->filePath("data"), bound), path);
    const QString filler(80, QLatin1Char('x'));
    for (int line = 0; line < 1000; ++line)
        qDebug("line %d %s", line, qPrintable(filler));
    stopDebugLog();

    // Both files within the bound (a full file takes its last line whole), one previous file.
    QVERIFY(QFileInfo(path).size() < bound);
    // A file rolls only once it has reached the bound, and its last line is written whole. Each
    // line here is well under 200 bytes: about 20 for the stamp, 8 for the level and about 90 for
    // the message.
    QVERIFY(QFileInfo(previous).size() >= bound);
    QVERIFY(QFileInfo(previous).size() < bound + 200);
    // Only one previous file is kept, so older lines are gone.
    QCOMPARE(QDir(scope->path()).entryList({ logName + '*' }),
        QStringList({ logName, logName + ".1" }));
    // The latest lines, the current file after the previous one, without a gap.
    const QStringList lines = linesOf(previous) + linesOf(path);
    QVERIFY(lines.constLast().contains(QStringLiteral("line 999 x")));
    // The number after "line" increases by one across both files, which shows no line was lost at
    // the roll.
    const int first = messageOf(lines.first()).section(' ', 1, 1).toInt();
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(messageOf(lines.at(i)).section(' ', 1, 1).toInt(), first + i);
}

void TestDebugLog::repeatedMessageIsCounted_data()
{
    QTest::addColumn<bool>("anotherMessageFollows");
    QTest::newRow("until another message") << true;
    QTest::newRow("until the log stops") << false;
}

void TestDebugLog::repeatedMessageIsCounted()
{
    QFETCH(bool, anotherMessageFollows);
    const QString path = startDebugLog(scope->filePath("data"));
    // The first warning is written. The 5000 repeats after it become one counted line at the same
    // level, written when a different message comes or when the log stops.
    qWarning("CRaceCoordinator: frame without start byte");
    for (int repeat = 0; repeat < 5000; ++repeat)
        qWarning("CRaceCoordinator: frame without start byte");
    // The same text at another level is another message.
    if (anotherMessageFollows)
        qDebug("CRaceCoordinator: frame without start byte");
    stopDebugLog();

    QStringList messages;
    for (const QString &line : linesOf(path))
        messages << line.section(QStringLiteral(" ["), 1);
    QStringList expected { "WARNING] CRaceCoordinator: frame without start byte",
        "WARNING] " + repeatedMessageLine(5000) };
    if (anotherMessageFollows)
        expected << "DEBUG] CRaceCoordinator: frame without start byte";
    // Only the tail is compared, because the system info and banner come first.
    QCOMPARE(messages.mid(messages.size() - expected.size()), expected);
}

void TestDebugLog::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<QString>("logged");
    // A counted text as the catalogue loaded holds it for one.
    QTest::addColumn<QString>("oneLap");

    // The interface languages are logged.
    QTest::newRow("en") << "en" << true << "server_address"
                        << "Interface languages: en"
                        << "End after %n lap";
    // The German catalogue holds only the forms of counted texts, but it loads: no failure line.
    QTest::newRow("de") << "de" << true << "server_adresse"
                        << "Interface languages: de"
                        << "Ende nach %n Runde";
    // Without a catalogue of its own the interface is German, counted texts included.
    QTest::newRow("fr") << "fr" << false << "server_adresse"
                        << "Couldn't load a language translation for QLocale(French"
                        << "Ende nach %n Runde";
}

void TestDebugLog::languages()
{
    QFETCH(QString, language);
    QFETCH(bool, installed);
    QFETCH(QString, logged);

    LogCapture log;
    QTranslator translator;
    // Returns whether our catalogue loaded, and sets the default locale to the language either
    // way.
    QCOMPARE(installInterfaceLanguage(translator, language), installed);
    QCOMPARE(QLocale().name().left(2), language);
    QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
    QCOMPARE(log.contains(QStringLiteral("Couldn't load")), !installed);
    // A language without a catalogue falls back to the German interface and says so in the log.
    if (!installed)
        QVERIFY(log.contains(QStringLiteral("Application will be started with german user interface")));
    QTEST(QCoreApplication::translate("main", "server_adresse"), "valueName");
    QTEST(
        translator.translate("CEndConditionLapLimit", "Ende nach %n Runden", nullptr, 1), "oneLap");
    // Qt's own dialogs follow the interface: German where no catalogue of ours loaded.
    QTranslator qtTranslator;
    // Passing whether our catalogue loaded lets Qt's texts follow it: German for a language
    // without one.
    QVERIFY(installQtLanguage(qtTranslator, installed));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
        language == "en" ? QString("Look in:") : QString("Suchen in:"));
    // Removed so that the next row starts without this row's catalogues.
    QCoreApplication::removeTranslator(&qtTranslator);
    QCoreApplication::removeTranslator(&translator);
}

TEMPOVIK_TEST(TestDebugLog)
#include "tst_debuglog.moc"
