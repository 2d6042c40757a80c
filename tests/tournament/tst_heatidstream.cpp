/*
 * Tests HeatIdStream's byte layout: a 32-bit big-endian count, then each id as a 32-bit big-endian
 * int, the same bytes QDataStream reads back as a QVector<int>. decode with a limit of 8 keeps at
 * most eight ids and ignores bytes after the announced values. It returns nullopt when the bytes
 * hold fewer values than announced, even when the limit would not need them all.
 */
#include "HeatIdStream.h"
#include "TestRegistry.h"

#include <QtTest>

// The per-lane id columns of a stored heat, byte for byte, and the bytes they refuse.
class TestHeatIdStream : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void takesAtMostTheLanesAsked_data();
    void takesAtMostTheLanesAsked();
    void refusesBytesShortOfTheirCount_data();
    void refusesBytesShortOfTheirCount();
};

void TestHeatIdStream::roundTrip_data()
{
    QTest::addColumn<QVector<int>>("ids");
    QTest::addColumn<QByteArray>("hex");

    // Empty lanes are -1, written as ffffffff after the count 00000008.
    QTest::newRow("participant 3, 0, six empty lanes") << QVector<int> { 3, 0, -1, -1, -1, -1, -1,
        -1 } << QByteArray("000000080000000300000000") + QByteArray("ffffffff").repeated(6);
    // 70000 is 00011170. The minimum int is spelled -2147483647 - 1 because 2147483648 does not
    // fit an int literal; it encodes as 80000000.
    QTest::newRow("ids beyond 16 bits")
        << QVector<int> { 70000, -2147483647 - 1 } << QByteArray("000000020001117080000000");
    QTest::newRow("none") << QVector<int>() << QByteArray("00000000");
}

void TestHeatIdStream::roundTrip()
{
    QFETCH(QVector<int>, ids);
    QFETCH(QByteArray, hex);

    const QByteArray bytes = HeatIdStream::encode(ids);
    QCOMPARE(bytes.toHex(), hex);
    QCOMPARE(HeatIdStream::decode(bytes, 8), std::optional<QVector<int>>(ids));
    // The layout of a data stream's vector of ints, as older rows were written.
    QVector<int> streamed;
    QDataStream stream(bytes);
    // The stream version is fixed so the comparison shows that the encoding matches this
    // data-stream layout.
    stream.setVersion(QDataStream::Qt_5_4);
    stream >> streamed;
    QCOMPARE(streamed, ids);
}

void TestHeatIdStream::takesAtMostTheLanesAsked_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QVector<int>>("ids");

    // Ten values are present and announced, so truncating to eight is what is tested, not a
    // shortage.
    QTest::newRow("ten ids, eight taken") << QByteArray(
        "0000000a"
        "00000001000000020000000300000004000000050000000600000007"
        "000000080000000900000010") << QVector<int> { 1, 2, 3, 4, 5, 6, 7, 8 };
    // The two trailing bytes after the single value are ignored.
    QTest::newRow("bytes after the values")
        << QByteArray("0000000100000005ffff") << QVector<int> { 5 };
}

void TestHeatIdStream::takesAtMostTheLanesAsked()
{
    QFETCH(QByteArray, hex);
    QFETCH(QVector<int>, ids);

    QCOMPARE(HeatIdStream::decode(QByteArray::fromHex(hex), 8), std::optional<QVector<int>>(ids));
}

void TestHeatIdStream::refusesBytesShortOfTheirCount_data()
{
    QTest::addColumn<QByteArray>("hex");

    // Count 80000000 is negative if read signed. Either way only eight values follow.
    QTest::newRow("2^31 lanes announced")
        << QByteArray("80000000") + QByteArray("ffffffff").repeated(8);
    // ffffffff is 4294967295 unsigned or -1 signed. Only one value follows.
    QTest::newRow("4294967295 lanes announced") << QByteArray("ffffffff00000001");
    // Nine are announced but only eight follow, so the input is refused although eight would be
    // taken.
    QTest::newRow("nine lanes in eight")
        << QByteArray("00000009") + QByteArray("00000001").repeated(8);
    // The count promises one value, but only two of its four bytes are present.
    QTest::newRow("half a value") << QByteArray("000000010000");
    // Fewer bytes than the four of the count itself.
    QTest::newRow("three bytes") << QByteArray("000000");
    QTest::newRow("empty") << QByteArray();
}

void TestHeatIdStream::refusesBytesShortOfTheirCount()
{
    QFETCH(QByteArray, hex);

    QCOMPARE(HeatIdStream::decode(QByteArray::fromHex(hex), 8), std::nullopt);
}

TEMPOVIK_TEST(TestHeatIdStream)
#include "tst_heatidstream.moc"
