/*
 * Checks byte for byte the 308-byte configuration stream of the parallel-port interface, and how
 * that stream is read back. Each test builds a CParallelPortIo, either fresh or from a stream, and
 * compares its getters or its getConfig() output. The streams come from getConfig() itself, from
 * the literal in defaultParallelPortConfig() or from ConfigFixtures::oldLayout(). A new
 * CFakeParallelPort is made before every test function and dropped after it, so setOutput calls
 * can be checked through its recorded writes. Damaged or cut streams must log a fixed debug line
 * for each bad marker and keep the fields that were read.
 */
#include "CFakeParallelPort.h"
#include "CParallelPortIo.h"
#include "ConfigFixtures.h"
#include "TestRegistry.h"

#include <QtTest>

#include <memory>

using ConfigFixtures::fillDistinctly;

namespace {
QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// A default parallel port: idle word 0x7F, nothing captured, no pins, port 0x378 with the
// input register at offset 1 and the output register at offset 0.
QByteArray defaultParallelPortConfig()
{
    // Byte layout, 308 in all: type (4), marker (4), 4 + 49 × 4 = 200 bytes of input patterns with
    // only the first nonzero, 16 × 5 = 80 bytes of outputs, a marker at offset 288, address, input
    // offset and output offset of 4 bytes each, then the end marker at 304.
    return hex("00000001"
               "f102031f"
               "0000007f")
        + zeros(49 * 4) + zeros(16 * 5)
        + hex("f202032f"
              "00000378"
              "00000001"
              "00000000"
              "f902039f");
}
} // namespace

// The configuration stream every raceway stores for its interface: the exact bytes are what
// the database and other programs keep, so they are checked byte for byte.
class TestRacewayIoConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultParallelPortBytes();
    void roundTripRestoresEveryField();
    void readsTheOldLayout();
    void wrongMarkersAreLoggedAndReadingGoesOn_data();
    void wrongMarkersAreLoggedAndReadingGoesOn();
    void shortStreamsLeaveTheRestAtZero();
    void emptyStreamIsTheOldLayout();

private:
    // Replaced in init() and released in cleanup(), so writes() holds only what the current test
    // function caused.
    std::unique_ptr<CFakeParallelPort> m_port;
};

void TestRacewayIoConfig::init()
{
    m_port = std::make_unique<CFakeParallelPort>();
}

void TestRacewayIoConfig::cleanup()
{
    m_port.reset();
}

void TestRacewayIoConfig::defaultParallelPortBytes()
{
    CParallelPortIo io;
    const QByteArray config = io.getConfig();
    QCOMPARE(config.size(), 308);
    // Comparing hex strings makes a failure print which bytes differ, not just that the arrays
    // differ.
    QCOMPARE(config.toHex(), defaultParallelPortConfig().toHex());
    QVERIFY(CRacewayIo::isCurrentConfigFormat(config));
}

void TestRacewayIoConfig::roundTripRestoresEveryField()
{
    CParallelPortIo original(0x278, 2, 3);
    fillDistinctly(original);
    const QByteArray config = original.getConfig();
    QCOMPARE(config.size(), 308);

    CParallelPortIo restored(config);
    QCOMPARE(restored.getType(), 1);
    QCOMPARE(restored.getAddress(), 0x278);
    QCOMPARE(restored.getInputOffset(), 2);
    QCOMPARE(restored.getOutputOffset(), 3);
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        QCOMPARE(restored.getInputPattern(i), original.getInputPattern(i));
    // Outputs start at 1 because output 0 is checked separately below.
    for (int i = 1; i < CRacewayIo::NumberOfOutputs; ++i) {
        QCOMPARE(restored.getOutputMask(i), original.getOutputMask(i));
        QCOMPARE(restored.isOutputInverted(i), original.isOutputInverted(i));
    }
    // Output 0 is not part of the stream.
    QCOMPARE(restored.getOutputMask(0), 0u);
    QCOMPARE(restored.isOutputInverted(0), false);
    // Writing the restored interface again must give exactly the bytes it was read from.
    QCOMPARE(restored.getConfig(), config);

    // The stream's output word stays that of the constructor: only the idle pattern moves.
    restored.setOutput(0, true);
    QCOMPARE(int(m_port->writes().constLast().second), 0);
}

