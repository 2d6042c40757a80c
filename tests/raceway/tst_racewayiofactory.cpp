/*
 * Checks how CRacewayIoFactory picks an interface class from the leading qint32 type of a stored
 * configuration stream, and what the default raceway settings hold. Streams come from typeAlone(),
 * which gives only the four type bytes, or from currentLayoutOfType(), which is a default
 * parallel-port stream with its type bytes replaced. Each known family code must give that
 * family's class, both from such streams and from createFresh(), and each family's getConfig()
 * output must rebuild into identical bytes. Other codes, short streams and empty streams give a
 * CParallelPortIo. isParallelPortConfig and isCarreraCuConfig are checked against the same
 * streams, and building raceways, settings and races must open no port and log nothing.
 */
#include "CFakeParallelPort.h"
#include "CParallelPortIo.h"
#include "CRace.h"
#include "CRaceSettings.h"
#include "CRaceway.h"
#include "CRacewayIoFactory.h"
#include "DataStreamBytes.h"
#include "LogCapture.h"
#include "TestRegistry.h"

#include <QtTest>

#include <memory>

namespace {
// Without the input marker after it, the rest of the stream reads in the old layout as zeros.
QByteArray typeAlone(qint32 type)
{
    // These are the four bytes a configuration stream starts with for this type, the same as the
    // first four bytes of getConfig().
    return streamBytes(type);
}

QByteArray currentLayoutOfType(qint32 type)
{
    CParallelPortIo io;
    // mid(4) drops the parallel port's type bytes, so the result is a 308-byte current-layout
    // stream with the new type followed by the parallel port's fields.
    return typeAlone(type) + io.getConfig().mid(4);
}

// The factory's creator of a family's fresh interface, by the family's type.
CRacewayIo *createFresh(int type)
{
    // Returns nullptr for the parallel port and for unknown types; the caller owns the returned
    // object.
    switch (type) {
    case CRacewayIo::IoWarrior24Type:
        return CRacewayIoFactory::createIoWarrior24Io();
    case CRacewayIo::IoWarrior40Type:
        return CRacewayIoFactory::createIoWarrior40Io();
    case CRacewayIo::IoWarrior28Type:
        return CRacewayIoFactory::createIoWarrior28Io();
    case CRacewayIo::IoWarrior56Type:
        return CRacewayIoFactory::createIoWarrior56Io();
    case CRacewayIo::IoWarrior100Type:
        return CRacewayIoFactory::createIoWarrior100Io();
    case CRacewayIo::CarreraCuType:
        return CRacewayIoFactory::createCarreraCuIo();
    case CRacewayIo::LtAt2560Type:
        return CRacewayIoFactory::createLtAt2560Io();
    case CRacewayIo::RaceControlType:
        return CRacewayIoFactory::createRaceControlIo();
    case CRacewayIo::RaceCoordinatorType:
        return CRacewayIoFactory::createRaceCoordinatorIo();
    default:
        return nullptr;
    }
}
} // namespace

class TestRacewayIoFactory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unknownCodesFallBackToTheParallelPort_data();
    void unknownCodesFallBackToTheParallelPort();
    void createsParallelPorts();
    void valuesTouchNoPort_data();
    void valuesTouchNoPort();
    void createsEveryFamily_data();
    void createsEveryFamily();
    void recognisesControlUnitConfigs_data();
    void recognisesControlUnitConfigs();

private:
    std::unique_ptr<CFakeParallelPort> m_port;
};

void TestRacewayIoFactory::init()
{
    m_port = std::make_unique<CFakeParallelPort>();
}

void TestRacewayIoFactory::cleanup()
{
    m_port.reset();
}

void TestRacewayIoFactory::unknownCodesFallBackToTheParallelPort_data()
{
    QTest::addColumn<QByteArray>("ioSettings");
    QTest::addColumn<int>("type");

    // Each row must give a CParallelPortIo whose getType() still reports the code that was read,
    // even when that code is unknown.
    QTest::newRow("empty bytes read as type 0") << QByteArray() << 0;
    // Three bytes are too few for a qint32, so the type reads as 0.
    QTest::newRow("too short for a type") << QByteArray::fromHex("000001") << 0;
    QTest::newRow("parallel port") << typeAlone(1) << 1;
    QTest::newRow("code 11") << currentLayoutOfType(11) << 11;
    // A negative code is kept as read and is not turned into 1.
    QTest::newRow("negative code") << typeAlone(-1) << -1;
}

