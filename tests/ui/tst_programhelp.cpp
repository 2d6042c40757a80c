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

private:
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
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("German") << false << "Über den Tempovik"
                            << QStringList { "<h1>Über den Tempovik</h1><hr>",
                                   "<p><b>Version:</b> 2.8.0<br>", "<b>Autor:</b> das Tempovik-Projekt<br>",
                                   "<b>Weitere Informationen:</b> README.md im Quellverzeichnis des "
                                   "Tempovik-Projekts</p>",
                                   "<p>Eine ausführliche Bedienungsanleitung finden Sie in der Datei ",
                                   ">Bedienungsanleitung.pdf</a>, welche diesem Programm beiliegt</p>",
                                   QString("QT Framework in der Version %1.").arg(qVersion()),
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

    std::optional<EnglishTexts> translation;
    if (english)
        translation.emplace();
    CModalDriver user;
    user.answer([english](QWidget *box) {
        QVERIFY(saveScreenshot(*box, english ? "about_box_english" : "about_box"));
        QVERIFY(CModalDriver::click(box, "OK"));
    });

    CProgramHelp::showAbout(nullptr);

    QCOMPARE(user.pendingAnswers(), 0);
    QCOMPARE(user.titles(), QStringList { title });
    const QString text = user.texts().value(0);
    int from = 0;
    for (const QString &piece : pieces) {
        const int at = text.indexOf(piece, from);
        QVERIFY2(at >= 0, qPrintable(piece));
        from = at + piece.size();
    }
    // Every link is coloured, and the manual's link leads to the manual beside the program.
    const int links = text.count("<a ");
    QCOMPARE(links, 4);
    QCOMPARE(text.count("<a style=\"color: #FF9933\" href="), links);
    QVERIFY(text.contains(QUrl::fromLocalFile(QDir::current().absoluteFilePath(CProgramHelp::manualFileName()))
                              .toString(QUrl::FullyEncoded)));
    QVERIFY(!text.contains("jnutl") && !text.contains("inpout32"));
    // Every file it names besides the manual (which the build makes) is there to be read.
    static const QRegularExpression fileLink("href=\"(file:[^\"]+)\"");
    for (auto match = fileLink.globalMatch(text); match.hasNext();) {
        const QString path = QUrl(match.next().captured(1)).toLocalFile();
        QVERIFY2(path.endsWith(CProgramHelp::manualFileName()) || QFile::exists(path), qPrintable(path));
    }
}

void TestProgramHelp::manualOpensBesideTheProgram_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("German") << false << true << "Bedienungsanleitung.pdf";
    QTest::newRow("English") << true << true << "UserManual.pdf";
    QTest::newRow("nothing opens it") << false << false << "Bedienungsanleitung.pdf";
}

void TestProgramHelp::manualOpensBesideTheProgram()
{
    QFETCH(bool, english);
    QFETCH(bool, opens);
    QFETCH(QString, fileName);

    std::optional<EnglishTexts> translation;
    if (english)
        translation.emplace();
    CRecordingOpener opener(opens);
    CModalDriver user;
    LogCapture log;

    CProgramHelp::openManual();

    QCOMPARE(opener.opened, QList<QUrl> { QUrl::fromLocalFile(scope->filePath(fileName)) });
    QVERIFY(user.titles().isEmpty() && user.unexpected().isEmpty());
    QCOMPARE(log.contains("CProgramHelp::openManual"), !opens);
}

TEMPOVIK_TEST(TestProgramHelp)
#include "tst_programhelp.moc"
