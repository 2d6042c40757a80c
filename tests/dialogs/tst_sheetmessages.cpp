/*
 * Checks the two warnings CSheetMessages shows after a sheet is written, by letting a CModalDriver
 * answer each box and then reading its text back. The first test runs through a table of name
 * lists, file names and languages. It checks that the names written with a "?" are listed between
 * the fixed parts of the sentence, in order and at most ten, followed by a count of the rest, and
 * that the box fits a 1280x720 screen. The second test checks that each system error number gets
 * its own sentence and title, in German and in English.
 */
#include "CModalDriver.h"
#include "CSheetMessages.h"
#include "CTestScope.h"
#include "EnglishTexts.h"
#include "ScreenSize.h"
#include "Screenshot.h"
#include "TestRegistry.h"
#include "WholeFile.h"

#include <QDir>
#include <QtTest>

#include <cerrno>
#include <optional>

namespace {

// A name that holds half of a UTF-16 pair, which a sheet writes as "?".
QString withHalfAPair(const QString &name)
{
    // QChar(0xd83d) is a high surrogate standing alone, so the returned name ends in half a UTF-16
    // pair that nothing completes.
    return name + QChar(0xd83d);
}

} // namespace

// Each test has a _data table whose rows QtTest runs one at a time; the test reads the columns
// back by name with QFETCH.
class TestSheetMessages : public QObject
{
    Q_OBJECT

private slots:
    void namesNotWrittenWholeFitTheScreen_data();
    void namesNotWrittenWholeFitTheScreen();
    void notWrittenNamesTheCause_data();
    void notWrittenNamesTheCause();
};

void TestSheetMessages::namesNotWrittenWholeFitTheScreen_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("file");
    // Rows with true emplace EnglishTexts and pass the English hint; rows with false keep the
    // German texts.
    QTest::addColumn<bool>("english");
    // With the file as %1 and the names told as %2.
    QTest::addColumn<QString>("text");
    // The words between the listed names and the rest of the sentence: empty when ten or fewer
    // names are given, otherwise the count of names beyond ten.
    QTest::addColumn<QString>("more");

    const QString drivers = QStringLiteral("drivers.csv");
    const QString german = QStringLiteral(
        "Die Datei %1 wurde geschrieben, doch bei %2 steht darin ein „?“ für jedes unvollständige "
        "Zeichen (eine Hälfte eines UTF-16-Paars), das keine Kodierung aufnimmt. Der Export als "
        "Json-Datei behält alle Zeichen.");
    QTest::newRow("de, two names")
        << QStringList { withHalfAPair("Dvořák"), withHalfAPair("Łukasz Nowak") } << drivers
        << false << german << QString();
    QStringList twelve;
    for (int number = 1; number <= 12; ++number)
        twelve << withHalfAPair(QStringLiteral("Łukasz %1").arg(number, 2, 10, QLatin1Char('0')));
    // Twelve names are two more than the ten listed, hence " und 2 weiteren".
    QTest::newRow("de, twelve names") << twelve << drivers << false << german << " und 2 weiteren";
    // Exactly ten names are all listed, with no count after them.
    QTest::newRow("de, exactly ten names")
        << QStringList(twelve.mid(0, 10)) << drivers << false << german << QString();
    // Placeholders typed into names and the file name are shown as typed, beside the count.
    QTest::newRow("de, names and the file holding %1, %2 and %L1")
        << QStringList { withHalfAPair("Dvořák 100%1 Racing"), withHalfAPair("Team %2 Łódź"),
               withHalfAPair("%L1 Speed Łada") }
            + twelve.mid(0, 9)
        << "100%1 Team %2 %L1.csv" << false << german << " und 2 weiteren";
    // As long as the editor takes, without a space to wrap at: each is cut, ending in "…".
    QStringList longest;
    for (int number = 1; number <= 12; ++number)
        longest << withHalfAPair(QStringLiteral("Ł%1").arg(number, 118, 10, QLatin1Char('0')));
    const QString english = QStringLiteral(
        "The file %1 was written, but for %2 it holds a \"?\" in place of each incomplete "
        "character (one half of a UTF-16 pair), which no encoding holds. The export as a JSON "
        "file keeps every character.");
    QTest::newRow("en, twelve of the longest names")
        << longest << drivers << true << english << " and 2 more";
    // Two named entries plus ten from twelve make twelve names, two more than the ten listed.
    QTest::newRow("en, names and the file holding %L1 and %2")
        << QStringList { withHalfAPair("%L1 Speed Łada"), withHalfAPair("Team %2 Łódź") }
            + twelve.mid(0, 10)
        << "%L1 Speed %2.csv" << true << english << " and 2 more";
}

