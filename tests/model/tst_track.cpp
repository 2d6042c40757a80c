/*
 * Qt Test cases for CTrack and CSlot, covering their defaults, their JSON form, their QDataStream
 * form and CTrack's equality. A track built by distinctTrack goes through toJson/fromJson and
 * through streamBytes/readStreamBytes. It must then compare equal to the original, except where a
 * form leaves a field out. The stream form drops the id, so a track read back keeps the default
 * -1, and a CSlot streams its length alone.
 */
#include "CTrack.h"
#include "DataStreamBytes.h"
#include "TestRegistry.h"

#include <QJsonObject>
#include <QtTest>

namespace {
// Gives every field a value of its own, none equal to a default, so a swapped, dropped or
// defaulted field shows up; the end mask is negative so that its sign is checked too.
CTrack distinctTrack()
{
    CTrack track;
    track.setId(17);
    track.setLength(1234);
    track.setTrackMask(0x11);
    track.setOpenMask(0x22);
    track.setFuelSensorMask(0x33);
    track.setFuelFinishedSensorMask(0x44);
    track.setSector2BeginSensorMask(0x55);
    track.setSector3BeginSensorMask(0x66);
    track.setEndSensorMask(-7);
    track.setPowerState(true);
    return track;
}
} // namespace

// A lane and its slot part: the forms that race members, raceway lists and network peers
// read back.
class TestTrack : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void jsonRoundTrip();
    void jsonReaderGivesZeroForMissingKeys();
    void streamFormIsExactAndLeavesTheIdOut();
    void slotStreamCarriesTheLengthAlone();
    void equalityCoversEveryField();
};

void TestTrack::defaults()
{
    const CTrack track;
    QCOMPARE(track.getId(), -1);
    QCOMPARE(track.getLength(), 0);
    QCOMPARE(track.getTrackMask(), 255);
    // The open mask defaults to 127, unlike the other masks at 255.
    QCOMPARE(track.getOpenMask(), 127);
    QCOMPARE(track.getFuelSensorMask(), 255);
    QCOMPARE(track.getFuelFinishedSensorMask(), 255);
    QCOMPARE(track.getSector2BeginSensorMask(), 255);
    QCOMPARE(track.getSector3BeginSensorMask(), 255);
    QCOMPARE(track.getEndSensorMask(), 255);
    QCOMPARE(track.getPowerState(), false);
}

void TestTrack::jsonRoundTrip()
{
    const CTrack track = distinctTrack();
    const QJsonObject json = track.toJson();
    // The key for the length is "Length" with a capital letter, while the id's key is "id".
    QCOMPARE(json.value("Length").toInt(), 1234);
    QCOMPARE(json.value("id").toInt(), 17);
    QCOMPARE(json.value("endSensorMask").toInt(), -7);
    QCOMPARE(CTrack::fromJson(json), track);

    CSlot slot;
    slot.setId(3);
    slot.setLength(250);
    const CSlot readSlot = CSlot::fromJson(slot.toJson());
    QCOMPARE(readSlot.getId(), 3);
    QCOMPARE(readSlot.getLength(), 250);
}

void TestTrack::jsonReaderGivesZeroForMissingKeys()
{
    const CTrack track = CTrack::fromJson(QJsonObject { { "Length", 80 } });
    QCOMPARE(track.getLength(), 80);
    QCOMPARE(track.getId(), 0);
    // Absent keys read as 0, not as the constructor's defaults: the track mask is 0 rather than
    // 255, and the id 0 rather than -1.
    QCOMPARE(track.getTrackMask(), 0);
    QCOMPARE(track.getOpenMask(), 0);
    QCOMPARE(track.getEndSensorMask(), 0);
    QCOMPARE(track.getPowerState(), false);
    QCOMPARE(CSlot::fromJson(QJsonObject()).getId(), 0);
}

void TestTrack::streamFormIsExactAndLeavesTheIdOut()
{
    const QByteArray bytes = streamBytes(distinctTrack());
    // The expected hex fixes the exact bytes and their order; the id 17 is nowhere in them, since
    // the id is not written.
    QCOMPARE(bytes.toHex(),
        QByteArray("00000022"
                   "00000011"
                   "000004d2"
                   "01"
                   "00000033"
                   "00000044"
                   "00000055"
                   "00000066"
                   "fffffff9"));

    CTrack read;
    QVERIFY(readStreamBytes(bytes, read));
    CTrack expected = distinctTrack();
    // The id was never streamed, so the read track keeps its default -1.
    expected.setId(-1);
    QCOMPARE(read, expected);
}

void TestTrack::slotStreamCarriesTheLengthAlone()
{
    CSlot slot;
    slot.setId(9);
    slot.setLength(0x0102);
    const QByteArray bytes = streamBytes(slot);
    QCOMPARE(bytes.toHex(), QByteArray("00000102"));

    CSlot read;
    QVERIFY(readStreamBytes(bytes, read));
    QCOMPARE(read.getLength(), 0x0102);
    // As with CTrack, the id is not streamed, so the read slot keeps -1.
    QCOMPARE(read.getId(), -1);
}

void TestTrack::equalityCoversEveryField()
{
    const CTrack track = distinctTrack();
    QList<CTrack> variants;
    // Ten copies, one per field; each gets exactly one field changed below.
    for (int field = 0; field < 10; ++field)
        variants.append(track);
    variants[0].setId(18);
    variants[1].setLength(1);
    variants[2].setTrackMask(1);
    variants[3].setOpenMask(1);
    variants[4].setFuelSensorMask(1);
    variants[5].setFuelFinishedSensorMask(1);
    variants[6].setSector2BeginSensorMask(1);
    variants[7].setSector3BeginSensorMask(1);
    variants[8].setEndSensorMask(1);
    // distinctTrack turns the power on, so false is the change here.
    variants[9].setPowerState(false);
    for (const CTrack &variant : qAsConst(variants))
        QVERIFY(!(variant == track));
    // A copy must compare equal, so each unequal result above comes from the changed field alone.
    QVERIFY(CTrack(track) == track);
}

TEMPOVIK_TEST(TestTrack)
#include "tst_track.moc"
