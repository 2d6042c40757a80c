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

// A quoted field starting at pos: its text, and where the field ends, or nothing when it is not
// one the writer would have produced.
std::optional<QPair<QString, int>> quotedField(const QString &text, int pos)
{
    if (pos >= text.size() || text.at(pos) != Quote)
        return std::nullopt;
    QString field;
    for (int i = pos + 1; i < text.size(); ++i) {
        if (text.at(i) != Quote) {
            field.append(text.at(i));
        } else if (i + 1 < text.size() && text.at(i + 1) == Quote) {
            field.append(Quote);
            ++i;
        } else {
            if (!isFieldEnd(text, i + 1) || !needsQuoting(field))
                return std::nullopt;
            return qMakePair(field, i + 1);
        }
    }
    return std::nullopt;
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
