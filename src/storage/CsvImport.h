#pragma once

#include "SqlStatements.h"

#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// A CSV list import as the user follows it: its progress, which he may stop, and the data
// lines it refused. Every line is read and checked before the first is stored, and the lines
// taken are stored in one transaction, so an import stores all it takes or nothing.
struct CsvImport
{
    // Asked now and then with the steps done and all steps (each data line is checked, then
    // stored); false stops the import, which then stores nothing.
    std::function<bool(int done, int total)> progress;
    // The data lines refused, by their number in the file (the header is line 1).
    QVector<int> refusedLines;
    bool cancelled = false;
};

namespace CsvImportSteps {

constexpr int ProgressInterval = 100;

inline bool goOn(CsvImport &import, int done, int total)
{
    if (import.cancelled || !import.progress || (done % ProgressInterval != 0 && done != total))
        return !import.cancelled;
    import.cancelled = !import.progress(done, total);
    return !import.cancelled;
}

} // namespace CsvImportSteps

// The records after the header: `check` gives the row a line stands for, or nothing when it
// refuses the line; a line without any text is passed over. The number of rows stored; 0
// when the import was stopped or a row could not be stored.
template <typename Row>
int importCheckedLines(const QVector<QStringList> &records, CsvImport *import,
    const std::function<std::optional<Row>(const QStringList &fields)> &check,
    const std::function<bool(const Row &row)> &store, const char *caller)
{
    CsvImport unfollowed;
    CsvImport &state = import ? *import : unfollowed;
    const int lines = records.size() - 1;
    const int total = 2 * lines;
    QVector<Row> rows;
    for (int line = 1; line <= lines; ++line) {
        const QStringList &fields = records.at(line);
        if (fields.join(QString()).isEmpty())
            continue;
        if (const std::optional<Row> row = check(fields))
            rows << *row;
        else
            state.refusedLines << line + 1;
        if (!CsvImportSteps::goOn(state, line, total))
            return 0;
    }
    const bool stored = runInTransaction(
        [&] {
            for (int row = 0; row < rows.size(); ++row) {
                if (!store(rows.at(row)) || !CsvImportSteps::goOn(state, lines + row + 1, total))
                    return false;
            }
            return true;
        },
        caller);
    return stored ? rows.size() : 0;
}
