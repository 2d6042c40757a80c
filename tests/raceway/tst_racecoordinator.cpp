#include "CEmulatedDevice.h"
#include "CEventTap.h"
#include "CFakeRaceCoordinatorBoard.h"
#include "CRaceCoordinator.h"
#include "CRaceCoordinatorIo.h"
#include "LinkReference.h"
#include "LogCapture.h"
#include "RaceCoordinatorMessages.h"
#include "RaceCoordinatorProtocol.h"
#include "SensorBits.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QtTest>

#include <memory>

namespace Board = RaceCoordinatorMessages;

namespace {
constexpr quint32 kNoPin = 0xFFFFFFFF;
constexpr quint32 kD2 = 0x4402FFFF;
constexpr quint32 kD3 = 0x4403FFFF;
constexpr quint32 kD8 = 0x4408FFFF;
constexpr quint32 kD9 = 0x4409FFFF;
const QByteArray kReset("RESET;");
// The last command of the start sequence.
const QByteArray kStartEnd = QByteArray::fromHex("3B 54 3B");
// The start sequence of a board whose D2 feeds lane 0's lap sensor and whose D8, lane 0's
// track power, is on: "PI", "PO", "d", "T;" and the output's level.
const QByteArray kSetUpD2D8On = QByteArray::fromHex(
    "50 49 01 44 02 3B  50 4F 01 44 08 3B  64 01 01 01 01 3B  54 3B  4F 44 08 01 3B");
// The same without "T;": what a reset flag that may hide a restart is answered with.
const QByteArray kPinsAndLevelD2D8On = QByteArray(kSetUpD2D8On).replace("T;", "");

// A RaceCoordinator interface on a port, watched by a tap that stands in for the race logic.
struct TappedCoordinator
{
    explicit TappedCoordinator(const QString &portName)
    {
        io.setPortName(portName);
        io.installEventFilter(&tap);
        io.setReceiver(&tap);
    }

    CEventTap tap;
    CRaceCoordinatorIo io;
};

using SharedCoordinator = LinkReference<CRaceCoordinator>;

// A fake board with an interface on its port that feeds lane 0's lap sensor from D2; the port
// of a board that is lost is tried again every 20 ms, and a version awaited asked for every
// 50 ms. The test plugs the board in.
struct BoardOnTheLine
{
    BoardOnTheLine()
    {
        shared.link->setReopenInterval(20);
        shared.link->setVersionRequestInterval(50);
        coordinator.io.setInputPattern(CRacewayIo::lapSensorOfTrack(0), kD2);
    }

    SharedCoordinator shared;
    CFakeRaceCoordinatorBoard board;
    TappedCoordinator coordinator { board.portName() };
};
} // namespace

Q_DECLARE_METATYPE(CFakeRaceCoordinatorBoard::Version)
Q_DECLARE_METATYPE(CFakeRaceCoordinatorBoard::ClockStart)
Q_DECLARE_METATYPE(CFakeRaceCoordinatorBoard::StartUp)

// The RaceCoordinator link and interface against an emulated board on a pseudo-terminal.
class TestRaceCoordinator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void connectResetsUntilTheBoardReportsItsVersion();
    void startSendsThePinsInUse_data();
    void startSendsThePinsInUse();
    void timeAndInputMessagesBecomeSensorEvents();
    void timeHoldingTheEndByteKeepsTheClockExact();
    void outputCommands_data();
    void outputCommands();
    void portChangesAndUnopenablePorts();
    void receiverThatGoesGetsNothingMore();
    void bytesWithoutEndAreBounded();
    void startWaitsForTheBoardToAnnounceItself();
    void boardThatGoesAwayIsReportedAndReopened();
    void boardRestartDuringARunGoesOnFromItsLastStamp_data();
    void boardRestartDuringARunGoesOnFromItsLastStamp();
    void boardThatNeverAnswersIsReported();
    void boardThatDoesNotAnnounceItselfCountsEveryLap_data();
    void boardThatDoesNotAnnounceItselfCountsEveryLap();
    void outputsKeepTheirLevelsThroughARestart_data();
    void outputsKeepTheirLevelsThroughARestart();
    void boardRestartedByItselfIsSetUpAgain_data();
    void boardRestartedByItselfIsSetUpAgain();

private:
    std::unique_ptr<CEmulatedDevice> m_board;
};

void TestRaceCoordinator::init()
{
    m_board = std::make_unique<CEmulatedDevice>();
    QVERIFY(m_board->open());
}

void TestRaceCoordinator::cleanup()
{
    m_board.reset();
}

void TestRaceCoordinator::defaults()
{
    CRaceCoordinatorIo io;
    QCOMPARE(io.getType(), 10);
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        QCOMPARE(io.getInputPattern(i), kNoPin);
    for (int i = 0; i < CRacewayIo::NumberOfOutputs; ++i) {
        QCOMPARE(io.getOutputMask(i), kNoPin);
        QVERIFY(!io.isOutputInverted(i));
    }
    QVERIFY(io.getPortName().isNull());
    QVERIFY(!io.isRunning());
    QCOMPARE(io.scanInput(1), 0u);
    QCOMPARE(io.getInputPattern(1), kNoPin);
    QCOMPARE(io.getInputs(), sensorBits({}));
    // The null port name is written as the length word 0xFFFFFFFF.
    const QByteArray config = io.getConfig();
    QCOMPARE(config.size(), 300);
    QCOMPARE(config.mid(292, 4).toHex(), QByteArray("ffffffff"));
}

