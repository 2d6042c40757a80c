#pragma once

#include "CsvRecords.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <utility>

class QIODevice;

// An import of a car, driver or raceway list as the user follows it: its progress, which he
// may stop, and the records it refused. Each record taken is stored at once, all in one
// transaction, so an import stores all it takes or nothing.
struct ListImport
{
    // A record the editors would not take: a line of a CSV list or an entry of a JSON list.
    struct Refusal
    {
        // The line's number in the file (the header is line 1), or the entry's place in the
        // list (the first is 1).
        int record;
        // The column or key whose value refused it; empty when the record as a whole does not
        // fit.
        QString field;

        bool operator==(const Refusal &other) const
        {
            return record == other.record && field == other.field;
        }
    };

    // Asked now and then with the part of the list read and its whole; false stops the import,
    // which then stores nothing.
    std::function<bool(int done, int total)> progress;
    QVector<Refusal> refused;
    bool cancelled = false;
    // The size of a file refused unread for being larger than any list; -1 for any other file.
    qint64 oversizedFileBytes = -1;
    // Set for a file refused when reading it found more than any list holds: a device or a pipe,
    // which tells no size, or a file that grew after it told its size.
    bool oversizedWhenRead = false;
    // The first line (the header is line 1) of a CSV list that reads in no one encoding, which is
    // not imported: where it mixes the encodings, the first line only Windows-1252 reads; else
    // the first with a byte that stands for no character in Windows-1252. 0 for a list that
    // reads.
    int unreadableLine = 0;
    // For a list that mixes the encodings, its first line only UTF-8 reads; else 0.
    int utf8Line = 0;
    // For a CSV list that is imported only once `chosenEncoding` says which (CsvRecords::
    // encodingOf): its first line whose reading is in doubt and the first field on it whose
    // readings differ, in each reading. 0 for any other list.
    int twoReadingsLine = 0;
    CsvRecords::TwoReadings twoReadings;
    // For such a list, whether UTF-8 may be chosen beside Windows-1252, and whether that line
    // reads sensibly in UTF-8 too (not in neither).
    bool utf8Offered = false;
    bool utf8ReadingSensible = false;
    // The encoding the user chose for a CSV list left to him; it reads every other list as it
    // reads.
    std::optional<CsvRecords::Encoding> chosenEncoding;
    // Why reading the file failed before its end (a failing disk, a device that errs), in the
    // system's words; empty when it was read to its end. What was read before is not imported:
    // it is no whole list.
    QString readFailure;
};

// The kinds of the values in the records of a list, as the exports write them: text, an integer (a
// whole number an int holds), a decimal number, or a flag (in a sheet 0 or 1, in JSON true or
// false).
enum class ListValueKind
{
    Text,
    Integer,
    Number,
    Flag,
};

// What a check makes of one record of a list: the row to store, or its refusal.
template<typename Row> struct CheckedRecord
{
    std::optional<Row> row;
    // Where refused, the column or key that refused it, if one did.
    QString refusingField;

    static CheckedRecord taken(Row row) { return { std::move(row), QString() }; }
    static CheckedRecord refused(QString field = QString())
    {
        return { std::nullopt, std::move(field) };
    }
};

namespace ListImportSteps {

// Far above the cars, drivers or raceways of any club: a list file may be no larger.
constexpr qint64 LargestListFileBytes = 16 * 1024 * 1024;
constexpr int ProgressInterval = 100;

// The bytes of the list in the file; nothing, and logged under the caller's name, when it cannot
// be opened, holds more than LargestListFileBytes or a read fails before its end (the reason
// kept in the import). A file that tells a larger size is refused unread, its size kept in the
// import; as a device or a pipe tells none, no more than one byte beyond the largest list is
// ever read.
std::optional<QByteArray> readList(const QString &fileName, ListImport &import, const char *caller);
// The same from a device open for reading, which the log names as `deviceName`.
std::optional<QByteArray> readList(
    QIODevice &device, const QString &deviceName, ListImport &import, const char *caller);

// Tells the import's progress after every ProgressInterval records and when all is read;
// false once the user stopped the import.
bool goOn(ListImport &import, int recordsChecked, int done, int total);

// Stores the checked record's row and counts it, or notes the record's refusal; false when
// the row could not be stored.
template<typename Row>
bool storeOrRefuse(const CheckedRecord<Row> &checked, int record,
    const std::function<bool(const Row &row)> &store, ListImport &import, int &stored)
{
    if (!checked.row) {
        import.refused << ListImport::Refusal { record, checked.refusingField };
        return true;
    }
    if (!store(*checked.row))
        return false;
    ++stored;
    return true;
}

} // namespace ListImportSteps