void TestRacewayIoFactory::unknownCodesFallBackToTheParallelPort()
{
    QFETCH(QByteArray, ioSettings);
    QFETCH(int, type);

    // The unique_ptr takes ownership of the heap object the factory returns.
    const std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createRacewayIo(ioSettings));
    // qobject_cast yields null for any other class, which fails the check.
    QVERIFY(qobject_cast<CParallelPortIo *>(io.get()));
    QCOMPARE(io->getType(), type);
    // isParallelPortConfig must agree with the factory's choice for the same bytes.
    QVERIFY(isParallelPortConfig(ioSettings));
}

void TestRacewayIoFactory::createsParallelPorts()
{
    const std::unique_ptr<CRacewayIo> byDefault(CRacewayIoFactory::createDefaultParallelPortIo());
    const auto *defaultPort = qobject_cast<CParallelPortIo *>(byDefault.get());
    QVERIFY(defaultPort);
    QCOMPARE(defaultPort->getType(), 1);
    // 888 is 0x378, the address held in the default stream.
    QCOMPARE(defaultPort->getAddress(), 888);
    QCOMPARE(defaultPort->getInputOffset(), 1);
    QCOMPARE(defaultPort->getOutputOffset(), 0);
    QCOMPARE(defaultPort->getInputPattern(0), 127u);

    const std::unique_ptr<CRacewayIo> chosen(CRacewayIoFactory::createParallelPortIo(0x278, 2, 3));
    const auto *chosenPort = qobject_cast<CParallelPortIo *>(chosen.get());
    QVERIFY(chosenPort);
    QCOMPARE(chosenPort->getType(), 1);
    QCOMPARE(chosenPort->getAddress(), 0x278);
    QCOMPARE(chosenPort->getInputOffset(), 2);
    QCOMPARE(chosenPort->getOutputOffset(), 3);
    // Unlike the default interface, createParallelPortIo leaves input pattern 0 at 0 instead of
    // 127.
    QCOMPARE(chosenPort->getInputPattern(0), 0u);

    // Every new raceway carries these bytes, kept apart from any interface.
    QCOMPARE(CRacewayIoFactory::defaultParallelPortConfig(), byDefault->getConfig());

    // The stream of a default interface builds the same interface again.
    const std::unique_ptr<CRacewayIo> rebuilt(
        CRacewayIoFactory::createRacewayIo(byDefault->getConfig()));
    // Rebuilding from the stream and writing it again must give identical bytes, so a read neither
    // loses nor adds anything.
    QCOMPARE(rebuilt->getConfig(), byDefault->getConfig());
}

void TestRacewayIoFactory::createsEveryFamily_data()
{
    QTest::addColumn<QByteArray>("ioSettings");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("type");

    // Each family is tried with a full current-layout stream and, for most families, with the type
    // alone, whose other fields then read as zero.
    QTest::newRow("Control Unit") << currentLayoutOfType(5) << "CCarreraCuIo" << 5;
    QTest::newRow("Control Unit, type alone") << typeAlone(5) << "CCarreraCuIo" << 5;
    QTest::newRow("AT2560") << currentLayoutOfType(9) << "CLtAt2560Io" << 9;
    QTest::newRow("AT2560, type alone") << typeAlone(9) << "CLtAt2560Io" << 9;
    QTest::newRow("IO-Warrior24") << currentLayoutOfType(2) << "CIoWarriorIo" << 2;
    QTest::newRow("IO-Warrior40") << currentLayoutOfType(3) << "CIoWarriorIo" << 3;
    QTest::newRow("IO-Warrior28") << currentLayoutOfType(6) << "CIoWarriorIo" << 6;
    QTest::newRow("IO-Warrior56, type alone") << typeAlone(7) << "CIoWarriorIo" << 7;
    QTest::newRow("IO-Warrior100") << currentLayoutOfType(8) << "CIoWarriorIo" << 8;
    QTest::newRow("RaceControl") << currentLayoutOfType(4) << "CRaceControlIo" << 4;
    QTest::newRow("RaceControl, type alone") << typeAlone(4) << "CRaceControlIo" << 4;
    QTest::newRow("RaceCoordinator") << currentLayoutOfType(10) << "CRaceCoordinatorIo" << 10;
    QTest::newRow("RaceCoordinator, type alone") << typeAlone(10) << "CRaceCoordinatorIo" << 10;
}

