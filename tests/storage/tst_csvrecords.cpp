#include "CCsvWriter.h"
#include "CTestScope.h"
#include "CsvRecords.h"
#include "TestRegistry.h"

#include <QBuffer>
#include <QFile>
#include <QtTest>

#include <memory>

using Records = QVector<QStringList>;

namespace {

// Every record the reader gives, and how many bytes it counted for them.
Records readRecords(QIODevice &device, qint64 *bytesRead = nullptr)
{
    CsvRecordReader reader(device);
    Records records;
    while (const auto record = reader.next())
        records << *record;
    if (bytesRead)
        *bytesRead = reader.bytesRead();
    return records;
}

Records readRecords(const QByteArray &bytes, qint64 *bytesRead = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readRecords(buffer, bytesRead);
}

} // namespace

class TestCsvRecords : public QObject
{
    Q_OBJECT

private slots:
    void init() { scope = std::make_unique<CTestScope>(); }
    void cleanup() { scope.reset(); }

    void parsesFields_data();
    void parsesFields();
    void writerOutputReadsBackCellForCell();
    void readsIsoLatin1WithNulBytes();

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

    // The reader reads the first 64 KiB at once, then line by line.
    const QString long1 = QString(70000, QLatin1Char('x'));
    QTest::newRow("quoted line break beyond the first read") << "head\n\"" + long1
            + "\nrest\";x\nnext\n" << Records { { "head" }, { long1 + "\nrest", "x" }, { "next" } };
    QTest::newRow("unclosed quote beyond the first read")
        << "head\n\"" + long1 + "\nrest;x\nnext"
        << Records { { "head" }, { "\"" + long1 }, { "rest", "x" }, { "next" } };
    QTest::newRow("CRLF at the end of the first read") << QString(65535, QLatin1Char('y'))
            + "\r\nz\r\n" << Records { { QString(65535, QLatin1Char('y')) }, { "z" } };
}

// The reader gives what parse gives, a record at a time.
void TestCsvRecords::parsesFields()
{
    QFETCH(QString, text);
    QFETCH(Records, expected);
    QCOMPARE(CsvRecords::parse(text), expected);
    qint64 bytesRead = 0;
    QCOMPARE(readRecords(text.toLatin1(), &bytesRead), expected);
    QCOMPARE(bytesRead, qint64(text.size()));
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

    QFile sheet(scope->filePath("sheet.csv"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const Records records = readRecords(sheet);
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0), cells);
    QCOMPARE(records.at(1).first(), QStringLiteral("second"));
}

void TestCsvRecords::readsIsoLatin1WithNulBytes()
{
    const QByteArray bytes("Fahrer Name\nM\xfcller\n\0x\n", 22);
    QCOMPARE(readRecords(bytes),
        (Records {
            { "Fahrer Name" }, { QStringLiteral("Müller") }, { QString::fromLatin1("\0x", 2) } }));
}

TEMPOVIK_TEST(TestCsvRecords)
#include "tst_csvrecords.moc"
