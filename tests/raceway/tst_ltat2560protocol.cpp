/*
 * Feeds received bytes to takeLines, which cuts them in place into Line records and leaves the
 * unfinished tail in the buffer, and checks each record's frame, cut flag and version. Further
 * tables check readDetection on well-formed and malformed detection frames, the input set-up and
 * output commands built from a map, and ReceiveBuffer::bound, which trims an overlong buffer from
 * the front.
 */
#include "LtAt2560Protocol.h"
#include "ReceiveBuffer.h"
#include "TestRegistry.h"

#include <QtTest>

using namespace LtAt2560Protocol;

// The AT2560's text protocol: how the received bytes are cut into lines, frames and version
// lines, how a detection is read, and the commands the box is sent.
class TestLtAt2560Protocol : public QObject
{
    Q_OBJECT

private slots:
    void cutsLines_data();
    void cutsLines();
    void readsDetections_data();
    void readsDetections();
    void buildsInputSetups_data();
    void buildsInputSetups();
    void buildsOutputCommands_data();
    void buildsOutputCommands();
    void boundsTheReceiveBuffer();
};

void TestLtAt2560Protocol::cutsLines_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QByteArrayList>("frames");
    QTest::addColumn<QList<int>>("versions");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("rest");

    // Exactly MaxFrameLength bytes with no semicolon: a longer frame is cut to this and flagged,
    // as the frameCut check in cutsLines requires.
    const QByteArray long31 = ":S1," + QByteArray(LtAt2560Protocol::MaxFrameLength - 4, '7');

    QTest::newRow("one detection") << QByteArray(":S3,950;\r\n") << QByteArrayList { ":S3,950;" }
                                   << QList<int> {} << 1 << QByteArray();
    QTest::newRow("two frames in one line, the first counts")
        << QByteArray(":S1,5;:S2,6;\r\n") << QByteArrayList { ":S1,5;" } << QList<int> {} << 1
        << QByteArray();
    // An LF ends a line, but no line is taken until a CR is in the buffer, so the bytes stay
    // whole.
    QTest::newRow("LF without CR waits") << QByteArray(":S1,5;\n:S2,6;\n") << QByteArrayList {}
                                         << QList<int> {} << 0 << QByteArray(":S1,5;\n:S2,6;\n");
    // The CR after the last LF lets both earlier lines go; "LT\r" has no LF yet and stays as the
    // rest.
    QTest::newRow("one CR releases every line")
        << QByteArray(":S1,5;\n:S2,6;\nLT\r") << QByteArrayList { ":S1,5;", ":S2,6;" }
        << QList<int> {} << 2 << QByteArray("LT\r");
    // The leading CR LF counts as a line with neither frame nor version, so lines is 1.
    QTest::newRow("partial line stays") << QByteArray("\r\n:S1,5") << QByteArrayList {}
                                        << QList<int> {} << 1 << QByteArray(":S1,5");
    QTest::newRow("version 15") << QByteArray("LT-15\r\n") << QByteArrayList {} << QList<int> { 15 }
                                << 1 << QByteArray();
    // A version that is not digits alone is still reported, as 0, whereas a line without "LT-", as
    // in the garbage row, reports none.
    QTest::newRow("version with a point")
        << QByteArray("LT-1.2\r\n") << QByteArrayList {} << QList<int> { 0 } << 1 << QByteArray();
    QTest::newRow("five digits, the first four count")
        << QByteArray("LT-12345\r\n") << QByteArrayList {} << QList<int> { 1234 } << 1
        << QByteArray();
    QTest::newRow("version at the end of a banner")
        << QByteArray("Light & Time LT-7\r\n") << QByteArrayList {} << QList<int> { 7 } << 1
        << QByteArray();
    // Text after the number makes the version 0, while the banner row shows that text before it
    // does not.
    QTest::newRow("text after a short version") << QByteArray("LT-7 ready\r\n") << QByteArrayList {}
                                                << QList<int> { 0 } << 1 << QByteArray();
    // When a line holds both, only the frame is reported and the version is dropped.
    QTest::newRow("a frame wins over a version")
        << QByteArray("LT-15 :V;\r\n") << QByteArrayList { ":V;" } << QList<int> {} << 1
        << QByteArray();
    QTest::newRow("frame over 31 bytes is cut")
        << long31 + "789;\r\n"
        << QByteArrayList { long31 } << QList<int> {} << 1 << QByteArray();
    QTest::newRow("garbage lines skipped")
        << QByteArray("Light & Time\r\n\x01\xff;:\r\n:S3,950;\r\n") << QByteArrayList { ":S3,950;" }
        << QList<int> {} << 3 << QByteArray();
    // A frame starts at a colon and ends at the next semicolon, so the earlier semicolon is
    // ignored.
    QTest::newRow("semicolon before the colon")
        << QByteArray("a;b:c;\r\n") << QByteArrayList { ":c;" } << QList<int> {} << 1
        << QByteArray();
}

