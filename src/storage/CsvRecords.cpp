#include "CsvRecords.h"

#include "LineReadings.h"

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace {

const QChar Separator = QLatin1Char(';');
const QChar Quote = QLatin1Char('"');

bool isLineEnd(const QString &text, int pos)
{
    return pos < text.size()
        && (text.at(pos) == QLatin1Char('\n')
            || (text.at(pos) == QLatin1Char('\r') && pos + 1 < text.size()
                && text.at(pos + 1) == QLatin1Char('\n')));
}

bool isFieldEnd(const QString &text, int pos)
{
    return pos >= text.size() || text.at(pos) == Separator || isLineEnd(text, pos);
}

// Besides a quote and a line break, the separators a spreadsheet program splits lines at when it
// opens a sheet with its default options (";", "," and a tab): a cell holding any of them shows
// as itself only when it is quoted.
bool needsQuoting(const QString &field)
{
    return std::any_of(field.cbegin(), field.cend(), [](QChar character) {
        switch (character.unicode()) {
        case ';':
        case ',':
        case '\t':
        case '"':
        case '\r':
        case '\n':
            return true;
        default:
            return false;
        }
    });
}

// Reading a quoted field from the quote at pos: its text and where it ends, or that a lone
// quote inside it is not followed by the end of the field, or that the text ends inside it.
struct QuotedScan
{
    enum Outcome
    {
        Field,
        NotAField,
        Unterminated,
    };
    Outcome outcome;
    QString field;
    int end;
};

QuotedScan scanQuoted(const QString &text, int pos)
{
    QString field;
    for (int i = pos + 1; i < text.size(); ++i) {
        if (text.at(i) != Quote) {
            field.append(text.at(i));
        } else if (i + 1 < text.size() && text.at(i + 1) == Quote) {
            field.append(Quote);
            ++i;
        } else if (isFieldEnd(text, i + 1)) {
            return { QuotedScan::Field, field, i + 1 };
        } else {
            return { QuotedScan::NotAField, {}, 0 };
        }
    }
    return { QuotedScan::Unterminated, {}, 0 };
}

// The record that begins at pos, with pos moved past its line end. Nothing, and pos unchanged,
// when a quoted field runs on to the end of the text and more text may follow (not atEnd): the
// text then has to grow before the record can be read. More text may only follow a line end.
std::optional<QStringList> parseRecord(const QString &text, int &pos, bool atEnd)
{
    QStringList fields;
    int at = pos;
    for (;;) {
        std::optional<QuotedScan> quoted;
        if (at < text.size() && text.at(at) == Quote) {
            quoted = scanQuoted(text, at);
            if (quoted->outcome == QuotedScan::Unterminated && !atEnd)
                return std::nullopt;
        }
        // A quote that opens no well-formed field, as that of a name such as `"Blitz" Schulz`
        // that older sheets wrote unquoted, is part of the text.
        if (quoted && quoted->outcome == QuotedScan::Field) {
            fields << quoted->field;
            at = quoted->end;
        } else {
            const int start = at;
            while (!isFieldEnd(text, at))
                ++at;
            fields << text.mid(start, at - start);
        }
        if (at < text.size() && text.at(at) == Separator) {
            ++at;
            continue;
        }
        break;
    }
    if (isLineEnd(text, at))
        at += text.at(at) == QLatin1Char('\r') ? 2 : 1;
    pos = at;
    return fields;
}

// Enough text for a short list at once; a record longer than what is read grows it.
constexpr qint64 ReadChunkBytes = 64 * 1024;

const QByteArray Utf8ByteOrderMark("\xef\xbb\xbf");

// Looked up once: a lookup by name costs more than writing a line.
QTextCodec *windows1252()
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

bool isWithoutCharacter(char byte)
{
    return LineReadings::windows1252Character(byte) == QChar(QChar::ReplacementCharacter);
}

bool isWindows1252Character(QChar character)
{
    const ushort code = character.unicode();
    if (code < 0x80 || (code > 0x9f && code <= 0xff))
        return true;
    // The code points 0x80 to 0x9F are control characters, which Windows-1252 has no byte for:
    // its bytes there stand for letters and signs of their own.
    for (int byte = 0x80; byte <= 0x9f; ++byte) {
        if (!isWithoutCharacter(char(byte))
            && LineReadings::windows1252Character(char(byte)) == character)
            return true;
    }
    return false;
}

QString decoded(const char *bytes, int size, CsvRecords::Encoding encoding)
{
    // With its size: a NUL byte is a character of the text, not its end.
    if (encoding == CsvRecords::Encoding::Utf8)
        return QString::fromUtf8(bytes, size);
    // ISO 8859-1 but for the bytes 0x80 to 0x9F, read without a converter of its own.
    QString text = QString::fromLatin1(bytes, size);
    for (QChar &character : text) {
        if (character.unicode() >= 0x80 && character.unicode() < 0xa0)
            character = LineReadings::windows1252Character(char(character.unicode()));
    }
    return text;
}

// The length of the character of more than one byte that begins at `at` in UTF-8, as
// QString::fromUtf8 reads it: 0 where none begins there, as for a lone continuation byte, a
// character cut off, an overlong form, a surrogate or a code point beyond U+10FFFF.
int utf8CharacterLength(const char *bytes, int size, int at)
{
    const auto byte
        = [&](int offset) { return at + offset < size ? uchar(bytes[at + offset]) : uchar(0); };
    const uchar lead = byte(0);
    // The range of the second byte narrows where the lead byte alone would allow an overlong
    // form, a surrogate or a code point beyond U+10FFFF.
    uchar lowest = 0x80;
    uchar highest = 0xbf;
    int length = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        lowest = lead == 0xe0 ? 0xa0 : lowest;
        highest = lead == 0xed ? 0x9f : highest;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        lowest = lead == 0xf0 ? 0x90 : lowest;
        highest = lead == 0xf4 ? 0x8f : highest;
    } else {
        return 0;
    }
    if (byte(1) < lowest || byte(1) > highest)
        return 0;
    for (int offset = 2; offset < length; ++offset) {
        if (byte(offset) < 0x80 || byte(offset) > 0xbf)
            return 0;
    }
    return length;
}

