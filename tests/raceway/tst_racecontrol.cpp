/*
 * Tests the RaceControl interface (CRaceControlIo) and the link it uses (CRaceControl) against a
 * fake RaceControl library, with each box emulated on a pseudo-terminal. init makes a fresh
 * library and box for every test, and cleanup destroys the box before the library. Most tests
 * configure an interface, send event packets from the emulated box, and then check three things:
 * what the library recorded, what the tap received, and what was logged. Several interfaces share
 * one link through LinkReference, so box ports opened by one are seen by all.
 */
#include "CEmulatedDevice.h"
#include "CEventTap.h"
#include "CFakeRaceControlLibrary.h"
#include "CRaceControl.h"
#include "CRaceControlIo.h"
#include "CRacewayIoFactory.h"
#include "ConfigFixtures.h"
#include "EnglishTexts.h"
#include "LinkReference.h"
#include "LogCapture.h"
#include "SensorBits.h"
#include "TestRegistry.h"

#include <QtTest>

#include <memory>
#include <optional>

namespace {
// A fresh interface reports this all-ones value for every input pattern and output mask, as the
// defaults test checks.
constexpr quint32 kNoRaceControlPin = 0xFFFFFFFF;
using Library = CFakeRaceControlLibrary;
using SharedRaceControl = LinkReference<CRaceControl>;

// Builds the event word a box sends for an event of this kind. Setting it as a sensor's input
// pattern makes that event activate the sensor.
quint16 word(int kind, int box, bool startEnd = false, bool right = false)
{
    return Library::eventWord(kind, box, startEnd, right);
}

// A RaceControl interface watched by a tap that stands in for the race logic.
struct TappedBoxes
{
    // tap is declared before io, so it is built first and destroyed last. It therefore outlives
    // the interface that filters into it and posts to it.
    TappedBoxes()
    {
        io.installEventFilter(&tap);
        io.setReceiver(&tap);
    }

    CEventTap tap;
    CRaceControlIo io;
};

// Indexes the data-driven rows; recordWord maps these values 0 to 4 onto words 2 to 6 of a box's
// settings record.
enum Setting
{
    Sensitivity,
    Delay,
    PostDelay,
    Swap12,
    Swap34
};

// The settings word each setting takes in a box's record.
int recordWord(int setting)
{
    // For example, Delay is 1 and maps to word 3, which holds the default delay 25 in the record
    // {0, 0, 85, 25, 7, 0, 0, 1}.
    return setting + 2;
}

void setBoxSetting(CRaceControlIo &io, int setting, quint16 value, quint16 box)
{
    // The default branch takes Swap34 and any other value; a swap is on for any non-zero value.
    switch (setting) {
    case Sensitivity:
        return io.setBoxSensitivity(value, box);
    case Delay:
        return io.setBoxDelay(value, box);
    case PostDelay:
        return io.setBoxPostDelay(value, box);
    case Swap12:
        return io.setBoxSwapSensors12(value != 0, box);
    default:
        return io.setBoxSwapSensors34(value != 0, box);
    }
}

quint16 boxSetting(const CRaceControlIo &io, int setting, quint16 box)
{
    // The swap getters return a bool, which is converted to 0 or 1 for the comparison against the
    // row's value.
    switch (setting) {
    case Sensitivity:
        return io.getBoxSensitivity(box);
    case Delay:
        return io.getBoxDelay(box);
    case PostDelay:
        return io.getBoxPostDelay(box);
    case Swap12:
        return io.getBoxSwapSensors12(box);
    default:
        return io.getBoxSwapSensors34(box);
    }
}
} // namespace

// The RaceControl box link and interface with a fake RaceControl library, the boxes emulated
// on pseudo-terminals.
class TestRaceControl : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void settingsReachTheLibraryOnlyInRange_data();
    void settingsReachTheLibraryOnlyInRange();
    void boxesAreNumberedInOpeningOrder_data();
    void boxesAreNumberedInOpeningOrder();
    void sensorEventsBecomeSensorSets();
    void settingsAreSentOncePerChange();
    void sendingStopsAfterALimit();
    void libraryErrorsNameTheBox();
    void unusableLibraryOpensNothing_data();
    void unusableLibraryOpensNothing();
    void thisPlatformHasNoLibrary_data();
    void thisPlatformHasNoLibrary();
    void ticksToMilliseconds_data();
    void ticksToMilliseconds();
    void configurationRoundTrip();
    void readsTheOldLayout();
    void interfacesShareOneLink();

