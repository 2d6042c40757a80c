#include "CCsvWriter.h"
#include "CFileSizeLimit.h"
#include "CTestScope.h"
#include "StorageTestHelpers.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <limits>

struct CellText
{
    int column;
    int row;
    QString text;
};
Q_DECLARE_METATYPE(QVector<CellText>)

namespace {

void fillCells(CCsvWriter &sheet, const QVector<CellText> &cells)
{
    for (const CellText &cell : cells)
        sheet.setCell(cell.column, cell.row, cell.text);
}

} // namespace

// The bytes of written sheets: layout of the grid, the quoting of cells that would break a line
// or a row apart, Windows-1252 or UTF-8, and the formatting of values.
class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesTheGrid_data();
    void writesTheGrid();
    void namesTheCellsNotWrittenWhole_data();
    void namesTheCellsNotWrittenWhole();
    void formatsValues();
    void knowsItsRowsAndCells();
    void writesTheSameSheetAgain();
    void reportsAFileItCannotWrite_data();
    void reportsAFileItCannotWrite();
    void sheetNotTakenWholeLeavesTheOlderOne_data();
    void sheetNotTakenWholeLeavesTheOlderOne();

private:
    CTestScope *scope = nullptr;
};

void TestCsvWriter::init()
{
    scope = new CTestScope;
}

void TestCsvWriter::cleanup()
{
    delete scope;
    scope = nullptr;
}

void TestCsvWriter::writesTheGrid_data()
{
    QTest::addColumn<QVector<CellText>>("cells");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no cell") << QVector<CellText> {} << QByteArray("\n");
    QTest::newRow("only column 2") << QVector<CellText> { { 2, 0, "x" } } << QByteArray(" ; ;x\n");
    QTest::newRow("only row 3") << QVector<CellText> { { 0, 3, "x" } } << QByteArray("\n\n\nx\n");
    QTest::newRow("rows of different lengths") << QVector<CellText> { { 0, 0, "a" }, { 1, 0, "b" },
        { 0, 1, "c" } } << QByteArray("a;b\nc\n");
    QTest::newRow("cell set twice")
        << QVector<CellText> { { 0, 0, "old" }, { 0, 0, "new" } } << QByteArray("new\n");
    QTest::newRow("negative address")
        << QVector<CellText> { { -1, 0, "x" }, { 0, -1, "y" } } << QByteArray("\n");
    QTest::newRow("semicolon in a name") << QVector<CellText> { { 0, 0, "Porsche; 911" },
        { 1, 0, "RSR" } } << QByteArray("\"Porsche; 911\";RSR\n");
    QTest::newRow("quotes in a quoted cell") << QVector<CellText> { { 0, 0, "say \"hi\"; go" } }
                                             << QByteArray("\"say \"\"hi\"\"; go\"\n");
    // Unquoted, a spreadsheet program would show the quotes of each as they stand in the file.
    QTest::newRow("quote inside a cell")
        << QVector<CellText> { { 0, 0, "12\" wheels" }, { 1, 0, "Hans \"Hansi\" Meier" } }
        << QByteArray("\"12\"\" wheels\";\"Hans \"\"Hansi\"\" Meier\"\n");
    QTest::newRow("line breaks") << QVector<CellText> { { 0, 0, "one\ntwo" }, { 1, 0, "a\rb" } }
                                 << QByteArray("\"one\ntwo\";\"a\rb\"\n");
    // Spreadsheet programs split lines at these as well, by default.
    QTest::newRow("comma and tab") << QVector<CellText> { { 0, 0, "Meier, Hans" }, { 1, 0, "a\tb" },
        { 2, 0, " " } } << QByteArray("\"Meier, Hans\";\"a\tb\"; \n");
    QTest::newRow("a cell in quotes") << QVector<CellText> { { 0, 0, "\"01:05:432\t\"" } }
                                      << QByteArray("\"\"\"01:05:432\t\"\"\"\n");
    // As it stands, the first cell would open a quoted field that runs on into the cells after it.
    QTest::newRow("a cell that begins with a quote") << QVector<CellText> {
        { 0, 0, "\"Blitz\" Schulz" }, { 1, 0, "\"Gulf" }, { 2, 0, "Porsche\"" }
    } << QByteArray("\"\"\"Blitz\"\" Schulz\";\"\"\"Gulf\";\"Porsche\"\"\"\n");
    // As it stands, it would read as the quoted field of "x.
    QTest::newRow("a cell that reads as a quoted one")
        << QVector<CellText> { { 0, 0, "\"\"\"x\"" } } << QByteArray("\"\"\"\"\"\"\"x\"\"\"\n");
    QTest::newRow("umlauts one byte each") << QVector<CellText> {
        { 0, 0, QString::fromUtf8("Jörg") }, { 1, 0, QString::fromUtf8("ä") }
    } << QByteArray("J\xf6rg;\xe4\n");
    QTest::newRow("outside ISO 8859-1, in Windows-1252")
        << QVector<CellText> { { 0, 0, QString::fromUtf8("5 € „Škoda“ – Œ") } }
        << QByteArray("5 \x80 \x84\x8akoda\x93 \x96 \x8c\n");
    // A sheet of a character Windows-1252 lacks is written whole in UTF-8, as is one whose
    // bytes in Windows-1252 would read as something else ("Ð”" as "Д").
    QTest::newRow("outside Windows-1252") << QVector<CellText> {
        { 0, 0, QString::fromUtf8("Łukasz") }, { 1, 0, QString::fromUtf8("Дима") }
    } << QByteArray("\xef\xbb\xbf\xc5\x81ukasz;\xd0\x94\xd0\xb8\xd0\xbc\xd0\xb0\n");
    // Its pair of "ß" and a sign is a character of UTF-8 that no name is made of.
    QTest::newRow("Windows-1252 that also reads as UTF-8")
        << QVector<CellText> { { 0, 0, QString::fromUtf8("Strauß’ Team") } }
        << QByteArray("Strau\xdf\x92 Team\n");
    QTest::newRow("Windows-1252 that would read as UTF-8 of a name")
        << QVector<CellText> { { 0, 0, QString::fromUtf8("Ð”") } }
        << QByteArray("\xef\xbb\xbf\xc3\x90\xe2\x80\x9d\n");
    // In Windows-1252 their bytes would be letters or no characters at all.
    QTest::newRow("control characters of 0x80 to 0x9F")
        << QVector<CellText> { { 0, 0, QString(QChar(0x81)) + QChar(0x8a) + QChar(0x9f) } }
        << QByteArray("\xef\xbb\xbf\xc2\x81\xc2\x8a\xc2\x9f\n");
    // No encoding holds it.
    QTest::newRow("half of a UTF-16 pair") << QVector<CellText> { { 0, 0, QString(QChar(0xd83d)) },
        { 1, 0, QString::fromUtf8("Ł") } } << QByteArray("\xef\xbb\xbf?;\xc5\x81\n");
}

