/*
 * Checks the help menu's about box and its manual link, in German by default and in English while
 * an EnglishTexts object lives. Every test row runs in a fresh CTestScope made by init and dropped
 * by cleanup, and the manual file is created there when a row needs it. Answers for modal boxes
 * are queued on a CModalDriver before CProgramHelp is called, and the driver records each box's
 * title and text for the checks. CRecordingOpener records the URLs handed to it and is built with
 * whether opening them succeeds. Each test then checks that no queued answer is left over, which
 * proves every expected box came up.
 */
#include "CModalDriver.h"
#include "CProgramHelp.h"
#include "CTestScope.h"
#include "EnglishTexts.h"
#include "LogCapture.h"
#include "RecordingOpener.h"
#include "Screenshot.h"
#include "TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <optional>

// The about box and the user manual of the help menu.
class TestProgramHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutBoxNamesVersionManualAndLibraries_data();
    void aboutBoxNamesVersionManualAndLibraries();
    void manualOpensBesideTheProgram_data();
    void manualOpensBesideTheProgram();
    void aboutBoxLinksTellWhatDoesNotOpen_data();
    void aboutBoxLinksTellWhatDoesNotOpen();

private:
    // Made anew for each data row, so a manual written by one row is gone in the next.
    std::unique_ptr<CTestScope> scope;
};

void TestProgramHelp::init()
{
    scope = std::make_unique<CTestScope>();
}

void TestProgramHelp::cleanup()
{
    scope.reset();
}

void TestProgramHelp::aboutBoxNamesVersionManualAndLibraries_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    // Snippets of the about box's HTML, each looked for after the end of the one before, so their
    // order is checked too.
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("German") << false << "Über den Tempovik"
                            << QStringList { "<h1>Über den Tempovik</h1><hr>",
                                   "<p><b>Version:</b> 2.8.0<br>", "<b>Autor:</b> das Tempovik-Projekt<br>",
                                   "<b>Weitere Informationen:</b> README.md im Quellverzeichnis des "
                                   "Tempovik-Projekts</p>",
                                   "<p>Eine ausführliche Bedienungsanleitung finden Sie in der Datei ",
                                   ">Bedienungsanleitung.pdf</a>, welche diesem Programm beiliegt</p>",
                                   QString("Qt Framework in der Version %1.").arg(qVersion()),
                                   ">LGPL Lizenz</a> verwendet.</p>", "(ppdev)",
                                   "QZXing Bibliothek verwendet. Diese steht unter der ",
                                   ">Apache Lizenz</a>.</p>" };
    QTest::newRow("English") << true << "About this lap counter"
                             << QStringList { "<h1>About this lap counter</h1><hr>",
                                    "<p><b>Version:</b> 2.8.0<br>", "<b>Author:</b> the Tempovik project<br>",
                                    "<b>More information:</b> README.md in the Tempovik project's "
                                    "source folder</p>",
                                    ">UserManual.pdf</a>",
                                    QString("Qt framework version %1.").arg(qVersion()),
                                    ">LGPL license</a>", "(ppdev)", ">Apache license</a>.</p>" };
}

void TestProgramHelp::aboutBoxNamesVersionManualAndLibraries()
{
    QFETCH(bool, english);
    QFETCH(QString, title);
    QFETCH(QStringList, pieces);

    // Emplaced only for English rows and kept to the end of the function, so the box is built
    // while the English texts are loaded; otherwise it comes up in German.
    std::optional<EnglishTexts> translation;
    if (english)
        translation.emplace();
    CModalDriver user;
    // Runs while the modal about box is open; a failing QVERIFY here leaves only the lambda, but
    // the test row still fails.
    user.answer([english](QWidget *box) {
        QVERIFY(saveScreenshot(*box, english ? "about_box_english" : "about_box"));
        QVERIFY(CModalDriver::click(box, "OK"));
    });

    CProgramHelp::showAbout(nullptr);

    // Zero proves the box was shown and took the queued answer; a single title means no other box
    // came up.
    QCOMPARE(user.pendingAnswers(), 0);
    QCOMPARE(user.titles(), QStringList { title });
    // value(0) yields an empty string when no box was recorded, so the piece search below fails
    // instead of reading out of range.
    const QString text = user.texts().value(0);
    int from = 0;
    for (const QString &piece : pieces) {
        // Searching from the end of the last match: for the German row the heading is found at 0,
        // from moves to its length, and "Version" must come after it.
        const int at = text.indexOf(piece, from);
        QVERIFY2(at >= 0, qPrintable(piece));
        from = at + piece.size();
    }
    // Every link is coloured, and the manual's link leads to the manual beside the program.
    const int links = text.count("<a ");
    QCOMPARE(links, 4);
    // Each of the four links carries the same colour style, so none is left in the default link
    // colour.
    QCOMPARE(text.count("<a style=\"color: #FF9933\" href="), links);
    // The manual's URL is built the way the box must build it: the current directory joined with
    // manualFileName, fully percent-encoded.
    QVERIFY(text.contains(QUrl::fromLocalFile(QDir::current().absoluteFilePath(CProgramHelp::manualFileName()))
                              .toString(QUrl::FullyEncoded)));
    QVERIFY(!text.contains("jnutl") && !text.contains("inpout32"));
    // Every file it names besides the manual (which the build makes) is there to be read.
    static const QRegularExpression fileLink("href=\"(file:[^\"]+)\"");
    for (auto match = fileLink.globalMatch(text); match.hasNext();) {
        // Each captured file: URL is turned back into a local path to test that the file exists.
        const QString path = QUrl(match.next().captured(1)).toLocalFile();
        QVERIFY2(path.endsWith(CProgramHelp::manualFileName()) || QFile::exists(path), qPrintable(path));
    }
}

