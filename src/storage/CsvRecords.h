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
    // For those, the first line (the first is 1) that shows it: the first with a byte UTF-8
    // cannot hold where other lines are in UTF-8, else the first with a byte Windows-1252 has no
    // character for.
    int unreadableLine = 0;
    // For bytes that mix the two encodings, the first line in UTF-8; 0 for any other.
    int utf8Line = 0;
};

// UTF-8 for bytes that are UTF-8 throughout and hold a character that only UTF-8 makes text of
// (or a byte-order mark), else Windows-1252, so that the program's own sheets, lists in
// ISO 8859-1 and lists saved on Windows read as written, also where a capital or "ß" stands
// right before a sign („Spaß“, "CAFÉ’S"), which as bytes is a character of UTF-8 as well. Bytes
// that are UTF-8 throughout and read in Windows-1252 only with a byte it has no character for
// are UTF-8, and a text of ASCII alone reads the same either way. Bytes that hold such a
// character of UTF-8 beside bytes UTF-8 cannot hold are in neither encoding, and so are bytes
// that Windows-1252 has no character for: read in either, some characters would come out wrong
// without a word.
EncodingCheck encodingOf(const QByteArray &bytes);

// Whether a sheet in Windows-1252 holds the character as it stands.
bool isWrittenWhole(QChar character);
// The bytes of a sheet with this text: in Windows-1252, each character it does not hold written
// as "?". Where encodingOf would not read those bytes back as that text, for they also read as
// UTF-8 (a name of Windows-1252 letters and signs such as "Ð”"), the same text, its "?"
// included, in UTF-8 after a byte-order mark, which reads back whole here and in spreadsheet
// programs.
QByteArray sheetBytes(const QString &text);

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
