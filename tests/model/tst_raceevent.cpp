/*
 * Pins the stream form of CRaceEvent, byte for byte. streamBytes writes an event to bytes, and
 * readStreamBytes reads bytes back into an event and reports success. The tests compare whole
 * blocks, so any field that moves, changes width or changes encoding fails. A default event has
 * zero times and a RaceEnd event has invalid times, and both must survive a round trip unchanged.
 * A full event with a distinct value in every field checks field order and every value, and the
 * last test sends that event across a queued connection.
 */
#include "CRaceEvent.h"
#include "DataStreamBytes.h"
#include "ModelMetaTypes.h"
#include "TestRegistry.h"

#include <QtTest>

// Stands for the race logic and the main window, which pass events across a queued
// connection when the display client forwards them.
class CRaceEventSender : public QObject
{
    Q_OBJECT

signals:
    // The event is passed by const reference; across a queued connection Qt copies it into the
    // posted call.
    void RaceEventHappened(const CRaceEvent &event);
};

class TestRaceEvent : public QObject
{
    Q_OBJECT

private slots:
    void defaultEvent();
    void defaultBlock();
    void raceEndBlock();
    void namesAreUtf16();
    void everyFieldHasItsPlace();
    void dataStreamRoundTrip();
    void travelsThroughQueuedConnections();
};

namespace {

// Four zero numbers, eight times of 0 ms, status 0, a time of 0 ms, speed 0.0, three zero
// numbers, false and two null names.
const QByteArray DefaultBlock = QByteArray::fromHex("00000000000000000000000000000000"
                                                    "00000000000000000000000000000000"
                                                    "00000000000000000000000000000000"
                                                    "00000000"
                                                    "00000000"
                                                    "0000000000000000"
                                                    "000000000000000000000000"
                                                    "00"
                                                    "FFFFFFFFFFFFFFFF");

// Calls every setter, with negative laps and position and names outside ASCII, so signed numbers
// and UTF-16 text are both exercised.
CRaceEvent eventWithEveryFieldSet()
{
    CRaceEvent event(CRaceEvent::RaceMemberUpdate);
    event.setUpdateType(7);
    event.setTrack(3);
    event.setLaps(-2);
    event.setLastLapTime(QTime(0, 0, 5, 432));
    event.setSector1Time(QTime(0, 0, 1, 1));
    event.setSector2Time(QTime(0, 0, 2, 2));
    event.setSector3Time(QTime(0, 0, 3, 3));
    event.setIntermediateTime1(QTime(0, 0, 1, 100));
    event.setIntermediateTime2(QTime(0, 0, 3, 200));
    event.setIntermediateTime3(QTime(0, 0, 6, 300));
    event.setBestLapTime(QTime(0, 0, 5, 1));
    event.setStatus(4);
    event.setAverageLapTime(QTime(0, 0, 5, 999));
    event.setSpeed(3.25);
    event.setCarScale(32);
    event.setFuelLevel(47);
    event.setPosition(-1);
    event.setRaceRunning(true);
    event.setDriverName("Jürgen");
    event.setCarName("Käfer");
    return event;
}

// Checks every field against eventWithEveryFieldSet; used after stream reads, copies and queued
// delivery.
void verifyEveryFieldSet(const CRaceEvent &event)
{
    QCOMPARE(event.getType(), int(CRaceEvent::RaceMemberUpdate));
    QCOMPARE(event.getUpdateType(), 7);
    QCOMPARE(event.getTrack(), 3);
    QCOMPARE(event.getLaps(), -2);
    QCOMPARE(event.getLastLapTime(), QTime(0, 0, 5, 432));
    QCOMPARE(event.getSector1Time(), QTime(0, 0, 1, 1));
    QCOMPARE(event.getSector2Time(), QTime(0, 0, 2, 2));
    QCOMPARE(event.getSector3Time(), QTime(0, 0, 3, 3));
    QCOMPARE(event.getIntermediateTime1(), QTime(0, 0, 1, 100));
    QCOMPARE(event.getIntermediateTime2(), QTime(0, 0, 3, 200));
    QCOMPARE(event.getIntermediateTime3(), QTime(0, 0, 6, 300));
    QCOMPARE(event.getBestLapTime(), QTime(0, 0, 5, 1));
    QCOMPARE(event.getStatus(), 4);
    QCOMPARE(event.getAverageLapTime(), QTime(0, 0, 5, 999));
    QCOMPARE(event.getSpeed(), 3.25);
    QCOMPARE(event.getCarScale(), 32);
    QCOMPARE(event.getFuelLevel(), 47);
    QCOMPARE(event.getPosition(), -1);
    QVERIFY(event.isRaceRunning());
    QCOMPARE(event.getDriverName(), QString("Jürgen"));
    QCOMPARE(event.getCarName(), QString("Käfer"));
}

} // namespace

void TestRaceEvent::defaultEvent()
{
    // The default event has type NoEvent and valid zero times rather than invalid ones.
    const CRaceEvent event;
    QCOMPARE(event.getType(), int(CRaceEvent::NoEvent));
    QCOMPARE(event.getUpdateType(), 0);
    QCOMPARE(event.getLastLapTime(), QTime(0, 0));
    QCOMPARE(event.getAverageLapTime(), QTime(0, 0));
    QCOMPARE(event.getSpeed(), 0.0);
    QCOMPARE(event.getPosition(), 0);
    QVERIFY(!event.isRaceRunning());
    QVERIFY(event.getDriverName().isEmpty());
}

