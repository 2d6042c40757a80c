#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The sheets that CCsvWriter writes: records of ";"-separated fields, empty fields kept, one
// record per line. A cell is written as it stands wherever that reads back as the same text,
// which keeps the time cells that begin and end with a quote as they always were; it is quoted
// (inner quotes doubled) when it holds ";", CR or LF, or when it begins with a quote that would
// otherwise read as an opening one. So a field counts as quoted only when it is a well-formed
// quoted field whose text holds one of those characters or begins with a quote; anything else
// is taken exactly as it stands, which also keeps sheets from before the quoting readable.
namespace CsvRecords {

QVector<QStringList> parse(const QString &text);

// The whole file decoded as ISO 8859-1; nothing when it cannot be opened.
std::optional<QVector<QStringList>> readFile(const QString &fileName);

// The form in which a cell is written so that parse gives back its text.
QString encodeField(const QString &text);

} // namespace CsvRecords