// The first field of the line whose readings differ, in each.
CsvRecords::TwoReadings firstDifference(const char *line, int size)
{
    // With its line end, so that a CR before it is no text of the last field.
    const QByteArray record = QByteArray(line, size) + '\n';
    const QStringList utf8
        = CsvRecords::parse(decoded(record.constData(), record.size(), CsvRecords::Encoding::Utf8))
              .value(0);
    const QStringList windows1252 = CsvRecords::parse(
        decoded(record.constData(), record.size(), CsvRecords::Encoding::Windows1252))
                                        .value(0);
    int field = 0;
    while (field < utf8.size() - 1 && utf8.at(field) == windows1252.value(field))
        ++field;
    return { utf8.value(field), windows1252.value(field) };
}

// The first line of a list that reads so: its number (the first is 1; 0 for none) and bytes.
struct ListLine
{
    int number = 0;
    const char *bytes = nullptr;
    int size = 0;

    explicit operator bool() const { return number > 0; }
};

// Of the lines of a list beyond ASCII, the first that UTF-8 cannot hold, the first of those with
// a byte Windows-1252 has no character for, and of those UTF-8 holds, the first that reads
// sensibly only in UTF-8 (or has such a byte), only in Windows-1252, both ways and in neither.
struct ListReadings
{
    ListLine notUtf8;
    ListLine unreadable;
    ListLine utf8Only;
    ListLine windows1252Only;
    ListLine bothWays;
    ListLine neither;
};

void noteFirst(ListLine &first, const ListLine &line)
{
    if (!first)
        first = line;
}

// The line shown to the user, with the readings he may choose.
CsvRecords::EncodingCheck askedAbout(const ListLine &line, bool utf8Offered)
{
    CsvRecords::EncodingCheck check;
    check.twoReadingsLine = line.number;
    check.twoReadings = firstDifference(line.bytes, line.size);
    check.utf8Offered = utf8Offered;
    return check;
}

// How the lines of the bytes from `from` on read.
ListReadings readingsOfLines(const QByteArray &bytes, int from)
{
    ListReadings first;
    const char *data = bytes.constData();
    const int size = bytes.size();
    int number = 1;
    for (int start = from; start < size; ++number) {
        int at = start;
        while (at < size && uchar(data[at]) < 0x80 && data[at] != '\n')
            ++at;
        if (at == size || data[at] == '\n') {
            start = at + 1;
            continue;
        }
        const char *lineEnd
            = static_cast<const char *>(std::memchr(data + at, '\n', size_t(size - at)));
        const int end = lineEnd ? int(lineEnd - data) : size;
        bool heldByUtf8 = true;
        bool withoutCharacter = false;
        while (at < end) {
            if (uchar(data[at]) < 0x80) {
                ++at;
                continue;
            }
            const int length = utf8CharacterLength(data, end, at);
            heldByUtf8 = heldByUtf8 && length > 0;
            // A byte that begins no character of UTF-8 is read on its own.
            const int taken = qMax(length, 1);
            withoutCharacter
                = withoutCharacter || std::any_of(data + at, data + at + taken, isWithoutCharacter);
            at += taken;
        }
        const ListLine line { number, data + start, end - start };
        start = end + 1;
        if (!heldByUtf8) {
            noteFirst(first.notUtf8, line);
            if (withoutCharacter)
                noteFirst(first.unreadable, line);
            continue;
        }
        if (withoutCharacter) {
            noteFirst(first.utf8Only, line);
            continue;
        }
        // Once a line reads sensibly only in UTF-8, whether another does so too or in neither
        // way tells nothing more: only a line that reads sensibly only in Windows-1252 does.
        const bool sensibleInWindows1252
            = LineReadings::isSensibleWindows1252(line.bytes, line.size);
        if (!sensibleInWindows1252 && first.utf8Only)
            continue;
        const bool sensibleInUtf8 = LineReadings::isSensibleUtf8(line.bytes, line.size);
        noteFirst(sensibleInUtf8 ? (sensibleInWindows1252 ? first.bothWays : first.utf8Only)
                                 : (sensibleInWindows1252 ? first.windows1252Only : first.neither),
            line);
    }
    return first;
}

} // namespace

