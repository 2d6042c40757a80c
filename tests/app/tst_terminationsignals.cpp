/*
 * Checks that CTerminationSignals turns SIGINT and SIGTERM into a terminationRequested signal
 * carrying the signal number. The handler does no work itself; the request arrives only once the
 * event loop runs. After the object is destroyed, the signal's previous handler must be back in
 * place.
 */
#include "CTerminationSignals.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <csignal>

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalReachesTheEventLoop_data();
    void signalReachesTheEventLoop();
};

void TestTerminationSignals::signalReachesTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("service stop") << SIGTERM;
}

void TestTerminationSignals::signalReachesTheEventLoop()
{
    QFETCH(int, signalNumber);
    // Records the handler in force before the object exists, to compare after it is gone.
    struct sigaction before = {};
    QCOMPARE(::sigaction(signalNumber, nullptr, &before), 0);
    {
        CTerminationSignals termination;
        QVERIFY(termination.isListening());
        QSignalSpy spy(&termination, &CTerminationSignals::terminationRequested);
        // raise delivers the signal to this thread before it returns, so the checks below see the
        // handler's immediate effect.
        QCOMPARE(::raise(signalNumber), 0);
        // Nothing runs in the handler itself: the request waits for the event loop.
        QCOMPARE(spy.count(), 0);
        QVERIFY(!termination.isTerminationRequested());
        QVERIFY(waitForSignals(spy));
        QCOMPARE(spy.count(), 1);
        QVERIFY(termination.isTerminationRequested());
        QCOMPARE(spy.at(0).at(0).toInt(), signalNumber);
    }
    // Gone, it leaves the signal's handling as it was.
    struct sigaction current = {};
    QCOMPARE(::sigaction(signalNumber, nullptr, &current), 0);
    // Only the handler function is compared, not the mask or flags.
    QVERIFY(current.sa_handler == before.sa_handler);
}

TEMPOVIK_TEST(TestTerminationSignals)
#include "tst_terminationsignals.moc"
