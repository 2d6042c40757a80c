#include "CEventTap.h"
#include "CFakeIoWarriorBoard.h"
#include "CIoWarriorIo.h"
#include "CIoWarriorThread.h"
#include "CRacewayIoFactory.h"
#include "ConfigFixtures.h"
#include "IoWarriorReports.h"
#include "LogCapture.h"
#include "SensorBits.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <QElapsedTimer>

#include <memory>

Q_DECLARE_METATYPE(CFakeIoWarriorBoard::Route)

namespace {
constexpr int kIoWarrior40 = 0x1500;
constexpr quint32 kAllHigh = 0xFFFFFFFF;
constexpr quint32 kLane0 = 0xFFFFFFFE; // pin 0 low
constexpr quint32 kLane1 = 0xFFFFFFFD; // pin 1 low
constexpr quint32 kPowerPin = 0x100; // pin 8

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
    void noBoardIsNoMessage();
    void configurationRoundTrip();
    void readsAndCapturesPins();
    void outputsGoStraightToABoardThatIsNotPolled_data();
    void outputsGoStraightToABoardThatIsNotPolled();
    void outputsQueuedBetweenPassesMakeOneReport();
    void writtenPinsPostNoEvent();
    void outputsBetweenRunsAreWrittenDirectly();
    void pollingThreadRunsAndStops_data();
    void pollingThreadRunsAndStops();
    void lastReleaseClosesTheBoard();
    void boardThatGoesAwayIsReportedAndReopened_data();
    void boardThatGoesAwayIsReportedAndReopened();
    void threadSleepsWhileTheBoardIsAway();
    void unsupportedBoardIsNamed_data();
    void unsupportedBoardIsNamed();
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
    // written nothing; without a board nothing starts.
    board.setInputs(kLane0);
    QCOMPARE(boards.io.getInputs(), sensorBits(readable ? QList<int> { 1 } : QList<int> {}));
    if (readable)
        return;
    QCOMPARE(boards.io.scanInput(9), kAllHigh);
    boards.io.setOutput(1, false);
    QVERIFY(board.writtenReports().isEmpty());
    boards.io.start();
    if (productId == CFakeIoWarriorBoard::NoBoard)
        QVERIFY(!boards.io.isRunning());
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

void TestIoWarrior::noBoardIsNoMessage()
{
    CFakeIoWarriorBoard board(
        CFakeIoWarriorBoard::NoBoard, CFakeIoWarriorBoard::Route::KernelDriver);
    LogCapture log;
    TappedIoWarrior boards;
    QCOMPARE(log.count("IO-Warrior board"), 0);
    QCOMPARE(boards.io.getType(), 2);
    QCOMPARE(boards.io.getInputs(), sensorBits({}));
    QCOMPARE(boards.io.scanInput(3), kAllHigh);
    boards.io.setOutput(1, true);
    boards.io.start();
    QVERIFY(!boards.io.isRunning());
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

void TestIoWarrior::outputsGoStraightToABoardThatIsNotPolled_data()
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

void TestIoWarrior::outputsGoStraightToABoardThatIsNotPolled()
{
    QFETCH(int, productId);
    QFETCH(quint32, mask);
    QFETCH(bool, inverted);
    QFETCH(bool, on);
    QFETCH(QByteArray, report);

    CFakeIoWarriorBoard board(productId);
    CIoWarriorIo io;
    // The board starts with every pin high.
    QCOMPARE(board.writtenReports().size(), 1);
    QCOMPARE(board.writtenReports().first(),
        IoWarriorReports::outputReport(productId, kAllHigh));
    io.setOutputPin(1, mask, inverted);
    io.setOutput(1, on);
    QCOMPARE(board.writtenReports().size(), 2);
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
    CIoWarriorThread thread;
    thread.setReceiver(&boards.io);

    // A word left waiting before a run is dropped when it starts: between runs outputs go
    // straight to the board, each with the whole word.
    QVERIFY(thread.queueOutput(0, kAllHigh));
    thread.startPolling();
    board.setInputs(kLane0);
    QTRY_COMPARE(boards.tap.sensorSets.size(), 1);
    QCOMPARE(board.writtenReports().size(), 1);

    // Once a run has written its last output, the thread takes none: the caller writes it.
    thread.stop();
    QVERIFY(thread.wait(5000));
    QVERIFY(!thread.queueOutput(0, kAllHigh));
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
    // Deleted while polling: the interface stops its thread and waits for it.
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
    second.reset();
    QVERIFY(board.isClosed());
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

void TestIoWarrior::unsupportedBoardIsNamed_data()
{
    QTest::addColumn<int>("productId");

    // Boards the kernel's driver takes as well.
    QTest::newRow("0x1511") << 0x1511;
    QTest::newRow("0x1512") << 0x1512;
    QTest::newRow("0x158a") << 0x158a;
    QTest::newRow("0x158b") << 0x158b;
}

void TestIoWarrior::unsupportedBoardIsNamed()
{
    QFETCH(int, productId);

    CFakeIoWarriorBoard board(productId, CFakeIoWarriorBoard::Route::KernelDriver);
    TappedIoWarrior boards;
    QSignalSpy texts(&boards.io, &CRacewayIo::deviceStatusText);
    boards.io.connectDevice();
    QVERIFY(waitForSignals(texts));
    QCOMPARE(texts.last().at(0).toString(),
        QString("Das IO-Warrior-Board mit der Produkt-ID 0x%1 wird nicht unterstützt (unterstützt: "
                "IO-Warrior24, 28, 40, 56 und 100)")
            .arg(productId, 4, 16, QLatin1Char('0')));
    boards.io.start();
    QVERIFY(!boards.io.isRunning());
}

TEMPOVIK_TEST(TestIoWarrior)
#include "tst_iowarrior.moc"