void TestRaceCoordinator::connectResetsUntilTheBoardReportsItsVersion()
{
    SharedCoordinator shared;
    TappedCoordinator board(m_board->portName());
    LogCapture log;
    board.io.connectDevice();
    QVERIFY(shared.link->isConnected());
    QVERIFY(m_board->waitForWritten(kReset));
    // A pseudo-terminal has no DTR line: that is logged and the port used all the same.
    QVERIFY(log.contains("CRaceCoordinator::connect: DTR cannot be set on"));

    m_board->send(Board::version());
    QTRY_VERIFY(shared.link->isVersionReceived());
    board.io.connectDevice();
    board.io.start();
    QVERIFY(m_board->waitForWritten(kStartEnd));
    QCOMPARE(m_board->written().count(kReset), 1);
    // The version is not forwarded.
    QVERIFY(board.tap.rawInputs.isEmpty());

    // A reconnect forgets the version: the board is reset again.
    shared.link->reconnect();
    QVERIFY(!shared.link->isVersionReceived());
    board.io.connectDevice();
    QVERIFY(m_board->waitForWritten(kReset, 2));
}

void TestRaceCoordinator::startSendsThePinsInUse_data()
{
    QTest::addColumn<QList<quint32>>("sensorPins"); // lap sensors of lanes 0, 1, …
    QTest::addColumn<quint32>("powerPin"); // track power of lane 0
    QTest::addColumn<QByteArray>("written");

    const QByteArray dAndTime = QByteArray::fromHex("64 01 01 01 01 3B") + "T;";
    QTest::newRow("two sensors and one output")
        << QList<quint32> { kD2, kD3 } << kD8
        << QByteArray::fromHex("50 49 02 44 02 44 03 3B 50 4F 01 44 08 3B") + dAndTime;
    QTest::newRow("one pin for two lanes") << QList<quint32> { kD2, kD2 } << kNoPin
                                           << QByteArray::fromHex("50 49 02 44 02 44 02 3B")
            + dAndTime;
    QTest::newRow("no pin") << QList<quint32> {} << kNoPin << dAndTime;
}

void TestRaceCoordinator::startSendsThePinsInUse()
{
    QFETCH(QList<quint32>, sensorPins);
    QFETCH(quint32, powerPin);
    QFETCH(QByteArray, written);

    TappedCoordinator board(m_board->portName());
    for (int lane = 0; lane < sensorPins.size(); ++lane)
        board.io.setInputPattern(CRacewayIo::lapSensorOfTrack(lane), sensorPins.at(lane));
    board.io.setOutputPin(CRacewayIo::powerOutputOfTrack(0), powerPin, false);
    m_board->addReply(kReset, Board::version());
    board.io.connectDevice();
    QVERIFY(m_board->waitForWritten(kReset));
    board.io.start();
    QVERIFY(board.io.isRunning());
    QVERIFY(m_board->waitForWritten(kReset + written));

    // Every start sends the whole sequence again.
    board.io.stop();
    QVERIFY(!board.io.isRunning());
    board.io.start();
    QVERIFY(m_board->waitForWritten(kReset + written + written));
}

void TestRaceCoordinator::timeAndInputMessagesBecomeSensorEvents()
{
    TappedCoordinator board(m_board->portName());
    board.io.setInputPattern(CRacewayIo::lapSensorOfTrack(0), kD2);
    board.io.setInputPattern(CRacewayIo::sector2SensorOfTrack(1), kD3);
    board.io.setInputPattern(CRacewayIo::lapSensorOfTrack(1), kD3);
    board.io.connectDevice();

    // 1234 ms in two time messages, then a pass over D2.
    m_board->send(Board::time(1000000) + Board::time(234999) + Board::input('D', 2));
    QTRY_COMPARE(board.tap.sensorSets.size(), 1);
    QCOMPARE(board.tap.sensorSets.at(0).sensors, sensorBits({ 1 }));
    QCOMPARE(board.tap.sensorSets.at(0).timeStamp, 1234);

    // State 1 posts nothing; a pin two sensors use sets both; a pin no sensor uses posts an
    // empty set. No remainder below a millisecond is lost: 1234999 us and 2 x 1500 us make
    // 1237 ms.
    m_board->send(Board::input('D', 2, 1) + Board::time(1500) + Board::time(1500)
        + Board::input('D', 3) + Board::input('A', 7) + "G1;");
    QTRY_COMPARE(board.tap.sensorSets.size(), 3);
    QCOMPARE(board.tap.sensorSets.at(1).sensors, sensorBits({ 2, 27 }));
    QCOMPARE(board.tap.sensorSets.at(1).timeStamp, 1237);
    QCOMPARE(board.tap.sensorSets.at(2).sensors, sensorBits({}));

    // The reset flag sets the clock to 0 whatever the time; a torn time message (a stray 'T'
    // before an input) neither adds nor resets.
    m_board->send(Board::time(5000000, 1) + Board::time(7000) + "T" + Board::input('D', 2)
        + Board::input('D', 2));
    QTRY_COMPARE(board.tap.sensorSets.size(), 4);
    QCOMPARE(board.tap.sensorSets.at(3).sensors, sensorBits({ 1 }));
    QCOMPARE(board.tap.sensorSets.at(3).timeStamp, 7);
    QCOMPARE(board.io.getInputs(), sensorBits({}));
}

void TestRaceCoordinator::timeHoldingTheEndByteKeepsTheClockExact()
{
    TappedCoordinator board(m_board->portName());
    board.io.setInputPattern(CRacewayIo::lapSensorOfTrack(0), kD2);
    board.io.connectDevice();

    // 0x0001D93B us: its lowest byte is the end byte. Sent in two writes, torn right after it.
    const QByteArray time = Board::time(0x0001D93B);
    m_board->send(time.left(5));
    m_board->send(time.mid(5) + Board::input('D', 2));
    QTRY_COMPARE(board.tap.sensorSets.size(), 1);
    QCOMPARE(board.tap.sensorSets.first().timeStamp, 0x0001D93B / 1000);
}