QVector<QStringList> CsvRecords::parse(const QString &text)
{
    QVector<QStringList> records;
    int pos = 0;
    while (pos < text.size())
        records << *parseRecord(text, pos, true);
    return records;
}

QString CsvRecords::encodeField(const QString &text)
{
    if (!needsQuoting(text))
        return text;
    QString inner = text;
    inner.replace(Quote, QLatin1String("\"\""));
    return Quote + inner + Quote;
}

CsvRecords::EncodingCheck CsvRecords::encodingOf(
    const QByteArray &bytes, std::optional<Encoding> chosen)
{
    const bool marked = bytes.startsWith(Utf8ByteOrderMark);
    const ListReadings first = readingsOfLines(bytes, marked ? Utf8ByteOrderMark.size() : 0);
    if (first.notUtf8 && (marked || first.utf8Only))
        return { std::nullopt, first.notUtf8.number, marked ? 1 : first.utf8Only.number };
    if (first.unreadable)
        return { std::nullopt, first.unreadable.number };
    if (marked)
        return { Encoding::Utf8 };
    // Each reading would change a line into something no one writes.
    if (first.utf8Only && first.windows1252Only)
        return { std::nullopt, first.windows1252Only.number, first.utf8Only.number };
    if (first.utf8Only)
        return { Encoding::Utf8 };
    if (first.notUtf8 || first.windows1252Only) {
        // Windows-1252 alone reads every line: it is asked about only where a line makes no
        // sense in it either.
        if (!first.neither || chosen == Encoding::Windows1252)
            return { Encoding::Windows1252 };
        return askedAbout(first.neither, false);
    }
    // The first line that reads sensibly both ways or in neither.
    const ListLine &undecided
        = !first.neither || (first.bothWays && first.bothWays.number < first.neither.number)
        ? first.bothWays
        : first.neither;
    if (!undecided)
        return { Encoding::Utf8 };
    if (chosen)
        return { chosen };
    return askedAbout(undecided, true);
}

bool CsvRecords::isWrittenWhole(const QString &text)
{
    return text.isValidUtf16();
}

QByteArray CsvRecords::sheetBytes(const QString &text)
{
    if (std::all_of(text.cbegin(), text.cend(), isWindows1252Character)) {
        const QByteArray bytes = windows1252()->fromUnicode(text);
        const std::optional<Encoding> readAs = encodingOf(bytes).encoding;
        if (readAs && decoded(bytes.constData(), bytes.size(), *readAs) == text)
            return bytes;
    }
    return Utf8ByteOrderMark + text.toUtf8();
}

CsvRecordReader::CsvRecordReader(QIODevice &device, CsvRecords::Encoding encoding)
    : device(device), encoding(encoding)
{
    if (encoding == CsvRecords::Encoding::Utf8
        && device.peek(Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
        bytesOfRecords = device.read(Utf8ByteOrderMark.size()).size();
}

std::optional<QStringList> CsvRecordReader::next()
{
    for (;;) {
        const int start = pos;
        if (pos < text.size()) {
            if (std::optional<QStringList> record = parseRecord(text, pos, atEnd)) {
                const QStringRef taken = text.midRef(start, pos - start);
                bytesOfRecords += encoding == CsvRecords::Encoding::Utf8 ? taken.toUtf8().size()
                                                                         : taken.size();
                return record;
            }
        } else if (atEnd) {
            return std::nullopt;
        }
        readMore();
    }
}

qint64 CsvRecordReader::bytesRead() const
{
    return bytesOfRecords;
}

void CsvRecordReader::readMore()
{
    text.remove(0, pos);
    pos = 0;
    // At least as much as is held: a record that keeps needing more is read in a number of
    // steps that grows with the logarithm of its length, not with its length.
    QByteArray bytes = device.read(qMax<qint64>(ReadChunkBytes, text.size()));
    // Whole lines only, so that no line end, and no quote before one, is cut in two.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += device.readLine();
    // A chunk ends at a line end or the end of the device, so it never cuts a UTF-8 character in
    // two.
    text += decoded(bytes.constData(), bytes.size(), encoding);
    atEnd = bytes.isEmpty() || device.atEnd();
}
