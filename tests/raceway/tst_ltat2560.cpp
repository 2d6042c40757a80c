#include "CEmulatedDevice.h"
#include "CEventTap.h"
#include "CLtAt2560.h"
#include "CLtAt2560Io.h"
#include "LinkReference.h"
#include "LogCapture.h"
#include "SensorBits.h"
#include "SignalWait.h"
#include "TestRegistry.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
const QByteArray kVersionRequest(":V;");
constexpr quint32 kNoLtAt2560Pin = 0xFFFFFFFF;

// An AT2560 interface on a port, watched by a tap that stands in for the race logic.
struct TappedBox
{
    explicit TappedBox(const QString &portName)
    {
        io.setPort(portName);
        io.installEventFilter(&tap);
        io.setReceiver(&tap);
    }

    CEventTap tap;
    CLtAt2560Io io;
};

using SharedAt2560 = LinkReference<CLtAt2560>;
} // namespace

// The AT2560 link and interface against an emulated box on a pseudo-terminal.
class TestLtAt2560 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void startSendsTheSetUpThenTheVersionRequest_data();
    void startSendsTheSetUpThenTheVersionRequest();
    void versionLineSetsTheOutputMap_data();
    void versionLineSetsTheOutputMap();
    void detectionsBecomeSensorEvents();
    void outputCommands_data();
    void outputCommands();
    void writesGoOnlyToAnOpenPort();
    void twoUsersShareOneLink();
    void lineWithoutCarriageReturnIsBounded();
    void boxThatGoesAwayIsReportedAndReopened();

private:
    std::unique_ptr<CEmulatedDevice> m_box;
};

void TestLtAt2560::init()
{
    m_box = std::make_unique<CEmulatedDevice>();
    QVERIFY(m_box->open());
}

void TestLtAt2560::cleanup()
{
    m_box.reset();
}

void TestLtAt2560::defaults()
{
    CLtAt2560Io io;
    QCOMPARE(io.getType(), 9);
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        QCOMPARE(io.getInputPattern(i), kNoLtAt2560Pin);
    const QList<quint32> boxOutputs { kNoLtAt2560Pin, 8, 9, 10, 11, 12, 13, kNoLtAt2560Pin,
        kNoLtAt2560Pin, 5, 4, 3, 2, 1, 0, 6, 15 };
    for (int i = 0; i < CRacewayIo::NumberOfOutputs; ++i) {
        QCOMPARE(io.getOutputMask(i), boxOutputs.at(i));
        QVERIFY(!io.isOutputInverted(i));
    }
    QVERIFY(!io.isRunning());
    QCOMPARE(io.getInputs(), sensorBits({}));
    QCOMPARE(io.scanInput(1), 0u);
    QCOMPARE(io.getInputPattern(1), kNoLtAt2560Pin);
    QCOMPARE(CLtAt2560Io(10).getType(), 10);
}

void TestLtAt2560::startSendsTheSetUpThenTheVersionRequest_data()
{
    QTest::addColumn<QList<int>>("sensors");
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("two inputs") << QList<int> { 1, 2 } << QList<int> { 3, 4 }
                                << QByteArray(":IS,3.4;:V;");
    QTest::newRow("one input for lap and refuel")
        << QList<int> { 10, 1, 26 } << QList<int> { 5, 5, 12 } << QByteArray(":IS,5.5.12;:V;");
    QTest::newRow("empty map") << QList<int> {} << QList<int> {} << QByteArray(":V;");
}

void TestLtAt2560::startSendsTheSetUpThenTheVersionRequest()
{
    QFETCH(QList<int>, sensors);
    QFETCH(QList<int>, inputs);
    QFETCH(QByteArray, written);

    TappedBox box(m_box->portName());
    for (int i = 0; i < sensors.size(); ++i)
        box.io.setInputPattern(sensors.at(i), quint32(inputs.at(i)));
    box.io.connectDevice();
    box.io.start();
    QVERIFY(box.io.isRunning());
    QVERIFY(m_box->waitForWritten(kVersionRequest));
    QCOMPARE(m_box->written(), written);

    // Stopping sends nothing and keeps the port open; starting again sends both again.
    box.io.stop();
    QVERIFY(!box.io.isRunning());
    box.io.start();
    QVERIFY(m_box->waitForWritten(kVersionRequest, 2));
    QCOMPARE(m_box->written(), written + written);
}

void TestLtAt2560::versionLineSetsTheOutputMap_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("version");
    QTest::addColumn<QList<quint32>>("outputs"); // box outputs of logical outputs 7, 8 and 16

    QTest::newRow("firmware 14") << QByteArray("LT-14\r\n") << 14
                                 << QList<quint32> { kNoLtAt2560Pin, kNoLtAt2560Pin, 15 };
    QTest::newRow("firmware 15") << QByteArray("LT-15\r\n") << 15 << QList<quint32> { 14, 15, 7 };
    QTest::newRow("banner and firmware 20")
        << QByteArray("Light & Time AT2560\r\nLT-20\r\n") << 20 << QList<quint32> { 14, 15, 7 };
    QTest::newRow("no answer") << QByteArray() << 0
                               << QList<quint32> { kNoLtAt2560Pin, kNoLtAt2560Pin, 15 };
}

