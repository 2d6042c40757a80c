#pragma once

#include <QJsonArray>
#include <QString>

#include <optional>

// The list files of drivers, cars and raceways: one JSON object whose single key holds the array
// of records, UTF-8.
namespace JsonListFile {

// The array under the key; nothing when the file cannot be opened, is no JSON (logged under the
// caller's name followed by "Json Error:") or holds no such array.
std::optional<QJsonArray> read(const char *caller, const QString &fileName, const QString &key);

// Indented; false, and logged, when the file cannot be written.
bool write(const char *caller, const QString &fileName, const QString &key, const QJsonArray &list);

} // namespace JsonListFile