private:
    // A fresh library per test means each test sees only the calls and bytes it caused itself.
    std::unique_ptr<Library> m_library;
    // cleanup resets this before m_library, so the emulated box is gone before the library it
    // feeds.
    std::unique_ptr<CEmulatedDevice> m_box;
};

void TestRaceControl::init()
{
    m_library = std::make_unique<Library>();
    m_box = std::make_unique<CEmulatedDevice>();
    // If the pseudo-terminal cannot be opened, init fails and the test function does not run.
    QVERIFY(m_box->open());
}

void TestRaceControl::cleanup()
{
    m_box.reset();
    m_library.reset();
}

void TestRaceControl::defaults()
{
    CRaceControlIo io;
    // Type 4 is also what the factory's restored interface must report in configurationRoundTrip.
    QCOMPARE(io.getType(), 4);
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        QCOMPARE(io.getInputPattern(i), kNoRaceControlPin);
    for (int i = 0; i < CRacewayIo::NumberOfOutputs; ++i)
        QCOMPARE(io.getOutputMask(i), kNoRaceControlPin);
    QCOMPARE(io.getInputs(), sensorBits({}));
    QVERIFY(!io.isRunning());
    // With no box port opened, start leaves the interface stopped.
    io.start();
    QVERIFY(!io.isRunning());

    // Four boxes of 85, 25, 7, no swaps and an empty port name, 12 bytes each.
    const QByteArray config = io.getConfig();
    // Bytes 292 to 339 hold the four box records: sensitivity 0x0055 = 85, delay 0x0019 = 25 and
    // post delay 7, followed by zeros for the swaps and the empty name. The last four bytes are
    // compared exactly as they stand.
    QCOMPARE(config.size(), 344);
    QCOMPARE(config.mid(292, 48).toHex(),
        QByteArray("005500190007000000000000").repeated(4));
    QCOMPARE(config.right(4).toHex(), QByteArray("f902039f"));

    // Boxes above 3 are ignored.
    io.setBoxDelay(10, 4);
    // Box 4 is out of range, so the setters change nothing, the getters give an empty name and 0,
    // and the stored configuration is byte for byte the same.
    io.setBoxPort("COM1", 4);
    QCOMPARE(io.getBoxPort(4), QString());
    QCOMPARE(io.getBoxDelay(4), quint16(0));
    QCOMPARE(io.getConfig(), config);
}

void TestRaceControl::settingsReachTheLibraryOnlyInRange_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<quint16>("value");
    QTest::addColumn<bool>("taken");

    // Boundaries: sensitivity is taken up to 130, delay up to 50, a post delay of 0 is taken and
    // 16 is not, and both swaps are taken on.
    QTest::newRow("sensitivity 130") << int(Sensitivity) << quint16(130) << true;
    QTest::newRow("sensitivity 131") << int(Sensitivity) << quint16(131) << false;
    QTest::newRow("sensitivity 200") << int(Sensitivity) << quint16(200) << false;
    QTest::newRow("delay 50") << int(Delay) << quint16(50) << true;
    QTest::newRow("delay 51") << int(Delay) << quint16(51) << false;
    QTest::newRow("post delay 0") << int(PostDelay) << quint16(0) << true;
    QTest::newRow("post delay 16") << int(PostDelay) << quint16(16) << false;
    QTest::newRow("swap 1 and 2") << int(Swap12) << quint16(1) << true;
    QTest::newRow("swap 3 and 4") << int(Swap34) << quint16(1) << true;
}

