/*
 * Checks CLap, which keeps 32-bit tick marks for the lap start, the starts of sectors 2 and 3 and
 * the lap end, plus the lap and sector durations derived from them when the lap is closed. Laps
 * are built with startLap and the mark setters, then read back through the getters, the calc
 * methods, JSON and the QDataStream helpers. Duration arithmetic is unsigned and wraps modulo
 * 2^32, so marks on both sides of the counter overflow still give short positive times.
 */
#include "CLap.h"
#include "DataStreamBytes.h"
#include "TestRegistry.h"

#include <QJsonObject>
#include <QtTest>

class TestLap : public QObject
{
    Q_OBJECT

private slots:
    void newAndClearedLapsAreEmpty();
    void startingKeepsThePreviousLapTime();
    void closingSplitsTheSectors_data();
    void closingSplitsTheSectors();
    void recalculationsStoreAndReturn();
    void jsonCarriesTheUnsignedBits();
    void jsonWithMissingKeysReadsZero();
    void dataStreamBytes();
};

namespace {

// Covers all four marks and all four durations, the state that a default CLap and a cleared one
// must share.
void verifyEmpty(const CLap &lap)
{
    QCOMPARE(lap.getStartTick(), 0u);
    QCOMPARE(lap.getStartTickSector2(), 0u);
    QCOMPARE(lap.getStartTickSector3(), 0u);
    QCOMPARE(lap.getEndTick(), 0u);
    QCOMPARE(lap.getDuration(), 0u);
    QCOMPARE(lap.getDurationSector1(), 0u);
    QCOMPARE(lap.getDurationSector2(), 0u);
    QCOMPARE(lap.getDurationSector3(), 0u);
}

// Marks 0x10 apart give a lap of 0x30 and three sectors of 0x10 each, the values the byte fixture
// in dataStreamBytes spells out.
CLap lapWithEveryMark()
{
    CLap lap;
    lap.startLap(0x10);
    lap.setStartTickSector2(0x20);
    lap.setStartTickSector3(0x30);
    lap.setEndTick(0x40);
    return lap;
}

} // namespace

void TestLap::newAndClearedLapsAreEmpty()
{
    verifyEmpty(CLap());
    CLap lap = lapWithEveryMark();
    // clear must reset the derived durations as well as the four marks set here.
    lap.clear();
    verifyEmpty(lap);
}

void TestLap::startingKeepsThePreviousLapTime()
{
    CLap lap;
    lap.startLap(5);
    lap.setStartTickSector2(40);
    lap.setStartTickSector3(60);
    lap.setEndTick(90);
    QCOMPARE(lap.getDuration(), 85u);

    // Starting the next lap replaces the start tick and wipes the sector marks and sector times,
    // but the end tick and the closed lap's time (90 - 5 = 85) stay readable until the new lap
    // ends.
    lap.startLap(100);
    QCOMPARE(lap.getStartTick(), 100u);
    QCOMPARE(lap.getEndTick(), 90u);
    QCOMPARE(lap.getDuration(), 85u);
    QCOMPARE(lap.getStartTickSector2(), 0u);
    QCOMPARE(lap.getStartTickSector3(), 0u);
    QCOMPARE(lap.getDurationSector1(), 0u);
    QCOMPARE(lap.getDurationSector2(), 0u);
    QCOMPARE(lap.getDurationSector3(), 0u);
}

void TestLap::closingSplitsTheSectors_data()
{
    // A mark of 0 is not set on the lap.
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("sector2");
    QTest::addColumn<quint32>("sector3");
    QTest::addColumn<quint32>("end");
    QTest::addColumn<quint32>("duration");
    QTest::addColumn<quint32>("durationSector1");
    QTest::addColumn<quint32>("durationSector2");
    QTest::addColumn<quint32>("durationSector3");

    const quint32 beforeWrap = 0xFFFFFFFFu - 295; // 296 ms before the counter wraps

    QTest::newRow("one sector") << 100u << 0u << 0u << 500u << 400u << 400u << 0u << 0u;
    QTest::newRow("two sectors") << 100u << 250u << 0u << 500u << 400u << 150u << 250u << 0u;
    // Each sector runs from its mark to the next one, the last ending at the end tick: marks 100,
    // 250, 370 and 500 give 150, 120 and 130.
    QTest::newRow("three sectors") << 100u << 250u << 370u << 500u << 400u << 150u << 120u << 130u;
    // Sector 2 is measured from tick 0, and closing treats the lap as one sector.
    QTest::newRow("sector 3 without sector 2")
        << 100u << 0u << 370u << 500u << 400u << 400u << 370u << 0u;
    // Ending at 200 after starting 296 ticks before zero gives 296 + 200 = 496, not a huge
    // unsigned value.
    QTest::newRow("across the wrap") << beforeWrap << 0u << 0u << 200u << 496u << 496u << 0u << 0u;
    // Sector 2 starts 200 ticks before zero, so sector 1 is 296 - 200 = 96 and sector 2 runs 200 +
    // 50 = 250 across the wrap.
    QTest::newRow("sectors across the wrap")
        << beforeWrap << 0xFFFFFF38u << 50u << 200u << 496u << 96u << 250u << 150u;
    // Only sector 1 crosses zero here: 296 + 100 = 396.
    QTest::newRow("sector mark after the wrap")
        << beforeWrap << 100u << 150u << 200u << 496u << 396u << 50u << 50u;
}

