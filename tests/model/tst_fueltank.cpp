/*
 * Tests CFuelTank: the new-tank values, the per-lap consumption curve between a fast and a slow
 * lap time, the state after a lap relative to the reserve, the disabled mode, levels and
 * percentages with their edge values, JSON and the byte stream. The helpers build tanks at chosen
 * levels or with every field set away from its default.
 */
#include "CFuelTank.h"
#include "DataStreamBytes.h"
#include "TestRegistry.h"

#include <QJsonObject>
#include <QtTest>

class TestFuelTank : public QObject
{
    Q_OBJECT

private slots:
    void newTankIsFull();
    void consumptionCurve_data();
    void consumptionCurve();
    void stateAfterALap_data();
    void stateAfterALap();
    void disabledTankKeepsItsLevel();
    void levelsAndPercentages();
    void tankWithoutCapacityReadsZeroPercent();
    void jsonRoundTrip();
    void jsonWithMissingKeysReadsZero();
    void dataStreamBytes();
};

namespace {

// A full tank of 100 whose reserve lies at the given level.
CFuelTank tankAt(double level, double reserve)
{
    // setLevels does not change the current level, so setLevelPercent(0) empties the tank before
    // addFuel sets the wanted level.
    CFuelTank tank;
    tank.setLevels(100.0, reserve);
    tank.setLevelPercent(0);
    tank.addFuel(level);
    return tank;
}

CFuelTank tankWithEveryFieldSet()
{
    CFuelTank tank;
    tank.setLevels(80.5, 12.25);
    tank.setMaxConsumption(6.5, 1200);
    tank.setMinConsumption(0.75, 9000);
    // 50 % of 80.5 gives a current level of 40.25.
    tank.setLevelPercent(50);
    tank.setEnabled(false);
    return tank;
}

} // namespace

void TestFuelTank::newTankIsFull()
{
    const CFuelTank tank;
    QCOMPARE(tank.getMaxLevel(), 100.0);
    QCOMPARE(tank.getReserveLevel(), 15.0);
    QCOMPARE(tank.getCurrentLevel(), 100.0);
    QCOMPARE(tank.getMaxConsumptionPerLap(), 5.0);
    QCOMPARE(tank.getMinConsumptionPerLap(), 1.0);
    QVERIFY(tank.isEnabled());
    QVERIFY(!tank.isEmpty());
    QCOMPARE(tank.getLevelPercent(), 100);
}

void TestFuelTank::consumptionCurve_data()
{
    QTest::addColumn<quint32>("maxTime");
    QTest::addColumn<quint32>("minTime");
    QTest::addColumn<double>("maxAmount");
    QTest::addColumn<double>("minAmount");
    QTest::addColumn<quint32>("lapTime");
    QTest::addColumn<double>("consumed");

    // A lap at or below the fast time uses the fast amount, and at or above the slow time the slow
    // amount; between them the amount falls linearly. At 3000 ms: 5 − (2000 / 4000) × 4 = 3. At
    // 1001 ms: 5 − 0.001 = 4.999.
    QTest::newRow("standing start") << 1000u << 5000u << 5.0 << 1.0 << 0u << 5.0;
    QTest::newRow("at the fast time") << 1000u << 5000u << 5.0 << 1.0 << 1000u << 5.0;
    QTest::newRow("just above the fast time") << 1000u << 5000u << 5.0 << 1.0 << 1001u << 4.999;
    QTest::newRow("half way") << 1000u << 5000u << 5.0 << 1.0 << 3000u << 3.0;
    QTest::newRow("just below the slow time") << 1000u << 5000u << 5.0 << 1.0 << 4999u << 1.001;
    QTest::newRow("at the slow time") << 1000u << 5000u << 5.0 << 1.0 << 5000u << 1.0;
    QTest::newRow("a minute") << 1000u << 5000u << 5.0 << 1.0 << 60000u << 1.0;
    QTest::newRow("longest lap") << 1000u << 5000u << 5.0 << 1.0 << 0xFFFFFFFFu << 1.0;
    // Times in the wrong order: no curve, and no division by their difference.
    QTest::newRow("swapped times, fast") << 5000u << 1000u << 5.0 << 1.0 << 5000u << 5.0;
    QTest::newRow("swapped times, slow") << 5000u << 1000u << 5.0 << 1.0 << 5001u << 1.0;
    QTest::newRow("equal times, fast") << 3000u << 3000u << 5.0 << 1.0 << 3000u << 5.0;
    QTest::newRow("equal times, slow") << 3000u << 3000u << 5.0 << 1.0 << 3001u << 1.0;
    // Slow laps using more than fast ones keep the fast amount between the two times.
    QTest::newRow("rising, between") << 1000u << 5000u << 1.0 << 5.0 << 3000u << 1.0;
    QTest::newRow("rising, slow") << 1000u << 5000u << 1.0 << 5.0 << 5000u << 5.0;
    QTest::newRow("flat") << 1000u << 5000u << 2.0 << 2.0 << 2500u << 2.0;
}

