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
#include <QXmlStreamReader>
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
    void textAcrossPageBreaksIsOnOnePage_data();
    void textAcrossPageBreaksIsOnOnePage();
    void manualsReadAsWritten_data();
    void manualsReadAsWritten();
    void builtManualsKeepOptionsWhole_data();
    void builtManualsKeepOptionsWhole();
    void builtManualsNameShortcutsAsTheMenus_data();
    void builtManualsNameShortcutsAsTheMenus();
    void builtManualsHoldNoLineTwiceAtPageBreaks_data();
    void builtManualsHoldNoLineTwiceAtPageBreaks();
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

// Makes the PDF file `pdf` in the scope's folder from the Markdown given: what the tool reports.
QString makePdf(const CTestScope &scope, const QString &markdown, const QString &pdf)
{
    QFile source(scope.filePath("manual.md"));
    if (!source.open(QIODevice::WriteOnly) || source.write(markdown.toUtf8()) < 0)
        return "cannot write " + source.fileName();
    source.close();
    return writeManualPdf(source.fileName(), scope.filePath(pdf), "Handbuch");
}

QString pdftotext(const QStringList &options, const QString &path)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) {
        QTest::qFail("pdftotext (poppler-utils) is not installed", __FILE__, __LINE__);
        return QString();
    }
    QProcess process;
    process.start(tool, options + QStringList { "-enc", "UTF-8", path, "-" });
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable("pdftotext failed on " + path), __FILE__, __LINE__);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text a reader sees, line by line as laid out, pages parted by form feeds.
QString pdfText(const QString &path)
{
    return pdftotext({ "-layout" }, path);
}

// A line of a page's text as a reader's tool finds it: where it starts, and its words.
struct PdfLine
{
    QPointF topLeft;
    QStringList words;
};

// Each page's lines in reading order, its page number left out.
QVector<QVector<PdfLine>> pdfPageLines(const QString &path)
{
    QVector<QVector<PdfLine>> pages;
    QXmlStreamReader xml(pdftotext({ "-bbox-layout" }, path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append(QVector<PdfLine>());
        } else if (xml.name() == QLatin1String("line")) {
            const QXmlStreamAttributes bounds = xml.attributes();
            pages.last().append(PdfLine {
                { bounds.value("xMin").toDouble(), bounds.value("yMin").toDouble() }, {} });
        } else if (xml.name() == QLatin1String("word")) {
            pages.last().last().words.append(xml.readElementText());
        }
    }
    for (int page = 0; page < pages.size(); ++page) {
        if (!pages.at(page).isEmpty()
            && pages.at(page).last().words == QStringList { QString::number(page + 1) })
            pages[page].removeLast();
    }
    return pages;
}

// A page's lines of text, as laid out and read with their spaces simplified, without its number.
QStringList textLines(const QString &pageText, int number)
{
    QStringList lines;
    for (const QString &line : pageText.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    }
    if (!lines.isEmpty() && lines.last() == QString::number(number))
        lines.removeLast();
    return lines;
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

    QCOMPARE(makePdf(scope, markdown, "manual.pdf"), QString());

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
    QCOMPARE(makePdf(scope, markdown, "table.pdf"), QString());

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

void TestManualPdf::textAcrossPageBreaksIsOnOnePage_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("text");

    int words = 0;
    auto nextWords = [&words](int count) {
        QStringList next;
        while (count-- > 0)
            next.append(QString("w%1").arg(++words, 4, 10, QChar('0')));
        return next.join(' ');
    };
    const QString longText = nextWords(1500);
    QTest::newRow("paragraph") << longText << longText;
    QTest::newRow("table cell") << "| Spalte |\n|---|\n| " + longText + " |\n"
                                << "Spalte " + longText;
    // Items of many lengths, so that the pages end at many places within the lines of an item
    // and between items.
    QString list;
    QString listText;
    words = 0;
    for (int item = 1; item <= 60; ++item) {
        const QString text = nextWords(1 + item * 13 % 50);
        list += QString("%1. %2\n").arg(item).arg(text);
        listText += QString(" %1. %2").arg(item).arg(text);
    }
    QTest::newRow("list items") << list << listText.mid(1);
}

// A page shows the text the layout put on it, and that text alone: a line drawn on the page
// before as well, clipped away there, is still found by a search and doubled by a copy. Text
// going on on the next page starts at its top, where the lines before it started.
void TestManualPdf::textAcrossPageBreaksIsOnOnePage()
{
    QFETCH(QString, markdown);
    QFETCH(QString, text);
    CTestScope scope;
    QCOMPARE(makePdf(scope, markdown, "long.pdf"), QString());

    const QVector<QVector<PdfLine>> pages = pdfPageLines(scope.filePath("long.pdf"));
    QVERIFY(pages.size() > 2);
    QStringList read;
    for (const QVector<PdfLine> &page : pages) {
        QVERIFY(!page.isEmpty());
        for (const PdfLine &line : page)
            read += line.words;
    }
    const QStringList written = text.split(' ');
    int same = 0;
    while (same < read.size() && same < written.size() && read.at(same) == written.at(same))
        ++same;
    QVERIFY2(read == written,
        qPrintable(QString("read as written up to %1, then: %2")
                       .arg(written.value(same - 1), read.mid(same, 3).join(' '))));

    // A list item starting a page starts below the space the item before leaves.
    const QRegularExpression listItem("^\\d+\\.$");
    const qreal top = pages.first().first().topLeft.y();
    qreal left = -1;
    for (int page = 0; page < pages.size(); ++page) {
        const PdfLine &first = pages.at(page).first();
        QVERIFY2(first.words.first().contains(listItem) || qAbs(first.topLeft.y() - top) < 0.1,
            qPrintable(QString("page %1 starts at %2, not %3")
                           .arg(page + 1)
                           .arg(first.topLeft.y())
                           .arg(top)));
        for (const PdfLine &line : pages.at(page)) {
            if (!line.words.first().startsWith('w'))
                continue;
            if (left < 0)
                left = line.topLeft.x();
            QVERIFY2(qAbs(line.topLeft.x() - left) < 0.1,
                qPrintable(QString("page %1: %2 starts at %3, not %4")
                               .arg(page + 1)
                               .arg(line.words.first())
                               .arg(line.topLeft.x())
                               .arg(left)));
        }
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

void TestManualPdf::builtManualsHoldNoLineTwiceAtPageBreaks_data()
{
    addBuiltManualRows();
}

// At each page break, the lines at the top of the next page that the page before holds too are
// text found twice, unless the manual says it twice there.
void TestManualPdf::builtManualsHoldNoLineTwiceAtPageBreaks()
{
    QFETCH(QString, manual);
    QFETCH(QString, pdf);
    QTextDocument document;
    document.setMarkdown(manualSource(manual));
    const QString written = document.toPlainText().simplified();
    const QStringList pages = builtManualText(pdf).split('\f');
    QVERIFY(pages.size() > 2);

    QStringList twice;
    for (int page = 1; page < pages.size(); ++page) {
        const QStringList before = textLines(pages.at(page - 1), page);
        for (const QString &line : textLines(pages.at(page), page + 1)) {
            if (!before.contains(line))
                break;
            if (!written.contains(line + ' ' + line))
                twice.append(QString("pages %1/%2: %3").arg(page).arg(page + 1).arg(line));
        }
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join('\n')));
}

TEMPOVIK_TEST(TestManualPdf)
#include "tst_manualpdf.moc"
