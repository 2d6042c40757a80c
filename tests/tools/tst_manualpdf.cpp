#include "CTestScope.h"
#include "ManualPdf.h"
#include "TestRegistry.h"

#include <QFile>
#include <QTextDocument>
#include <QtTest>

// The build tool that makes the user manual's PDF files from Markdown.
class TestManualPdf : public QObject
{
    Q_OBJECT

private slots:
    void markdownBecomesPdfPages_data();
    void markdownBecomesPdfPages();
    void missingSourceIsReported();
    void manualsReadAsWritten_data();
    void manualsReadAsWritten();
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
    QFile source(QStringLiteral(TEMPOVIK_MANUAL_DIR "/") + manual);
    QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextDocument document;
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    const QString text = document.toPlainText();
    QVERIFY2(!text.contains('\\'), qPrintable(text.mid(text.indexOf('\\') - 40, 80)));
    QVERIFY(text.contains("--language de"));
}

TEMPOVIK_TEST(TestManualPdf)
#include "tst_manualpdf.moc"
