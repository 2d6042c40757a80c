/*
 * Checks the Control Unit's wire format against fixed byte strings. It covers checksum validity,
 * how frames are cut from a receive buffer, the parameter command encoding, the decoding of pass
 * and status answers, and the nibble order of time stamps. The last test round-trips values
 * through the test helper's encoders and back through the decoder, so encoder and decoder must
 * agree. Each data function feeds rows to its test slot of the same name.
 */
#include "CCarreraCuAnswer.h"
#include "CCarreraCuFrame.h"
#include "CarreraCuAnswers.h"
#include "TestRegistry.h"

#include <QtTest>

namespace {
// Controller 1 passing its lap sensor at 4660 ms, and a status answer: fuel 15, 7, 8, 0, 0, 0
// and start light 3.
const QByteArray kPass("?1000021430;$");
// Fuel levels sit at characters 2 to 7 and the start light at character 10, each as its character
// minus '0'. So '?' stands for 15.
const QByteArray kStatus("?:?78000003;$");
} // namespace

// The Control Unit's frames and answers, byte for byte: what the unit sends is fixed, so a
// wrong checksum or nibble order loses or invents laps.
class TestCarreraCuProtocol : public QObject
{
    Q_OBJECT

private slots:
    void checksum_data();
    void checksum();
    void changedNibbleFailsTheChecksum_data();
    void changedNibbleFailsTheChecksum();
    void framesAreTakenOneByOne_data();
    void framesAreTakenOneByOne();
    void commands();
    void decodesAnswers_data();
    void decodesAnswers();
    void timeNibbleOrder_data();
    void timeNibbleOrder();
    void encodedAnswersDecodeToTheirValues_data();
    void encodedAnswersDecodeToTheirValues();
};

void TestCarreraCuProtocol::checksum_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("valid");

    // Both worked answers must be complete and pass the checksum, or every later decoding row
    // would rest on frames the unit could never send.
    QTest::newRow("controller pass") << kPass << true << true;
    QTest::newRow("status") << kStatus << true << true;
    // Too short to sum anything: character 1 must be '0'.
    QTest::newRow("three characters, '0'") << QByteArray("?0$") << true << true;
    QTest::newRow("three characters, '1'") << QByteArray("?1$") << true << false;
    // One nibble summed, character 0 never.
    QTest::newRow("four characters") << QByteArray("?11$") << true << true;
    QTest::newRow("four characters, letter counted") << QByteArray("?12$") << true << false;
    // 0x71 and 0x31 both have low nibble 1, so this frame must sum like "?11$".
    QTest::newRow("any byte counts by its low nibble") << QByteArray("?\x71\x31$") << true << true;
    QTest::newRow("lone end") << QByteArray("$") << true << false;
    // An empty buffer and a frame cut before its '$' are not complete, and an incomplete frame
    // never counts as valid.
    QTest::newRow("nothing") << QByteArray() << false << false;
    QTest::newRow("no end yet") << kPass.left(12) << false << false;
}

void TestCarreraCuProtocol::checksum()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, complete);
    QFETCH(bool, valid);

    const CCarreraCuFrame cuFrame(frame);
    QCOMPARE(cuFrame.isComplete(), complete);
    QCOMPARE(cuFrame.isChecksumValid(), valid);
}

void TestCarreraCuProtocol::changedNibbleFailsTheChecksum_data()
{
    QTest::addColumn<QByteArray>("frame");
    for (const QByteArray &answer : { kPass, kStatus }) {
        for (int at = 1; at <= 10; ++at) {
            QByteArray changed = answer;
            // Each row differs from a valid answer in exactly one character among 1 to 10. It is
            // set to '5', or to '6' when it already was '5', so the character always really
            // changes.
            changed[at] = static_cast<char>(changed.at(at) == '5' ? '6' : '5');
            QTest::addRow("%s, character %d", answer.constData(), at) << changed;
        }
    }
}

void TestCarreraCuProtocol::changedNibbleFailsTheChecksum()
{
    QFETCH(QByteArray, frame);
    QVERIFY(!CCarreraCuFrame(frame).isChecksumValid());
}

