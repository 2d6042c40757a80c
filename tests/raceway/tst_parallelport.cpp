#include "CEventTap.h"
#include "CFakeParallelPort.h"
#include "CParallelPortAccess.h"
#include "CParallelPortIo.h"
#include "CPortThread.h"
#include "CRacewayIoEvent.h"
#include "SensorBits.h"
#include "TestRegistry.h"

#include <QPointer>
#include <QtTest>

#include <memory>

namespace {
// A default interface with the lap sensors of lanes 0 and 1 captured and nothing else,
// watched by a tap.
struct TappedPort
{
    TappedPort()
    {
        for (int i = 1; i < CRacewayIo::NumberOfSensors; ++i)
            io.setInputPattern(i, CParallelPortAccess::IdleInputWord);
        io.setInputPattern(CRacewayIo::lapSensorOfTrack(0), 0x7E);
        io.setInputPattern(CRacewayIo::lapSensorOfTrack(1), 0x7D);
        io.installEventFilter(&tap);
        io.setReceiver(&tap);
    }

    CParallelPortIo io;
    CEventTap tap;
};
} // namespace

// The parallel port on an in-memory port: its polling thread, the shared port access and
// the life cycle of both.
class TestParallelPort : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pollingReportsEveryChangeOnce();
    void idlePortReportsNothing();
    void startStopDeleteCyclesEndEveryThread();
    void stopRightAfterStartIsNotLost();
    void threadThatDoesNotEndIsLeftToDeleteItself();
    void interfaceThatUsesThePortDecidesTheAddresses();
    void registerAddressesWrapIn16Bits_data();
    void registerAddressesWrapIn16Bits();
    void missingDriverReadsIdleAndWritesNothing();
    void deviceThatIsNoParallelPortGivesNoDriver_data();
    void deviceThatIsNoParallelPortGivesNoDriver();
    void portAvailabilityAsksThePortItself_data();
    void portAvailabilityAsksThePortItself();

private:
    std::unique_ptr<CFakeParallelPort> m_port;
};

void TestParallelPort::init()
{
    m_port = std::make_unique<CFakeParallelPort>();
    m_port->setRegister(CFakeParallelPort::StatusRegister, CParallelPortAccess::IdleInputWord);
}

void TestParallelPort::cleanup()
{
    m_port.reset();
}

void TestParallelPort::pollingReportsEveryChangeOnce()
{
    TappedPort port;
    CParallelPortIo &io = port.io;
    CEventTap &tap = port.tap;

    io.start();
    QTRY_VERIFY(io.isRunning());
    const QList<qint16> inputs { 0x7E, 0x7F, 0x7C, 0x7D };
    for (qint16 input : inputs) {
        const int before = tap.sensorSets.size();
        m_port->setRegister(CFakeParallelPort::StatusRegister, input);
        QTRY_COMPARE(tap.sensorSets.size(), before + 1);
    }
    io.stop();
    QTRY_VERIFY(!io.isRunning());
    QCoreApplication::sendPostedEvents();

    QCOMPARE(tap.rawInputs.size(), inputs.size());
    QCOMPARE(tap.sensorSets.size(), inputs.size());
    const QList<QBitArray> expected { sensorBits({ 1 }), sensorBits({}), sensorBits({ 1, 2 }),
        sensorBits({ 2 }) };
    for (int i = 0; i < inputs.size(); ++i) {
        QCOMPARE(tap.rawInputs.at(i).raw, quint32(inputs.at(i)));
        QCOMPARE(tap.sensorSets.at(i).sensors, expected.at(i));
        QCOMPARE(tap.sensorSets.at(i).timeStamp, tap.rawInputs.at(i).time);
        if (i > 0)
            QVERIFY(tap.rawInputs.at(i).time >= tap.rawInputs.at(i - 1).time);
    }
}

void TestParallelPort::idlePortReportsNothing()
{
    TappedPort port;
    CParallelPortIo &io = port.io;
    CEventTap &tap = port.tap;
    QCOMPARE(io.getInputs(), sensorBits({}));

    io.start();
    QTRY_VERIFY(io.isRunning());
    // A marker change after the idle stretch: every event before it would have been posted
    // earlier and so delivered first.
    m_port->setRegister(CFakeParallelPort::StatusRegister, 0x7E);
    QTRY_COMPARE(tap.rawInputs.size(), 1);
    QCOMPARE(tap.rawInputs.first().raw, 0x7Eu);
}

void TestParallelPort::startStopDeleteCyclesEndEveryThread()
{
    const std::weak_ptr<void> driver = m_port->driverLifetime();
    for (int cycle = 0; cycle < 3; ++cycle) {
        auto io = std::make_unique<CParallelPortIo>();
        io->start();
        QTRY_VERIFY(io->isRunning());
        // Start on a running thread changes nothing.
        io->start();
        QVERIFY(io->isRunning());
        io->stop();
        QTRY_VERIFY(!io->isRunning());
        io->start();
        QTRY_VERIFY(io->isRunning());
        // Deleted while polling: the owner stops and waits for its thread.
        io.reset();
    }
    // Every interface and thread gave its reference back: the port access has gone with
    // the fake's driver once the fake gives back its own.
    m_port.reset();
    QVERIFY(driver.expired());
}

void TestParallelPort::stopRightAfterStartIsNotLost()
{
    CParallelPortIo io;
    for (int attempt = 0; attempt < 20; ++attempt) {
        io.start();
        io.stop();
        QTRY_VERIFY(!io.isRunning());
    }
}