void TestRaceControl::settingsReachTheLibraryOnlyInRange()
{
    QFETCH(int, setting);
    QFETCH(quint16, value);
    QFETCH(bool, taken);

    CRaceControlIo io;
    // Box 2 is used so the library call can be told apart from the calls made for boxes 0, 1 and
    // 3.
    setBoxSetting(io, setting, value, 2);
    // The interface keeps every value and stores it.
    QCOMPARE(boxSetting(io, setting, 2), value);
    CRaceControlIo restored(io.getConfig());
    QCOMPARE(boxSetting(restored, setting, 2), value);

    // Only a value in range reaches the library, from the setter and from the loading.
    Library::Settings expected { 0, 0, 85, 25, 7, 0, 0, 1 };
    // For example, the row "delay 50" yields {0, 0, 85, 25, 50, ...}? No: Delay maps to word 3, so
    // that row yields {0, 0, 85, 50, 7, 0, 0, 1}.
    expected[recordWord(setting)] = value;
    const auto calls = m_library->openBoxCalls();
    // An out-of-range value must never appear in any box 2 record handed to the library, neither
    // from the setter nor from the restored interface.
    QCOMPARE(calls.contains({ 2u, expected }), taken);
    if (taken) {
        // The setter's call comes before the restored interface's loading calls, so when the value
        // is taken it is the first call recorded.
        QCOMPARE(calls.first().first, 2u);
        QCOMPARE(calls.first().second, expected);
    }
}

void TestRaceControl::boxesAreNumberedInOpeningOrder_data()
{
    QTest::addColumn<QStringList>("ports"); // "A" and "B" stand for the two emulated boxes
    QTest::addColumn<int>("boxOfA");
    QTest::addColumn<int>("boxOfB");

    // "---" leaves a slot unused. An empty or missing name is tried, fails and uses up no box
    // number. For example, in the second row "" fails, B opens as box 0 and A as box 1.
    QTest::newRow("gaps are skipped") << QStringList { "A", "---", "B", "---" } << 0 << 1;
    QTest::newRow("an empty name is tried") << QStringList { "", "B", "A", "---" } << 1 << 0;
    QTest::newRow("a missing port is tried") << QStringList { "missing", "A", "---", "B" } << 0
                                             << 1;
}

void TestRaceControl::boxesAreNumberedInOpeningOrder()
{
    QFETCH(QStringList, ports);
    QFETCH(int, boxOfA);
    QFETCH(int, boxOfB);

    CEmulatedDevice other;
    QVERIFY(other.open());
    TappedBoxes boxes;
    for (quint16 box = 0; box < 4; ++box) {
        const QString &port = ports.at(box);
        boxes.io.setBoxPort(port == "A" ? m_box->portName()
                : port == "B"           ? other.portName()
                                        : port,
            box);
        // Each settings record gets its own sensitivity, 100 to 103, so the library calls reveal
        // which record each opened box was given.
        boxes.io.setBoxSensitivity(quint16(100 + box), box);
    }
    boxes.io.connectDevice();
    boxes.io.start();
    QVERIFY(boxes.io.isRunning());

    // Box 1 is opened with settings record 1, whichever box port name it came from.
    const auto calls = m_library->openBoxCalls().mid(4);
    QCOMPARE(calls.size(), 2);
    for (int box = 0; box < 2; ++box) {
        QCOMPARE(calls.at(box).first, quint32(box));
        QCOMPARE(calls.at(box).second.at(2), quint16(100 + box));
    }
    // Each byte reaches the library tagged with the number of the box whose port it came from.
    m_box->send("\x11");
    other.send("\x22");
    QTRY_COMPARE(m_library->receivedBytes().size(), 2);
    const auto received = m_library->receivedBytes();
    QVERIFY(received.contains({ quint32(boxOfA), quint8(0x11) }));
    QVERIFY(received.contains({ quint32(boxOfB), quint8(0x22) }));
}