void TestCarreraCuProtocol::framesAreTakenOneByOne_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QByteArrayList>("frames");
    QTest::addColumn<QByteArray>("rest");

    QTest::newRow("one answer") << kPass << QByteArrayList { kPass } << QByteArray();
    // An incomplete frame is not taken: takeFrame returns empty and leaves the bytes in the buffer
    // for the next read.
    QTest::newRow("half an answer waits") << kPass.left(7) << QByteArrayList {} << kPass.left(7);
    QTest::newRow("two answers in one read")
        << kPass + kStatus << QByteArrayList { kPass, kStatus } << QByteArray();
    QTest::newRow("an answer and the start of the next")
        << kPass + kStatus.left(4) << QByteArrayList { kPass } << kStatus.left(4);
    // The tail of an answer torn at the start is a frame of its own and fails on its own.
    QTest::newRow("torn tail before an answer")
        << "30;$" + kPass << QByteArrayList { "30;$", kPass } << QByteArray();
    QTest::newRow("noise before an answer")
        << QByteArray("\x00\xff\r\n", 4) + kPass << QByteArrayList { kPass } << QByteArray();
    // Bytes before the '$' go, but the lone '$' still comes back as a frame, which then fails the
    // checksum ("lone end" above).
    QTest::newRow("noise alone") << QByteArray("\xff\xfe$") << QByteArrayList { "$" }
                                 << QByteArray();
}

void TestCarreraCuProtocol::framesAreTakenOneByOne()
{
    QFETCH(QByteArray, received);
    QFETCH(QByteArrayList, frames);
    QFETCH(QByteArray, rest);

    QByteArrayList taken;
    // takeFrame removes each frame from the front of received. The loop stops at the first empty
    // return, and whatever stays in received is the unfinished rest.
    for (QByteArray frame = CCarreraCuFrame::takeFrame(received); !frame.isEmpty();
         frame = CCarreraCuFrame::takeFrame(received))
        taken.append(frame);
    QCOMPARE(taken, frames);
    QCOMPARE(received, rest);
}

void TestCarreraCuProtocol::commands()
{
    QCOMPARE(CCarreraCuFrame::parameterCommand('T', 2), QByteArray("\"T22$"));
    QCOMPARE(CCarreraCuFrame::parameterCommand('T', 1), QByteArray("\"T11$"));
    // A value of 15 is written as '?', that is '0' + 15, the same digit scheme the answers use.
    QCOMPARE(CCarreraCuFrame::parameterCommand('T', 15), QByteArray("\"T??$"));
}

void TestCarreraCuProtocol::decodesAnswers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<quint32>("time");
    QTest::addColumn<QList<int>>("fuel");
    QTest::addColumn<int>("light");

    const QList<int> noFuel { 0, 0, 0, 0, 0, 0 };
    const int pass = CCarreraCuAnswer::ControllerPass;
    const int ignored = CCarreraCuAnswer::Ignored;
    QTest::newRow("worked pass") << QString(kPass) << pass << 1 << 4660u << noFuel << 0;
    QTest::newRow("worked status") << QString(kStatus) << int(CCarreraCuAnswer::Status) << 0 << 0u
                                   << QList<int> { 15, 7, 8, 0, 0, 0 } << 3;
    // ':', ';' and '<' are '0' + 10, 11 and 12, so every fuel value from 0 to 15 has a character.
    QTest::newRow("status, every fuel level") << "?:0?5:;<00?" << int(CCarreraCuAnswer::Status) << 0
                                              << 0u << QList<int> { 0, 15, 5, 10, 11, 12 } << 15;
    QTest::newRow("controller 8") << "?8000000000" << pass << 8 << 0u << noFuel << 0;
    // A sector digit of 2 gives sensor controller + 25 and 3 gives controller + 33: 8 + 25 = 33
    // and 8 + 33 = 41. Other digits, as the next rows show, give the lap sensor, which is the
    // controller number itself.
    QTest::newRow("controller 8, sector 2") << "?8000000002" << pass << 33 << 0u << noFuel << 0;
    QTest::newRow("controller 8, sector 3") << "?8000000003" << pass << 41 << 0u << noFuel << 0;
    QTest::newRow("controller 3, sector 2") << "?3000000002" << pass << 28 << 0u << noFuel << 0;
    QTest::newRow("sensor nibble 1 is a lap") << "?2000000001" << pass << 2 << 0u << noFuel << 0;
    QTest::newRow("sensor nibble 4 is a lap") << "?2000000004" << pass << 2 << 0u << noFuel << 0;
    // Only controllers 1 to 8 produce passes; 0 and 9 are ignored rather than mapped to a sensor.
    QTest::newRow("controller 9") << "?9000000000" << ignored << 0 << 0u << noFuel << 0;
    QTest::newRow("controller 0") << "?0000000000" << ignored << 0 << 0u << noFuel << 0;
    QTest::newRow("no question mark") << "!1000021430" << ignored << 0 << 0u << noFuel << 0;
    // Both kinds read up to character 10.
    QTest::newRow("short pass") << "?100002143" << ignored << 0 << 0u << noFuel << 0;
    QTest::newRow("short status") << "?:?7800000" << ignored << 0 << 0u << noFuel << 0;
    QTest::newRow("two characters") << "?1" << ignored << 0 << 0u << noFuel << 0;
    QTest::newRow("empty") << QString() << ignored << 0 << 0u << noFuel << 0;
}

