/*
 * Tests the raceway record through its public behaviour: default values, the lane-count
 * constructor, lane editing, equality and copies, and the JSON and QDataStream forms. The helpers
 * build a raceway with every field away from its default, patch the lane count inside a streamed
 * byte array, and read a raceway from raw bytes. JSON tests compare both against the program's own
 * output and against a written-out list file. Stream tests pin the exact byte layout, then feed
 * the reader counts that do not match the bytes that follow.
 */
#include "CParallelPortIo.h"
#include "CRaceway.h"
#include "CRacewayIoFactory.h"
#include "DataStreamBytes.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

// Registering CRaceway as a metatype lets it serve as a QTest data column type and be taken back
// out with QFETCH in jsonRoundTrip.
Q_DECLARE_METATYPE(CRaceway)

namespace {
// One streamed lane is eight qint32 values and one flag byte, 33 bytes in all, as the lane part of
// the expected bytes in streamFormIsExact shows.
constexpr int kLaneStreamSize = 8 * 4 + 1;

// Gives each lane a track mask that depends on its id, so lanes in a list differ in more than id
// and length.
CTrack laneWithId(qint32 id, qint32 length)
{
    CTrack lane;
    lane.setId(id);
    lane.setLength(length);
    // For id 11 this is 0x7E - 11 = 0x73 = 115, the TrackMask the list file in
    // jsonFormUsesTheListFileKeys expects; ids 12 and 13 give 114 and 113.
    lane.setTrackMask(0x7E - id);
    return lane;
}

// Every field away from its default, so that a field lost or swapped on the way shows.
CRaceway distinctRaceway()
{
    // The count 0 starts with no lanes, so the raceway holds exactly the three lanes added below.
    CRaceway raceway(0);
    raceway.setId(7);
    raceway.setName(QStringLiteral("Hügelring"));
    raceway.setScale(32);
    raceway.setOpenMask(0x8001);
    raceway.setChaosButtonMask(0x0004);
    raceway.setChaosButtonAvailable(true);
    raceway.setRaceEndOutputAvailable(true);
    raceway.setExternalLightsAvailable(true);
    raceway.setInvertRedLights(true);
    raceway.setFuelSensorsAvailable(true);
    raceway.setStartAndEndSensorSeparate(true);
    raceway.setMinLapTime(1500);
    raceway.setMaxLapTime(60000);
    raceway.setRacewayFuelMode(3);
    raceway.setNumberOfSectors(2);
    raceway.setIoSettings(QByteArray::fromHex("0000000aff00"));
    raceway.addTrack(laneWithId(11, 1200));
    raceway.addTrack(laneWithId(12, 1250));
    raceway.addTrack(laneWithId(13, 1300));
    return raceway;
}

// The lane count is the qint32 just before the last flag that precedes the lanes.
QByteArray withLaneCount(QByteArray bytes, int lanesInBytes, qint32 count)
{
    // The count starts 4 bytes before the flag byte that precedes the lanes. For two lanes it sits
    // at size - 66 - 1 - 4. The replacement keeps the array's length.
    bytes.replace(bytes.size() - lanesInBytes * kLaneStreamSize - 1 - 4, 4, streamBytes(count));
    return bytes;
}

// Reads whatever the bytes hold, also when they end early or hold more.
CRaceway readBack(const QByteArray &bytes)
{
    // Unlike readStreamBytes, this ignores the stream status, so tests can look at what a short or
    // over-long input left in the raceway.
    CRaceway raceway;
    QDataStream stream(bytes);
    stream >> raceway;
    return raceway;
}
} // namespace

// The raceway record: defaults, lane operations and the JSON and stream forms in which
// raceway lists, race settings and network peers carry it.
class TestRaceway : public QObject
{
    Q_OBJECT

private slots:
    void defaultRaceway();
    void laneCountConstructor_data();
    void laneCountConstructor();
    void jsonRoundTrip_data();
    void jsonRoundTrip();
    void jsonFormUsesTheListFileKeys();
    void jsonReaderGivesZeroForMissingKeys();
    void masksKeepTheirLow16Bits_data();
    void masksKeepTheirLow16Bits();
    void streamFormIsExact();
    void streamRoundTripLeavesIdsOut();
    void streamReaderStopsAtTheEndOfTheStream_data();
    void streamReaderStopsAtTheEndOfTheStream();
    void laneOperations();
    void laneIndexesOutsideTheListChangeNothing_data();
    void laneIndexesOutsideTheListChangeNothing();
    void emptyRacewayHandsOutADetachedLane();
    void equalityAndCopies();
};

