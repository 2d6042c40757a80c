/*
 * Tests the parallel-port raceway I/O in CParallelPortIo. A raw port word is decoded against
 * per-sensor input patterns, and input pattern 0 holds the idle word that also serves as the
 * output base. Each CRacewayIoEvent becomes one sensor-set event posted to the receiver; CEventTap
 * records these, so tests flush the tap's posted events before checking. Outputs go through a pin
 * table of mask and inverted flag, and their writes land in the fake port. init creates a fresh
 * fake port, and cleanup removes it, for every test.
 */
#include "CCarreraCuEvent.h"
#include "CEventTap.h"
#include "CFakeParallelPort.h"
#include "CParallelPortAccess.h"
#include "CParallelPortIo.h"
#include "CRacewayIoEvent.h"
#include "SensorBits.h"
#include "TestRegistry.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {
// The register address every output write is expected at; the same value is passed to the
// three-argument constructor below.
constexpr quint16 kDataRegister = 0x378;
} // namespace

// What every polled family shares: decoding raw words against captured patterns, the pin
// table behind the outputs and raw events turned into sensor events.
class TestRacewayIo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void decodesRawWords_data();
    void decodesRawWords();
    void decodingAgreesWithEveryPatternMatch();
    void readsThePortAsASignExtendedWord_data();
    void readsThePortAsASignExtendedWord();
    void switchesOutputs_data();
    void switchesOutputs();
    void idlePatternIsTheOutputWord();
    void tablesIgnoreIndexesOutsideTheirRange();
    void mapsTracksToSensorsAndOutputs_data();
    void mapsTracksToSensorsAndOutputs();
    void rawEventBecomesOneSensorEvent_data();
    void rawEventBecomesOneSensorEvent();
    void ignoresOtherEventsAndMissingReceiver();

private:
    // Created in init and destroyed in cleanup, so writes and register values never carry from one
    // test into the next.
    std::unique_ptr<CFakeParallelPort> m_port;
};

void TestRacewayIo::init()
{
    m_port = std::make_unique<CFakeParallelPort>();
}

void TestRacewayIo::cleanup()
{
    m_port.reset();
}

void TestRacewayIo::decodesRawWords_data()
{
    QTest::addColumn<quint32>("idle");
    QTest::addColumn<quint32>("lapLane0");
    QTest::addColumn<quint32>("lapLane1");
    QTest::addColumn<quint32>("sector2Lane0");
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("idle word") << 0x7Fu << 0x7Eu << 0x7Du << 0x7Fu << 0x7Fu << QList<int>();
    QTest::newRow("lap sensor of lane 0")
        << 0x7Fu << 0x7Eu << 0x7Du << 0x7Fu << 0x7Eu << QList<int> { 1 };
    // A sensor matches when its pattern and the raw word share a bit in which both differ from
    // idle. lap1 0x77 differs only in bit 3 while raw 0x7C differs in bits 0 and 1, so lane 1
    // stays out.
    QTest::newRow("another bit away from idle too")
        << 0x7Fu << 0x7Eu << 0x77u << 0x7Fu << 0x7Cu << QList<int> { 1 };
    QTest::newRow("two lanes at once")
        << 0x7Fu << 0x7Eu << 0x7Du << 0x7Fu << 0x7Cu << QList<int> { 1, 2 };
    // A pattern equal to idle has no bit away from it, so even 0xFF cannot match it; lap1 = 0x01
    // shares bit 0.
    QTest::newRow("pattern equal to idle never matches")
        << 0u << 0u << 0x01u << 0u << 0xFFu << QList<int> { 2 };
    // sector2 0x7C is away in bits 0 and 1. Raw 0x7E shares bit 0, so sensor 26 matches though bit
    // 1 is still at idle.
    QTest::newRow("patterns sharing a bit both match")
        << 0x7Fu << 0x7Eu << 0x7Du << 0x7Cu << 0x7Eu << QList<int> { 1, 26 };
    QTest::newRow("bit set away from an idle 0")
        << 0u << 0x10u << 0x20u << 0u << 0x30u << QList<int> { 1, 2 };
    QTest::newRow("upper word bits") << 0xFFFFFFFFu << 0x7FFFFFFFu << 0xFFFFFFFEu << 0xFFFFFFFFu
                                     << 0x7FFFFFFFu << QList<int> { 1 };
}