void TestRaceCoordinator::outputCommands_data()
{
    QTest::addColumn<quint32>("pin");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QByteArray>("command");

    QTest::newRow("on") << kD8 << true << false << QByteArray::fromHex("4F 44 08 01 3B");
    QTest::newRow("on, inverted") << kD8 << true << true << QByteArray::fromHex("4F 44 08 00 3B");
    QTest::newRow("off, inverted") << 0x4100FFFFu << false << true
                                   << QByteArray::fromHex("4F 41 00 01 3B");
    QTest::newRow("no pin") << kNoPin << true << false << QByteArray();
    QTest::newRow("mask 0") << 0u << true << false << QByteArray();
}

void TestRaceCoordinator::outputCommands()
{
    QFETCH(quint32, pin);
    QFETCH(bool, on);
    QFETCH(bool, inverted);
    QFETCH(QByteArray, command);

    TappedCoordinator board(m_board->portName());
    board.io.setOutputPin(1, pin, inverted);
    board.io.connectDevice();
    board.io.setOutput(1, on);
    board.io.sendReset();
    QVERIFY(m_board->waitForWritten(kReset, 2));
    QCOMPARE(m_board->written(), kReset + command + kReset);
}

void TestRaceCoordinator::portChangesAndUnopenablePorts()
{
    SharedCoordinator shared;
    TappedCoordinator board(m_board->portName() + "-missing");
    LogCapture log;
    board.io.connectDevice();
    QVERIFY(!shared.link->isConnected());
    // Commands to a closed port are dropped without a line; start still runs.
    board.io.setOutputPin(1, kD8, false);
    board.io.setOutput(1, true);
    board.io.start();
    QVERIFY(board.io.isRunning());
    QVERIFY(!log.contains("serial->write"));

    board.io.setPortName(m_board->portName());
    board.io.connectDevice();
    QVERIFY(shared.link->isConnected());
    QVERIFY(shared.link->connect());
    // The same name changes nothing; another one closes the port and leaves it closed.
    shared.link->setPortName(m_board->portName());
    QVERIFY(shared.link->isConnected());
    shared.link->setPortName(m_board->portName() + "-other");
    QVERIFY(!shared.link->isConnected());
    board.io.setOutput(1, false);
    // Opened anew, the board is reset again; nothing written while closed reached it.
    board.io.connectDevice();
    board.io.setOutput(1, true);
    QVERIFY(m_board->waitForWritten(kReset + kReset + QByteArray::fromHex("4F 44 08 01 3B")));
}

void TestRaceCoordinator::receiverThatGoesGetsNothingMore()
{
    auto first = std::make_unique<TappedCoordinator>(m_board->portName());
    auto second = std::make_unique<TappedCoordinator>(m_board->portName());
    first->io.setInputPattern(1, kD2);
    second->io.setInputPattern(5, kD2);
    first->io.connectDevice();
    second->io.connectDevice();

    // The interface that connected last gets the messages.
    m_board->send(Board::input('D', 2));
    QTRY_COMPARE(second->tap.sensorSets.size(), 1);
    QCOMPARE(second->tap.sensorSets.first().sensors, sensorBits({ 5 }));

    // It goes; the link and its port stay for the first, which gets nothing until it
    // connects again. The version after the input shows that the link has read both.
    auto shared = std::make_unique<SharedCoordinator>();
    second.reset();
    m_board->send(Board::input('D', 2) + Board::version());
    QTRY_VERIFY(shared->link->isVersionReceived());
    first->io.connectDevice();
    QCoreApplication::sendPostedEvents();
    QVERIFY(first->tap.rawInputs.isEmpty());
    m_board->send(Board::time(3000) + Board::input('D', 2));
    QTRY_COMPARE(first->tap.sensorSets.size(), 1);
    QCOMPARE(first->tap.sensorSets.first().sensors, sensorBits({ 1 }));
    QCOMPARE(first->tap.sensorSets.first().timeStamp, 3);

    // The last user closes the port: a new link starts unconnected.
    first.reset();
    shared.reset();
    SharedCoordinator fresh;
    QVERIFY(!fresh.link->isConnected());
    QVERIFY(!fresh.link->isVersionReceived());
}

void TestRaceCoordinator::bytesWithoutEndAreBounded()
{
    TappedCoordinator board(m_board->portName());
    board.io.setInputPattern(1, kD2);
    board.io.connectDevice();

    LogCapture log;
    m_board->send(QByteArray(5000, 'x'));
    QTRY_VERIFY(log.contains("no message end within 4096 bytes"));
    m_board->send(";" + Board::input('D', 2));
    QTRY_COMPARE(board.tap.sensorSets.size(), 1);
    QVERIFY(log.contains("Unknown Data Received"));
}

// A board plugged in after the program started: the first start of a race opens its port
// and resets it at once. The board drops what comes while it restarts, so the start sequence
// waits until it has announced itself.
void TestRaceCoordinator::startWaitsForTheBoardToAnnounceItself()
{
    CFakeRaceCoordinatorBoard board;
    TappedCoordinator coordinator(board.portName());
    coordinator.io.setInputPattern(CRacewayIo::lapSensorOfTrack(0), kD2);
    coordinator.io.connectDevice();
    QVERIFY(board.plugIn());

    coordinator.io.connectDevice();
    coordinator.io.start();
    QVERIFY(coordinator.io.isRunning());
    QTRY_VERIFY(board.watches('D', 2));
    QVERIFY(board.pass('D', 2, 1500000));
    QTRY_COMPARE(coordinator.tap.sensorSets.size(), 1);
    QCOMPARE(coordinator.tap.sensorSets.first().sensors, sensorBits({ 1 }));
    QCOMPARE(board.line().written().count(kReset), 1);
    QCOMPARE(board.line().written().count(kStartEnd), 1);
}

