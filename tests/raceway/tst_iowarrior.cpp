#include "CEventTap.h"
#include "CFakeIoWarriorBoard.h"
#include "CFakeIoWarriorNodes.h"
#include "CIoWarriorIo.h"
#include "CIoWarriorThread.h"
#include "CRacewayIoFactory.h"
#include "ConfigFixtures.h"
#include "IoWarriorReports.h"
#include "LogCapture.h"
#include "SensorBits.h"
#include "SignalWait.h"
#include "TestRegistry.h"
#include "ThreadTime.h"

#include <QtTest>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>

#include <cerrno>
#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(CFakeIoWarriorBoard::Route)

namespace {
constexpr int kIoWarrior40 = 0x1500;
constexpr quint32 kAllHigh = 0xFFFFFFFF;
constexpr quint32 kLane0 = 0xFFFFFFFE; // pin 0 low
constexpr quint32 kLane1 = 0xFFFFFFFD; // pin 1 low
constexpr quint32 kPowerPin = 0x100; // pin 8
// The longest the window may wait for a board that hangs.
constexpr qint64 kLongestWindowPauseMs = 200;

// An IO-Warrior interface whose lap sensors of lanes 0 and 1 are pins 0 and 1 pulled low and
// whose track power of lane 0 is pin 8, watched by a tap.
struct TappedIoWarrior
{
    TappedIoWarrior()
    {
        io.setInputPattern(0, kAllHigh);
        io.setInputPattern(CRacewayIo::lapSensorOfTrack(0), kLane0);
        io.setInputPattern(CRacewayIo::lapSensorOfTrack(1), kLane1);
        io.setOutputPin(CRacewayIo::powerOutputOfTrack(0), kPowerPin, false);
        io.installEventFilter(&tap);
        io.setReceiver(&tap);
    }

    CEventTap tap;
    CIoWarriorIo io;
};

// The last output report the board got, in hex; empty before the first.
QByteArray lastReport(const CFakeIoWarriorBoard &board)
{
    const QList<QByteArray> reports = board.writtenReports();
    return reports.isEmpty() ? QByteArray() : reports.last().toHex();
}

// The sensors of the last set the tap got; none before the first.
QBitArray lastSensors(const CEventTap &tap)
{
    return tap.sensorSets.isEmpty() ? QBitArray() : tap.sensorSets.last().sensors;
}

QString unsupportedText(int productId)
{
    return QString("Das IO-Warrior-Board mit der Produkt-ID 0x%1 wird nicht unterstützt "
                   "(unterstützt: IO-Warrior24, 28, 40, 56 und 100)")
        .arg(productId, 4, 16, QLatin1Char('0'));
}

// A polling thread of the test's own, stopped and deleted however the test ends.
using OwnThread = std::unique_ptr<CIoWarriorThread, void (*)(CIoWarriorThread *)>;
OwnThread ownThread()
{
    return OwnThread(new CIoWarriorThread,
        [](CIoWarriorThread *thread) { CPollingThread::stopAndDelete(thread, "TestIoWarrior"); });
}

// The threads of the process that have not ended.
int runningThreads()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

QList<QByteArray> hex(const QList<QByteArray> &reports)
{
    QList<QByteArray> digits;
    for (const QByteArray &report : reports)
        digits.append(report.toHex());
    return digits;
}
} // namespace

// The IO-Warrior device, its polling thread and its interface on a fake board.
class TestIoWarrior : public QObject
{
    Q_OBJECT

private slots:
    void typeFollowsTheBoard_data();
    void typeFollowsTheBoard();
    void aTypeAskedForOrStoredWins();
    void configurationRoundTrip();
    void readsAndCapturesPins();
    void outputsReachABoardThatIsNotPolled_data();
    void outputsReachABoardThatIsNotPolled();
    void outputsQueuedBetweenPassesMakeOneReport();
    void writtenPinsPostNoEvent();
    void outputsBetweenRunsAreWrittenDirectly();
    void pollingThreadRunsAndStops_data();
    void pollingThreadRunsAndStops();
    void lastReleaseClosesTheBoard();
    void boardThatGoesAwayIsReportedAndReopened_data();
    void boardThatGoesAwayIsReportedAndReopened();
    void threadSleepsWhileTheBoardIsAway();
    void boardNotThereIsShownAndLookedFor_data();
    void boardNotThereIsShownAndLookedFor();
    void passingErrorsKeepTheBoard_data();
    void passingErrorsKeepTheBoard();
    void unsupportedBoardAtARacesStartIsLookedPast_data();
    void unsupportedBoardAtARacesStartIsLookedPast();
    void unsupportedBoardFoundDuringARaceIsLookedPast_data();
    void unsupportedBoardFoundDuringARaceIsLookedPast();
    void outputsAtARacesEndReachAHangingBoard_data();
    void outputsAtARacesEndReachAHangingBoard();
    void aWordTheRunsLastPassMissedIsWrittenAfterIt();
    void anOutputSetAsTheFirstRunStartsReachesTheBoard();
    void aRunStartedAgainWhileTheStoppedOneWaitsForTheBoard();
    void anInterfaceGoesWithoutWaitingForAHangingBoard_data();
    void anInterfaceGoesWithoutWaitingForAHangingBoard();
};