void TestParallelPort::threadThatDoesNotEndIsLeftToDeleteItself()
{
    auto *thread = new CPortThread;
    const QPointer<CPortThread> alive(thread);
    m_port->blockReads();
    thread->startPolling();
    QVERIFY(m_port->waitForBlockedReader());

    QTest::ignoreMessage(QtWarningMsg,
        "TestParallelPort: polling thread did not end within 20 ms; "
        "it is left to delete itself when it ends");
    CPollingThread::stopAndDelete(thread, "TestParallelPort", 20);
    QVERIFY(alive);
    QVERIFY(thread->isRunning());

    m_port->unblockReads();
    QTRY_VERIFY(alive.isNull());
}

void TestParallelPort::interfaceThatUsesThePortDecidesTheAddresses()
{
    CParallelPortIo running(0x278, 1, 0);
    CEventTap tap;
    running.installEventFilter(&tap);
    // Idle on both ports, so the only change the thread can see is the one made below.
    m_port->setRegister(0x279, CParallelPortAccess::IdleInputWord);
    running.start();
    QTRY_VERIFY(running.isRunning());

    // Every new raceway builds and configures a default interface to read its configuration;
    // that must not move the running race's polling to port 0x378.
    CParallelPortIo bystander;
    bystander.setConfig(bystander.getConfig());
    m_port->setRegister(0x279, 0x54);
    QTRY_COMPARE(tap.rawInputs.size(), 1);
    QCOMPARE(tap.rawInputs.first().raw, 0x54u);
    running.setOutput(1, true);
    QCOMPARE(m_port->writes().constLast().first, quint16(0x278));

    // Using the port is what moves it: the wizard scanning another address, for example.
    m_port->setRegister(0x379, 0x33);
    QCOMPARE(bystander.scanInput(3), 0x33u);
    running.stop();
    QTRY_VERIFY(!running.isRunning());
}

void TestParallelPort::registerAddressesWrapIn16Bits_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint16>("registerAddress");

    QTest::newRow("usual port") << 0x378 << 1 << quint16(0x379);
    QTest::newRow("above 16 bits") << 0x1FFFF << 0x7A << quint16(0x0079);
    // Addresses come from stored configurations, which may hold anything.
    QTest::newRow("largest address plus one") << 0x7FFFFFFF << 1 << quint16(0x0000);
    QTest::newRow("smallest address minus one") << int(0x80000000) << -1 << quint16(0xFFFF);
    QTest::newRow("negative address") << -1 << 0x37A << quint16(0x0379);
}

void TestParallelPort::registerAddressesWrapIn16Bits()
{
    QFETCH(int, address);
    QFETCH(int, offset);
    QFETCH(quint16, registerAddress);

    CParallelPortIo io(address, offset, offset);
    m_port->setRegister(registerAddress, 0x2A);
    QCOMPARE(io.scanInput(1), 0x2Au);
    io.setOutput(1, true);
    QCOMPARE(m_port->writes().constLast().first, registerAddress);
}

void TestParallelPort::missingDriverReadsIdleAndWritesNothing()
{
    CParallelPortAccess *access = CParallelPortAccess::instance();
    QTest::ignoreMessage(QtWarningMsg,
        "CParallelPortAccess::setDriver: no parallel-port driver to read or "
        "write; inputs read as idle and outputs are dropped");
    access->setDriver(CParallelPortDriver());
    CParallelPortAccess::release();

    TappedPort port;
    CParallelPortIo &io = port.io;
    CEventTap &tap = port.tap;
    QCOMPARE(io.scanInput(9), quint32(CParallelPortAccess::IdleInputWord));
    io.setOutputPin(1, 0x01, false);
    io.setOutput(1, true);
    QCOMPARE(io.getInputs(), sensorBits({}));
    io.start();
    QTRY_VERIFY(io.isRunning());
    io.stop();
    QTRY_VERIFY(!io.isRunning());
    QCoreApplication::sendPostedEvents();
    QVERIFY(tap.rawInputs.isEmpty());
    QVERIFY(m_port->writes().isEmpty());
}

void TestParallelPort::deviceThatIsNoParallelPortGivesNoDriver_data()
{
    QTest::addColumn<QString>("devicePath");
    QTest::newRow("missing") << "/nonexistent/parport9";
    // Opens, but cannot be claimed as a parallel port.
    QTest::newRow("not a port") << "/dev/null";
}

void TestParallelPort::deviceThatIsNoParallelPortGivesNoDriver()
{
    QFETCH(QString, devicePath);
    const CParallelPortDriver driver = openPpdevDriver(devicePath);
    QVERIFY(!driver.read);
    QVERIFY(!driver.write);
}

void TestParallelPort::portAvailabilityAsksThePortItself_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("available");

    QTest::newRow("held open") << int(CFakeParallelPort::Port::HeldOpen) << true;
    QTest::newRow("present") << int(CFakeParallelPort::Port::Present) << true;
    QTest::newRow("missing") << int(CFakeParallelPort::Port::Missing) << false;
}

void TestParallelPort::portAvailabilityAsksThePortItself()
{
    QFETCH(int, port);
    QFETCH(bool, available);

    m_port.reset();
    CFakeParallelPort machine { CFakeParallelPort::Port(port) };
    QCOMPARE(CParallelPortAccess::isPortAvailable(), available);
    QCOMPARE(machine.opens(), 1);
    // The question leaves the port as it found it: a port nothing held is closed again, and
    // one held open is asked without opening it anew.
    QCOMPARE(CParallelPortAccess::isPortAvailable(), available);
    QCOMPARE(machine.opens(), port == int(CFakeParallelPort::Port::HeldOpen) ? 1 : 2);
}

TEMPOVIK_TEST(TestParallelPort)
#include "tst_parallelport.moc"
