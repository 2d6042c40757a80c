#pragma once

#include <QFile>
#include <QStringList>
#include <QTextCodec>
#include <QVector>

#include <optional>

// CSV read as RFC 4180 has it, apart from the program's own reader, split at each of the
// separators: a field is bare (no quote, separator, CR or LF in it) or in quotes, two quotes in
// it standing for one; a record ends at LF or CRLF. Nothing for text that is no such CSV: a
// quote in a bare field, text after a closing quote, a quote never closed, a lone CR.
inline std::optional<QVector<QStringList>> standardCsvRecords(
    const QString &text, const QString &separators)
{
    const QChar quote = QLatin1Char('"');
    const auto isSeparator
        = [&separators](QChar character) { return separators.contains(character); };
    const auto isLineBreak = [](QChar character) {
        return character == QLatin1Char('\n') || character == QLatin1Char('\r');
    };
    QVector<QStringList> records;
    QStringList record;
    int at = 0;
    while (at < text.size()) {
        QString field;
        if (text.at(at) == quote) {
            for (++at;; ++at) {
                if (at == text.size())
                    return std::nullopt;
                if (text.at(at) == quote) {
                    if (at + 1 == text.size() || text.at(at + 1) != quote)
                        break;
                    ++at;
                }
                field += text.at(at);
            }
            ++at;
        } else {
            for (; at < text.size() && !isSeparator(text.at(at)) && !isLineBreak(text.at(at));
                 ++at) {
                if (text.at(at) == quote)
                    return std::nullopt;
                field += text.at(at);
            }
        }
        record << field;
        if (at == text.size())
            break;
        if (isSeparator(text.at(at))) {
            // A separator at the very end still ends a field, an empty one.
            if (++at == text.size())
                record << QString();
            continue;
        }
        if (text.midRef(at, 2) == QLatin1String("\r\n"))
            at += 2;
        else if (text.at(at) == QLatin1Char('\n'))
            ++at;
        else
            return std::nullopt;
        records << record;
        record.clear();
    }
    if (!record.isEmpty())
        records << record;
    return records;
}

// A sheet's cells as a spreadsheet program opening it with its default options reads them: its
// bytes in UTF-8 after a byte-order mark, else in Windows-1252, split at ";", "," and tabs.
// Nothing for a file that cannot be read or holds no such CSV.
inline std::optional<QVector<QStringList>> sheetCells(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const QByteArray byteOrderMark("\xef\xbb\xbf");
    const QString text = bytes.startsWith(byteOrderMark)
        ? QString::fromUtf8(bytes.mid(byteOrderMark.size()))
        : QTextCodec::codecForName("Windows-1252")->toUnicode(bytes);
    return standardCsvRecords(text, QStringLiteral(";,\t"));
}

// The records of sheetCells, each with its cells joined by ";" again; "(no file)" or "(no
// standard CSV)" where none are read.
inline QStringList sheetRecords(const QString &fileName)
{
    if (!QFile::exists(fileName))
        return { QStringLiteral("(no file)") };
    const std::optional<QVector<QStringList>> cells = sheetCells(fileName);
    if (!cells)
        return { QStringLiteral("(no standard CSV)") };
    QStringList records;
    for (const QStringList &record : *cells)
        records << record.join(QLatin1Char(';'));
    return records;
}
