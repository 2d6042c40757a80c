#include "CCsvWriter.h"
#include "CTestScope.h"
#include "CsvRecords.h"
#include "TestRegistry.h"

#include <QFile>
#include <QtTest>

#include <memory>

using Records = QVector<QStringList>;

class TestCsvRecords : public QObject
{
    Q_OBJECT

private slots:
    void init() { scope = std::make_unique<CTestScope>(); }
    void cleanup() { scope.reset(); }

    void parsesFields_data();
    void parsesFields();
    void writerOutputReadsBackCellForCell();
    void readsIsoLatin1AndReportsMissingFile();

private:
    std::unique_ptr<CTestScope> scope;
};

void TestCsvRecords::parsesFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Records>("expected");

    QTest::newRow("empty text") << QString() << Records {};
    QTest::newRow("empty fields kept") << "a;;b;\n" << Records { { "a", "", "b", "" } };
    QTest::newRow("empty line is one empty field") << "head\n\nname\n"
                                                   << Records { { "head" }, { "" }, { "name" } };
    QTest::newRow("no line end at the end") << "a\nb" << Records { { "a" }, { "b" } };
    QTest::newRow("CRLF line ends") << "a;b\r\nc\r\n" << Records { { "a", "b" }, { "c" } };
    QTest::newRow("quoted separator") << "\"Ford;GT\";x\n" << Records { { "Ford;GT", "x" } };
    QTest::newRow("quoted line break spans lines") << "\"two\nlines\";x\nnext\n"
                                                   << Records { { "two\nlines", "x" }, { "next" } };
    QTest::newRow("doubled quotes inside a quoted field") << "\"say \"\"hi\"\";now\"\n"
                                                          << Records { { "say \"hi\";now" } };
    // The writer never quotes these, so their quotes are part of the text.
    QTest::newRow("quoted text without separator stays as it is") << "\"Bob\";1\n"
                                                                  << Records { { "\"Bob\"", "1" } };
    QTest::newRow("quoted text that begins with a quote") << "\"\"\"Gulf\";Porsche\"\n"
                                                          << Records { { "\"Gulf", "Porsche\"" } };
    QTest::newRow("time cell with quotes and tab") << "\"01:02:003\t\";x\n"
                                                   << Records { { "\"01:02:003\t\"", "x" } };
    QTest::newRow("unclosed quote from an old sheet") << "\"a;b\n" << Records { { "\"a", "b" } };
}

void TestCsvRecords::parsesFields()
{
    QFETCH(QString, text);
    QFETCH(Records, expected);
    QCOMPARE(CsvRecords::parse(text), expected);
}

void TestCsvRecords::writerOutputReadsBackCellForCell()
{
    const QStringList cells { "Porsche; 917", "Jägermeister", "\"Bob\"", "line\nbreak",
        "\"quoted;\" end", "\"01:02:003\t\"", "", "\"Gulf", "x", "Porsche\"", "\"", "\"\"",
        "\"\"\"", "\"\"x\"", "\"a\"b", "\"a\"\"", "end\"" };
    CCsvWriter writer;
    for (int column = 0; column < cells.size(); ++column)
        writer.setCell(column, 0, cells.at(column));
    writer.setCell(0, 1, QStringLiteral("second"));
    QVERIFY(writer.write(scope->filePath("sheet.csv")));

    const auto records = CsvRecords::readFile(scope->filePath("sheet.csv"));
    QVERIFY(records);
    QCOMPARE(records->size(), 2);
    QCOMPARE(records->at(0), cells);
    QCOMPARE(records->at(1).first(), QStringLiteral("second"));
}

void TestCsvRecords::readsIsoLatin1AndReportsMissingFile()
{
    QFile file(scope->filePath("latin1.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Fahrer Name\nM\xfcller\n");
    file.close();
    const auto records = CsvRecords::readFile(file.fileName());
    QVERIFY(records);
    QCOMPARE(records->at(1), QStringList { QStringLiteral("Müller") });

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CsvRecords::readFile: cannot open"));
    QVERIFY(!CsvRecords::readFile(scope->filePath("missing.csv")));
}

TEMPOVIK_TEST(TestCsvRecords)
#include "tst_csvrecords.moc"
