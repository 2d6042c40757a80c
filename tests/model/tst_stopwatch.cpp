/*
 * Qt Test cases for CStopWatch and for a default CDriveThroughEvent. The stopwatch is checked four
 * ways. Before any start it reads 0. Started on the real clock, it keeps within the bounds of two
 * QElapsedTimers. CStopWatch::tickOf folds any 64-bit millisecond count into 32 bits. Built on an
 * injected clock, it returns the clock's reading minus its reading at start, wrapped the same way.
 */
#include "CDriveThroughEvent.h"
#include "CStopWatch.h"
#include "TestRegistry.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

class TestStopWatch : public QObject
{
    Q_OBJECT

private slots:
    void neverStartedReadsZero();
    void countsTheMillisecondsSinceItsStart();
    void wrapsLikeTheLapTicks_data();
    void wrapsLikeTheLapTicks();
    void readsTheGivenClock_data();
    void readsTheGivenClock();
    void sensorEventHasItsOwnType();
};

void TestStopWatch::neverStartedReadsZero()
{
    CStopWatch watch;
    QCOMPARE(watch.elapsed(), 0u);
}

void TestStopWatch::countsTheMillisecondsSinceItsStart()
{
    // Lap times are differences of these stamps: a clock that stood still would time every
    // lap as 0 ms and let the minimum lap time swallow every pass.
    QElapsedTimer before;
    before.start();
    CStopWatch watch;
    watch.start();
    QElapsedTimer after;
    after.start();
    // The watch starts after `before`, so its count can never exceed `before`'s; this bounds it
    // from above without any sleep.
    QVERIFY(watch.elapsed() <= quint32(before.elapsed()));

    constexpr qint64 Spell = 5;
    // `after` started after the watch, so once it reaches 5 ms the watch has run at least as long;
    // yielding instead of sleeping keeps the wait close to 5 ms.
    while (after.elapsed() < Spell)
        QThread::yieldCurrentThread();
    const quint32 elapsed = watch.elapsed();
    QVERIFY2(elapsed >= Spell, qPrintable(QString::number(elapsed)));
    // `before` is read after the watch, so it still bounds the watch's count from above.
    QVERIFY2(elapsed <= quint32(before.elapsed()), qPrintable(QString::number(elapsed)));
}

void TestStopWatch::wrapsLikeTheLapTicks_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("zero") << qint64(0) << 0u;
    QTest::newRow("a day goes on counting") << qint64(86400000) << 86400000u;
    QTest::newRow("a day and a lap") << qint64(86400000 + 4321) << 86404321u;
    QTest::newRow("last tick before the wrap") << qint64(0xFFFFFFFF) << 0xFFFFFFFFu;
    // 0x100000000 is 2^32: the tick is the count modulo 2^32, so it wraps to 0, and 2^32 + 4321
    // gives 4321.
    QTest::newRow("the wrap") << qint64(0x100000000) << 0u;
    QTest::newRow("a lap past the wrap") << qint64(0x100000000) + 4321 << 4321u;
}

void TestStopWatch::wrapsLikeTheLapTicks()
{
    QFETCH(qint64, milliseconds);
    QFETCH(quint32, expected);
    QCOMPARE(CStopWatch::tickOf(milliseconds), expected);
}

void TestStopWatch::readsTheGivenClock_data()
{
    QTest::addColumn<qint64>("startedAt");
    QTest::addColumn<qint64>("readAt");
    QTest::addColumn<quint32>("expected");
    QTest::newRow("a lap") << qint64(1000) << qint64(6421) << 5421u;
    QTest::newRow("at the start") << qint64(5000) << qint64(5000) << 0u;
    // 200 − (−300) = 500: only the difference of the two readings counts, so a clock may start
    // below zero.
    QTest::newRow("from a negative origin") << qint64(-300) << qint64(200) << 500u;
    // The difference is 2^32 + 4321, which wraps to 4321 as tickOf does.
    QTest::newRow("past the wrap") << qint64(7) << qint64(7) + 0x100000000 + 4321 << 4321u;
}

void TestStopWatch::readsTheGivenClock()
{
    QFETCH(qint64, startedAt);
    QFETCH(qint64, readAt);
    QFETCH(quint32, expected);

    qint64 now = startedAt;
    // The clock lambda reads `now` by reference, so each assignment to `now` moves the clock the
    // watch sees.
    CStopWatch watch([&now] { return now; });
    // Not yet started, the watch reads 0 even though the clock already shows startedAt.
    QCOMPARE(watch.elapsed(), 0u);
    watch.start();
    now = readAt;
    QCOMPARE(watch.elapsed(), expected);

    // A restart counts from the clock's reading at that moment.
    watch.start();
    now += 250;
    QCOMPARE(watch.elapsed(), 250u);
}

void TestStopWatch::sensorEventHasItsOwnType()
{
    CDriveThroughEvent event;
    QCOMPARE(int(event.type()), 1025);
    QVERIFY(event.sensors.isEmpty());
    QCOMPARE(event.timeStamp, 0u);
}

TEMPOVIK_TEST(TestStopWatch)
#include "tst_stopwatch.moc"