void TestRaceway::defaultRaceway()
{
    CRaceway raceway;
    QCOMPARE(raceway.getName(), QStringLiteral("Default"));
    QCOMPARE(raceway.getScale(), 24);
    QCOMPARE(raceway.getOpenMask(), quint16(127));
    QCOMPARE(raceway.getChaosButtonMask(), quint16(0));
    QVERIFY(!raceway.isChaosButtonAvailable());
    QVERIFY(!raceway.isChaosPhaseOutputAvailable());
    QVERIFY(!raceway.isRaceEndOutputAvailable());
    QVERIFY(!raceway.isPwrOffFeatureAvailable());
    QVERIFY(!raceway.isExternalLightsAvailable());
    QVERIFY(!raceway.getInvertRedLights());
    QVERIFY(!raceway.isFuelSensorsAvailable());
    QVERIFY(!raceway.isStartAndEndSensorSeparate());
    QCOMPARE(raceway.getId(), 0);
    QCOMPARE(raceway.getMinLapTime(), 0);
    QCOMPARE(raceway.getMaxLapTime(), 0);
    QCOMPARE(raceway.getRacewayFuelMode(), 0);
    QCOMPARE(raceway.getNumberOfSectors(), 1);
    // A default raceway has two lanes, each equal to a default-constructed CTrack.
    QCOMPARE(raceway.getNumberOfTracks(), 2);
    QCOMPARE(raceway.getTrack(0), CTrack());
    QCOMPARE(raceway.getTrack(1), CTrack());
    QVERIFY(!raceway.isCarreraCu());

    // A default parallel-port interface's configuration.
    const std::unique_ptr<CRacewayIo> port(CRacewayIoFactory::createDefaultParallelPortIo());
    QCOMPARE(raceway.getIoSettings(), port->getConfig());
    // The built interface takes its type and config from the stored ioSettings; here that is a
    // parallel-port interface with the same config bytes.
    const std::unique_ptr<CRacewayIo> built(raceway.createRacewayIo());
    QVERIFY(qobject_cast<CParallelPortIo *>(built.get()));
    QCOMPARE(built->getConfig(), raceway.getIoSettings());
}

void TestRaceway::laneCountConstructor_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lanes");
    QTest::newRow("four") << 4 << 4;
    QTest::newRow("none") << 0 << 0;
    // A negative count yields an empty lane list rather than failing.
    QTest::newRow("negative") << -1 << 0;
}

void TestRaceway::laneCountConstructor()
{
    QFETCH(int, count);
    QFETCH(int, lanes);
    CRaceway raceway(count);
    QCOMPARE(raceway.getNumberOfTracks(), lanes);
    // The lane count changes only the lanes; the I/O settings match those of the default
    // constructor.
    QCOMPARE(raceway.getIoSettings(), CRaceway().getIoSettings());
    for (int i = 0; i < lanes; ++i)
        QCOMPARE(raceway.getTrack(i), CTrack());
}

void TestRaceway::jsonRoundTrip_data()
{
    QTest::addColumn<CRaceway>("raceway");
    QTest::newRow("default") << CRaceway();
    QTest::newRow("every field set") << distinctRaceway();
}

void TestRaceway::jsonRoundTrip()
{
    QFETCH(CRaceway, raceway);
    const QJsonObject json = raceway.toJson();
    // In JSON, ioSettings is a Base64 string of the raw bytes, and Tracks is an array with one
    // entry per lane.
    QCOMPARE(json.value("ioSettings").toString(), QString(raceway.getIoSettings().toBase64()));
    QCOMPARE(json.value("Tracks").toArray().size(), raceway.getNumberOfTracks());

    const CRaceway read = CRaceway::fromJson(json);
    QCOMPARE(read.getIoSettings(), raceway.getIoSettings());
    // Both the default raceway and one with every field set must come back equal.
    QVERIFY(read == raceway);
}