void TestFuelTank::consumptionCurve()
{
    QFETCH(quint32, maxTime);
    QFETCH(quint32, minTime);
    QFETCH(double, maxAmount);
    QFETCH(double, minAmount);
    QFETCH(quint32, lapTime);
    QFETCH(double, consumed);

    CFuelTank tank;
    tank.setMaxConsumption(maxAmount, maxTime);
    tank.setMinConsumption(minAmount, minTime);
    tank.consume(lapTime);
    // The 1e-9 tolerance absorbs floating-point error in the interpolated rows, and the message
    // prints the level with 17 digits.
    QVERIFY2(qAbs(tank.getCurrentLevel() - (100.0 - consumed)) < 1e-9,
        qPrintable(QString::number(tank.getCurrentLevel(), 'g', 17)));
}

void TestFuelTank::stateAfterALap_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("reserve");
    QTest::addColumn<double>("levelAfter");
    QTest::addColumn<int>("state");

    // A lap of 0 ms uses the maximum of 5.
    QTest::newRow("runs dry") << 4.0 << 15.0 << 0.0 << int(CFuelTank::Empty);
    // Consuming exactly the remaining 5 reaches 0 and counts as empty.
    QTest::newRow("exactly the last lap") << 5.0 << 15.0 << 0.0 << int(CFuelTank::Empty);
    // 20 − 5 lands exactly on the reserve of 15 and still counts as above it; only a level below
    // the reserve counts as Reserve.
    QTest::newRow("lands on the reserve") << 20.0 << 15.0 << 15.0 << int(CFuelTank::AboveReserve);
    QTest::newRow("drops into the reserve") << 19.0 << 15.0 << 14.0 << int(CFuelTank::Reserve);
    // With a reserve of 0 the level stops at 0, but the state is AboveReserve, not Empty.
    QTest::newRow("empty without reserve") << 4.0 << 0.0 << 0.0 << int(CFuelTank::AboveReserve);
}

void TestFuelTank::stateAfterALap()
{
    QFETCH(double, level);
    QFETCH(double, reserve);

    CFuelTank tank = tankAt(level, reserve);
    QTEST(tank.consumeLap(0), "state");
    QTEST(tank.getCurrentLevel(), "levelAfter");
}

void TestFuelTank::disabledTankKeepsItsLevel()
{
    CFuelTank tank = tankAt(10.0, 15.0);
    tank.setEnabled(false);
    // A disabled tank uses no fuel but still reports its state from the current level: 10 is below
    // the reserve of 15.
    QCOMPARE(tank.consumeLap(0), int(CFuelTank::Reserve));
    QCOMPARE(tank.getCurrentLevel(), 10.0);

    CFuelTank empty = tankAt(0.0, 15.0);
    empty.setEnabled(false);
    QVERIFY(empty.isEmpty());
    QCOMPARE(empty.consumeLap(0), int(CFuelTank::Empty));
}

void TestFuelTank::levelsAndPercentages()
{
    CFuelTank tank;
    // The reserve of 80 is capped at the capacity of 50, and the current level stays at 100
    // because setLevels leaves it alone.
    tank.setLevels(50.0, 80.0);
    QCOMPARE(tank.getMaxLevel(), 50.0);
    QCOMPARE(tank.getReserveLevel(), 50.0);
    QCOMPARE(tank.getCurrentLevel(), 100.0);

    tank.setLevels(80.0, 10.0);
    tank.setLevelPercent(50);
    QCOMPARE(tank.getCurrentLevel(), 40.0);
    // A percentage above 100 is ignored, and addFuel stops at the capacity of 80.
    tank.setLevelPercent(101);
    QCOMPARE(tank.getCurrentLevel(), 40.0);
    tank.addFuel(1000.0);
    QCOMPARE(tank.getCurrentLevel(), 80.0);

    // The percentage is truncated: 33.3 of 100 gives 33 and 99.9 gives 99.
    QCOMPARE(tankAt(33.3, 15.0).getLevelPercent(), 33);
    QCOMPARE(tankAt(99.9, 15.0).getLevelPercent(), 99);
}