void TestCarreraCuProtocol::decodesAnswers()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, sensor);
    QFETCH(quint32, time);
    QFETCH(QList<int>, fuel);
    QFETCH(int, light);

    const CCarreraCuAnswer answer = CCarreraCuAnswer::decode(text);
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(answer.sensor, sensor);
    QCOMPARE(answer.time, time);
    QCOMPARE(QList<int>(answer.fuel.cbegin(), answer.fuel.cend()), fuel);
    QCOMPARE(int(answer.light), light);
}

void TestCarreraCuProtocol::timeNibbleOrder_data()
{
    QTest::addColumn<QByteArray>("nibbles");
    QTest::addColumn<quint32>("time");

    // The eight nibbles form four bytes, most significant byte first and low nibble first within
    // each byte. For kPass, "00002143" gives bytes 00 00 12 34, which is 0x1234 = 4660.
    QTest::newRow("t0") << QByteArray("10000000") << (1u << 24);
    QTest::newRow("t1") << QByteArray("01000000") << (1u << 28);
    QTest::newRow("t6") << QByteArray("00000010") << 1u;
    QTest::newRow("t7") << QByteArray("00000001") << 16u;
    QTest::newRow("t2") << QByteArray("00100000") << (1u << 16);
    QTest::newRow("highest") << QByteArray("????????") << 0xFFFFFFFFu;
    // Fewer than eight nibbles give time 0 rather than a partly read value.
    QTest::newRow("too few nibbles") << QByteArray("0000001") << 0u;
}

void TestCarreraCuProtocol::timeNibbleOrder()
{
    QFETCH(QByteArray, nibbles);
    QFETCH(quint32, time);
    QCOMPARE(CCarreraCuAnswer::timeStamp("?1" + nibbles, CCarreraCuAnswer::TimeStampAt), time);
}

void TestCarreraCuProtocol::encodedAnswersDecodeToTheirValues_data()
{
    QTest::addColumn<int>("controller");
    QTest::addColumn<quint32>("time");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<int>("bit");

    QTest::newRow("controller 1 lap") << 1 << 4660u << 0 << 1;
    // 4 + 25 = 29, matching the sector-2 offset checked in decodesAnswers.
    QTest::newRow("controller 4 sector 2") << 4 << 0x12345678u << 2 << 29;
    QTest::newRow("controller 6 sector 3") << 6 << 0xFFFFFFFFu << 3 << 39;
    // An out-of-range sensor value such as 15 counts as a lap, so the bit is the controller
    // number.
    QTest::newRow("controller 8 at 0") << 8 << 0u << 15 << 8;
}

void TestCarreraCuProtocol::encodedAnswersDecodeToTheirValues()
{
    QFETCH(int, controller);
    QFETCH(quint32, time);
    QFETCH(int, sensor);
    QFETCH(int, bit);

    const QByteArray pass = CarreraCuAnswers::controllerPass(controller, time, sensor);
    QVERIFY(CCarreraCuFrame(pass).isChecksumValid());
    const CCarreraCuAnswer answer = CCarreraCuAnswer::decode(QString::fromLatin1(pass));
    QCOMPARE(answer.kind, CCarreraCuAnswer::ControllerPass);
    QCOMPARE(answer.sensor, bit);
    QCOMPARE(answer.time, time);

    // All six values stay within 0 to 15, with bit % 16 keeping them there, so each fits one
    // status nibble and must come back unchanged.
    const QList<int> fuel { controller, sensor, 15, 0, bit % 16, 9 };
    const QByteArray status = CarreraCuAnswers::status(fuel, controller);
    QVERIFY(CCarreraCuFrame(status).isChecksumValid());
    const CCarreraCuAnswer decoded = CCarreraCuAnswer::decode(QString::fromLatin1(status));
    QCOMPARE(decoded.kind, CCarreraCuAnswer::Status);
    QCOMPARE(QList<int>(decoded.fuel.cbegin(), decoded.fuel.cend()), fuel);
    QCOMPARE(int(decoded.light), controller);
}

TEMPOVIK_TEST(TestCarreraCuProtocol)
#include "tst_carreracuprotocol.moc"