// Raceway list files written by other installations are read by these keys, so they are
// checked against a written-out file rather than against the program's own output.
void TestRaceway::jsonFormUsesTheListFileKeys()
{
    const QJsonObject file = QJsonDocument::fromJson(R"({
        "id": 7, "Name": "Hügelring", "Scale": 32, "OpenMask": 32769, "ChaosButtonMask": 4,
        "ChaosButtonAvailable": true, "ChaosPhaseOutputAvailable": false,
        "RaceEndOutputAvailable": true, "PwrOffFeatureAvailable": false,
        "ExternalLightsAvailable": true, "InvertRedLights": true, "FuelSensorsAvailable": true,
        "StartAndEndSensorSeparate": true, "minLapTime": 1500, "maxLapTime": 60000,
        "racewayFuelMode": 3, "numberOfSectors": 2, "ioSettings": "AAAACv8A",
        "Tracks": [
            { "TrackMask": 115, "OpenMask": 120, "fuelSensorMask": 1,
              "fuelFinishedSensorMask": 2, "sector2BeginSensorMask": 3,
              "sector3BeginSensorMask": 4, "endSensorMask": 5, "powerState": true,
              "id": 11, "Length": 1200 },
            { "TrackMask": 114, "OpenMask": 127, "fuelSensorMask": 255,
              "fuelFinishedSensorMask": 255, "sector2BeginSensorMask": 255,
              "sector3BeginSensorMask": 255, "endSensorMask": 255, "powerState": false,
              "id": 12, "Length": 1250 },
            { "TrackMask": 113, "OpenMask": 127, "fuelSensorMask": 255,
              "fuelFinishedSensorMask": 255, "sector2BeginSensorMask": 255,
              "sector3BeginSensorMask": 255, "endSensorMask": 255, "powerState": false,
              "id": 13, "Length": 1300 }
        ]
    })")
                                 .object();
    QVERIFY(!file.isEmpty());
    // The list file's first lane differs in every lane field from the other two, so a lane written
    // into the wrong position or a field under the wrong key would fail one of the comparisons.
    CRaceway raceway = distinctRaceway();
    CTrack &lane = raceway.getTrack(0);
    lane.setOpenMask(120);
    lane.setFuelSensorMask(1);
    lane.setFuelFinishedSensorMask(2);
    lane.setSector2BeginSensorMask(3);
    lane.setSector3BeginSensorMask(4);
    lane.setEndSensorMask(5);
    lane.setPowerState(true);

    QVERIFY(CRaceway::fromJson(file) == raceway);
    // Comparing whole objects also catches extra keys and value types that differ from the file,
    // not just wrong values.
    QCOMPARE(raceway.toJson(), file);
}

void TestRaceway::jsonReaderGivesZeroForMissingKeys()
{
    // Missing keys read as zero, false or empty, not as the constructor defaults. Scale becomes 0
    // instead of 24, and sectors 0 instead of 1.
    const CRaceway read = CRaceway::fromJson(QJsonObject { { "Name", "Ohne" } });
    QCOMPARE(read.getName(), QStringLiteral("Ohne"));
    QCOMPARE(read.getScale(), 0);
    QCOMPARE(read.getOpenMask(), quint16(0));
    QCOMPARE(read.getNumberOfSectors(), 0);
    QCOMPARE(read.getNumberOfTracks(), 0);
    QVERIFY(read.getIoSettings().isEmpty());
    QVERIFY(!read.isCarreraCu());
    // Empty ioSettings still give an interface: a parallel-port one whose type is 0.
    const std::unique_ptr<CRacewayIo> io(read.createRacewayIo());
    QVERIFY(qobject_cast<CParallelPortIo *>(io.get()));
    QCOMPARE(io->getType(), 0);
}

void TestRaceway::masksKeepTheirLow16Bits_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<quint16>("mask");
    QTest::newRow("fits") << 65535 << quint16(65535);
    // 70000 is 65536 + 4464, so only 4464 survives in the low 16 bits.
    QTest::newRow("above 16 bits") << 70000 << quint16(4464);
    // -1 has all 16 low bits set, giving 65535.
    QTest::newRow("negative") << -1 << quint16(65535);
}

