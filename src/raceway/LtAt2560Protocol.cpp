/*
 * Splits the box's LF-ended lines off a receive buffer, pulls out each line's framed message or,
 * failing that, its version, reads detection frames and builds the command texts the program
 * sends. takeLines hands each released line to readLine. readLine runs frameOf and runs versionOf
 * only when the line has no frame. readDetection then works on a frame taken this way. Logical
 * outputs map to the box's codes: 1 to 8 become "P1" to "P8", 9 to 14 become "A1" to "A6", 15
 * becomes "C" and 16 becomes "E".
 */
#include "LtAt2560Protocol.h"

namespace LtAt2560Protocol {
namespace {
constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
const QByteArray kVersionPrefix("LT-");
constexpr int kVersionDigits = 4;
constexpr int kLastPowerOutput = 8;
constexpr int kLastLightOutput = 14;
constexpr int kChaosOutput = 15;
constexpr int kRaceEndOutput = 16;

// The text from the first ':' through the first ';' after it; empty when there is none.
QByteArray frameOf(const QByteArray &line)
{
    const int begin = line.indexOf(':');
    // The ';' search starts at the ':', so a ';' that comes before the first ':' is never taken as
    // the frame's end.
    const int end = begin < 0 ? -1 : line.indexOf(';', begin);
    if (end < 0)
        return {};
    // Both delimiters are kept: in "x:S3,100;\r\n", begin is 1 and end is 8, which gives
    // ":S3,100;".
    return line.mid(begin, end - begin + 1);
}

// A text that is not a whole decimal number gives 0.
std::optional<int> versionOf(const QByteArray &line)
{
    const int at = line.indexOf(kVersionPrefix);
    if (at < 0)
        return std::nullopt;
    bool whole = false;
    // At most four characters follow the prefix, and trimming drops the line end: "LT-12\r\n"
    // gives "12\r\n", trimmed to "12", which reads as 12.
    const int version
        = line.mid(at + kVersionPrefix.size(), kVersionDigits).trimmed().toInt(&whole, 10);
    // When the prefix is present, the line counts as a version line even if the digits are
    // garbled, and then it carries version 0.
    return whole ? version : 0;
}

Line readLine(const QByteArray &text)
{
    Line line;
    line.text = text;
    line.frame = frameOf(text);
    // Truncation keeps a long frame non-empty, so it can never be mistaken for a frameless line
    // below.
    if (line.frame.size() > MaxFrameLength) {
        line.frame.truncate(MaxFrameLength);
        line.frameCut = true;
    }
    // The version is looked for only when the line has no frame, so a frame that contains "LT-" is
    // still read as a frame.
    if (line.frame.isEmpty())
        line.version = versionOf(text);
    return line;
}

bool readWholeNumber(const QByteArray &text, int &number)
{
    bool whole = false;
    // On failure, toInt sets number to 0 and returns false; callers go by the returned flag.
    number = text.toInt(&whole, 10);
    return whole;
}

bool readWholeNumber(const QByteArray &text, quint32 &number)
{
    bool whole = false;
    // The box's time is read as unsigned, so every 32-bit value up to 4294967295 reads as whole.
    number = text.toUInt(&whole, 10);
    return whole;
}

QByteArray outputCode(int output)
{
    if (output >= 1 && output <= kLastPowerOutput)
        return "P" + QByteArray::number(output);
    // Outputs 9 to 14 are numbered again from 1: output 9 gives "A1" and 14 gives "A6".
    if (output > kLastPowerOutput && output <= kLastLightOutput)
        return "A" + QByteArray::number(output - kLastPowerOutput);
    if (output == kChaosOutput)
        return "C";
    if (output == kRaceEndOutput)
        return "E";
    return {};
}
} // namespace

QList<Line> takeLines(QByteArray &received)
{
    QList<Line> lines;
    // The loop needs a CR somewhere in the buffer but cuts at each LF. With "abc\ndef\r", "abc\n"
    // is released and "def\r" stays because it has no LF.
    while (received.contains(kCarriageReturn)) {
        const int end = received.indexOf(kLineFeed);
        if (end < 0)
            break;
        lines.append(readLine(received.left(end + 1)));
        received.remove(0, end + 1);
    }
    return lines;
}

bool readDetection(const QByteArray &frame, Detection &detection)
{
    if (!frame.startsWith(":S") || !frame.endsWith(';'))
        return false;
    // The frame starts with ":S", so begin is always 2.
    const int begin = frame.indexOf('S') + 1;
    const int comma = frame.indexOf(',');
    const int end = frame.indexOf(';');
    // A missing comma (-1), or a comma after the first ';', rejects the frame. For ":S3,1500;",
    // begin is 2, comma is 3 and end is 8, which gives input "3" and time "1500".
    if (comma < begin || comma > end)
        return false;
    // On false, detection.input may already have been overwritten, because the input is parsed
    // before the time.
    return readWholeNumber(frame.mid(begin, comma - begin), detection.input)
        && readWholeNumber(frame.mid(comma + 1, end - comma - 1), detection.time);
}

QByteArray inputSetupCommand(const QList<quint32> &inputs)
{
    QByteArrayList numbers;
    for (quint32 input : inputs) {
        if (input != NoInput)
            numbers.append(QByteArray::number(input));
    }
    if (numbers.isEmpty())
        return {};
    // Inputs {3, NoInput, 7} give ":IS,3.7;".
    return ":IS," + numbers.join('.') + ';';
}

QByteArray versionRequest()
{
    return QByteArrayLiteral(":V;");
}

QByteArray outputCommand(int output, bool level)
{
    const QByteArray code = outputCode(output);
    if (code.isEmpty())
        return {};
    // For output 3 at level true this gives ":P31;", and for output 9 at level false it gives
    // ":A10;".
    return ':' + code + (level ? '1' : '0') + ';';
}
} // namespace LtAt2560Protocol
