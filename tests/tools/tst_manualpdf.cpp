#include "CTestScope.h"
#include "ManualPdf.h"
#include "TestRegistry.h"

#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

// The build tool that makes the user manual's PDF files from Markdown.
class TestManualPdf : public QObject
{
    Q_OBJECT

private slots:
    void markdownBecomesPdfPages_data();
    void markdownBecomesPdfPages();
    void missingSourceIsReported();
    void tableRowsStayOnOnePage();
    void manualsReadAsWritten_data();
    void manualsReadAsWritten();
    void builtManualsKeepOptionsWhole_data();
    void builtManualsKeepOptionsWhole();
    void builtManualsNameShortcutsAsTheMenus_data();
    void builtManualsNameShortcutsAsTheMenus();
};

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pageCount(const QByteArray &pdf)
{
    // Page objects, not the page tree.
    return pdf.count("/Type /Page") - pdf.count("/Type /Pages");
}

// The text a reader sees, line by line as laid out, pages parted by form feeds.
QString pdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        QTest::qFail("pdftotext (poppler-utils) is not installed", __FILE__, __LINE__);
        return QString();
    }
    QProcess process;
    process.start(tool, { "-layout", "-enc", "UTF-8", path, "-" });
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable("pdftotext failed on " + path), __FILE__, __LINE__);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString manualSource(const QString &manual)
{
    return QString::fromUtf8(readAll(QStringLiteral(TEMPOVIK_MANUAL_DIR "/") + manual));
}

QString builtManualText(const QString &pdf)
{
    return pdfText(QStringLiteral(TEMPOVIK_MANUAL_PDF_DIR "/") + pdf);
}

void addBuiltManualRows()
{
    QTest::addColumn<QString>("manual");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "Bedienungsanleitung.md"
                            << "Bedienungsanleitung.pdf"
                            << "de";
    QTest::newRow("English") << "UserManual.md"
                             << "UserManual.pdf"
                             << "en";
}
} // namespace

void TestManualPdf::markdownBecomesPdfPages_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<int>("minimumPages");
    QTest::addColumn<int>("maximumPages");

    QTest::newRow("one page") << "# Erste Schritte\n\nReturn startet ein *Rennen*.\n\n"
                                 "| Taste | Wirkung |\n|---|---|\n| F1 | Spur 1 |\n"
                              << 1 << 1;
    QString longText = "# Lang\n\n";
    for (int paragraph = 0; paragraph < 200; ++paragraph)
        longText += QString("Absatz %1 mit Umlauten: Rundenzähler für Rennbahnen.\n\n").arg(paragraph);
    QTest::newRow("several pages") << longText << 2 << 100;
}