void TestRaceControl::sensorEventsBecomeSensorSets()
{
    TappedBoxes boxes;
    // Sensors 1 and 26 share one pattern, so a single event sets both. Sensor 2 matches a right
    // start/end event of box 1.
    boxes.io.setInputPattern(1, word(2, 0));
    boxes.io.setInputPattern(26, word(2, 0));
    boxes.io.setInputPattern(2, word(2, 1, true, true));
    boxes.io.setBoxPort(m_box->portName(), 0);
    boxes.io.connectDevice();
    QCOMPARE(boxes.io.scanInput(5), 0u);

    // Events are posted whether or not the interface runs.
    LogCapture log;
    // Ticks become milliseconds: 4800 ticks give 1000 ms with sensors {1, 26}, 48 ticks give 10 ms
    // with an empty set, and 4799 ticks give 999 ms with sensor 2. The last three packets yield no
    // sensor set and show only in the log.
    m_box->send(Library::packet(0x0200, 4800) + Library::packet(0x0300, 48)
        + Library::packet(0x0207, 4799) + Library::packet(0x0404, 0) + Library::packet(0x0504, 0)
        + Library::packet(0x0704, 0));
    QTRY_COMPARE(boxes.tap.sensorSets.size(), 3);
    QCOMPARE(boxes.tap.sensorSets.at(0).sensors, sensorBits({ 1, 26 }));
    QCOMPARE(boxes.tap.sensorSets.at(0).timeStamp, 1000);
    QCOMPARE(boxes.tap.sensorSets.at(1).sensors, sensorBits({}));
    QCOMPARE(boxes.tap.sensorSets.at(1).timeStamp, 10);
    QCOMPARE(boxes.tap.sensorSets.at(2).sensors, sensorBits({ 2 }));
    QCOMPARE(boxes.tap.sensorSets.at(2).timeStamp, 999);
    // The raw events carry the word and the ticks; only an activation is captured.
    QCOMPARE(boxes.tap.rawInputs.at(1).raw, 0x0300u);
    QCOMPARE(boxes.tap.rawInputs.at(1).time, 48);
    QTRY_VERIFY(log.contains("Invalid event!"));
    // Scanning returns the last activation word, 0x0207, rather than the deactivation 0x0300, and
    // sensor 5's input pattern reads the same word.
    QCOMPARE(boxes.io.scanInput(5), 0x0207u);
    QCOMPARE(boxes.io.getInputPattern(5), 0x0207u);

    const QStringList expected { "left Sensor intermediate of Box 0 activated at 00:00:01:000",
        "left Sensor intermediate of Box 0 deactivated at 00:00:00:010",
        "right Sensor start/end of Box 1 activated at 00:00:00:999", "Box 1 found",
        "Box 1 lost" };
    for (const QString &line : expected)
        QVERIFY2(log.contains(line), qPrintable(line));

    // Closing the ports forgets the last activation.
    boxes.io.connectDevice();
    QCOMPARE(boxes.io.scanInput(5), 0u);
}

void TestRaceControl::settingsAreSentOncePerChange()
{
    TappedBoxes boxes;
    boxes.io.setInputPattern(1, word(2, 0));
    boxes.io.setBoxPort(m_box->portName(), 0);
    boxes.io.connectDevice();

    // The bytes are queued in the library for box 0. The 0x0600 packet from the box is what lets
    // the link fetch them and write them back, and the setting change just before it is what makes
    // it fetch at all.
    m_library->queueTransmit(0, QByteArray::fromHex("0102ab"));
    boxes.io.setBoxSensitivity(100, 0);
    LogCapture log;
    m_box->send(Library::packet(0x0600, 0));
    QVERIFY(m_box->waitForWritten(QByteArray::fromHex("0102ab")));
    QVERIFY(log.contains("3 bytes of data send to box 0: 0102ab"));
    QVERIFY(log.contains("data to be transferred to Box 0"));

    // Without a new change the library's data is not even fetched. The activation after it
    // shows that the link has read both.
    m_library->queueTransmit(0, QByteArray::fromHex("04"));
    // The byte 04 stays queued because no setting changed. It is only written after the swap
    // change below, which is why the box has received 0102ab04 by then.
    m_box->send(Library::packet(0x0600, 0) + Library::packet(0x0200, 0));
    QTRY_COMPARE(boxes.tap.sensorSets.size(), 1);
    QCOMPARE(log.count("bytes of data send to box"), 1);

    boxes.io.setBoxSwapSensors12(true, 0);
    m_box->send(Library::packet(0x0600, 0));
    QVERIFY(m_box->waitForWritten(QByteArray::fromHex("0102ab04")));
    QCOMPARE(log.count("bytes of data send to box"), 2);
}