void TestRaceCoordinator::boardThatGoesAwayIsReportedAndReopened()
{
    BoardOnTheLine line;
    CFakeRaceCoordinatorBoard &board = line.board;
    TappedCoordinator &coordinator = line.coordinator;
    CRaceCoordinator *link = line.shared.link;
    QVERIFY(board.plugIn());
    QSignalSpy texts(&coordinator.io, &CRacewayIo::deviceStatusText);
    // Connected as the program starts, started as a race does later.
    coordinator.io.connectDevice();
    QTRY_VERIFY(link->isVersionReceived());
    coordinator.io.start();
    QTRY_VERIFY(board.watches('D', 2));
    QVERIFY(board.pass('D', 2, 1000000));
    QTRY_COMPARE(coordinator.tap.sensorSets.size(), 1);

    // Unplugged with half a message on the line: the port is closed at once and the loss
    // reported once, however often the port is tried meanwhile.
    LogCapture log;
    const int versions = board.versions();
    board.line().send("T\x00");
    board.unplug();
    QVERIFY(waitForSignals(texts));
    QCOMPARE(texts.last().at(0).toString(),
        "Verbindung zum Gerät an " + board.portName()
            + " verloren – sie wird wiederhergestellt, sobald es zurück ist");
    QVERIFY(!link->isConnected());
    QVERIFY(!link->isVersionReceived());
    QCOMPARE(log.count("is gone"), 1);

    // Plugged in again: reported, asked for its version (it has started anew, so it is not
    // reset) and, since the run goes on, told its pins again once it has answered.
    QVERIFY(board.plugIn());
    QVERIFY(waitForSignals(texts, 2));
    QCOMPARE(texts.last().at(0).toString(),
        "Das Gerät an " + board.portName() + " ist wieder verbunden");
    QVERIFY(link->isConnected());
    QTRY_VERIFY(board.watches('D', 2));
    QVERIFY(board.versions() > versions);
    QCOMPARE(board.line().written().count(kReset), 1);
    QCOMPARE(log.count("is gone"), 1);
    QCOMPARE(texts.size(), 2);

    // The laps before the loss stay, and the next pass counts.
    QVERIFY(board.pass('D', 2, 500000));
    QTRY_COMPARE(coordinator.tap.sensorSets.size(), 2);
    QCOMPARE(coordinator.tap.sensorSets.at(1).sensors, sensorBits({ 1 }));
}

void TestRaceCoordinator::boardRestartDuringARunGoesOnFromItsLastStamp_data()
{
    QTest::addColumn<QString>("restart");
    QTest::addColumn<QList<quint32>>("lapsBefore"); // ms on both clocks
    QTest::addColumn<quint32>("awayMs"); // on the program's clock
    QTest::addColumn<QList<quint32>>("stamps");

    QTest::newRow("lost after 17 s, back 30 s later")
        << "plugged in again" << QList<quint32> { 1000, 4000, 4000, 4000, 4000 } << 30000u
        << QList<quint32> { 1000, 5000, 9000, 13000, 17000, 51000, 55000, 59000 };
    // Its clock goes back by less than a late record may: the reset flag still tells.
    QTest::newRow("a brown-out 600 ms after its reset")
        << "by itself" << QList<quint32> { 600 } << 200u
        << QList<quint32> { 600, 4800, 8800, 12800 };
}

// A board that has restarted during a run has its clock at 0 again, and its first time
// message carries the reset flag. The time stamps go on from the last one plus the time the
// board was away on the program's own clock, so the lap that spans the restart keeps its time
// and every later pass counts.
void TestRaceCoordinator::boardRestartDuringARunGoesOnFromItsLastStamp()
{
    QFETCH(QString, restart);
    QFETCH(QList<quint32>, lapsBefore);
    QFETCH(quint32, awayMs);
    QFETCH(QList<quint32>, stamps);

    BoardOnTheLine line;
    CFakeRaceCoordinatorBoard &board = line.board;
    TappedCoordinator &coordinator = line.coordinator;
    QVERIFY(board.plugIn());
    qint64 steadyMs = 0;
    coordinator.io.setSteadyClock([&steadyMs] { return steadyMs; });
    coordinator.io.connectDevice();
    coordinator.io.start();
    QTRY_VERIFY(board.watches('D', 2));
    // The board's time and the program's clock go on together; each pass is taken before the
    // next one is sent.
    const auto lapOf = [&](quint32 milliseconds) {
        steadyMs += milliseconds;
        const int passes = coordinator.tap.sensorSets.size();
        return board.pass('D', 2, milliseconds * 1000)
            && QTest::qWaitFor([&] { return coordinator.tap.sensorSets.size() > passes; });
    };
    for (quint32 lap : qAsConst(lapsBefore))
        QVERIFY(lapOf(lap));

    if (restart == "by itself") {
        // Its time message with the reset flag comes as its restart ends, without a pass; it
        // is read before the program's clock goes on.
        steadyMs += awayMs;
        const int messages = coordinator.tap.rawInputs.size();
        board.restartByItself();
        QTRY_COMPARE(coordinator.tap.rawInputs.size(), messages + 1);
    } else {
        // The time message of the next pass carries the reset flag.
        board.unplug();
        QTRY_VERIFY(!line.shared.link->isConnected());
        steadyMs += awayMs;
        QVERIFY(board.plugIn());
    }
    QTRY_VERIFY(board.watches('D', 2));
    for (int lap = 0; lap < 3; ++lap)
        QVERIFY(lapOf(4000));

    QList<quint32> posted;
    for (const CEventTap::SensorSet &set : qAsConst(coordinator.tap.sensorSets))
        posted << set.timeStamp;
    QCOMPARE(posted, stamps);
}