void TestIoWarrior::typeFollowsTheBoard_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<CFakeIoWarriorBoard::Route>("route");

    const auto kit = CFakeIoWarriorBoard::Route::Kit;
    QTest::newRow("IO-Warrior40") << 0x1500 << 3 << true << kit;
    QTest::newRow("IO-Warrior24") << 0x1501 << 2 << true << kit;
    QTest::newRow("0x1502") << 0x1502 << 2 << false << kit;
    QTest::newRow("IO-Warrior56") << 0x1503 << 7 << true << kit;
    QTest::newRow("IO-Warrior28") << 0x1504 << 6 << true << kit;
    QTest::newRow("IO-Warrior100") << 0x1506 << 8 << true << kit;
    QTest::newRow("unknown board") << 0x0815 << 2 << false << kit;
    QTest::newRow("no board") << CFakeIoWarriorBoard::NoBoard << 2 << false << kit;

    const auto driver = CFakeIoWarriorBoard::Route::KernelDriver;
    QTest::newRow("IO-Warrior40, kernel driver") << 0x1500 << 3 << true << driver;
    QTest::newRow("IO-Warrior24, kernel driver") << 0x1501 << 2 << true << driver;
    QTest::newRow("IO-Warrior56, kernel driver") << 0x1503 << 7 << true << driver;
    QTest::newRow("IO-Warrior28, kernel driver") << 0x1504 << 6 << true << driver;
    QTest::newRow("IO-Warrior28L, kernel driver") << 0x1505 << 6 << true << driver;
    QTest::newRow("IO-Warrior100, kernel driver") << 0x1506 << 8 << true << driver;
    QTest::newRow("0x158a as IO-Warrior24, kernel driver") << 0x158a << 2 << true << driver;
    QTest::newRow("0x158b as IO-Warrior56, kernel driver") << 0x158b << 7 << true << driver;
    QTest::newRow("no board, kernel driver")
        << CFakeIoWarriorBoard::NoBoard << 2 << false << driver;
}

void TestIoWarrior::typeFollowsTheBoard()
{
    QFETCH(int, productId);
    QFETCH(int, type);
    QFETCH(bool, readable);
    QFETCH(CFakeIoWarriorBoard::Route, route);

    CFakeIoWarriorBoard board(productId, route);
    TappedIoWarrior boards;
    QCOMPARE(boards.io.getType(), type);

    // A board that cannot be read reads all high, so it never reports a sensor, and is
    // written nothing; the run looks for a board it can read.
    board.setInputs(kLane0);
    QCOMPARE(boards.io.getInputs(), sensorBits(readable ? QList<int> { 1 } : QList<int> {}));
    if (readable)
        return;
    QCOMPARE(boards.io.scanInput(9), kAllHigh);
    boards.io.setOutput(1, false);
    QVERIFY(board.writtenReports().isEmpty());
    boards.io.start();
    QVERIFY(boards.io.isRunning());
}

void TestIoWarrior::aTypeAskedForOrStoredWins()
{
    CFakeIoWarriorBoard board(kIoWarrior40);
    QCOMPARE(CIoWarriorIo(CRacewayIo::IoWarrior100Type).getType(), 8);
    const std::unique_ptr<CRacewayIo> created(CRacewayIoFactory::createIoWarrior24Io());
    QCOMPARE(created->getType(), 2);

    CIoWarriorIo stored(CRacewayIo::IoWarrior56Type);
    const std::unique_ptr<CRacewayIo> built(CRacewayIoFactory::createRacewayIo(stored.getConfig()));
    QVERIFY(qobject_cast<CIoWarriorIo *>(built.get()));
    QCOMPARE(built->getType(), 7);
}

