#include "CCarreraCuIo.h"
#include "CCarreraCuThread.h"
#include "CEmulatedDevice.h"
#include "CEventTap.h"
#include "CarreraCuAnswers.h"
#include "LogCapture.h"
#include "SensorBits.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
const QByteArray kPoll = CCarreraCuThread::pollCommand().toLatin1();
const QByteArray kPause = CCarreraCuThread::pauseCommand().toLatin1();
const QByteArray kResume = CCarreraCuThread::resumeCommand().toLatin1();

// A Control Unit interface on a port, watched by a tap that stands in for the race logic.
struct TappedUnit
{
    explicit TappedUnit(const QString &portName)
    {
        io.setPortName(portName);
        // The shared thread learns the port through the configuration, as from a raceway.
        io.setConfig(io.getConfig());
        io.installEventFilter(&tap);
        io.setReceiver(&tap);
    }

    CEventTap tap;
    CCarreraCuIo io;
};
} // namespace

// The Control Unit link, its polling thread and its interface against an emulated unit on a
// pseudo-terminal: what goes out on the line, and what comes back as events.
class TestCarreraCu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pollsAndPostsEveryChangedAnswerOnce();
    void answersSurviveTornReadsAndNoise();
    void pauseAndResumeGoOutInPlaceOfPolls();
    void stopAndRestart();
    void runWithoutAPortNameEndsAtOnce();
    void interfacesGoingWhileTheThreadRuns();
    void noInputsNoOutputs();
    void unitThatGoesAwayIsReportedAndReopened();

private:
    std::unique_ptr<CEmulatedDevice> m_unit;
};

void TestCarreraCu::init()
{
    m_unit = std::make_unique<CEmulatedDevice>();
    QVERIFY(m_unit->open());
}

void TestCarreraCu::cleanup()
{
    m_unit.reset();
}

void TestCarreraCu::pollsAndPostsEveryChangedAnswerOnce()
{
    const QByteArray pass = CarreraCuAnswers::controllerPass(1, 4660, 0);
    const QByteArray status = CarreraCuAnswers::status({ 15, 7, 8, 0, 0, 0 }, 3);
    const QByteArray sector = CarreraCuAnswers::controllerPass(2, 5000, 2);
    for (const QByteArray &reply : { pass, pass, status, status, sector, QByteArray() })
        m_unit->addReply(kPoll, reply);

    TappedUnit unit(m_unit->portName());
    unit.io.start();
    QVERIFY(unit.io.isRunning());
    // The sixth poll goes out only after the fifth answer was taken.
    QVERIFY(m_unit->waitForWritten(kPoll, 6));
    QVERIFY(m_unit->written().startsWith(kPoll + kPoll));
    QTRY_COMPARE(unit.tap.sensorSets.size(), 2);

    QCOMPARE(unit.tap.answers, QStringList({ pass, status, sector }));
    QCOMPARE(unit.tap.sensorSets.at(0).sensors, sensorBits({ 1 }));
    QCOMPARE(unit.tap.sensorSets.at(0).timeStamp, 4660);
    QCOMPARE(unit.tap.sensorSets.at(1).sensors, sensorBits({ 27 }));
    QCOMPARE(unit.tap.sensorSets.at(1).timeStamp, 5000);
    QCOMPARE(unit.tap.statuses.size(), 1);
    QCOMPARE(unit.tap.statuses.first().fuel, QList<int>({ 15, 7, 8, 0, 0, 0 }));
    QCOMPARE(unit.tap.statuses.first().light, 3);

    unit.io.stop();
    QTRY_VERIFY(!unit.io.isRunning());
}

void TestCarreraCu::answersSurviveTornReadsAndNoise()
{
    const QByteArray pass = CarreraCuAnswers::controllerPass(3, 70000, 0);
    const QByteArray status = CarreraCuAnswers::status({ 1, 2, 3, 4, 5, 6 }, 9);
    const QByteArray sector = CarreraCuAnswers::controllerPass(3, 71000, 3);

    TappedUnit unit(m_unit->portName());
    unit.io.start();
    QVERIFY(m_unit->waitForWritten(kPoll));
    // Half an answer waits for its rest, which comes with the whole next answer.
    m_unit->send(pass.left(6));
    QVERIFY(m_unit->waitForWritten(kPoll, 2));
    m_unit->send(pass.mid(6) + status);
    QTRY_COMPARE(unit.tap.answers.size(), 2);
    // Noise on the line before an answer, and the tail of a torn one, spoil nothing after them.
    m_unit->send(QByteArray("\x00\xff", 2) + sector + "5;$" + pass);
    QTRY_COMPARE(unit.tap.sensorSets.size(), 3);
    // A device that never ends a frame does not fill the memory.
    LogCapture log;
    m_unit->send(QByteArray(5000, '1'));
    QTRY_VERIFY(log.contains("no frame end within 4096 bytes"));

    QCOMPARE(unit.tap.answers, QStringList({ pass, status, sector, pass }));
    QCOMPARE(unit.tap.sensorSets.at(1).sensors, sensorBits({ 36 }));
    QCOMPARE(unit.tap.sensorSets.at(1).timeStamp, 71000);
    unit.io.stop();
    QTRY_VERIFY(!unit.io.isRunning());
}