void TestRacewayIo::decodesRawWords()
{
    QFETCH(quint32, idle);
    QFETCH(quint32, lapLane0);
    QFETCH(quint32, lapLane1);
    QFETCH(quint32, sector2Lane0);
    QFETCH(quint32, raw);
    QFETCH(QList<int>, expected);

    CParallelPortIo io;
    // Uncaptured sensors keep the idle word, so only the three under test can match.
    for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i)
        io.setInputPattern(i, idle);
    io.setInputPattern(CRacewayIo::lapSensorOfTrack(0), lapLane0);
    io.setInputPattern(CRacewayIo::lapSensorOfTrack(1), lapLane1);
    io.setInputPattern(CRacewayIo::sector2SensorOfTrack(0), sector2Lane0);

    QCOMPARE(io.patternMatches(raw, lapLane0), expected.contains(1));
    CEventTap sink;
    io.setReceiver(&sink);
    CRacewayIoEvent event;
    event.raw = raw;
    // The raw event is delivered at once, and the sensor event it causes is posted; flushing the
    // tap delivers that event so sensorSets fills.
    QCoreApplication::sendEvent(&io, &event);
    QCoreApplication::sendPostedEvents(&sink);
    QCOMPARE(sink.sensorSets.size(), 1);
    QCOMPARE(sink.sensorSets.first().sensors, sensorBits(expected));
}

// Decoding goes by the bits in which the word differs from the idle word, through a table built
// from the patterns: on patterns set one by one and on patterns read from a configuration, every
// word decodes into exactly the sensors whose patterns match it.
void TestRacewayIo::decodingAgreesWithEveryPatternMatch()
{
    // A fixed seed makes every round reproducible.
    QRandomGenerator random(55);
    for (int round = 0; round < 20; ++round) {
        CParallelPortIo set;
        // Patterns a few bits away from the idle word, as sensors are wired, and a few anywhere.
        const quint32 idle = random.generate();
        for (int i = 0; i < CRacewayIo::NumberOfSensors; ++i) {
            // Every tenth sensor gets a fully random pattern. The rest are one or two bits from
            // idle; the same bit drawn twice gives one.
            const quint32 away = i % 10 == 0
                ? random.generate()
                : (1u << random.bounded(32)) | (1u << random.bounded(32));
            set.setInputPattern(i, i == 0 ? idle : idle ^ away);
        }
        CParallelPortIo read;
        // The second io is built only from the first one's configuration, so the decoding table
        // must come out the same after that round trip.
        read.setConfig(set.getConfig());
        for (int word = 0; word < 50; ++word) {
            // Odd words are random, and even words are idle with one bit flipped, as a single
            // sensor gives.
            const quint32 raw = word % 2 ? random.generate() : idle ^ (1u << random.bounded(32));
            QList<int> matching;
            // Sensor 0 holds the idle word and is no sensor, so the expected set starts at 1.
            for (int i = 1; i < CRacewayIo::NumberOfSensors; ++i) {
                if (set.patternMatches(raw, set.getInputPattern(i)))
                    matching << i;
            }
            for (CParallelPortIo *io : { &set, &read }) {
                CEventTap sink;
                io->setReceiver(&sink);
                CRacewayIoEvent event;
                event.raw = raw;
                QCoreApplication::sendEvent(io, &event);
                QCoreApplication::sendPostedEvents(&sink);
                QCOMPARE(sink.sensorSets.size(), 1);
                QCOMPARE(sink.sensorSets.first().sensors, sensorBits(matching));
            }
        }
    }
}

void TestRacewayIo::readsThePortAsASignExtendedWord_data()
{
    QTest::addColumn<qint16>("registerValue");
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("idle") << qint16(0x7F) << 0x7Fu << QList<int>();
    QTest::newRow("high bit of the low byte stays positive")
        << qint16(0xC0) << 0xC0u << QList<int> { 1 };
    // -32767 is 0x8001 in 16 bits, and sign extension fills the upper half, giving 0xFFFF8001.
    QTest::newRow("16-bit sign") << qint16(-32767) << 0xFFFF8001u << QList<int> { 2 };
}

void TestRacewayIo::readsThePortAsASignExtendedWord()
{
    QFETCH(qint16, registerValue);
    QFETCH(quint32, raw);
    QFETCH(QList<int>, expected);

    CParallelPortIo io;
    for (int i = 1; i < CRacewayIo::NumberOfSensors; ++i)
        io.setInputPattern(i, CParallelPortAccess::IdleInputWord);
    io.setInputPattern(1, 0xFF);
    // Reachable only through the sign of the 16-bit register value.
    io.setInputPattern(2, 0x1007F);
    m_port->setRegister(CFakeParallelPort::StatusRegister, registerValue);

    QCOMPARE(io.getInputs(), sensorBits(expected));
    // scanInput returns the word it reads and stores it as that sensor's pattern, as the next line
    // checks.
    QCOMPARE(io.scanInput(5), raw);
    QCOMPARE(io.getInputPattern(5), raw);
}