void TestFuelTank::tankWithoutCapacityReadsZeroPercent()
{
    // Zero or negative capacity, or NaN, gives 0 percent instead of a division by it.
    QCOMPARE(CFuelTank::fromJson(QJsonObject()).getLevelPercent(), 0);

    CFuelTank fuelLeftWithoutCapacity;
    fuelLeftWithoutCapacity.setLevels(0.0, 0.0);
    QCOMPARE(fuelLeftWithoutCapacity.getCurrentLevel(), 100.0);
    QCOMPARE(fuelLeftWithoutCapacity.getLevelPercent(), 0);

    CFuelTank negativeCapacity;
    negativeCapacity.setLevels(-10.0, 0.0);
    QCOMPARE(negativeCapacity.getLevelPercent(), 0);

    // Values a file or a peer may carry: the percentage stays a defined int.
    QJsonObject tinyCapacity { { "maxLevel", 1e-300 }, { "currentLevel", 50.0 } };
    // 50 / 1e-300 is far beyond int range, so it is clamped to the largest int, and the negative
    // case to the smallest.
    QCOMPARE(CFuelTank::fromJson(tinyCapacity).getLevelPercent(), std::numeric_limits<int>::max());
    QJsonObject hugeDeficit { { "maxLevel", 1e-300 }, { "currentLevel", -50.0 } };
    QCOMPARE(CFuelTank::fromJson(hugeDeficit).getLevelPercent(), std::numeric_limits<int>::min());
    CFuelTank notANumber;
    notANumber.setLevels(std::numeric_limits<double>::quiet_NaN(), 0.0);
    QCOMPARE(notANumber.getLevelPercent(), 0);
}

void TestFuelTank::jsonRoundTrip()
{
    const CFuelTank tank = tankWithEveryFieldSet();
    const QJsonObject object = tank.toJson();
    QCOMPARE(object,
        QJsonObject({ { "maxLevel", 80.5 }, { "reserveLevel", 12.25 }, { "currentLevel", 40.25 },
            { "maxConsumptionPerLap", 6.5 }, { "minConsumptionPerLap", 0.75 },
            { "maxConsumptionTime", 1200 }, { "minConsumptionTime", 9000 },
            { "bEnable", false } }));
    QCOMPARE(streamBytes(CFuelTank::fromJson(object)), streamBytes(tank));
}

void TestFuelTank::jsonWithMissingKeysReadsZero()
{
    // A missing bEnable reads as disabled, and so does the number 1, which is not taken as a JSON
    // true.
    CFuelTank read = CFuelTank::fromJson(QJsonObject { { "maxLevel", 60 }, { "bEnable", 1 } });
    QCOMPARE(read.getMaxLevel(), 60.0);
    QCOMPARE(read.getReserveLevel(), 0.0);
    QCOMPARE(read.getCurrentLevel(), 0.0);
    QCOMPARE(read.getMaxConsumptionPerLap(), 0.0);
    QCOMPARE(read.getMinConsumptionPerLap(), 0.0);
    QVERIFY(!read.isEnabled());
    // Both consumption times read as 0, so every lap counts as a slow one.
    read.setMinConsumption(2.0, 0);
    read.setEnabled(true);
    read.addFuel(10.0);
    // Both times are 0, so a 1 ms lap reaches the slow time and uses the slow amount of 2: 10 − 2
    // = 8.
    read.consume(1);
    QCOMPARE(read.getCurrentLevel(), 8.0);
}

void TestFuelTank::dataStreamBytes()
{
    // Five big-endian doubles, then the fast and slow times as 32 bits each, then one enable byte.
    const QByteArray defaultTank = QByteArray::fromHex("4059000000000000" // capacity 100
                                                       "402E000000000000" // reserve 15
                                                       "4059000000000000" // level 100
                                                       "4014000000000000" // 5 per fast lap
                                                       "3FF0000000000000" // 1 per slow lap
                                                       "000003E8" // fast up to 1000 ms
                                                       "00001388" // slow from 5000 ms
                                                       "01");
    QCOMPARE(streamBytes(CFuelTank()), defaultTank);

    const CFuelTank tank = tankWithEveryFieldSet();
    CFuelTank read;
    QVERIFY(readStreamBytes(streamBytes(tank), read));
    // Comparing the JSON of both objects covers every field, including the disabled flag.
    QCOMPARE(read.toJson(), tank.toJson());
}

TEMPOVIK_TEST(TestFuelTank)
#include "tst_fueltank.moc"
