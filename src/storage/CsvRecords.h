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

// The form in which a cell is written so that parse gives back its text.
QString encodeField(const QString &text);

} // namespace CsvRecords

class QIODevice;

// The records of a sheet read one after the other from a device, decoded as ISO 8859-1 and
// parsed as CsvRecords::parse does: only the text of the record being read is held, never the
// whole file.
class CsvRecordReader
{
public:
    explicit CsvRecordReader(QIODevice &device);

    // Nothing once the device holds no more.
    std::optional<QStringList> next();
    // The bytes of the records read so far.
    qint64 bytesRead() const;

private:
    void readMore();

    QIODevice &device;
    QString text;
    int pos = 0;
    qint64 bytesDropped = 0;
    bool atEnd = false;
};
