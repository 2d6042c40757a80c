#include "SettingsFileScreening.h"

#include <QMetaType>
#include <QVector>

namespace {

constexpr uint AtSign = '@';
const QByteArray VariantMarker = QByteArrayLiteral("Variant(");
const QByteArray DateTimeMarker = QByteArrayLiteral("DateTime(");
// A serialized value starts with its type as four bytes, big-endian.
constexpr int TypeBytes = 4;

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// One character after a backslash at pos - 1, as the store unescapes it; pos moves past the
// sequence. Nothing for a line continuation or a sequence the store drops.
struct Escape
{
    bool yieldsCharacter;
    uint character;
};

Escape unescape(const QByteArray &text, int &pos)
{
    static const QByteArray named = QByteArrayLiteral("abfnrtv\"?'\\");
    static const QByteArray meaning = QByteArrayLiteral("\a\b\f\n\r\t\v\"?'\\");
    if (pos >= text.size())
        return { false, 0 };
    const char c = text.at(pos++);
    if (const int index = named.indexOf(c); index >= 0)
        return { true, uchar(meaning.at(index)) };
    // Numeric escapes run over every digit that follows; the character keeps the low 16 bits.
    if (c == 'x') {
        if (pos >= text.size() || hexDigit(text.at(pos)) < 0)
            return { false, 0 };
        uint value = 0;
        for (; pos < text.size() && hexDigit(text.at(pos)) >= 0; ++pos)
            value = (value << 4) | uint(hexDigit(text.at(pos)));
        return { true, value & 0xFFFF };
    }
    if (isOctalDigit(c)) {
        uint value = uint(c - '0');
        for (; pos < text.size() && isOctalDigit(text.at(pos)); ++pos)
            value = (value << 3) | uint(text.at(pos) - '0');
        return { true, value & 0xFFFF };
    }
    // A backslash at the end of a line joins the next line; CR LF and LF CR count as one end.
    if ((c == '\n' || c == '\r') && pos < text.size()
        && (text.at(pos) == '\n' || text.at(pos) == '\r') && text.at(pos) != c)
        ++pos;
    return { false, 0 };
}

// Up to count characters of value text from pos, unescaped. Stops early at a quote that is not
// escaped: quotes join and split value text, which this screening does not follow.
struct Decoded
{
    QVector<uint> characters;
    bool stoppedAtQuote;
};

Decoded decode(const QByteArray &text, int pos, int count)
{
    Decoded decoded { {}, false };
    while (decoded.characters.size() < count && pos < text.size()) {
        const char c = text.at(pos++);
        if (c == '"') {
            decoded.stoppedAtQuote = true;
            break;
        }
        if (c != '\\') {
            decoded.characters.append(uchar(c));
            continue;
        }
        const Escape escape = unescape(text, pos);
        if (escape.yieldsCharacter)
            decoded.characters.append(escape.character);
    }
    return decoded;
}

bool startsWith(const QVector<uint> &characters, const QByteArray &marker)
{
    if (characters.size() < marker.size())
        return false;
    for (int i = 0; i < marker.size(); ++i) {
        if (characters.at(i) != uchar(marker.at(i)))
            return false;
    }
    return true;
}

// Whether the characters could still grow into the marker once the quotes are resolved.
bool couldBecome(const QVector<uint> &characters, const QByteArray &marker)
{
    return characters.size() < marker.size()
        && startsWith(characters, marker.left(characters.size()));
}

// The text after an at sign: a serialized value only when it is a time.
bool isHarmlessAfterAtSign(const QByteArray &text, int pos)
{
    const Decoded decoded = decode(text, pos, VariantMarker.size() + TypeBytes);
    if (decoded.stoppedAtQuote
        && (couldBecome(decoded.characters, VariantMarker)
            || couldBecome(decoded.characters, DateTimeMarker)))
        return false;
    if (startsWith(decoded.characters, DateTimeMarker))
        return false;
    if (!startsWith(decoded.characters, VariantMarker))
        return true;
    const QVector<uint> type = decoded.characters.mid(VariantMarker.size());
    return type == QVector<uint> { 0, 0, 0, uint(QMetaType::QTime) };
}

} // namespace

bool SettingsFileScreening::holdsOnlyTimePayloads(const QByteArray &iniText)
{
    for (int pos = 0; pos < iniText.size(); ++pos) {
        const char c = iniText.at(pos);
        if (c == '@' && !isHarmlessAfterAtSign(iniText, pos + 1))
            return false;
        // The store never escapes an at sign, so one written as an escape hides a payload.
        if (c == '\\') {
            int after = pos + 1;
            const Escape escape = unescape(iniText, after);
            if (escape.yieldsCharacter && escape.character == AtSign)
                return false;
        }
    }
    return true;
}
