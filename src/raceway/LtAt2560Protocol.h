#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The text protocol of the Light & Time AT2560 lap-timing box. The box ends each line with
// CR LF; a line may carry a framed message (from its first ':' through its first ';') or the
// box's version ("LT-" and the firmware number). The program's commands end with ';' and
// carry no line end.
namespace LtAt2560Protocol {
// A frame travels in a raw event's text field, which holds 31 characters and a NUL.
constexpr int MaxFrameLength = 31;
// The input that no logical sensor uses.
constexpr quint32 NoInput = 0xFFFFFFFF;

struct Line
{
    QByteArray text; // as received, LF included
    QByteArray frame; // empty when the line carries none
    bool frameCut = false; // the frame was longer than MaxFrameLength and was cut
    std::optional<int> version; // the firmware number of a version line
};

// Takes the released lines off the front of the received bytes. A line ends with LF, and
// lines are released only while a CR is somewhere in the buffer. Bytes after the last
// released line stay.
QList<Line> takeLines(QByteArray &received);

struct Detection
{
    int input = 0;
    quint32 time = 0; // the box's own time, ms, unsigned 32 bits
};

// A frame ":S<input>,<time>;" with both numbers whole decimals. False for every other frame:
// a detection whose number or time is garbled says nothing trustworthy.
bool readDetection(const QByteArray &frame, Detection &detection);

// ":IS," and the inputs joined by ".", then ";"; empty without inputs. NoInput entries are
// left out.
QByteArray inputSetupCommand(const QList<quint32> &inputs);
QByteArray versionRequest();
// ":", the output's code, "1" or "0", ";"; empty for an output that has no code (only the
// logical outputs 1 to 16 have one).
QByteArray outputCommand(int output, bool level);
} // namespace LtAt2560Protocol