void TestIoWarrior::configurationRoundTrip()
{
    CFakeIoWarriorBoard board(kIoWarrior40);
    CIoWarriorIo fresh;
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        QCOMPARE(fresh.getInputPattern(i), kAllHigh);
    for (int i = 0; i < CRacewayIo::NumberOfOutputs; ++i)
        QCOMPARE(fresh.getOutputMask(i), kAllHigh);
    QCOMPARE(fresh.getConfig().size(), 296);

    ConfigFixtures::fillDistinctly(fresh);
    const std::unique_ptr<CRacewayIo> restored(CRacewayIoFactory::createRacewayIo(fresh.getConfig()));
    QCOMPARE(restored->getConfig(), fresh.getConfig());
    QCOMPARE(restored->getOutputMask(0), kAllHigh);

    const QByteArray old = ConfigFixtures::oldLayout(6, [](QDataStream &) {});
    const std::unique_ptr<CRacewayIo> fromOld(CRacewayIoFactory::createRacewayIo(old));
    QCOMPARE(fromOld->getType(), 6);
    QVERIFY(ConfigFixtures::holdsTheOldLayoutValues(*fromOld));
}

void TestIoWarrior::readsAndCapturesPins()
{
    CFakeIoWarriorBoard board(kIoWarrior40);
    TappedIoWarrior boards;
    QCOMPARE(boards.io.getInputs(), sensorBits({}));
    board.setInputs(kLane0 & kLane1);
    QCOMPARE(boards.io.getInputs(), sensorBits({ 1, 2 }));
    QCOMPARE(boards.io.scanInput(9), kLane0 & kLane1);
    QCOMPARE(boards.io.getInputPattern(9), kLane0 & kLane1);

    // No answer is no pin pulled low.
    board.setSilent(true);
    QCOMPARE(boards.io.getInputs(), sensorBits({}));
    QCOMPARE(boards.io.scanInput(9), kAllHigh);
}

void TestIoWarrior::outputsReachABoardThatIsNotPolled_data()
{
    QTest::addColumn<int>("productId");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("report");

    QTest::newRow("off") << kIoWarrior40 << kPowerPin << false << false
                         << QByteArray("00fffeffff");
    QTest::newRow("on") << kIoWarrior40 << kPowerPin << false << true << QByteArray("00ffffffff");
    QTest::newRow("on, inverted") << kIoWarrior40 << kPowerPin << true << true
                                  << QByteArray("00fffeffff");
    QTest::newRow("no pin: the word unchanged") << kIoWarrior40 << kAllHigh << false << false
                                                << QByteArray("00ffffffff");
    QTest::newRow("16 pins get the low 16 bits")
        << 0x1501 << 0x00010001u << false << false << QByteArray("00feff");
    QTest::newRow("56: the pins beyond stay high")
        << 0x1503 << 0x80000000u << false << false << QByteArray("00ffffff7fffffff");
}

void TestIoWarrior::outputsReachABoardThatIsNotPolled()
{
    QFETCH(int, productId);
    QFETCH(quint32, mask);
    QFETCH(bool, inverted);
    QFETCH(bool, on);
    QFETCH(QByteArray, report);

    CFakeIoWarriorBoard board(productId);
    CIoWarriorIo io;
    // The board starts with every pin high.
    QTRY_COMPARE(board.writtenReports().size(), 1);
    QCOMPARE(board.writtenReports().first(),
        IoWarriorReports::outputReport(productId, kAllHigh));
    io.setOutputPin(1, mask, inverted);
    io.setOutput(1, on);
    QTRY_COMPARE(board.writtenReports().size(), 2);
    QCOMPARE(board.writtenReports().last().toHex(), report);
    QCOMPARE(board.writeTimeoutMs(), 1000);
}

void TestIoWarrior::outputsQueuedBetweenPassesMakeOneReport()
{
    CFakeIoWarriorBoard board(kIoWarrior40);
    CIoWarriorThread thread;
    thread.pollOnce();
    QCOMPARE(board.writtenReports().size(), 1);

    // Pin 8 off, pin 9 off, then pin 8 on again: one report with the final word.
    thread.queueOutput(0xFFFFFEFF, 0x100);
    thread.queueOutput(0xFFFFFCFF, 0x200);
    thread.queueOutput(0xFFFFFDFF, 0x100);
    thread.pollOnce();
    thread.pollOnce();
    QCOMPARE(hex(board.writtenReports()).mid(1), QList<QByteArray> { "00fffdffff" });

    // A word of 0 is a state like any other.
    thread.queueOutput(0, kAllHigh);
    thread.pollOnce();
    QCOMPARE(hex(board.writtenReports()).mid(1),
        QList<QByteArray>({ "00fffdffff", "0000000000" }));
}