void TestRacewayIoConfig::readsTheOldLayout()
{
    // The stream is built in the old layout with type 1, and the address, input offset and output
    // offset are written as three qint32 values by the second callback.
    const QByteArray config = ConfigFixtures::oldLayout(
        1, [](QDataStream &) {},
        [](QDataStream &stream) { stream << qint32(0x278) << qint32(2) << qint32(3); });
    QVERIFY(!CRacewayIo::isCurrentConfigFormat(config));

    CParallelPortIo io(config);
    QCOMPARE(io.getType(), 1);
    QCOMPARE(io.getInputPattern(9), 0x2009u);
    QVERIFY(ConfigFixtures::holdsTheOldLayoutValues(io));
    QCOMPARE(io.getAddress(), 0x278);
    QCOMPARE(io.getInputOffset(), 2);
    QCOMPARE(io.getOutputOffset(), 3);

    // Read back in the current layout only.
    QVERIFY(CRacewayIo::isCurrentConfigFormat(io.getConfig()));
}

void TestRacewayIoConfig::wrongMarkersAreLoggedAndReadingGoesOn_data()
{
    QTest::addColumn<int>("markerOffset");
    QTest::addColumn<QString>("complaint");

    // The type-specific marker starts at 4 + 4 + 200 + 80 = 288, and the end marker starts at 308
    // − 4 = 304.
    QTest::newRow("type-specific marker") << 4 + 4 + 200
            + 80 << "Config separator typeSpecific wrong! Config probably not correctly read.";
    QTest::newRow("end marker") << 308 - 4
                                << "Config end marker wrong! Config probably not correctly read.";
}

void TestRacewayIoConfig::wrongMarkersAreLoggedAndReadingGoesOn()
{
    QFETCH(int, markerOffset);
    QFETCH(QString, complaint);

    CParallelPortIo original(0x278, 2, 3);
    fillDistinctly(original);
    QByteArray config = original.getConfig();
    // Only the marker's first byte is zeroed and no length changes, so every later field is still
    // read from its own offset.
    config[markerOffset] = '\x00';

    // ignoreMessage expects this exact debug line, so a marker fault that went unlogged would fail
    // the test.
    QTest::ignoreMessage(QtDebugMsg, complaint.toUtf8().constData());
    CParallelPortIo io(config);
    // The address and output offset lie after the type-specific marker, so the first row shows
    // that reading goes on past a bad marker.
    QCOMPARE(io.getAddress(), 0x278);
    QCOMPARE(io.getOutputOffset(), 3);
    QCOMPARE(io.getInputPattern(49), original.getInputPattern(49));
    QCOMPARE(io.getOutputMask(16), original.getOutputMask(16));

    // The interface works with what it read.
    io.setOutput(16, true);
    // 0x278 + 3 = 0x27B: output writes go to the address plus the output offset, both taken from
    // the stream.
    QCOMPARE(m_port->writes().constLast().first, quint16(0x278 + 3));
}

void TestRacewayIoConfig::shortStreamsLeaveTheRestAtZero()
{
    CParallelPortIo original(0x278, 2, 3);
    fillDistinctly(original);
    // Type, marker and the first ten patterns.
    const QByteArray config = original.getConfig().left(4 + 4 + 10 * 4);

    // The stream stops at byte 48, so both markers read as zero and each complaint is logged once.
    QTest::ignoreMessage(
        QtDebugMsg, "Config separator typeSpecific wrong! Config probably not correctly read.");
    QTest::ignoreMessage(
        QtDebugMsg, "Config end marker wrong! Config probably not correctly read.");
    CParallelPortIo io(config);
    QCOMPARE(io.getType(), 1);
    QCOMPARE(io.getInputPattern(9), original.getInputPattern(9));
    // Reads past the end of a QDataStream give zero, so pattern 10 onward, the outputs and the
    // address all stay 0.
    QCOMPARE(io.getInputPattern(10), 0u);
    QCOMPARE(io.getOutputMask(1), 0u);
    QCOMPARE(io.getAddress(), 0);
}

void TestRacewayIoConfig::emptyStreamIsTheOldLayout()
{
    // The braces keep this line from being parsed as a function declaration.
    CParallelPortIo io { QByteArray() };
    // With no bytes at all, the type reads as 0, and the address, the offsets and the patterns
    // read as 0 too.
    QCOMPARE(io.getType(), 0);
    QCOMPARE(io.getAddress(), 0);
    QCOMPARE(io.getInputOffset(), 0);
    QCOMPARE(io.getOutputOffset(), 0);
    QCOMPARE(io.getInputPattern(0), 0u);
}

TEMPOVIK_TEST(TestRacewayIoConfig)
#include "tst_racewayioconfig.moc"
