/*
 * Checks the configuration streams of the three serial families: the Control Unit, the AT2560 and
 * the RaceCoordinator. createWithPort() builds one of them by type with a port name set, using
 * setPort() for the AT2560 and setPortName() for the other two, and portNameOf() reads the name
 * back through qobject_cast. Each test runs once per family from the shared families() table. It
 * checks the byte layout, a round trip through CRacewayIoFactory and the reading of old-layout
 * streams.
 */
#include "CCarreraCuIo.h"
#include "CLtAt2560Io.h"
#include "CRaceCoordinatorIo.h"
#include "CRacewayIoFactory.h"
#include "ConfigFixtures.h"
#include "DataStreamBytes.h"
#include "TestRegistry.h"

#include <QtTest>

#include <memory>

namespace {
// The serial families keep their port name as their only field of their own.
CRacewayIo *createWithPort(int type, const QString &portName)
{
    // Any type other than the Control Unit and the RaceCoordinator gets an AT2560; the caller owns
    // the new object.
    if (type == CRacewayIo::CarreraCuType) {
        auto *io = new CCarreraCuIo;
        io->setPortName(portName);
        return io;
    }
    if (type == CRacewayIo::RaceCoordinatorType) {
        auto *io = new CRaceCoordinatorIo;
        io->setPortName(portName);
        return io;
    }
    auto *io = new CLtAt2560Io;
    io->setPort(portName);
    return io;
}

QString portNameOf(CRacewayIo *io)
{
    if (auto *unit = qobject_cast<CCarreraCuIo *>(io))
        return unit->getPortName();
    if (auto *box = qobject_cast<CLtAt2560Io *>(io))
        return box->getPort();
    if (auto *board = qobject_cast<CRaceCoordinatorIo *>(io))
        return board->getPortName();
    // No port name equals this text, so a wrong class fails the comparison instead of
    // dereferencing a null cast.
    return QStringLiteral("not a serial family");
}
} // namespace

// The configuration streams of the Control Unit, the AT2560 and the RaceCoordinator, as
// raceways store them.
class TestSerialIoConfig : public QObject
{
    Q_OBJECT

private slots:
    void portNameIsTheFamilyField_data() { families(); }
    void portNameIsTheFamilyField();
    void roundTripThroughTheFactory_data() { families(); }
    void roundTripThroughTheFactory();
    void readsTheOldLayout_data() { families(); }
    void readsTheOldLayout();

private:
    // Adds the type column and one row per family to the table of whichever _data slot calls it.
    static void families();
};

void TestSerialIoConfig::families()
{
    QTest::addColumn<int>("type");
    QTest::newRow("Control Unit") << int(CRacewayIo::CarreraCuType);
    QTest::newRow("AT2560") << int(CRacewayIo::LtAt2560Type);
    QTest::newRow("RaceCoordinator") << int(CRacewayIo::RaceCoordinatorType);
}

void TestSerialIoConfig::portNameIsTheFamilyField()
{
    QFETCH(int, type);

    const std::unique_ptr<CRacewayIo> io(createWithPort(type, QStringLiteral("COM3")));
    const QByteArray config = io->getConfig();
    // 296 = 288 bytes of type, marker, patterns and outputs, plus two 4-byte markers; the 12 bytes
    // are the stored port name.
    QCOMPARE(config.size(), 296 + 12);
    QCOMPARE(config.left(4), streamBytes(qint32(type)));
    QCOMPARE(config.mid(288, 4).toHex(), QByteArray("f202032f"));
    // QDataStream writes a QString as a 4-byte byte count followed by UTF-16 big-endian text:
    // "COM3" has 4 characters, so the count is 8, followed by 8 bytes of text.
    QCOMPARE(config.mid(292, 12).toHex(),
        QByteArray("00000008"
                   "0043004f004d0033"));
    QCOMPARE(config.right(4).toHex(), QByteArray("f902039f"));
}

void TestSerialIoConfig::roundTripThroughTheFactory()
{
    QFETCH(int, type);

    const std::unique_ptr<CRacewayIo> original(createWithPort(type, "/dev/ttyUSB0"));
    ConfigFixtures::fillDistinctly(*original);
    const QByteArray config = original->getConfig();

    const std::unique_ptr<CRacewayIo> restored(CRacewayIoFactory::createRacewayIo(config));
    // An equal metaObject pointer means the factory built exactly the original's class.
    QCOMPARE(restored->metaObject(), original->metaObject());
    QCOMPARE(restored->getType(), type);
    QCOMPARE(portNameOf(restored.get()), QStringLiteral("/dev/ttyUSB0"));
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        QCOMPARE(restored->getInputPattern(i), original->getInputPattern(i));
    for (int i = 1; i < CRacewayIo::NumberOfOutputs; ++i) {
        QCOMPARE(restored->getOutputMask(i), original->getOutputMask(i));
        QCOMPARE(restored->isOutputInverted(i), original->isOutputInverted(i));
    }
    // Output 0 is not stored: it stays as the constructor set it.
    QCOMPARE(restored->getOutputMask(0), 0xFFFFFFFFu);
    QCOMPARE(restored->getConfig(), config);
}

void TestSerialIoConfig::readsTheOldLayout()
{
    QFETCH(int, type);

    const QByteArray config = ConfigFixtures::oldLayout(
        type, [](QDataStream &stream) { stream << QStringLiteral("COM12"); });
    QVERIFY(!CRacewayIo::isCurrentConfigFormat(config));

    const std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createRacewayIo(config));
    QCOMPARE(io->getType(), type);
    QCOMPARE(portNameOf(io.get()), QStringLiteral("COM12"));
    QVERIFY(ConfigFixtures::holdsTheOldLayoutValues(*io));
    // After reading an old stream, the interface writes it back in the current layout.
    QVERIFY(CRacewayIo::isCurrentConfigFormat(io->getConfig()));
}

TEMPOVIK_TEST(TestSerialIoConfig)
#include "tst_serialioconfig.moc"
