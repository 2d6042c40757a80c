/*
 * Tests the RaceCoordinator byte protocol with QtTest data tables. takeMessages cuts a received
 * buffer into messages and leaves any unfinished tail in that same buffer for the next call.
 * decodeTimeMessage, carriesResetFlag and boardClockAfter read time messages, and
 * decodeInputMessage reads input messages. The command builders produce the bytes sent to the
 * board. The Board helpers build board-side messages, and outcome flattens a pass into a list
 * QCOMPARE can print. The split test feeds one stream in two parts at every offset, keeping the
 * buffer between calls, and demands the same messages as a single read.
 */
#include "CRaceCoordinatorIo.h"
#include "RaceCoordinatorMessages.h"
#include "RaceCoordinatorProtocol.h"
#include "TestRegistry.h"

#include <QtTest>

using namespace RaceCoordinatorProtocol;
namespace Board = RaceCoordinatorMessages;

namespace {
// What one pass over the buffer gave, in a form QCOMPARE shows: forwarded frames as they
// are, a version as "version:" and its frame, a message without a frame as "unknown:" and
// its bytes.
QByteArrayList outcome(const QList<Message> &messages)
{
    QByteArrayList taken;
    for (const Message &message : messages) {
        switch (message.kind) {
        case Message::Frame:
            taken.append(message.frame);
            break;
        case Message::Version:
            taken.append("version:" + message.frame);
            break;
        case Message::Unknown:
            taken.append("unknown:" + message.text);
            break;
        }
    }
    return taken;
}

// Builds a byte array from byte values, so rows can hold 0 and 0x3B where a string literal would
// stop at the NUL or hide the byte; {1, 0x3B, 0, 7} gives four bytes.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}
} // namespace

// The RaceCoordinator's byte protocol: how the received bytes are cut into messages, how
// time and input messages are read, and the commands the board is sent.
class TestRaceCoordinatorProtocol : public QObject
{
    Q_OBJECT

private slots:
    void timeMessagesHoldingTheEndByteRoundTrip_data();
    void timeMessagesHoldingTheEndByteRoundTrip();
    void cutsMessages_data();
    void cutsMessages();
    void messagesSplitAtEveryByteComeOutTheSame();
    void readsTimeMessages_data();
    void readsTimeMessages();
    void sumsTimeMessagesInMicroseconds_data();
    void sumsTimeMessagesInMicroseconds();
    void readsInputMessages_data();
    void readsInputMessages();
    void buildsPinLists_data();
    void buildsPinLists();
    void buildsOutputCommands_data();
    void buildsOutputCommands();
};

void TestRaceCoordinatorProtocol::timeMessagesHoldingTheEndByteRoundTrip_data()
{
    QTest::addColumn<quint32>("microseconds");
    QTest::addColumn<quint8>("reset");

    // The highest time byte is never 0x3B: "T;" is a stray letter (cutsMessages).
    QTest::newRow("0x3B in the second time byte") << 0x003B0000u << quint8(0);
    QTest::newRow("0x3B in the third time byte") << 0x00003B00u << quint8(0);
    // Time bytes are big-endian, so 0x0012D63B puts 00 12 D6 3B in frame bytes 1 to 4, with the
    // 0x3B just before the reset flag and the end byte.
    QTest::newRow("0x3B in the lowest time byte") << 0x0012D63Bu << quint8(0);
    QTest::newRow("0x3B in every time byte but the highest") << 0x003B3B3Bu << quint8(0);
    // Here the frame ends 3B 3B: the cutter must count the seven bytes of a time message rather
    // than stop at the first end byte.
    QTest::newRow("0x3B as the reset flag") << 1500u << quint8(0x3B);
    QTest::newRow("no 0x3B") << 1234000u << quint8(0);
}