void TestProgramHelp::manualOpensBesideTheProgram_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("opens");
    // present makes the scope hold the manual; opens is what the opener answers.
    QTest::addColumn<QString>("fileName");
    // Empty when the manual shows.
    QTest::addColumn<QString>("message");

    QTest::newRow("German") << false << true << true << "Bedienungsanleitung.pdf" << QString();
    QTest::newRow("English") << true << true << true << "UserManual.pdf" << QString();
    QTest::newRow("no program for PDF files")
        << false << true << false << "Bedienungsanleitung.pdf"
        << "Die Bedienungsanleitung %1 lässt sich nicht anzeigen: Es wurde kein Programm zum "
           "Anzeigen von PDF-Dateien gefunden.";
    QTest::newRow("no program for PDF files, English")
        << true << true << false << "UserManual.pdf"
        << "The user manual %1 cannot be shown: no program to show PDF files was found.";
    // The opener is told it could open, yet it is never reached because the file is missing, so
    // opener.opened stays empty.
    QTest::newRow("no manual") << false << false << true << "Bedienungsanleitung.pdf"
                               << "Die Bedienungsanleitung %1 wurde nicht gefunden.";
}

void TestProgramHelp::manualOpensBesideTheProgram()
{
    QFETCH(bool, english);
    QFETCH(bool, present);
    QFETCH(bool, opens);
    QFETCH(QString, fileName);
    QFETCH(QString, message);

    std::optional<EnglishTexts> translation;
    if (english)
        translation.emplace();
    if (present)
        QVERIFY(QFile(scope->filePath(fileName)).open(QIODevice::WriteOnly));
    CRecordingOpener opener(opens);
    CModalDriver user;
    // An OK is queued only for rows that expect a message; a box without an answer shows up in
    // user.unexpected().
    if (!message.isEmpty())
        user.clickButton("OK");
    // Collects log output from here on; a row with a message must also leave a log line naming
    // openManual, a row that shows the manual none.
    LogCapture log;

    CProgramHelp::openManual(nullptr);

    const QUrl manual = QUrl::fromLocalFile(scope->filePath(fileName));
    // The opener sees the manual's URL once whenever the file exists, whether or not it can open
    // it.
    QCOMPARE(opener.opened, present ? QList<QUrl> { manual } : QList<QUrl> {});
    QVERIFY(user.unexpected().isEmpty());
    QCOMPARE(user.pendingAnswers(), 0);
    const QStringList expected = message.isEmpty()
        ? QStringList {}
        : QStringList { message.arg(QDir::toNativeSeparators(manual.toLocalFile())) };
    QCOMPARE(user.texts(), expected);
    QCOMPARE(log.contains("CProgramHelp::openManual"), !message.isEmpty());
}

// The about box's links go through the program's opener: the manual's as the help menu opens
// it, any other with a message when nothing opens it.
void TestProgramHelp::aboutBoxLinksTellWhatDoesNotOpen_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("message");

    QTest::newRow("manual") << true
                            << "Die Bedienungsanleitung %1 lässt sich nicht anzeigen: Es wurde "
                               "kein Programm zum Anzeigen von PDF-Dateien gefunden.";
    QTest::newRow("licence") << false
                             << "%1 lässt sich nicht öffnen: Es wurde kein Programm dafür "
                                "gefunden.";
}

void TestProgramHelp::aboutBoxLinksTellWhatDoesNotOpen()
{
    QFETCH(bool, manual);
    QFETCH(QString, message);

    // The manual is created in both rows, so in the manual row the message comes from the failing
    // opener, not from a missing file.
    QVERIFY(QFile(scope->filePath(CProgramHelp::manualFileName())).open(QIODevice::WriteOnly));
    const QString file = manual ? scope->filePath(CProgramHelp::manualFileName())
                                : QStringLiteral("/usr/share/common-licenses/Apache-2.0");
    // Opens nothing, so following either link must end in a message.
    CRecordingOpener opener(false);
    CModalDriver user;
    bool followed = false;
    // Both flags start at the values that fail the checks below, so a link that no label holds
    // cannot pass.
    bool openedByTheLabel = true;
    user.answer([&](QWidget *box) {
        // Built as the about box writes its links; label text is HTML, so it is matched escaped,
        // with & as &amp;.
        const QString link = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().contains(link.toHtmlEscaped())) {
                openedByTheLabel = label->openExternalLinks();
                // Does what a click on the link would; the handler then opens a message box inside
                // the about box, which takes the OK queued below.
                emit label->linkActivated(link);
                followed = true;
            }
        }
        CModalDriver::click(box, "OK");
    });
    // The second queued answer, for the message box that opens while the about box is still up.
    user.clickButton("OK");

    CProgramHelp::showAbout(nullptr);

    QVERIFY(followed);
    QVERIFY(!openedByTheLabel);
    QCOMPARE(opener.opened, QList<QUrl> { QUrl::fromLocalFile(file) });
    QCOMPARE(user.pendingAnswers(), 0);
    QVERIFY(user.unexpected().isEmpty());
    // Index 0 is the about box's own text, index 1 the message raised by the link.
    QCOMPARE(user.texts().value(1), message.arg(QDir::toNativeSeparators(file)));
}

TEMPOVIK_TEST(TestProgramHelp)
#include "tst_programhelp.moc"