void TestRaceCoordinator::boardThatNeverAnswersIsReported()
{
    SharedCoordinator shared;
    shared.link->setVersionTimeout(20);
    TappedCoordinator board(m_board->portName());
    QSignalSpy texts(&board.io, &CRacewayIo::deviceStatusText);
    LogCapture log;
    board.io.connectDevice();
    board.io.start();
    QVERIFY(m_board->waitForWritten(kReset));
    QVERIFY(waitForSignals(texts));
    QCOMPARE(
        texts.last().at(0).toString(), "Das Gerät an " + m_board->portName() + " antwortet nicht");
    QCOMPARE(log.count("no version from the board"), 1);
    // The start held for the version has gone out all the same.
    QVERIFY(m_board->waitForWritten(kStartEnd));

    // A late answer is reported as well, and the start goes out once more.
    m_board->send(Board::version());
    QVERIFY(waitForSignals(texts, 2));
    QCOMPARE(texts.last().at(0).toString(),
        "Das Gerät an " + m_board->portName() + " ist wieder verbunden");
    QVERIFY(shared.link->isVersionReceived());
    QVERIFY(m_board->waitForWritten(kStartEnd, 2));
    QCOMPARE(texts.size(), 2);
    QCOMPARE(m_board->written().count(kReset), 1);
}

void TestRaceCoordinator::boardThatDoesNotAnnounceItselfCountsEveryLap_data()
{
    using Version = CFakeRaceCoordinatorBoard::Version;
    QTest::addColumn<Version>("version");
    QTest::addColumn<bool>("dropsPort");
    QTest::addColumn<bool>("startsLate"); // once the version is overdue
    QTest::addColumn<QStringList>("shown"); // a part of each text on the information line

    QTest::newRow("answers only when asked")
        << Version::OnRequest << false << false << QStringList {};
    QTest::newRow("never sends a version")
        << Version::Never << false << false << QStringList { "meldet seine Version nicht" };
    QTest::newRow("never sends a version, the race starts after it was due")
        << Version::Never << false << true << QStringList { "meldet seine Version nicht" };
    // Its announcement goes while the port is away.
    QTest::newRow("native USB: its restart drops its port")
        << Version::Announced << true << false
        << QStringList { "verloren", "ist wieder verbunden" };
}

// A quick race started as the program starts: the board is reset and the race starts at once.
// A race started later finds the version come or overdue.
void TestRaceCoordinator::boardThatDoesNotAnnounceItselfCountsEveryLap()
{
    QFETCH(CFakeRaceCoordinatorBoard::Version, version);
    QFETCH(bool, dropsPort);
    QFETCH(bool, startsLate);
    QFETCH(QStringList, shown);

    BoardOnTheLine line;
    // Only a board that sends no version waits for its timeout: one that answers does so well
    // within it, however long a busy machine keeps the answer from the program.
    line.shared.link->setVersionTimeout(
        version == CFakeRaceCoordinatorBoard::Version::Never ? 300 : 5000);
    CFakeRaceCoordinatorBoard &board = line.board;
    TappedCoordinator &coordinator = line.coordinator;
    board.setVersion(version);
    board.setDropsPortOnRestart(dropsPort);
    QVERIFY(board.plugIn());
    QSignalSpy texts(&coordinator.io, &CRacewayIo::deviceStatusText);
    coordinator.io.connectDevice();
    if (startsLate)
        QTRY_VERIFY(line.shared.link->isVersionOverdue());
    coordinator.io.start();

    QTRY_VERIFY(board.watches('D', 2));
    for (int lap = 1; lap <= 3; ++lap) {
        QVERIFY(board.pass('D', 2, 4000000));
        QTRY_COMPARE(coordinator.tap.sensorSets.size(), lap);
    }
    QCOMPARE(board.line().written().count(kReset), 1);
    QTRY_COMPARE(texts.size(), shown.size());
    for (int text = 0; text < shown.size(); ++text)
        QVERIFY2(texts.at(text).at(0).toString().contains(shown.at(text)),
            qPrintable(texts.at(text).at(0).toString()));
}

void TestRaceCoordinator::outputsKeepTheirLevelsThroughARestart_data()
{
    QTest::addColumn<QString>("restart");
    QTest::addColumn<bool>("activeLow");

    // The levels are set while the board restarts from the reset it gets as its port opens.
    QTest::newRow("the first reset") << "first reset" << false;
    QTest::newRow("the first reset, active-low") << "first reset" << true;
    // The levels are set during the race, and the board restarts after.
    QTest::newRow("a brown-out") << "by itself" << false;
    QTest::newRow("a brown-out, active-low") << "by itself" << true;
    QTest::newRow("unplugged and back") << "plugged in again" << false;
}

// Lane 0's track power on D8 is switched on, lane 1's on D9 off.
void TestRaceCoordinator::outputsKeepTheirLevelsThroughARestart()
{
    QFETCH(QString, restart);
    QFETCH(bool, activeLow);

    BoardOnTheLine line;
    CFakeRaceCoordinatorBoard &board = line.board;
    CRaceCoordinatorIo &io = line.coordinator.io;
    io.setOutputPin(CRacewayIo::powerOutputOfTrack(0), kD8, activeLow);
    io.setOutputPin(CRacewayIo::powerOutputOfTrack(1), kD9, activeLow);
    QVERIFY(board.plugIn());
    io.connectDevice();
    const auto switchPower = [&io] {
        io.setOutput(CRacewayIo::powerOutputOfTrack(0), true);
        io.setOutput(CRacewayIo::powerOutputOfTrack(1), false);
    };
    if (restart == "first reset")
        switchPower();
    io.start();
    QTRY_VERIFY(board.watches('D', 2));
    if (restart != "first reset") {
        switchPower();
        QTRY_COMPARE(board.outputLevel('D', 8), activeLow ? 0 : 1);
        if (restart == "by itself") {
            board.restartByItself();
        } else {
            board.unplug();
            QTRY_VERIFY(!line.shared.link->isConnected());
            QVERIFY(board.plugIn());
        }
        QCOMPARE(board.outputLevel('D', 8), -1);
    }

    QTRY_COMPARE(board.outputLevel('D', 8), activeLow ? 0 : 1);
    QTRY_COMPARE(board.outputLevel('D', 9), activeLow ? 1 : 0);
}