void TestRacewayIo::switchesOutputs_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<quint32>("mask");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("written");

    // The written word is pattern 0 with the mask bits set when on and inverted differ and cleared
    // when they agree: 0x00 with mask 0x03 on gives 0x03.
    QTest::newRow("on sets the pin bits") << 0x00u << 0x03u << false << true << 0x03;
    QTest::newRow("off clears them") << 0xFFu << 0x03u << false << false << 0xFC;
    QTest::newRow("inverted on clears") << 0xFFu << 0x01u << true << true << 0xFE;
    QTest::newRow("inverted off sets") << 0x00u << 0x01u << true << false << 0x01;
    QTest::newRow("mask 0 drives no pin") << 0x5Au << 0x00u << false << true << 0x5A;
    // An all-ones mask is treated like mask 0: switching off leaves 0x5A instead of clearing every
    // bit.
    QTest::newRow("all-ones mask drives no pin") << 0x5Au << 0xFFFFFFFFu << false << false << 0x5A;
    // Bit 16 of mask 0x18000 is lost and bit 15 lands in the 16-bit register, which reads back
    // signed, hence the qint16 conversion.
    QTest::newRow("only 16 bits reach the port")
        << 0x00u << 0x18000u << false << true << int(qint16(0x8000));
}

void TestRacewayIo::switchesOutputs()
{
    QFETCH(quint32, word);
    QFETCH(quint32, mask);
    QFETCH(bool, inverted);
    QFETCH(bool, on);
    QFETCH(int, written);

    CParallelPortIo io;
    io.setInputPattern(0, word);
    const int greenLight = 14;
    io.setOutputPin(greenLight, mask, inverted);
    io.setOutput(greenLight, on);

    const auto writes = m_port->writes();
    QCOMPARE(writes.size(), 1);
    QCOMPARE(writes.first().first, kDataRegister);
    QCOMPARE(int(writes.first().second), written);
}

void TestRacewayIo::idlePatternIsTheOutputWord()
{
    CParallelPortIo io(0x378, 1, 0);
    io.setInputPattern(0, 0x12);
    io.setInputPattern(3, 0x34);
    io.setOutput(16, false);
    io.setOutputPin(16, 0x80, false);
    io.setOutput(16, true);

    const auto writes = m_port->writes();
    QCOMPARE(writes.size(), 2);
    // Output 16 had no mask at the first call, yet a write of the bare pattern 0 followed. Pattern
    // 3 never shows, and 0x12 | 0x80 = 0x92 after the pin is set.
    QCOMPARE(int(writes.at(0).second), 0x12);
    QCOMPARE(int(writes.at(1).second), 0x92);
}

void TestRacewayIo::tablesIgnoreIndexesOutsideTheirRange()
{
    CParallelPortIo io(0x378, 1, 0);
    // The value passed in is returned even when the index is out of range and nothing is stored;
    // reads outside the range give 0.
    QCOMPARE(io.setInputPattern(50, 0xAB), 0xABu);
    QCOMPARE(io.setInputPattern(-1, 0xCD), 0xCDu);
    QCOMPARE(io.getInputPattern(50), 0u);
    QCOMPARE(io.getInputPattern(-1), 0u);
    QCOMPARE(io.setInputPattern(49, 0xEF), 0xEFu);
    QCOMPARE(io.getInputPattern(49), 0xEFu);

    // Output indexes up to 16 are stored, and 17 and -1 are dropped without change.
    io.setOutputPin(17, 0x01, true);
    io.setOutputPin(-1, 0x01, true);
    QCOMPARE(io.getOutputMask(17), 0u);
    QCOMPARE(io.isOutputInverted(17), false);
    QCOMPARE(io.getOutputMask(-1), 0u);
    io.setOutputPin(16, 0x40, true);
    QCOMPARE(io.getOutputMask(16), 0x40u);
    QCOMPARE(io.isOutputInverted(16), true);
}