void TestRaceControl::sendingStopsAfterALimit()
{
    TappedBoxes boxes;
    boxes.io.setBoxPort(m_box->portName(), 0);
    boxes.io.connectDevice();
    // The library always has more to send, so a single send stops at MaxBytesPerSend bytes, all
    // 0x55.
    m_library->transmitEndlessly(0);
    boxes.io.setBoxDelay(3, 0);
    LogCapture log;
    m_box->send(Library::packet(0x0600, 0));
    QVERIFY(m_box->waitForWritten(QByteArray(CRaceControl::MaxBytesPerSend, '\x55')));
    QVERIFY(log.contains("more than 1024 bytes for box 0"));
    // Exactly the cap and nothing more reached the emulated box.
    QCOMPARE(m_box->written().size(), CRaceControl::MaxBytesPerSend);
}

void TestRaceControl::libraryErrorsNameTheBox()
{
    TappedBoxes boxes;
    boxes.io.setBoxPort(m_box->portName(), 0);
    boxes.io.connectDevice();
    // The library answers byte 0x05 with status 5. The box at index 0 appears as Box 1 in these
    // error lines.
    m_library->setStatusForByte(0x05, 5);
    LogCapture log;
    // The byte is consumed and the next one read.
    m_box->send("\x05" + Library::packet(0x0200, 0));
    QTRY_COMPARE(boxes.tap.rawInputs.size(), 1);
    QVERIFY(log.contains("Library threw error 5 for Box 1"));

    // From now on, event packets fail with 7 and produce no raw input. The trailing 0x05 fails
    // with 5 again, making three errors in all: 5, then 7, then 5.
    m_library->setEventResult(7);
    m_box->send(Library::packet(0x0200, 0) + "\x05");
    QTRY_COMPARE(log.count("Library threw error"), 3);
    QVERIFY(log.contains("Library threw error 7 for Box 1"));
    QCOMPARE(boxes.tap.rawInputs.size(), 1);
}

void TestRaceControl::unusableLibraryOpensNothing_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("logLine");

    // A library that loads but lacks an entry point still logs a successful load; only the
    // wrong-version row gets as far as "Library functions available".
    QTest::newRow("does not load") << 0 << "jnutl.dll loading failed";
    QTest::newRow("an entry point missing") << 1 << "jnutl.dll loaded successfully";
    QTest::newRow("wrong version") << 2 << "wrong version of jnutl.dll";
}

void TestRaceControl::unusableLibraryOpensNothing()
{
    QFETCH(int, fault);
    QFETCH(QString, logLine);

    // The fault must be set before TappedBoxes is built, since the log lines checked just after it
    // come from building the interface.
    if (fault == 0)
        m_library->failToLoad();
    else if (fault == 1)
        m_library->leaveOutAnEntryPoint();
    else
        m_library->setVersion(0x101);
    LogCapture log;
    TappedBoxes boxes;
    QVERIFY(log.contains(logLine));
    QCOMPARE(log.contains("Library functions available"), fault == 2);

    // The settings are kept and stored; nothing is opened and nothing runs.
    boxes.io.setBoxSensitivity(100, 0);
    boxes.io.setBoxPort(m_box->portName(), 0);
    boxes.io.connectDevice();
    boxes.io.start();
    QVERIFY(!boxes.io.isRunning());
    QCOMPARE(boxes.io.getBoxSensitivity(0), quint16(100));
    QCOMPARE(CRaceControlIo(boxes.io.getConfig()).getBoxPort(0), m_box->portName());
    QVERIFY(m_library->openBoxCalls().isEmpty());
    QVERIFY(log.contains("no RaceControl library"));
}