void TestRaceway::masksKeepTheirLow16Bits()
{
    QFETCH(int, number);
    QFETCH(quint16, mask);
    const CRaceway read
        = CRaceway::fromJson(QJsonObject { { "OpenMask", number }, { "ChaosButtonMask", number } });
    QCOMPARE(read.getOpenMask(), mask);
    QCOMPARE(read.getChaosButtonMask(), mask);

    // The stream carries the 16 bits as a signed number and gives them back unchanged.
    const CRaceway streamedBack = readBack(streamBytes(read));
    QCOMPARE(streamedBack.getOpenMask(), mask);
    QCOMPARE(streamedBack.getChaosButtonMask(), mask);
}

void TestRaceway::streamFormIsExact()
{
    CRaceway raceway = distinctRaceway();
    // A one-letter name and two ioSettings bytes keep the expected bytes short. QString is written
    // as its UTF-16 byte length, then its characters, so "A" becomes 00000002 0041.
    raceway.setName(QStringLiteral("A"));
    raceway.setIoSettings(QByteArray::fromHex("0102"));
    // A single lane keeps the lane part to one 33-byte block; its length 100 appears as 00000064.
    raceway.removeAllTracks();
    CTrack lane;
    lane.setLength(100);
    lane.setTrackMask(0x7E);
    raceway.addTrack(lane);

    // The lane count and the inverted-red-lights flag come after the other settings and just
    // before the lanes, which is the order withLaneCount relies on.
    QCOMPARE(streamBytes(raceway).toHex(),
        QByteArray("000000020041" // name
                   "00000020" // scale
                   "8001"
                   "0004" // open and chaos key masks
                   "01"
                   "00"
                   "01"
                   "00"
                   "01"
                   "01" // chaos key .. fuel sensors
                   "00000003" // fuel mode
                   "000000020102" // ioSettings
                   "000005dc"
                   "0000ea60" // lap-time limits
                   "00000002" // sectors
                   "01" // separate start and end sensors
                   "00000001" // lanes
                   "01" // inverted red lights
                   "0000007f"
                   "0000007e"
                   "00000064"
                   "00"
                   "000000ff"
                   "000000ff"
                   "000000ff"
                   "000000ff"
                   "000000ff"));
}

void TestRaceway::streamRoundTripLeavesIdsOut()
{
    const CRaceway original = distinctRaceway();
    CRaceway read;
    // readStreamBytes reports whether the stream read succeeded, so a failed read would fail the
    // test here.
    QVERIFY(readStreamBytes(streamBytes(original), read));

    CRaceway expected = original;
    // The stream form carries no raceway id, and the reader leaves it at 0. Lane ids are not
    // carried either and come back as -1.
    expected.setId(0);
    for (int i = 0; i < expected.getNumberOfTracks(); ++i)
        expected.getTrack(i).setId(-1);
    QVERIFY(read == expected);
    // Checked on its own so the failure message names the non-ASCII name if it fails to
    // round-trip.
    QCOMPARE(read.getName(), original.getName());
}

void TestRaceway::streamReaderStopsAtTheEndOfTheStream_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lanes");

    CRaceway twoLanes(2);
    // A length of 500 on the second lane tells lanes read from the bytes apart from default lanes.
    twoLanes.getTrack(1).setLength(500);
    const QByteArray complete = streamBytes(twoLanes);
    QTest::newRow("as announced") << complete << 2;
    QTest::newRow("announces three, holds two") << withLaneCount(complete, 2, 3) << 2;
    // Even the largest qint32 count yields only the two lanes the bytes hold.
    QTest::newRow("hostile count") << withLaneCount(complete, 2, 0x7FFFFFFF) << 2;
    QTest::newRow("negative count reads as none") << withLaneCount(complete, 2, -5) << 0;
    QTest::newRow("last lane cut off")
        << withLaneCount(complete, 2, 3) + QByteArray(kLaneStreamSize - 1, '\x01') << 2;
}

void TestRaceway::streamReaderStopsAtTheEndOfTheStream()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lanes);

    const CRaceway read = readBack(bytes);
    QCOMPARE(read.getNumberOfTracks(), lanes);
    // With two lanes read, the second must carry its streamed length, proving the lanes came from
    // the bytes in order.
    if (lanes == 2) {
        CRaceway copy = read;
        QCOMPARE(copy.getTrack(1).getLength(), 500);
    }
}