void TestRacewayIo::mapsTracksToSensorsAndOutputs_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");

    // Lap sensors of tracks 0 to 7 are 1 to 8. The other sensor blocks follow at 10, 18, 26, 34
    // and 42, so end 7 is 49.
    QTest::newRow("lap 0") << CRacewayIo::lapSensorOfTrack(0) << 1;
    QTest::newRow("lap 7") << CRacewayIo::lapSensorOfTrack(7) << 8;
    // Any track outside 0 to 7, and any light outside 0 to 4, maps to 0.
    QTest::newRow("lap 8") << CRacewayIo::lapSensorOfTrack(8) << 0;
    QTest::newRow("lap -1") << CRacewayIo::lapSensorOfTrack(-1) << 0;
    QTest::newRow("refuel begin 7") << CRacewayIo::refuelBeginSensorOfTrack(7) << 17;
    QTest::newRow("refuel end 0") << CRacewayIo::refuelEndSensorOfTrack(0) << 18;
    QTest::newRow("sector 2 of 7") << CRacewayIo::sector2SensorOfTrack(7) << 33;
    QTest::newRow("sector 3 of 0") << CRacewayIo::sector3SensorOfTrack(0) << 34;
    QTest::newRow("end 7") << CRacewayIo::endSensorOfTrack(7) << 49;
    QTest::newRow("end 8") << CRacewayIo::endSensorOfTrack(8) << 0;
    QTest::newRow("power 7") << CRacewayIo::powerOutputOfTrack(7) << 8;
    QTest::newRow("power 8") << CRacewayIo::powerOutputOfTrack(8) << 0;
    QTest::newRow("light 0") << CRacewayIo::startLightOutput(0) << 9;
    QTest::newRow("light 4") << CRacewayIo::startLightOutput(4) << 13;
    QTest::newRow("light 5") << CRacewayIo::startLightOutput(5) << 0;
}

void TestRacewayIo::mapsTracksToSensorsAndOutputs()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

void TestRacewayIo::rawEventBecomesOneSensorEvent_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("sensor active") << 0x7Eu << QList<int> { 1 };
    // The race engine works on the sequence of sets, so a release is reported as well.
    QTest::newRow("back at idle") << 0x7Fu << QList<int>();
}

void TestRacewayIo::rawEventBecomesOneSensorEvent()
{
    QFETCH(quint32, raw);
    QFETCH(QList<int>, expected);

    CParallelPortIo io;
    for (int i = 1; i < CRacewayIo::NumberOfSensors; ++i)
        io.setInputPattern(i, CParallelPortAccess::IdleInputWord);
    io.setInputPattern(1, 0x7E);
    CEventTap sink;
    io.setReceiver(&sink);

    auto *event = new CRacewayIoEvent;
    event->raw = raw;
    // Beyond 2^31: the stamp travels as the unsigned tick it is.
    event->time = 3000000000u;
    // postEvent takes ownership of the heap event. Flushing io delivers it, and io posts the
    // sensor event on, so the tap holds nothing until its own queue is flushed.
    QCoreApplication::postEvent(&io, event);
    QCoreApplication::sendPostedEvents(&io);
    QVERIFY(sink.sensorSets.isEmpty());
    QCoreApplication::sendPostedEvents(&sink);

    QCOMPARE(sink.sensorSets.size(), 1);
    QCOMPARE(sink.sensorSets.first().sensors, sensorBits(expected));
    QCOMPARE(sink.sensorSets.first().timeStamp, 3000000000u);
}

void TestRacewayIo::ignoresOtherEventsAndMissingReceiver()
{
    CParallelPortIo io;
    CEventTap sink;
    io.setReceiver(&sink);
    CCarreraCuEvent controlUnitAnswer;
    controlUnitAnswer.text = QStringLiteral("?1000000000$");
    // A control-unit answer and an unknown user event are not raw port events, so io posts nothing
    // for them.
    QCoreApplication::sendEvent(&io, &controlUnitAnswer);
    QEvent unrelated(static_cast<QEvent::Type>(QEvent::User + 99));
    QCoreApplication::sendEvent(&io, &unrelated);
    QCoreApplication::sendPostedEvents(&sink);
    QVERIFY(sink.sensorSets.isEmpty());

    // A receiver that has gone is no longer posted to.
    auto shortLived = std::make_unique<CEventTap>();
    io.setReceiver(shortLived.get());
    shortLived.reset();
    CRacewayIoEvent raw;
    raw.raw = 0x00;
    QCoreApplication::sendEvent(&io, &raw);
    // No check follows: the test requires only that the raw event and the flush of every posted
    // event run through with the tap already destroyed.
    QCoreApplication::sendPostedEvents();
}

TEMPOVIK_TEST(TestRacewayIo)
#include "tst_racewayio.moc"