void TestManualPdf::markdownBecomesPdfPages()
{
    QFETCH(QString, markdown);
    QFETCH(int, minimumPages);
    QFETCH(int, maximumPages);
    CTestScope scope;
    QFile source(scope.filePath("manual.md"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(markdown.toUtf8());
    source.close();

    QCOMPARE(writeManualPdf(source.fileName(), scope.filePath("manual.pdf"), "Handbuch"), QString());

    const QByteArray pdf = readAll(scope.filePath("manual.pdf"));
    QVERIFY(pdf.startsWith("%PDF"));
    const int pages = pageCount(pdf);
    QVERIFY2(pages >= minimumPages && pages <= maximumPages, QByteArray::number(pages));
}

void TestManualPdf::missingSourceIsReported()
{
    CTestScope scope;

    const QString error =
        writeManualPdf(scope.filePath("missing.md"), scope.filePath("manual.pdf"), "Handbuch");

    QVERIFY(error.contains("missing.md"));
    QVERIFY(!QFile::exists(scope.filePath("manual.pdf")));
}

// Qt moves a row to the next page only when none of its cells has a line left on this one;
// the rows here wrap to several lines, so page ends fall inside some of them.
void TestManualPdf::tableRowsStayOnOnePage()
{
    CTestScope scope;
    QString markdown = "# Optionen\n\n| Option | Wirkung |\n|---|---|\n";
    for (int row = 10; row < 50; ++row) {
        markdown += QString("| row%1 | ").arg(row);
        for (int word = 0; word < 12; ++word)
            markdown += "Rundenzähler ";
        markdown += QString("end%1 |\n").arg(row);
    }
    QFile source(scope.filePath("table.md"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(markdown.toUtf8());
    source.close();
    QCOMPARE(writeManualPdf(source.fileName(), scope.filePath("table.pdf"), "Tabelle"), QString());

    const QStringList pages = pdfText(scope.filePath("table.pdf")).split('\f');
    QVERIFY(pages.size() > 3);
    auto pageOf = [&pages](const QString &word) {
        const QRegularExpression whole("\\b" + word + "\\b");
        for (int page = 0; page < pages.size(); ++page) {
            if (pages.at(page).contains(whole))
                return page;
        }
        return -1;
    };
    for (int row = 10; row < 50; ++row) {
        const int first = pageOf(QString("row%1").arg(row));
        QVERIFY(first >= 0);
        QVERIFY2(pageOf(QString("end%1").arg(row)) == first, qPrintable(QString::number(row)));
    }
}

void TestManualPdf::manualsReadAsWritten_data()
{
    QTest::addColumn<QString>("manual");
    QTest::newRow("German") << "Bedienungsanleitung.md";
    QTest::newRow("English") << "UserManual.md";
}

// Qt's Markdown reader keeps a Markdown escape ("\\|" in a table) as it stands: the manuals
// need none, and a backslash on their pages is one that went wrong.
void TestManualPdf::manualsReadAsWritten()
{
    QFETCH(QString, manual);
    QTextDocument document;
    document.setMarkdown(manualSource(manual));
    const QString text = document.toPlainText();
    QVERIFY2(!text.contains('\\'), qPrintable(text.mid(text.indexOf('\\') - 40, 80)));
    QVERIFY(text.contains("--language de"));
}

void TestManualPdf::builtManualsKeepOptionsWhole_data()
{
    addBuiltManualRows();
}

// An option is typed as it reads: one broken after its dashes or before its value is not.
void TestManualPdf::builtManualsKeepOptionsWhole()
{
    QFETCH(QString, manual);
    QFETCH(QString, pdf);
    const QString markdown = manualSource(manual);
    QTextDocument document;
    document.setMarkdown(markdown);
    const QString written = document.toPlainText();
    const QString text = builtManualText(pdf);
    QVERIFY(!text.isEmpty());

    QStringList options;
    QRegularExpressionMatchIterator spans = QRegularExpression("`(--[^`]+)`").globalMatch(markdown);
    while (spans.hasNext())
        options.append(spans.next().captured(1));
    QVERIFY(options.contains("--allowRemoteShutdown"));
    QStringList broken;
    for (const QString &option : qAsConst(options)) {
        if (text.count(option) != written.count(option) && !broken.contains(option))
            broken.append(option);
    }
    QVERIFY2(broken.isEmpty(), qPrintable("broken: " + broken.join(", ")));
}

void TestManualPdf::builtManualsNameShortcutsAsTheMenus_data()
{
    addBuiltManualRows();
}

// The menus name their shortcuts through Qt's own translation ("Strg+X" in German).
void TestManualPdf::builtManualsNameShortcutsAsTheMenus()
{
    QFETCH(QString, pdf);
    QFETCH(QString, language);
    QTranslator qtTexts;
    QVERIFY(language == "en"
        || qtTexts.load(
            "qtbase_" + language, QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTexts);
    const QString text = builtManualText(pdf);

    int shortcuts = 0;
    QRegularExpressionMatchIterator named
        = QRegularExpression("\\b(?:(?:Ctrl|Strg|Alt|Shift|Umschalt)\\+)+\\w+").globalMatch(text);
    while (named.hasNext()) {
        const QString shortcut = named.next().captured();
        const QString menuText = QKeySequence::fromString(shortcut, QKeySequence::NativeText)
                                     .toString(QKeySequence::NativeText);
        QVERIFY2(
            shortcut == menuText, qPrintable(shortcut + " reads " + menuText + " in the menus"));
        ++shortcuts;
    }
    QVERIFY(shortcuts > 0);
}

TEMPOVIK_TEST(TestManualPdf)
#include "tst_manualpdf.moc"