void TestRaceControl::thisPlatformHasNoLibrary_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("told"); // on the terminal, in the interface's language

    QTest::newRow("German") << false
                            << "RaceControl-Boxen werden auf diesem System nicht unterstützt: Für "
                               "sie eingerichtete Rennbahnen behalten ihre Einstellungen, melden "
                               "aber keinen Sensor.";
    QTest::newRow("English") << true
                             << "RaceControl boxes are not supported on this system: raceways set "
                                "up for them keep their settings but report no sensor.";
}

void TestRaceControl::thisPlatformHasNoLibrary()
{
    QFETCH(bool, english);
    QFETCH(QString, told);
    // Kept alive for the whole test, so that in the English row the platform message is produced
    // in English.
    std::optional<EnglishTexts> inEnglish;
    if (english)
        inEnglish.emplace();
    // Without the fake, no library loads, as on a system that has none.
    m_library.reset();
    LogCapture log;
    TappedBoxes boxes;
    QVERIFY(log.contains("jnutl.dll loading failed"));
    QVERIFY2(log.contains(told), qPrintable(log.lines().join(QLatin1Char('\n'))));
    // A reference to the shared link shows the library as unusable: connecting fails and no box
    // port is left open.
    SharedRaceControl shared;
    QVERIFY(!shared.link->isLibraryUsable());
    QVERIFY(!shared.link->ConnectRaceControl(m_box->portName()));
    QVERIFY(!shared.link->hasBoxPorts());
}

void TestRaceControl::ticksToMilliseconds_data()
{
    QTest::addColumn<quint32>("ticks");
    QTest::addColumn<quint32>("milliseconds");
    QTest::addColumn<QString>("text");

    // Ticks are converted at 48 per 10 ms and truncated: 4799 × 10 / 48 = 999.8 gives 999. The
    // text is hh:mm:ss:mmm with hours taken modulo 24.
    QTest::newRow("one second") << 4800u << 1000u << "00:00:01:000";
    QTest::newRow("just below") << 4799u << 999u << "00:00:00:999";
    QTest::newRow("10 ms") << 48u << 10u << "00:00:00:010";
    QTest::newRow("zero") << 0u << 0u << "00:00:00:000";
    // 429496730 × 10 exceeds 32 bits, yet gives 89478485 ms. That is 24 h 51 min 18.485 s, shown
    // as 00:51:18:485.
    QTest::newRow("past 32 bits times ten, after a day")
        << 429496730u << 89478485u << "00:51:18:485";
    // 0xFFFFFFFF ticks give 894784853 ms, which is 10 days 8 h 33 min 4.853 s, shown as
    // 08:33:04:853.
    QTest::newRow("largest") << 0xFFFFFFFFu << 894784853u << "08:33:04:853";
}

void TestRaceControl::ticksToMilliseconds()
{
    QFETCH(quint32, ticks);
    QFETCH(quint32, milliseconds);
    QFETCH(QString, text);

    QCOMPARE(CRaceControl::ticksToMs(ticks), milliseconds);
    QCOMPARE(CRaceControl::formatTimeStamp(ticks), text);
}

void TestRaceControl::configurationRoundTrip()
{
    CRaceControlIo original;
    ConfigFixtures::fillDistinctly(original);
    for (quint16 box = 0; box < 4; ++box) {
        original.setBoxSensitivity(quint16(120 + box), box);
        original.setBoxDelay(quint16(40 + box), box);
        original.setBoxPostDelay(quint16(10 + box), box);
        original.setBoxSwapSensors12(box % 2 == 0, box);
        original.setBoxSwapSensors34(box % 2 == 1, box);
        original.setBoxPort(QStringLiteral("/dev/ttyUSB%1").arg(box), box);
    }
    const QByteArray config = original.getConfig();
    // Counts the calls so far, so that only those made while the factory loads the configuration
    // are checked.
    const int callsBefore = m_library->openBoxCalls().size();

    const std::unique_ptr<CRacewayIo> built(CRacewayIoFactory::createRacewayIo(config));
    auto *restored = qobject_cast<CRaceControlIo *>(built.get());
    QVERIFY(restored);
    QCOMPARE(restored->getType(), 4);
    QCOMPARE(restored->getConfig(), config);
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        QCOMPARE(restored->getInputPattern(i), original.getInputPattern(i));
    for (quint16 box = 0; box < 4; ++box) {
        QCOMPARE(restored->getBoxSensitivity(box), quint16(120 + box));
        QCOMPARE(restored->getBoxSwapSensors12(box), box % 2 == 0);
        QCOMPARE(restored->getBoxPort(box), QStringLiteral("/dev/ttyUSB%1").arg(box));
    }
    // Loading hands every box's five settings to the library.
    const auto calls = m_library->openBoxCalls().mid(callsBefore);
    // Four boxes with five settings each give 20 calls. Box 3's last call carries its full record:
    // 123, 43 and 13, swap 1 and 2 off (3 is odd), swap 3 and 4 on.
    QCOMPARE(calls.size(), 4 * 5);
    const Library::Settings lastOfBox3 { 0, 0, 123, 43, 13, 0, 1, 1 };
    QCOMPARE(calls.last().first, 3u);
    QCOMPARE(calls.last().second, lastOfBox3);
}