void TestIoWarrior::writtenPinsPostNoEvent()
{
    CFakeIoWarriorBoard board(kIoWarrior40);
    TappedIoWarrior boards;
    CIoWarriorThread thread;
    thread.setReceiver(&boards.io);

    // The pins the thread writes read back as written: no event.
    thread.pollOnce();
    thread.queueOutput(~kPowerPin, kPowerPin);
    thread.pollOnce();
    thread.pollOnce();
    QCoreApplication::sendPostedEvents();
    QVERIFY(boards.tap.rawInputs.isEmpty());

    // A sensor pin that moves is posted once, with the written pin as it reads.
    board.setInputs(kLane1);
    thread.pollOnce();
    thread.pollOnce();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(boards.tap.rawInputs.size(), 1);
    QCOMPARE(boards.tap.rawInputs.first().raw, kLane1 & ~kPowerPin);
    QTRY_COMPARE(boards.tap.sensorSets.size(), 1);
    QCOMPARE(boards.tap.sensorSets.first().sensors, sensorBits({ 2 }));
}

void TestIoWarrior::outputsBetweenRunsAreWrittenDirectly()
{
    CFakeIoWarriorBoard board(kIoWarrior40);
    TappedIoWarrior boards;
    const OwnThread thread = ownThread();
    thread->setReceiver(&boards.io);

    // A word queued before the first run began is written by it.
    QVERIFY(thread->queueOutput(~kPowerPin, kPowerPin));
    thread->startPolling();
    QTRY_COMPARE(lastReport(board), QByteArray("00fffeffff"));

    // Once a run has written its last output, the thread takes none: the caller writes it.
    thread->stop();
    QVERIFY(thread->wait(5000));
    QVERIFY(!thread->queueOutput(0, kAllHigh));
}

void TestIoWarrior::pollingThreadRunsAndStops_data()
{
    QTest::addColumn<CFakeIoWarriorBoard::Route>("route");

    QTest::newRow("kit") << CFakeIoWarriorBoard::Route::Kit;
    QTest::newRow("kernel driver") << CFakeIoWarriorBoard::Route::KernelDriver;
}

void TestIoWarrior::pollingThreadRunsAndStops()
{
    QFETCH(CFakeIoWarriorBoard::Route, route);

    CFakeIoWarriorBoard board(kIoWarrior40, route);
    auto boards = std::make_unique<TappedIoWarrior>();
    CIoWarriorIo &io = boards->io;
    io.start();
    QTRY_VERIFY(io.isRunning());
    QVERIFY(board.waitForPinReads());

    board.setInputs(kLane0);
    QTRY_COMPARE(boards->tap.sensorSets.size(), 1);
    QCOMPARE(boards->tap.sensorSets.first().sensors, sensorBits({ 1 }));
    // The GUI thread reads while the thread polls: each read gets its own answer.
    for (int read = 0; read < 100; ++read)
        QCOMPARE(io.getInputs(), sensorBits({ 1 }));
    // While the thread runs, it writes the outputs.
    io.setOutput(1, false);
    QTRY_COMPARE(board.writtenReports().size(), 2);
    QCOMPARE(board.writtenReports().last().toHex(), QByteArray("00fffeffff"));

    io.stop();
    QTRY_VERIFY(!io.isRunning());
    io.setOutput(1, true);
    QTRY_COMPARE(board.writtenReports().last().toHex(), QByteArray("00ffffffff"));
    // Deleted while polling: the interface stops its thread, which ends on its own.
    io.start();
    QTRY_VERIFY(io.isRunning());
    boards.reset();
}

void TestIoWarrior::lastReleaseClosesTheBoard()
{
    CFakeIoWarriorBoard board(kIoWarrior40);
    auto first = std::make_unique<CIoWarriorIo>();
    auto second = std::make_unique<CIoWarriorIo>();
    first.reset();
    QVERIFY(!board.isClosed());
    // Once the output thread that gave the board its first report has ended too.
    second.reset();
    QTRY_VERIFY(board.isClosed());
}

void TestIoWarrior::boardThatGoesAwayIsReportedAndReopened_data()
{
    pollingThreadRunsAndStops_data();
}

