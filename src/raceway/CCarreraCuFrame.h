#pragma once

#include <QByteArray>
#include <QString>

// One frame of the Control Unit's serial protocol, held as bytes. Every value travels as one
// character '0' + n (n = 0..15); a receiver reads any character by its low four bits. A frame
// that carries a checksum ends with the checksum character and '$'.
class CCarreraCuFrame
{
public:
    static constexpr char EndCharacter = '$';
    static constexpr quint8 NibbleMask = 0x0F;

    CCarreraCuFrame() = default;
    // Implicit, so that bytes can be assigned to a frame.
    CCarreraCuFrame(const QByteArray &bytes);

    bool isComplete() const;
    // Character 0, the echoed command letter, is not summed; a frame too short to hold a
    // checksum before its end expects '0' there, so a lone '$' is never valid.
    bool isChecksumValid() const;
    // Up to the first NUL, one character per byte.
    QString text() const;

    // The checksum of characters 1 to end - 1, for the character at end: the sum of their
    // nibbles in the low four bits, as a frame character.
    static char checksumCharacter(const QByteArray &bytes, int end);
    // A command with one parameter nibble: '"', the letter, the nibble, its checksum, '$'.
    static QByteArray parameterCommand(char letter, quint8 parameter);
    // Takes the first frame that is complete off the front of the bytes received so far and
    // leaves what follows it; empty while no '$' has come. Bytes that no answer can hold
    // (anything outside '0' to '?') before the frame's first character are dropped with it,
    // so that noise on the line does not spoil the answer behind it.
    static QByteArray takeFrame(QByteArray &received);

private:
    QByteArray m_bytes;
};
