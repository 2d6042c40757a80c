/*
 * Handles the character framing of the Control Unit's serial protocol. Each value is sent as one
 * character in the range '0' to '?', a frame ends with '$', and the character before '$' is a
 * checksum over the values after the first one. takeFrame cuts complete frames out of the received
 * bytes, and the checks and text conversion then work on one frame.
 */
#include "CCarreraCuFrame.h"

namespace {
constexpr char kFirstValueCharacter = '0';
constexpr char kLastValueCharacter = '?';

bool isValueCharacter(char c)
{
    return c >= kFirstValueCharacter && c <= kLastValueCharacter;
}

char valueCharacter(int nibble)
{
    // Only the low nibble is kept, so any int, including a checksum sum, maps into the value
    // range.
    return static_cast<char>((nibble & CCarreraCuFrame::NibbleMask) | kFirstValueCharacter);
}
} // namespace

CCarreraCuFrame::CCarreraCuFrame(const QByteArray &bytes) : m_bytes(bytes) { }

bool CCarreraCuFrame::isComplete() const
{
    return m_bytes.endsWith(EndCharacter);
}

bool CCarreraCuFrame::isChecksumValid() const
{
    // The checksum is the character just before the closing '$'. A frame shorter than two bytes
    // has no checksum.
    const int checksumAt = m_bytes.size() - 2;
    if (checksumAt < 0)
        return false;
    return m_bytes.at(checksumAt) == checksumCharacter(m_bytes, checksumAt);
}

QString CCarreraCuFrame::text() const
{
    // The text stops at the first NUL byte.
    const int nul = m_bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? m_bytes : m_bytes.left(nul));
}

char CCarreraCuFrame::checksumCharacter(const QByteArray &bytes, int end)
{
    int sum = 0;
    // The sum starts at index 1, skipping the leading '?' or command character, and stops before
    // the checksum itself.
    for (int i = 1; i < end && i < bytes.size(); ++i)
        sum += static_cast<quint8>(bytes.at(i)) & NibbleMask;
    return valueCharacter(sum);
}

QByteArray CCarreraCuFrame::parameterCommand(char letter, quint8 parameter)
{
    QByteArray command("\"");
    command += letter;
    // The parameter is written twice, followed by the frame end.
    command += valueCharacter(parameter);
    command += valueCharacter(parameter);
    command += EndCharacter;
    return command;
}

QByteArray CCarreraCuFrame::takeFrame(QByteArray &received)
{
    const int end = received.indexOf(EndCharacter);
    if (end < 0)
        return {};
    int begin = 0;
    // Bytes before the first value character, such as leftovers of a broken frame, are skipped.
    // '?' lies in the value range, so an answer starts at its '?'.
    while (begin < end && !isValueCharacter(received.at(begin)))
        ++begin;
    const QByteArray frame = received.mid(begin, end + 1 - begin);
    // Everything up to and including '$' is removed, the skipped bytes as well, so the next call
    // starts after this frame.
    received.remove(0, end + 1);
    return frame;
}