void TestIoWarrior::boardThatGoesAwayIsReportedAndReopened()
{
    QFETCH(CFakeIoWarriorBoard::Route, route);

    CFakeIoWarriorBoard board(kIoWarrior40, route);
    TappedIoWarrior boards;
    boards.io.setReopenInterval(20);
    QSignalSpy texts(&boards.io, &CRacewayIo::deviceStatusText);
    boards.io.start();
    QTRY_VERIFY(boards.io.isRunning());
    QVERIFY(board.waitForPinReads());
    board.setInputs(kLane0);
    QTRY_COMPARE(boards.tap.sensorSets.size(), 1);
    boards.io.setOutput(1, false);
    QTRY_COMPARE(board.writtenReports().size(), 2);

    // Unplugged during the race: reported and logged once, and the race goes on.
    LogCapture log;
    board.unplug();
    QVERIFY(waitForSignals(texts));
    QCOMPARE(texts.last().at(0).toString(),
        "Verbindung zum IO-Warrior-Board verloren – sie wird wiederhergestellt, sobald es zurück "
        "ist");
    QVERIFY(boards.io.isRunning());

    // Back: found, reported, and its track power set again as it was.
    board.plugIn();
    QVERIFY(waitForSignals(texts, 2));
    QCOMPARE(texts.last().at(0).toString(), "Das IO-Warrior-Board ist wieder verbunden");
    QTRY_COMPARE(board.writtenReports().size(), 3);
    QCOMPARE(board.writtenReports().last().toHex(), QByteArray("00fffeffff"));
    board.setInputs(kLane1);
    QTRY_COMPARE(boards.tap.sensorSets.last().sensors, sensorBits({ 2 }));
    QCOMPARE(log.count("IO-Warrior board is gone"), 1);
    QCOMPARE(texts.size(), 2);
    // The board that was gone was let alone: one read found it gone, none came after.
    QCOMPARE(board.transfersWhileUnplugged(), 1);
}

void TestIoWarrior::threadSleepsWhileTheBoardIsAway()
{
    constexpr int kReopenIntervalMs = 50;
    CFakeIoWarriorBoard board(kIoWarrior40);
    TappedIoWarrior boards;
    boards.io.setReopenInterval(kReopenIntervalMs);
    boards.io.start();
    QTRY_VERIFY(boards.io.isRunning());
    const int opened = board.openAttempts();

    QElapsedTimer away;
    away.start();
    board.unplug();
    // Looked for four times, a reopen interval apart, and never read in between.
    QTRY_VERIFY(board.openAttempts() >= opened + 4);
    QVERIFY(away.elapsed() >= 4 * kReopenIntervalMs);
    QCOMPARE(board.transfersWhileUnplugged(), 1);
    QVERIFY(boards.io.isRunning());

    // Stopped while it waits: the thread ends.
    boards.io.stop();
    QTRY_VERIFY(!boards.io.isRunning());
}

void TestIoWarrior::boardNotThereIsShownAndLookedFor_data()
{
    QTest::addColumn<CFakeIoWarriorBoard::Route>("route");
    QTest::addColumn<bool>("goneBetweenRaces"); // else not there since the program started
    QTest::addColumn<QStringList>("texts");

    const QString notFound
        = "Kein IO-Warrior-Board gefunden – es wird gesucht, solange ein Rennen läuft";
    const QStringList found { notFound, "Das IO-Warrior-Board ist gefunden und verbunden" };
    const QStringList back { notFound,
        "Verbindung zum IO-Warrior-Board verloren – sie wird wiederhergestellt, sobald es zurück "
        "ist",
        "Das IO-Warrior-Board ist wieder verbunden" };
    const auto kit = CFakeIoWarriorBoard::Route::Kit;
    const auto driver = CFakeIoWarriorBoard::Route::KernelDriver;
    QTest::newRow("not there at the start") << kit << false << found;
    QTest::newRow("not there at the start, kernel driver") << driver << false << found;
    QTest::newRow("gone between races") << kit << true << back;
    QTest::newRow("gone between races, kernel driver") << driver << true << back;
}

// The board is plugged in during the race: found, given its outputs, and its passes count.
void TestIoWarrior::boardNotThereIsShownAndLookedFor()
{
    QFETCH(CFakeIoWarriorBoard::Route, route);
    QFETCH(bool, goneBetweenRaces);
    QFETCH(QStringList, texts);

    LogCapture log;
    CFakeIoWarriorBoard board(kIoWarrior40, route);
    const int threads = runningThreads();
    if (!goneBetweenRaces)
        board.unplug();
    TappedIoWarrior boards;
    boards.io.setReopenInterval(20);
    if (goneBetweenRaces) {
        board.unplug();
        QCOMPARE(boards.io.getInputs(), sensorBits({}));
    }
    QSignalSpy shown(&boards.io, &CRacewayIo::deviceStatusText);
    // As a race starts: connected, outputs set, started. No thread stays to write a word for a
    // board that is not there: the board is given the word once it is found.
    boards.io.connectDevice();
    boards.io.setOutput(1, false);
    QTRY_VERIFY(runningThreads() <= threads);
    boards.io.start();
    QVERIFY(boards.io.isRunning());
    QVERIFY(waitForSignals(shown, texts.size() - 1));

    board.plugIn();
    QVERIFY(waitForSignals(shown, texts.size()));
    QStringList seen;
    for (const QList<QVariant> &text : qAsConst(shown))
        seen << text.at(0).toString();
    QCOMPARE(seen, texts);
    QTRY_COMPARE(lastReport(board), QByteArray("00fffeffff"));
    QVERIFY(board.waitForPinReads());
    board.setInputs(kLane0);
    QTRY_COMPARE(lastSensors(boards.tap), sensorBits({ 1 }));
    QCOMPARE(log.count("no IO-Warrior board found"), 1);
}