void TestCarreraCu::pauseAndResumeGoOutInPlaceOfPolls()
{
    for (const QByteArray &request : { kPoll, kPause, kResume })
        m_unit->addReply(request, QByteArray());

    TappedUnit unit(m_unit->portName());
    // Not running: nothing is queued for later.
    unit.io.sendPause();
    unit.io.start();
    QVERIFY(m_unit->waitForWritten(kPoll));
    unit.io.sendPause();
    unit.io.sendPause();
    unit.io.sendResume();
    QVERIFY(m_unit->waitForWritten(kResume));
    const int polls = m_unit->written().count(kPoll);
    QVERIFY(m_unit->waitForWritten(kPoll, polls + 1));

    // Each queued command takes the place of one poll, in its own pass, oldest first; a
    // command that was written is never written again.
    QList<QByteArray> requests = m_unit->requests();
    QCOMPARE(requests.constLast(), kPoll);
    while (requests.constLast() == kPoll)
        requests.removeLast();
    while (!requests.isEmpty() && requests.constFirst() == kPoll)
        requests.removeFirst();
    QCOMPARE(requests, (QList<QByteArray> { kPause, kPause, kResume }));
    unit.io.stop();
    QTRY_VERIFY(!unit.io.isRunning());
}

void TestCarreraCu::stopAndRestart()
{
    TappedUnit unit(m_unit->portName());
    unit.io.start();
    QVERIFY(m_unit->waitForWritten(kPoll));
    unit.io.stop();
    QTRY_VERIFY(!unit.io.isRunning());

    // A new start opens the port again and polls again.
    const int polls = m_unit->written().count(kPoll);
    unit.io.start();
    QVERIFY(unit.io.isRunning());
    QVERIFY(m_unit->waitForWritten(kPoll, polls + 1));

    // A start right after a stop, while the run still ends, is not lost.
    unit.io.stop();
    unit.io.start();
    QVERIFY(unit.io.isRunning());
    const int later = m_unit->written().count(kPoll);
    QVERIFY(m_unit->waitForWritten(kPoll, later + 2));
    m_unit->send(CarreraCuAnswers::controllerPass(5, 1, 0));
    QTRY_COMPARE(unit.tap.sensorSets.size(), 1);
    QCOMPARE(unit.tap.sensorSets.first().sensors, sensorBits({ 5 }));

    unit.io.stop();
    QTRY_VERIFY(!unit.io.isRunning());
}

// A port that does not open is tried again (TestUnopenedPorts); without a name there is
// nothing to try.
void TestCarreraCu::runWithoutAPortNameEndsAtOnce()
{
    TappedUnit unit { QString() };
    QTest::ignoreMessage(QtDebugMsg, "Carrera CU thread started");
    unit.io.start();
    QTRY_VERIFY(!unit.io.isRunning());
    // Pause and resume on a stopped unit go nowhere; a stop still says so.
    unit.io.sendPause();
    unit.io.sendResume();
    QTest::ignoreMessage(QtDebugMsg, "Carrera CU thread stopped");
    unit.io.stop();
    QVERIFY(unit.tap.answers.isEmpty());
}