void TestRaceControl::readsTheOldLayout()
{
    // The old layout stores per box a sensitivity, a delay, a post delay and a port name, with no
    // swap fields, so the swaps read as off.
    const QByteArray config = ConfigFixtures::oldLayout(4, [](QDataStream &stream) {
        for (qint16 box = 0; box < 4; ++box)
            stream << qint16(90 + box) << qint16(-1) << qint16(3) << QStringLiteral("COM%1").arg(box);
    });
    const std::unique_ptr<CRacewayIo> built(CRacewayIoFactory::createRacewayIo(config));
    auto *io = qobject_cast<CRaceControlIo *>(built.get());
    QVERIFY(io);
    QVERIFY(ConfigFixtures::holdsTheOldLayoutValues(*io));
    for (quint16 box = 0; box < 4; ++box) {
        QCOMPARE(io->getBoxSensitivity(box), quint16(90 + box));
        // A negative stored value is kept as a large one the library does not take.
        QCOMPARE(io->getBoxDelay(box), quint16(0xFFFF));
        QCOMPARE(io->getBoxPostDelay(box), quint16(3));
        QVERIFY(!io->getBoxSwapSensors12(box));
        QCOMPARE(io->getBoxPort(box), QStringLiteral("COM%1").arg(box));
    }
    // No settings record handed to the library carries the stored 0xFFFF delay in word 3.
    for (const auto &call : m_library->openBoxCalls())
        QVERIFY(call.second.at(3) != 0xFFFF);
}

void TestRaceControl::interfacesShareOneLink()
{
    {
        SharedRaceControl one;
        SharedRaceControl another;
        // Two references built one after the other get the same link.
        QCOMPARE(another.link, one.link);
    }

    auto first = std::make_unique<TappedBoxes>();
    auto second = std::make_unique<TappedBoxes>();
    first->io.setInputPattern(1, word(2, 0));
    second->io.setInputPattern(3, word(2, 0));
    // The box ports are the link's: any interface's connect reopens them for all.
    second->io.setBoxPort(m_box->portName(), 0);
    // first connects, yet it opens the port that second set, because the ports belong to the link.
    first->io.connectDevice();
    first->io.start();
    QVERIFY(first->io.isRunning());

    // The interface built last gets the events; once it goes, nothing reaches it.
    m_box->send(Library::packet(0x0200, 0));
    QTRY_COMPARE(second->tap.sensorSets.size(), 1);
    QCOMPARE(second->tap.sensorSets.first().sensors, sensorBits({ 3 }));
    second.reset();
    m_box->send(Library::packet(0x0200, 0));
    // Both packets, 14 bytes in all, have reached the library. Flushing posted events then shows
    // that nothing was delivered to first.
    QTRY_COMPARE(m_library->receivedBytes().size(), 14);
    QCoreApplication::sendPostedEvents();
    QVERIFY(first->tap.rawInputs.isEmpty());

    // The last user's release closes the ports: a new link has none.
    first.reset();
    SharedRaceControl fresh;
    QVERIFY(!fresh.link->hasBoxPorts());
}

TEMPOVIK_TEST(TestRaceControl)
#include "tst_racecontrol.moc"