void TestLtAt2560Protocol::cutsLines()
{
    QFETCH(QByteArray, received);
    QFETCH(QByteArrayList, frames);
    QFETCH(QList<int>, versions);
    QFETCH(int, lines);
    QFETCH(QByteArray, rest);

    // takeLines removes the taken lines from received, so what is left is compared with rest at
    // the end.
    const QList<Line> taken = takeLines(received);
    QByteArrayList takenFrames;
    QList<int> takenVersions;
    for (const Line &line : taken) {
        QVERIFY(line.text.endsWith('\n'));
        QVERIFY(line.frame.size() <= MaxFrameLength);
        // frameCut must be set exactly when the frame reached MaxFrameLength without its closing
        // semicolon.
        QCOMPARE(line.frameCut, line.frame.size() == MaxFrameLength && !line.frame.endsWith(';'));
        if (!line.frame.isEmpty())
            takenFrames.append(line.frame);
        if (line.version)
            takenVersions.append(*line.version);
    }
    QCOMPARE(taken.size(), lines);
    QCOMPARE(takenFrames, frames);
    QCOMPARE(takenVersions, versions);
    QCOMPARE(received, rest);
}

void TestLtAt2560Protocol::readsDetections_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("detection");
    QTest::addColumn<int>("input");
    QTest::addColumn<quint32>("time");

    QTest::newRow("detection") << QByteArray(":S3,950;") << true << 3 << 950u;
    QTest::newRow("large time") << QByteArray(":S15,2000000000;") << true << 15 << 2000000000u;
    // The box counts its milliseconds in 32 unsigned bits: 24.8 days and more are times too.
    QTest::newRow("time of 2^31 ms") << QByteArray(":S3,2147483648;") << true << 3 << 2147483648u;
    QTest::newRow("largest time") << QByteArray(":S3,4294967295;") << true << 3 << 4294967295u;
    // The input may be negative; only the time must be an unsigned 32-bit number, as the next rows
    // show.
    QTest::newRow("no input") << QByteArray(":S-1,5;") << true << -1 << 5u;
    QTest::newRow("version request") << QByteArray(":V;") << false << 0 << 0u;
    QTest::newRow("no comma") << QByteArray(":S3;") << false << 0 << 0u;
    QTest::newRow("no end") << QByteArray(":S3,950") << false << 0 << 0u;
    QTest::newRow("input not a number") << QByteArray(":Sx,950;") << false << 0 << 0u;
    QTest::newRow("empty input") << QByteArray(":S,950;") << false << 0 << 0u;
    QTest::newRow("time not a number") << QByteArray(":S3,9a0;") << false << 0 << 0u;
    // One past 4294967295 is refused rather than wrapped to 0.
    QTest::newRow("time beyond 32 bits") << QByteArray(":S3,4294967296;") << false << 0 << 0u;
    QTest::newRow("negative time") << QByteArray(":S3,-5;") << false << 0 << 0u;
    QTest::newRow("semicolon inside") << QByteArray(":S3;,950;") << false << 0 << 0u;
}