void TestRaceCoordinatorProtocol::timeMessagesHoldingTheEndByteRoundTrip()
{
    QFETCH(quint32, microseconds);
    QFETCH(quint8, reset);

    const QByteArray message = Board::time(microseconds, reset);
    // Followed by an input message, which must come out whole behind it.
    QByteArray received = message + Board::input('D', 2);
    const QList<Message> messages = takeMessages(received);
    QCOMPARE(outcome(messages), QByteArrayList({ message, Board::input('D', 2) }));
    // The buffer is passed by reference and the consumed bytes are removed from it, so an empty
    // buffer means nothing was left behind.
    QVERIFY(received.isEmpty());

    const QByteArray frame = messages.first().frame;
    // Layout of a time message: 'T' at 0, four time bytes at 1 to 4, the reset flag at 5 and the
    // end byte at 6.
    QCOMPARE(quint8(frame.at(5)), reset);
    QCOMPARE(CRaceCoordinatorIo::decodeTimeMessage(frame), microseconds);
}

// Each row gives the bytes received, what one pass takes out of them as shown by outcome, and what
// stays in the buffer.
void TestRaceCoordinatorProtocol::cutsMessages_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QByteArrayList>("taken");
    QTest::addColumn<QByteArray>("rest");

    const QByteArray pass = Board::input('D', 2);
    const QByteArray time = Board::time(1500);
    // 'G' plus 40 letters plus the end byte, 42 bytes in all, longer than MaxFrameLength.
    const QByteArray longG = "G" + QByteArray(40, 'g') + ";";

    QTest::newRow("one input") << pass << QByteArrayList { pass } << QByteArray();
    // "ID" has no end byte yet, so it stays in the buffer behind the two whole messages.
    QTest::newRow("two in one read, a third waits")
        << time + pass + "ID" << QByteArrayList { time, pass } << QByteArray("ID");
    // The chunk up to the input's end byte holds the frame letter 'I'. The frame starts there and
    // "xy" is consumed without appearing anywhere.
    QTest::newRow("stray bytes before an input go with it")
        << "xy" + pass << QByteArrayList { pass } << QByteArray();
    // 'T' plus the five input bytes is six bytes, one short of a time message, so nothing is taken
    // and the buffer is kept whole.
    QTest::newRow("a stray T waits while it may be a time message")
        << "T" + pass << QByteArrayList {} << QByteArray("T" + pass);
    // The seventh byte after this T is the 'T' of the time message, not an end byte. The cut falls
    // back to the first end byte and yields "T" plus the input as one frame.
    QTest::newRow("a stray T before an input starts the frame")
        << "T" + pass + time << QByteArrayList { "T" + pass, time } << QByteArray();
    // Read as a time message, T ; I A 00 00 ; would be seven bytes ending in 0x3B. Because a
    // highest time byte of 0x3B is ruled out, only "T;" is taken, then the input whole; the
    // "Gaaaa" before it is consumed.
    QTest::newRow("a stray T; never swallows the input after it")
        << QByteArray::fromHex("47 61 61 61 61 54 3B 49 41 00 00 3B")
        << QByteArrayList { "T;", QByteArray::fromHex("49 41 00 00 3B") } << QByteArray();
    // The same seven-byte trap with a D input.
    QTest::newRow("line noise T; before an input")
        << QByteArray::fromHex("54 3B 49 44 02 00 3B")
        << QByteArrayList { "T;", QByteArray::fromHex("49 44 02 00 3B") } << QByteArray();
    QTest::newRow("a stray T; before a time message")
        << QByteArray::fromHex("54 3B 54 00 00 05 DC 00 3B")
        << QByteArrayList { "T;", QByteArray::fromHex("54 00 00 05 DC 00 3B") } << QByteArray();
    // "T;" is taken at once and does not wait for more bytes.
    QTest::newRow("a stray T; alone does not wait")
        << QByteArray::fromHex("54 3B") << QByteArrayList { "T;" } << QByteArray();
    QTest::newRow("version") << Board::version("1.07") << QByteArrayList { "version:V1.07;" }
                             << QByteArray();
    // A version frame is 'V', four bytes and the end byte, so the 0x3B inside it does not end it
    // early.
    QTest::newRow("version holding 0x3B")
        << Board::version(bytes({ 1, 0x3B, 0, 7 })) + pass
        << QByteArrayList { "version:" + Board::version(bytes({ 1, 0x3B, 0, 7 })), pass }
        << QByteArray();
    // Only three bytes follow the V, so this is forwarded as a plain frame rather than reported as
    // a version.
    QTest::newRow("a short version is forwarded")
        << "V1.0;" + pass << QByteArrayList { "V1.0;", pass } << QByteArray();
    QTest::newRow("G of any length") << QByteArray("G12;") << QByteArrayList { "G12;" }
                                     << QByteArray();
    QTest::newRow("a frame over 31 bytes is cut")
        << longG << QByteArrayList { longG.left(RaceCoordinatorProtocol::MaxFrameLength) }
        << QByteArray();
    // A chunk without a frame letter is reported whole, end byte included.
    QTest::newRow("no frame letter") << QByteArray("xyz;") + pass
                                     << QByteArrayList { "unknown:xyz;", pass } << QByteArray();
    // Byte 6 is 'x', not the end byte, so this is no time message. The cut falls back to the 0x3B
    // at index 2, and the remaining five bytes carry no frame letter.
    QTest::newRow("a torn time message falls back to the first end byte")
        << bytes({ 'T', 0, 0x3B, 0, 0, 0, 'x', ';' })
        << QByteArrayList { bytes({ 'T', 0, 0x3B }), "unknown:" + bytes({ 0, 0, 0, 'x', ';' }) }
        << QByteArray();
    // The bytes are 54 00 3B 12 34 00 3B. The last is the end byte at index 6, so the whole time
    // message is taken without waiting.
    QTest::newRow("a time message holding 0x3B at the end of the bytes is taken at once")
        << Board::time(0x003B1234) << QByteArrayList { Board::time(0x003B1234) } << QByteArray();
    // No end byte has arrived, so the buffer is left as received.
    QTest::newRow("no end yet") << QByteArray("T\x01\x02") << QByteArrayList {}
                                << QByteArray("T\x01\x02");
}

