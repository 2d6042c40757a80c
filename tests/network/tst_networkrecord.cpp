/*
 * Checks the byte layout of the records sent to display PCs. Each CNetworkRecord write function
 * appends a record: a two-byte id followed by its payload in QDataStream form.
 * CNetworkRecord::frame puts a two-byte length in front of a record. A CNetworkRecord built from a
 * record's bytes gives the id and the value back through its getters. The data-driven writer test
 * compares whole frames as hex, the reader test round-trips one value per record kind, and the
 * last two tests pin down the unsigned id and the largest record a frame can carry.
 */
#include "CNetworkRecord.h"
#include "DataStreamBytes.h"
#include "NetworkTestPeers.h"
#include "RecordFixtures.h"
#include "TestRegistry.h"

#include <QtTest>

namespace {

CRaceEvent eventOf(const QString &driver, const QString &car)
{
    CRaceEvent event;
    event.setDriverName(driver);
    event.setCarName(car);
    return event;
}

// Slot 0 holds a stored driver, so the race settings payload carries a name that the reader test
// can check after the round trip.
CRaceSettings raceSettingsWithDriver(const QString &name)
{
    CRaceSettings settings;
    settings.setDriverOfSlot(storedDriver(3, name), 0);
    return settings;
}

// A frame's length and id as the wire carries them, in hex.
QByteArray head(int length, int id)
{
    // Four hex digits each, because both length and id take two bytes. For example, head(10, 100)
    // gives "000a0064" in lower case, which the test's toUpper evens out.
    return QByteArray::number(length, 16).rightJustified(4, '0')
        + QByteArray::number(id, 16).rightJustified(4, '0');
}

} // namespace

// Each slot tests the record format on plain byte arrays, with no socket involved.
class TestNetworkRecord : public QObject
{
    Q_OBJECT

private slots:
    void writersFrameTheWireBytes_data();
    void writersFrameTheWireBytes();
    void readersGiveTheValuesBack();
    void idIsUnsigned();
    void frameLengthIsBounded();
};

void TestNetworkRecord::writersFrameTheWireBytes_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("frameHex");

    const CRaceEvent event = eventOf(QStringLiteral("Al"), QStringLiteral("X"));
    const CProgramSettings programSettings = programSettingsWithPort(4711);
    const CRaceSettings raceSettings = raceSettingsWithDriver(QStringLiteral("Uwe"));

    // The length 0x000A = 10 is made of two id bytes, four bytes of string length (4 bytes, two
    // UTF-16 units) and the four bytes of the text.
    QTest::newRow("100 text") << recordOf(CNetworkRecord::writeInfoText, QStringLiteral("Al"))
                              << QByteArray("000A0064"
                                            "00000004"
                                            "0041006C");
    QTest::newRow("100 empty text") << recordOf(CNetworkRecord::writeInfoText, QLatin1String(""))
                                    << QByteArray("00060064"
                                                  "00000000");
    // A null string streams its length as FFFFFFFF where an empty one gives 0, so the two stay
    // distinct on the wire.
    QTest::newRow("100 null text") << recordOf(CNetworkRecord::writeInfoText, QString())
                                   << QByteArray("00060064"
                                                 "FFFFFFFF");
    // An event's payload is taken from streamBytes rather than spelled out; 0x5D = 93 covers the
    // two id bytes and the streamed event.
    QTest::newRow("101 event") << recordOf(CNetworkRecord::writeRaceEvent, event)
                               << QByteArray("005D0065") + streamBytes(event).toHex();
    QTest::newRow("102 green") << recordOf(CNetworkRecord::writeLights, 9)
                               << QByteArray("00060066"
                                             "00000009");
    // The time goes out as milliseconds since midnight: one second is 0x3E8 = 1000. A null time
    // goes out as FFFFFFFF.
    QTest::newRow("103 one second") << recordOf(CNetworkRecord::writeRaceTime, QTime(0, 0, 1))
                                    << QByteArray("00060067"
                                                  "000003E8");
    QTest::newRow("103 null time") << recordOf(CNetworkRecord::writeRaceTime, QTime())
                                   << QByteArray("00060067"
                                                 "FFFFFFFF");
    // Length 7: two id bytes, a four-byte lane and one byte for the bool.
    QTest::newRow("104 lane 2 on") << recordOf(CNetworkRecord::writeTrackPower, 2, true)
                                   << QByteArray("00070068"
                                                 "00000002"
                                                 "01");
    // Records without a payload are just their id, so their length is 2.
    QTest::newRow("105 started") << recordOf(CNetworkRecord::writeRaceStarted)
                                 << QByteArray("00020069");
    QTest::newRow("106 recorded") << recordOf(CNetworkRecord::writeRecordedRaceStarted)
                                  << QByteArray("0002006A");
    QTest::newRow("107 stopped") << recordOf(CNetworkRecord::writeRaceStopped)
                                 << QByteArray("0002006B");
    QTest::newRow("108 paused") << recordOf(CNetworkRecord::writeRacePaused)
                                << QByteArray("0002006C");
    QTest::newRow("109 resumed") << recordOf(CNetworkRecord::writeRaceResumed)
                                 << QByteArray("0002006D");
    const QByteArray programBytes = streamBytes(programSettings);
    // Settings payloads vary with their content, so the expected frame is built from the same
    // streaming the writer uses, plus the two id bytes in the length.
    QTest::newRow("110 settings") << recordOf(CNetworkRecord::writeSettings, programSettings)
                                  << head(2 + programBytes.size(), 110) + programBytes.toHex();
    const QByteArray raceBytes = streamBytes(raceSettings);
    QTest::newRow("111 race settings") << recordOf(CNetworkRecord::writeRaceSettings, raceSettings)
                                       << head(2 + raceBytes.size(), 111) + raceBytes.toHex();
    // Start settings carry the same payload as race settings, only under id 112.
    QTest::newRow("112 race start settings") << recordOf(CNetworkRecord::writeRaceStartSettings,
        raceSettings) << head(2 + raceBytes.size(), 112) + raceBytes.toHex();
    QTest::newRow("113 shutdown") << recordOf(CNetworkRecord::writeShutdown, 15)
                                  << QByteArray("00060071"
                                                "0000000F");
}

