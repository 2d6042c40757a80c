#include "CsvRecords.h"

#include <QIODevice>
#include <QTextCodec>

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
// The largest list is checked in a few steps rather than held twice, as bytes and as text.
constexpr int EncodingCheckBytes = 1024 * 1024;

const QByteArray Utf8ByteOrderMark("\xef\xbb\xbf");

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

CsvRecords::Encoding CsvRecords::encodingOf(const QByteArray &bytes)
{
    // The state carries a character cut by a step's end on to the next step.
    QTextCodec::ConverterState state;
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    for (int at = 0; at < bytes.size(); at += EncodingCheckBytes) {
        utf8->toUnicode(
            bytes.constData() + at, qMin(EncodingCheckBytes, bytes.size() - at), &state);
        if (state.invalidChars > 0)
            return Encoding::Latin1;
    }
    return state.remainingChars == 0 ? Encoding::Utf8 : Encoding::Latin1;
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
    // With its size: a NUL byte is a character of the text, not its end. A chunk ends at a
    // line end or the end of the device, so it never cuts a UTF-8 character in two.
    text += encoding == CsvRecords::Encoding::Utf8
        ? QString::fromUtf8(bytes.constData(), bytes.size())
        : QString::fromLatin1(bytes.constData(), bytes.size());
    atEnd = bytes.isEmpty() || device.atEnd();
}