void TestRaceCoordinator::boardRestartedByItselfIsSetUpAgain_data()
{
    using Version = CFakeRaceCoordinatorBoard::Version;
    QTest::addColumn<Version>("version");
    QTest::addColumn<bool>("askedToTheEnd"); // for its version

    QTest::newRow("answers only when asked") << Version::OnRequest << false;
    QTest::newRow("never sends a version") << Version::Never << true;
}

// A board that does not announce itself restarts by itself during a race (a brown-out) while
// its port stays open: only the reset flag of its clock tells. It is told its pins and the
// levels of its outputs again, and every later pass counts. A board that has answered is
// asked no more: each answer would set it up again.
void TestRaceCoordinator::boardRestartedByItselfIsSetUpAgain()
{
    QFETCH(CFakeRaceCoordinatorBoard::Version, version);
    QFETCH(bool, askedToTheEnd);

    BoardOnTheLine line;
    // Only a board that sends no version waits for its timeout; one that answers does so well
    // within it on a busy machine too.
    line.shared.link->setVersionTimeout(
        version == CFakeRaceCoordinatorBoard::Version::Never ? 300 : 5000);
    CFakeRaceCoordinatorBoard &board = line.board;
    TappedCoordinator &coordinator = line.coordinator;
    CRaceCoordinatorIo &io = coordinator.io;
    board.setVersion(version);
    io.setOutputPin(CRacewayIo::powerOutputOfTrack(0), kD8, false);
    io.setOutputPin(CRacewayIo::powerOutputOfTrack(1), kD9, false);
    QVERIFY(board.plugIn());
    io.connectDevice();
    io.start();
    io.setOutput(CRacewayIo::powerOutputOfTrack(0), true);
    io.setOutput(CRacewayIo::powerOutputOfTrack(1), false);
    QTRY_VERIFY(board.watches('D', 2));
    QVERIFY(board.pass('D', 2, 4000000));
    QTRY_COMPARE(coordinator.tap.sensorSets.size(), 1);

    const int asked = board.line().written().count(RaceCoordinatorProtocol::versionCommand());
    board.restartByItself();
    QCOMPARE(board.outputLevel('D', 8), -1);
    QTRY_VERIFY(board.watches('D', 2));
    for (int lap = 2; lap <= 4; ++lap) {
        QVERIFY(board.pass('D', 2, 4000000));
        QTRY_COMPARE(coordinator.tap.sensorSets.size(), lap);
    }
    QTRY_COMPARE(board.outputLevel('D', 8), 1);
    QTRY_COMPARE(board.outputLevel('D', 9), 0);
    QCOMPARE(board.line().written().count(kReset), 1);
    // Its restart takes two request intervals, in which a board still asked has been asked.
    QCOMPARE(board.line().written().count(RaceCoordinatorProtocol::versionCommand()) > asked,
        askedToTheEnd);
}

TEMPOVIK_TEST(TestRaceCoordinator)

// The board's reset flag, which answers the program's own "T;" as well as the board's starts:
// how often the board is set up, what the program sends it in a whole race, and lap times.
class TestRaceCoordinatorSetUps : public QObject
{
    Q_OBJECT

private slots:
    void boardIsSetUpOncePerStart_data();
    void boardIsSetUpOncePerStart();
    void flagThatAnswersTheSetUpMayFollowATimeMessage();
};

void TestRaceCoordinatorSetUps::boardIsSetUpOncePerStart_data()
{
    using ClockStart = CFakeRaceCoordinatorBoard::ClockStart;
    using Version = CFakeRaceCoordinatorBoard::Version;
    QTest::addColumn<Version>("version");
    QTest::addColumn<ClockStart>("clockStart");
    QTest::addColumn<QString>("start"); // of the board, after the race's third lap
    QTest::addColumn<int>("answerTimeoutMs"); // of the reset flag, once the race runs; 0: as it is
    QTest::addColumn<int>("setUps");

    for (const auto &[clockStart, name] :
        { std::pair { ClockStart::FlagsNextTime, "flag on its next time message" },
            std::pair { ClockStart::AnswersWithKeepAlive, "flagged time at once" } }) {
        const auto row = [name = name](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1, \"T;\" answered by a %2")
                                                .arg(QLatin1String(what), QLatin1String(name))));
        };
        row("the race's start alone") << Version::Announced << clockStart << "" << 0 << 1;
        row("the race's start alone, no version") << Version::Never << clockStart << "" << 0 << 1;
        row("restarts by itself") << Version::Announced << clockStart << "by itself" << 0 << 2;
        // Soon after the set-up, its flag may as well answer "T;": it is told its pins and
        // output levels again alone.
        row("restarts by itself, a version when asked")
            << Version::OnRequest << clockStart << "by itself" << 0 << 1;
        row("restarts by itself, no version")
            << Version::Never << clockStart << "by itself" << 0 << 1;
        row("plugged in again") << Version::Announced << clockStart << "plugged in again" << 0 << 2;
        // The flag of its start comes on a time message of its own before it is set up.
        row("plugged in again, no version, a time message before its set-up")
            << Version::Never << clockStart << "plugged in again, a time message" << 0 << 2;
    }
    // A board that does not answer "T;": a flag after an answer would have come is a restart.
    QTest::newRow("restarts by itself, \"T;\" not answered")
        << Version::OnRequest << ClockStart::Ignored << "by itself" << 50 << 2;
}