void TestNetworkRecord::writersFrameTheWireBytes()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, frameHex);
    // Both sides are upper-cased, since head() and toHex() give lower-case digits while the
    // literals use upper case.
    QCOMPARE(CNetworkRecord::frame(record).toHex().toUpper(), frameHex.toUpper());
}

void TestNetworkRecord::readersGiveTheValuesBack()
{
    QByteArray bytes;
    // The non-ASCII character checks that the text survives the UTF-16 round trip.
    CNetworkRecord::writeInfoText(QStringLiteral("Kö"), &bytes);
    CNetworkRecord text(bytes);
    QCOMPARE(text.getId(), int(CNetworkRecord::InfoTextRecord));
    QCOMPARE(text.getString(), QStringLiteral("Kö"));

    bytes.clear();
    CNetworkRecord::writeRaceEvent(eventOf(QStringLiteral("Al"), QStringLiteral("X")), &bytes);
    CNetworkRecord event(bytes);
    QCOMPARE(event.getRaceEvent().getCarName(), QStringLiteral("X"));

    bytes.clear();
    // Milliseconds are kept: 1:02:03.004 comes back whole.
    CNetworkRecord::writeRaceTime(QTime(1, 2, 3, 4), &bytes);
    CNetworkRecord time(bytes);
    QCOMPARE(time.getTime(), QTime(1, 2, 3, 4));

    bytes.clear();
    CNetworkRecord::writeTrackPower(7, true, &bytes);
    CNetworkRecord power(bytes);
    int lane = 0;
    bool on = false;
    power.getTrackPower(lane, on);
    QCOMPARE(lane, 7);
    QVERIFY(on);

    bytes.clear();
    CNetworkRecord::writeSettings(programSettingsWithPort(4711), &bytes);
    CNetworkRecord program(bytes);
    QCOMPARE(program.getSettings().getPort(), quint16(4711));

    bytes.clear();
    CNetworkRecord::writeRaceStartSettings(raceSettingsWithDriver(QStringLiteral("Uwe")), &bytes);
    CNetworkRecord race(bytes);
    QCOMPARE(race.getId(), int(CNetworkRecord::RaceStartSettingsRecord));
    QCOMPARE(race.getRaceSettings().getDriverOfSlot(0).getName(), QStringLiteral("Uwe"));

    bytes.clear();
    // A negative wait time goes through as a signed int.
    CNetworkRecord::writeShutdown(-3, &bytes);
    // Bytes behind the payload are not read.
    bytes.append("\x12\x34");
    CNetworkRecord shutdown(bytes);
    QCOMPARE(shutdown.getShutdownWaitTime(), -3);
    QVERIFY(shutdown.isComplete());

    bytes.clear();
    CNetworkRecord::writeLights(11, &bytes);
    CNetworkRecord lights(bytes);
    QCOMPARE(lights.getLights(), 11);
    QVERIFY(lights.isComplete());
}

void TestNetworkRecord::idIsUnsigned()
{
    // The id is read as an unsigned 16-bit value: FFFF gives 65535 rather than -1. A record too
    // short to hold an id gives 0.
    QCOMPARE(CNetworkRecord(QByteArray::fromHex("FFFF")).getId(), 0xFFFF);
    QCOMPARE(CNetworkRecord(QByteArray::fromHex("8000")).getId(), 0x8000);
    QCOMPARE(CNetworkRecord(QByteArray()).getId(), 0);
}

void TestNetworkRecord::frameLengthIsBounded()
{
    // A record of MaxRecordSize bytes still fits, and its length prefix reads FFFF, the most two
    // bytes can hold. With one byte more, frame() returns an empty array.
    const QByteArray largest(CNetworkRecord::MaxRecordSize, 'x');
    const QByteArray framed = CNetworkRecord::frame(largest);
    QCOMPARE(framed.size(), 2 + CNetworkRecord::MaxRecordSize);
    QCOMPARE(framed.left(2), QByteArray::fromHex("FFFF"));
    QVERIFY(CNetworkRecord::frame(largest + 'x').isEmpty());
}

TEMPOVIK_TEST(TestNetworkRecord)
#include "tst_networkrecord.moc"