void TestLtAt2560Protocol::readsDetections()
{
    QFETCH(QByteArray, frame);
    QFETCH(bool, detection);
    QFETCH(int, input);
    QFETCH(quint32, time);

    Detection read;
    QCOMPARE(readDetection(frame, read), detection);
    if (detection) {
        QCOMPARE(read.input, input);
        QCOMPARE(read.time, time);
        // What the box would send for it reads back the same.
        QByteArray line = ":S" + QByteArray::number(input) + ',' + QByteArray::number(time) + ';';
        QCOMPARE(line, frame);
    }
}

void TestLtAt2560Protocol::buildsInputSetups_data()
{
    QTest::addColumn<QList<quint32>>("inputs");
    QTest::addColumn<QByteArray>("command");

    // NoInput entries are skipped and the rest joined by points in list order; duplicates stay,
    // and with nothing left no command is built.
    QTest::newRow("two inputs") << QList<quint32> { NoInput, 3, 4, NoInput }
                                << QByteArray(":IS,3.4;");
    QTest::newRow("one input for two sensors")
        << QList<quint32> { 7, NoInput, 7 } << QByteArray(":IS,7.7;");
    QTest::newRow("input 0") << QList<quint32> { 0 } << QByteArray(":IS,0;");
    QTest::newRow("none") << QList<quint32> { NoInput, NoInput } << QByteArray();
    QTest::newRow("empty") << QList<quint32> {} << QByteArray();
}

void TestLtAt2560Protocol::buildsInputSetups()
{
    QFETCH(QList<quint32>, inputs);
    QFETCH(QByteArray, command);
    QCOMPARE(inputSetupCommand(inputs), command);
}

void TestLtAt2560Protocol::buildsOutputCommands_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<bool>("level");
    QTest::addColumn<QByteArray>("command");

    // Outputs 1 to 8 become P commands with their own number, 9 to 14 become A1 to A6, and 15 and
    // 16 single-level C and E commands; level true writes 1, false 0, and anything outside 1 to 16
    // gives no command.
    QTest::newRow("power lane 1 on") << 1 << true << QByteArray(":P11;");
    QTest::newRow("power lane 8 off") << 8 << false << QByteArray(":P80;");
    QTest::newRow("red 1") << 9 << true << QByteArray(":A11;");
    QTest::newRow("red 5") << 13 << false << QByteArray(":A50;");
    QTest::newRow("green") << 14 << false << QByteArray(":A60;");
    QTest::newRow("chaos phase") << 15 << true << QByteArray(":C1;");
    QTest::newRow("race end") << 16 << true << QByteArray(":E1;");
    QTest::newRow("output 0") << 0 << true << QByteArray();
    QTest::newRow("output 17") << 17 << false << QByteArray();
    QTest::newRow("negative") << -1 << true << QByteArray();
}

void TestLtAt2560Protocol::buildsOutputCommands()
{
    QFETCH(int, output);
    QFETCH(bool, level);
    QFETCH(QByteArray, command);
    QCOMPARE(outputCommand(output, level), command);
    // The version request is fixed and checked again in every row.
    QCOMPARE(versionRequest(), QByteArray(":V;"));
}

void TestLtAt2560Protocol::boundsTheReceiveBuffer()
{
    // At exactly Limit bytes nothing is dropped and bound returns 0.
    QByteArray buffer(ReceiveBuffer::Limit, 'a');
    QCOMPARE(ReceiveBuffer::bound(buffer), 0);
    buffer += "bcd";
    // Three bytes over the limit: bound drops the three oldest bytes from the front and returns 3,
    // so the buffer keeps its newest bytes and ends in the last "a" followed by "bcd".
    QCOMPARE(ReceiveBuffer::bound(buffer), 3);
    QCOMPARE(buffer.size(), ReceiveBuffer::Limit);
    QVERIFY(buffer.endsWith("abcd"));
}

TEMPOVIK_TEST(TestLtAt2560Protocol)
#include "tst_ltat2560protocol.moc"