void TestCsvWriter::writesTheGrid()
{
    QFETCH(QVector<CellText>, cells);
    QFETCH(QByteArray, bytes);

    CCsvWriter sheet;
    fillCells(sheet, cells);
    QVERIFY(sheet.write("sheet.csv"));
    QCOMPARE(fileBytes("sheet.csv"), bytes);
}

void TestCsvWriter::namesTheCellsNotWrittenWhole_data()
{
    QTest::addColumn<QVector<CellText>>("cells");
    QTest::addColumn<QStringList>("notWhole");

    QTest::newRow("ISO 8859-1 and Windows-1252") << QVector<CellText> {
        { 0, 0, QString::fromUtf8("Zoÿ") }, { 1, 0, QString::fromUtf8("€ „Škoda“ – Œ Ÿ") }
    } << QStringList();
    QTest::newRow("beyond Windows-1252")
        << QVector<CellText> { { 0, 0, QString::fromUtf8("Łukasz") },
               { 1, 0, QString::fromUtf8("東京 😀") }, { 2, 0, QString(QChar(0x8a)) + "koda" } }
        << QStringList();
    const QString high = QString::fromUtf8("Anna ") + QChar(0xd83d);
    const QString low = QString(QChar(0xde00)) + QString::fromUtf8(" Łukasz");
    QTest::newRow("halves of UTF-16 pairs, each cell once, row by row")
        << QVector<CellText> { { 1, 0, low }, { 0, 1, "Anna" }, { 1, 1, high }, { 0, 2, low } }
        << QStringList { low, high };
}

void TestCsvWriter::namesTheCellsNotWrittenWhole()
{
    QFETCH(QVector<CellText>, cells);
    QFETCH(QStringList, notWhole);

    CCsvWriter sheet;
    fillCells(sheet, cells);
    QCOMPARE(sheet.cellsNotWrittenWhole(), notWhole);
}