void TestRacewayIoFactory::createsEveryFamily()
{
    QFETCH(QByteArray, ioSettings);
    QFETCH(QString, className);
    QFETCH(int, type);

    const std::unique_ptr<CRacewayIo> stored(CRacewayIoFactory::createRacewayIo(ioSettings));
    QCOMPARE(stored->metaObject()->className(), className);
    QCOMPARE(stored->getType(), type);
    // Streams with these codes must not count as parallel-port streams, even when the remaining
    // bytes are the parallel port's own.
    QVERIFY(!isParallelPortConfig(ioSettings));

    const std::unique_ptr<CRacewayIo> fresh(createFresh(type));
    // createFresh has a case for every row's type, so a null here means that switch lacks the
    // family.
    QVERIFY(fresh);
    QCOMPARE(fresh->metaObject()->className(), className);
    QCOMPARE(fresh->getType(), type);
    // A fresh interface stores what the factory builds it from again.
    const std::unique_ptr<CRacewayIo> rebuilt(
        CRacewayIoFactory::createRacewayIo(fresh->getConfig()));
    // Both getConfig() calls are on objects built in this test, so any difference comes from the
    // factory's read of the fresh stream.
    QCOMPARE(rebuilt->getConfig(), fresh->getConfig());
}

void TestRacewayIoFactory::valuesTouchNoPort_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("machine with a port") << int(CFakeParallelPort::Port::Present);
    QTest::newRow("machine without a port") << int(CFakeParallelPort::Port::Missing);
}

void TestRacewayIoFactory::valuesTouchNoPort()
{
    QFETCH(int, port);
    // Nothing holds the port open: a value that took it would have to open it.
    m_port.reset();
    // The same check runs once on a machine with a parallel port and once on a machine without
    // one.
    CFakeParallelPort machine { CFakeParallelPort::Port(port) };

    LogCapture log;
    const CRaceway raceway;
    const CRaceway fourLanes(4);
    const CRaceSettings settings;
    const CRace race;
    // opens() counts the openings of this fake port, so 0 shows that building a raceway, race
    // settings and a race opened none.
    QCOMPARE(machine.opens(), 0);
    // An empty log shows that nothing complained, which matters most on the machine without a
    // port.
    QCOMPARE(log.lines(), QStringList());
    // A default raceway and a four-lane raceway both store the factory's default parallel-port
    // stream.
    QCOMPARE(raceway.getIoSettings(), CRacewayIoFactory::defaultParallelPortConfig());
    QCOMPARE(fourLanes.getIoSettings(), raceway.getIoSettings());
}

void TestRacewayIoFactory::recognisesControlUnitConfigs_data()
{
    QTest::addColumn<QByteArray>("ioSettings");
    QTest::addColumn<bool>("controlUnit");

    // Only the leading qint32 decides: a 5 makes a Control Unit stream whatever follows, while the
    // empty and three-byte streams have no type to read.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("type alone") << typeAlone(5) << true;
    QTest::newRow("current layout") << currentLayoutOfType(5) << true;
    QTest::newRow("too short") << QByteArray::fromHex("000005") << false;
    QTest::newRow("parallel port") << currentLayoutOfType(1) << false;
    QTest::newRow("RaceControl") << currentLayoutOfType(4) << false;
    // The type is read big-endian, so these four bytes are not 5.
    QTest::newRow("5 in the wrong byte order") << QByteArray::fromHex("05000000") << false;
}

void TestRacewayIoFactory::recognisesControlUnitConfigs()
{
    QFETCH(QByteArray, ioSettings);
    QFETCH(bool, controlUnit);
    QCOMPARE(isCarreraCuConfig(ioSettings), controlUnit);
}

TEMPOVIK_TEST(TestRacewayIoFactory)
#include "tst_racewayiofactory.moc"