void TestIoWarrior::passingErrorsKeepTheBoard_data()
{
    QTest::addColumn<CFakeIoWarriorBoard::Route>("route");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("gone");

    const auto driver = CFakeIoWarriorBoard::Route::KernelDriver;
    // The kit gives no report for a request that timed out.
    QTest::newRow("no answer") << CFakeIoWarriorBoard::Route::Kit << ETIMEDOUT << false;
    QTest::newRow("ETIMEDOUT") << driver << ETIMEDOUT << false;
    QTest::newRow("EPIPE") << driver << EPIPE << false;
    QTest::newRow("EPROTO") << driver << EPROTO << false;
    QTest::newRow("ENODEV") << driver << ENODEV << true;
    QTest::newRow("ESHUTDOWN") << driver << ESHUTDOWN << true;
}

// Requests fail for a while during a race, an output among them.
void TestIoWarrior::passingErrorsKeepTheBoard()
{
    QFETCH(CFakeIoWarriorBoard::Route, route);
    QFETCH(int, error);
    QFETCH(bool, gone);

    LogCapture log;
    CFakeIoWarriorBoard board(kIoWarrior40, route);
    TappedIoWarrior boards;
    boards.io.setReopenInterval(20);
    QSignalSpy shown(&boards.io, &CRacewayIo::deviceStatusText);
    boards.io.start();
    QTRY_VERIFY(boards.io.isRunning());
    QVERIFY(board.waitForPinReads());
    board.setInputs(kLane0);
    QTRY_COMPARE(boards.tap.sensorSets.size(), 1);

    board.failTransfers(error);
    boards.io.setOutput(1, false);
    QTRY_VERIFY(board.failedTransfers() >= 10);
    board.failTransfers(0);

    // The output the board missed is written again, and the passes go on counting.
    QTRY_COMPARE(lastReport(board), QByteArray("00fffeffff"));
    board.setInputs(kLane1);
    QTRY_COMPARE(lastSensors(boards.tap), sensorBits({ 2 }));
    QVERIFY(boards.io.isRunning());
    if (gone) {
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.first().at(0).toString().contains("verloren"));
        QTRY_COMPARE(
            shown.last().at(0).toString(), QString("Das IO-Warrior-Board ist wieder verbunden"));
        return;
    }
    QCoreApplication::processEvents();
    QVERIFY(shown.isEmpty());
    QCOMPARE(log.count("IO-Warrior board is gone"), 0);
    if (route == CFakeIoWarriorBoard::Route::KernelDriver)
        QCOMPARE(log.count(QString::fromLocal8Bit(std::strerror(error))), 1);
}

void TestIoWarrior::unsupportedBoardAtARacesStartIsLookedPast_data()
{
    QTest::addColumn<int>("productId");

    // Boards the kernel's driver takes as well.
    QTest::newRow("0x1511") << 0x1511;
    QTest::newRow("0x1512") << 0x1512;
}

// A race starts with only a board the program cannot read; one it reads is plugged in beside
// it during the race.
void TestIoWarrior::unsupportedBoardAtARacesStartIsLookedPast()
{
    QFETCH(int, productId);

    LogCapture log;
    CFakeIoWarriorBoard board(kIoWarrior40, CFakeIoWarriorBoard::Route::KernelDriver);
    board.unplug();
    board.nodes().addBoard(productId);
    TappedIoWarrior boards;
    boards.io.setReopenInterval(20);
    QSignalSpy texts(&boards.io, &CRacewayIo::deviceStatusText);
    boards.io.connectDevice();
    boards.io.start();
    QVERIFY(waitForSignals(texts));
    QCOMPARE(texts.last().at(0).toString(), unsupportedText(productId));
    QVERIFY(boards.io.isRunning());

    // Looked for as though no board were there: the board it reads is taken, and its laps
    // count.
    board.plugIn();
    QVERIFY(waitForSignals(texts, 2));
    QCOMPARE(
        texts.last().at(0).toString(), QString("Das IO-Warrior-Board ist gefunden und verbunden"));
    QVERIFY(board.waitForPinReads());
    board.setInputs(kLane0);
    QTRY_COMPARE(lastSensors(boards.tap), sensorBits({ 1 }));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(log.count("not supported"), 1);
}

void TestIoWarrior::unsupportedBoardFoundDuringARaceIsLookedPast_data()
{
    unsupportedBoardAtARacesStartIsLookedPast_data();
}