void TestCsvWriter::formatsValues()
{
    CCsvWriter sheet;
    sheet.setCell(0, 0, 1234567.0);
    sheet.setCell(1, 0, 0.5);
    sheet.setCell(2, 0, 42);
    sheet.setCell(3, 0, true);
    sheet.setCell(4, 0, false);
    sheet.setCell(5, 0, "Text");
    sheet.setCell(0, 1, QTime(0, 1, 2, 345), "millisecOnly");
    sheet.setCell(1, 1, QTime(), "millisecOnly");
    sheet.setCell(2, 1, QTime(), "mm:ss:zzz");
    sheet.setCell(3, 1, QTime(0, 1, 5, 432), "\"mm:ss:zzz\t\"");
    sheet.setCell(4, 1, QTime(1, 2, 3), "mm:ss,zzz");
    // Quotes that frame no cell as the sheet quotes it are text of the time.
    sheet.setCell(5, 1, QTime(0, 1, 5), "\"mm:ss\"");
    sheet.setTimeText(6, 1, QStringLiteral("\"62:03:456\t\""));
    QVERIFY(sheet.write("values.csv"));
    QCOMPARE(fileBytes("values.csv"),
        QByteArray("1.23457e+06;0.5;42;ja;nein;Text\n"
                   "62345;0;;\"01:05:432\t\";\"02:03,000\";\"\"\"01:05\"\"\";\"62:03:456\t\"\n"));
}

void TestCsvWriter::knowsItsRowsAndCells()
{
    CCsvWriter sheet;
    QVERIFY(sheet.hasRow(0));
    QVERIFY(!sheet.hasCell(0, 0));
    sheet.setCell(2, 1, "x");
    QVERIFY(sheet.hasRow(1));
    QVERIFY(!sheet.hasRow(2));
    QVERIFY(!sheet.hasRow(-1));
    QVERIFY(sheet.hasCell(1, 0));
    QVERIFY(sheet.hasCell(1, 2));
    QVERIFY(!sheet.hasCell(1, 3));
    QVERIFY(!sheet.hasCell(0, 0));
}

void TestCsvWriter::writesTheSameSheetAgain()
{
    CCsvWriter sheet;
    sheet.setCell(1, 1, "Rundenzeit");
    QVERIFY(sheet.write("first.csv"));
    sheet.setFileName("second.csv");
    QVERIFY(sheet.write());
    QCOMPARE(fileBytes("second.csv"), QByteArray("\n ;Rundenzeit\n"));
    QCOMPARE(fileBytes("first.csv"), fileBytes("second.csv"));
}

void TestCsvWriter::reportsAFileItCannotWrite_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("missing folder") << "no/such/folder/sheet.csv";
    QTest::newRow("a folder") << ".";
    QTest::newRow("full device") << "/dev/full";
}

void TestCsvWriter::reportsAFileItCannotWrite()
{
    QFETCH(QString, fileName);
    if (fileName == "/dev/full" && !QFile::exists(fileName))
        QSKIP("this system has no /dev/full");

    CCsvWriter sheet;
    sheet.setCell(0, 0, "Fahrer");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CCsvWriter::write: cannot"));
    QVERIFY(!sheet.write(fileName));
}

void TestCsvWriter::sheetNotTakenWholeLeavesTheOlderOne_data()
{
    QTest::addColumn<int>("rows");
    // Of the sheet's bytes, how many the medium has no room for.
    QTest::addColumn<int>("untaken");
    // A sheet of a few kilobytes waits whole in the file's buffer, and reaches the medium only
    // as the file is closed; a larger one goes to the medium as it is written.
    QTest::newRow("a few kilobytes, its last byte not taken") << 40 << 1;
    QTest::newRow("a few kilobytes, none taken") << 40 << std::numeric_limits<int>::max();
    QTest::newRow("beyond the buffer, its last byte not taken") << 2000 << 1;
    QTest::newRow("beyond the buffer, half taken") << 2000 << 60000;
}

// A medium that takes part of a sheet: the write fails, and the sheet saved before under that
// name stays as it was, with no part of the new one beside it.
void TestCsvWriter::sheetNotTakenWholeLeavesTheOlderOne()
{
    QFETCH(int, rows);
    QFETCH(int, untaken);

    CCsvWriter sheet;
    for (int row = 0; row < rows; ++row) {
        sheet.setCell(0, row, row + 1);
        sheet.setCell(1, row, QStringLiteral("Großvater Müller-Lüdenscheidt").repeated(2));
    }
    QVERIFY(sheet.write("whole.csv"));
    const QByteArray whole = fileBytes("whole.csv");
    const QByteArray older = QByteArray("1;Anna\n").repeated(3000);
    QVERIFY(writeFile("sheet.csv", older));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CCsvWriter::write: cannot write"));
    {
        const CFileSizeLimit medium(std::max(0, whole.size() - untaken));
        QVERIFY(!sheet.write("sheet.csv"));
    }
    QCOMPARE(fileBytes("sheet.csv"), older);
    QCOMPARE(
        QDir().entryList(QDir::Files | QDir::Hidden), (QStringList { "sheet.csv", "whole.csv" }));
    QVERIFY(sheet.write("sheet.csv"));
    QCOMPARE(fileBytes("sheet.csv"), whole);
}

TEMPOVIK_TEST(TestCsvWriter)
#include "tst_csvwriter.moc"