void TestLap::closingSplitsTheSectors()
{
    QFETCH(quint32, start);
    QFETCH(quint32, sector2);
    QFETCH(quint32, sector3);
    QFETCH(quint32, end);

    CLap lap;
    lap.startLap(start);
    // Zero columns skip the setter, so the duration columns show what closing does when a sector
    // mark was never given.
    if (sector2 != 0)
        lap.setStartTickSector2(sector2);
    if (sector3 != 0)
        lap.setStartTickSector3(sector3);
    lap.setEndTick(end);

    // QTEST compares against the column of that name in the current row.
    QTEST(lap.getDuration(), "duration");
    QTEST(lap.getDurationSector1(), "durationSector1");
    QTEST(lap.getDurationSector2(), "durationSector2");
    QTEST(lap.getDurationSector3(), "durationSector3");
    QCOMPARE(lap.getEndTick(), end);
}

void TestLap::recalculationsStoreAndReturn()
{
    CLap lap = lapWithEveryMark();
    // Each calc method subtracts the sector's stored start from the given mark, stores the
    // difference and returns it: 0x28 - 0x10 = 0x18.
    QCOMPARE(lap.calcDurationSector1(0x28), 0x18u);
    QCOMPARE(lap.getDurationSector1(), 0x18u);
    QCOMPARE(lap.calcDurationSector2(0x21), 0x01u);
    QCOMPARE(lap.getDurationSector2(), 0x01u);
    // A mark before the sector start wraps instead of going negative: 0x2F - 0x30 is 0xFFFFFFFF.
    QCOMPARE(lap.calcDurationSector3(0x2F), 0xFFFFFFFFu);
    QCOMPARE(lap.getDurationSector3(), 0xFFFFFFFFu);
    // calcDuration takes no mark and uses the stored end tick: 0x40 - 0x10 = 0x30.
    QCOMPARE(lap.calcDuration(), 0x30u);
}

void TestLap::jsonCarriesTheUnsignedBits()
{
    CLap lap;
    lap.startLap(0x80000005u);
    lap.setStartTickSector2(0x80000010u);
    lap.setEndTick(0x80000100u);

    // QJsonObject keeps its keys sorted, so the expected list is alphabetical rather than in
    // stream order.
    const QJsonObject object = lap.toJson();
    QCOMPARE(object.keys(),
        QStringList({ "dwDuration", "dwDurationSector1", "dwDurationSector2", "dwDurationSector3",
            "dwEndTick", "dwStartTick", "dwStartTickSector2", "dwStartTickSector3" }));
    // Ticks go into JSON as signed 32-bit numbers, so 0x80000005 reads as -2147483643 and fromJson
    // has to restore the unsigned bits.
    QCOMPARE(object.value("dwStartTick").toDouble(), -2147483643.0);
    // 0x80000100 - 0x80000005 = 0xFB.
    QCOMPARE(object.value("dwDuration").toInt(), 0xFB);

    const CLap read = CLap::fromJson(object);
    QCOMPARE(read.getStartTick(), 0x80000005u);
    QCOMPARE(read.getEndTick(), 0x80000100u);
    // Equal stream bytes show that all eight fields, durations included, came back.
    QCOMPARE(streamBytes(read), streamBytes(lap));
}

void TestLap::jsonWithMissingKeysReadsZero()
{
    // A missing key and a value that is not a whole number, such as 1.5, both read as 0.
    const CLap read = CLap::fromJson(QJsonObject { { "dwDuration", 345 }, { "dwEndTick", 1.5 } });
    QCOMPARE(read.getDuration(), 345u);
    QCOMPARE(read.getEndTick(), 0u);
    QCOMPARE(read.getStartTick(), 0u);
    QCOMPARE(read.getDurationSector1(), 0u);
}

void TestLap::dataStreamBytes()
{
    const CLap lap = lapWithEveryMark();
    // Start, sector starts, end, then the durations.
    const QByteArray expected = QByteArray::fromHex("00000010"
                                                    "00000020"
                                                    "00000030"
                                                    "00000040"
                                                    "00000030"
                                                    "00000010"
                                                    "00000010"
                                                    "00000010");
    // Each field is one big-endian 32-bit word.
    QCOMPARE(streamBytes(lap), expected);

    CLap read;
    QVERIFY(readStreamBytes(expected, read));
    // toJson covers all eight fields, so equal objects show the read restored every one.
    QCOMPARE(read.toJson(), lap.toJson());

    // Sectors of different lengths, so that no two fields share a value.
    CLap uneven;
    uneven.startLap(0x10);
    uneven.setStartTickSector2(0x30);
    uneven.setStartTickSector3(0x70);
    uneven.setEndTick(0xF0);
    QCOMPARE(streamBytes(uneven).toHex(),
        QByteArray("00000010" // start
                   "00000030" // sector 2 start
                   "00000070" // sector 3 start
                   "000000f0" // end
                   "000000e0" // lap
                   "00000020" // sector 1
                   "00000040" // sector 2
                   "00000080")); // sector 3
}

TEMPOVIK_TEST(TestLap)
#include "tst_lap.moc"