void TestRaceway::laneOperations()
{
    CRaceway raceway(0);
    raceway.addTrack(laneWithId(1, 100));
    raceway.addTrack(laneWithId(2, 200));
    raceway.addTrack(laneWithId(3, 300));
    QCOMPARE(raceway.getNumberOfTracks(), 3);

    raceway.getTrack(2).setPowerState(true);
    QVERIFY(raceway.getTrack(2).getPowerState());
    // setTrack replaces the lane at that index in place, so the count stays 3.
    raceway.setTrack(0, laneWithId(9, 900));
    QCOMPARE(raceway.getTrack(0).getId(), 9);

    // After the replacement the lanes hold ids 9, 2, 3. Removing index 0 leaves 2, 3, and
    // removeTrackAt(1) then leaves only 2.
    raceway.removeTrack(0);
    QCOMPARE(raceway.getNumberOfTracks(), 2);
    QCOMPARE(raceway.getTrack(0).getId(), 2);
    raceway.removeTrackAt(1);
    QCOMPARE(raceway.getNumberOfTracks(), 1);
    QCOMPARE(raceway.getTrack(0).getId(), 2);

    raceway.removeAllTracks();
    QCOMPARE(raceway.getNumberOfTracks(), 0);
}

void TestRaceway::laneIndexesOutsideTheListChangeNothing_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("number of lanes") << 2;
    QTest::newRow("negative") << -1;
}

void TestRaceway::laneIndexesOutsideTheListChangeNothing()
{
    QFETCH(int, index);
    CRaceway raceway(0);
    raceway.addTrack(laneWithId(1, 100));
    raceway.addTrack(laneWithId(2, 200));
    const CRaceway before = raceway;

    // An index outside the list still returns a lane, namely lane 0 (id 1), while setTrack,
    // removeTrack and removeTrackAt ignore such an index.
    QCOMPARE(raceway.getTrack(index).getId(), 1);
    raceway.setTrack(index, laneWithId(5, 500));
    raceway.removeTrack(index);
    raceway.removeTrackAt(index);
    QVERIFY(raceway == before);
}

void TestRaceway::emptyRacewayHandsOutADetachedLane()
{
    CRaceway raceway(0);
    const QByteArray warning = "CRaceway::getTrack: raceway \"Default\" has no lanes; lane 3 is a "
                               "detached default lane";
    // With no lanes, getTrack logs this warning each time and returns a default lane that the
    // raceway does not hold.
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    CTrack &lane = raceway.getTrack(3);
    QCOMPARE(lane, CTrack());
    lane.setLength(4711);
    lane.setId(5);

    // The lane a caller changed is no part of the raceway, of its copies or comparisons.
    QCOMPARE(raceway.getNumberOfTracks(), 0);
    QVERIFY(raceway == CRaceway(0));
    const CRaceway copy = raceway;
    QVERIFY(copy == CRaceway(0));
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    // The second call again gives a default lane, so the length and id set above did not persist
    // in what getTrack hands out.
    QCOMPARE(raceway.getTrack(3), CTrack());
}

void TestRaceway::equalityAndCopies()
{
    const CRaceway original = distinctRaceway();
    CRaceway copy(original);
    QVERIFY(copy == original);
    CRaceway assigned(5);
    assigned = original;
    QVERIFY(assigned == original);
    QCOMPARE(assigned.getNumberOfTracks(), 3);
    // Self-assignment must leave the raceway whole.
    assigned = assigned;
    QVERIFY(assigned == original);

    CRaceway otherLaneId = original;
    otherLaneId.getTrack(1).setId(99);
    QVERIFY(!(otherLaneId == original));

    CRaceway otherIoByte = original;
    QByteArray ioSettings = otherIoByte.getIoSettings();
    // This changes only the last of the six ioSettings bytes, so equality must compare the bytes'
    // contents and not just their length.
    ioSettings[5] = '\x01';
    otherIoByte.setIoSettings(ioSettings);
    QVERIFY(!(otherIoByte == original));

    CRaceway fewerLanes = original;
    fewerLanes.removeTrack(2);
    QVERIFY(!(fewerLanes == original));

    CRaceway otherFlag = original;
    // The power-off flag is not set by distinctRaceway, so this checks that equality also compares
    // a field left at its default.
    otherFlag.setPwrOffFeatureAvailable(true);
    QVERIFY(!(otherFlag == original));
}

TEMPOVIK_TEST(TestRaceway)
#include "tst_raceway.moc"
