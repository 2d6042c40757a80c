#pragma once

#include <QByteArray>
#include <QList>

// The byte protocol of the RaceCoordinator board. Every message ends with ';' and is named
// by its first letter: T (time, 7 bytes), I (input, 5 bytes), V (version, 6 bytes) and G
// (any length). Data bytes are not escaped, so a time, pin or version byte may itself be ';'.
// Board pins are kept as pin codes: kind ('A' analog, 'D' digital) in bits 31 to 24, the pin
// number in bits 23 to 16 and 0xFFFF below; 0xFFFFFFFF is no pin.
namespace RaceCoordinatorProtocol {
// A frame travels in a raw event's text field, which holds 31 bytes and a NUL.
constexpr int MaxFrameLength = 31;
constexpr quint32 NoPin = 0xFFFFFFFF;
constexpr char End = ';';
constexpr int TimeMessageLength = 7;
constexpr int InputMessageLength = 5;
constexpr int VersionMessageLength = 6;

struct Message
{
    enum Kind
    {
        Unknown, // no frame letter: logged and dropped
        Version, // a whole version message: not forwarded
        Frame, // forwarded to the interface
    };
    Kind kind = Unknown;
    QByteArray text; // every byte taken off the buffer, stray bytes before the frame included
    QByteArray frame; // from the frame letter through its ';', at most MaxFrameLength bytes
    bool frameCut = false; // the frame was longer and was cut
};

// Takes the finished messages off the front of the received bytes. A message runs through
// the first ';' and its frame begins at its first 'T', else its first 'I', 'G' or 'V'.
// A T, I or V frame whose fixed length ends in ';' is taken whole even when a data byte
// before that end is ';'; while the buffer is too short to tell, the bytes wait. A 'T'
// directly followed by ';' is never a time message: it ends there.
QList<Message> takeMessages(QByteArray &received);

// The letter first, ';' last.
bool isWholeMessage(const QByteArray &message, char letter);
// A whole time message, its length that of its kind.
bool isTimeMessage(const QByteArray &message);
// A whole time message whose reset flag is set: the board's clock has started again.
bool carriesResetFlag(const QByteArray &message);
// Kind 'A' or 'D': a pin the board has.
bool isPin(quint32 code);
quint32 pinCode(char kind, quint8 number);

QByteArray resetCommand();
// Answered with the version message, without a restart.
QByteArray versionCommand();
// "PI" or "PO", the number of pins, each pin's kind and number, ';'. Entries without a pin
// are left out; empty when none is left.
QByteArray inputPinsCommand(const QList<quint32> &codes);
QByteArray outputPinsCommand(const QList<quint32> &codes);
QByteArray dCommand();
QByteArray timeCommand();
// "O", the pin's kind and number, 1 or 0, ';'; empty for a code that names no pin.
QByteArray outputCommand(quint32 code, bool level);
} // namespace RaceCoordinatorProtocol