// A whole race on a board that answers "T;" as its firmware does: the board is set up once as
// the race starts and once after each start of its own that its version or a flag no set-up
// explains says, and the program sends nothing more than its pins and output levels again
// after a flag that may hide a start. Every lap but the one that spans the board's start is
// timed by the board's clock alone.
void TestRaceCoordinatorSetUps::boardIsSetUpOncePerStart()
{
    QFETCH(CFakeRaceCoordinatorBoard::Version, version);
    QFETCH(CFakeRaceCoordinatorBoard::ClockStart, clockStart);
    QFETCH(QString, start);
    QFETCH(int, answerTimeoutMs);
    QFETCH(int, setUps);

    using Version = CFakeRaceCoordinatorBoard::Version;
    BoardOnTheLine line;
    CRaceCoordinator *link = line.shared.link;
    // A board that announces itself as its reset ends is not asked before: a request would be
    // lost in its reset or answered with its version once more, however the test is scheduled.
    // One that answers when asked is asked at once and answers well within the timeout, and one
    // that sends no version is set up once it is overdue.
    link->setVersionRequestInterval(version == Version::Announced ? 2000 : 200);
    link->setVersionTimeout(version == Version::Never ? 500 : 5000);
    CFakeRaceCoordinatorBoard &board = line.board;
    TappedCoordinator &coordinator = line.coordinator;
    CRaceCoordinatorIo &io = coordinator.io;
    board.setVersion(version);
    board.setClockStart(clockStart);
    io.setOutputPin(CRacewayIo::powerOutputOfTrack(0), kD8, false);
    // Not connected yet: the level waits for the start sequence.
    io.setOutput(CRacewayIo::powerOutputOfTrack(0), true);
    qint64 steadyMs = 0;
    io.setSteadyClock([&steadyMs] { return steadyMs; });
    QVERIFY(board.plugIn());
    io.connectDevice();
    io.start();
    // The level of the power output ends what the board is told: "T;" before it has reached the
    // board, and the flag that answers it comes with the next pass, not a later one.
    const auto toldAll
        = [&board] { return board.watches('D', 2) && board.outputLevel('D', 8) == 1; };
    QTRY_VERIFY(toldAll());
    // Plugged in again, a board is asked for its version: what it said as it started was lost.
    link->setVersionRequestInterval(200);
    if (answerTimeoutMs > 0)
        link->setResetFlagTimeout(answerTimeoutMs);

    // The program reads each pass 7 ms later than the board's time says: stamps taken on the
    // program's clock would show it. Each pass is taken before the next one is sent.
    const auto passAfter = [&](quint32 milliseconds) {
        steadyMs += milliseconds + 7;
        const int passes = coordinator.tap.sensorSets.size();
        return board.pass('D', 2, milliseconds * 1000)
            && QTest::qWaitFor([&] { return coordinator.tap.sensorSets.size() > passes; });
    };
    const QList<quint32> laps { 4000, 4100, 3900, 4200, 3800, 4050 };
    QVERIFY(passAfter(1500));
    for (int lap = 0; lap < 3; ++lap)
        QVERIFY(passAfter(laps.at(lap)));
    if (start == "by itself") {
        board.restartByItself();
    } else if (start.startsWith("plugged in again")) {
        board.unplug();
        QTRY_VERIFY(!link->isConnected());
        QVERIFY(board.plugIn());
        if (start.endsWith("a time message")) {
            QTRY_VERIFY(link->isConnected());
            board.keepAlive(0);
        }
    }
    QTRY_VERIFY(toldAll());
    // A board set up early (its reset flag taken for a start of its own) would be set up once
    // more here.
    QTRY_VERIFY(link->isVersionReceived() || link->isVersionOverdue());
    for (int lap = 3; lap < laps.size(); ++lap)
        QVERIFY(passAfter(laps.at(lap)));

    // Everything written before it has reached the board once the power goes off.
    const QByteArray powerOff = RaceCoordinatorProtocol::outputCommand(kD8, false);
    io.setOutput(CRacewayIo::powerOutputOfTrack(0), false);
    QVERIFY(board.line().waitForWritten(powerOff));
    QByteArray written = board.line().written();
    written.replace(RaceCoordinatorProtocol::versionCommand(), {});
    written.replace(kPinsAndLevelD2D8On, {});
    QCOMPARE(written.count(kStartEnd), setUps);
    QCOMPARE(written, kReset + kSetUpD2D8On.repeated(setUps) + powerOff);

    QList<quint32> lapTimes;
    const QList<CEventTap::SensorSet> &passes = coordinator.tap.sensorSets;
    for (int pass = 1; pass < passes.size(); ++pass)
        lapTimes << passes.at(pass).timeStamp - passes.at(pass - 1).timeStamp;
    QList<quint32> boardLaps = laps;
    if (!start.isEmpty()) {
        // Timed by the program's clock (boardRestartDuringARunGoesOnFromItsLastStamp).
        lapTimes.removeAt(3);
        boardLaps.removeAt(3);
    }
    QCOMPARE(lapTimes, boardLaps);
}

// The flag that answers the start sequence's "T;" comes on a time message after it. One the
// board sent before "T;" reached it carries no flag, and the flag still answers "T;". The
// version and the flag of the board's start come in one read: the board is set up once.
void TestRaceCoordinatorSetUps::flagThatAnswersTheSetUpMayFollowATimeMessage()
{
    CEmulatedDevice line;
    QVERIFY(line.open());
    TappedCoordinator board(line.portName());
    board.io.setInputPattern(CRacewayIo::lapSensorOfTrack(0), kD2);
    line.addReply(kReset, Board::version() + Board::time(0, 1));
    board.io.connectDevice();
    board.io.start();
    QVERIFY(line.waitForWritten(kStartEnd));

    line.send(
        Board::time(250000) + Board::time(250000, 1) + Board::time(1000) + Board::input('D', 2));
    QTRY_COMPARE(board.tap.sensorSets.size(), 1);
    QVERIFY(!line.waitForWritten(kStartEnd, 2, 200));
}

TEMPOVIK_TEST(TestRaceCoordinatorSetUps)

// Starts of the board whose reset flags the set-up's "T;" may answer: a restart that loses the
// set-up, and the flag of a start and the answer to "T;" coming apart.
class TestRaceCoordinatorStartsAroundTheSetUp : public QObject
{
    Q_OBJECT

private slots:
    void everyLapCountsAfterOneSetUp_data();
    void everyLapCountsAfterOneSetUp();
};

