/*
 * Splits the board's ';'-ended byte messages off a receive buffer and builds its commands from pin
 * codes. For each candidate message, takeMessages uses frameStart to find the frame letter.
 * fixedLength and isStrayTimeLetter then decide whether the first ';' ends the message or is a
 * data byte, and readMessage sorts the result into Unknown, Version or Frame. A pin code carries
 * the pin's kind in its top byte and its number in the next byte. kindOf and numberOf pull these
 * out for the pin list and output commands.
 */
#include "RaceCoordinatorProtocol.h"

namespace RaceCoordinatorProtocol {
namespace {
constexpr char kAnalog = 'A';
constexpr char kDigital = 'D';
constexpr int kResetFlagByte = 5;

char kindOf(quint32 code)
{
    // The top byte is the kind: pinCode('D', 5) is 0x4405FFFF, which gives 'D'.
    return static_cast<char>(code >> 24);
}

char numberOf(quint32 code)
{
    // The second byte is the number: 0x4405FFFF gives 5.
    return static_cast<char>((code >> 16) & 0xFF);
}

// 0 for the letters whose messages vary in length.
int fixedLength(char letter)
{
    switch (letter) {
    case 'T':
        return TimeMessageLength;
    case 'I':
        return InputMessageLength;
    case 'V':
        return VersionMessageLength;
    default:
        return 0;
    }
}

// A time message's highest byte is never ';': 0x3B << 24 us, some 16 minutes between two
// board messages, does not occur. "T;" is therefore a stray letter before an end, and the
// message after it must not be taken for its time bytes.
bool isStrayTimeLetter(const QByteArray &received, int start, int end)
{
    // end is the buffer's first ';', so this holds exactly when the 'T' is directly followed by
    // it.
    return received.at(start) == 'T' && end == start + 1;
}

int frameStart(const QByteArray &message)
{
    // The letters are tried in this order, not by position: a 'T' anywhere wins over an 'I' before
    // it.
    for (char letter : { 'T', 'I', 'G', 'V' }) {
        const int at = message.indexOf(letter);
        if (at >= 0)
            return at;
    }
    return -1;
}

Message readMessage(const QByteArray &text, int start)
{
    Message message;
    message.text = text;
    if (start < 0)
        return message;
    message.frame = text.mid(start);
    // A 'V' frame of any other length is forwarded as an ordinary frame.
    if (message.frame.startsWith('V') && message.frame.size() == VersionMessageLength) {
        message.kind = Message::Version;
        return message;
    }
    message.kind = Message::Frame;
    if (message.frame.size() > MaxFrameLength) {
        message.frame.truncate(MaxFrameLength);
        message.frameCut = true;
    }
    return message;
}

QByteArray pinsCommand(const char *head, const QList<quint32> &codes)
{
    QByteArray pins;
    for (quint32 code : codes) {
        if (code != NoPin)
            pins.append(kindOf(code)).append(numberOf(code));
    }
    if (pins.isEmpty())
        return {};
    // Each pin adds two bytes, so half the size is the pin count: A0 and D5 give "PI", the byte 2,
    // "A\x00D\x05" and ';'.
    return head + QByteArray(1, static_cast<char>(pins.size() / 2)) + pins + End;
}
} // namespace

QList<Message> takeMessages(QByteArray &received)
{
    QList<Message> messages;
    while (true) {
        const int end = received.indexOf(End);
        if (end < 0)
            break;
        // The frame letter is only looked for up to and including the first ';'.
        const int start = frameStart(received.left(end + 1));
        int length = end + 1;
        const int fixed = start < 0 ? 0 : fixedLength(received.at(start));
        if (fixed > 0 && start + fixed > length && !isStrayTimeLetter(received, start, end)) {
            // The first ';' may be a data byte: the byte at the fixed end decides.
            if (received.size() < start + fixed)
                break;
            if (received.at(start + fixed - 1) == End)
                length = start + fixed;
        }
        messages.append(readMessage(received.left(length), start));
        // Any stray bytes before the frame letter go together with the message and stay in its
        // text.
        received.remove(0, length);
    }
    return messages;
}

bool isWholeMessage(const QByteArray &message, char letter)
{
    return message.startsWith(letter) && message.endsWith(End);
}

bool isTimeMessage(const QByteArray &message)
{
    return message.size() == TimeMessageLength && isWholeMessage(message, 'T');
}

bool carriesResetFlag(const QByteArray &message)
{
    // Byte 5 is the last byte before the closing ';'. Any nonzero value counts as set.
    return isTimeMessage(message) && message.at(kResetFlagByte) != 0;
}

bool isPin(quint32 code)
{
    // NoPin has 0xFF as its kind byte, so it is never a pin.
    return kindOf(code) == kAnalog || kindOf(code) == kDigital;
}

quint32 pinCode(char kind, quint8 number)
{
    // The low 16 bits are always set, so two codes of the same kind and number compare equal.
    return (quint32(quint8(kind)) << 24) | (quint32(number) << 16) | 0xFFFFu;
}

QByteArray resetCommand()
{
    return QByteArrayLiteral("RESET;");
}

QByteArray versionCommand()
{
    return QByteArrayLiteral("V;");
}

QByteArray inputPinsCommand(const QList<quint32> &codes)
{
    return pinsCommand("PI", codes);
}

QByteArray outputPinsCommand(const QList<quint32> &codes)
{
    return pinsCommand("PO", codes);
}

QByteArray dCommand()
{
    return QByteArrayLiteral("d\x01\x01\x01\x01;");
}

QByteArray timeCommand()
{
    return QByteArrayLiteral("T;");
}

QByteArray outputCommand(quint32 code, bool level)
{
    if (!isPin(code))
        return {};
    // pinCode('A', 3) at level true gives "OA\x03\x01;"; the number and level travel as raw bytes,
    // not digits.
    const char command[] = { 'O', kindOf(code), numberOf(code), level ? '\x01' : '\x00', End };
    return QByteArray(command, sizeof command);
}
} // namespace RaceCoordinatorProtocol
