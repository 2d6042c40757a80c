#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The sheets that CCsvWriter writes and the lists spreadsheet programs save: records of
// ";"-separated fields, empty fields kept, one record per line. A field in quotes reads as the
// text between them, two quotes in it as one, wherever it stands, the header included. A quote
// that opens no such field, one never closed or one whose field goes on after its closing quote,
// is part of the text as it stands: sheets from before every quote was quoted hold names such as
// `"Blitz" Schulz` so, and read back as they were written.
namespace CsvRecords {

QVector<QStringList> parse(const QString &text);

// The form in which a cell is written so that parse, and a spreadsheet program opening the sheet
// with its default separators, give back its text: quoted, its quotes doubled, where it holds
// ";", ",", a tab, a quote or a line break; as it stands otherwise.
QString encodeField(const QString &text);

// How the bytes of a sheet stand for its text: in Windows-1252, as the program writes its sheets
// and spreadsheet programs and editors on Windows save them ("ANSI"), which holds every
// character of ISO 8859-1 at the same byte; or in UTF-8, with or without a byte-order mark.
enum class Encoding
{
    Windows1252,
    Utf8,
};

// A text as each encoding reads the same bytes.
struct TwoReadings
{
    QString utf8;
    QString windows1252;
};

// The encoding in which a sheet's bytes are read, or why they read in none.
struct EncodingCheck
{
    // Nothing for bytes that are read in neither encoding.
    std::optional<Encoding> encoding;
    // For bytes that read in neither, the first line (the first is 1) that shows it: where they
    // mix the two encodings, the first that only Windows-1252 reads, else the first with a byte
    // Windows-1252 has no character for.
    int unreadableLine = 0;
    // For bytes that mix the two encodings, the first line only UTF-8 reads; 0 for any other.
    int utf8Line = 0;
    // For bytes that are read in neither until the user chooses: the first line whose reading is
    // in doubt, and the first field on it whose readings differ, in each reading. 0 for any
    // other.
    int twoReadingsLine = 0;
    TwoReadings twoReadings {};
    // Whether UTF-8 may be chosen beside Windows-1252: not where a line is no UTF-8 or makes
    // sense only in Windows-1252, which then alone reads every line.
    bool utf8Offered = false;
};

// How a list reads is judged on each of its lines beyond ASCII (LineReadings): a line UTF-8
// cannot hold can only be Windows-1252; one that it holds may read sensibly only in UTF-8, only
// in Windows-1252, both ways or in neither. An encoding reads a line it holds unless the line
// reads sensibly only in the other. A list is read in an encoding only where it reads all its
// lines:
// - in Windows-1252 where each line beyond ASCII reads sensibly in it or only it holds the line:
//   the program's own sheets, lists in ISO 8859-1 and lists saved on Windows, also where a
//   capital or "ß" stands right before a sign („Spaß“, "KÖ’S", "JOSÉ–MARIA"), which as bytes is
//   a character of UTF-8 as well;
// - in UTF-8 where it begins with a byte-order mark, or is UTF-8 throughout with a line that
//   reads sensibly only as UTF-8 (or that Windows-1252 has no character for) and none that reads
//   so only in Windows-1252; a text of ASCII alone reads the same either way.
// Where no encoding reads every line, the bytes mix the two: one line reads only in UTF-8 (or
// begins after a byte-order mark) and another only in Windows-1252. Bytes Windows-1252 has no
// character for in a list that is no UTF-8 read in neither. Where both read every line and one
// reads sensibly both ways or in neither, or Windows-1252 alone reads every line but not each
// sensibly, the bytes are read in `chosen` where the user chose an encoding that reads every
// line, else in none until he does: read in either, some characters could come out wrong
// without a word.
EncodingCheck encodingOf(
    const QByteArray &bytes, std::optional<Encoding> chosen = std::optional<Encoding>());

// Whether a sheet holds the text letter for letter: any text but one with half of a UTF-16
// pair, which no encoding holds and a sheet holds as "?".
bool isWrittenWhole(const QString &text);
// The bytes of a sheet with this text: in Windows-1252 where that holds each of its characters and
// encodingOf reads those bytes back as this text, else in UTF-8 after a byte-order mark, which
// reads back whole here and in spreadsheet programs.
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
