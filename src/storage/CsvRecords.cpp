#include "CsvRecords.h"

#include <QDebug>
#include <QFile>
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

// A quoted field starting at pos: its text, and where the field ends, or nothing when it is not
// one the writer would have produced.
std::optional<QPair<QString, int>> quotedField(const QString &text, int pos)
{
    if (pos >= text.size() || text.at(pos) != Quote)
        return std::nullopt;
    const QuotedScan scan = scanQuoted(text, pos);
    if (scan.outcome != QuotedScan::Field || !isQuotedByWriter(scan.field))
        return std::nullopt;
    return qMakePair(scan.field, scan.end);
}

} // namespace

QVector<QStringList> CsvRecords::parse(const QString &text)
{
    QVector<QStringList> records;
    int pos = 0;
    while (pos < text.size()) {
        QStringList fields;
        for (;;) {
            if (const auto quoted = quotedField(text, pos)) {
                fields << quoted->first;
                pos = quoted->second;
            } else {
                const int start = pos;
                while (!isFieldEnd(text, pos))
                    ++pos;
                fields << text.mid(start, pos - start);
            }
            if (pos < text.size() && text.at(pos) == Separator) {
                ++pos;
                continue;
            }
            break;
        }
        if (isLineEnd(text, pos))
            pos += text.at(pos) == QLatin1Char('\r') ? 2 : 1;
        records << fields;
    }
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

std::optional<QVector<QStringList>> CsvRecords::readFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "CsvRecords::readFile: cannot open" << fileName << ":"
                             << file.errorString();
        return std::nullopt;
    }
    return parse(QTextCodec::codecForName("ISO 8859-1")->toUnicode(file.readAll()));
}
