/*
 * Tests CFastestLap: the default values and the byte layout of its stream in both directions.
 */
#include "CFastestLap.h"
#include "DataStreamBytes.h"
#include "TestRegistry.h"

#include <QtTest>

class TestFastestLap : public QObject
{
    Q_OBJECT

private slots:
    void defaultEntryIsNotStored();
    void dataStreamBytes();
};

void TestFastestLap::defaultEntryIsNotStored()
{
    // Every id of a new entry is -1 and its time is 0.
    const CFastestLap lap;
    QCOMPARE(lap.getId(), -1);
    QCOMPARE(lap.getRacewayId(), -1);
    QCOMPARE(lap.getTrackId(), -1);
    QCOMPARE(lap.getDriverId(), -1);
    QCOMPARE(lap.getCarId(), -1);
    QCOMPARE(lap.getTime(), 0u);
}

void TestFastestLap::dataStreamBytes()
{
    CFastestLap lap;
    lap.setId(1);
    lap.setRacewayId(2);
    lap.setTrackId(3);
    lap.setDriverId(4);
    lap.setCarId(5);
    // Only the top bit is set, so the time must be streamed and read back as unsigned 32 bits. The
    // bytes follow the setter order: five ids, then the time, four bytes each.
    lap.setTime(0x80000000u);
    const QByteArray expected = QByteArray::fromHex("00000001"
                                                    "00000002"
                                                    "00000003"
                                                    "00000004"
                                                    "00000005"
                                                    "80000000");
    QCOMPARE(streamBytes(lap), expected);

    CFastestLap read;
    QVERIFY(readStreamBytes(expected, read));
    QCOMPARE(read.getId(), 1);
    QCOMPARE(read.getRacewayId(), 2);
    QCOMPARE(read.getTrackId(), 3);
    QCOMPARE(read.getDriverId(), 4);
    QCOMPARE(read.getCarId(), 5);
    QCOMPARE(read.getTime(), 0x80000000u);
}

TEMPOVIK_TEST(TestFastestLap)
#include "tst_fastestlap.moc"