void TestRaceEvent::defaultBlock()
{
    // The default event must write exactly DefaultBlock.
    QCOMPARE(streamBytes(CRaceEvent()), DefaultBlock);

    // Reading into an event that already has every field set proves the reader overwrites each
    // field instead of keeping old values.
    CRaceEvent read = eventWithEveryFieldSet();
    QVERIFY(readStreamBytes(DefaultBlock, read));
    QCOMPARE(read.getType(), 0);
    QCOMPARE(read.getBestLapTime(), QTime(0, 0));
    // A null name read back stays null, not merely empty, so the block writes the same bytes
    // again.
    QVERIFY(read.getCarName().isNull());
    QCOMPARE(streamBytes(read), DefaultBlock);
}

void TestRaceEvent::raceEndBlock()
{
    // A RaceEnd event holds invalid times, unlike the zero times of a default event.
    const CRaceEvent event(CRaceEvent::RaceEnd);
    QVERIFY(!event.getLastLapTime().isValid());
    QVERIFY(!event.getAverageLapTime().isValid());

    const QByteArray expected = QByteArray::fromHex("00000005000000000000000000000000"
                                                    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                                                    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
                                                    "00000000"
                                                    "FFFFFFFF"
                                                    "0000000000000000"
                                                    "000000000000000000000000"
                                                    "00"
                                                    "FFFFFFFFFFFFFFFF");
    // Invalid times must be written in their own form, not in the form of a zero time.
    QCOMPARE(streamBytes(event), expected);

    CRaceEvent read;
    QVERIFY(readStreamBytes(expected, read));
    QCOMPARE(read.getType(), int(CRaceEvent::RaceEnd));
    // Invalid times stay invalid after the read, so writing again reproduces the same bytes.
    QVERIFY(!read.getSector2Time().isValid());
    QCOMPARE(streamBytes(read), expected);
}

void TestRaceEvent::namesAreUtf16()
{
    CRaceEvent event;
    // The driver name goes through the translation call and the car name holds a non-ASCII letter;
    // both must come out as UTF-16.
    event.setDriverName(QCoreApplication::translate("QObject", "---"));
    event.setCarName("Kä");
    // The names are the last fields of the block, so its last 18 bytes, 10 for the driver and 8
    // for the car, hold both of them.
    const QByteArray bytes = streamBytes(event);
    // Driver, then car: a byte count and UTF-16 code units each.
    QCOMPARE(bytes.right(18),
        QByteArray::fromHex("00000006002D002D002D"
                            "00000004004B00E4"));
}

void TestRaceEvent::everyFieldHasItsPlace()
{
    // No two fields hold the same value, so two fields trading places show.
    const CRaceEvent event = eventWithEveryFieldSet();
    const QByteArray expected = QByteArray::fromHex("00000006" // type: member update
                                                    "00000007" // update type: record lap
                                                    "00000003" // lane 3
                                                    "FFFFFFFE" // laps -2
                                                    "00001538" // last lap 5432 ms
                                                    "000003E9" // sector 1: 1001 ms
                                                    "000007D2" // sector 2: 2002 ms
                                                    "00000BBB" // sector 3: 3003 ms
                                                    "0000044C" // intermediate 1: 1100 ms
                                                    "00000C80" // intermediate 2: 3200 ms
                                                    "0000189C" // intermediate 3: 6300 ms
                                                    "00001389" // best lap 5001 ms
                                                    "00000004" // status: driving
                                                    "0000176F" // average 5999 ms
                                                    "400A000000000000" // 3.25 m/s
                                                    "00000020" // scale 1:32
                                                    "0000002F" // fuel 47 %
                                                    "FFFFFFFF" // position -1: unranked
                                                    "01" // race running
                                                    "0000000C" // driver "Jürgen"
                                                    "004A00FC00720067 0065006E"
                                                    "0000000A" // car "Käfer"
                                                    "004B00E4006600650072");
    // Comparing hex strings makes a failure print readable digits instead of raw bytes.
    QCOMPARE(streamBytes(event).toHex(), expected.toHex());

    CRaceEvent read;
    QVERIFY(readStreamBytes(expected, read));
    // The same bytes read back must restore every field and write identically again.
    verifyEveryFieldSet(read);
    QCOMPARE(streamBytes(read), expected);
}

void TestRaceEvent::dataStreamRoundTrip()
{
    CRaceEvent read;
    // A round trip without fixed bytes; copy construction and assignment below must carry every
    // field as well.
    QVERIFY(readStreamBytes(streamBytes(eventWithEveryFieldSet()), read));
    verifyEveryFieldSet(read);

    CRaceEvent copy(read);
    CRaceEvent assigned;
    assigned = copy;
    verifyEveryFieldSet(assigned);
}

void TestRaceEvent::travelsThroughQueuedConnections()
{
    // The event must be a registered metatype before a queued connection can copy it as a signal
    // argument.
    registerModelMetaTypes();
    QVERIFY(QMetaType::type("CRaceEvent") != QMetaType::UnknownType);

    CRaceEventSender sender;
    CRaceEvent received;
    bool arrived = false;
    // The connection is queued, so the lambda runs when the event loop delivers the call, not
    // during emit.
    connect(
        &sender, &CRaceEventSender::RaceEventHappened, this,
        [&](const CRaceEvent &event) {
            received = event;
            arrived = true;
        },
        Qt::QueuedConnection);

    {
        // The sent event is destroyed before delivery, so the received event can only be the copy
        // the queued connection made.
        const CRaceEvent sent = eventWithEveryFieldSet();
        emit sender.RaceEventHappened(sent);
    }
    // Nothing has arrived right after emit; QTRY_VERIFY then runs the event loop until the call is
    // delivered or the wait times out.
    QVERIFY(!arrived);
    QTRY_VERIFY(arrived);
    verifyEveryFieldSet(received);
}

TEMPOVIK_TEST(TestRaceEvent)
#include "tst_raceevent.moc"