void TestRaceCoordinatorStartsAroundTheSetUp::everyLapCountsAfterOneSetUp_data()
{
    using ClockStart = CFakeRaceCoordinatorBoard::ClockStart;
    using StartUp = CFakeRaceCoordinatorBoard::StartUp;
    using Version = CFakeRaceCoordinatorBoard::Version;
    QTest::addColumn<Version>("version");
    QTest::addColumn<QByteArray>("restartAfter"); // the command of the set-up; none: no restart
    QTest::addColumn<ClockStart>("clockStart");
    QTest::addColumn<int>("answerDelayMs");
    QTest::addColumn<StartUp>("startUp");
    QTest::addColumn<int>("flagsBeforeLaps"); // sent by the board before the first pass

    // Only the flag of its restart comes: "T;" is lost with it or answered by the same flag.
    for (const auto &[version, name] : { std::pair { Version::Never, "never sends a version" },
             std::pair { Version::OnRequest, "answers only \"V;\"" } }) {
        const auto row = [name = name](const char *when) -> QTestData & {
            return QTest::newRow(
                qPrintable(QStringLiteral("%1, restarts %2").arg(name, QLatin1String(when))));
        };
        for (const auto &[command, when] : { std::pair { "d", "before \"T;\" reaches it" },
                 std::pair { "T;", "between \"T;\" and its flag" },
                 std::pair { "O", "as the set-up switches its track power on" } })
            row(when) << version << QByteArray(command) << ClockStart::FlagsNextTime << 0
                      << StartUp::InOneWrite << 2;
    }
    // The flag of its start and the answer to "T;" come as two flags.
    QTest::newRow("version and flag in two reads, \"T;\" answered on the first pass")
        << Version::Announced << QByteArray() << ClockStart::FlagsNextTime << 0 << StartUp::FlagHeld
        << 1;
    QTest::newRow("version and flag in one read, \"T;\" answered on the first pass")
        << Version::Announced << QByteArray() << ClockStart::FlagsNextTime << 0
        << StartUp::InOneWrite << 1;
    for (int delay : { 0, 300, 600 })
        QTest::newRow(qPrintable(
            QStringLiteral("version and flag in two reads, \"T;\" answered %1 ms late").arg(delay)))
            << Version::Announced << QByteArray() << ClockStart::AnswersWithKeepAlive << delay
            << StartUp::FlagHeld << 2;
    QTest::newRow("version and flag in one read, \"T;\" answered 600 ms late")
        << Version::Announced << QByteArray() << ClockStart::AnswersWithKeepAlive << 600
        << StartUp::InOneWrite << 2;
    // It answers the request with its version once more.
    QTest::newRow("a request for the version crosses the one it announces")
        << Version::Announced << QByteArray() << ClockStart::FlagsNextTime << 0 << StartUp::Held
        << 1;
}

// A race started as the board is reset, lane 0's track power on: whatever the board's restarts
// and flags, it is set up once ("T;" once), counts every lap and has its power on at the end.
void TestRaceCoordinatorStartsAroundTheSetUp::everyLapCountsAfterOneSetUp()
{
    QFETCH(CFakeRaceCoordinatorBoard::Version, version);
    QFETCH(QByteArray, restartAfter);
    QFETCH(CFakeRaceCoordinatorBoard::ClockStart, clockStart);
    QFETCH(int, answerDelayMs);
    QFETCH(CFakeRaceCoordinatorBoard::StartUp, startUp);
    QFETCH(int, flagsBeforeLaps);

    BoardOnTheLine line;
    // A request comes after the board's reset (100 ms); the set-up of a board that sends no
    // version waits for its timeout, and one that answers does so well within it.
    line.shared.link->setVersionRequestInterval(200);
    if (version == CFakeRaceCoordinatorBoard::Version::Never)
        line.shared.link->setVersionTimeout(300);
    CFakeRaceCoordinatorBoard &board = line.board;
    TappedCoordinator &coordinator = line.coordinator;
    CRaceCoordinatorIo &io = coordinator.io;
    board.setVersion(version);
    board.restartAfter(restartAfter);
    board.setClockStart(clockStart);
    board.setAnswerDelay(answerDelayMs);
    board.setStartUp(startUp);
    io.setOutputPin(CRacewayIo::powerOutputOfTrack(0), kD8, false);
    io.setOutput(CRacewayIo::powerOutputOfTrack(0), true);
    QVERIFY(board.plugIn());
    io.connectDevice();
    io.start();

    const auto lap = [&coordinator, &board] {
        const int passes = coordinator.tap.sensorSets.size();
        return board.pass('D', 2, 4000000)
            && QTest::qWaitFor([&] { return coordinator.tap.sensorSets.size() > passes; });
    };
    QTRY_VERIFY(board.resetFlags() >= flagsBeforeLaps && board.watches('D', 2));
    for (int pass = 0; pass < 3; ++pass)
        QVERIFY(lap());
    // The flag of the board's start and the one that answers "T;", or the one of them that was
    // sent, are read before the next pass.
    QTRY_VERIFY(board.resetFlags() >= 2);
    QVERIFY(lap());
    QTRY_COMPARE(board.outputLevel('D', 8), 1);

    // Everything written before it has reached the board once the power goes off.
    const QByteArray powerOff = RaceCoordinatorProtocol::outputCommand(kD8, false);
    io.setOutput(CRacewayIo::powerOutputOfTrack(0), false);
    QVERIFY(board.line().waitForWritten(powerOff));
    QCOMPARE(board.line().written().count(kStartEnd), 1);
    QCOMPARE(board.line().written().count(kReset), 1);
}

TEMPOVIK_TEST(TestRaceCoordinatorStartsAroundTheSetUp)
#include "tst_racecoordinator.moc"