void TestRaceCoordinatorProtocol::cutsMessages()
{
    QFETCH(QByteArray, received);
    QFETCH(QByteArrayList, taken);
    QFETCH(QByteArray, rest);

    QCOMPARE(outcome(takeMessages(received)), taken);
    QCOMPARE(received, rest);
}

void TestRaceCoordinatorProtocol::messagesSplitAtEveryByteComeOutTheSame()
{
    const QByteArray stream = Board::time(0x003B1234) + Board::input('D', 2) + "V1.0;"
        + Board::version() + "G7;" + Board::time(0x3B, 0x3B) + "xy" + Board::input('A', 15, 1)
        + "GaaaaT;" + Board::input('A', 1);
    QByteArray whole = stream;
    const QByteArrayList expected = outcome(takeMessages(whole));
    // Nine: "xy" goes with the A15 input after it, and "GaaaaT;" yields only "T;".
    QCOMPARE(expected.size(), 9);
    QVERIFY(whole.isEmpty());

    // Each split point cuts the stream into a head and a tail. Whatever the first call leaves in
    // the buffer is kept, the tail is appended and a second call finishes. The results must match
    // the single read, so the cutter may not make a cut that later bytes would change.
    for (int at = 1; at < stream.size(); ++at) {
        QByteArray received = stream.left(at);
        QByteArrayList taken = outcome(takeMessages(received));
        received += stream.mid(at);
        taken += outcome(takeMessages(received));
        QVERIFY2(taken == expected, qPrintable(QStringLiteral("split at %1").arg(at)));
        QVERIFY(received.isEmpty());
    }
}

