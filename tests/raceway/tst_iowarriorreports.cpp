/*
 * Checks, for each product id, the pin count, the read report's size, the interface type chosen
 * for that pin count, the output report for the word 0x12345678 and the read request of that size;
 * a second table checks inputWord on raw read reports. An unknown id, 0 and 0x1502 all give zero
 * pins, zero read size, type 2 and an empty report.
 */
#include "IoWarriorReports.h"
#include "TestRegistry.h"

#include <QtTest>

using namespace IoWarriorReports;

// The IO-Warrior boards by product id: pins, reads and the output report of a word.
class TestIoWarriorReports : public QObject
{
    Q_OBJECT

private slots:
    void boards_data();
    void boards();
    void readsTheInputWord_data();
    void readsTheInputWord();
};

void TestIoWarriorReports::boards_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("pins");
    QTest::addColumn<int>("readSize");
    QTest::addColumn<int>("type");
    // Hex of report id 0, then the word lowest byte first, cut to the board's pins or padded with
    // 0xff bytes.
    QTest::addColumn<QByteArray>("report"); // of the word 0x12345678

    QTest::newRow("IO-Warrior40") << 0x1500 << 32 << 8 << 3 << QByteArray("0078563412");
    QTest::newRow("IO-Warrior24, the low 16 bits") << 0x1501 << 16 << 8 << 2 << QByteArray("007856");
    QTest::newRow("0x1502, no reports") << 0x1502 << 0 << 0 << 2 << QByteArray();
    // 50 pins take 7 bytes: the word's 4, then 3 bytes of 0xff that leave the pins past the word
    // high.
    QTest::newRow("IO-Warrior56, the pins beyond high")
        << 0x1503 << 50 << 64 << 7 << QByteArray("0078563412ffffff");
    // 19 pins would fit in 3 bytes, yet the report still carries all 4 bytes of the word.
    QTest::newRow("IO-Warrior28, 19 pins") << 0x1504 << 19 << 64 << 6 << QByteArray("0078563412");
    QTest::newRow("IO-Warrior28, 17 pins") << 0x1505 << 17 << 64 << 6 << QByteArray("0078563412");
    QTest::newRow("IO-Warrior100, the pins beyond high")
        << 0x1506 << 82 << 64 << 8 << QByteArray("0078563412ffffffffffffffff");
    QTest::newRow("0x158a, as the IO-Warrior24") << 0x158a << 16 << 8 << 2 << QByteArray("007856");
    QTest::newRow("0x158b, as the IO-Warrior56")
        << 0x158b << 50 << 64 << 7 << QByteArray("0078563412ffffff");
    QTest::newRow("unknown id") << 0x1507 << 0 << 0 << 2 << QByteArray();
    QTest::newRow("no board") << 0 << 0 << 0 << 2 << QByteArray();
}

void TestIoWarriorReports::boards()
{
    QFETCH(int, productId);
    QFETCH(int, pins);
    QFETCH(int, readSize);
    QFETCH(int, type);
    QFETCH(QByteArray, report);

    QCOMPARE(pinCount(productId), pins);
    QCOMPARE(readReportSize(productId), readSize);
    QCOMPARE(interfaceTypeForPins(pins), type);
    QCOMPARE(outputReport(productId, 0x12345678).toHex(), report);
    const QByteArray request = readRequest(readSize);
    QCOMPARE(request.size(), readSize);
    // A size of 0 gives an empty request, so only the size is checked then; otherwise the request
    // is 0xff followed by zeros.
    if (readSize > 0)
        QCOMPARE(request, "\xff" + QByteArray(readSize - 1, '\0'));
}

void TestIoWarriorReports::readsTheInputWord_data()
{
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<quint32>("word");

    // The first byte is skipped; bytes 1 to 4 form the word, lowest first.
    QTest::newRow("lowest byte first") << QByteArray::fromHex("ff78563412") << 0x12345678u;
    QTest::newRow("bytes beyond are not read")
        << QByteArray::fromHex("ff0000000001020304") << 0u;
    // Fewer than five bytes give 0xFFFFFFFF, the same value as all 32 pins high.
    QTest::newRow("too short") << QByteArray::fromHex("ff785634") << 0xFFFFFFFFu;
    QTest::newRow("empty") << QByteArray() << 0xFFFFFFFFu;
}

void TestIoWarriorReports::readsTheInputWord()
{
    QFETCH(QByteArray, report);
    QFETCH(quint32, word);
    QCOMPARE(inputWord(report), word);
}

TEMPOVIK_TEST(TestIoWarriorReports)
#include "tst_iowarriorreports.moc"
