#include "CDriveThroughEvent.h"
#include "CStopWatch.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QtTest>

class TestStopWatch : public QObject
{
    Q_OBJECT

private slots:
    void neverStartedReadsZero();
    void startedCountsFromZero();
    void wrapsAfterADay_data();
    void wrapsAfterADay();
    void sensorEventHasItsOwnType();
};

void TestStopWatch::neverStartedReadsZero()
{
    CStopWatch watch;
    QCOMPARE(watch.elapsed(), 0);
}

void TestStopWatch::startedCountsFromZero()
{
    CStopWatch watch;
    QElapsedTimer outside;
    outside.start();
    watch.start();
    const int first = watch.elapsed();
    QVERIFY(first >= 0);
    QVERIFY(first <= outside.elapsed() + 1);
}

void TestStopWatch::wrapsAfterADay_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<int>("expected");
    QTest::newRow("zero") << qint64(0) << 0;
    QTest::newRow("last millisecond of the day") << qint64(86399999) << 86399999;
    QTest::newRow("one full day") << qint64(86400000) << 0;
    QTest::newRow("a day and a lap") << qint64(86400000 + 4321) << 4321;
}

void TestStopWatch::wrapsAfterADay()
{
    QFETCH(qint64, milliseconds);
    QFETCH(int, expected);
    QCOMPARE(CStopWatch::wrapToDay(milliseconds), expected);
}

void TestStopWatch::sensorEventHasItsOwnType()
{
    CDriveThroughEvent event;
    QCOMPARE(int(event.type()), 1025);
    QVERIFY(event.sensors.isEmpty());
    QCOMPARE(event.timeStamp, 0);
}

TEMPOVIK_TEST(TestStopWatch)
#include "tst_stopwatch.moc"
