#pragma once

#include "CsvRecords.h"
#include "SqlStatements.h"

#include <QFile>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

// A CSV list import as the user follows it: its progress, which he may stop, and the data
// lines it refused. The lines are read one after the other and each line taken is stored at
// once, all in one transaction, so an import stores all it takes or nothing.
struct CsvImport
{
    // Asked now and then with the bytes of the file read and its size; false stops the import,
    // which then stores nothing.
    std::function<bool(int done, int total)> progress;
    // The data lines refused, by their number in the file (the header is line 1).
    QVector<int> refusedLines;
    bool cancelled = false;
    // The size of a file refused unread for being larger than any list; -1 for any other file.
    qint64 oversizedFileBytes = -1;
};

namespace CsvImportSteps {

// Far above the cars or drivers of any club: a list file may be no larger.
constexpr qint64 LargestListFileBytes = 16 * 1024 * 1024;
constexpr int ProgressInterval = 100;

// Opens the list for reading. False, and logged under the caller's name, when it cannot be
// opened or is larger than LargestListFileBytes; such a file's size is kept in the import.
bool openList(QFile &file, CsvImport &import, const char *caller);

// Whether the header is the one an export writes from these texts (translated in `context`) in
// either language of the program: the exports write the running language's texts, and a list
// must still read after the user switched languages.
bool isExportedHeader(
    const QStringList &header, const char *context, const std::vector<const char *> &texts);

} // namespace CsvImportSteps

// The list in the file, read line by line: `acceptsHeader` decides on its first line, `check`
// gives the row a later line stands for, or nothing when it refuses the line; a line without any
// text is passed over. The number of rows stored; -1 for a file that cannot be read, is too
// large or has a header that is not accepted; 0 when the import was stopped or a row could not
// be stored.
template <typename Row>
int importCsvList(const QString &fileName, CsvImport *import,
    const std::function<bool(const QStringList &header)> &acceptsHeader,
    const std::function<std::optional<Row>(const QStringList &fields)> &check,
    const std::function<bool(const Row &row)> &store, const char *caller)
{
    CsvImport unfollowed;
    CsvImport &state = import ? *import : unfollowed;
    QFile file(fileName);
    if (!CsvImportSteps::openList(file, state, caller))
        return -1;
    CsvRecordReader reader(file);
    const std::optional<QStringList> header = reader.next();
    if (!header || !acceptsHeader(*header))
        return -1;

    // The size fits an int: the file is no larger than a list may be.
    const int total = int(file.size());
    int linesRead = 0;
    const auto goOn = [&] {
        const int done = int(reader.bytesRead());
        if (!state.progress
            || (++linesRead % CsvImportSteps::ProgressInterval != 0 && done < total))
            return true;
        state.cancelled = !state.progress(done, total);
        return !state.cancelled;
    };
    int stored = 0;
    const bool complete = runInTransaction(
        [&] {
            int line = 1;
            while (const std::optional<QStringList> fields = reader.next()) {
                ++line;
                if (fields->join(QString()).isEmpty())
                    continue;
                if (const std::optional<Row> row = check(*fields)) {
                    if (!store(*row))
                        return false;
                    ++stored;
                } else {
                    state.refusedLines << line;
                }
                if (!goOn())
                    return false;
            }
            return true;
        },
        caller);
    return complete ? stored : 0;
}