void TestCarreraCu::interfacesGoingWhileTheThreadRuns()
{
    auto first = std::make_unique<TappedUnit>(m_unit->portName());
    first->io.start();
    QVERIFY(m_unit->waitForWritten(kPoll));

    // The interface built last takes the events of the shared thread.
    auto second = std::make_unique<TappedUnit>(m_unit->portName());
    QVERIFY(second->io.isRunning());
    m_unit->send(CarreraCuAnswers::controllerPass(1, 100, 0));
    QTRY_COMPARE(second->tap.sensorSets.size(), 1);

    // The current one goes while the first still holds the running thread: what the thread
    // reads now reaches nobody (it is read within a pass or two, so by the second poll after
    // it, unless the machine is slow), and nothing is posted to the deleted interface.
    second.reset();
    QVERIFY(first->io.isRunning());
    const int polls = m_unit->written().count(kPoll);
    m_unit->send(CarreraCuAnswers::controllerPass(2, 200, 0));
    QVERIFY(m_unit->waitForWritten(kPoll, polls + 2));

    // A new interface takes over; the one that is not current goes without taking the
    // events with it.
    auto third = std::make_unique<TappedUnit>(m_unit->portName());
    QVERIFY(first->tap.answers.isEmpty());
    first.reset();
    QVERIFY(third->io.isRunning());
    m_unit->send(CarreraCuAnswers::controllerPass(3, 300, 0));
    const auto passOfController3 = [&]() {
        const QList<CEventTap::SensorSet> &sets = third->tap.sensorSets;
        return std::any_of(sets.cbegin(), sets.cend(), [](const CEventTap::SensorSet &set) {
            return set.sensors == sensorBits({ 3 }) && set.timeStamp == 300;
        });
    };
    QTRY_VERIFY(passOfController3());

    // The last one goes while the thread runs: the thread is stopped and waited for.
    third.reset();
    TappedUnit fresh(m_unit->portName());
    QVERIFY(!fresh.io.isRunning());
}

void TestCarreraCu::noInputsNoOutputs()
{
    CCarreraCuIo io;
    QCOMPARE(io.getType(), 5);
    QCOMPARE(io.getInputs(), sensorBits({}));
    QCOMPARE(io.scanInput(1), 0u);
    QCOMPARE(io.getInputPattern(1), 0xFFFFFFFFu);
    QCOMPARE(io.getInputPattern(0), 0xFFFFFFFFu);
    QCOMPARE(io.getOutputMask(0), 0xFFFFFFFFu);
    io.setOutput(1, true);
    QCOMPARE(io.getOutputMask(1), 0xFFFFFFFFu);
    QVERIFY(!io.isOutputInverted(1));
}

void TestCarreraCu::unitThatGoesAwayIsReportedAndReopened()
{
    TappedUnit unit(m_unit->portName());
    qint64 steadyMs = 0;
    unit.io.setSteadyClock([&steadyMs] { return steadyMs; });
    QSignalSpy texts(&unit.io, &CRacewayIo::deviceStatusText);
    CCarreraCuThread *thread = CCarreraCuThread::getInstance();
    thread->setReopenInterval(20);
    LogCapture log;
    unit.io.start();
    QVERIFY(m_unit->waitForWritten(kPoll));
    steadyMs = 17000;
    m_unit->send(CarreraCuAnswers::controllerPass(2, 17000, 0));
    QTRY_COMPARE(unit.tap.sensorSets.size(), 1);

    m_unit->unplug();
    QVERIFY(waitForSignals(texts));
    QVERIFY(texts.last().at(0).toString().contains("verloren"));
    QVERIFY(unit.io.isRunning());

    // Back during the run 30 s later, its clock started anew: polled again, and its answers
    // count again, their stamps going on by the program's clock from the last one, then by
    // the unit's.
    const int polls = m_unit->written().count(kPoll);
    QVERIFY(m_unit->open());
    QVERIFY(waitForSignals(texts, 2));
    QVERIFY(texts.last().at(0).toString().contains("wieder verbunden"));
    QVERIFY(m_unit->waitForWritten(kPoll, polls + 1));
    steadyMs += 30000 + 800;
    m_unit->send(CarreraCuAnswers::controllerPass(2, 800, 0));
    QTRY_COMPARE(unit.tap.sensorSets.size(), 2);
    m_unit->send(CarreraCuAnswers::controllerPass(2, 4800, 0));
    QTRY_COMPARE(unit.tap.sensorSets.size(), 3);
    QCOMPARE(unit.tap.sensorSets.at(1).timeStamp, 47800u);
    QCOMPARE(unit.tap.sensorSets.at(2).timeStamp, 51800u);
    QCOMPARE(log.count("is gone"), 1);

    unit.io.stop();
    QTRY_VERIFY(!unit.io.isRunning());
    thread->setReopenInterval(CDeviceLinkEvent::ReopenIntervalMs);
    CCarreraCuThread::releaseInstance();
}

TEMPOVIK_TEST(TestCarreraCu)
#include "tst_carreracu.moc"
