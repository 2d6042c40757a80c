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

// How the bytes of a sheet stand for its text: in ISO 8859-1, as the program writes its sheets,
// or in UTF-8, as spreadsheet programs and editors save them, with or without a byte-order mark.
enum class Encoding
{
    Latin1,
    Utf8,
};

// UTF-8 for bytes that are valid UTF-8 throughout, else ISO 8859-1, so that the program's own
// sheets read as they always did. A text of ASCII alone reads the same either way.
Encoding encodingOf(const QByteArray &bytes);

} // namespace CsvRecords

class QIODevice;

// The records of a sheet read one after the other from a device, decoded as the encoding says
// and parsed as CsvRecords::parse does: only the text of the record being read is held, never
// the whole file. A byte-order mark before UTF-8 is passed over.
class CsvRecordReader
{
public:
    CsvRecordReader(QIODevice &device, CsvRecords::Encoding encoding);

    // Nothing once the device holds no more.
    std::optional<QStringList> next();
    // The bytes of the records read so far.
    qint64 bytesRead() const;

private:
    void readMore();

    QIODevice &device;
    const CsvRecords::Encoding encoding;
    QString text;
    int pos = 0;
    qint64 bytesOfRecords = 0;
    bool atEnd = false;
};