// The user is told the first ten names a sheet holds with a "?", in their order, and that the
// JSON export keeps them. The box, with its button, stays on a 1280x720 screen however many and
// long the names are, each cut to fit.
void TestSheetMessages::namesNotWrittenWholeFitTheScreen()
{
    QFETCH(QStringList, names);
    QFETCH(QString, file);
    QFETCH(bool, english);
    QFETCH(QString, text);
    QFETCH(QString, more);

    // Constructed only for English rows and kept until the test returns, so it exists while the
    // box is built.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    // The screen size the box must fit, checked against its frame at the end.
    const CScreenSize screen(QSize(1280, 720));
    const CTestScope scope;
    const QString path = scope.filePath(file);
    CModalDriver user;
    QRect box;
    bool saved = false;
    // The callback runs while the box is open: it records the frame, saves a screenshot, then
    // clicks OK so that the call below returns.
    user.answer([&](QWidget *modal) {
        // frameGeometry includes the window frame, so the whole window is checked against the
        // screen.
        box = modal->frameGeometry();
        saved = saveScreenshot(*modal,
            QStringLiteral("sheet_not_whole_%1")
                .arg(QTest::currentDataTag())
                .replace(QRegularExpression("\\W+"), "_"));
        CModalDriver::click(modal, "OK");
    });
    // The last argument is the hint sentence, and the expected text ends with that same sentence.
    CSheetMessages::warnNamesNotWrittenWhole(nullptr, path, names,
        english ? QStringLiteral("The export as a JSON file keeps every character.")
                : QStringLiteral("Der Export als Json-Datei behält alle Zeichen."));

    QCOMPARE(user.texts().size(), 1);
    // Splitting the template at its single "%2" gives two parts: the text before the names and the
    // text after them.
    const QStringList around = text.split("%2");
    // replace fills in only the template's literal "%1", so placeholders inside the file name, as
    // in "100%1 Team %2 %L1.csv", stay as typed.
    const QString before = QString(around.first()).replace("%1", QDir::toNativeSeparators(path));
    const QString message = user.texts().first();
    QVERIFY2(
        message.startsWith(before) && message.endsWith(more + around.last()), qPrintable(message));
    // Whatever lies between the fixed parts, with the count removed, is split at ", "; in the
    // twelve-name rows this leaves ten names.
    const QStringList shown
        = message.mid(before.size()).chopped(more.size() + around.last().size()).split(", ");
    // Only the first ten names are expected, in the given order.
    const QStringList told = names.mid(0, 10);
    QCOMPARE(shown.size(), told.size());
    for (int name = 0; name < told.size(); ++name) {
        // A name passes if it is shown whole, or if it ends in "…" and the text before the "…"
        // begins the full name, as happens with the 119-character names.
        QVERIFY2(shown.at(name) == told.at(name)
                || (shown.at(name).endsWith("…")
                    && told.at(name).startsWith(shown.at(name).chopped(1))),
            qPrintable(shown.at(name)));
    }
    // The screenshot was saved inside the callback; its result is checked here.
    QVERIFY(saved);
    // The frame must lie wholly within the screen rectangle; on failure the message prints its
    // size and position.
    QVERIFY2(QRect(0, 0, 1280, 720).contains(box),
        qPrintable(QString("%1x%2 at %3,%4")
                       .arg(box.width())
                       .arg(box.height())
                       .arg(box.x())
                       .arg(box.y())));
}

void TestSheetMessages::notWrittenNamesTheCause_data()
{
    QTest::addColumn<bool>("english");
    // An errno value, which qt_error_string turns into the system text passed along with it.
    QTest::addColumn<int>("systemError");
    QTest::addColumn<QString>("title");
    // With the file as %1.
    QTest::addColumn<QString>("text");

    const QString german = QStringLiteral("Datei nicht geschrieben");
    const QString english = QStringLiteral("File not written");
    QTest::newRow("de, no room")
        << false << ENOSPC << german
        << "Die Datei %1 konnte nicht geschrieben werden: kein Platz frei.";
    QTest::newRow("de, no right") << false << EACCES << german
                                  << "Die Datei %1 konnte nicht geschrieben werden: keine "
                                     "Berechtigung zum Schreiben.";
    QTest::newRow("de, a name too long")
        << false << ENAMETOOLONG << german
        << "Die Datei %1 konnte nicht geschrieben werden: Name zu lang für das Dateisystem.";
    QTest::newRow("en, no room") << true << ENOSPC << english
                                 << "The file %1 could not be written: no space left.";
    QTest::newRow("en, no right") << true << EACCES << english
                                  << "The file %1 could not be written: no permission to write.";
    QTest::newRow("en, a name too long")
        << true << ENAMETOOLONG << english
        << "The file %1 could not be written: name too long for the file system.";
}

void TestSheetMessages::notWrittenNamesTheCause()
{
    QFETCH(bool, english);
    QFETCH(int, systemError);
    QFETCH(QString, title);
    QFETCH(QString, text);

    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    const QString file = QStringLiteral("/media/stick/drivers.csv");
    CModalDriver user;
    // The answer is arranged before the call that shows the box.
    user.clickButton("OK");
    // The expected text is the program's own sentence for each error number, not the system text
    // passed as the second member.
    CSheetMessages::warnNotWritten(
        nullptr, file, FileWriteFailure { systemError, qt_error_string(systemError) });
    QCOMPARE(user.titles(), QStringList(title));
    // The path goes into %1 exactly as given.
    QCOMPARE(user.texts(), QStringList(text.arg(file)));
}

TEMPOVIK_TEST(TestSheetMessages)
#include "tst_sheetmessages.moc"