void TestRaceCoordinatorProtocol::readsTimeMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<quint32>("microseconds");
    QTest::addColumn<bool>("restarted"); // the reset flag

    QTest::newRow("1500 us") << QByteArray::fromHex("54 00 00 05 DC 00 3B") << 1500u << false;
    QTest::newRow("999 us") << QByteArray::fromHex("54 00 00 03 E7 00 3B") << 999u << false;
    // All four time bytes set read back as 0xFFFFFFFF, the full quint32 range.
    QTest::newRow("largest time") << QByteArray::fromHex("54 FF FF FF FF 00 3B") << 0xFFFFFFFFu
                                  << false;
    QTest::newRow("reset flag does not change the time")
        << QByteArray::fromHex("54 00 00 07 D0 01 3B") << 2000u << true;
    QTest::newRow("input message") << Board::input('D', 2) << 0u << false;
    // These rows show 0 and no reset flag for anything that is not a whole seven-byte time message
    // ending in 0x3B.
    QTest::newRow("no end") << QByteArray::fromHex("54 00 00 13 88 00 78") << 0u << false;
    QTest::newRow("no end, a byte where the reset flag belongs")
        << QByteArray::fromHex("54 00 00 13 88 01 78") << 0u << false;
    QTest::newRow("short") << QByteArray("T\x01\x02;") << 0u << false;
}

void TestRaceCoordinatorProtocol::readsTimeMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(quint32, microseconds);
    QFETCH(bool, restarted);
    QCOMPARE(CRaceCoordinatorIo::decodeTimeMessage(message), microseconds);
    QCOMPARE(carriesResetFlag(message), restarted);
}

void TestRaceCoordinatorProtocol::sumsTimeMessagesInMicroseconds_data()
{
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addColumn<quint64>("milliseconds");

    const QByteArray us1500 = QByteArray::fromHex("54 00 00 05 DC 00 3B");
    const QByteArray reset = QByteArray::fromHex("54 00 00 05 DC 01 3B");
    // 2,000,000,000 us: three of them pass 2^32 us.
    const QByteArray s2000 = QByteArray::fromHex("54 77 35 94 00 00 3B");
    const auto times = [](int count, const QByteArray &message) {
        QByteArrayList messages;
        for (int i = 0; i < count; ++i)
            messages << message;
        return messages;
    };

    QTest::newRow("1,000 messages of 1,500 us") << times(1000, us1500) << quint64(1500);
    // 400 messages add 600 ms. The reset message drops them, and its own 1500 us is not added
    // either, so 200 × 1500 us = 300,000 us remain.
    QTest::newRow("a reset in between")
        << times(400, us1500) + QByteArrayList { reset } + times(200, us1500) << quint64(300);
    // 3 × 2,000,000,000 + 1500 = 6,000,001,500 us, which gives 6,000,001 ms only if the running
    // sum is kept beyond 32 bits.
    QTest::newRow("past 2^32 us") << times(3, s2000) + QByteArrayList { us1500 }
                                  << quint64(6000001);
    // Only the two 1500 us time messages count: 3000 us is 3 ms.
    QTest::newRow("other messages add nothing")
        << QByteArrayList { us1500, Board::input('D', 2), QByteArray("T\x01\x02;"), "G1;", us1500 }
        << quint64(3);
}

void TestRaceCoordinatorProtocol::sumsTimeMessagesInMicroseconds()
{
    QFETCH(QByteArrayList, messages);
    QFETCH(quint64, milliseconds);

    quint64 clock = 0;
    for (const QByteArray &message : qAsConst(messages))
        clock = CRaceCoordinatorIo::boardClockAfter(clock, message);
    // Integer division compares whole milliseconds, dropping any sub-millisecond rest.
    QCOMPARE(clock / 1000, milliseconds);
}

void TestRaceCoordinatorProtocol::readsInputMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<quint32>("code");

    // The code is the kind letter in the top byte, the pin number in the next and 0xFFFF below:
    // 'D' is 0x44 and pin 2 gives 0x4402FFFF. The state byte is not part of it, as the A15 row
    // shows.
    QTest::newRow("D2") << Board::input('D', 2) << 0x4402FFFFu;
    QTest::newRow("A15, state 1") << Board::input('A', 15, 1) << 0x410FFFFFu;
    QTest::newRow("D53") << Board::input('D', 53) << 0x4435FFFFu;
    QTest::newRow("time message") << Board::time(5) << NoPin;
    // The fifth byte is 'x' instead of the end byte, so no pin is read.
    QTest::newRow("no end") << QByteArray("ID\x02\x00x", 5) << NoPin;
    QTest::newRow("short") << QByteArray("ID;") << NoPin;
}