void TestLtAt2560::versionLineSetsTheOutputMap()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, version);
    QFETCH(QList<quint32>, outputs);

    m_box->addReply(kVersionRequest, reply);
    TappedBox box(m_box->portName());
    box.io.setOutputPin(16, 3, true);
    box.io.connectDevice();
    box.io.start();
    QVERIFY(m_box->waitForWritten(kVersionRequest));
    QTRY_COMPARE(box.io.updateOutputMapForVersion(), version);

    QCOMPARE(box.io.getOutputMask(7), outputs.at(0));
    QCOMPARE(box.io.getOutputMask(8), outputs.at(1));
    QCOMPARE(box.io.getOutputMask(16), outputs.at(2));
    // The flags and every other entry stay.
    QVERIFY(box.io.isOutputInverted(16));
    QCOMPARE(box.io.getOutputMask(6), 13u);
    QVERIFY(box.tap.rawInputs.isEmpty());
}

void TestLtAt2560::detectionsBecomeSensorEvents()
{
    TappedBox box(m_box->portName());
    box.io.setInputPattern(1, 3);
    box.io.setInputPattern(10, 3);
    box.io.setInputPattern(2, 4);
    // A pseudo-terminal has no DTR line: that is logged and the port is used all the same.
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression("^CLtAt2560::connect: DTR cannot be set on "));
    box.io.connectDevice();
    box.io.start();

    m_box->send(":S3,950;\r\n");
    QTRY_COMPARE(box.tap.sensorSets.size(), 1);
    QCOMPARE(box.tap.sensorSets.first().sensors, sensorBits({ 1, 10 }));
    QCOMPARE(box.tap.sensorSets.first().timeStamp, 950);
    QCOMPARE(box.tap.rawInputs.first().text, QByteArray(":S3,950;"));

    // After a stop the port stays open and detections still count. Frames that are no
    // detection, garbled ones and the unused input post nothing; an input no sensor uses
    // posts an empty set with the box time.
    box.io.stop();
    m_box->send(":V;\r\nLT-15\r\n:S9,1000;\r\n:Sx,5;\r\n:S-1,5;\r\n:S4,");
    QTRY_COMPARE(box.tap.rawInputs.size(), 5);
    m_box->send("1100;\r\n");
    QTRY_COMPARE(box.tap.sensorSets.size(), 3);
    QCOMPARE(box.tap.rawInputs.size(), 6);
    QCOMPARE(box.tap.sensorSets.at(1).sensors, sensorBits({}));
    QCOMPARE(box.tap.sensorSets.at(1).timeStamp, 1000);
    QCOMPARE(box.tap.sensorSets.at(2).sensors, sensorBits({ 2 }));
    QCOMPARE(box.tap.sensorSets.at(2).timeStamp, 1100);
    // The version line came in between.
    QCOMPARE(box.io.updateOutputMapForVersion(), 15);
    // Only the last detection is kept, and getInputs clears it.
    QCOMPARE(box.io.getInputs(), sensorBits({}));
}

void TestLtAt2560::outputCommands_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("power 1 on") << 1 << true << false << QByteArray(":P11;");
    QTest::newRow("power 1 on, inverted") << 1 << true << true << QByteArray(":P10;");
    QTest::newRow("power 8 off, inverted") << 8 << false << true << QByteArray(":P81;");
    QTest::newRow("green off") << 14 << false << false << QByteArray(":A60;");
    QTest::newRow("chaos phase on") << 15 << true << false << QByteArray(":C1;");
    QTest::newRow("race end on") << 16 << true << false << QByteArray(":E1;");
    QTest::newRow("output 0") << 0 << true << false << QByteArray();
    QTest::newRow("output 17, inverted") << 17 << false << true << QByteArray();
}

void TestLtAt2560::outputCommands()
{
    QFETCH(int, output);
    QFETCH(bool, on);
    QFETCH(bool, inverted);
    QFETCH(QByteArray, message);

    TappedBox box(m_box->portName());
    // The box output in the map does not change the command.
    box.io.setOutputPin(output, 2, inverted);
    box.io.connectDevice();
    box.io.setOutput(output, on);
    box.io.requestVersion();
    QVERIFY(m_box->waitForWritten(kVersionRequest));
    QCOMPARE(m_box->written(), message + kVersionRequest);
}

