#include "CsvRecords.h"

#include "LineReadings.h"

#include <QIODevice>
#include <QTextCodec>

#include <algorithm>
#include <iterator>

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

bool needsQuoting(const QString &field)
{
    return field.contains(Separator) || field.contains(QLatin1Char('\r'))
        || field.contains(QLatin1Char('\n'));
}

// The text of a field the writer quotes; every other text is written as it stands.
bool isQuotedByWriter(const QString &field)
{
    return needsQuoting(field) || field.startsWith(Quote);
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
        // Only a field the writer would have quoted counts as quoted.
        if (quoted && quoted->outcome == QuotedScan::Field && isQuotedByWriter(quoted->field)) {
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
// The bytes of Windows-1252 that stand for no character.
const QByteArray Windows1252BytesWithoutCharacter("\x81\x8d\x8f\x90\x9d");

// Looked up once: a lookup by name costs more than reading a line.
QTextCodec *windows1252()
{
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

// The characters of Windows-1252 beyond ISO 8859-1, at its bytes 0x80 to 0x9F.
constexpr ushort Windows1252Signs[] = { 0x20ac, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
    0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017d, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013,
    0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x017e, 0x0178 };

// The code points 0x80 to 0x9F are control characters, which Windows-1252 has no byte for: its
// bytes there stand for letters and signs of their own.
bool isWindows1252Character(QChar character)
{
    const ushort code = character.unicode();
    return code < 0x80 || (code > 0x9f && code <= 0xff)
        || std::find(std::begin(Windows1252Signs), std::end(Windows1252Signs), code)
        != std::end(Windows1252Signs);
}

QString decoded(const QByteArray &bytes, CsvRecords::Encoding encoding)
{
    // With its size: a NUL byte is a character of the text, not its end.
    return encoding == CsvRecords::Encoding::Utf8
        ? QString::fromUtf8(bytes.constData(), bytes.size())
        : windows1252()->toUnicode(bytes);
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
CsvRecords::TwoReadings firstDifference(const QByteArray &line)
{
    // With its line end, so that a CR before it is no text of the last field.
    const QByteArray record = line + '\n';
    const QStringList utf8
        = CsvRecords::parse(decoded(record, CsvRecords::Encoding::Utf8)).value(0);
    const QStringList windows1252
        = CsvRecords::parse(decoded(record, CsvRecords::Encoding::Windows1252)).value(0);
    int field = 0;
    while (field < utf8.size() - 1 && utf8.at(field) == windows1252.value(field))
        ++field;
    return { utf8.value(field), windows1252.value(field) };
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
    bool quoted = needsQuoting(text);
    if (!quoted && text.startsWith(Quote)) {
        // Written as it stands, the text must neither read as a quoted field nor open one that
        // runs on into the cells after it.
        const QuotedScan scan = scanQuoted(text, 0);
        quoted = scan.outcome == QuotedScan::Unterminated
            || (scan.outcome == QuotedScan::Field && isQuotedByWriter(scan.field));
    }
    if (!quoted)
        return text;
    QString inner = text;
    inner.replace(Quote, QLatin1String("\"\""));
    return Quote + inner + Quote;
}

CsvRecords::EncodingCheck CsvRecords::encodingOf(const QByteArray &bytes)
{
    const bool marked = bytes.startsWith(Utf8ByteOrderMark);
    int firstUtf8Line = marked ? 1 : 0;
    int firstLineNotUtf8 = 0;
    int firstLineWithoutCharacter = 0;
    // Of the lines beyond ASCII that UTF-8 holds, the first, and whether one reads sensibly only
    // in Windows-1252.
    int firstLineReadTwoWays = 0;
    QByteArray lineReadTwoWays;
    bool windows1252Shown = false;
    const char *data = bytes.constData();
    int line = 1;
    for (int start = marked ? Utf8ByteOrderMark.size() : 0; start < bytes.size(); ++line) {
        const int lineEnd = bytes.indexOf('\n', start);
        const int end = lineEnd < 0 ? bytes.size() : lineEnd;
        const auto note = [line](int &firstLine) { firstLine = firstLine ? firstLine : line; };
        bool beyondAscii = false;
        bool heldByUtf8 = true;
        bool withoutCharacter = false;
        for (int at = start; at < end;) {
            if (uchar(data[at]) < 0x80) {
                ++at;
                continue;
            }
            beyondAscii = true;
            const int length = utf8CharacterLength(data, end, at);
            heldByUtf8 = heldByUtf8 && length > 0;
            // A byte that begins no character of UTF-8 is read on its own.
            const int taken = qMax(length, 1);
            withoutCharacter = withoutCharacter
                || std::any_of(data + at, data + at + taken,
                    [](char part) { return Windows1252BytesWithoutCharacter.contains(part); });
            at += taken;
        }
        const int lineStart = start;
        start = end + 1;
        if (!beyondAscii)
            continue;
        if (withoutCharacter)
            note(firstLineWithoutCharacter);
        // Its pairs of a letter and a sign that also read as UTF-8 tell nothing.
        if (!heldByUtf8) {
            note(firstLineNotUtf8);
            continue;
        }
        const QByteArray text = bytes.mid(lineStart, end - lineStart);
        if (!firstLineReadTwoWays) {
            firstLineReadTwoWays = line;
            lineReadTwoWays = text;
        }
        const QString utf8 = decoded(text, Encoding::Utf8);
        const bool sensibleInUtf8 = LineReadings::isSensibleUtf8(utf8);
        const bool sensibleInWindows1252 = !withoutCharacter
            && LineReadings::isSensibleWindows1252(utf8, decoded(text, Encoding::Windows1252));
        if (withoutCharacter || (sensibleInUtf8 && !sensibleInWindows1252))
            note(firstUtf8Line);
        else if (sensibleInWindows1252 && !sensibleInUtf8)
            windows1252Shown = true;
    }
    if (firstLineNotUtf8 && firstUtf8Line)
        return { std::nullopt, firstLineNotUtf8, firstUtf8Line };
    if (firstLineNotUtf8 && firstLineWithoutCharacter)
        return { std::nullopt, firstLineWithoutCharacter };
    if (firstLineNotUtf8)
        return { Encoding::Windows1252 };
    // UTF-8 throughout from here on.
    if (marked || !firstLineReadTwoWays || firstLineWithoutCharacter
        || (firstUtf8Line && !windows1252Shown))
        return { Encoding::Utf8 };
    if (windows1252Shown && !firstUtf8Line)
        return { Encoding::Windows1252 };
    return { std::nullopt, 0, 0, firstLineReadTwoWays, firstDifference(lineReadTwoWays) };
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
        if (readAs && decoded(bytes, *readAs) == text)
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
    text += decoded(bytes, encoding);
    atEnd = bytes.isEmpty() || device.atEnd();
}
