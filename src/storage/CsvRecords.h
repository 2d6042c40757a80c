#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// Reading back the sheets that CCsvWriter writes: records of ";"-separated fields, empty fields
// kept, one record per line. The writer quotes a cell only when it holds ";", CR or LF, and
// leaves every other cell as it is, even one that happens to begin and end with a quote (the
// time cells do). So a field counts as quoted only when it is a well-formed quoted field whose
// text holds one of those characters; anything else is taken exactly as it stands, which also
// keeps sheets from before the quoting readable as they always were.
namespace CsvRecords {

QVector<QStringList> parse(const QString &text);

// The whole file decoded as ISO 8859-1; nothing when it cannot be opened.
std::optional<QVector<QStringList>> readFile(const QString &fileName);

} // namespace CsvRecords