void TestLtAt2560::writesGoOnlyToAnOpenPort()
{
    SharedAt2560 shared;
    TappedBox box(m_box->portName());
    box.io.setOutput(1, true);
    box.io.connectDevice();
    QVERIFY(shared.link->isConnected());
    QVERIFY(shared.link->connect());
    QVERIFY(shared.link->reconnect());

    // The same name changes nothing; another one closes the port and leaves it closed.
    shared.link->setPortName(m_box->portName());
    QVERIFY(shared.link->isConnected());
    shared.link->setPortName(m_box->portName() + "-other");
    QVERIFY(!shared.link->isConnected());
    box.io.setOutput(15, true);
    QVERIFY(!shared.link->connect());

    box.io.connectDevice();
    QVERIFY(shared.link->isConnected());
    box.io.setOutput(16, true);
    QVERIFY(m_box->waitForWritten(":E1;"));
    QCOMPARE(m_box->written(), QByteArray(":E1;"));
}

void TestLtAt2560::twoUsersShareOneLink()
{
    auto first = std::make_unique<TappedBox>(m_box->portName());
    auto second = std::make_unique<TappedBox>(m_box->portName());
    first->io.setInputPattern(1, 3);
    second->io.setInputPattern(5, 3);
    first->io.connectDevice();
    second->io.connectDevice();

    // The interface that connected last gets the frames.
    m_box->send(":S3,10;\r\n");
    QTRY_COMPARE(second->tap.sensorSets.size(), 1);
    QCOMPARE(second->tap.sensorSets.first().sensors, sensorBits({ 5 }));

    // It goes; the link and its port stay for the first, which gets nothing until it
    // connects again. The version line the box sends after the detection shows that the
    // link has read both.
    second.reset();
    m_box->addReply(kVersionRequest, "LT-15\r\n");
    m_box->send(":S3,20;\r\n");
    first->io.requestVersion();
    QTRY_COMPARE(first->io.updateOutputMapForVersion(), 15);
    first->io.connectDevice();
    m_box->send(":S3,30;\r\n");
    QTRY_COMPARE(first->tap.sensorSets.size(), 1);
    QCOMPARE(first->tap.sensorSets.first().timeStamp, 30);
    QCOMPARE(first->tap.rawInputs.size(), 1);

    // The last user closes the port: a new link starts unconnected.
    first.reset();
    SharedAt2560 fresh;
    QVERIFY(!fresh.link->isConnected());
    QCOMPARE(fresh.link->getVersion(), 0);
}

void TestLtAt2560::lineWithoutCarriageReturnIsBounded()
{
    TappedBox box(m_box->portName());
    box.io.setInputPattern(1, 3);
    box.io.connectDevice();

    // A box that ends its lines with LF alone: without a CR nothing is released.
    LogCapture log;
    m_box->send(QByteArray(5000, 'x') + '\n');
    QTRY_VERIFY(log.contains("no line end within 4096 bytes"));
    m_box->send(":S3,950;\r\n");
    QTRY_COMPARE(box.tap.sensorSets.size(), 1);
    QCOMPARE(box.tap.sensorSets.first().timeStamp, 950);
}

void TestLtAt2560::boxThatGoesAwayIsReportedAndReopened()
{
    SharedAt2560 shared;
    shared.link->setReopenInterval(20);
    TappedBox box(m_box->portName());
    qint64 steadyMs = 0;
    box.io.setSteadyClock([&steadyMs] { return steadyMs; });
    QSignalSpy texts(&box.io, &CRacewayIo::deviceStatusText);
    box.io.setInputPattern(1, 3);
    box.io.connectDevice();
    box.io.start();
    QVERIFY(m_box->waitForWritten(kVersionRequest));
    steadyMs = 17000;
    m_box->send(":S3,17000;\r\n");
    QTRY_COMPARE(box.tap.sensorSets.size(), 1);

    LogCapture log;
    m_box->unplug();
    QVERIFY(waitForSignals(texts));
    QVERIFY(texts.last().at(0).toString().contains("verloren"));
    QVERIFY(!shared.link->isConnected());

    // Back during the run: told its inputs again.
    QVERIFY(m_box->open());
    QVERIFY(waitForSignals(texts, 2));
    QVERIFY(texts.last().at(0).toString().contains("wieder verbunden"));
    QVERIFY(m_box->waitForWritten(":IS,3;:V;", 2));
    QCOMPARE(log.count("is gone"), 1);

    // It came back 30 s later with its clock started anew, and a car passed 950 ms after
    // that: the stamps go on by the program's clock from the last one, then by the box's.
    steadyMs += 30000 + 950;
    m_box->send(":S3,950;\r\n:S3,4950;\r\n");
    QTRY_COMPARE(box.tap.sensorSets.size(), 3);
    QCOMPARE(box.tap.sensorSets.at(1).timeStamp, 47950u);
    QCOMPARE(box.tap.sensorSets.at(2).timeStamp, 51950u);
}

TEMPOVIK_TEST(TestLtAt2560)
#include "tst_ltat2560.moc"
