#pragma once

#include "ListImport.h"
#include "SqlStatements.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct FileWriteFailure;

// The list files of cars, drivers and raceways: one JSON object whose single key holds the
// array of records.

// Written whole or not at all, as writeWholeFile writes; false, and logged under the caller's
// name, when the file was not written, and the failure goes to `failure` where given.
bool writeJsonList(const QString &fileName, const QString &key, const QJsonArray &list,
    const char *caller, FileWriteFailure *failure);
// Nothing for a file that cannot be read, is larger than any list (its size kept in the
// import), is no JSON (logged as "<caller> Json Error: ...") or holds no array under the key.
std::optional<QJsonArray> readJsonList(
    const QString &fileName, const QString &key, ListImport &import, const char *caller);

// Whether a value of a list entry is of the kind the exports write for it: a string, a whole
// number an int holds, a number, or true or false. Any other value would be stored as 0, false or
// empty rather than as it stands.
bool isJsonValueOfKind(const QJsonValue &value, ListValueKind kind);
// The first of the keys whose value in the JSON entry is not of its kind; empty when each is of
// its kind or left out (a key left out reads as 0, false or empty, as it always has). The key
// "outer.inner" names the key "inner" of the object under "outer".
QString keyOfValueOfOtherKind(
    const QJsonObject &entry, const std::vector<std::pair<QString, ListValueKind>> &keys);

// The list under the key, entry by entry: `check` decides on each object, and an entry that is
// no object is refused. Progress counts the entries. The number of rows stored; -1 for a file
// that is not read as a list; 0 when the import was stopped or a row could not be stored.
template<typename Row>
int importJsonList(const QString &fileName, const QString &key, ListImport *import,
    const std::function<CheckedRecord<Row>(const QJsonObject &entry)> &check,
    const std::function<bool(const Row &row)> &store, const char *caller)
{
    ListImport unfollowed;
    ListImport &state = import ? *import : unfollowed;
    const std::optional<QJsonArray> list = readJsonList(fileName, key, state, caller);
    if (!list)
        return -1;
    const int total = list->size();
    int stored = 0;
    const bool complete = runInTransaction(
        [&] {
            for (int entry = 1; entry <= total; ++entry) {
                const QJsonValue value = list->at(entry - 1);
                const CheckedRecord<Row> checked
                    = value.isObject() ? check(value.toObject()) : CheckedRecord<Row>::refused();
                if (!ListImportSteps::storeOrRefuse(checked, entry, store, state, stored))
                    return false;
                if (!ListImportSteps::goOn(state, entry, entry, total))
                    return false;
            }
            return true;
        },
        caller);
    return complete ? stored : 0;
}
