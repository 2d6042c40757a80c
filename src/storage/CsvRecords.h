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

// How the bytes of a sheet stand for its text: in Windows-1252, as the program writes its sheets
// and spreadsheet programs and editors on Windows save them ("ANSI"), which holds every
// character of ISO 8859-1 at the same byte; or in UTF-8, with or without a byte-order mark.
enum class Encoding
{
    Windows1252,
    Utf8,
};

// The encoding in which a sheet's bytes are read, or why they read in none.
struct EncodingCheck
{
    // Nothing for bytes that read in neither encoding.
    std::optional<Encoding> encoding;
    // For those, the first line (the first is 1) that shows it.
    int unreadableLine = 0;
};

// UTF-8 for bytes that are UTF-8 throughout, else Windows-1252, so that the program's own sheets
// and lists in ISO 8859-1 read as they always did and lists saved on Windows read whole; a text
// of ASCII alone reads the same either way. Bytes that hold UTF-8's characters of more than one
// byte beside bytes UTF-8 cannot hold are in neither encoding, and neither are bytes that
// Windows-1252 has no character for: read in either, some characters would come out wrong
// without a word. Such bytes are refused at the first line holding a byte UTF-8 cannot hold, or
// else at the first holding a byte without a character.
EncodingCheck encodingOf(const QByteArray &bytes);

// Whether a sheet in Windows-1252 holds the character as it stands.
bool isWrittenWhole(QChar character);
// The text in Windows-1252, each character it does not hold written as "?".
QByteArray toWindows1252(const QString &text);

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