void TestRaceCoordinatorProtocol::readsInputMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(quint32, code);
    QCOMPARE(CRaceCoordinatorIo::decodeInputMessage(message), code);
}

void TestRaceCoordinatorProtocol::buildsPinLists_data()
{
    QTest::addColumn<QList<quint32>>("codes");
    QTest::addColumn<QByteArray>("inputs");
    QTest::addColumn<QByteArray>("outputs");

    // NoPin entries are skipped, and the count byte gives the pins listed. The literals are split
    // after each \x escape so that a following letter such as D is not read as another hex digit.
    QTest::newRow("two digital pins")
        << QList<quint32> { NoPin, 0x4402FFFF, 0x4403FFFF }
        << QByteArray::fromHex("50 49 02 44 02 44 03 3B") << QByteArray("PO\x02" "D\x02" "D\x03;");
    QTest::newRow("a pin listed for each use")
        << QList<quint32> { 0x410FFFFF, 0x410FFFFF } << QByteArray("PI\x02" "A\x0f" "A\x0f;")
        << QByteArray("PO\x02" "A\x0f" "A\x0f;");
    QTest::newRow("no pin") << QList<quint32> { NoPin, NoPin } << QByteArray() << QByteArray();
    QTest::newRow("empty") << QList<quint32> {} << QByteArray() << QByteArray();
}

void TestRaceCoordinatorProtocol::buildsPinLists()
{
    QFETCH(QList<quint32>, codes);
    QFETCH(QByteArray, inputs);
    QFETCH(QByteArray, outputs);

    QCOMPARE(inputPinsCommand(codes), inputs);
    QCOMPARE(outputPinsCommand(codes), outputs);
    // These fixed commands do not depend on the row and are checked in every row.
    QCOMPARE(dCommand(), QByteArray::fromHex("64010101013b"));
    QCOMPARE(timeCommand(), QByteArray("T;"));
    QCOMPARE(resetCommand(), QByteArray("RESET;"));
    QCOMPARE(versionCommand(), QByteArray("V;"));
}

void TestRaceCoordinatorProtocol::buildsOutputCommands_data()
{
    QTest::addColumn<quint32>("code");
    QTest::addColumn<bool>("level");
    QTest::addColumn<QByteArray>("command");

    // An output command is 'O', the kind letter, the pin number, 01 or 00 for the level and the
    // end byte.
    QTest::newRow("D8 on") << 0x4408FFFFu << true << QByteArray::fromHex("4f4408013b");
    QTest::newRow("D8 off") << 0x4408FFFFu << false << QByteArray::fromHex("4f4408003b");
    QTest::newRow("A0 on") << 0x4100FFFFu << true << QByteArray::fromHex("4f4100013b");
    // Pin 59 is 0x3B, the end byte, and is still written as the pin byte of a five-byte command.
    QTest::newRow("D59, the end byte as pin number")
        << 0x443BFFFFu << true << QByteArray::fromHex("4f443b013b");
    // No pin, a zero code and a kind letter other than those above all build no command.
    QTest::newRow("no pin") << NoPin << true << QByteArray();
    QTest::newRow("mask 0") << 0u << true << QByteArray();
    QTest::newRow("another kind") << 0x4208FFFFu << false << QByteArray();
}

void TestRaceCoordinatorProtocol::buildsOutputCommands()
{
    QFETCH(quint32, code);
    QFETCH(bool, level);
    QFETCH(QByteArray, command);
    QCOMPARE(outputCommand(code, level), command);
}

TEMPOVIK_TEST(TestRaceCoordinatorProtocol)
#include "tst_racecoordinatorprotocol.moc"