// A race starts without a board; one the program cannot read is plugged in, then, beside it,
// one it reads.
void TestIoWarrior::unsupportedBoardFoundDuringARaceIsLookedPast()
{
    QFETCH(int, productId);

    LogCapture log;
    CFakeIoWarriorBoard board(kIoWarrior40, CFakeIoWarriorBoard::Route::KernelDriver);
    board.unplug();
    TappedIoWarrior boards;
    QSignalSpy shown(&boards.io, &CRacewayIo::deviceStatusText);
    const OwnThread thread = ownThread();
    thread->setReceiver(&boards.io);
    thread->setReopenInterval(20);
    thread->startPolling();

    // It counts as not found: looked for again a reopen interval apart, without a pass in
    // between, and named once.
    const int unsupported = board.nodes().addBoard(productId);
    QTRY_VERIFY(board.nodes().timesOpened(unsupported) >= 4);
    QCOMPARE(thread->passes(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().at(0).toString(), unsupportedText(productId));
    QCOMPARE(log.count("not supported"), 1);

    // The board it reads is taken, on the nodes after the other's, and its passes count.
    board.plugIn();
    QVERIFY(waitForSignals(shown, 2));
    QCOMPARE(
        shown.last().at(0).toString(), QString("Das IO-Warrior-Board ist gefunden und verbunden"));
    QVERIFY(board.waitForPinReads());
    board.setInputs(kLane0);
    QTRY_COMPARE(lastSensors(boards.tap), sensorBits({ 1 }));
    QVERIFY(thread->passes() > 0);
    QCOMPARE(shown.size(), 2);
}

void TestIoWarrior::outputsAtARacesEndReachAHangingBoard_data()
{
    QTest::addColumn<CFakeIoWarriorBoard::Route>("route");
    QTest::addColumn<int>("error");

    const auto driver = CFakeIoWarriorBoard::Route::KernelDriver;
    QTest::newRow("ETIMEDOUT") << driver << ETIMEDOUT;
    QTest::newRow("EPROTO") << driver << EPROTO;
    QTest::newRow("EPIPE") << driver << EPIPE;
    QTest::newRow("no answer, kit") << CFakeIoWarriorBoard::Route::Kit << ETIMEDOUT;
}

// The race ends as the race engine ends it: the polling thread stopped first, then track power,
// start lights and the end signal set, while the board fails every request for a while.
void TestIoWarrior::outputsAtARacesEndReachAHangingBoard()
{
    QFETCH(CFakeIoWarriorBoard::Route, route);
    QFETCH(int, error);
    constexpr int kReopenIntervalMs = 200;

    CFakeIoWarriorBoard board(kIoWarrior40, route);
    TappedIoWarrior boards;
    // Outputs 1 to 16 on pins 8 to 23.
    for (int output = 1; output < CRacewayIo::NumberOfOutputs; ++output)
        boards.io.setOutputPin(output, 1u << (output + 7), false);
    boards.io.setReopenInterval(kReopenIntervalMs);
    boards.io.start();
    QTRY_VERIFY(boards.io.isRunning());
    boards.io.stop();
    QTRY_VERIFY(!boards.io.isRunning());

    board.failTransfers(error);
    for (int lane = 0; lane < CRacewayIo::NumberOfTracks; ++lane)
        boards.io.setOutput(CRacewayIo::powerOutputOfTrack(lane), false);
    for (int light = 0; light < CRacewayIo::NumberOfStartLights; ++light)
        boards.io.setOutput(CRacewayIo::startLightOutput(light), true);
    boards.io.setOutput(14, false); // green light
    boards.io.setOutput(16, true); // end signal
    // The board is given the word again a reopen interval after each miss, and never by the
    // window. The stopped run may miss it once more in its last pass, beside the thread that
    // writes it again: of five misses, three at least are writes again.
    QTRY_VERIFY(board.failedOutputReports() >= 5);
    QCOMPARE(board.failedOutputReportsRetriedWithin(kReopenIntervalMs), 0);
    QCOMPARE(board.failedTransfersIn(QThread::currentThread()), 0);

    board.failTransfers(0);
    // Track power off (pins 8 to 15), the red lights and the end signal on, green off (pin 21).
    QTRY_COMPARE(lastReport(board), QByteArray("00ff00dfff"));
}

void TestIoWarrior::aWordTheRunsLastPassMissedIsWrittenAfterIt()
{
    CFakeIoWarriorBoard board(kIoWarrior40, CFakeIoWarriorBoard::Route::KernelDriver);
    TappedIoWarrior boards;
    boards.io.setReopenInterval(20);
    boards.io.start();
    QVERIFY(board.waitForPinReads());
    board.setInputs(kLane0);
    QTRY_COMPARE(boards.tap.sensorSets.size(), 1);

    board.failTransfers(ETIMEDOUT);
    boards.io.setOutput(1, false);
    QTRY_VERIFY(board.failedTransfers() >= 10);
    boards.io.stop();
    QTRY_VERIFY(!boards.io.isRunning());

    // No output follows the end of the run.
    board.failTransfers(0);
    QTRY_COMPARE(lastReport(board), QByteArray("00fffeffff"));
}

// A race starts so: the run first, then the end signal set off, before the new thread may
// have got to run.
void TestIoWarrior::anOutputSetAsTheFirstRunStartsReachesTheBoard()
{
    CFakeIoWarriorBoard board(kIoWarrior40);
    TappedIoWarrior boards;
    boards.io.start();
    boards.io.setOutput(1, false);
    QTRY_COMPARE(lastReport(board), QByteArray("00fffeffff"));
}

// A race is stopped while the board holds the polling thread in a request, as the kernel's
// driver does for 5 s when the board does not answer, and the next race starts meanwhile.
void TestIoWarrior::aRunStartedAgainWhileTheStoppedOneWaitsForTheBoard()
{
    CFakeIoWarriorBoard board(kIoWarrior40, CFakeIoWarriorBoard::Route::KernelDriver);
    TappedIoWarrior boards;
    boards.io.start();
    QVERIFY(board.waitForPinReads());
    board.hang(CFakeIoWarriorNodes::Hang::Requests, 5000);
    QTRY_COMPARE(board.hangingRequests(), 1);

    const CThreadClock window;
    boards.io.stop();
    QVERIFY(!boards.io.isRunning());
    boards.io.setOutput(1, false);
    boards.io.start();
    QVERIFY(boards.io.isRunning());
    QVERIFY2(window.elapsedMs() < kLongestWindowPauseMs,
        qPrintable(QString::number(window.elapsedMs())));

    // A car stops on lane 0's sensor meanwhile and has left before the window hears that the
    // stopped run, which read it last on its own clock, has ended (the wait runs no events).
    // That reading is no news to the new run, which reports the pins as it finds them.
    board.setInputs(kLane0);
    const int reads = board.pinReads();
    board.hang(CFakeIoWarriorNodes::Hang::Nothing);
    const QDeadlineTimer answered(5000);
    while (board.pinReads() == reads && !answered.hasExpired())
        QThread::yieldCurrentThread();
    QVERIFY(board.pinReads() > reads);
    board.setInputs(kAllHigh);
    QTRY_VERIFY(!boards.tap.sensorSets.isEmpty());
    QCOMPARE(boards.tap.sensorSets.first().sensors, sensorBits({}));

    // Once the board answers, the new run sets the output and its passes count.
    QTRY_COMPARE(lastReport(board), QByteArray("00fffeffff"));
    board.setInputs(kLane0);
    QTRY_COMPARE(lastSensors(boards.tap), sensorBits({ 1 }));
    QVERIFY(boards.io.isRunning());
}

void TestIoWarrior::anInterfaceGoesWithoutWaitingForAHangingBoard_data()
{
    QTest::addColumn<bool>("answered"); // else the request times out

    QTest::newRow("the request times out") << false;
    // What the thread then reads and posts goes nowhere: its receiver has gone.
    QTest::newRow("the board answers with a car on a sensor") << true;
}

// The interface goes (another raceway is chosen, the next race builds its own, the program
// ends) while the board holds its polling thread in a request.
void TestIoWarrior::anInterfaceGoesWithoutWaitingForAHangingBoard()
{
    QFETCH(bool, answered);
    constexpr int kTimeoutMs = 1000;
    CFakeIoWarriorBoard board(kIoWarrior40, CFakeIoWarriorBoard::Route::KernelDriver);
    auto boards = std::make_unique<TappedIoWarrior>();
    boards->io.start();
    QVERIFY(board.waitForPinReads());
    board.hang(CFakeIoWarriorNodes::Hang::Requests, kTimeoutMs);
    QTRY_COMPARE(board.hangingRequests(), 1);

    const CThreadClock window;
    boards.reset();
    QVERIFY2(window.elapsedMs() < kLongestWindowPauseMs,
        qPrintable(QString::number(window.elapsedMs())));
    // The thread keeps the board open until its request has ended, then lets it go.
    QVERIFY(board.isInUse());
    if (answered) {
        board.setInputs(kLane0);
        board.hang(CFakeIoWarriorNodes::Hang::Nothing);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!board.isInUse(), 3 * kTimeoutMs);
}

TEMPOVIK_TEST(TestIoWarrior)
#include "tst_iowarrior.moc"
